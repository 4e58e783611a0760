// Renders the program's artwork from its readable sources in resources/art/
// into an art folder: the launch-pad buttons of the three sets (a tile of the
// set's material, a pictograph made of SVG layers, a label), the three
// backgrounds (a material drawn here, with an SVG drawing over it), the
// about-box logo and the small images. BMP files are written 8-bit by the
// program's own BMP writer, small images as PNG. The same sources give the
// same files: the only randomness is a fixed-seed generator.
//
// Usage: kettrel_render_art SOURCE_FOLDER OUT_FOLDER
//        kettrel_render_art --check ART_FOLDER
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "output/bmp_file.h"
#include "shell/art_catalog.h"
#include "shell/button_art.h"

namespace {

using namespace kettrel;

// Pictographs are drawn in a box of this many units.
constexpr double kBoxWidth = 120.0;
constexpr double kBoxHeight = 100.0;
// Shapes are drawn this many times larger, then scaled down, for smooth edges.
constexpr int kSupersample = 4;

struct Layer {
    QString file;
    QRectF box{0, 0, kBoxWidth, kBoxHeight};
};

struct Button {
    QString base;
    QString label;
    std::vector<Layer> layers;
};

struct TileSet {
    int set = 0;
    QString tile;
    QColor barColour;
    QColor labelColour;
};

struct Image {
    QString name;
    QString file;
};

struct Background {
    QString file;
    QString material;
    QString overlay;
};

struct Manifest {
    std::vector<Button> buttons;
    std::vector<TileSet> sets;
    std::vector<Image> images;
    std::vector<Background> backgrounds;
    std::vector<Layer> logo;  // boxes in the logo's pixels
};

[[noreturn]] void Fail(const QString& what)
{
    std::fprintf(stderr, "kettrel_render_art: %s\n", qPrintable(what));
    std::exit(1);
}

// Words of a manifest line; a quoted word may hold blanks.
QStringList Words(const QString& line)
{
    QStringList words;
    QString word;
    bool quoted = false;
    bool any = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            any = true;
        } else if (c.isSpace() && !quoted) {
            if (any)
                words << word;
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any)
        words << word;
    return words;
}

Layer ParseLayer(const QString& word)
{
    Layer layer;
    const qsizetype at = word.indexOf(QLatin1Char('@'));
    layer.file = at < 0 ? word : word.left(at);
    if (at >= 0) {
        const QStringList box = word.mid(at + 1).split(QLatin1Char(','));
        if (box.size() != 4)
            Fail(QStringLiteral("a layer box needs x,y,width,height: ") + word);
        layer.box = QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
    }
    return layer;
}

Manifest ReadManifest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        Fail(QStringLiteral("cannot read ") + path);
    Manifest m;
    QTextStream in(&file);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList w = Words(line);
        const QString kind = w[0];
        auto need = [&](qsizetype n) {
            if (w.size() < n)
                Fail(QStringLiteral("%1:%2: too few words").arg(path).arg(lineNumber));
        };
        if (kind == QLatin1String("button")) {
            need(4);
            Button b{w[1], w[2], {}};
            for (qsizetype i = 3; i < w.size(); ++i)
                b.layers.push_back(ParseLayer(w[i]));
            m.buttons.push_back(b);
        } else if (kind == QLatin1String("set")) {
            need(5);
            m.sets.push_back(TileSet{w[1].toInt(), w[2], QColor(w[3]), QColor(w[4])});
        } else if (kind == QLatin1String("image")) {
            need(3);
            m.images.push_back(Image{w[1], w[2]});
        } else if (kind == QLatin1String("background")) {
            need(4);
            m.backgrounds.push_back(Background{w[1], w[2], w[3]});
        } else if (kind == QLatin1String("logo")) {
            need(2);
            for (qsizetype i = 1; i < w.size(); ++i) {
                Layer layer = ParseLayer(w[i]);
                if (i == 1)
                    layer.box = QRectF(0, 0, kAboutLogoWidth, kAboutLogoHeight);
                m.logo.push_back(layer);
            }
        } else {
            Fail(QStringLiteral("%1:%2: unknown line").arg(path).arg(lineNumber));
        }
    }
    return m;
}

class Sources {
public:
    explicit Sources(QString folder) : folder_(std::move(folder)) {}

