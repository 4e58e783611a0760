#pragma once
// A printer for tests: it keeps every document, page and operation, and notes
// every call made out of order (drawing outside a page, a page begun twice),
// which a correct printout never makes.
//
// Its fonts measure simply: a font's cell is its height, its external leading
// height / 32, and every character advances the font's width; a font without
// a width (as the charts choose theirs) has Arial's own, 0.4 of its cell.
// The page's canvas measures its text the same way.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/print_device.h"
#include "support/recording_canvas.h"

namespace kettrel::testing {

struct RecordedText {
    int32_t x = 0;
    int32_t y = 0;
    std::string text;
    PrintFont font;
};

struct RecordedLine {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    int32_t width = 0;
    uint32_t colour = 0;
};

struct RecordedRectangle {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t penWidth = 0;
    uint32_t penColour = 0;
    uint32_t fillColour = 0;
};

struct RecordedBitmap {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
};

struct RecordedPage {
    std::vector<RecordedText> texts;
    std::vector<RecordedLine> lines;
    std::vector<RecordedRectangle> rectangles;
    std::vector<RecordedBitmap> bitmaps;
    // What was drawn on the page's canvas.
    std::vector<RecordedDrawing> drawings;
    // Every operation of the page in order, one readable line each.
    std::vector<std::string> log;

    // The first text run that is exactly this text, or none.
    const RecordedText* FindText(std::string_view text) const;
    // The texts of the runs, in order.
    std::vector<std::string> Texts() const;
};

struct RecordedDocument {
    std::string name;
    std::vector<RecordedPage> pages;
    bool ended = false;
};

struct PrintRecording {
    std::vector<RecordedDocument> documents;
    // Calls out of order, described.
    std::vector<std::string> problems;

    // The whole recording as text, one operation a line, for comparing whole
    // printouts with a golden file.
    std::string Log() const;
};

// One readable form of a font, as the log writes it ("Arial 105x52 bold italic").
std::string FontName(const PrintFont& font);

class RecordingPrintDevice : public PrintDevice {
public:
    // A printable area of 4800 x 6600 units (8 x 11 inches at 600 units an
    // inch) that is the whole sheet; landscape is the same sheet turned.
    static PrintPageMetrics PortraitPage();
    static PrintPageMetrics LandscapePage();

    explicit RecordingPrintDevice(PrintRecording& recording, PrintPageMetrics page = PortraitPage());

    // The printer refuses to start a document, or to start pages from the
    // given page of a document on (1 is the first; 0 never).
    bool refuseDocument = false;
    int refusePagesFrom = 0;

    PrintPageMetrics PageMetrics() const override { return page_; }
    PrintTextMetrics TextMetrics(const PrintFont& font) override;
    int32_t TextWidth(const PrintFont& font, std::string_view text) override;
    bool StartDocument(std::string_view name) override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDocument() override;
    void Text(int32_t x, int32_t y, std::string_view text, const PrintFont& font) override;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, uint32_t colour) override;
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t penWidth, uint32_t penColour,
                   uint32_t fillColour) override;
    void Bitmap(int32_t x, int32_t y, int32_t width, int32_t height, const RgbImage& image) override;
    Canvas& PageCanvas() override { return canvas_; }

private:
    // Keeps the drawings made while a page is begun, and notes the others.
    class PageDrawings final : public RecordingOf<Canvas> {
    public:
        explicit PageDrawings(RecordingPrintDevice& device) : device_(device) {}
        // The page measures its text as the printer does.
        int32_t TextWidth(std::string_view text) override;

    protected:
        bool Keeping() const override;

    private:
        RecordingPrintDevice& device_;
    };

    // The page being drawn on, or none (the problem is noted).
    RecordedPage* Page(const char* operation);
    // Moves the canvas drawings made so far onto the page, in their order
    // among the other operations.
    void TakeCanvasDrawings();

    PrintRecording& recording_;
    PrintPageMetrics page_;
    bool inDocument_ = false;
    bool inPage_ = false;
    PageDrawings canvas_{*this};
};

// The printer dialog for tests: each choice hands out a new recording device
// writing into the one recording, or nothing when the test cancels.
class RecordingPrinterChooser : public PrinterChooser {
public:
    PrintRecording recording;
    PrintPageMetrics page = RecordingPrintDevice::PortraitPage();
    bool cancel = false;
    bool refuseDocument = false;
    int refusePagesFrom = 0;
    int dialogs = 0;

    std::unique_ptr<PrintDevice> ChoosePrinter() override;

    // The pages of the last document started.
    const std::vector<RecordedPage>& Pages() const;
};

// Hands the printer of every dialog to one chooser: the printouts of all
// windows go into its recording.
class ForwardingPrinterChooser : public PrinterChooser {
public:
    explicit ForwardingPrinterChooser(PrinterChooser& to) : to_(to) {}
    std::unique_ptr<PrintDevice> ChoosePrinter() override { return to_.ChoosePrinter(); }

private:
    PrinterChooser& to_;
};

// Every printed line of the last document below its running header (the
// page's first line): the runs at one height joined by tabs, a blank line
// as an empty text, rules left out.
std::vector<std::string> PrintedLines(const RecordingPrinterChooser& printers);

// The last run of the first printed line (as PrintedLines gives them) that
// begins with `start`; empty when no line does.
std::string LastRunOfLine(const RecordingPrinterChooser& printers, std::string_view start);

// A run of text on a printed page as a box, from the line printer or a
// chart's canvas: the printer's text advance across, the font's cell down.
struct PageTextBox {
    std::string text;
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;
    bool fromCanvas = false;
};

// Every run of a page that shows something (a run of blanks does not), as
// `measure` measures it.
std::vector<PageTextBox> PageTextBoxes(const RecordedPage& page, PrintDevice& measure);

}  // namespace kettrel::testing
