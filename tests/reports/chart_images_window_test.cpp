// Two pages exported one after the other into one folder by the recipe's
// and the session's Print / Export commands, under the names the save
// dialog proposes or under names typed there: each page links chart images
// of its own, which the other export left alone. Names with dots ("St. Louis
// Gose", "Pale v1.2"), a session brewed on two dates, a name typed with a
// blank beside the proposed one with an underscore ("Pale Ale", "Pale_Ale"),
// and names too long to be kept whole in an image's name are where two pages
// could meet.

#include <QWidget>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "model/colour_table.h"
#include "output/html_theme.h"
#include "platform/window_context.h"
#include "reports/recipe_print_options_form.h"
#include "reports/recipe_output_window.h"
#include "reports/report_file_names.h"
#include "reports/session_output_window.h"
#include "session/session_print_options_form.h"
#include "support/golden_file.h"
#include "support/headless_browser.h"
#include "support/report_fixtures.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

namespace fs = std::filesystem;

// One brew: its recipe name and, for a session, its brewing day in March
// 2005. `other` gives it a hotter saccharification rest and, for a session,
// harder water, so that each of its charts differs from the first brew's.
// `typed`: the page's file name typed in the save dialog in place of the
// proposed one.
struct Brew {
    const char* name;
    int32_t day = 7;
    bool other = false;
    std::string typed = {};
};

// A page name of `length` characters before its ".html": the longest a
// page can have is 250, the file system's 255 bytes with the ".html".
std::string LongName(std::size_t length, char last)
{
    std::string name = "Long Ale ";
    name.resize(length - 1, 'x');
    return name + last + ".html";
}

struct PagePair {
    const char* what;
    bool session;
    Brew first;
    Brew second;
    // The session's file-naming setting: the recipe name before the date.
    uint8_t nameBeforeDate = 1;
};

const PagePair kPairs[] = {
    {"recipes named St.", false, {"St. Bernardus Abt 12"}, {"St. Louis Gose", 7, true}},
    {"recipes named No.", false, {"No. 9 Porter"}, {"No. 5 Stout", 7, true}},
    {"recipe versions", false, {"Pale v1.2"}, {"Pale v1.3", 7, true}},
    {"sessions named St., one day", true, {"St. Bernardus Abt 12"}, {"St. Louis Gose", 7, true}},
    {"one session on two dates", true, {"Pale v1.2", 7}, {"Pale v1.2", 14, true}},
    {"sessions, the date first", true, {"St. Bernardus Abt 12"}, {"St. Louis Gose", 7, true}, 0},
    // A name typed with a blank (or a character a proposed name never has)
    // beside the proposed one with an underscore there.
    {"a recipe typed with a blank", false, {"Pale Ale", 7, false, "Pale Ale.html"}, {"Pale_Ale", 7, true}},
    {"a recipe typed with a question mark", false, {"Pale?Ale", 7, false, "Pale?Ale.html"}, {"Pale_Ale", 7, true}},
    {"a recipe typed with an asterisk", false, {"Pale*Ale", 7, false, "Pale*Ale.html"}, {"Pale_Ale", 7, true}},
    {"a recipe typed with a backslash", false, {"Pale Ale", 7, false, "Pale\\Ale.html"}, {"Pale_Ale", 7, true}},
    {"a session typed with a blank", true, {"Pale Ale", 7, false, "Pale Ale_2005-03-07.html"}, {"Pale_Ale", 7, true}},
    // The dialog keeps an ending typed in other letters.
    {"a recipe typed with .HTML", false, {"Pale Ale", 7, false, "Pale_Ale.HTML"}, {"Pale_Ale", 7, true}},
    // Names that differ only past what an image's name can keep.
    {"recipes with the longest names", false, {"Long Ale", 7, false, LongName(250, '1')},
     {"Long Lager", 7, true, LongName(250, '2')}},
    {"recipes with names one past the longest kept", false, {"Long Ale", 7, false, LongName(247, '1')},
     {"Long Lager", 7, true, LongName(247, '2')}},
    {"sessions with the longest names", true, {"Long Ale", 7, false, LongName(250, '1')},
     {"Long Lager", 7, true, LongName(250, '2')}},
    // The mash chart's name keeps the page's whole, the water chart's cannot.
    {"sessions with names too long only for the water chart", true, {"Long Ale", 7, false, LongName(246, '1')},
     {"Long Lager", 7, true, LongName(246, '2')}},
};

class ChartImagesWindowTest : public testing::WindowTest {
protected:
    // The brew in the program state, as a brewer has it before the export.
    void Load(const PagePair& pair, const Brew& brew)
    {
        if (pair.session) {
            testing::SessionReportFixture f = testing::UsHomeSimpleMashSessionWithCharts();
            state.recipe = f.base.recipe;
            state.liveSettings = f.base.live;
            state.session = f.session;
            state.sessionPrintOptions = f.options;
            state.sessionPrintOptions.options[kSessionInventoryAnalysis] = 0;
            state.mash.simpleMashWorkingCopy = f.workingSimpleMash;
            state.waterNeededResults = f.waterNeeded;
            state.session.brewDay = brew.day;
            state.session.brewMonth = 3;
            state.session.brewYear = 2005;
        } else {
            const testing::RecipeReportFixture f = testing::UsHomeAllGrain();
            state.recipe = f.recipe;
            state.liveSettings = f.live;
            state.recipePrintOptions = f.options;
            state.defaultWaterUsage.evaporationRate = f.evaporationRate;
        }
        SetText(state.recipe.name, brew.name);
        if (brew.other) {
            state.recipe.simpleMash.saccharificationRest.temperatureF += 6;
            state.mash.simpleMashWorkingCopy = state.recipe.simpleMash;
            if (pair.session)
                state.session.waterWork.yourWater.calcium += 60.0f;
        }
        state.settingsBlock.dateFormat = 1;
        state.settingsBlock.nameBeforeDate = pair.nameBeforeDate;
        state.liveSettings.jpgQuality = 90;
        state.reminderFlags.mashJpg = 0;
        state.reminderFlags.waterJpg = 0;
        SetMintHtmlTheme(state.currentHtmlTheme);
        InitBuiltinColorTable(state.colorTable.entries);
    }

