#include "output/printing.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::RecordedPage;
using testing::RecordedText;
using testing::RecordingPrintDevice;
using testing::RecordingPrinterChooser;

constexpr char kBlanks[] = "      ";

class Printing : public ::testing::Test {
protected:
    RecordingPrinterChooser printers;
    PrintState print;

    void TearDown() override { EXPECT_THAT(printers.recording.problems, IsEmpty()); }

    void Begin(float scale = 1.0f)
    {
        PrintSetScale(print, scale);
        ASSERT_EQ(PrintBegin(print, printers), 1);
        PrintStartDocument(print);
        ASSERT_EQ(print.jobFailed, 0);
    }

    void Finish()
    {
        PrintNewPage(print);
        PrintEndDocument(print);
        PrintEnd(print);
    }

    void SetHeaders(std::string_view title, std::optional<std::string_view> second)
    {
        PrintClearHeaders(print);
        PrintSetHeaderLine(print, 0, title);
        PrintSetHeaderLine(print, 1, second);
    }

    const std::vector<RecordedPage>& Pages() const { return printers.Pages(); }
};

struct GridCase {
    const char* name;
    PrintPageMetrics page;
    float scale;
    int32_t lineHeight;
    int32_t blockLineHeight;
    int32_t characterUnit;
    int32_t pageNumberX;
    int32_t leftMargin;
    int32_t linesPerPage;
    int32_t normalHeight, normalWidth, largeHeight, largeWidth, smallHeight, smallWidth;
};

TEST_F(Printing, GridAndFontsFollowThePageAndTheScale)
{
    const GridCase cases[] = {
        // 6600 / 66 + 1 + 6, 6600 / 88 + 1 + 6, 4800 / 80, 4800 - 7 x 60, 45 x 7.5;
        // 6600 / (105 + 105 / 32) lines; fonts 14, 21 and 12 x 7.5.
        {"portrait", RecordingPrintDevice::PortraitPage(), 1.0f, 107, 82, 60, 4380, 337, 61, 105, 52, 157, 78, 90, 45},
        // The grid is that of the page turned upright; the page number goes to
        // the landscape page's right edge.
        {"landscape", RecordingPrintDevice::LandscapePage(), 1.0f, 107, 82, 60, 6180, 337, 44, 105, 52, 157, 78, 90,
         45},
        // Half scale: trunc(101 x 0.5) + 3; the margin and page number x are not scaled.
        {"half scale", RecordingPrintDevice::PortraitPage(), 0.5f, 53, 41, 30, 4380, 337, 124, 52, 26, 78, 39, 45, 22},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        printers.page = c.page;
        PrintSetScale(print, c.scale);
        ASSERT_EQ(PrintBegin(print, printers), 1);
        EXPECT_EQ(print.portrait, c.page.portrait ? 1 : 0);
        EXPECT_EQ(print.pageScale, 7.5f);
        EXPECT_EQ(print.lineHeight, c.lineHeight);
        EXPECT_EQ(print.blockLineHeight, c.blockLineHeight);
        EXPECT_EQ(print.characterUnit, c.characterUnit);
        EXPECT_EQ(print.pageNumberX, c.pageNumberX);
        EXPECT_EQ(print.leftMargin, c.leftMargin);
        EXPECT_EQ(print.baseMargin, 45);
        EXPECT_EQ(print.pageTop, 113);
        EXPECT_EQ(print.linesPerPage, c.linesPerPage);

        const auto& f = print.fonts;
        for (const PrintFont& font : f)
            EXPECT_EQ(font.face, "Arial");
        EXPECT_EQ(f[0], (PrintFont{"Arial", c.normalHeight, c.normalWidth, 400, false, false}));
        EXPECT_EQ(f[1], (PrintFont{"Arial", c.normalHeight, c.normalWidth, 400, true, false}));
        EXPECT_EQ(f[2], (PrintFont{"Arial", c.largeHeight, c.largeWidth, 700, false, false}));
        EXPECT_EQ(f[3], (PrintFont{"Arial", c.largeHeight, c.largeWidth, 700, true, false}));
        EXPECT_EQ(f[4], (PrintFont{"Arial", c.smallHeight, c.smallWidth, 400, false, true}));
        PrintEnd(print);
        EXPECT_FALSE(print.device);
    }
}

