#include "platform/qt_print_device.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include "base/file_io.h"
#include "base/prompts.h"
#include "model/document_files.h"
#include "model/file_dialogs.h"
#include "platform/running_dialogs.h"
#include "platform/text_convert.h"
#include "shell/program_state.h"

namespace kettrel {

namespace {

// Font sizes in dots; a damaged print scale must not ask for a font larger
// than any sheet.
constexpr double kLargestFont = 100000.0;

int32_t RoundToInt(double x)
{
    if (!std::isfinite(x))
        return 0;
    return static_cast<int32_t>(std::lround(std::clamp(x, -2.0e9, 2.0e9)));
}

// Whether the PDF file ends as a whole one does: its last lines give where
// its cross-reference table starts, and the table is there. The printer
// does not say when a write failed (a full disk); such a file is cut short,
// or its table is not where the printer counted it to be.
bool PdfFileWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const qint64 tailSize = std::min<qint64>(size, 64);
    if (!file.seek(size - tailSize))
        return false;
    const QByteArray tail = file.read(tailSize);
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0)
        return false;
    // "startxref", the table's offset, "%%EOF".
    const QList<QByteArray> words = tail.mid(at + 9).simplified().split(' ');
    if (words.size() != 2 || words[1] != "%%EOF")
        return false;
    bool number = false;
    const qint64 table = words[0].toLongLong(&number);
    if (!number || table < 0 || table > size - 4 || !file.seek(table))
        return false;
    return file.read(4) == "xref";
}

}  // namespace