    // The pair's two pages, each exported alone, then both into one
    // folder: a row that fails ends there, and the next row runs.
    void ExpectEachPageKeepsItsOwnCharts(const PagePair& pair);

    // The brew's page exported into `folder` under the proposed name (or
    // the one typed), as the brewer takes it in the save dialog: the page's
    // path.
    std::string Export(const PagePair& pair, const Brew& brew, const std::string& folder)
    {
        Load(pair, brew);
        const std::string name =
            pair.session ? ProposedSessionHtmlName(ReportKind::Report, state.recipe, state.session, state.settingsBlock)
                         : ProposedRecipeHtmlName(ReportKind::Report, TextOf(state.recipe.name));
        const std::string path = folder + "/" + (brew.typed.empty() ? name + ".html" : brew.typed);
        prompts.pathAnswers = {path};
        prompts.fileRequests.clear();
        const int htmlFile =
            pair.session ? SessionPrintOptionsForm::Ctrl::HtmlFile : RecipePrintOptionsForm::Ctrl::HtmlFile;
        const int ok = pair.session ? SessionPrintOptionsForm::Ctrl::Ok : RecipePrintOptionsForm::Ctrl::Ok;
        testing::ExpectModal([htmlFile, ok](QWidget* options) {
            testing::Click(options, htmlFile);
            testing::Click(options, ok);
        });
        const WindowContext context{.state = state, .prompts = prompts};
        if (pair.session)
            RunSessionPrintOrExport(context);
        else
            RunRecipePrintOrExport(context, kReportFromRecipeWindow);
        EXPECT_EQ(testing::PendingModals(), 0);
        EXPECT_EQ(prompts.fileRequests.size(), 1u);
        if (!prompts.fileRequests.empty()) {
            EXPECT_EQ(prompts.fileRequests[0].suggestedName, name);
        }
        return path;
    }
};

// The names of the images a page links to, as a browser reads the links.
std::vector<std::string> LinkedImages(const std::string& page)
{
    static const std::regex kImage("<IMG SRC=\"([^\"]+)\"");
    std::vector<std::string> images;
    for (std::sregex_iterator i(page.begin(), page.end(), kImage), end; i != end; ++i)
        images.push_back(testing::PercentDecoded((*i)[1]));
    return images;
}

std::string Title(const std::string& page)
{
    std::smatch title;
    return std::regex_search(page, title, std::regex("<TITLE>([^<]*)</TITLE>", std::regex::icase)) ? title[1].str()
                                                                                                  : std::string();
}

// The bytes of each image the page links to, by name; an image not there
// fails the test.
std::map<std::string, std::vector<uint8_t>> ImagesOf(const std::string& pagePath)
{
    std::map<std::string, std::vector<uint8_t>> images;
    const std::string folder = fs::path(pagePath).parent_path().string();
    for (const std::string& name : LinkedImages(testing::ReadFileText(pagePath))) {
        const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(folder + "/" + name);
        EXPECT_TRUE(bytes) << name << " is not beside " << pagePath;
        if (bytes)
            images[name] = *bytes;
    }
    return images;
}

std::string Names(const std::map<std::string, std::vector<uint8_t>>& images)
{
    std::string names;
    for (const auto& image : images)
        names += image.first + " ";
    return names;
}

void ChartImagesWindowTest::ExpectEachPageKeepsItsOwnCharts(const PagePair& pair)
{
    // Each page and its charts as an export into a folder of its own gives them.
    std::vector<std::map<std::string, std::vector<uint8_t>>> alone;
    for (const Brew& brew : {pair.first, pair.second}) {
        testing::TempFolder own;
        alone.push_back(ImagesOf(Export(pair, brew, own.Path())));
        ASSERT_EQ(alone.back().size(), pair.session ? 2u : 1u);
    }
    for (const auto& image : alone[0])
        for (const auto& other : alone[1])
            ASSERT_NE(image.second, other.second) << "the two brews draw the same chart: the test shows nothing";

    testing::TempFolder shared;
    const std::string firstPage = Export(pair, pair.first, shared.Path());
    const std::string secondPage = Export(pair, pair.second, shared.Path());
    ASSERT_NE(firstPage, secondPage);
    const std::map<std::string, std::vector<uint8_t>> first = ImagesOf(firstPage);
    const std::map<std::string, std::vector<uint8_t>> second = ImagesOf(secondPage);
    // (Compared whole, not printed: the images are JPEG bytes.)
    EXPECT_TRUE(first == alone[0]) << "the first page does not show its own charts: " << Names(first);
    EXPECT_TRUE(second == alone[1]) << "the second page does not show its own charts: " << Names(second);
    for (const auto& image : first)
        EXPECT_EQ(second.count(image.first), 0u) << "both pages link " << image.first;
    // Each page still names its own brew.
    EXPECT_NE(Title(testing::ReadFileText(firstPage)).find(pair.first.name), std::string::npos);
    EXPECT_NE(Title(testing::ReadFileText(secondPage)).find(pair.second.name), std::string::npos);
}

TEST_F(ChartImagesWindowTest, PagesExportedToOneFolderEachKeepTheirOwnCharts)
{
    for (const PagePair& pair : kPairs) {
        SCOPED_TRACE(pair.what);
        ExpectEachPageKeepsItsOwnCharts(pair);
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