TEST_F(Printing, CancelledPrinterDialogSetsUpNothing)
{
    printers.cancel = true;
    EXPECT_EQ(PrintBegin(print, printers), 0);
    EXPECT_EQ(printers.dialogs, 1);
    EXPECT_FALSE(print.device);
    EXPECT_EQ(print.lineHeight, 0);
}

TEST_F(Printing, RunningHeaderBeginsThePage)
{
    Begin();
    SetHeaders("Kettrel Malt Detail", "Second header");
    PrintLine(print, 1);  // at the top of a page: the header, no blank lines
    PrintTabbedLine(print, "Body");
    Finish();

    ASSERT_EQ(Pages().size(), 1u);
    const RecordedPage& page = Pages()[0];
    ASSERT_EQ(page.texts.size(), 4u);
    const RecordedText& title = page.texts[0];
    EXPECT_EQ(title.text, "Kettrel Malt Detail");
    EXPECT_EQ(title.x, 337);
    EXPECT_EQ(title.y, 113);
    EXPECT_EQ(title.font, print.fonts[3]);
    const RecordedText& number = page.texts[1];
    EXPECT_EQ(number.text, "Page 1");
    EXPECT_EQ(number.x, 4380);
    EXPECT_EQ(number.y, 113);
    EXPECT_EQ(number.font, print.fonts[0]);
    // Two and a half lines below the title: 113 + trunc(2.5 x 107).
    EXPECT_EQ(page.texts[2].text, "Second header");
    EXPECT_EQ(page.texts[2].y, 380);
    EXPECT_EQ(page.texts[2].font, print.fonts[0]);
    EXPECT_EQ(page.texts[3].text, "Body");
    EXPECT_EQ(page.texts[3].x, 337);
    EXPECT_EQ(page.texts[3].y, 487);
    EXPECT_TRUE(printers.recording.documents[0].ended);
}

TEST_F(Printing, LongPrintoutBreaksPagesEachWithItsHeaderAndNumber)
{
    Begin();
    SetHeaders("Title", "Subtitle");
    for (int i = 1; i <= 150; ++i)
        PrintTabbedLine(print, "Line " + std::to_string(i));
    PrintLine(print, 1);
    Finish();

    // Lines from 487 down by 107; a page ends when the next line's position
    // plus the page top passes 61 x 107: 56 lines a page.
    ASSERT_EQ(Pages().size(), 3u);
    int line = 1;
    for (std::size_t p = 0; p < Pages().size(); ++p) {
        SCOPED_TRACE(p + 1);
        const RecordedPage& page = Pages()[p];
        ASSERT_GE(page.texts.size(), 3u);
        EXPECT_EQ(page.texts[0].text, "Title");
        EXPECT_EQ(page.texts[0].y, 113);
        EXPECT_EQ(page.texts[1].text, "Page " + std::to_string(p + 1));
        EXPECT_EQ(page.texts[1].x, 4380);
        EXPECT_EQ(page.texts[2].text, "Subtitle");
        EXPECT_EQ(page.texts[2].y, 380);
        int32_t y = 487;
        for (std::size_t t = 3; t < page.texts.size(); ++t) {
            if (page.texts[t].text == kBlanks)
                continue;
            EXPECT_EQ(page.texts[t].text, "Line " + std::to_string(line++));
            EXPECT_EQ(page.texts[t].y, y);
            y += 107;
        }
        if (p < 2) {
            EXPECT_EQ(page.texts.size(), 3u + 56u);
        }
    }
    EXPECT_EQ(line, 151);
}

