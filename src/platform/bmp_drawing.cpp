#include "platform/bmp_drawing.h"

#include <cstring>

#include <QDir>
#include <QString>

#include "base/file_io.h"

namespace kettrel {

namespace {

// The pixels as an image that shares their memory: valid while they live.
QImage ImageOver(const RgbImage& pixels)
{
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.pixels.size() < static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 3)
        return QImage();
    return QImage(pixels.pixels.data(), pixels.width, pixels.height, static_cast<qsizetype>(pixels.width) * 3,
                  QImage::Format_RGB888);
}

}  // namespace

QImage BmpImage(const BmpHolder& holder)
{
    const RgbImage pixels = DecodeBmpPixels(holder);
    return ImageOver(pixels).copy();
}

void DrawBmp(QPainter& painter, const BmpHolder* holder, int x, int y)
{
    if (holder != nullptr)
        DrawRgbImage(painter, DecodeBmpPixels(*holder), x, y);
}

void DrawRgbImage(QPainter& painter, const RgbImage& pixels, int x, int y)
{
    const QImage image = ImageOver(pixels);
    if (!image.isNull())
        painter.drawImage(QPoint(x, y), image);
}

int DrawBmpFile(QPainter& painter, Prompts& prompts, BmpFilePicture& picture, const std::string& path)
{
    if (picture.Load(prompts, path) == nullptr)
        return 0;
    const QImage image = ImageOver(picture.Pixels());
    if (image.isNull())
        return 0;
    painter.drawImage(QPoint(0, 0), image);
    return 1;
}

int DrawBmpFileStretched(QPainter& painter, Prompts& prompts, BmpFilePicture& picture, const std::string& path,
                         int width, int height)
{
    if (picture.Load(prompts, path) == nullptr)
        return 0;
    const QImage image = ImageOver(picture.Pixels());
    if (image.isNull())
        return 0;
    // Plain pixel stretching, as a bitmap copy does: no smoothing. Stretching
    // from the screen's own pixel format is cheaper than stretching the
    // three-byte pixels, conversion included.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, width, height), image.convertToFormat(QImage::Format_RGB32));
    painter.restore();
    return 1;
}

void UseArtFolderForIcons(const std::string& programFolder)
{
    const std::string art = JoinPath(programFolder, kArtFolderName);
    QDir::setSearchPaths(QStringLiteral("icons"), {QString::fromStdString(art)});
}

QPixmap SharedImagePixmap(const SharedImage& image)
{
    QPixmap pixmap(QStringLiteral("icons:") + QString::fromLatin1(image.name) + QStringLiteral(".png"));
    if (pixmap.isNull())
        return pixmap;
    // The calendar bitmap is used as stored; the icons at their listed size.
    if (std::strcmp(image.name, kCalendarImage.name) != 0 && pixmap.size() != QSize(image.width, image.height))
        pixmap = pixmap.scaled(image.width, image.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}

SharedButtonImages LoadSharedButtonImages()
{
    SharedButtonImages images;
    const QPixmap windowIcon = SharedImagePixmap(kWindowIconImage);
    if (!windowIcon.isNull())
        images.windowIcon = QIcon(windowIcon);
    images.calendar = SharedImagePixmap(kCalendarImage);
    images.refractometer = SharedImagePixmap(kRefractometerImage);
    images.mash = SharedImagePixmap(kMashImage);
    images.water = SharedImagePixmap(kWaterImage);
    images.printer = SharedImagePixmap(kPrinterImage);
    images.help = SharedImagePixmap(kHelpImage);
    return images;
}

}  // namespace kettrel
