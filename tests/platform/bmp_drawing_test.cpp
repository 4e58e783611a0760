/*
 * Tests the drawing of BMP pictures with QPainter and the loading of button icons from an art
 * folder. A 2 x 2 24-bit BMP built in memory is written to a temporary folder, then drawn onto
 * black QImages whose pixels are checked, both at natural size and stretched. A BmpFilePicture
 * keeps state across draws: a file that fails to load is reported once and not read again until
 * the path changes. The ArtIcons fixture writes one PNG per shared image and clears the "icons"
 * search path on tear-down, so no later test finds these files.
 */
#include "platform/bmp_drawing.h"

#include <QDir>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/controls.h"
#include "platform/window_geometry.h"
#include "shell/program_state.h"
#include "support/bmp_builder.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::BmpBuild;
using testing::ScriptedPrompts;
using testing::TempFolder;

// A 2 x 2 picture: red, green on top; blue, white below.
std::vector<uint8_t> FourColours()
{
    BmpBuild b;
    b.width = 2;
    b.height = 2;
    b.bitCount = 24;
    b.bits = {/* bottom */ 255, 0, 0, 255, 255, 255, 0, 0, /* top */ 0, 0, 255, 0, 255, 0, 0, 0};
    return testing::BuildBmp(b);
}

// Black RGB32 target, so every pixel a draw does not touch reads qRgb(0, 0, 0).
QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

TEST(BmpDrawing, HeldPictureAtItsPlaceAndNaturalSize)
{
    TempFolder tmp;
    ASSERT_TRUE(testing::WriteTestFile(tmp.File("four.bmp"), FourColours()));
    ScriptedPrompts prompts;
    const auto holder = LoadBmpFile(prompts, tmp.File("four.bmp"));
    ASSERT_TRUE(holder);

    QImage target = Blank(6, 6);
    {
        QPainter painter(&target);
        // Drawn at natural size from (3, 1), the picture covers x 3 to 4 and y 1 to 2. The black
        // checks at (2, 1), (5, 3) and (0, 0) show that nothing spilled outside that area.
        DrawBmp(painter, holder.get(), 3, 1);
        DrawBmp(painter, nullptr, 0, 0);  // a picture that did not load draws nothing
    }
    EXPECT_EQ(target.pixel(3, 1), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(4, 1), qRgb(0, 255, 0));
    EXPECT_EQ(target.pixel(3, 2), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(4, 2), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(2, 1), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(5, 3), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(0, 0), qRgb(0, 0, 0));

    // Converts the loaded picture to a QImage at its own 2 x 2 size; (1, 1) is the bottom-right
    // pixel, white.
    const QImage image = BmpImage(*holder);
    EXPECT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
}