TEST_F(Printing, ColumnsGoToTheScaledStops)
{
    Begin();
    PrintClearHeaders(print);
    // 200 and 300 page units: trunc(200 x 7.5 + 337), trunc(300 x 7.5 + 337).
    PrintColumns(print, 2, {200, 300, 400}, "Malt\tPounds\tColour\tUnused");
    // Past the last stop tabs go on at multiples of eight average
    // characters (8 x 52).
    PrintColumns(print, 1, {100}, "A\tB\tC");
    // With one stop, the left margin, further tabs go to its multiples.
    PrintTabbedLine(print, "a\tb");
    // A count above eight uses the eight stops there are.
    PrintColumns(print, 20, {10, 20, 30, 40, 50, 60, 70, 80}, "0\t1\t2\t3\t4\t5\t6\t7\t8\t9");
    Finish();

    const RecordedPage& page = Pages().at(0);
    auto xOf = [&](std::string_view text) {
        const RecordedText* t = page.FindText(text);
        return t ? t->x : -1;
    };
    EXPECT_EQ(xOf("Malt"), 337);
    EXPECT_EQ(xOf("Pounds"), 1837);
    EXPECT_EQ(xOf("Colour"), 2587);
    // The third stop is not in use: default stops after 2587 + 6 x 52.
    EXPECT_EQ(xOf("Unused"), 2912);
    EXPECT_EQ(page.FindText("Malt")->y, 113);
    EXPECT_EQ(page.FindText("Pounds")->y, 113);

    EXPECT_EQ(xOf("A"), 337);
    EXPECT_EQ(xOf("B"), 1087);  // 100 x 7.5 + 337
    EXPECT_EQ(xOf("C"), 1248);  // the next multiple of 416
    EXPECT_EQ(page.FindText("B")->y, 220);

    EXPECT_EQ(xOf("a"), 337);
    EXPECT_EQ(xOf("b"), 674);

    EXPECT_EQ(xOf("8"), 937);   // the eighth stop: 80 x 7.5 + 337
    EXPECT_EQ(xOf("9"), 1248);  // past it, the next multiple of 416
}

