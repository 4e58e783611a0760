/*
 * Tests the offscreen surface helpers and the JPEG file-name prompt against fakes that record what
 * they are asked to do. A surface is sized from the window's client area or from explicit
 * dimensions. Drawing reaches its memory canvas only between BeginOffscreenDraw and
 * EndOffscreenDraw. The blit and stretch calls copy its whole pixel size onto a window, which is
 * opened and closed around each copy, or onto a given canvas. AskJpegFileName picks the dialog's
 * starting folder, completes typed names and may record the chosen folder.
 */
#include "output/offscreen_surface.h"

#include <gtest/gtest.h>

#include "model/system_files.h"
#include "support/recording_canvas.h"
#include "support/scripted_prompts.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::CanvasOp;
using testing::RecordingCanvas;
using testing::RecordingPixelCanvas;
using testing::ScriptedPrompts;

// A window whose own canvas records the copies made onto it.
class FakeWindow : public SurfaceWindow {
public:
    // Returned by ClientSize; changing it before a create call simulates resized or minimised
    // windows.
    CanvasSize client{120, 80};
    bool drawable = true;
    // Raised by BeginWindowCanvas and lowered by EndWindowCanvas; tests expect zero afterwards,
    // proving each open is paired with a close.
    int openCanvases = 0;
    RecordingCanvas canvas;

    CanvasSize ClientSize() const override { return client; }
    std::unique_ptr<PixelCanvas> CreatePixelCanvas(CanvasSize size) override
    {
        // Like a system that cannot make huge bitmaps.
        if (size.width > 4000 || size.height > 4000)
            size = {0, 0};
        // A refused size still yields a canvas, only with zero width and height, so callers get an
        // object rather than null.
        return std::make_unique<RecordingPixelCanvas>(size.width, size.height);
    }
    Canvas* BeginWindowCanvas() override
    {
        // Lets tests make every copy onto this window fail.
        if (!drawable)
            return nullptr;
        ++openCanvases;
        return &canvas;
    }
    void EndWindowCanvas() override { --openCanvases; }
};

TEST(OffscreenSurface, SurfaceForAWindowTakesItsClientSize)
{
    FakeWindow window;
    OffscreenSurface surface;
    ASSERT_TRUE(CreateOffscreenForWindow(window, surface));
    EXPECT_EQ(surface.width, 120);
    EXPECT_EQ(surface.height, 80);
    EXPECT_EQ(surface.window, &window);
    ASSERT_TRUE(surface.memoryDc);
    EXPECT_EQ(surface.memoryDc->Size(), (CanvasSize{120, 80}));

    // An explicit size replaces the client size even on a surface that was already created.
    ASSERT_TRUE(CreateOffscreen(window, surface, 401, 351));
    EXPECT_EQ(surface.memoryDc->Size(), (CanvasSize{401, 351}));
}

TEST(OffscreenSurface, SurfaceWithoutPixelsIsReportedAndStillSafeToDrawOn)
{
    FakeWindow window;
    OffscreenSurface surface;
    window.client = {0, 300};  // a minimised window
    EXPECT_FALSE(CreateOffscreenForWindow(window, surface));
    // 5000 exceeds the fake's 4000 limit, so the canvas comes back 0 by 0.
    EXPECT_FALSE(CreateOffscreen(window, surface, 5000, 10));
    EXPECT_FALSE(CreateOffscreen(window, surface, -5, 10));
    // A failed create still leaves a memory canvas, which is why the drawing below must not crash.
    ASSERT_TRUE(surface.memoryDc);
    BeginOffscreenDraw(surface);
    surface.memoryDc->Rectangle(0, 0, 10, 10);
    EndOffscreenDraw(surface);
    // A surface with no pixels copies nothing, so the window's recording stays empty.
    EXPECT_FALSE(BlitOffscreen(surface));
    EXPECT_TRUE(window.canvas.drawings.empty());
}

TEST(OffscreenSurface, DrawingReachesTheSurfaceOnlyBetweenBeginAndEnd)
{
    FakeWindow window;
    OffscreenSurface surface;
    ASSERT_TRUE(CreateOffscreen(window, surface, 50, 40));
    // The cast holds because FakeWindow always creates a RecordingPixelCanvas.
    auto& canvas = static_cast<RecordingPixelCanvas&>(*surface.memoryDc);
    canvas.Line(0, 0, 5, 5);
    BeginOffscreenDraw(surface);
    canvas.FillRectangle(0, 0, 50, 40, RgbWord(255, 255, 255));
    canvas.SetPen(Pen{PenStyle::Dot, 2, RgbWord(255, 0, 0)});
    canvas.Line(1, 2, 3, 4);
    EndOffscreenDraw(surface);
    canvas.Line(9, 9, 9, 9);
    // The lines drawn before Begin and after End are dropped; only the fill and the dotted line
    // remain.
    ASSERT_EQ(canvas.drawings.size(), 2u);
    EXPECT_EQ(canvas.drawings[0].op, CanvasOp::FillRectangle);
    EXPECT_EQ(canvas.drawings[1].pen, (Pen{PenStyle::Dot, 2, RgbWord(255, 0, 0)}));
    EXPECT_EQ(canvas.beginCount, 1);
    EXPECT_EQ(canvas.endCount, 1);
}

