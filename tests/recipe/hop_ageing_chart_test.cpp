// The hop ageing chart as drawing calls: the frame, plot, grid, curve and
// marker in order, the label rules of the alpha and month axes, the
// printout on a page of its own, and the JPEG image with the hop's data.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "model/hop_ageing.h"
#include "model/system_files.h"
#include "output/jpeg_file.h"
#include "output/offscreen_surface.h"
#include "output/print_state.h"
#include "recipe/hop_ageing_chart.h"
#include "support/kept_image_window.h"
#include "support/paper_sheets.h"
#include "support/recording_canvas.h"
#include "support/recording_print_device.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::CanvasOp;
using testing::RecordedDrawing;

constexpr uint32_t kCaption = RgbWord(10, 36, 106);

// Cascade at 10 %, storage factor 35, 6 months at 20 C, airtight.
HopAgeingChart Cascade(float startAlpha = 10.0f, int32_t months = 6)
{
    HopAgeingChart c;
    c.name = "Cascade";
    c.startAlpha = startAlpha;
    c.storageFactor = 35.0f;
    c.months = months;
    c.tempF = 68.0f;
    c.tempC = 20.0f;
    c.storedIn = 2;
    c.storageMultiplier = 0.75f;
    c.adjustedAlpha = HopAlphaAfterStorage(startAlpha, static_cast<int16_t>(months), 35.0f, 20.0f, 0.75f);
    c.monthRange = HopMonthRange(months);
    c.captionColour = kCaption;
    SetHopChartScreenLayout(c);
    return c;
}

std::vector<std::string> TextsOf(const std::vector<RecordedDrawing>& drawings)
{
    std::vector<std::string> texts;
    for (const RecordedDrawing& d : drawings) {
        if (d.op == CanvasOp::Text)
            texts.push_back(d.text);
    }
    return texts;
}

std::vector<std::string> Numbers(int from, int to, int step)
{
    std::vector<std::string> texts;
    for (int i = from; i <= to; i += step)
        texts.push_back(std::to_string(i));
    return texts;
}

TEST(HopAgeingChart, ScreenDrawingInOrder)
{
    HopAgeingChart chart = Cascade();
    testing::RecordingCanvas canvas;
    const CanvasSize size = HopChartSurfaceSize(chart.layout);
    EXPECT_EQ(size, (CanvasSize{430, 240}));
    DrawHopDegradationChart(canvas, chart, 1.0f, 1.0f, size.width, size.height, false);
    const auto& d = canvas.drawings;
    // Background, four frame bands, the plot.
    ASSERT_GE(d.size(), 6u);
    EXPECT_EQ(d[0].op, CanvasOp::Rectangle);
    EXPECT_EQ(d[0].points, (std::vector<CanvasPoint>{{0, 0}, {430, 240}}));
    EXPECT_EQ(d[0].pen.colour, kCaption);
    EXPECT_EQ(d[0].brush.colour, RgbWord(255, 255, 255));
    const std::vector<std::vector<CanvasPoint>> bands = {
        {{30, 10}, {40, 210}}, {{390, 10}, {400, 210}}, {{40, 200}, {390, 210}}, {{40, 10}, {390, 20}}};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_EQ(d[1 + i].op, CanvasOp::Rectangle);
        EXPECT_EQ(d[1 + i].points, bands[i]) << i;
        EXPECT_EQ(d[1 + i].brush.colour, kCaption);
    }
    EXPECT_EQ(d[5].points, (std::vector<CanvasPoint>{{40, 20}, {390, 200}}));
    EXPECT_EQ(d[5].pen.colour, RgbWord(255, 255, 255));

    // The grid: alpha 0 to 11, months 0 to 12, in blue.
    const auto lines = canvas.Of(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 12u + 13u);
    EXPECT_EQ(lines[0].points, (std::vector<CanvasPoint>{{30, 200}, {400, 200}}));
    EXPECT_EQ(lines[11].points, (std::vector<CanvasPoint>{{30, 20}, {400, 20}}));
    EXPECT_EQ(lines[12].points, (std::vector<CanvasPoint>{{40, 209}, {40, 10}}));
    EXPECT_EQ(lines[24].points, (std::vector<CanvasPoint>{{390, 209}, {390, 10}}));
    for (const RecordedDrawing& line : lines)
        EXPECT_EQ(line.pen.colour, kHopChartGridColour);

    // The curve from the start alpha through every month, then the marker
    // at 6 months and the adjusted alpha.
    const auto curves = canvas.Of(CanvasOp::Polyline);
    ASSERT_EQ(curves.size(), 1u);
    const auto& points = curves[0].points;
    ASSERT_EQ(points.size(), 13u);
    EXPECT_EQ(points[0], (CanvasPoint{40, 36}));  // 200 - 10 / 11 x 180 = 36.4
    EXPECT_EQ(points[12].x, 390);
    EXPECT_EQ(curves[0].pen.colour, kHopChartCurveColour);
    const auto markers = canvas.Of(CanvasOp::Ellipse);
    ASSERT_EQ(markers.size(), 1u);
    // x(6) = 215; y(7.24) = 200 - 7.24 / 11 x 180 = 81.5, cut to 81.
    EXPECT_EQ(markers[0].points, (std::vector<CanvasPoint>{{211, 77}, {219, 85}}));
    EXPECT_EQ(markers[0].brush.colour, kHopChartMarkerColour);
    EXPECT_EQ(d.back().op, CanvasOp::Ellipse);
    // The screen labels are drawn apart.
    EXPECT_TRUE(TextsOf(d).empty());
}

