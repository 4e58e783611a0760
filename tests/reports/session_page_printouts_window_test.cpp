// The Print buttons of the session's pages and of the simple mash pages: each
// is enabled and prints what its page shows, edits not yet taken by the
// session included. The printouts' lines are the printout tests'.

#include "reports/session_page_printouts_window.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "mash/simple_mash_form.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "recipe/recipe_form.h"
#include "recipe/recipe_window.h"
#include "session/bottling_page_form.h"
#include "session/session_efficiency_form.h"
#include "session/session_fermentation_form.h"
#include "session/session_figures.h"
#include "session/session_form.h"
#include "session/session_inventory_form.h"
#include "session/session_notes_form.h"
#include "session/session_window.h"
#include "shell/system_settings.h"
#include "support/fake_clock.h"
#include "support/recipe_builders.h"
#include "support/recording_print_device.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = SessionForm::Ctrl;

// Compares whole lines, so a line that only contains the text does not count.
bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The fixture keeps program files in a temporary folder, uses default system settings with US
// fluid and grain units, Fahrenheit and the non-professional mode, fixes the clock, and sends
// every print to one recording printer.
class PagePrintoutsTest : public WindowTest {
protected:
    PagePrintoutsTest()
    {
        // Program files are looked for in the empty temporary folder, so no database files exist
        // and the inventory finds nothing in stock.
        state.programFolder = folder.Path() + "/";
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        // These are set after ApplySystemSettings so they override its defaults; the expected
        // lines depend on them, such as "Water Qts" and "Recorded Volume (Gal)".
        state.liveSettings.usFluidUnits = 1;
        state.liveSettings.grainUnits = 1;
        state.liveSettings.fahrenheit = 1;
        state.liveSettings.professionalMode = 0;
        // A fixed time keeps the date-dependent parts of the printouts the same on every run.
        clock.now = LocalDateTime{2005, 3, 15, 10, 0, 0, 2};
        // Each printer dialog gets a new ForwardingPrinterChooser over the same recording chooser,
        // so every page's print lands in printers.recording.
        context.printers = [this](QWidget*) { return std::make_unique<ForwardingPrinterChooser>(printers); };
    }
    // The pages are closed before the session window, and the No answer is ready for any message
    // the close asks. Posted deferred deletes are then run, so the windows are destroyed before
    // the base teardown.
    void TearDown() override
    {
        // window is a QPointer: it is null when no session was opened or the window is already
        // gone.
        if (window != nullptr) {
            CloseWindowsOver(window);
            prompts.messageAnswers = {MessageAnswer::No};
            window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WindowTest::TearDown();
    }

    // A session as Open Session leaves it, in its window.
    void OpenSession()
    {
        // NewSession resets the recipe, the session and their snapshots from the settings; the
        // lines after it set the values the printouts are checked against.
        NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
                   state.liveSettings);
        SetText(state.recipe.name, "Pale Ale");
        state.recipe.batchSize = 5.0f;
        state.recipe.grainCount = 1;
        state.recipe.grains[0] = MakeGrain("Pale Malt", "UK", 9.0f);
        // Bottling defaults are set for the same 5.0 as the batch size.
        ResetBottlingDefaults(state.session, 5.0f);
        state.recipe.documentOpenedFromFile = 1;
        window = CreateSessionWindow(context, {}, clock);
        window->show();
    }

    // Clicks the session window's button and expects exactly one visible window with that title.
    // It returns null when there is none, so callers stop at their ASSERT_NE.
    QWidget* OpenPage(int button, const char* title)
    {
        Click(window, button);
        const std::vector<QWidget*> pages = VisibleWindowsTitled(title);
        EXPECT_EQ(pages.size(), 1u) << title;
        return pages.empty() ? nullptr : pages[0];
    }

    // Print on the page: its printout's title and lines.
    std::vector<std::string> Print(QWidget* page, std::string& title)
    {
        // Clearing the recording makes the checks below see only this print.
        printers.recording = {};
        // The fermentation form's Print id is used on every page, so all these pages share it.
        EXPECT_TRUE(IsControlEnabled(page, SessionFermentationForm::Ctrl::Print));
        Click(page, SessionFermentationForm::Ctrl::Print);
        EXPECT_EQ(printers.recording.documents.size(), 1u);
        EXPECT_TRUE(printers.recording.problems.empty());
        // The title is the first text on the first printed page, or empty when nothing printed.
        title = printers.Pages().empty() ? "" : printers.Pages()[0].texts[0].text;
        return PrintedLines(printers);
    }

    TempFolder folder;
    FakeClock clock;
    RecordingPrinterChooser printers;
    WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
    QPointer<QWidget> window;
};