// A run keeps to its column: from its stop to half a character (26) short
// of the next stop, the last one to the right edge (4800). One that does not
// fit is printed narrower, down to two thirds of its width; where that is
// not enough it goes on over the following lines, broken between words, and
// a word too long for the column alone is cut with an ellipsis. The columns
// after it stay at their stops.
TEST_F(Printing, ARunKeepsToItsColumn)
{
    struct Case {
        const char* row;
        std::vector<std::vector<std::string>> lines;  // the runs of each line
        int32_t width;                                // of the first line's first run
    };
    // The first column from 337 to 1087 - 26 = 1061 (724 units, 13 x 52 fit);
    // the second from 1087 to 1837 - 26; the last from 4537 to 4800.
    const std::array<int32_t, 8> stops = {100, 200, 560};
    const Case cases[] = {
        {"Fits\tnext\t\tend", {{"Fits", "next", "end"}}, 52},
        {"Sixteen letters.\tnext", {{"Sixteen letters.", "next"}}, 45},
        {"Much longer than its column\tnext", {{"Much longer", "next"}, {"than its"}, {"column"}}, 52},
        {"Short\tA text for the second column here\tthird", {{"Short", "A text for", "third"}, {"the second"}, {"column here"}}, 52},
        {"\t\t\tMuch too long", {{"Much"}, {"too"}, {"long"}}, 52},
        {"Uncommonlylongsingleword\tnext", {{"Uncommonlylongsingle\x85", "next"}}, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        printers = RecordingPrinterChooser();
        print = PrintState();
        Begin();
        PrintClearHeaders(print);
        PrintColumns(print, 3, stops, c.row);
        PrintColumns(print, 3, stops, "after");
        Finish();
        const RecordedPage& page = Pages().at(0);
        std::vector<std::vector<std::string>> lines;
        int32_t lastY = -1;
        for (const RecordedText& t : page.texts) {
            EXPECT_TRUE(t.x == 337 || t.x == 1087 || t.x == 1837 || t.x == 4537) << t.text << " at " << t.x;
            if (t.text == "after") {
                EXPECT_EQ(t.y, 113 + 107 * static_cast<int32_t>(c.lines.size()));
                continue;
            }
            if (t.y != lastY)
                lines.emplace_back();
            lastY = t.y;
            lines.back().push_back(t.text);
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(page.texts.at(0).font.width, c.width);
    }
}

TEST_F(Printing, FontChoiceLastsOneLineAndLargeFontsAdvanceOneAndAHalfLines)
{
    Begin();
    PrintClearHeaders(print);
    PrintSelectFont(print, 3);
    PrintTabbedLine(print, "Big");
    PrintSelectFont(print, 1);
    PrintTabbedLine(print, "Italic");
    PrintSelectFont(print, 9);  // not a font: nothing changes
    PrintTabbedLine(print, "Plain");
    Finish();

    const RecordedPage& page = Pages().at(0);
    ASSERT_THAT(page.Texts(), ElementsAre("Big", "Italic", "Plain"));
    EXPECT_EQ(page.texts[0].font, print.fonts[3]);
    EXPECT_EQ(page.texts[1].font, print.fonts[1]);
    EXPECT_EQ(page.texts[2].font, print.fonts[0]);
    EXPECT_EQ(page.texts[1].y, 113 + 160);  // trunc(1.5 x 107)
    EXPECT_EQ(page.texts[2].y, 113 + 160 + 107);
    EXPECT_EQ(print.largeLine, 0);
}

TEST_F(Printing, LargeFontChosenAtThePageTopKeepsItsSizeBelowTheHeader)
{
    Begin();
    SetHeaders("Title", "Subtitle");
    PrintSelectFont(print, 2);
    PrintTabbedLine(print, "Heading");
    Finish();

    const RecordedPage& page = Pages().at(0);
    ASSERT_THAT(page.Texts(), ElementsAre("Title", "Page 1", "Subtitle", "Heading"));
    EXPECT_EQ(page.texts[2].font, print.fonts[2]);
    EXPECT_EQ(page.texts[3].font, print.fonts[2]);
}

TEST_F(Printing, BlankLinesAndTheirPageBreak)
{
    Begin();
    SetHeaders("Title", "");
    PrintLine(print, 5);  // top of the page: the header only
    ASSERT_EQ(print.position, 380 + 107);
    PrintLine(print, 2);
    EXPECT_EQ(print.position, 487 + 214);

    // Near the foot: the first blank ends the page, the others begin the next
    // page without its header.
    print.position = 6400;
    PrintLine(print, 3);
    EXPECT_EQ(print.pageNumber, 2);
    EXPECT_EQ(print.position, 214);
    Finish();

    ASSERT_EQ(Pages().size(), 2u);
    const RecordedPage& second = Pages()[1];
    ASSERT_THAT(second.Texts(), ElementsAre(kBlanks, kBlanks));
    EXPECT_EQ(second.texts[0].x, 0);
    EXPECT_EQ(second.texts[0].y, 0);
    EXPECT_EQ(second.texts[1].y, 107);
}

TEST_F(Printing, TextBlockWrapsAtCountAndAtReturns)
{
    Begin();
    PrintClearHeaders(print);
    PrintLine(print, 1);
    std::string text;
    for (int i = 0; i < 250; ++i)
        text += static_cast<char>('a' + i % 26);
    PrintTextBlock(print, text);
    // A line feed of its own is dropped; a return ends the line; a return
    // right after a full line ends that line and adds no empty one.
    PrintTextBlock(print, "one\r\ntwo\nthree\rfour");
    PrintTextBlock(print, std::string(101, 'x') + "\r\nnext");
    Finish();

    const RecordedPage& page = Pages().at(0);
    ASSERT_EQ(page.texts.size(), 8u);
    EXPECT_EQ(page.texts[0].text, text.substr(0, 101));
    EXPECT_EQ(page.texts[1].text, text.substr(101, 101));
    EXPECT_EQ(page.texts[2].text, text.substr(202));
    EXPECT_EQ(page.texts[2].text.size(), 48u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page.texts[i].x, 337);
        EXPECT_EQ(page.texts[i].y, 113 + 84 * i);  // block line height + 2
    }
    EXPECT_EQ(page.texts[3].text, "one");
    EXPECT_EQ(page.texts[4].text, "twothree");
    EXPECT_EQ(page.texts[5].text, "four");
    EXPECT_EQ(page.texts[6].text, std::string(101, 'x'));
    EXPECT_EQ(page.texts[7].text, "next");
    EXPECT_EQ(page.texts[7].y, page.texts[6].y + 84);
}

TEST_F(Printing, LongTextBlockBreaksPagesWithinThePrintableArea)
{
    Begin();
    SetHeaders("Title", std::nullopt);
    PrintLine(print, 1);
    std::string text;
    for (int i = 0; i < 120; ++i)
        text += "Line " + std::to_string(i) + "\r";
    PrintTextBlock(print, text);
    Finish();

    ASSERT_EQ(Pages().size(), 2u);
    for (const RecordedPage& page : Pages()) {
        for (const RecordedText& t : page.texts)
            EXPECT_LE(t.y + t.font.height, 6600) << t.text;
    }
    // The block goes on at the top of the next page, without the header.
    const RecordedPage& second = Pages()[1];
    ASSERT_FALSE(second.texts.empty());
    EXPECT_EQ(second.texts[0].y, 0);
    EXPECT_EQ(second.FindText("Title"), nullptr);
    EXPECT_EQ(Pages()[0].texts.size() - 2 + second.texts.size(), 120u);
}

TEST_F(Printing, LinesStayInsideAPrintableAreaShorterThanTheLineGrid)
{
    // An A4 sheet at 600 units an inch with margins: the grid of 64 lines of
    // 110 units from the font and the sheet reaches below the printable area.
    PrintPageMetrics a4;
    a4.printableWidth = 4760;
    a4.printableHeight = 6816;
    a4.physicalWidth = 4960;
    a4.physicalHeight = 7016;
    a4.physicalOffsetX = 100;
    a4.physicalOffsetY = 100;
    a4.dotsPerInchX = a4.dotsPerInchY = 600;
    printers.page = a4;
    Begin();
    ASSERT_EQ(print.linesPerPage * print.lineHeight, 7040);
    SetHeaders("Title", std::nullopt);
    for (int i = 0; i < 200; ++i)
        PrintTabbedLine(print, "Line " + std::to_string(i));
    Finish();

    int lines = 0;
    for (const RecordedPage& page : Pages()) {
        for (const RecordedText& t : page.texts) {
            EXPECT_LE(t.y + t.font.height, a4.printableHeight) << t.text;
            lines += t.text.starts_with("Line ");
        }
    }
    EXPECT_EQ(lines, 200);
}

TEST_F(Printing, TextBlockHeightAndRoomChecks)
{
    Begin();
    struct Case {
        const char* text;
        int32_t height;
    };
    const Case cases[] = {
        {"", 107},
        {"abc", 109 + 107},
        {"ab\ncd", 109 + 107},        // a line feed alone starts no line
        {"ab\rcd", 2 * 109 + 107},    // a return does
        {"ab\r\ncd", 2 * 109 + 107},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintTextBlockHeight(print, c.text), c.height) << c.text;
    EXPECT_EQ(PrintTextBlockHeight(print, std::string(250, 'x')), 3 * 109 + 107);

    // The page holds 61 x 107 = 6527 units with the page top counted.
    print.position = 6300;
    EXPECT_EQ(PrintEnsureRoom(print, 1), 0);
    EXPECT_EQ(print.pageNumber, 1);
    EXPECT_EQ(PrintEnsureRoom(print, 2), 1);
    EXPECT_EQ(print.pageNumber, 2);
    EXPECT_EQ(print.position, 0);

    // 5800 + 216 + 4 x 107 + 113 = 6557 does not fit; 5700 does.
    PrintLine(print, 1);
    print.position = 5700;
    PrintEnsureRoomForBlock(print, "abc");
    EXPECT_EQ(print.pageNumber, 2);
    print.position = 5800;
    PrintEnsureRoomForBlock(print, "abc");
    EXPECT_EQ(print.pageNumber, 3);
    EXPECT_EQ(print.position, 0);
    Finish();
}

TEST_F(Printing, RulesAcrossThePageAndTheirScale)
{
    Begin();
    PrintClearHeaders(print);
    PrintLine(print, 1);
    PrintRule(print);
    PrintHalfRule(print);
    Finish();
    const RecordedPage& page = Pages().at(0);
    ASSERT_EQ(page.lines.size(), 2u);
    EXPECT_EQ(page.lines[0].x1, 337);
    EXPECT_EQ(page.lines[0].x2, 4800);
    EXPECT_EQ(page.lines[0].y1, 113);
    EXPECT_EQ(page.lines[0].y2, 113);
    EXPECT_EQ(page.lines[0].width, 2);
    EXPECT_EQ(page.lines[0].colour, 0u);
    EXPECT_EQ(page.lines[1].x2, 2400);
    EXPECT_EQ(page.lines[1].y1, 113 + 107 + 4);
    EXPECT_EQ(print.position, 0);

    // At half scale the rule stops at 0.625 of the width, and lines are 53 apart.
    Begin(0.5f);
    PrintClearHeaders(print);
    PrintLine(print, 1);
    PrintRule(print);
    PrintTabbedLine(print, "After");
    Finish();
    const RecordedPage& half = Pages().at(0);
    ASSERT_EQ(half.lines.size(), 1u);
    EXPECT_EQ(half.lines[0].x2, 3000);
    EXPECT_EQ(half.FindText("After")->y, 113 + 53);
    EXPECT_EQ(half.FindText("After")->font.height, 52);
}

TEST_F(Printing, HalfScaleColumnsAndHeader)
{
    Begin(0.5f);
    SetHeaders("Title", "Sub");
    PrintColumns(print, 2, {200, 300}, "a\tb\tc");
    Finish();
    const RecordedPage& page = Pages().at(0);
    // Stops: trunc(trunc(200 x 0.5) x 7.5 + 337) and trunc(150 x 7.5 + 337).
    EXPECT_EQ(page.FindText("b")->x, 1087);
    EXPECT_EQ(page.FindText("c")->x, 1462);
    EXPECT_EQ(page.FindText("Sub")->y, 113 + 132);  // trunc(2.5 x 53)
    EXPECT_EQ(page.FindText("a")->y, 113 + 132 + 53);
    EXPECT_EQ(page.FindText("Title")->font.height, 78);
}

TEST_F(Printing, JobThatCannotStartPrintsNothingAndTheNextJobPrintsNormally)
{
    printers.refuseDocument = true;
    ASSERT_EQ(PrintBegin(print, printers), 1);
    PrintStartDocument(print);
    EXPECT_EQ(print.jobFailed, 1);
    EXPECT_EQ(print.pageNumber, 1);
    SetHeaders("Title", std::nullopt);
    PrintLine(print, 1);
    PrintTabbedLine(print, "lost");
    PrintColumns(print, 1, {100}, "lost\tlost");
    PrintTextBlock(print, "lost");
    PrintRule(print);
    EXPECT_EQ(PrintTextBlockHeight(print, "lost"), 0);
    PrintNewPage(print);
    EXPECT_EQ(print.pageNumber, 1);
    PrintEndDocument(print);
    PrintEnd(print);
    EXPECT_THAT(printers.recording.documents, IsEmpty());

    printers.refuseDocument = false;
    Begin();
    SetHeaders("Title", std::nullopt);
    PrintTabbedLine(print, "printed");
    Finish();
    ASSERT_EQ(printers.recording.documents.size(), 1u);
    EXPECT_THAT(Pages().at(0).Texts(), ElementsAre("Title", "Page 1", "printed"));
}

TEST_F(Printing, FirstPageRefusedMarksTheJobFailed)
{
    printers.refusePagesFrom = 1;
    ASSERT_EQ(PrintBegin(print, printers), 1);
    PrintStartDocument(print);
    EXPECT_EQ(print.jobFailed, 1);
    PrintTabbedLine(print, "lost");
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
    ASSERT_EQ(printers.recording.documents.size(), 1u);
    EXPECT_THAT(printers.recording.documents[0].pages, IsEmpty());
}

TEST_F(Printing, HeaderLinesAreBoundedAndSurviveFromJobToJob)
{
    PrintSetHeaderLine(print, 0, std::string(300, 'h'));
    PrintSetHeaderLine(print, 7, "not a header line");
    PrintSetHeaderLine(print, -1, "not a header line");
    PrintSetHeaderLine(print, 2, "two");
    PrintSetHeaderLine(print, 2, std::nullopt);
    PrintSetFlag(print, 1);
    EXPECT_EQ(print.flag, 1);

    for (int job = 0; job < 2; ++job) {
        Begin();
        PrintTabbedLine(print, "body");
        Finish();
        // One word too long for the title line is cut before the page number.
        const std::vector<std::string> texts = Pages().at(0).Texts();
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0], std::string(texts[0].size() - 1, 'h') + "\x85");
        EXPECT_THAT(std::vector(texts.begin() + 1, texts.end()), ElementsAre("Page 1", "body"));
        const RecordedText& title = Pages().at(0).texts[0];
        EXPECT_LE(title.x + title.font.width * static_cast<int32_t>(texts[0].size()), print.pageNumberX);
    }
}

