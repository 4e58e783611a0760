#pragma once
// The printer as the logic sees it: pages, fonts, text runs, lines,
// rectangles and bitmaps on a page measured in device units, plus the page's
// size and resolution. The program implements it with a Qt printer (or a PDF
// file); tests implement it with a device that records every page.
//
// Coordinates are device units from the top left of the printable area, y
// downwards. Text is 8-bit Windows-1252, as the program holds its texts.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/canvas.h"

namespace kettrel {

// A printer font. Height is the character cell's height (ascent + descent)
// and width the average character width, both in device units.
struct PrintFont {
    std::string face = "Arial";
    int32_t height = 0;
    int32_t width = 0;
    int32_t weight = 400;  // 400 normal, 700 bold
    bool italic = false;
    bool fixedPitch = false;
    bool operator==(const PrintFont&) const = default;
};

struct PrintTextMetrics {
    int32_t height = 0;           // the character cell
    int32_t externalLeading = 0;  // the gap the font asks for between lines
    int32_t averageCharWidth = 0;
};

struct PrintPageMetrics {
    // The printable area, as the device is oriented (a landscape page is
    // wider than high).
    int32_t printableWidth = 0;
    int32_t printableHeight = 0;
    // The whole sheet and where the printable area starts on it.
    int32_t physicalWidth = 0;
    int32_t physicalHeight = 0;
    int32_t physicalOffsetX = 0;
    int32_t physicalOffsetY = 0;
    // Device units per inch.
    int32_t dotsPerInchX = 0;
    int32_t dotsPerInchY = 0;
    // The orientation chosen in the printer setup.
    bool portrait = true;
};

class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    virtual PrintPageMetrics PageMetrics() const = 0;
    virtual PrintTextMetrics TextMetrics(const PrintFont& font) = 0;
    // How far the text advances in the font.
    virtual int32_t TextWidth(const PrintFont& font, std::string_view text) = 0;

    // The job and its pages; false when the printer refused.
    virtual bool StartDocument(std::string_view name) = 0;
    virtual bool StartPage() = 0;
    virtual bool EndPage() = 0;
    virtual bool EndDocument() = 0;

    // Black text with its cell's top left at (x, y). Tabs are not expanded:
    // the caller places each run.
    virtual void Text(int32_t x, int32_t y, std::string_view text, const PrintFont& font) = 0;
    // A solid line of the given width and colour word.
    virtual void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, uint32_t colour) = 0;
    // The rectangle from (left, top) to (right, bottom), right and bottom just
    // outside: outlined with a solid pen, filled with one colour.
    virtual void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t penWidth,
                           uint32_t penColour, uint32_t fillColour) = 0;
    // The whole image stretched or shrunk onto the rectangle (x, y, width, height).
    virtual void Bitmap(int32_t x, int32_t y, int32_t width, int32_t height, const RgbImage& image) = 0;

    // A canvas on the page being printed, in the same device units: the
    // charts draw on paper through it as they draw on screen. What is drawn
    // while no page is begun is lost.
    virtual Canvas& PageCanvas() = 0;
};

// The printer dialog: the printer the user chose, set up and ready for a job,
// or nothing when the dialog was cancelled.
class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;
    virtual std::unique_ptr<PrintDevice> ChoosePrinter() = 0;
};

}  // namespace kettrel