    QSvgRenderer& Svg(const QString& name)
    {
        auto it = svgs_.find(name);
        if (it == svgs_.end()) {
            auto renderer = std::make_unique<QSvgRenderer>(folder_ + QLatin1Char('/') + name);
            if (!renderer->isValid())
                Fail(QStringLiteral("not a drawing: ") + folder_ + QLatin1Char('/') + name);
            it = svgs_.emplace(name, std::move(renderer)).first;
        }
        return *it->second;
    }

private:
    QString folder_;
    std::map<QString, std::unique_ptr<QSvgRenderer>> svgs_;
};

QImage Transparent(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The drawing of an SVG file at width by height pixels, drawn larger and
// scaled down.
QImage RenderSvg(QSvgRenderer& svg, int width, int height)
{
    QImage big = Transparent(width * kSupersample, height * kSupersample);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, big.width(), big.height()));
    }
    return big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

RgbImage ToRgb(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    RgbImage rgb;
    rgb.width = image.width();
    rgb.height = image.height();
    rgb.pixels.resize(static_cast<std::size_t>(rgb.width) * rgb.height * 3);
    for (int y = 0; y < image.height(); ++y)
        std::copy_n(image.constScanLine(y), rgb.width * 3, rgb.pixels.data() + static_cast<std::size_t>(y) * rgb.width * 3);
    return rgb;
}

void WriteBmp(const QImage& image, const std::string& path)
{
    if (!WriteFileSafely(path, EncodeBmp8(ToRgb(image))))
        Fail(QStringLiteral("cannot write ") + QString::fromStdString(path));
}

// --- Launch-pad buttons -------------------------------------------------------

// The pictograph over the tile: its layers, a soft shadow below them.
QImage RenderPictograph(Sources& sources, const Button& button, int width, int height)
{
    const double scale = width / kBoxWidth;
    QImage art = Transparent(width, height);
    {
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing);
        for (const Layer& layer : button.layers) {
            const QRectF& b = layer.box;
            sources.Svg(layer.file).render(&p, QRectF(b.x() * scale, b.y() * scale, b.width() * scale, b.height() * scale));
        }
    }
    QImage shadow = art;
    {
        QPainter p(&shadow);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), QColor(0, 0, 0, 90));
    }
    // The shadow one button pixel down and to the right.
    QImage out = Transparent(width, height);
    QPainter p(&out);
    p.drawImage(kSupersample, kSupersample, shadow);
    p.drawImage(0, 0, art);
    return out;
}

QImage RenderButton(Sources& sources, const Button& button, const TileSet& set)
{
    constexpr int size = kLaunchPadButtonSize;
    constexpr int big = size * kSupersample;
    // The picture box of the pictograph, in button pixels: above the label.
    const QRectF box(5, 2, 55, 55 * kBoxHeight / kBoxWidth);

    QImage canvas = Transparent(big, big);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        sources.Svg(set.tile).render(&p, QRectF(0, 0, big, big));
        // The label bar, sunk into the tile.
        const QRectF bar(4.5 * kSupersample, 50.5 * kSupersample, 56 * kSupersample, 11 * kSupersample);
        p.setPen(QPen(QColor(255, 255, 255, 70), kSupersample * 0.75));
        p.setBrush(set.barColour);
        p.drawRoundedRect(bar, 3 * kSupersample, 3 * kSupersample);
        const QImage pictograph = RenderPictograph(sources, button, int(box.width() * kSupersample),
                                                   int(box.height() * kSupersample));
        p.drawImage(QPointF(box.x() * kSupersample, box.y() * kSupersample), pictograph);
    }
    QImage button65 = canvas.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // The label at the button's own size, so that it stays crisp.
    QPainter p(&button65);
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPixelSize(10);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    p.setPen(set.labelColour);
    p.drawText(QRectF(4, 50, 57, 12), Qt::AlignCenter, button.label);
    p.end();
    // Square and opaque: the picture is copied onto the launch pad as it is.
    return button65.convertToFormat(QImage::Format_RGB32);
}

// --- Backgrounds ----------------------------------------------------------------

// A small fixed-seed generator, so that the materials are the same each time.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    double Next()  // in [0, 1)
    {
        state_ += 0x9E3779B97F4A7C15ull;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return double(z >> 11) / double(uint64_t{1} << 53);
    }

