#pragma once
// The state of the one print job the program runs at a time. Every printout
// writes through it and the chart printouts read its page geometry.

#include <array>
#include <cstdint>

#include "model/byte_codec.h"

namespace kettrel {

class PrintDevice;

// A print font as the job creates it: face "Arial", height from the print
// scale, the font's point size and the page scale, width half the height.
struct PrintFont {
    int32_t height = 0;
    int32_t width = 0;
    int32_t weight = 400;
    bool italic = false;
    bool fixedPitch = false;
};

// One line of the running page header: at most 254 characters.
struct PrintHeaderLine {
    FixedText<255> text{};
    uint8_t used = 0;
};

inline constexpr int kPrintFontCount = 5;
inline constexpr int kPrintHeaderLineCount = 7;

struct PrintState {
    // The printer chosen for the job in progress; none between jobs.
    PrintDevice* device = nullptr;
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
    int32_t topMargin = 113;      // device units: where the first header line starts
    int32_t leftMargin = 0;       // device units: 45 x page scale, truncated
    int32_t baseMargin = 45;      // the left margin in 640-unit page coordinates
    int32_t pageNumberX = 0;      // device units: where "Page %d" is printed
    int16_t pageNumber = 0;       // from 1
    // y of the next line on the page; 0 is the top of a page whose header has
    // not been printed yet.
    int32_t position = 0;
    // Set when the document or its first page could not be started; every
    // output operation then does nothing.
    uint8_t jobFailed = 0;
    // Set by choosing font 2 or 3: the next line advances 1.5 lines.
    uint8_t largeLine = 0;
    std::array<PrintFont, kPrintFontCount> fonts{};
    std::array<PrintHeaderLine, kPrintHeaderLineCount> headerLines{};
};

// Sets the print scale used by the next job's fonts, line heights and column
// positions.
void PrintSetScale(PrintState& print, float scale);

}  // namespace kettrel
