#pragma once
// The printer of the program: a Qt printer (a system printer, or a PDF file
// when none is set up) behind the print device interface. Device units are
// the printer's own dots; the origin is the top left of the printable area.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QFont>
#include <QPainter>

#include "base/print_device.h"
#include "base/prompts.h"
#include "platform/qimage_canvas.h"

class QLocale;
class QPrinter;
class QWidget;

namespace kettrel {

class FileReplacement;
class Prompts;
struct ProgramState;

class QtPrintDevice : public PrintDevice {
public:
    // Takes a printer that is set up (printer or file, paper, orientation).
    explicit QtPrintDevice(std::unique_ptr<QPrinter> printer);
    // A printer that writes its job to a file (a PDF file): the job goes into
    // `file`, the new version of the file, which takes the file's place when
    // the job has ended whole. A job that fails, is aborted or is killed
    // leaves the file as it was; a failure at the end is reported with the
    // write-error message.
    QtPrintDevice(std::unique_ptr<QPrinter> printer, std::unique_ptr<FileReplacement> file, Prompts& prompts);
    // A job still running is aborted.
    ~QtPrintDevice() override;

    PrintPageMetrics PageMetrics() const override;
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

    QPrinter& Printer() { return *printer_; }

private:
    // The Qt font that matches a printer font, made once.
    const QFont& FontFor(const PrintFont& font);
    bool Drawing() const { return painter_.isActive() && pageOpen_; }
    // The job to a file failed: the file is left as it was, and the failure
    // told once.
    void FileFailed();

    std::unique_ptr<QPrinter> printer_;
    // The file's new version while the printer writes to a file; none once
    // its job has ended.
    std::unique_ptr<FileReplacement> file_;
    bool toFile_ = false;
    Prompts* prompts_ = nullptr;
    QPainter painter_;
    // Draws through the painter while a page is begun.
    class PageCanvasOnPainter final : public QtCanvasOf<Canvas> {
    public:
        explicit PageCanvasOnPainter(QtPrintDevice& device) : device_(device) {}

    protected:
        QPainter* ActivePainter() override { return device_.Drawing() ? &device_.painter_ : nullptr; }

    private:
        QtPrintDevice& device_;
    };
    PageCanvasOnPainter canvas_{*this};
    bool firstPage_ = true;
    bool pageOpen_ = false;
    std::vector<std::pair<PrintFont, QFont>> fonts_;
};

// The printer dialog over the owner window. With no printer set up, the
// printout goes to a PDF file: the page set-up offers the paper and
// orientation chosen last in the run (at first the locale's paper,
// upright), then the user names the file in the save dialog of
// SavePdfPrintoutDialog; cancelling either prints and writes nothing. A
// file that cannot be written (read-only, or in a folder that cannot take
// it) is refused with the write-error message before anything is printed,
// as if the dialog had been cancelled.
class QtPrinterChooser : public PrinterChooser {
public:
    QtPrinterChooser(QWidget* owner, ProgramState& state, Prompts& prompts);
    std::unique_ptr<PrintDevice> ChoosePrinter() override;

private:
    QWidget* owner_;
    ProgramState& state_;
    Prompts& prompts_;
};

// The paper a brewer in this locale prints on, upright: Letter in the
// United States and Canada, A4 elsewhere.
PrintPageSetup LocalePageSetup(const QLocale& locale);
// A page set-up onto a printer.
void ApplyPageSetup(QPrinter& printer, const PrintPageSetup& setup);

}  // namespace kettrel
