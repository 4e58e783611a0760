/*
 * Tests the recipe HTML export through a fixture that wraps RecipePageSetup with a temporary
 * folder and scripted prompts. Each test changes the fixture's recipe, options, settings or theme,
 * then calls Export. It reads the written page back and compares it with a golden file or searches
 * it for fragments. It also checks the RecipeHtmlResult flags and the mash chart JPEG written
 * beside the page. Chart windows are KeptImageWindow objects, so the drawn chart can be saved as
 * an image and its sizes recorded in page.chartSizes.
 */
#include "reports/recipe_html_export.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "base/program_version.h"
#include "model/document_files.h"
#include "model/system_files.h"
#include "output/jpeg_file.h"
#include "reports/report_file_names.h"
#include "support/golden_file.h"
#include "support/kept_image_window.h"
#include "support/recipe_html_fixtures.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ReadFileText;

class RecipeHtmlExportTest : public ::testing::Test {
protected:
    RecipeHtmlExportTest()
    {
        // Every chart the export asks for gets a KeptImageWindow of the requested size.
        page.chartWindow = [](CanvasSize size) { return std::make_unique<testing::KeptImageWindow>(size); };
    }

    // Writes to whatever path holds at the time of the call, so a test can point path elsewhere
    // before exporting.
    RecipeHtmlResult Export(uint8_t origin = kReportFromRecipeWindow)
    {
        return page.Export(prompts, origin, path);
    }
    // Reads the file again on each call, so after a second Export it returns the new page.
    std::string Page() const { return ReadFileText(path); }

