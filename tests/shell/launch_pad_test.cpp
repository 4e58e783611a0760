/*
 * Tests the launch pad's geometry and artwork choice. LaunchPadOriginOf centres the pad in the
 * client area. LaunchPadCommandAt maps a client point, taken relative to that origin, to the
 * command of the 64-pixel picture under it. LaunchPadButtons and the slot file tables must agree
 * picture by picture. UpdateBackgroundPath picks the background from the theme in effect and
 * reports whether the path changed.
 */
#include "shell/launch_pad.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "model/settings.h"
#include "model/tool_windows.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

TEST(LaunchPadTest, OriginCentresThePadInLargerClientAreas)
{
    struct Case {
        int32_t width, height;
        LaunchPadOrigin origin;
    };
    // The origin is half the excess over 640 × 480, truncated and never negative. For example,
    // 1000 × 700 gives (1000 − 640) / 2 = 180 and (700 − 480) / 2 = 110. 641 gives a half of 0.5,
    // which truncates to 0, and 643 gives 1.
    const Case cases[] = {
        {1000, 700, {180, 110}},
        {640, 480, {0, 0}},
        {600, 400, {0, 0}},  // smaller areas count as 640 x 480
        {0, 0, {0, 0}},
        {641, 481, {0, 0}},  // halves truncated
        {643, 483, {1, 1}},
        {1920, 400, {640, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LaunchPadOriginOf(c.width, c.height), c.origin) << c.width << " x " << c.height;
}

TEST(LaunchPadTest, ClickTestCoversEachPictureInclusiveOfItsLastPixel)
{
    const LaunchPadOrigin origin{0, 0};
    // The picture for a new recipe runs from 86 to 150 across and from 76 to 140 down: 86 + 64 =
    // 150, so the last pixel is inside, and the tests on either side of each edge miss.
    EXPECT_EQ(LaunchPadCommandAt(150, 140, origin), kCmdNewRecipe);
    EXPECT_EQ(LaunchPadCommandAt(151, 140, origin), std::nullopt);
    EXPECT_EQ(LaunchPadCommandAt(86, 76, origin), kCmdNewRecipe);
    EXPECT_EQ(LaunchPadCommandAt(85, 76, origin), std::nullopt);
    EXPECT_EQ(LaunchPadCommandAt(86, 75, origin), std::nullopt);
    EXPECT_EQ(LaunchPadCommandAt(150, 141, origin), std::nullopt);
    EXPECT_EQ(LaunchPadCommandAt(0, 0, origin), std::nullopt);
    // The corners of the 640 × 480 pad are background, not buttons.
    EXPECT_EQ(LaunchPadCommandAt(639, 479, origin), std::nullopt);
    // Between the two pictures that stand 15 pixels apart.
    EXPECT_EQ(LaunchPadCommandAt(230, 200, origin), kCmdHopAgeing);
    EXPECT_EQ(LaunchPadCommandAt(231, 200, origin), std::nullopt);
    EXPECT_EQ(LaunchPadCommandAt(245, 200, origin), std::nullopt);
    // The hop ageing picture ends at 230 and the IBU picture starts at 246, so 231 to 245 is the
    // 15-pixel gap.
    EXPECT_EQ(LaunchPadCommandAt(246, 200, origin), kCmdHopIbu);

    // Relative to the origin of a centred pad.
    const LaunchPadOrigin centred{180, 110};
    // The same click point, taken without adding the origin, lands outside the picture, so the
    // test is relative to the origin and not to the client area.
    EXPECT_EQ(LaunchPadCommandAt(180 + 150, 110 + 140, centred), kCmdNewRecipe);
    EXPECT_EQ(LaunchPadCommandAt(150, 140, centred), std::nullopt);
    // The far corner of the extra database picture, 486 + 64 across and 360 + 64 down from the
    // origin, still counts.
    EXPECT_EQ(LaunchPadCommandAt(180 + 486 + 64, 110 + 360 + 64, centred), kCmdExtraDatabase);
}

TEST(LaunchPadTest, EveryButtonAnswersOnlyItsOwnCommandAtEachCorner)
{
    std::set<uint16_t> commands;
    const LaunchPadOrigin origin{7, 3};
    // An odd origin catches any mix-up between x and y. Each of the four corners, at offsets 0 and
    // 64, must hit the button, and 65 must miss it. Collecting the commands in a set shows that no
    // two buttons share one.
    for (const LaunchPadButton& b : LaunchPadButtons()) {
        commands.insert(b.command);
        for (int32_t dx : {0, 64})
            for (int32_t dy : {0, 64})
                EXPECT_EQ(LaunchPadCommandAt(origin.x + b.x + dx, origin.y + b.y + dy, origin), b.command)
                    << b.picture;
        EXPECT_EQ(LaunchPadCommandAt(origin.x + b.x + 65, origin.y + b.y, origin), std::nullopt) << b.picture;
    }
    EXPECT_EQ(commands.size(), kLaunchPadButtonCount);
}

TEST(LaunchPadTest, ButtonsSendTheCommandOfTheirPicture)
{
    // The picture at each place and the command a click there sends.
    const std::pair<const char*, uint16_t> expected[] = {
        {"rb01", 40003}, {"rb02", 40004}, {"rb03", 40005}, {"rb04", 40006}, {"cb01", 40007}, {"cb02", 40008},
        {"cb04", 40021}, {"cb05", 40011}, {"cb06", 40014}, {"cb12", 40041}, {"cb07", 40012}, {"cb08", 40013},
        {"cb11", 40022}, {"cb09", 40032}, {"cb10", 40034}, {"cb13", 40040}, {"db01", 40015}, {"db02", 40016},
        {"db03", 40017}, {"db04", 40018}, {"db05", 40019}, {"db06", 40020},
    };
    const auto& buttons = LaunchPadButtons();
    // The table follows the order of LaunchPadButtons, so a reordered button list fails here.
    ASSERT_EQ(std::size(expected), buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_STREQ(buttons[i].picture, expected[i].first);
        EXPECT_EQ(buttons[i].command, expected[i].second) << buttons[i].picture;
        // The slot holds the file of that name.
        const char* file = buttons[i].group == ButtonGroup::Rb   ? kRbSlotFiles[buttons[i].slot]
                           : buttons[i].group == ButtonGroup::Cb ? kCbSlotFiles[buttons[i].slot]
                                                                 : kDbSlotFiles[buttons[i].slot];
        EXPECT_STREQ(file, buttons[i].picture);
    }
}

TEST(LaunchPadTest, BackgroundFollowsTheThemeInEffectAndKeepsItsPathForOtherThemes)
{
    const std::string folder = "/p/";
    LiveSettings live;
    LaunchPad pad;
    // Only artworkThemeInEffect decides the background; the chosen theme is set to 0 to show it is
    // ignored.
    live.artworkTheme = 0;  // the theme chosen does not count
    const std::pair<uint8_t, const char*> cases[] = {
        {0, "/p/art/KTBack.bmp"},  {1, "/p/art/KTBack2.bmp"}, {2, "/p/art/KTBack2.bmp"},
        {3, "/p/art/KTBack3.bmp"}, {4, "/p/art/KTBack3.bmp"}, {9, "/p/art/KTBack3.bmp"},
    };
    // Themes 0 to 4 map to KTBack, KTBack2, KTBack2, KTBack3 and KTBack3. Theme 9 leaves the path
    // as theme 4 set it, which is why it reads KTBack3.
    for (const auto& [theme, path] : cases) {
        live.artworkThemeInEffect = theme;
        UpdateBackgroundPath(pad, folder, live);
        EXPECT_EQ(pad.backgroundPath, path) << int(theme);
    }
    live.artworkThemeInEffect = 0;
    // Going from KTBack3 back to KTBack changes the path and returns true. The same theme again
    // changes nothing and returns false.
    EXPECT_TRUE(UpdateBackgroundPath(pad, folder, live));
    EXPECT_FALSE(UpdateBackgroundPath(pad, folder, live));

    LaunchPad fresh;
    live.artworkThemeInEffect = 5;
    // An unknown theme on a pad that was never set leaves the path empty and reports no change.
    EXPECT_FALSE(UpdateBackgroundPath(fresh, folder, live));
    EXPECT_EQ(fresh.backgroundPath, "");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