TEST(HopAgeingChart, AlphaLabelsOnEveryLineBelowATopOfEighteen)
{
    for (const auto& [alpha, top, labels] :
         {std::tuple{16.9f, 17.0f, Numbers(0, 17, 1)}, std::tuple{17.0f, 18.0f, Numbers(0, 18, 2)}}) {
        HopAgeingChart chart = Cascade(alpha);
        EXPECT_EQ(chart.alphaMax, top);
        testing::RecordingCanvas canvas;
        DrawHopDegradationChartLabels(canvas, chart, false);
        std::vector<std::string> texts = TextsOf(canvas.drawings);
        texts.resize(labels.size());
        EXPECT_EQ(texts, labels) << alpha;
        // Each label 4 above its line, 22 left of the plot.
        const RecordedDrawing first = canvas.Of(CanvasOp::Text)[0];
        EXPECT_EQ(first.points[0], (CanvasPoint{18, 196}));
    }
}

TEST(HopAgeingChart, MonthLabelsByTheRangeOfTheAge)
{
    struct Case {
        int32_t months;
        float range;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {12, 12.0f, Numbers(0, 12, 1)},
        {13, 24.0f, Numbers(0, 24, 2)},
        {30, 36.0f, Numbers(0, 36, 4)},
        {48, 48.0f, Numbers(0, 48, 6)},
        {49, 60.0f, Numbers(0, 60, 6)},
    };
    for (const Case& c : cases) {
        HopAgeingChart chart = Cascade(10.0f, c.months);
        EXPECT_EQ(chart.monthRange, c.range) << c.months;
        testing::RecordingCanvas canvas;
        DrawHopDegradationChartLabels(canvas, chart, false);
        const std::vector<std::string> texts = TextsOf(canvas.drawings);
        // After the twelve alpha labels and the five letters of "Alpha".
        ASSERT_EQ(texts.size(), 12u + 5u + c.labels.size() + 1u) << c.months;
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 17, texts.end() - 1), c.labels) << c.months;
        EXPECT_EQ(texts.back(), "Months");
    }
    // Months of the screen in the upright font, at the plot's foot.
    HopAgeingChart chart = Cascade();
    testing::RecordingCanvas canvas;
    DrawHopDegradationChartLabels(canvas, chart, false);
    const RecordedDrawing& months = canvas.drawings.back();
    EXPECT_EQ(months.points[0], (CanvasPoint{200, 224}));
    EXPECT_FALSE(months.font.italic);
    EXPECT_EQ(months.pen.colour, kHopChartGridColour);
}

