#include "support/shown_figures.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace kettrel::testing {

std::string FiguresOutOfBounds(const std::string& text)
{
    const auto letter = [&](std::size_t at) {
        return at < text.size() && std::isalnum(static_cast<unsigned char>(text[at])) != 0;
    };
    std::string found;
    for (std::size_t at = 0; at < text.size();) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
        if ((c == 'n' || c == 'i') && (at == 0 || !letter(at - 1)) && !letter(at + 3)) {
            std::string word = text.substr(at, 3);
            std::transform(word.begin(), word.end(), word.begin(), [](unsigned char w) { return std::tolower(w); });
            if (word == "nan" || word == "inf")
                found += " " + text.substr(at, 3);
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) != 0 || text[end] == ',' ||
                                     text[end] == '.'))
            ++end;
        std::string figure = text.substr(at, end - at);
        std::erase(figure, ',');
        if (std::strtod(figure.c_str(), nullptr) > kLargestShownFigure)
            found += " " + text.substr(at, end - at);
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
            for (const RecordedDrawing& drawing : page.drawings)
                out += drawing.text.empty() ? "" : drawing.text + "\n";
        }
    }
    return out;
}

}  // namespace kettrel::testing