TEST_F(PagePrintoutsTest, EachSessionPagePrintsWhatItShows)
{
    OpenSession();
    std::string title;

    // The fermentation page prints its working copy before OK.
    QWidget* page = OpenPage(C::Fermentation, "Brewing Session - Fermentation Specifics");
    ASSERT_NE(page, nullptr);
    ReplaceText(page, SessionFermentationForm::Ctrl::LagTime, "9");
    std::vector<std::string> lines = Print(page, title);
    EXPECT_EQ(title, "Kettrel Brewing Session - Fermentation Details");
    EXPECT_TRUE(Has(lines, "Lag Time:\t9.00 hours"));
    EXPECT_TRUE(Has(lines, "Recipe:\tPale Ale"));
    // The session still lacks the typed 9, so the printout came from the page's working copy.
    EXPECT_NE(state.session.fermentation.lagHours, 9);

    page = OpenPage(C::Bottling, BottlingPageForm::kCaption);
    ASSERT_NE(page, nullptr);
    ReplaceText(page, BottlingPageForm::Ctrl::Co2Volumes, "2.70");
    lines = Print(page, title);
    EXPECT_EQ(title, "Kettrel Brewing Session - Bottling Details Printout");
    EXPECT_TRUE(Has(lines, "Desired Carbonation Level:\t2.70 Volumes CO2"));

    page = OpenPage(C::Notes, SessionNotesForm::kCaption);
    ASSERT_NE(page, nullptr);
    ReplaceText(page, SessionNotesForm::Ctrl::MashNotes, "Printed before OK.");
    lines = Print(page, title);
    EXPECT_EQ(title, "Kettrel Brewing Session - Additional Notes");
    EXPECT_TRUE(Has(lines, "Mash Notes"));
    EXPECT_TRUE(Has(lines, "Printed before OK."));

    // No database files: the malt is not in stock.
    page = OpenPage(C::Inventory, SessionInventoryForm::kCaption);
    ASSERT_NE(page, nullptr);
    lines = Print(page, title);
    EXPECT_EQ(title, "Kettrel Inventory Analysis For Brewing Session");
    // The grain's 9.00 is printed with 0.00 beside it, because the empty folder has no stock.
    EXPECT_TRUE(Has(lines, "Pale Malt - UK\t9.00\t0.00\t9.00"));

    page = OpenPage(C::EfficiencyPage, "Efficiency Calculator");
    ASSERT_NE(page, nullptr);
    ReplaceText(page, SessionEfficiencyForm::Ctrl::RecordedVolume, "4.5");
    lines = Print(page, title);
    EXPECT_EQ(title, "Kettrel Brewing Session - Mash Efficiency Details Printout");
    EXPECT_TRUE(Has(lines, "Recorded Volume (Gal):\t4.50"));

    page = OpenPage(C::MashSchedule, "Brewing Session - Simple Mash Schedule and Infusion Specifics");
    ASSERT_NE(page, nullptr);
    ReplaceText(page, SimpleMashForm::Ctrl::Water, "13");
    lines = Print(page, title);
    EXPECT_EQ(title, "Kettrel Brewing Session - Mash Details Printout");
    EXPECT_TRUE(Has(lines, "Water Qts:\t13.00\t- Before Additional Infusions"));
    // The session's mash printout has a "Brewing Date:" line; the recipe's version checked below
    // has none.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("Brewing Date:\t"); }));
}

TEST_F(PagePrintoutsTest, TheRecipesSimpleMashPagePrintsTheRecipesDetails)
{
    NewRecipe(state.recipe, state.recipeSnapshot, state.settingsBlock, state.liveSettings);
    SetText(state.recipe.name, "Pale Ale");
    state.recipe.grains[0] = MakeGrain("Pale Malt", "US", 10.0f);
    state.recipe.grainCount = 1;
    state.recipe.documentOpenedFromFile = 1;
    // The recipe window is held in its own pointer; TearDown only closes the session window, which
    // stays null in this test.
    QPointer<QWidget> recipeWindow = CreateRecipeWindow(context, {});
    recipeWindow->show();
    Click(recipeWindow, RecipeForm::Ctrl::MashSchedule);
    const std::vector<QWidget*> pages = VisibleWindowsTitled("Recipe Formulation - Simple Mash Schedule");
    ASSERT_EQ(pages.size(), 1u);
    ReplaceText(pages[0], SimpleMashForm::Ctrl::Water, "12");

    std::string title;
    const std::vector<std::string> lines = Print(pages[0], title);
    EXPECT_EQ(title, "Kettrel Recipe - Mash Details Printout");
    EXPECT_TRUE(Has(lines, "Water Qts:\t12.00\t- Before Additional Infusions"));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("Total Mash Volume Gal:\t") && l.ends_with(" - Dough-in Infusion Only");
    }));
    for (const std::string& line : lines)
        EXPECT_FALSE(line.starts_with("Brewing Date")) << line;
    // Deleted here because the fixture's teardown does not know about this window.
    delete recipeWindow.data();
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
