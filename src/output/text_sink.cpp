#include "output/text_sink.h"

#include <new>

namespace kettrel {

namespace {

constexpr std::size_t kCharsPerLine = 75;

bool ToFile(uint8_t toFile, const TextFile* file)
{
    return toFile && file && file->IsOpen();
}

// Whether a line feed written after `out` (which follows `before`) already
// has its carriage return: then it stays one line end.
bool FollowsCr(const std::string& out, const std::string& before)
{
    if (!out.empty())
        return out.back() == '\r';
    return !before.empty() && before.back() == '\r';
}

// The piece with each "%%" as one "%" (a lone "%" is kept) and, for the
// clipboard, each line feed as CR LF.
std::string Expand(std::string_view text, bool crlf, const std::string& before)
{
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (c == '\n' && crlf && !FollowsCr(out, before)) {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Writes bytes as they are (no percent pairs) to the chosen destination.
void WriteRaw(TextSink& sink, uint8_t toFile, TextFile* file, std::string_view text)
{
    if (ToFile(toFile, file)) {
        file->Write(text);
        return;
    }
    if (!sink.clipboardMode)
        return;
    std::string piece;
    piece.reserve(text.size() + 8);
    for (const char c : text) {
        if (c == '\n' && !FollowsCr(piece, sink.buffer))
            piece += '\r';
        piece += c;
    }
    ClipboardAppend(sink, piece);
}

}  // namespace

int ClipboardBegin(TextSink& sink, Clipboard& clipboard)
{
    if (!clipboard.OpenAndEmpty())
        return 0;
    sink.clipboardMode = 1;
    sink.clipboard = &clipboard;
    sink.buffer.clear();
    return 1;
}

void ClipboardAppend(TextSink& sink, std::string_view text)
{
    if (!sink.clipboardMode)
        return;
    try {
        sink.buffer += text;
    } catch (const std::bad_alloc&) {
        // The piece is lost; the report gathered so far stays.
    }
}

void ClipboardEnd(TextSink& sink)
{
    if (!sink.clipboardMode)
        return;
    if (sink.clipboard)
        sink.clipboard->SetTextAndClose(sink.buffer);
    sink.clipboardMode = 0;
    sink.clipboard = nullptr;
    std::string().swap(sink.buffer);
}

void ReportWrite(TextSink& sink, uint8_t toFile, TextFile* file, std::string_view text)
{
    if (ToFile(toFile, file)) {
        file->Write(Expand(text, false, sink.buffer));
        return;
    }
    if (sink.clipboardMode)
        ClipboardAppend(sink, Expand(text, true, sink.buffer));
}

void ReportWriteChars(TextSink& sink, uint8_t toFile, TextFile* file, std::string_view text)
{
    for (std::size_t start = 0; start < text.size(); start += kCharsPerLine) {
        const std::string_view line = text.substr(start, kCharsPerLine);
        WriteRaw(sink, toFile, file, line);
        if (line.size() == kCharsPerLine)
            WriteRaw(sink, toFile, file, "\n");
    }
}

void PadRight(std::string& text, int32_t width)
{
    const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
    text.resize(w, ' ');
}

}  // namespace kettrel