TEST(OffscreenSurface, CopiesOntoWindowsAndCanvases)
{
    FakeWindow window;
    FakeWindow other;
    OffscreenSurface surface;
    ASSERT_TRUE(CreateOffscreen(window, surface, 60, 30));
    // A lowered height changes what is saved, not what is copied.
    surface.height = 10;

    EXPECT_TRUE(BlitOffscreen(surface));
    EXPECT_TRUE(StretchOffscreen(surface, 5, 6, 120, 60));
    // Copying onto another window draws on that window's canvas, not on the surface's own window.
    EXPECT_TRUE(StretchOffscreenToWindow(other, surface, 1, 2, 3, 4));
    RecordingCanvas page;
    EXPECT_TRUE(StretchOffscreenToDc(page, surface, 100, 200, 600, 300));

    const auto copies = window.canvas.Of(CanvasOp::DrawPixels);
    ASSERT_EQ(copies.size(), 2u);
    // The copy spans the canvas's full 60 by 30 even though surface.height was lowered to 10.
    EXPECT_EQ(copies[0].points, (std::vector<CanvasPoint>{{0, 0}, {60, 30}}));
    EXPECT_EQ(copies[0].sourceSize, (CanvasSize{60, 30}));
    EXPECT_EQ(copies[1].points, (std::vector<CanvasPoint>{{5, 6}, {120, 60}}));
    ASSERT_EQ(other.canvas.drawings.size(), 1u);
    EXPECT_EQ(other.canvas.drawings[0].points, (std::vector<CanvasPoint>{{1, 2}, {3, 4}}));
    ASSERT_EQ(page.drawings.size(), 1u);
    EXPECT_EQ(page.drawings[0].points, (std::vector<CanvasPoint>{{100, 200}, {600, 300}}));
    // Every copy that opened a window canvas closed it again.
    EXPECT_EQ(window.openCanvases, 0);
    EXPECT_EQ(other.openCanvases, 0);
}

TEST(OffscreenSurface, CopyFailsWhenTheWindowCannotBeDrawnOnOrTheSurfaceIsGone)
{
    FakeWindow window;
    OffscreenSurface surface;
    ASSERT_TRUE(CreateOffscreenForWindow(window, surface));
    window.drawable = false;
    EXPECT_FALSE(BlitOffscreen(surface));
    EXPECT_FALSE(StretchOffscreen(surface, 0, 0, 10, 10));
    window.drawable = true;
    // Destroying clears memoryDc, and every later copy then fails without drawing.
    DestroyOffscreen(surface);
    EXPECT_FALSE(surface.memoryDc);
    EXPECT_FALSE(BlitOffscreen(surface));
    RecordingCanvas page;
    EXPECT_FALSE(StretchOffscreenToDc(page, surface, 0, 0, 10, 10));
    EXPECT_TRUE(window.canvas.drawings.empty());
    EXPECT_TRUE(page.drawings.empty());
}

TEST(AskJpegFileName, StartsInTheJpgFolderAndTracksItWhenAsked)
{
    ProgramFolders state;
    state.programFolder = "/prog/";
    ScriptedPrompts prompts;

    // An empty JPG folder starts the dialog in the program folder.
    prompts.pathAnswers.push_back("/charts/a/mash.jpg");
    EXPECT_EQ(AskJpegFileName(state, prompts, "mash.jpg"), "/charts/a/mash.jpg");
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_EQ(prompts.fileRequests[0].folder, "/prog/");
    EXPECT_EQ(prompts.fileRequests[0].filterDescription, "JPEG Bitmap File");
    EXPECT_EQ(prompts.fileRequests[0].extension, "jpg");
    EXPECT_EQ(prompts.fileRequests[0].suggestedName, "mash.jpg");
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kJpgExportFolder), "");

    SetDefaultFolderPath(state.defaultFolders, kJpgExportFolder, "/prog/JPG_Exports/");
    state.defaultFolders.trackFolders = 1;
    prompts.pathAnswers.push_back("/charts/b/water.jpg");
    EXPECT_EQ(AskJpegFileName(state, prompts, ""), "/charts/b/water.jpg");
    EXPECT_EQ(prompts.fileRequests[1].folder, "/prog/JPG_Exports/");
    // With trackFolders set, the chosen file's folder becomes the JPG default, while the HTML
    // default is untouched.
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kJpgExportFolder), "/charts/b/");
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kHtmlExportFolder), "");

    EXPECT_EQ(state.currentFolder, "/charts/b/");

    // A nullopt answer acts as a cancelled dialog and leaves both the folders and the current
    // folder unchanged.
    prompts.pathAnswers.push_back(std::nullopt);
    EXPECT_EQ(AskJpegFileName(state, prompts, "x.jpg"), std::nullopt);
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kJpgExportFolder), "/charts/b/");
    EXPECT_EQ(state.currentFolder, "/charts/b/");
}

TEST(AskJpegFileName, TypedNameIsMadeWholeWithFolderAndExtension)
{
    ProgramFolders state;
    state.programFolder = "/prog/";
    ScriptedPrompts prompts;
    prompts.pathAnswers.push_back("hops");
    // A bare name is joined to the program folder and given the jpg extension.
    EXPECT_EQ(AskJpegFileName(state, prompts, ""), "/prog/hops.jpg");
    prompts.pathAnswers.push_back("/x/y.v2/chart.JPG");
    // An existing JPG extension is accepted whatever its case and is not doubled.
    EXPECT_EQ(AskJpegFileName(state, prompts, ""), "/x/y.v2/chart.JPG");
    prompts.pathAnswers.push_back("/x/y.v2/chart");
    // The dot in y.v2 belongs to a folder name, so the extension is still added.
    EXPECT_EQ(AskJpegFileName(state, prompts, ""), "/x/y.v2/chart.jpg");
    EXPECT_EQ(state.currentFolder, "/x/y.v2/");

    // A dot in a recipe name is no extension.
    prompts.pathAnswers.push_back("/x/St. Bernardus Abt 12_mash");
    EXPECT_EQ(AskJpegFileName(state, prompts, "St. Bernardus Abt 12_mash"), "/x/St. Bernardus Abt 12_mash.jpg");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