TEST_F(Printing, ScaleThatIsNotAPositiveNumberCountsAsOne)
{
    for (const float bad : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()}) {
        PrintSetScale(print, 0.25f);
        PrintSetScale(print, bad);
        EXPECT_EQ(print.printScale, 1.0f) << bad;
    }
    // A scale far too large for any page still gives defined figures.
    PrintSetScale(print, 1e30f);
    ASSERT_EQ(PrintBegin(print, printers), 1);
    PrintStartDocument(print);
    PrintColumns(print, 1, {100}, "a\tb");
    PrintTabbedLine(print, "c");
    Finish();
}

TEST_F(Printing, StartPageServesChartPrintoutsOnAFreshPage)
{
    Begin();
    PrintClearHeaders(print);
    PrintTabbedLine(print, "first page");
    PrintNewPage(print);
    EXPECT_TRUE(PrintStartPage(print));
    EXPECT_TRUE(PrintStartPage(print));  // already begun: nothing more
    Canvas& chart = print.device->PageCanvas();
    chart.SetPen(Pen{PenStyle::Solid, 3, RgbWord(0, 255, 255)});
    chart.Rectangle(400, 300, 4000, 3000);
    chart.Text(500, 250, "Chart title");
    print.position = 3100;
    PrintTabbedLine(print, "below the chart");
    Finish();
    ASSERT_EQ(Pages().size(), 2u);
    const RecordedPage& page = Pages()[1];
    ASSERT_EQ(page.drawings.size(), 2u);
    EXPECT_EQ(page.drawings[0].pen.width, 3);
    EXPECT_EQ(page.drawings[1].text, "Chart title");
    EXPECT_EQ(page.FindText("below the chart")->y, 3100);
    EXPECT_THAT(page.log, ElementsAre("canvas rectangle 400,300 4000,3000", "canvas text 500,250 \"Chart title\"",
                                      "text 337,3100 Arial 105x52 \"below the chart\""));
}

