#pragma once
// The writer every text report composes its lines through: each line is
// built from a printf format and goes to the text sink, to a text file or to
// the clipboard alike. The sink turns each "%%" of a composed line into one
// "%" (the formats double their percent signs), so user texts (names, notes)
// pass through Literal() first and come out exactly as typed.

#include <cstdint>
#include <string>
#include <string_view>

#include "output/text_file.h"
#include "output/text_sink.h"

namespace kettrel {

class Clipboard;
class Prompts;

// Where a text report goes: the file named by its path, or the clipboard.
inline constexpr uint8_t kReportToClipboard = 0;
inline constexpr uint8_t kReportToFile = 1;

class ReportText {
public:
    // Opens the destination: a new version of the file, which replaces the
    // file when the report is finished whole, or the clipboard (taken and
    // emptied). Ready() tells whether it could be had. A file that cannot be
    // written is reported with the write-error message, when it cannot be
    // opened and when it cannot be finished; a clipboard that cannot be had
    // is not.
    ReportText(uint8_t destination, const std::string& path, Clipboard* clipboard, Prompts& prompts);
    // Hands the clipboard text over, or finishes the file.
    ~ReportText();
    ReportText(const ReportText&) = delete;
    ReportText& operator=(const ReportText&) = delete;

    bool Ready() const { return ready_; }

    // A composed piece as it stands (its "%%" pairs show as "%").
    void Text(std::string_view piece);
    // One line composed from a format (or a piece of one).
    void Line(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A long text as it stands, with a line break after every 75 characters.
    void Chars(std::string_view text);
    // Ends the report: true when everything reached its destination.
    bool Finish();

private:
    TextSink sink_;
    TextFile file_;
    Prompts& prompts_;
    uint8_t toFile_ = 0;
    bool ready_ = false;
    bool finished_ = false;
    // The file was written whole.
    bool whole_ = true;
};

// The text with each "%" doubled, for a composed line that must show it as
// typed.
std::string Literal(std::string_view text);
// The text padded with blanks, or cut, to the width, then made literal.
std::string PaddedLiteral(std::string_view text, int32_t width);

}  // namespace kettrel
