/*
 * Writes a text report through one TextSink, either to a file or to the clipboard. The constructor
 * opens the destination and sets ready_, and every writer drops its text while ready_ is false.
 * Finish, which the destructor also runs, closes the file or hands the clipboard over once.
 */
#include "reports/report_text.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "base/clipboard.h"
#include "model/document_files.h"

namespace kettrel {

ReportText::ReportText(uint8_t destination, const std::string& path, Clipboard* clipboard, Prompts& prompts)
    : prompts_(prompts), toFile_(destination == kReportToFile ? 1 : 0)
{
    if (toFile_) {
        ready_ = file_.Open(path);
        if (!ready_)
            ShowWriteError(prompts_);
    } else {
        // A null clipboard leaves the report not ready, and no message is shown for it.
        ready_ = clipboard != nullptr && ClipboardBegin(sink_, *clipboard) == 1;
    }
}

ReportText::~ReportText()
{
    Finish();
}

void ReportText::Text(std::string_view piece)
{
    if (ready_)
        ReportWrite(sink_, toFile_, &file_, piece);
}

void ReportText::Line(const char* format, ...)
{
    if (!ready_)
        return;
    char small[256];
    std::va_list args;
    va_start(args, format);
    std::va_list copy;
    va_copy(copy, args);
    // vsnprintf returns the full length the line needs. A 300-character line overflows the
    // 256-byte buffer, so it is formatted again into a 301-byte vector from the copy, because the
    // first pass has used up args.
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    // A formatting error drops the line.
    if (length < 0) {
        va_end(copy);
        return;
    }
    if (static_cast<std::size_t>(length) < sizeof small) {
        va_end(copy);
        Text(std::string_view(small, static_cast<std::size_t>(length)));
        return;
    }
    std::vector<char> big(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(big.data(), big.size(), format, copy);
    va_end(copy);
    Text(std::string_view(big.data(), static_cast<std::size_t>(length)));
}

void ReportText::Chars(std::string_view text)
{
    if (ready_)
        ReportWriteChars(sink_, toFile_, &file_, text);
}

bool ReportText::Finish()
{
    // Later calls only repeat the result: a finished file gives whether it closed whole, a
    // clipboard gives true, and a report that was never ready gives false.
    if (!ready_ || finished_)
        return ready_ && whole_;
    finished_ = true;
    if (toFile_) {
        whole_ = file_.Close();
        if (!whole_)
            ShowWriteError(prompts_);
        return whole_;
    }
    ClipboardEnd(sink_);
    return true;
}

std::string Literal(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 4);
    for (const char c : text) {
        out += c;
        if (c == '%')
            out += '%';
    }
    return out;
}

std::string PaddedLiteral(std::string_view text, int32_t width)
{
    std::string padded(text);
    // Padding comes before doubling, so the width counts the characters shown; doubled first, each
    // "%" would take up two columns.
    PadRight(padded, width);
    return Literal(padded);
}

}  // namespace kettrel
