/*
 * Turns what a form or printout shows into plain text, and scans such text for figures that no
 * real field could give. FiguresOutOfBounds collects the not-a-number and infinity spellings and
 * the long digit runs above kLargestShownFigure. Joined, FormShows and PrintedTexts build the
 * line-per-entry text it is run on.
 */
#include "support/shown_figures.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace kettrel::testing {

std::string FiguresOutOfBounds(const std::string& text)
{
    // The library's searches, not a loop over every character: the pages
    // run to a few hundred kilobytes.
    const auto letter = [&](std::size_t at) {
        // A letter or digit next to a match makes it part of a longer word, so "info" or "finance"
        // is not reported.
        return at < text.size() && std::isalnum(static_cast<unsigned char>(text[at])) != 0;
    };
    std::string found;
    for (const char* word : {"nan", "inf", "NaN", "NAN", "Inf", "INF"}) {
        // Each spelling is three characters long, so the next search starts just past the match.
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 3)) {
            if ((at == 0 || !letter(at - 1)) && !letter(at + 3))
                found += " " + text.substr(at, 3);
        }
    }
    // A figure beyond the bound has more than nine whole digits; only those
    // are read.
    static_assert(kLargestShownFigure >= 1.0e9);
    static constexpr const char* kDigits = "0123456789";
    for (std::size_t at = text.find_first_of(kDigits); at != std::string::npos;
         at = text.find_first_of(kDigits, at)) {
        const std::size_t end = std::min(text.find_first_not_of("0123456789,.", at), text.size());
        // Runs of nine characters or fewer are never read. For example, "2,147,483,647" is 13
        // long; without its commas it reads 2147483647, which is above 1e9, so it is reported with
        // its separators. "999,999,999" is read but stays below the bound.
        if (end - at > 9) {
            std::string figure = text.substr(at, end - at);
            std::erase(figure, ',');
            if (std::strtod(figure.c_str(), nullptr) > kLargestShownFigure)
                found += " " + text.substr(at, end - at);
        }
        // The next search starts after the whole run, so a run's middle digits are never read as a
        // run of their own.
        at = end;
    }
    return found;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

std::string FormShows(const FormDriver& form)
{
    std::string out;
    for (const auto& [ctrl, text] : form.AllTexts())
        out += std::to_string(ctrl) + ": " + text + "\n";
    for (const auto& [ctrl, lines] : form.AllLists())
        out += std::to_string(ctrl) + ":\n" + Joined(lines);
    return out;
}

std::string PrintedTexts(const PrintRecording& recording)
{
    std::string out;
    for (const RecordedDocument& document : recording.documents) {
        for (const RecordedPage& page : document.pages) {
            out += Joined(page.Texts());
            // Canvas drawings with empty text add no blank line.
            for (const RecordedDrawing& drawing : page.drawings)
                out += drawing.text.empty() ? "" : drawing.text + "\n";
        }
    }
    return out;
}

}  // namespace kettrel::testing
