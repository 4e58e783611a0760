#pragma once
// Where the text reports go: a text file chosen by the user, or the clipboard.
// The reports write both with the same calls. For the clipboard the report is
// gathered in one growing text and handed over whole at the end, with CR LF
// line ends.
//
// Order for the clipboard: ClipboardBegin (give up when it answers 0) ->
// ReportWrite and ReportWriteChars with toFile 0 -> ClipboardEnd. For a file:
// the caller opens a TextFile, writes with toFile 1 and the file, and closes it.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/clipboard.h"
#include "output/text_file.h"

namespace kettrel {

struct TextSink {
    // 1 between ClipboardBegin and ClipboardEnd.
    uint8_t clipboardMode = 0;
    // The report gathered so far.
    std::string buffer;
    // The clipboard held open while in clipboard mode.
    Clipboard* clipboard = nullptr;
};

// Takes and empties the clipboard and starts an empty report; 1, or 0 when
// the clipboard cannot be had (nothing changes then).
int ClipboardBegin(TextSink& sink, Clipboard& clipboard);
// Adds the text to the report in clipboard mode; nothing otherwise.
void ClipboardAppend(TextSink& sink, std::string_view text);
// Hands the report to the clipboard and lets it go; nothing outside clipboard mode.
void ClipboardEnd(TextSink& sink);

// Writes one piece of report text, to the file when toFile is set and the
// file is open, else to the clipboard report. The pieces are written as they
// are, except that each "%%" becomes one "%" (report pieces are built with
// printf formats, which double their percent signs); on the clipboard each
// line feed becomes CR LF (one that follows its CR stays one line end).
void ReportWrite(TextSink& sink, uint8_t toFile, TextFile* file, std::string_view text);
// Writes the text character by character, each as itself, with a line feed
// after every 75 characters.
void ReportWriteChars(TextSink& sink, uint8_t toFile, TextFile* file, std::string_view text);

// Pads the text with blanks to the width, or cuts it at the width.
void PadRight(std::string& text, int32_t width);

}  // namespace kettrel
