#include "reports/report_file_names.h"

#include "output/html_writer.h"
#include "session/session_save.h"

namespace kettrel {

namespace {

// Where the file name of a path starts: after its last separator.
std::size_t FileNameStart(std::string_view path)
{
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? 0 : separator + 1;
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
    std::string_view name = htmlPath.substr(FileNameStart(htmlPath));
    // Only the extension goes: cut at the first dot, "St. Louis Gose" and
    // "St. Bernardus" would share "St_mash.jpg", each page showing the chart
    // written last. A leading dot starts a name, not an extension.
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    const std::size_t room = kChartStemLength > suffix.size() ? kChartStemLength - suffix.size() : 0;
    // The page links to the image by this name: it must be a safe one.
    std::string stem(name.substr(0, room));
    SanitizeFileName(stem);
    return stem + std::string(suffix);
}

std::string ChartImagePath(std::string_view htmlPath, std::string_view stem)
{
    return std::string(htmlPath.substr(0, FileNameStart(htmlPath))) + std::string(stem) + ".jpg";
}

}  // namespace kettrel