QtPrintDevice::QtPrintDevice(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

QtPrintDevice::QtPrintDevice(std::unique_ptr<QPrinter> printer, std::unique_ptr<FileReplacement> file,
                             Prompts& prompts)
    : printer_(std::move(printer)), file_(std::move(file)), toFile_(true), prompts_(&prompts)
{
    printer_->setOutputFileName(QFile::decodeName(QByteArray::fromStdString(file_->TempPath())));
}

QtPrintDevice::~QtPrintDevice()
{
    if (painter_.isActive()) {
        printer_->abort();
        painter_.end();
    }
}

PrintPageMetrics QtPrintDevice::PageMetrics() const
{
    const QPageLayout layout = printer_->pageLayout();
    const int dpi = printer_->resolution();
    const QRect paint = layout.paintRectPixels(dpi);
    const QRect full = layout.fullRectPixels(dpi);
    PrintPageMetrics m;
    m.printableWidth = paint.width();
    m.printableHeight = paint.height();
    m.physicalWidth = full.width();
    m.physicalHeight = full.height();
    m.physicalOffsetX = paint.x() - full.x();
    m.physicalOffsetY = paint.y() - full.y();
    m.dotsPerInchX = dpi;
    m.dotsPerInchY = dpi;
    m.portrait = layout.orientation() == QPageLayout::Portrait;
    return m;
}

const QFont& QtPrintDevice::FontFor(const PrintFont& font)
{
    for (const auto& [key, made] : fonts_) {
        if (key == font)
            return made;
    }
    QFont q(QString::fromStdString(font.face));
    q.setStyleHint(font.fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    q.setFixedPitch(font.fixedPitch);
    q.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
    q.setItalic(font.italic);
    // A printer font is sized by its cell (ascent + descent) and its average
    // character width; Qt sizes by the em and a stretch. Measure and scale.
    const double height = std::clamp(static_cast<double>(font.height), 1.0, kLargestFont);
    q.setPixelSize(RoundToInt(height));
    const double cell = QFontMetricsF(q, printer_.get()).ascent() + QFontMetricsF(q, printer_.get()).descent();
    if (cell > 0.0)
        q.setPixelSize(std::max(1, RoundToInt(height * height / cell)));
    const double average = QFontMetricsF(q, printer_.get()).averageCharWidth();
    if (font.width > 0 && average > 0.0)
        q.setStretch(std::clamp(RoundToInt(100.0 * font.width / average), 1, 4000));
    fonts_.emplace_back(font, q);
    return fonts_.back().second;
}

PrintTextMetrics QtPrintDevice::TextMetrics(const PrintFont& font)
{
    const QFontMetricsF m(FontFor(font), printer_.get());
    return PrintTextMetrics{RoundToInt(m.ascent() + m.descent()), RoundToInt(m.leading()),
                            RoundToInt(m.averageCharWidth())};
}

int32_t QtPrintDevice::TextWidth(const PrintFont& font, std::string_view text)
{
    return RoundToInt(QFontMetricsF(FontFor(font), printer_.get()).horizontalAdvance(ToQString(text)));
}

bool QtPrintDevice::StartDocument(std::string_view name)
{
    // A file's one job has ended: the printer would write where nothing
    // takes its output.
    if (painter_.isActive() || (toFile_ && !file_))
        return false;
    printer_->setDocName(ToQString(name));
    firstPage_ = true;
    pageOpen_ = false;
    if (painter_.begin(printer_.get()))
        return true;
    FileFailed();
    return false;
}

bool QtPrintDevice::StartPage()
{
    if (!painter_.isActive())
        return false;
    if (pageOpen_)
        return true;
    // The painter begins on the first page; each later page ejects the last.
    if (firstPage_) {
        firstPage_ = false;
    } else if (!printer_->newPage()) {
        // The job takes nothing more.
        FileFailed();
        return false;
    }
    pageOpen_ = true;
    return true;
}

bool QtPrintDevice::EndPage()
{
    if (!pageOpen_)
        return false;
    pageOpen_ = false;
    return true;
}

bool QtPrintDevice::EndDocument()
{
    if (!painter_.isActive())
        return false;
    pageOpen_ = false;
    const bool ended = painter_.end();
    if (!toFile_)
        return ended;
    if (ended && PdfFileWhole(printer_->outputFileName()) && file_->Commit()) {
        file_.reset();
        return true;
    }
    FileFailed();
    return false;
}

void QtPrintDevice::FileFailed()
{
    if (!file_)
        return;
    // What was not committed is removed; the file stays as it was.
    file_.reset();
    ShowWriteError(*prompts_);
}

void QtPrintDevice::Text(int32_t x, int32_t y, std::string_view text, const PrintFont& font)
{
    if (!Drawing() || text.empty())
        return;
    const QFont& q = FontFor(font);
    painter_.setFont(q);
    painter_.setPen(Qt::black);
    // The position is the cell's top; Qt draws from the baseline.
    const double ascent = QFontMetricsF(q, printer_.get()).ascent();
    painter_.drawText(QPointF(x, y + ascent), ToQString(text));
}

void QtPrintDevice::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, uint32_t colour)
{
    if (!Drawing())
        return;
    painter_.setPen(QPen(ToQColor(colour), std::max(1, width), Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(QPoint(x1, y1), QPoint(x2, y2));
}

void QtPrintDevice::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t penWidth,
                              uint32_t penColour, uint32_t fillColour)
{
    if (!Drawing() || right <= left || bottom <= top)
        return;
    painter_.setPen(QPen(ToQColor(penColour), std::max(1, penWidth)));
    painter_.setBrush(ToQColor(fillColour));
    painter_.drawRect(QRectF(left, top, right - left - 1, bottom - top - 1));
    painter_.setBrush(Qt::NoBrush);
}

void QtPrintDevice::Bitmap(int32_t x, int32_t y, int32_t width, int32_t height, const RgbImage& image)
{
    if (!Drawing() || image.width <= 0 || image.height <= 0 || width <= 0 || height <= 0)
        return;
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    if (image.pixels.size() < stride * static_cast<std::size_t>(image.height))
        return;
    const QImage q(image.pixels.data(), image.width, image.height, static_cast<qsizetype>(stride),
                   QImage::Format_RGB888);
    painter_.drawImage(QRect(x, y, width, height), q);
}

QtPrinterChooser::QtPrinterChooser(QWidget* owner, ProgramState& state, Prompts& prompts)
    : owner_(owner), state_(state), prompts_(prompts)
{
}

PrintPageSetup LocalePageSetup(const QLocale& locale)
{
    const QLocale::Territory territory = locale.territory();
    const bool letter = territory == QLocale::UnitedStates || territory == QLocale::Canada;
    PrintPageSetup setup;
    setup.paper = QPageSize::key(letter ? QPageSize::Letter : QPageSize::A4).toStdString();
    return setup;
}

void ApplyPageSetup(QPrinter& printer, const PrintPageSetup& setup)
{
    const QString name = QString::fromStdString(setup.paper);
    std::optional<QPageSize> size;
    for (int id = 0; id <= QPageSize::LastPageSize && !size; ++id) {
        const auto known = static_cast<QPageSize::PageSizeId>(id);
        if (id != QPageSize::Custom && QPageSize::key(known) == name)
            size = QPageSize(known);
    }
    if (!size && setup.widthPoints > 0 && setup.heightPoints > 0)
        size = QPageSize(QSize(setup.widthPoints, setup.heightPoints), name, QPageSize::ExactMatch);
    if (size)
        printer.setPageSize(*size);
    printer.setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

std::unique_ptr<PrintDevice> QtPrinterChooser::ChoosePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The file the printout goes to, if it goes to one.
    std::optional<std::string> target;
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        const std::optional<PrintPageSetup> setup =
            prompts_.ChoosePageSetup(state_.pdfPageSetup.value_or(LocalePageSetup(QLocale())));
        if (!setup)
            return nullptr;
        state_.pdfPageSetup = *setup;
        target = SavePdfPrintoutDialog(state_, prompts_);
        if (!target)
            return nullptr;
        printer->setOutputFormat(QPrinter::PdfFormat);
        ApplyPageSetup(*printer, *setup);
    } else {
        QPrintDialog dialog(printer.get(), owner_);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        if (ExecModal(dialog, owner_) != QDialog::Accepted)
            return nullptr;
        // The dialog's "print to file".
        if (!printer->outputFileName().isEmpty())
            target = QFile::encodeName(printer->outputFileName()).toStdString();
    }
    if (!target)
        return std::make_unique<QtPrintDevice>(std::move(printer));
    auto file = std::make_unique<FileReplacement>(*target);
    if (!file->Ready()) {
        ShowWriteError(prompts_);
        return nullptr;
    }
    return std::make_unique<QtPrintDevice>(std::move(printer), std::move(file), prompts_);
}

}  // namespace kettrel
