#include "platform/qt_print_device.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include "base/prompts.h"
#include "model/file_dialogs.h"
#include "platform/text_convert.h"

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

}  // namespace

QtPrintDevice::QtPrintDevice(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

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
    if (painter_.isActive())
        return false;
    printer_->setDocName(ToQString(name));
    firstPage_ = true;
    pageOpen_ = false;
    return painter_.begin(printer_.get());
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
    return painter_.end();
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

QtPrinterChooser::QtPrinterChooser(QWidget* owner, ProgramFolders& folders, Prompts& prompts)
    : owner_(owner), folders_(folders), prompts_(prompts)
{
}

std::unique_ptr<PrintDevice> QtPrinterChooser::ChoosePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        const std::optional<std::string> path = SavePdfPrintoutDialog(folders_, prompts_);
        if (!path)
            return nullptr;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(*path));
    } else {
        QPrintDialog dialog(printer.get(), owner_);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
    }
    return std::make_unique<QtPrintDevice>(std::move(printer));
}

}  // namespace kettrel