private:
    uint64_t state_;
};

QColor Mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Brushed stainless steel: fine horizontal grain, a broad diagonal sheen.
void DrawStainless(QImage& image)
{
    Random random(0x5EE1);
    const int w = image.width();
    const int h = image.height();
    std::vector<double> rowShade(h);
    for (int y = 0; y < h; ++y)
        rowShade[y] = random.Next();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        double streak = 0;
        for (int x = 0; x < w; ++x) {
            // Streaks run along x: a slowly wandering offset per row.
            streak = streak * 0.96 + (random.Next() - 0.5) * 0.04 * 6;
            const double sheen = 0.5 + 0.5 * std::sin((x * 0.55 + y) / double(w + h) * 3.14159 * 2.0 + 0.6);
            double v = 168 + 40 * sheen + 14 * (rowShade[y] - 0.5) + 10 * streak;
            v = std::clamp(v, 0.0, 255.0);
            const int g = int(v);
            line[x] = qRgb(g - 4, g, std::min(255, g + 6));
        }
    }
}

// Hammered copper: a warm sheet with dimples that catch the light.
void DrawCopper(QImage& image)
{
    Random random(0xC0FFEE);
    const int w = image.width();
    const int h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient base(0, 0, w, h);
    base.setColorAt(0.0, QColor(0xD9, 0x8A, 0x52));
    base.setColorAt(0.45, QColor(0xB5, 0x62, 0x30));
    base.setColorAt(1.0, QColor(0x84, 0x3F, 0x1C));
    p.fillRect(image.rect(), base);
    // Dimples on a jittered grid: dark rim on one side, light on the other.
    const double step = 26;
    for (double gy = -step; gy < h + step; gy += step * 0.87) {
        const double rowShift = std::fmod(gy / (step * 0.87), 2.0) < 1.0 ? 0 : step / 2;
        for (double gx = -step; gx < w + step; gx += step) {
            const double cx = gx + rowShift + (random.Next() - 0.5) * 8;
            const double cy = gy + (random.Next() - 0.5) * 8;
            const double r = step * (0.55 + 0.2 * random.Next());
            QRadialGradient light(cx - r * 0.35, cy - r * 0.35, r * 1.1);
            light.setColorAt(0.0, QColor(255, 214, 170, 70));
            light.setColorAt(0.6, QColor(255, 200, 150, 18));
            light.setColorAt(1.0, QColor(255, 200, 150, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(light);
            p.drawEllipse(QPointF(cx, cy), r, r);
            QRadialGradient dark(cx + r * 0.4, cy + r * 0.4, r * 0.9);
            dark.setColorAt(0.0, QColor(70, 25, 5, 0));
            dark.setColorAt(0.75, QColor(70, 25, 5, 30));
            dark.setColorAt(1.0, QColor(70, 25, 5, 0));
            p.setBrush(dark);
            p.drawEllipse(QPointF(cx, cy), r, r);
        }
    }
    // A broad sheen across the sheet.
    QLinearGradient sheen(0, h * 0.1, w, h * 0.9);
    sheen.setColorAt(0.0, QColor(255, 230, 200, 0));
    sheen.setColorAt(0.35, QColor(255, 230, 200, 55));
    sheen.setColorAt(0.55, QColor(255, 230, 200, 0));
    p.fillRect(image.rect(), sheen);
}

// The default look: dark roasted malt, a faint grain.
void DrawMalt(QImage& image)
{
    Random random(0x3A17);
    const int w = image.width();
    const int h = image.height();
    const QColor top(0x4A, 0x2C, 0x16);
    const QColor bottom(0x1E, 0x10, 0x08);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double dx = (x - w / 2.0) / w;
            const double dy = (y - h * 0.35) / h;
            const double glow = std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy) * 1.6);
            QColor c = Mix(bottom, top, std::clamp(0.25 + 0.75 * glow, 0.0, 1.0));
            const int grain = int((random.Next() - 0.5) * 6);
            line[x] = qRgb(std::clamp(c.red() + grain, 0, 255), std::clamp(c.green() + grain, 0, 255),
                           std::clamp(c.blue() + grain / 2, 0, 255));
        }
    }
}