TEST(HopAgeingChart, PrintsOnAPageOfItsOwnWithTheHopsData)
{
    const HopAgeingChart chart = Cascade();
    PrintState print;
    testing::RecordingPrinterChooser printers;
    printers.cancel = true;
    EXPECT_FALSE(PrintHopDegradationChart(print, printers, chart));
    EXPECT_TRUE(printers.recording.documents.empty());

    printers.cancel = false;
    ASSERT_TRUE(PrintHopDegradationChart(print, printers, chart));
    ASSERT_EQ(printers.recording.documents.size(), 1u);
    EXPECT_TRUE(printers.recording.documents[0].ended);
    EXPECT_TRUE(printers.recording.problems.empty());
    ASSERT_EQ(printers.Pages().size(), 1u);
    const auto& d = printers.Pages()[0].drawings;
    ASSERT_FALSE(d.empty());
    // No background: the first rectangle is the frame's left band, 10 x
    // 10.67 units wide at the plot's left of 75 x 10.67.
    EXPECT_EQ(d[0].op, CanvasOp::Rectangle);
    EXPECT_EQ(d[0].points[0].x, 693);
    EXPECT_EQ(d[0].points[1].x, 800);
    const std::vector<std::string> texts = TextsOf(d);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "0");
    const std::vector<std::string> data(texts.end() - 13, texts.end());
    EXPECT_EQ(data, (std::vector<std::string>{"Kettrel Hop Time/Alpha Degradation Chart", "Hop Name:", "Cascade",
                                              "Start Alpha:", "10.00", "Temp Stored At:", "68.00 F  20.00 C",
                                              "Age In Months:", "6", "Stored In :", "Barrier Packaging/Airtight Jars",
                                              "Adjusted Alpha Value:", "7.24"}));
    // The print fonts: Arial of 12 / 450 of the short side, weight 300.
    for (const RecordedDrawing& t : d) {
        if (t.op != CanvasOp::Text)
            continue;
        EXPECT_EQ(t.font.height, 128) << t.text;
        EXPECT_EQ(t.font.weight, 300) << t.text;
        EXPECT_EQ(t.font.italic, t.text == "Months" || (t.text.size() == 1 && std::isalpha(t.text[0]))) << t.text;
    }
    const auto months = std::find_if(d.begin(), d.end(), [](const RecordedDrawing& t) { return t.text == "Months"; });
    ASSERT_NE(months, d.end());
    EXPECT_EQ(months->points[0].x, 800 + 1280);  // plotLeft + 120 sx
}

// The alpha labels of a drawing, bottom up: the figures standing where the
// first text, the label of alpha 0, stands across.
std::vector<RecordedDrawing> AlphaLabels(const std::vector<RecordedDrawing>& drawings)
{
    std::vector<RecordedDrawing> labels;
    for (const RecordedDrawing& d : drawings) {
        if (d.op != CanvasOp::Text)
            continue;
        if (labels.empty() ? d.text != "0" : d.points[0].x != labels[0].points[0].x)
            continue;
        if (d.text.find_first_not_of("0123456789") == std::string::npos)
            labels.push_back(d);
    }
    return labels;
}

// The drawings of the chart printed on the paper, a page of its own.
std::vector<RecordedDrawing> PrintedOn(const testing::Paper& paper, const HopAgeingChart& chart)
{
    PrintState print;
    testing::RecordingPrinterChooser printers;
    printers.page = paper.page;
    EXPECT_TRUE(PrintHopDegradationChart(print, printers, chart));
    EXPECT_EQ(printers.Pages().size(), 1u);
    return printers.Pages().empty() ? std::vector<RecordedDrawing>{} : printers.Pages()[0].drawings;
}

// Where two alpha labels share more of their cells than the top eighth (the
// room a font keeps above its figures) and the unit the coordinates are cut
// by, or the axis keeps too few figures to read.
std::vector<std::string> CrowdedAlphaLabels(const std::vector<RecordedDrawing>& drawings, float alphaMax)
{
    const std::vector<RecordedDrawing> labels = AlphaLabels(drawings);
    std::vector<std::string> faults;
    if (labels.size() < (alphaMax >= 3.0f ? 3u : 2u))
        faults.push_back(std::to_string(labels.size()) + " labels");
    for (std::size_t i = 1; i < labels.size(); ++i) {
        const int32_t height = labels[i].font.height;
        const int32_t shared = labels[i].points[0].y + height - labels[i - 1].points[0].y;
        if (shared > height / 8 + 1)
            faults.push_back(labels[i - 1].text + " and " + labels[i].text + " share " + std::to_string(shared) +
                             " of " + std::to_string(height));
    }
    return faults;
}

