/*
 * Checks the water profile chart in four ways: the scale that keeps each ion's largest positive
 * value, the picture painted onto a recording canvas, the printed page scaled from that picture,
 * and the JPEG export through a kept image window. Work() supplies one chemistry that every test
 * shares. Bars, TextsOf and FindText pick the bars and texts out of the recorded drawing log. A
 * scale is computed from the work and then handed to the painter, so a value changed after that is
 * drawn against the older maxima. Printing, by contrast, fills the scale it is given from the
 * work.
 */
#include "water/water_chart.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/file_dialogs.h"
#include "model/system_files.h"
#include "output/jpeg_file.h"
#include "output/offscreen_surface.h"
#include "output/print_state.h"
#include "support/kept_image_window.h"
#include "support/recording_canvas.h"
#include "support/recording_print_device.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::CanvasOp;
using testing::RecordedDrawing;

// Own water Ca 50, profile Ca 100, additions Ca 75; a negative magnesium in
// the own water and nothing else of magnesium.
WaterChemistry Work()
{
    // The printout's salt list reads these amounts as gypsum, Epsom salt, table salt, calcium
    // chloride and chalk; the 3.0 and 0.0 in the fourth and fifth slots are not among its lines.
    WaterChemistry work;
    SetText(work.yourWater.name, "Tap");
    SetText(work.target.name, "Dortmund");
    work.yourWater.calcium = 50.0f;
    work.target.calcium = 100.0f;
    work.yoursPlusAdditions.calcium = 75.0f;
    work.yourWater.magnesium = -4.0f;
    work.target.sulfate = 30.0f;
    work.yoursPlusAdditions.bicarbonate = 20.0f;
    work.yourWater.carbonate = 500.0f;
    work.saltAmounts = {1.0f, 0.5f, 0.25f, 3.0f, 0.0f, 0.75f, 2.0f};
    return work;
}

// The bars: rectangles drawn with the 2-pixel series pens.
std::vector<RecordedDrawing> Bars(const std::vector<RecordedDrawing>& drawings)
{
    // Keeps only the rectangles drawn with a 2-pixel pen, which here are the bars.
    std::vector<RecordedDrawing> bars = testing::DrawingLog{drawings}.Of(CanvasOp::Rectangle);
    std::erase_if(bars, [](const RecordedDrawing& d) { return d.pen.width != 2; });
    return bars;
}

std::vector<std::string> TextsOf(const std::vector<RecordedDrawing>& drawings)
{
    return testing::DrawingLog{drawings}.Texts();
}

const RecordedDrawing* FindText(const std::vector<RecordedDrawing>& drawings, const std::string& text)
{
    // The first text drawing with exactly this string, or null when there is none, so a caller
    // must check before dereferencing it.
    const auto it = std::find_if(drawings.begin(), drawings.end(),
                                 [&](const RecordedDrawing& d) { return d.op == CanvasOp::Text && d.text == text; });
    return it != drawings.end() ? &*it : nullptr;
}

TEST(WaterChart, ScaleTakesTheLargestPositiveValueOfEachIon)
{
    const WaterChartScale scale = ComputeWaterChartScale(Work());
    EXPECT_EQ(scale.maxima[0], 100.0f);  // calcium
    // The maxima start at zero and a negative value never raises them, so magnesium's only value,
    // -4, leaves 0.
    EXPECT_EQ(scale.maxima[1], 0.0f);    // only a negative magnesium
    EXPECT_EQ(scale.maxima[3], 500.0f);  // the carbonate counts, though never charted
    EXPECT_EQ(scale.maxima[4], 30.0f);
    EXPECT_EQ(scale.maxima[6], 20.0f);
}