    // The golden with this build's version in its footer.
    ::testing::AssertionResult MatchesGoldenPage(const std::string& name)
    {
        std::string expected = testing::ReadFixture(name);
        const std::string marker = "@VERSION@";
        // Only the first "@VERSION@" is replaced. A golden file with a second marker would keep it
        // and fail to match.
        const std::size_t at = expected.find(marker);
        if (at != std::string::npos)
            expected.replace(at, marker.size(), kProgramVersion);
        const std::string difference = testing::FirstDifference(expected, Page());
        // An empty difference means the page and the golden text are equal.
        if (difference.empty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name << ": " << difference;
    }

    testing::TempFolder folder;
    // This relies on folder being declared above path: members are built in declaration order, so
    // moving path up would call File on a folder not yet made.
    std::string path = folder.File("summer.html");
    testing::ScriptedPrompts prompts;
    testing::RecipePageSetup page;
};

// The report: every section but the water profile, a single-step mash, two
// hops and one extra, a note of two lines, the chart linked.
TEST_F(RecipeHtmlExportTest, ReportPage)
{
    testing::RecipeReportFixture& f = page.fixture;
    // With the water profile off, that section is left out of the golden page.
    f.options.options[kRecipeWaterProfile] = 0;
    f.recipe.hopCount = 2;
    f.recipe.extraCount = 1;
    f.recipe.simpleMash.mashType = SimpleMashType::SingleStep;
    // The CRLF in the note is what the golden page shows as two lines.
    SetText(f.recipe.notes, "Mash thin.\r\nSparge slow.");
    SetText(f.recipe.awards, "");
    page.mashJpgStem = "summer_mash";
    const RecipeHtmlResult result = Export();
    EXPECT_TRUE(MatchesGoldenPage("html/recipe/report_origin0.html"));
    EXPECT_TRUE(result.written);
    EXPECT_TRUE(result.chartDrawn);
    // The image name is the stem with ".jpg" added, written beside the page.
    EXPECT_EQ(result.mashJpgName, "summer_mash.jpg");
    EXPECT_TRUE(result.RemindOfChartImage());

    // From the session's recipe page the report is the same page.
    const std::string fromRecipeWindow = Page();
    // The same fixture exported from the session's recipe page must give a byte-for-byte identical
    // file.
    Export(kReportFromSessionRecipePage);
    EXPECT_EQ(Page(), fromRecipeWindow);
}

// The entry form from the recipe window: the settings' brewer, no date, the
// style guidelines' heading, the step mash without its totals.
TEST_F(RecipeHtmlExportTest, CompetitionFormFromTheRecipeWindow)
{
    // The whole fixture is replaced first, so the reference f below refers to the metric step-mash
    // recipe.
    page.fixture = testing::MetricProStepMash();
    testing::RecipeReportFixture& f = page.fixture;
    f.options.options[kRecipeAsCompetitionForm] = 1;
    f.options.options[kRecipeWaterProfile] = 0;
    f.options.options[kRecipeNotesAndAwards] = 1;
    f.recipe.hopCount = 1;
    SetText(page.settings.brewerName, "Pat Brewer");
    SetText(page.competition.brewClub, "Hop & Grain Club");
    SetText(page.competition.address, "12 Main St\r\nSpringfield");
    SetText(page.competition.emailAddress, "pat@example.com");
    page.entry.competitionName = "Spring Fling";
    page.mashJpgStem = "pils_mash";
    const RecipeHtmlResult result = Export();
    EXPECT_TRUE(MatchesGoldenPage("html/recipe/competition_form_origin0.html"));
    // No chart, no reminder on an entry form.
    EXPECT_FALSE(result.chartDrawn);
    EXPECT_FALSE(result.RemindOfChartImage());
    // No chart window was ever opened, not just no image written.
    EXPECT_TRUE(page.chartSizes.empty());
}

// The entry form from the session's recipe page: the session's brewers and
// brewing date, the competition's style in place of the guidelines.
TEST_F(RecipeHtmlExportTest, CompetitionFormFromTheSessionRecipePage)
{
    page.fixture = testing::ExtractWithEmptyLists();
    testing::RecipeReportFixture& f = page.fixture;
    f.options.options[kRecipeAsCompetitionForm] = 1;
    f.live.dateFormat = 0;
    // This brewer name must not reach the page, since from the session the session's brewers are
    // shown.
    SetText(page.settings.brewerName, "Not the session's brewer");
    page.entry.competitionStyle = "13-C Oatmeal & Milk";
    Export(kReportFromSessionRecipePage);
    EXPECT_TRUE(MatchesGoldenPage("html/recipe/competition_form_origin1.html"));

    // The other date formats.
    f.live.dateFormat = 1;
    // Date format 1 gives year-month-day with no zero padding: 14 March 2004 becomes "2004-3-14".
    Export(kReportFromSessionRecipePage);
    EXPECT_NE(Page().find("Brewed On: 2004-3-14<BR><BR>"), std::string::npos);
    f.live.dateFormat = 2;
    // Date format 2 gives day, short month name and year.
    Export(kReportFromSessionRecipePage);
    EXPECT_NE(Page().find("Brewed On: 14-Mar-2004<BR><BR>"), std::string::npos);
}

TEST_F(RecipeHtmlExportTest, UserTextsAreEscapedAndNoteLinesBreak)
{
    SetText(page.fixture.recipe.name, "A&B <i>x</i> 5%");
    SetText(page.fixture.recipe.notes, "one\r\ntwo <b>\"three\"</b>");
    SetText(page.fixture.recipe.grains[0].malt.name, "<script>alert(1)</script>");
    Export();
    const std::string html = Page();
    // Ampersand and angle brackets are escaped while "%" is left as typed, both in the title and
    // in the bold name.
    EXPECT_NE(html.find("<TITLE>A Kettrel Recipe - A&amp;B &lt;i&gt;x&lt;/i&gt; 5%</TITLE>"), std::string::npos);
    EXPECT_NE(html.find("<b>A&amp;B &lt;i&gt;x&lt;/i&gt; 5%</b>"), std::string::npos);
    // Each CRLF in a note becomes "<BR>" followed by the CRLF, and double quotes become &quot;.
    EXPECT_NE(html.find("one<BR>\r\ntwo &lt;b&gt;&quot;three&quot;&lt;/b&gt;</FONT>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    // No raw tag from any user text survives anywhere on the page.
    EXPECT_EQ(html.find("<i>x"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    // The page says which character set its bytes are in.
    EXPECT_NE(html.find("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">"),
              std::string::npos);
}

TEST_F(RecipeHtmlExportTest, TheChartImageGoesBesideThePageUnderItsStem)
{
    std::filesystem::create_directory(folder.File("pages"));
    // The page name holds non-ASCII bytes, a space and a second dot, all of which must survive
    // into the image name.
    path = folder.File("pages/M\xc3\xbcnchner Hell.v2.html");
    // ChartImageStem keeps the file name without its folder and without only its last extension,
    // then adds "_mash".
    page.mashJpgStem = ChartImageStem(path, "_mash");
    const RecipeHtmlResult result = Export();
    EXPECT_EQ(result.mashJpgName, "M\xc3\xbcnchner Hell.v2_mash.jpg");
    // In the IMG tag the name is percent-encoded byte by byte in lower-case hex, with the space as
    // %20 and the dot kept.
    EXPECT_NE(Page().find("<IMG SRC=\"M%c3%bcnchner%20Hell.v2_mash.jpg\" ALT=\"Mash Schedule\" BORDER=\"0\"><BR><BR><BR>"),
              std::string::npos);
    const std::optional<BgrImage> image =
        LoadJpegImageWithSize(folder.File("pages/M\xc3\xbcnchner Hell.v2_mash.jpg"), 1u << 24);
    ASSERT_TRUE(image);
    // The single-step mash chart is saved at 401 by 351 pixels.
    EXPECT_EQ(image->width, 401);
    EXPECT_EQ(image->height, 351);
    // The image goes into pages/ beside the page, never into the temporary folder's top level.
    EXPECT_FALSE(std::filesystem::exists(folder.File("M\xc3\xbcnchner Hell.v2_mash.jpg")));

    // The step chart is taller.
    page.fixture.recipe.useStepMash = 1;
    page.fixture.recipe.mash = testing::MetricProStepMash().recipe.mash;
    Export();
    // chartSizes records one entry per export that drew a chart, so the step chart is the second
    // entry.
    ASSERT_EQ(page.chartSizes.size(), 2u);
    EXPECT_EQ(page.chartSizes[1].height, 384);
}

TEST_F(RecipeHtmlExportTest, AnEmptyStemDrawsTheChartButWritesNoImage)
{
    page.mashJpgStem.clear();
    const RecipeHtmlResult result = Export();
    EXPECT_TRUE(result.chartDrawn);
    EXPECT_TRUE(result.mashJpgName.empty());
    EXPECT_EQ(Page().find("<IMG"), std::string::npos);
    // The line breaks that follow the mash text stay even without an image.
    EXPECT_NE(Page().find("degrees Fahrenheit.<BR><BR>\r\n<BR><BR><BR>\r\n"), std::string::npos);
    // Only the page is in the folder: drawing the chart left no image file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(RecipeHtmlExportTest, AnExtractRecipeHasNoMashSectionChartOrReminder)
{
    page.fixture = testing::ExtractWithEmptyLists();
    page.mashJpgStem = "kit_mash";
    const RecipeHtmlResult result = Export();
    EXPECT_TRUE(result.written);
    EXPECT_FALSE(result.chartDrawn);
    EXPECT_FALSE(result.RemindOfChartImage());
    EXPECT_EQ(Page().find("Mash Schedule"), std::string::npos);
    EXPECT_EQ(Page().find("<IMG"), std::string::npos);
    EXPECT_TRUE(page.chartSizes.empty());
}

TEST_F(RecipeHtmlExportTest, APageThatCannotBeWrittenLeavesNoImageAndNoReminder)
{
    // The subfolder "missing" does not exist, so opening the page fails.
    path = folder.File("missing/summer.html");
    page.mashJpgStem = "summer_mash";
    const RecipeHtmlResult result = Export();
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.RemindOfChartImage());
    // Nothing was left in the folder, so the chart image was not written either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 0);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kDocumentWriteErrorText);
}

// A chart image that cannot be written (read-only here; a full disk the
// same) stops the page too: the previous export's page never stands over an
// image it did not draw, and a new page never over an old image.
TEST_F(RecipeHtmlExportTest, AChartImageThatCannotBeWrittenLeavesThePageAsItWas)
{
    page.mashJpgStem = "summer_mash";
    const std::string image = folder.File("summer_mash.jpg");
    const std::vector<uint8_t> oldPage = {'o', 'l', 'd'};
    const std::vector<uint8_t> oldImage = {0xff, 0xd8};
    ASSERT_TRUE(WriteFileSafely(path, oldPage));
    ASSERT_TRUE(WriteFileSafely(image, oldImage));
    ::chmod(image.c_str(), 0444);
    const RecipeHtmlResult result = Export();
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.RemindOfChartImage());
    EXPECT_EQ(ReadWholeFile(path), oldPage);
    EXPECT_EQ(ReadWholeFile(image), oldImage);
    // Only the two old files remain, with no partial or temporary file beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
    ASSERT_EQ(prompts.messages.size(), 2u);
    // The JPEG error comes first, then the page's write error: the image is written before the
    // page.
    EXPECT_EQ(prompts.messages[0].text, "Error Writing JPG File!");
    EXPECT_EQ(prompts.messages[1].text, kDocumentWriteErrorText);

    // Writable again, both are written.
    ::chmod(image.c_str(), 0644);
    EXPECT_TRUE(Export().written);
    EXPECT_NE(ReadWholeFile(image), oldImage);
    EXPECT_NE(Page().find("<IMG SRC=\"summer_mash.jpg\""), std::string::npos);
}

TEST_F(RecipeHtmlExportTest, WithoutTableBordersHeadingsAlignToTheirSideAndAmountsTakeABlank)
{
    // With tableBorder at 0 the tables are written with no BORDER="1".
    page.theme.tableBorder = 0;
    Export();
    const std::string html = Page();
    EXPECT_EQ(html.find("<TABLE BORDER=\"1\""), std::string::npos);
    // The 45-wide amount heading is aligned right and the 150-wide name heading left, and "Amount"
    // takes a non-breaking blank after it.
    EXPECT_NE(html.find("<TD WIDTH=\"45\" VALIGN=\"TOP\" ALIGN=\"RIGHT\" BGCOLOR=\"#203040\">"), std::string::npos);
    EXPECT_NE(html.find("<I>Amount&nbsp;</I>"), std::string::npos);
    EXPECT_NE(html.find("<TD WIDTH=\"150\" VALIGN=\"TOP\" ALIGN=\"LEFT\" BGCOLOR=\"#203040\">"), std::string::npos);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