TEST(RecordingPrintDevice, NotesCallsOutOfOrder)
{
    testing::PrintRecording recording;
    RecordingPrintDevice device(recording);
    const PrintFont font{"Arial", 10, 5, 400, false, false};
    device.Text(0, 0, "before the document", font);
    EXPECT_FALSE(device.StartPage());
    ASSERT_TRUE(device.StartDocument("job"));
    device.PageCanvas().Line(0, 0, 10, 10);
    ASSERT_TRUE(device.StartPage());
    device.StartPage();
    EXPECT_TRUE(device.EndPage());
    EXPECT_FALSE(device.EndPage());
    EXPECT_TRUE(device.EndDocument());
    EXPECT_FALSE(device.EndDocument());
    EXPECT_THAT(recording.problems,
                ElementsAre("text outside a page", "page started outside a document", "canvas drawing outside a page",
                            "page started inside a page", "page ended that was not started",
                            "document ended that was not started"));
    ASSERT_EQ(recording.documents.size(), 1u);
    EXPECT_EQ(recording.documents[0].name, "job");
    EXPECT_EQ(recording.documents[0].pages.size(), 1u);
}

TEST_F(Printing, RecordingReadsAsText)
{
    Begin();
    SetHeaders("Title", std::nullopt);
    PrintTabbedLine(print, "a \"quoted\" line");
    PrintRule(print);
    Finish();
    EXPECT_EQ(printers.recording.Log(),
              "document \"\"\n"
              "page 1\n"
              "  text 337,113 Arial 157x78 bold italic \"Title\"\n"
              "  text 4380,113 Arial 105x52 \"Page 1\"\n"
              "  text 337,380 Arial 105x52 \"a \\\"quoted\\\" line\"\n"
              "  line 337,487 4800,487 width 2 #000000\n"
              "end document\n");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