TEST(HopAgeingChart, AlphaLabelsStayApartForEveryAlphaTheFieldTakes)
{
    std::vector<float> alphas = {0.5f, 16.9f, 17.0f, 99.99f};
    for (int alpha = 0; alpha <= 100; ++alpha)
        alphas.push_back(static_cast<float>(alpha));
    for (const float alpha : alphas) {
        SCOPED_TRACE(alpha);
        const HopAgeingChart chart = Cascade(alpha);
        for (const bool jpeg : {false, true}) {
            testing::RecordingCanvas canvas;
            DrawHopDegradationChartLabels(canvas, chart, jpeg);
            EXPECT_EQ(CrowdedAlphaLabels(canvas.drawings, chart.alphaMax), std::vector<std::string>{})
                << (jpeg ? "picture" : "screen");
        }
        for (const testing::Paper& paper : testing::Papers())
            EXPECT_EQ(CrowdedAlphaLabels(PrintedOn(paper, chart), chart.alphaMax), std::vector<std::string>{})
                << paper.name;
    }
    // Where the room allows, the lines keep their labels: the screen's
    // every line below a top of 18 and the even lines above it.
    for (const auto& [alpha, step] : {std::pair{16.9f, 1}, std::pair{17.0f, 2}, std::pair{30.0f, 2}}) {
        testing::RecordingCanvas canvas;
        DrawHopDegradationChartLabels(canvas, Cascade(alpha), false);
        const std::vector<RecordedDrawing> labels = AlphaLabels(canvas.drawings);
        ASSERT_GE(labels.size(), 2u) << alpha;
        EXPECT_EQ(labels[1].text, std::to_string(step)) << alpha;
    }
    // High alphas are labelled at round figures: 0, 5, 10, ... on paper.
    PrintState print;
    testing::RecordingPrinterChooser printers;
    ASSERT_TRUE(PrintHopDegradationChart(print, printers, Cascade(60.0f)));
    const std::vector<RecordedDrawing> labels = AlphaLabels(printers.Pages()[0].drawings);
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(labels[1].text, "5");
    EXPECT_EQ(labels.back().text, "60");
}

// Where the letters of the axis title "Alpha" stand on a drawing of `height`
// units: each must keep within the drawing and beside the plot, between the
// top and the foot of the frame's left band. Empty when they do.
std::vector<std::string> AlphaTitleOutside(const std::vector<RecordedDrawing>& drawings, int32_t height)
{
    const auto band = std::find_if(drawings.begin(), drawings.end(), [](const RecordedDrawing& d) {
        return d.op == CanvasOp::Rectangle && d.brush.colour == kCaption;
    });
    if (band == drawings.end())
        return {"no frame"};
    const int32_t frameTop = band->points[0].y;
    const int32_t frameFoot = band->points[1].y;
    const auto first = std::find_if(drawings.begin(), drawings.end(),
                                    [](const RecordedDrawing& d) { return d.op == CanvasOp::Text && d.text == "A"; });
    std::vector<std::string> faults;
    auto letter = first;
    for (const char* expected : {"A", "l", "p", "h", "a"}) {
        if (letter == drawings.end() || letter->text != expected)
            return {std::string("no letter ") + expected};
        const int32_t y = letter->points[0].y;
        const int32_t foot = y + letter->font.height;
        if (y < 0 || foot > height)
            faults.push_back(letter->text + " at " + std::to_string(y) + " off a drawing of " + std::to_string(height));
        else if (y < frameTop || foot > frameFoot)
            faults.push_back(letter->text + " at " + std::to_string(y) + " beyond the frame from " +
                             std::to_string(frameTop) + " to " + std::to_string(frameFoot));
        ++letter;
    }
    return faults;
}