TEST(BmpDrawing, FilePictureStretchedOverTheArea)
{
    TempFolder tmp;
    ASSERT_TRUE(testing::WriteTestFile(tmp.File("four.bmp"), FourColours()));
    ScriptedPrompts prompts;
    BmpFilePicture picture;

    QImage target = Blank(40, 20);
    {
        QPainter painter(&target);
        // Stretching 2 x 2 onto 40 x 20 scales by 20 across and 10 down.
        EXPECT_EQ(DrawBmpFileStretched(painter, prompts, picture, tmp.File("four.bmp"), 40, 20), 1);
    }
    // Each source pixel covers a 20 x 10 block.
    EXPECT_EQ(target.pixel(0, 0), qRgb(255, 0, 0));
    // (19, 9) is the last pixel of the red block; one step right or down would be in another
    // colour's block.
    EXPECT_EQ(target.pixel(19, 9), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(39, 0), qRgb(0, 255, 0));
    EXPECT_EQ(target.pixel(0, 19), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(39, 19), qRgb(255, 255, 255));

    QImage natural = Blank(5, 5);
    {
        QPainter painter(&natural);
        // The same BmpFilePicture is reused at natural size without position arguments; the white
        // pixel at (1, 1) and the black one at (2, 2) show it is placed at the origin.
        EXPECT_EQ(DrawBmpFile(painter, prompts, picture, tmp.File("four.bmp")), 1);
    }
    EXPECT_EQ(natural.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(natural.pixel(2, 2), qRgb(0, 0, 0));
    // A file that loads produces no message on either call.
    EXPECT_TRUE(prompts.messages.empty());
}

// Repaints of a window whose picture file is missing: the messages come
// once, the area is left as it was, and nothing is read again.
TEST(BmpDrawing, MissingFileIsReportedOnceOverRepaints)
{
    TempFolder tmp;
    ScriptedPrompts prompts;
    BmpFilePicture background;
    BmpFilePicture logo;
    QImage target = Blank(8, 8);
    // Four repaints each try both missing pictures, yet only four messages arrive in all: one
    // "Fail1" and one "Could not read info" per picture object.
    for (int repaint = 0; repaint < 4; ++repaint) {
        QPainter painter(&target);
        EXPECT_EQ(DrawBmpFileStretched(painter, prompts, background, tmp.File("art/KTBack.bmp"), 8, 8), 0);
        EXPECT_EQ(DrawBmpFile(painter, prompts, logo, tmp.File("art/ketlogo.bmp")), 0);
    }
    ASSERT_EQ(prompts.messages.size(), 4u);
    EXPECT_EQ(prompts.messages[0].text, "Fail1");
    EXPECT_EQ(prompts.messages[1].text, "Could not read info");
    EXPECT_EQ(prompts.messages[2].text, "Fail1");
    EXPECT_EQ(prompts.messages[3].text, "Could not read info");
    EXPECT_EQ(target.pixel(4, 4), qRgb(0, 0, 0));

    // Once the path changes (another theme) the new file is tried.
    ASSERT_TRUE(std::filesystem::create_directory(tmp.File("art")));
    ASSERT_TRUE(testing::WriteTestFile(tmp.File("art/KTBack2.bmp"), FourColours()));
    QPainter painter(&target);
    EXPECT_EQ(DrawBmpFileStretched(painter, prompts, background, tmp.File("art/KTBack2.bmp"), 8, 8), 1);
    EXPECT_EQ(prompts.messages.size(), 4u);
}

class ArtIcons : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(tmp.File("art"));
        for (const SharedImage& image : kSharedImages) {
            // The mash icon twice its size, to be scaled down on loading.
            const bool big = std::string(image.name) == kMashImage.name || std::string(image.name) == kCalendarImage.name;
            QImage png(big ? 2 * image.width : image.width, big ? 2 * image.height : image.height,
                       QImage::Format_ARGB32);
            png.fill(Qt::darkGreen);
            ASSERT_TRUE(png.save(QString::fromStdString(tmp.File("art/" + std::string(image.name) + ".png"))));
        }
    }
    // Clearing the search path keeps these temporary icons from leaking into other tests.
    void TearDown() override { QDir::setSearchPaths(QStringLiteral("icons"), {}); }

    TempFolder tmp;
};

TEST_F(ArtIcons, SharedImagesAtTheirSizesFromTheArtFolder)
{
    UseArtFolderForIcons(tmp.Path() + "/");
    const SharedButtonImages images = LoadSharedButtonImages();
    EXPECT_FALSE(images.windowIcon.isNull());
    EXPECT_EQ(images.refractometer.size(), QSize(57, 17));
    EXPECT_EQ(images.mash.size(), QSize(30, 18)) << "an icon is scaled to its listed size";
    EXPECT_EQ(images.water.size(), QSize(42, 18));
    EXPECT_EQ(images.printer.size(), QSize(16, 16));
    EXPECT_EQ(images.help.size(), QSize(16, 16));
    EXPECT_EQ(images.calendar.size(), QSize(44, 40)) << "the bitmap keeps its stored size";

    // With the "icons" search path cleared, loading finds no files and gives null images instead
    // of failing.
    QDir::setSearchPaths(QStringLiteral("icons"), {});
    const SharedButtonImages none = LoadSharedButtonImages();
    EXPECT_TRUE(none.printer.isNull());
    EXPECT_TRUE(none.windowIcon.isNull());
}

TEST_F(ArtIcons, PrintAndHelpButtonsFindTheirIconsInTheArtFolder)
{
    UseArtFolderForIcons(tmp.Path() + "/");
    QWidget window;
    // Parented to window, so both buttons are deleted with it.
    auto* print = new QPushButton(QStringLiteral("Print"), &window);
    print->setProperty(kCtrlIdProperty, 414);
    auto* help = new QPushButton(QStringLiteral("Help"), &window);
    help->setProperty(kCtrlIdProperty, 415);
    LiveSettings live;
    // With printerHelpBitmaps set, the buttons found by their kCtrlIdProperty ids 414 and 415 lose
    // their text and get an icon.
    live.printerHelpBitmaps = 1;
    SetPrinterIconButton(&window, 414, live);
    SetHelpIconButton(&window, 415, live);
    EXPECT_TRUE(print->text().isEmpty());
    EXPECT_FALSE(print->icon().isNull());
    EXPECT_TRUE(help->text().isEmpty());
    EXPECT_FALSE(help->icon().isNull());
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
