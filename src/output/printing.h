#pragma once
// The line printer every printout writes through. The page is thought of as
// 640 units wide: column stops given by callers are in those units and scaled
// to the printer. Lines go down the page from the page top, a running header
// of up to seven lines and the page number begin every page, and a line that
// fills the page ends it. Each tab-separated run of a line keeps to its own
// column, from its stop to just before the next one (the last to the page's
// right edge): a run too wide is printed narrower, by up to a third, and
// where that is not enough it goes on over the following lines, broken
// between words; a single word too long for its column is cut with an
// ellipsis.
//
// Order of a printout: PrintBegin (stop when it answers 0) -> PrintStartDocument
// -> PrintClearHeaders and PrintSetHeaderLine (line 0 is the title) -> output
// -> usually PrintLine(1) -> PrintNewPage -> PrintEndDocument -> PrintEnd.
// A font chosen with PrintSelectFont applies to the next output only.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/print_device.h"
#include "output/print_state.h"

namespace kettrel {

// Asks for a printer and sets up the page grid and the five fonts for it.
// 1, or 0 when the user cancelled the printer dialog (nothing else may follow).
int PrintBegin(PrintState& print, PrinterChooser& printers);

// Starts the job and its first page; page number 1. When the printer refuses
// either, the job is marked failed and its output operations do nothing.
void PrintStartDocument(PrintState& print);

void PrintClearHeaders(PrintState& print);
// Header line index (0..6) becomes a copy of the text (at most 254
// characters) and is used; no text marks it unused.
void PrintSetHeaderLine(PrintState& print, int index, std::optional<std::string_view> text);
void PrintSetFlag(PrintState& print, uint8_t flag);

// Font 0..4 for the next output; 2 and 3 make that line advance 1.5 lines.
void PrintSelectFont(PrintState& print, int style);

// n blank lines; at the top of a page it prints the running header instead.
void PrintLine(PrintState& print, int count);
// One line from the left margin; further tabs go to multiples of the margin.
void PrintTabbedLine(PrintState& print, std::string_view text);
// One line whose tabs go to the first count stops (640-unit page coordinates
// measured from the left margin); the first field starts at the left margin.
void PrintColumns(PrintState& print, int count, const std::array<int32_t, 8>& stops, std::string_view text);

// Text wrapped at carriage returns (line feeds dropped) and between words
// into lines of at most 101 characters; a longer word is cut at 101.
void PrintTextBlock(PrintState& print, std::string_view text);
// The lines of a text (ended by carriage returns, line feeds dropped) each
// as a line from the left margin, a line height apart, wrapped between words
// at the right edge.
void PrintTextLines(PrintState& print, std::string_view text);
// The height the block will take, estimated.
int32_t PrintTextBlockHeight(const PrintState& print, std::string_view text);
// Ends the page when the block and four more lines do not fit.
void PrintEnsureRoomForBlock(PrintState& print, std::string_view text);
// Ends the page when n more lines do not fit; 1 when it did.
uint8_t PrintEnsureRoom(PrintState& print, int count);

// A rule across the page (across the left half) and one line down.
void PrintRule(PrintState& print);
void PrintHalfRule(PrintState& print);

// The title line of a page's running header at the current position: the
// title in bold italic from the left margin (tabs to its multiples) with
// the page number at the right. A title too long to end before the page
// number goes on over a further line. The position moves below it. Chart
// pages that begin a page of their own print their header with it.
void PrintPageTitle(PrintState& print, std::string_view title);

// Ends the page; the next output begins the next one with its header.
void PrintNewPage(PrintState& print);
// Begins a page on the device unless one is begun, without the running
// header: a chart printout that needs a fresh page starts it this way.
// False when no job is running or the printer refused the page.
bool PrintStartPage(PrintState& print);

// Ends the job; a printer that fails to finish it (a file that could not be
// written) marks the job failed.
void PrintEndDocument(PrintState& print);
// Releases the printer.
void PrintEnd(PrintState& print);

}  // namespace kettrel
