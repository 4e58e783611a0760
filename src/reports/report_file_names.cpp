#include "reports/report_file_names.h"

#include <algorithm>
#include <cstdio>

#include <xxhash.h>

#include "output/html_writer.h"
#include "session/session_save.h"

namespace kettrel {

namespace {

// Where the file name of a path starts: after its last "/". A backslash is
// a character of the name, which the image's name keeps too.
std::size_t FileNameStart(std::string_view path)
{
    const std::size_t separator = path.rfind('/');
    return separator == std::string_view::npos ? 0 : separator + 1;
}

// What a shortened image stem ends with: "~" and 16 lowercase hex digits.
constexpr std::size_t kStemTagLength = 17;

bool EndsWithStemTag(std::string_view stem)
{
    if (stem.size() < kStemTagLength)
        return false;
    const std::string_view tag = stem.substr(stem.size() - kStemTagLength);
    return tag.front() == '~' && std::all_of(tag.begin() + 1, tag.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string HtmlName(std::string name)
{
    if (!name.empty())
        SanitizeFileName(name);
    return name;
}

}  // namespace

const char* ReportNamePrefix(ReportKind kind)
{
    switch (kind) {
    case ReportKind::CompetitionForm: return "Comp_";
    case ReportKind::CompetitionLabels: return "CompL_";
    default: return "";
    }
}

std::string ProposedRecipeTextName(ReportKind kind, std::string_view recipeName)
{
    return ReportNamePrefix(kind) + std::string(recipeName);
}

std::string ProposedRecipeHtmlName(ReportKind kind, std::string_view recipeName)
{
    return HtmlName(ProposedRecipeTextName(kind, recipeName));
}

std::string ProposedSessionTextName(ReportKind kind, const CurrentRecipe& recipe, const CurrentSession& session,
                                    const SettingsBlock& block)
{
    return ReportNamePrefix(kind) + DefaultSessionFileName(recipe, session, block);
}

std::string ProposedSessionHtmlName(ReportKind kind, const CurrentRecipe& recipe, const CurrentSession& session,
                                    const SettingsBlock& block)
{
    return HtmlName(ProposedSessionTextName(kind, recipe, session, block));
}

std::string ChartImageStem(std::string_view htmlPath, std::string_view suffix)
{
    if (htmlPath.empty())
        return {};
    const std::string_view fileName = htmlPath.substr(FileNameStart(htmlPath));
    // A page's images are named after the page as it stands, blanks and dots
    // and all (the page links them URL-encoded): made "safe", "Pale Ale"
    // would take the charts of "Pale_Ale".
    constexpr std::string_view kPageExtension = ".html";
    const std::size_t room = kChartImageNameBytes - std::string_view(".jpg").size() - suffix.size();
    if (fileName.size() > kPageExtension.size() && fileName.ends_with(kPageExtension)) {
        const std::string_view name = fileName.substr(0, fileName.size() - kPageExtension.size());
        if (name.size() <= room && !EndsWithStemTag(name))
            return std::string(name) + std::string(suffix);
    }
    // Any other name is tagged with a hash of the whole name: one too long
    // for a file name, cut (never inside a UTF-8 character), so that names
    // which differ only past the cut keep images of their own; one without
    // the dialog's own ".html" ("Pale.HTML", typed), which would otherwise
    // meet "Pale.html"'s; and one that ends like a tag, so that no name kept
    // as it stands is ever a tagged one.
    std::size_t keep = std::min(fileName.size(), room - kStemTagLength);
    while (keep > 0 && keep < fileName.size() && (static_cast<unsigned char>(fileName[keep]) & 0xC0) == 0x80)
        --keep;
    char tag[kStemTagLength + 1];
    std::snprintf(tag, sizeof tag, "~%016llx",
                  static_cast<unsigned long long>(XXH3_64bits(fileName.data(), fileName.size())));
    return std::string(fileName.substr(0, keep)) + tag + std::string(suffix);
}

std::string ChartImagePath(std::string_view htmlPath, std::string_view stem)
{
    return std::string(htmlPath.substr(0, FileNameStart(htmlPath))) + std::string(stem) + ".jpg";
}

}  // namespace kettrel