QImage RenderBackground(Sources& sources, const Background& background)
{
    QImage image(kBackgroundWidth, kBackgroundHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    if (background.material == QLatin1String("stainless"))
        DrawStainless(image);
    else if (background.material == QLatin1String("copper"))
        DrawCopper(image);
    else if (background.material == QLatin1String("malt"))
        DrawMalt(image);
    else
        Fail(QStringLiteral("unknown material ") + background.material);
    const QImage overlay = RenderSvg(sources.Svg(background.overlay), image.width(), image.height());
    QPainter p(&image);
    p.drawImage(0, 0, overlay);
    return image;
}

// --- Small images and logo --------------------------------------------------------

const SharedImage* SharedImageNamed(const QString& name)
{
    for (const SharedImage& image : kSharedImages) {
        if (name == QLatin1String(image.name))
            return &image;
    }
    return nullptr;
}

int Render(const QString& sourceFolder, const std::string& outFolder)
{
    const Manifest manifest = ReadManifest(sourceFolder + QStringLiteral("/art.txt"));
    Sources sources(sourceFolder);
    std::error_code ec;
    std::filesystem::create_directories(outFolder, ec);

    for (const TileSet& set : manifest.sets) {
        for (const Button& button : manifest.buttons) {
            const std::string name = ButtonArtFileName(button.base.toStdString(), set.set);
            if (name.empty())
                Fail(QStringLiteral("no such set: %1").arg(set.set));
            // "art/cb01_2.bmp": the file name without its folder.
            WriteBmp(RenderButton(sources, button, set), JoinPath(outFolder, name.substr(name.find('/') + 1)));
        }
    }
    for (const Background& background : manifest.backgrounds)
        WriteBmp(RenderBackground(sources, background), JoinPath(outFolder, background.file.toStdString()));

    QImage logo(kAboutLogoWidth, kAboutLogoHeight, QImage::Format_RGB32);
    logo.fill(Qt::black);
    {
        QImage big = Transparent(logo.width() * kSupersample, logo.height() * kSupersample);
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        for (const Layer& layer : manifest.logo) {
            const QRectF& b = layer.box;
            sources.Svg(layer.file).render(
                &p, QRectF(b.x() * kSupersample, b.y() * kSupersample, b.width() * kSupersample, b.height() * kSupersample));
        }
        p.end();
        QPainter l(&logo);
        l.drawImage(0, 0, big.scaled(logo.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    const std::string logoName = kAboutLogoFile;
    WriteBmp(logo, JoinPath(outFolder, logoName.substr(logoName.find('/') + 1)));

    for (const Image& image : manifest.images) {
        const SharedImage* shared = SharedImageNamed(image.name);
        if (shared == nullptr)
            Fail(QStringLiteral("no such image: ") + image.name);
        const QImage png = RenderSvg(sources.Svg(image.file), shared->width, shared->height);
        const std::string path = JoinPath(outFolder, image.name.toStdString() + ".png");
        // No time stamp or other varying chunk: the same image, the same bytes.
        if (!png.save(QString::fromStdString(path), "PNG"))
            Fail(QStringLiteral("cannot write ") + QString::fromStdString(path));
    }
    return 0;
}

// A drawing that Qt's SVG renderer cannot fully understand would come out
// wrong without a word: its warnings fail the build. Other chatter (a
// missing runtime folder of the offscreen platform) is dropped.
bool svgWarned = false;

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool svg = context.category != nullptr && QLatin1String(context.category) == QLatin1String("qt.svg");
    if (svg || type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "kettrel_render_art: %s\n", qPrintable(message));
        svgWarned = svgWarned || svg;
    }
}

int Check(const std::string& folder)
{
    const std::vector<std::string> problems = CheckArtFolder(folder);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty())
        return 1;
    std::printf("%zu art files, all present and of their sizes\n", ArtCatalog().size());
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE_FOLDER OUT_FOLDER | --check ART_FOLDER\n", argv[0]);
        return 2;
    }
    if (std::string(argv[1]) == "--check")
        return Check(argv[2]);
    // Drawing needs the fonts of a GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(OnQtMessage);
    QGuiApplication app(argc, argv);
    const int result = Render(QString::fromLocal8Bit(argv[1]), argv[2]);
    if (result != 0)
        return result;
    if (svgWarned) {
        std::fprintf(stderr, "kettrel_render_art: a drawing has parts the renderer does not understand\n");
        return 1;
    }
    return Check(argv[2]);
}