TEST(WaterChart, BarsStandInTheRatioOfTheirValuesToTheIonsMaximum)
{
    const WaterChemistry work = Work();
    testing::RecordingCanvas canvas;
    // The first drawing fills the whole 495 x 345 picture, the size the JPEG export writes.
    PaintWaterChart(canvas, work, ComputeWaterChartScale(work), kWaterChartPictureSize);
    const auto& d = canvas.drawings;
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d[0].op, CanvasOp::FillRectangle);
    EXPECT_EQ(d[0].points, (std::vector<CanvasPoint>{{0, 0}, {495, 345}}));

    // Calcium: own 50, profile 100, additions 75 over a plot 200 high from
    // y 250: heights 100, 200 and 150, series 14 apart from x 37, 10 wide.
    // Then the profile's sulfate and the additions' bicarbonate, at their
    // maxima; the negative magnesium draws nothing.
    const std::vector<RecordedDrawing> bars = Bars(d);
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[0].points, (std::vector<CanvasPoint>{{37, 150}, {47, 250}}));
    EXPECT_EQ(bars[0].brush.colour, kWaterChartOwnColour);
    EXPECT_EQ(bars[1].points, (std::vector<CanvasPoint>{{51, 50}, {61, 250}}));
    EXPECT_EQ(bars[1].brush.colour, kWaterChartProfileColour);
    // Columns are 75 apart: sulfate sits in column 3 and bicarbonate in column 5, so the series
    // offsets 51 and 65 shift by 225 and 375.
    EXPECT_EQ(bars[2].points, (std::vector<CanvasPoint>{{51 + 3 * 75, 50}, {61 + 3 * 75, 250}}));
    EXPECT_EQ(bars[3].points, (std::vector<CanvasPoint>{{65, 100}, {75, 250}}));
    EXPECT_EQ(bars[3].brush.colour, kWaterChartAdditionsColour);
    EXPECT_EQ(bars[4].points, (std::vector<CanvasPoint>{{65 + 5 * 75, 50}, {75 + 5 * 75, 250}}));
    // Heights in the ratio 100 / 200 / 150.
    EXPECT_EQ(bars[0].points[1].y - bars[0].points[0].y, 100);
    EXPECT_EQ(bars[1].points[1].y - bars[1].points[0].y, 200);
    EXPECT_EQ(bars[3].points[1].y - bars[3].points[0].y, 150);

    // The ion names under the frames, the maxima above them.
    const RecordedDrawing* label = FindText(d, "100.0 ppm");
    ASSERT_NE(label, nullptr);
    // Calcium's maximum is labelled above the first frame at y 25, in 14-high Arial.
    EXPECT_EQ(label->points[0], (CanvasPoint{30, 25}));
    EXPECT_EQ(label->font, (CanvasFont{"Arial", 14, 0, 300, false}));
    ASSERT_NE(FindText(d, "Carb"), nullptr);
    // The bicarbonate column's name lies at y 262, below the plot's foot at 250.
    EXPECT_EQ(FindText(d, "Carb")->points[0], (CanvasPoint{30 + 5 * 75, 262}));
    const std::vector<std::string> texts = TextsOf(d);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0.0 ppm"), 3);  // magnesium, sodium, chloride
    EXPECT_EQ(std::vector<std::string>(texts.end() - 4, texts.end()),
              (std::vector<std::string>{"Kettrel Water Profile Chart", "=Your Water : Tap",
                                        "=Profile Water : Dortmund", "=Yours+Additions"}));
    EXPECT_EQ(FindText(d, "Kettrel Water Profile Chart")->points[0], (CanvasPoint{125, 5}));
    // The screen lists no salts.
    EXPECT_EQ(FindText(d, "Additions (per gallon):"), nullptr);

    // Six frames of four lines each, black and one pixel wide.
    int frameLines = 0;
    for (const RecordedDrawing& line : d) {
        if (line.op == CanvasOp::Line) {
            ++frameLines;
            EXPECT_EQ(line.pen, (Pen{PenStyle::Solid, 1, 0}));
        }
    }
    // Six frames of four lines each come to 24 lines.
    EXPECT_EQ(frameLines, 24);
}

TEST(WaterChart, AValueThatGrewAfterTheScaleStandsAboveThePlot)
{
    WaterChemistry work = Work();
    const WaterChartScale scale = ComputeWaterChartScale(work);
    // Against the old maximum of 100, a calcium of 150 is 150 / 100 x 200 = 300 pixels high, so
    // from the foot at 250 the bar's top is at -50.
    work.yoursPlusAdditions.calcium = 150.0f;
    work.yourWater.magnesium = 5.0f;  // its maximum is still 0: no bar
    testing::RecordingCanvas canvas;
    PaintWaterChart(canvas, work, scale, kWaterChartPictureSize);
    const std::vector<RecordedDrawing> bars = Bars(canvas.drawings);
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[3].points[0].y, -50);
    EXPECT_NE(FindText(canvas.drawings, "100.0 ppm"), nullptr);
}

