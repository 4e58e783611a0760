#include "shell/about_dialog.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_io.h"
#include "output/bmp_file.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

class AboutDialogTest : public WindowTest {
protected:
    AboutDialogTest() { state.programFolder = folder.Path() + "/"; }

    // A small logo: dark blue with a red top-left pixel.
    void PutLogo()
    {
        RgbImage logo{40, 30, std::vector<uint8_t>(40 * 30 * 3, 0)};
        for (std::size_t i = 0; i < logo.pixels.size(); i += 3)
            logo.pixels[i + 2] = 0x40;
        logo.pixels[0] = 0xFF;
        logo.pixels[2] = 0x00;
        std::filesystem::create_directories(folder.File("art"));
        ASSERT_TRUE(WriteFileSafely(folder.File("art/ketlogo.bmp"), EncodeBmp8(logo)));
    }

    TempFolder folder;
};

TEST_F(AboutDialogTest, VersionSitsInTheCentredFieldOfAtLeast640By480)
{
    EXPECT_EQ(AboutDialog::VersionTextPosition(640, 465), QPoint(222, 65));
    EXPECT_EQ(AboutDialog::VersionTextPosition(300, 200), QPoint(222, 65));
    EXPECT_EQ(AboutDialog::VersionTextPosition(800, 600), QPoint(302, 125));
    EXPECT_EQ(AboutDialog::VersionTextPosition(641, 481), QPoint(222, 65));
}

TEST_F(AboutDialogTest, DrawsTheLogoAndTheVersionInWhite)
{
    PutLogo();
    AboutDialog dialog(WindowContext{state, prompts});
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Kettrel");
    EXPECT_EQ(dialog.size(), QSize(640, 465));
    EXPECT_TRUE(prompts.messages.empty());

    const QImage shot = dialog.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(0xFF, 0, 0));
    EXPECT_EQ(shot.pixelColor(20, 20), QColor(0, 0, 0x40));
    // Some white where the version is written, none above it.
    const QPoint at = AboutDialog::VersionTextPosition(dialog.width(), dialog.height());
    auto whiteIn = [&](int top, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = at.x(); x < at.x() + 160; ++x)
                count += shot.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
        return count;
    };
    EXPECT_GT(whiteIn(at.y(), at.y() + 12), 0);
    EXPECT_EQ(whiteIn(at.y() - 12, at.y()), 0);

    Click(&dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The logo (640 x 465) has a frame line 7.5 pixels in from its edges and a
// floor from y 418 down to that line; OK stands on the floor, clear of the
// line by 8 pixels, however the box is asked to change its size.
TEST_F(AboutDialogTest, OkStandsOnTheLogosFloorInsideItsFrame)
{
    PutLogo();
    AboutDialog dialog(WindowContext{state, prompts});
    dialog.show();
    dialog.resize(800, 600);
    EXPECT_EQ(dialog.size(), QSize(640, 465));
    const QRect ok = FindControl(&dialog, 1)->geometry();
    const QRect floorInsideTheLine(QPoint(8 + 8, 418), QPoint(632 - 8, 457 - 8));
    EXPECT_TRUE(floorInsideTheLine.contains(ok)) << ok.x() << "," << ok.y() << " " << ok.width() << "x" << ok.height();
}

TEST_F(AboutDialogTest, MissingLogoIsReportedOnceWhenTheBoxOpens)
{
    AboutDialog dialog(WindowContext{state, prompts});
    const std::size_t reported = prompts.messages.size();
    EXPECT_GT(reported, 0u);
    dialog.show();
    dialog.grab();
    dialog.grab();
    EXPECT_EQ(prompts.messages.size(), reported);
    PressKey(&dialog, 1, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