// A low starting alpha makes one alpha line most of the plot's height: the
// title still stands beside the plot, on the screen, in the picture and on
// every paper.
TEST(HopAgeingChart, TheAlphaTitleStandsBesideThePlotAtEveryAlpha)
{
    testing::TempFolder folder;
    ProgramFolders folders;
    folders.programFolder = folder.Path() + "/";
    testing::ScriptedPrompts prompts;
    for (const float alpha : {0.0f, 0.5f, 1.0f, 1.9f, 2.0f, 3.0f, 5.0f, 10.0f, 17.0f, 60.0f, 99.99f}) {
        SCOPED_TRACE(alpha);
        const HopAgeingChart chart = Cascade(alpha);
        testing::RecordingCanvas canvas;
        DrawHopChartForScreen(canvas, chart);
        EXPECT_EQ(AlphaTitleOutside(canvas.drawings, HopChartSurfaceSize(chart.layout).height),
                  std::vector<std::string>{})
            << "screen";

        testing::KeptImageWindow window({600, 500});
        std::string name;
        prompts.pathAnswers.push_back(folder.File("chart.jpg"));
        ASSERT_TRUE(SaveHopChartAsJpeg(window, folders, prompts, 75, name, chart));
        EXPECT_EQ(AlphaTitleOutside(window.drawings, 350), std::vector<std::string>{}) << "picture";

        for (const testing::Paper& paper : testing::Papers())
            EXPECT_EQ(AlphaTitleOutside(PrintedOn(paper, chart), paper.page.printableHeight),
                      std::vector<std::string>{})
                << paper.name;
    }
}

std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HopAgeingChart, JpegOfTheChartWithTheHopsDataOrNothingWhenCancelled)
{
    testing::TempFolder folder;
    ProgramFolders folders;
    folders.programFolder = folder.Path() + "/";
    testing::ScriptedPrompts prompts;
    testing::KeptImageWindow window({600, 500});
    const HopAgeingChart chart = Cascade();
    std::string name;

    prompts.pathAnswers.push_back(std::nullopt);
    EXPECT_FALSE(SaveHopChartAsJpeg(window, folders, prompts, 75, name, chart));
    EXPECT_EQ(window.surfaces, 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    const std::string path = folder.File("cascade.jpg");
    prompts.pathAnswers.push_back(path);
    ASSERT_TRUE(SaveHopChartAsJpeg(window, folders, prompts, 75, name, chart));
    EXPECT_EQ(name, path);
    const auto image = LoadJpegImageWithSize(path, 1 << 24);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 430);
    EXPECT_EQ(image->height, 350);
    // The test surface keeps its white pixels: the file is them at quality 75.
    const RgbImage white{430, 350, std::vector<uint8_t>(430u * 350u * 3u, 255)};
    EXPECT_EQ(FileBytes(path), EncodeJpeg(white, 75).value());
    EXPECT_NE(FileBytes(path), EncodeJpeg(white, 100).value());

    // The drawing: white fill, the background over the extra rows, the plot
    // 10 lower than on screen, italic axis titles, the title and the data.
    EXPECT_EQ(window.surfaces, 1);
    const auto& d = window.drawings;
    ASSERT_GE(d.size(), 3u);
    EXPECT_EQ(d[0].op, CanvasOp::FillRectangle);
    EXPECT_EQ(d[0].points, (std::vector<CanvasPoint>{{0, 0}, {500, 350}}));
    EXPECT_EQ(d[1].points, (std::vector<CanvasPoint>{{0, 0}, {430, 350}}));
    EXPECT_EQ(d[7].points, (std::vector<CanvasPoint>{{30, 210}, {400, 210}}));
    const std::vector<std::string> texts = TextsOf(d);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 13, texts.end()),
              (std::vector<std::string>{"Kettrel Hop Time/Alpha Degradation Chart", "Hop Name:", "Cascade",
                                        "Start Alpha:", "10.00", "Temp Stored At:", "68.00 F  20.00 C",
                                        "Age In Months:", "6", "Stored In :", "Barrier Packaging/Airtight Jars",
                                        "Adjusted Alpha Value:", "7.24"}));
    const auto months = std::find_if(d.begin(), d.end(), [](const RecordedDrawing& t) { return t.text == "Months"; });
    ASSERT_NE(months, d.end());
    EXPECT_TRUE(months->font.italic);
    EXPECT_EQ(months->points[0], (CanvasPoint{200, 234}));
    const auto last = d.back();
    EXPECT_EQ(last.points[0], (CanvasPoint{155, 328}));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
