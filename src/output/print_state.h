#pragma once
// The state of the one print job the program runs at a time. Every printout
// writes through it (output/printing.h) and the chart printouts read its page
// geometry and draw on its device.

#include <array>
#include <cstdint>
#include <memory>

#include "base/byte_codec.h"
#include "base/print_device.h"

namespace kettrel {

// One line of the running page header: at most 254 characters.
struct PrintHeaderLine {
    FixedText<255> text{};
    uint8_t used = 0;
};

inline constexpr int kPrintFontCount = 5;
inline constexpr int kPrintHeaderLineCount = 7;

struct PrintState {
    // The printer chosen for the job in progress; none between jobs.
    std::unique_ptr<PrintDevice> device;
    // Its page as PrintBegin found it.
    PrintPageMetrics page;
    // User scale factor of the printout: the live print-scale setting unless
    // a printout sets its own for the time of the job.
    float printScale = 1.0f;
    // Printable page width (portrait) or height (landscape) in device units / 640.
    float pageScale = 0.0f;
    uint8_t portrait = 1;
    int32_t lineHeight = 0;       // device units
    int32_t blockLineHeight = 0;  // device units, wrapped text blocks
    int32_t characterUnit = 0;    // device units, one character position
    int32_t linesPerPage = 0;
    int32_t pageTop = 113;        // device units: where a page's first header line starts
    int32_t leftMargin = 0;       // device units: 45 x page scale, truncated
    int32_t baseMargin = 45;      // the left margin in 640-unit page coordinates
    int32_t pageNumberX = 0;      // device units: where "Page %d" is printed
    int16_t pageNumber = 0;       // from 1
    // y of the next line on the page; 0 is the top of a page whose header has
    // not been printed yet.
    int32_t position = 0;
    // Set when the document or its first page could not be started (every
    // output operation then does nothing), or the job could not be finished.
    uint8_t jobFailed = 0;
    // Whether the device has a document started and not ended, and a page
    // begun and not ended.
    bool documentOpen = false;
    bool pageOpen = false;
    // Set by choosing font 2 or 3: the next line advances 1.5 lines.
    uint8_t largeLine = 0;
    // The font of the next output, 0 to 4.
    int32_t selectedFont = 0;
    // An option byte the printouts set; no printing operation reads it.
    uint8_t flag = 0;
    // Chart placement: 1 places a chart printout from the page top, 0 (while a
    // report embeds charts) from the current line.
    uint8_t chartOwnPage = 1;
    // y of a chart's title inside a report, kept by the chart printouts.
    float chartTitleY = 0.0f;
    // 0 normal 14, 1 italic 14, 2 bold 21, 3 bold italic 21, 4 fixed 12.
    std::array<PrintFont, kPrintFontCount> fonts{};
    std::array<PrintHeaderLine, kPrintHeaderLineCount> headerLines{};
};

// Sets the print scale used by the next job's fonts, line heights and column
// positions. A scale that is not a positive number counts as 1.0.
void PrintSetScale(PrintState& print, float scale);

}  // namespace kettrel