TEST(WaterChart, PrintsOnAPageOfItsOwnWithTheSaltsAdded)
{
    WaterChemistry work = Work();
    WaterChartScale scale;  // stale: the printout computes its own
    PrintState print;
    testing::RecordingPrinterChooser printers;
    printers.cancel = true;
    // A cancelled printer choice returns false and starts no document.
    EXPECT_FALSE(PrintWaterChart(print, printers, work, scale));
    EXPECT_TRUE(printers.recording.documents.empty());

    printers.cancel = false;
    ASSERT_TRUE(PrintWaterChart(print, printers, work, scale));
    // PrintWaterChart fills the scale passed to it from the work, so calcium's maximum is 100
    // afterwards.
    EXPECT_EQ(scale.maxima[0], 100.0f);
    ASSERT_EQ(printers.recording.documents.size(), 1u);
    EXPECT_TRUE(printers.recording.documents[0].ended);
    EXPECT_TRUE(printers.recording.problems.empty());
    ASSERT_EQ(printers.Pages().size(), 1u);
    const auto& d = printers.Pages()[0].drawings;

    // 4800 x 6600 portrait: sx = 4800 / 505, sy = 6600 / 385, the plot a
    // quarter of each side, its left at the margin and its foot 150 sy
    // below the page top.
    const float sx = 4800.0f / 505.0f;
    // Worked out, sx is about 9.50 and sy about 17.14 printer units per picture unit.
    const float sy = 6600.0f / 385.0f;
    const int32_t plotBottom = static_cast<int32_t>(150.0f * sy + static_cast<float>(print.pageTop));
    const std::vector<RecordedDrawing> bars = Bars(d);
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[1].points[1].y, plotBottom);
    // The profile's calcium is at full scale, so its bar rises 1650 above the foot, a quarter of
    // the 6600 page height.
    EXPECT_EQ(bars[1].points[0].y, static_cast<int32_t>(150.0f * sy + static_cast<float>(print.pageTop) - 1650.0f));
    // The own calcium bar starts 3 picture units, about 28.5 printer units, left of the margin.
    EXPECT_EQ(bars[0].points[0].x, static_cast<int32_t>(static_cast<float>(print.leftMargin) - 3.0f * sx));

    const RecordedDrawing* title = FindText(d, "Kettrel Water Profile Chart");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->points[0].y, static_cast<int32_t>(5.0f * sy + static_cast<float>(print.pageTop)));
    // The title font scales with sx: 14 x 9.505 = 133.07, kept as 133.
    EXPECT_EQ(title->font, (CanvasFont{"Arial", 133, 0, 300, false}));
    const std::vector<std::string> texts = TextsOf(d);
    // Only the printout ends with the salts: a heading and five lines in grams per gallon, each
    // giving the salt's formula.
    EXPECT_EQ(std::vector<std::string>(texts.end() - 6, texts.end()),
              (std::vector<std::string>{"Additions (per gallon):", "1.00 Grams Gypsum (CaSO4)",
                                        "0.50 Grams Epsom Salt (MgSO4)", "0.25 Grams Table Salt (NaCl)",
                                        "0.75 Grams Calcium Chloride (CaCl)", "2.00 Grams Chalk (CaCO3)"}));
    const int32_t y1 = static_cast<int32_t>(150.0f * sy + static_cast<float>(print.pageTop) + 40.0f * sy);
    // The list starts 40 sy below the plot's foot, and the chalk line, the last of the five, lies
    // 102 sy lower at the left margin.
    EXPECT_EQ(FindText(d, "2.00 Grams Chalk (CaCO3)")->points[0],
              (CanvasPoint{print.leftMargin, static_cast<int32_t>(static_cast<float>(y1) + 102.0f * sy)}));

    // Landscape takes the same sides of the sheet.
    testing::RecordingPrinterChooser landscape;
    landscape.page = testing::RecordingPrintDevice::LandscapePage();
    PrintState turned;
    ASSERT_TRUE(PrintWaterChart(turned, landscape, work, scale));
    const RecordedDrawing* turnedTitle = FindText(landscape.Pages()[0].drawings, "Kettrel Water Profile Chart");
    ASSERT_NE(turnedTitle, nullptr);
    // The landscape page gives the same 133 title height as portrait.
    EXPECT_EQ(turnedTitle->font.height, 133);
}

TEST(WaterChart, TheJpegIsTheChartWindowsPictureWithoutItsButtons)
{
    testing::TempFolder folder;
    ProgramFolders folders;
    folders.programFolder = folder.Path() + "/";
    testing::ScriptedPrompts prompts;
    testing::KeptImageWindow window(kWaterChartPictureSize);
    const WaterChemistry work = Work();
    const WaterChartScale scale = ComputeWaterChartScale(work);
    std::string name;

    prompts.pathAnswers.push_back(std::nullopt);
    // A cancelled file prompt returns false before any surface is made or any file is written.
    EXPECT_FALSE(SaveWaterChartAsJpeg(window, folders, prompts, 75, name, work, scale));
    EXPECT_EQ(window.surfaces, 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    const std::string path = folder.File("water.jpg");
    prompts.pathAnswers.push_back(path);
    ASSERT_TRUE(SaveWaterChartAsJpeg(window, folders, prompts, 75, name, work, scale));
    // The chosen path is written to, and `name` takes it so that the next prompt can suggest it.
    EXPECT_EQ(name, path);
    const auto image = LoadJpegImageWithSize(path, 1 << 24);
    ASSERT_TRUE(image);
    // The JPEG has the picture's size, 495 x 345.
    EXPECT_EQ(image->width, 495);
    EXPECT_EQ(image->height, 345);
    ASSERT_FALSE(window.drawings.empty());
    EXPECT_EQ(window.drawings[0].op, CanvasOp::FillRectangle);
    EXPECT_EQ(window.drawings[0].points, (std::vector<CanvasPoint>{{0, 0}, {495, 345}}));
    // The window paints the picture itself: the background fill first, then the same five bars as
    // on screen.
    EXPECT_EQ(Bars(window.drawings).size(), 5u);
    // The next export suggests the file just written.
    prompts.pathAnswers.push_back(std::nullopt);
    // This call is cancelled and its result is left unchecked; only the name it suggested is
    // tested.
    SaveWaterChartAsJpeg(window, folders, prompts, 75, name, work, scale);
    EXPECT_EQ(prompts.fileRequests.back().suggestedName, path);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
