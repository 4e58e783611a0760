// The session window over its form: the template holds every control the
// form names, the figures are read-only, the menu routes to the form, the
// mash page opens once and closes with the window, "Pick It!" opens the
// calendar, and closing asks the save question. The session's rules are the
// form's tests.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "databases/database_tables.h"
#include "mash/mash_test_support.h"
#include "mash/simple_mash.h"
#include "mash/simple_mash_form.h"
#include "mash/step_mash_form.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "platform/controls.h"
#include "platform/tab_list_box.h"
#include "platform/window_context.h"
#include "recipe/extras_page_form.h"
#include "recipe/recipe_form.h"
#include "recipe/style_guideline.h"
#include "reports/recipe_print_options_form.h"
#include "model/open_page_guard.h"
#include "session/session_form.h"
#include "session/session_print_options_form.h"
#include "session/session_window.h"
#include "shell/system_settings.h"
#include "support/fake_clock.h"
#include "support/document_visits_ui.h"
#include "support/list_headings_ui.h"
#include "support/recipe_builders.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = SessionForm::Ctrl;

// Title of the recipe page that the Ingredients button opens from the session. Several tests look
// the page up by it through VisibleWindowsTitled, so it must match the page's caption character
// for character.
constexpr const char* kIngredientsTitle = "Kettrel Brewing Session / Recipe Formulation and Modification";
// Title of the extras page that the ingredient page's ExtrasAndNotes button opens. The extras
// tests find that window by this exact text.
constexpr const char* kExtrasTitle = "Brewing Session / Recipe Formulation - Extra Ingredients and Notes";

// The figure controls that the first test requires to be QLineEdits in read-only mode. A control
// added to this list must be a line edit, or that test's ASSERT fails on the cast.
constexpr int kFigures[] = {C::BrewDate,      C::Name,          C::BatchSize,       C::BoilTime, C::Ibu,
                            C::Colour,        C::EstimatedOg,   C::EstimatedPlato,  C::ActualOg, C::ActualOgPlato,
                            C::ActualFg,      C::ActualFgPlato, C::Efficiency,      C::AlcoholByWeight,
                            C::AlcoholByVolume, C::Adf,         C::Rdf};

// Each test builds a fresh fixture, so its temp folder, fake clock and close counter start anew.
// The state and prompts it uses come from WindowTest.
class SessionWindowTest : public WindowTest {
protected:
    // Puts the program folder in a temp folder, applies default settings with brewer "Ann", fixes
    // the clock and starts a new session. The first window then shows "Ann" as head brewer and the
    // clock's date as brew date.
    SessionWindowTest()
    {
        // The trailing slash matters because MaltDatabasePath is built from this folder in the
        // finalizing test.
        state.programFolder = folder.Path() + "/";
        DefaultSystemSettings(state.settingsBlock);
        SetText(state.settingsBlock.brewerName, "Ann");
        // The settings block is filled before it is applied, so the live settings already carry
        // the brewer name when NewSession runs on the next lines.
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        // The brew date shown in the window comes from this clock, which is why several tests
        // expect "Tuesday March 15, 2005".
        clock.now = LocalDateTime{2005, 3, 15, 10, 0, 0, 2};
        // Called before any window opens, so every test starts from an empty session. The loop
        // test later calls it again to clear what the last pass left behind.
        NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
                   state.liveSettings);
    }

    // A session as Open Session leaves it: a recipe with grain, from a file.
    void LoadSession()
    {
        // The 9 lb of grain and 12 of dough-in water for a 5 gallon batch are the base of every
        // scaled figure below. Doubling the batch gives 18 and 24, and tripling it gives 27 and
        // 36.
        SetText(state.recipe.name, "Pale Ale");
        state.recipe.batchSize = 5.0f;
        state.recipe.grainCount = 1;
        state.recipe.grains[0] = MakeGrain("Pale Malt", "UK", 9.0f);
        state.recipe.simpleMash.doughInWater = 12.0f;
        state.session.brewDay = 5;
        state.session.brewMonth = 3;
        state.session.brewYear = 2005;
        // The session is marked as read from a file, unlike the bare session the constructor
        // makes.
        state.recipe.documentOpenedFromFile = 1;
    }

    // Opens the session window from a context over the fixture's state and prompts. Each close
    // notice from the window bumps closedNotices, so a test can check that closing reported
    // exactly once.
    QWidget* Open()
    {
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        // The lambda holds this, so the fixture must outlive the window. Every test therefore
        // closes its window before the fixture goes.
        QWidget* window = CreateSessionWindow(context, [this] { ++closedNotices; }, clock);
        // The window is shown at once, so the visibility checks in the tests apply to it and to
        // the pages it opens.
        window->show();
        return window;
    }

    TempFolder folder;
    FakeClock clock;
    // Incremented by the close callback passed to CreateSessionWindow; the tests expect 1 after a
    // single close.
    int closedNotices = 0;
};

TEST_F(SessionWindowTest, TheTemplateHoldsEveryControlAndTheFiguresAreReadOnly)
{
    // QPointer is used so the test can see the window become null after its deferred delete.
    QPointer<QWidget> window = Open();
    EXPECT_EQ(window->windowTitle(), SessionForm::kCaption);
    // The loop covers every named control, including the style guideline group ids. The id is
    // streamed on failure so the missing control can be named.
    for (const int ctrl :
         {C::PickDate, C::HeadBrewer, C::AssistantBrewer, C::PickRecipe, C::AllGrain, C::Extract, C::Partial,
          C::BatchSizeLabel, C::ColourLabel, C::ColourUnitLabel, C::EfficiencyLabel, C::Ingredients,
          C::MashSchedule, C::WaterNeeded, C::WaterProfile, C::EfficiencyPage, C::Fermentation, C::Bottling,
          C::Notes, C::Inventory, C::Finalize, C::Save, C::Print, C::Help, C::Exit, kStyleGuideSetId,
          kStyleCategoryId, kStyleNameId, kStyleOgMinId, kStyleOgMaxId, kStyleIbuMinId, kStyleIbuMaxId,
          kStyleColourMinId, kStyleColourMaxId, kStyleAleRadioId, kStyleLagerRadioId, kStyleCiderRadioId,
          kStyleMeadRadioId, kStyleMixedRadioId}) {
        EXPECT_NE(FindControlIfAny(window, ctrl), nullptr) << ctrl;
    }
    for (const int ctrl : kFigures) {
        // qobject_cast gives null for a control that is not a line edit, and the ASSERT then stops
        // the loop on that id.
        auto* edit = qobject_cast<QLineEdit*>(FindControlIfAny(window, ctrl));
        ASSERT_NE(edit, nullptr) << ctrl;
        EXPECT_TRUE(edit->isReadOnly()) << ctrl;
    }
    EXPECT_EQ(ControlText(window, C::BrewDate), "Tuesday March 15, 2005");
    EXPECT_EQ(ControlText(window, C::HeadBrewer), "Ann");
    // Typing into a figure leaves it as it is.
    TypeInto(window, C::BrewDate, "x");
    EXPECT_EQ(ControlText(window, C::BrewDate), "Tuesday March 15, 2005");
    // Typing a name reaches the session.
    ReplaceText(window, C::HeadBrewer, "Cy");
    EXPECT_EQ(TextOf(state.session.headBrewer), "Cy");

    // In this fresh, unloaded session the Save and MashSchedule buttons are disabled. The tests
    // that call LoadSession find MashSchedule enabled, and with a file path set they find Save
    // enabled.
    EXPECT_FALSE(IsControlEnabled(window, C::Save));
    EXPECT_FALSE(IsControlEnabled(window, C::MashSchedule));
    const auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // The first menu's actions, in order. The assertions take index 2 as "&Save", index 4 as Print
    // / Export and index 5 as Exit, which this test triggers to close.
    QList<QAction*> items = bar->actions().at(0)->menu()->actions();
    // The index-based checks below depend on this count of six.
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[2]->text(), "&Save");
    EXPECT_TRUE(items[2]->isEnabled());
    EXPECT_TRUE(items[4]->isEnabled());

    // The typed name is a change: Exit asks, and No closes.
    prompts.messageAnswers = {MessageAnswer::No};
    // Exit on a changed session asks the save question. The queued No answers it, so the window
    // closes without saving.
    items[5]->trigger();
    // Deferred deletes are run by hand so the deleteLater done on close takes effect and the
    // QPointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(closedNotices, 1);
    // Exactly one prompt was recorded: the save question.
    ASSERT_EQ(prompts.messages.size(), 1u);
}

TEST_F(SessionWindowTest, PrintExportOpensThePrintOptionsOverTheWindow)
{
    LoadSession();
    std::vector<QWidget*> owners;
    // Checks the dialog's caption, records its parent and cancels it. Both opening paths, button
    // and menu, run through this same handler.
    const auto cancelOptions = [&owners](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), SessionPrintOptionsForm::kCaption);
        owners.push_back(dialog->parentWidget());
        Click(dialog, SessionPrintOptionsForm::Ctrl::Cancel);
    };
    QPointer<QWidget> window = Open();
    ASSERT_TRUE(IsControlEnabled(window, C::Print));
    // Each ExpectModal queues one handler for the next modal dialog. Two are queued in turn, one
    // before each way of opening the print options.
    ExpectModal(cancelOptions);
    Click(window, C::Print);
    QList<QAction*> items = window->findChild<QMenuBar*>()->actions().at(0)->menu()->actions();
    ASSERT_EQ(items[4]->text(), "&Print / Export");
    EXPECT_TRUE(items[4]->isEnabled());
    ExpectModal(cancelOptions);
    items[4]->trigger();
    // No handler left queued means both the button and the menu item actually opened a modal
    // dialog.
    EXPECT_EQ(PendingModals(), 0);
    // Both dialogs must be parented to the session window itself.
    EXPECT_EQ(owners, (std::vector<QWidget*>{window, window}));
    // Windows still open over the session are closed first, since the session's close refuses
    // while one of its pages is open, as the mash test shows.
    CloseWindowsOver(window);
    window->close();
}

TEST_F(SessionWindowTest, TheMashPageOpensOnceAndTheWindowClosesAfterIt)
{
    LoadSession();
    QPointer<QWidget> window = Open();
    EXPECT_EQ(ControlText(window, C::Name), "Pale Ale");
    ASSERT_TRUE(IsControlEnabled(window, C::MashSchedule));
    const QString title = "Brewing Session - Simple Mash Schedule and Infusion Specifics";
    Click(window, C::MashSchedule);
    // The second click must bring the open page forward rather than create another, so exactly one
    // window bears the title.
    Click(window, C::MashSchedule);
    EXPECT_EQ(VisibleWindowsTitled(title).size(), 1u);

    // The window's close waits for the page, which it names and brings
    // forward; once the page is closed, nothing changed and nothing is asked.
    EXPECT_FALSE(window->close());
    // The single recorded message is the refusal naming the mash page, built by
    // OpenPageRefusalText from the page's title.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, OpenPageRefusalText(title.toStdString()));
    ASSERT_EQ(VisibleWindowsTitled(title).size(), 1u);
    // Cancel on the mash page leaves the session unchanged, so the later close asks no save
    // question.
    Click(VisibleWindowsTitled(title).at(0), SimpleMashForm::Ctrl::Cancel);
    // The refusal message is cleared first, so the check below sees only prompts raised by the
    // final close.
    prompts.messages.clear();
    CloseWindowsOver(window);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(VisibleWindowsTitled(title).empty());
    EXPECT_TRUE(prompts.messages.empty());
}

// A page counts as open only while its window is there: one gone without
// its closing notice never keeps the session from closing, nor from its
// document commands, whether the brewer opens it anew with its button
// first or closes the session (or gives New) at once.
TEST_F(SessionWindowTest, APageWhoseWindowIsGoneWithoutItsNoticeNeverCountsAsOpen)
{
    // Pages that the session window opens directly, each with the exact title the window it opens
    // bears.
    const struct {
        int button;
        const char* title;
    } pages[] = {{C::Bottling, "Brewing Session - Bottling and Kegging"},
                 {C::Notes, "Brewing Session Notes"},
                 {C::Fermentation, "Brewing Session - Fermentation Specifics"},
                 {C::WaterNeeded, "Brewing Session - Water Needed"}};
    // What follows the silent loss of the page: reopen it and close it, close the session at once,
    // or give New at once.
    enum class Then { ReopenAndClose, Close, New };
    // Every page is tried with every follow-up, twelve passes in all, each opening and closing its
    // own session window.
    for (const auto& page : pages) {
        for (const Then then : {Then::ReopenAndClose, Then::Close, Then::New}) {
            SCOPED_TRACE(std::string(page.title) + (then == Then::ReopenAndClose ? ", opened again" :
                                                    then == Then::Close          ? ", the session closed at once"
                                                                                 : ", New at once"));
            // Reloaded each pass because the New case clears the session and the save question may
            // have reset other parts.
            LoadSession();
            prompts.messages.clear();
            QPointer<QWidget> window = Open();
            // The set of visible windows before the click lets NewWindow pick out the one page the
            // click added.
            const std::set<QWidget*> before = VisibleWindows();
            Click(window, page.button);
            QPointer<QWidget> shown = NewWindow(before);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->windowTitle().toStdString(), page.title);
            // Gone without a word, as a window destroyed by another way out.
            delete shown.data();
            // Deferred deletes are run so anything posted for the deleted page is processed before
            // the next step.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            if (then == Then::ReopenAndClose) {
                // Its button opens it again, and it closes as ever.
                Click(window, page.button);
                // The button must open a fresh page rather than treat the deleted one as still
                // open.
                ASSERT_EQ(VisibleWindowsTitled(page.title).size(), 1u);
                VisibleWindowsTitled(page.title).at(0)->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_TRUE(VisibleWindowsTitled(page.title).empty());
            } else if (then == Then::New) {
                // A new session takes the loaded one's place.
                EXPECT_EQ(ControlText(window, C::Name), "Pale Ale");
                // New replaces the loaded session with an empty one in the same window, so the
                // QPointer stays valid and the name clears.
                GiveCommand(window, C::New);
                ASSERT_FALSE(window.isNull());
                EXPECT_EQ(ControlText(window, C::Name), "");
            }

            // The loaded or new session counts as changed, so close asks to save, and No lets it
            // close.
            prompts.messageAnswers = {MessageAnswer::No};  // a changed session: not saved
            // close() returns true only when no page is counted as open. The deleted page must
            // therefore not block it.
            EXPECT_TRUE(window->close());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(window.isNull());
            // None of the recorded messages may be an open-page refusal for the page that is gone.
            for (const testing::RecordedMessage& message : prompts.messages)
                EXPECT_FALSE(message.text.starts_with("Please close")) << message.text;
            // Answers left unused are cleared so the next pass starts with an empty queue.
            prompts.messageAnswers.clear();
        }
    }
}

TEST_F(SessionWindowTest, TheSessionsWaterFollowsWhatItsMashPagesTake)
{
    using M = SimpleMashForm::Ctrl;
    using S = StepScheduleForm::Ctrl;
    LoadSession();
    // A one-step heat-infusion schedule is set before the window opens, for the step mash editor
    // that Revert brings up.
    state.recipe.mash.steps[0] = MashStep("Dough In", kMashHeatInfusion, 152, 152, 0);
    state.recipe.mash.stepCount = 1;
    QPointer<QWidget> window = Open();
    Click(window, C::MashSchedule);
    const QString title = "Brewing Session - Simple Mash Schedule and Infusion Specifics";
    QPointer<QWidget> mash = VisibleWindowsTitled(title).at(0);
    // The session's mash water follows the typed quarts divided by four: 16 gives 4.0 here, and 18
    // gives 4.5 below.
    ReplaceText(mash, M::Water, "16");
    EXPECT_FLOAT_EQ(state.session.waterUsage.mashWater, 4.0f);

    // Switched to the step mash, the editor the window opens in its place
    // works for the session too.
    Click(mash, M::Revert);
    // Revert closes the simple mash page by deferred delete. Running the queue leaves only the
    // step editor to find.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::vector<QWidget*> editors = VisibleWindowsTitled(StepMashForm::kSessionTitle);
    ASSERT_EQ(editors.size(), 1u);
    ReplaceText(editors[0], S::WaterQuarts, "18");
    EXPECT_FLOAT_EQ(state.session.waterUsage.mashWater, 4.5f);
    prompts.messageAnswers = {MessageAnswer::No};
    CloseWindowsOver(window);
    window->close();
}

TEST_F(SessionWindowTest, EditIngredientsOpensThePageWhoseEditsTheHeaderShows)
{
    LoadSession();
    QPointer<QWidget> window = Open();
    Click(window, C::Ingredients);
    // This is the same text as kIngredientsTitle.
    const QString title = "Kettrel Brewing Session / Recipe Formulation and Modification";
    const std::vector<QWidget*> pages = VisibleWindowsTitled(title);
    ASSERT_EQ(pages.size(), 1u);
    QPointer<QWidget> page = pages[0];
    ReplaceText(page, RecipeForm::Ctrl::Name, "Brown Ale");
    // Exit keeps the page's edits, so the new name reaches the session header once the page is
    // deleted.
    Click(page, RecipeForm::Ctrl::Exit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(ControlText(window, C::Name), "Brown Ale");

    // Cancel on the page puts the name back.
    Click(window, C::Ingredients);
    page = VisibleWindowsTitled(title).at(0);
    ReplaceText(page, RecipeForm::Ctrl::Name, "Stout");
    // Cancel drops the page's edits, so the header keeps "Brown Ale" from the earlier Exit rather
    // than "Stout".
    Click(page, RecipeForm::Ctrl::CancelButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ControlText(window, C::Name), "Brown Ale");
    prompts.messageAnswers = {MessageAnswer::No};
    CloseWindowsOver(window);
    window->close();
}

// The brewer's path: the mash page open beside the ingredient page, the
// ingredients locked to the batch size, the batch doubled, then Cancel. The
// mash page shows the water it showed before, and Save writes the file it
// wrote before the page opened.
TEST_F(SessionWindowTest, CancelAfterALockedRescaleLeavesTheMashPageAndTheFileAsTheyWere)
{
    LoadSession();
    // With a file path the Save button is enabled, and the first Save writes the bytes used as the
    // baseline.
    state.session.filePath = folder.File("pale.brw");
    QPointer<QWidget> window = Open();
    ASSERT_TRUE(IsControlEnabled(window, C::Save));
    Click(window, C::Save);
    // The file as saved before any page opened. After Cancel, Save must write the same bytes
    // again.
    const std::optional<std::vector<uint8_t>> before = ReadWholeFile(state.session.filePath);
    ASSERT_TRUE(before.has_value());

    Click(window, C::MashSchedule);
    QWidget* mash = VisibleWindowsTitled("Brewing Session - Simple Mash Schedule and Infusion Specifics").at(0);
    using M = SimpleMashForm::Ctrl;
    // The mash page shows the recipe's 12 quarts of dough-in water with two decimals.
    EXPECT_EQ(ControlText(mash, M::Water), "12.00");

    Click(window, C::Ingredients);
    QPointer<QWidget> page = VisibleWindowsTitled(kIngredientsTitle).at(0);
    // With the lock on, a batch size change scales the recipe. 5 to 10 gallons doubles the 9 lb of
    // grain to 18 and the 12 quarts to 24.
    Click(page, RecipeForm::Ctrl::LockToBatchSize);
    ReplaceText(page, RecipeForm::Ctrl::BatchSize, "10");
    // The grain, the record's water and the mash page's water have doubled.
    EXPECT_FLOAT_EQ(state.recipe.grains[0].weight, 18.0f);
    EXPECT_FLOAT_EQ(state.recipe.simpleMash.doughInWater, 24.0f);
    // The already open mash page follows the record's water at once, while the ingredient page is
    // still open.
    EXPECT_EQ(ControlText(mash, M::Water), "24.00");

    Click(page, RecipeForm::Ctrl::CancelButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(page.isNull());
    // Cancel restores the record and the mash page together, back to 12.00 and 12.
    EXPECT_EQ(ControlText(mash, M::Water), "12.00");
    EXPECT_FLOAT_EQ(state.recipe.simpleMash.doughInWater, 12.0f);
    Click(window, C::Save);
    // Byte-for-byte equality shows that no scaled figure survived in what Save writes.
    EXPECT_EQ(ReadWholeFile(state.session.filePath), before);

    // Read again, the session holds its 12 quarts over 9 lb.
    auto recipe = std::make_unique<CurrentRecipe>();
    // Fresh records read the saved file back, so the checks see the file and not the live state.
    auto session = std::make_unique<CurrentSession>();
    ASSERT_EQ(ReadSessionFile(state.session.filePath, *recipe, *session, state.settingsBlock), DocumentRead::Read);
    EXPECT_FLOAT_EQ(recipe->simpleMash.doughInWater, 12.0f);
    EXPECT_FLOAT_EQ(session->waterUsage.mashWater, 3.0f);
    // The ratio is quarts per pound: 12 over 9.
    EXPECT_FLOAT_EQ(session->waterUsage.mashRatio, 12.0f / 9.0f);
        prompts.messageAnswers = {MessageAnswer::No};
    CloseWindowsOver(window);
    window->close();
}

// The mash page's own dialogs (Calc Dough In, Hydro Calc) leave the session's
// other pages usable: a grain change made on the ingredient page while one
// runs shows on the mash page once the dialog is over, as it shows at once
// without one.
TEST_F(SessionWindowTest, TheMashPageShowsAGrainChangeMadeUnderItsOwnDialog)
{
    using M = SimpleMashForm::Ctrl;
    LoadSession();
    QPointer<QWidget> window = Open();
    Click(window, C::MashSchedule);
    // SimpleMashForm::kSessionTitle names the same page that other tests find by its literal
    // title.
    QPointer<QWidget> mash = VisibleWindowsTitled(SimpleMashForm::kSessionTitle).at(0);
    Click(window, C::Ingredients);
    QPointer<QWidget> page = VisibleWindowsTitled(kIngredientsTitle).at(0);
    // The lock makes each batch size typed under a dialog rescale the grain and the water.
    Click(page, RecipeForm::Ctrl::LockToBatchSize);
    struct Case {
        int button;
        const char* batchSize;
        const char* grain;
        const char* water;
    };
    // 9 lb and 12 quarts for 5 gallons, scaled with the batch.
    for (const Case& c : {Case{M::CalcDoughIn, "10", " 18.00", "24.00"}, Case{M::HydroCalc, "15", " 27.00", "36.00"}}) {
        SCOPED_TRACE(c.button);
        bool ran = false;
        // The handler runs while the mash page's modal dialog is up, edits the ingredient page
        // from there, then rejects the dialog so the click returns.
        ExpectModal([&](QWidget* dialog) {
            ran = true;
            ReplaceText(page, RecipeForm::Ctrl::BatchSize, c.batchSize);
            static_cast<QDialog*>(dialog)->reject();
        });
        Click(mash, c.button);
        // Proves the button opened a modal dialog, so the change was made while that dialog ran.
        ASSERT_TRUE(ran);
        EXPECT_EQ(ControlText(mash, M::GrainWeight), c.grain);
        EXPECT_EQ(ControlText(mash, M::Water), c.water);
    }
    // What the page shows is what it keeps.
    Click(mash, M::Ok);
    Click(page, RecipeForm::Ctrl::Exit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FLOAT_EQ(state.recipe.simpleMash.doughInWater, 36.0f);
    // 36 quarts over four gives 9.0.
    EXPECT_FLOAT_EQ(state.session.waterUsage.mashWater, 9.0f);
    prompts.messageAnswers = {MessageAnswer::No};
        CloseWindowsOver(window);
        window->close();
}

TEST_F(SessionWindowTest, ClosingRightAfterFinalizingAsksNothingAndTheFileHoldsIt)
{
    LoadSession();
    state.session.filePath = folder.File("pale.brw");
    MaltTable malts;
    // The database holds the recipe's own malt with 20 in stock, so finalizing has a slot to draw
    // the grain from.
    malts.slots[0] = state.recipe.grains[0].malt;
    malts.slots[0].stock = 20.0f;
    malts.count = 1;
    // Written where the session looks for its malt database, in the program folder the fixture set
    // up.
    ASSERT_TRUE(WriteDatabaseFile(MaltDatabasePath(state.programFolder), malts));
    QPointer<QWidget> window = Open();
    // Saving first means only finalizing changes the session before the close.
    Click(window, C::Save);
    ASSERT_TRUE(prompts.messages.empty());

    // Yes to finalizing, and no waiting for the yeast the session lacks.
    prompts.messageAnswers = {MessageAnswer::Yes, MessageAnswer::No};
    Click(window, C::Finalize);
    // Three messages are recorded: the two questions answered Yes and No, then the success notice.
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[2].text, "Database(s) successfully updated!");
    // Once finalized, the button is disabled, so the inventory cannot be drawn twice.
    EXPECT_FALSE(IsControlEnabled(window, C::Finalize));

    prompts.messages.clear();
    CloseWindowsOver(window);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // Finalizing saved the session, so the close finds nothing to ask.
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(closedNotices, 1);

    auto recipe = std::make_unique<CurrentRecipe>();
    auto session = std::make_unique<CurrentSession>();
    ASSERT_EQ(ReadSessionFile(folder.File("pale.brw"), *recipe, *session, state.settingsBlock), DocumentRead::Read);
    EXPECT_EQ(session->inventoryFinalized, 1);
    EXPECT_EQ(TextOf(recipe->name), "Pale Ale");
    auto read = std::make_unique<MaltTable>();
    ReadDatabaseFile(MaltDatabasePath(state.programFolder), *read);
    // 20 in stock less the 9 lb of grain leaves 11.
    EXPECT_EQ(read->slots[0].stock, 11.0f);
}

// The page's Print / Export writes the name just typed, before the page's OK
// takes it; Cancel then puts the session's name back all the same.
TEST_F(SessionWindowTest, IngredientPagePrintExportTakesTheNameJustTyped)
{
    LoadSession();
    QPointer<QWidget> window = Open();
    Click(window, C::Ingredients);
    QPointer<QWidget> page = VisibleWindowsTitled(kIngredientsTitle).at(0);
    // A long name with spaces checks that the suggested file name and the report heading carry it
    // whole.
    const std::string name = "Summer Ale With Elderflower And Lemon Zest From The Garden";
    ReplaceText(page, RecipeForm::Ctrl::Name, QString::fromStdString(name));
    const std::string path = folder.File(name + ".txt");
    // The print options handler picks the text-file output and confirms, and the path request that
    // follows is answered from pathAnswers.
    ExpectModal([](QWidget* options) {
        Click(options, RecipePrintOptionsForm::Ctrl::TextFile);
        Click(options, RecipePrintOptionsForm::Ctrl::Ok);
    });
    prompts.pathAnswers = {path};
    Click(page, RecipeForm::Ctrl::Print);
    EXPECT_EQ(PendingModals(), 0);
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    // The save dialog is offered the name typed on the page, not the session's "Pale Ale".
    EXPECT_EQ(prompts.fileRequests[0].suggestedName, name);
    const std::optional<std::vector<uint8_t>> report = ReadWholeFile(path);
    ASSERT_TRUE(report);
    const std::string text(report->begin(), report->end());
    // The report's first line, up to the first carriage return, must be exactly the typed name.
    EXPECT_EQ(text.substr(0, text.find('\r')), name);

    Click(page, RecipeForm::Ctrl::CancelButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
    // Both the record and the header are back to the name held before the page opened.
    EXPECT_EQ(TextOf(state.recipe.name), "Pale Ale");
    EXPECT_EQ(ControlText(window, C::Name), "Pale Ale");
    CloseWindowsOver(window);
    window->close();
}

// What the brewer typed on the open mash page stays when the ingredient page
// opens and closes beside it, whether that page ends with OK or Cancel: the
// mash page's OK and Save write the figures typed, not the ones the schedule
// held before.
TEST_F(SessionWindowTest, FiguresTypedOnTheMashPageOutliveTheIngredientPage)
{
    using M = SimpleMashForm::Ctrl;
    // Each way the ingredient page can end, run as its own pass with its own file.
    const struct {
        const char* ending;
        int button;
    } endings[] = {{"Cancel", RecipeForm::Ctrl::CancelButton}, {"OK", RecipeForm::Ctrl::Exit}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.ending);
        // Each pass restarts from an empty session so the first pass's saved figures cannot leak
        // into the second.
        NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
                   state.liveSettings);
        LoadSession();
        // Rest and mash-out values the page shows as its starting figures, checked on the lines
        // below.
        state.recipe.simpleMash.saccharificationRest = {152, 60};
        state.recipe.simpleMash.mashOut = {168, 10};
        state.recipe.simpleMash.doughInWater = 12.5f;
        // A file of its own, which this window never read.
        state.session.filePath = folder.File(std::string("typed ") + ending.ending + ".brw");
        // The version is cleared along with the new path, since this window never read that file.
        state.session.fileVersion = {};
        QPointer<QWidget> window = Open();
        QPointer<QWidget> mash;
        // Wrapped so a fatal failure in the lookup stops the test instead of using a null page.
        ASSERT_NO_FATAL_FAILURE({
            Click(window, C::MashSchedule);
            mash = VisibleWindowsTitled("Brewing Session - Simple Mash Schedule and Infusion Specifics").at(0);
        });
        ASSERT_EQ(ControlText(mash, M::SaccharificationTemp), "152");
        ASSERT_EQ(ControlText(mash, M::Water), "12.50");
        ReplaceText(mash, M::SaccharificationTemp, "154");
        // Leaving the field commits the typed temperature, as a brewer tabbing away would.
        LeaveField(mash, M::SaccharificationTemp);
        ReplaceText(mash, M::Water, "14");
        LeaveField(mash, M::Water);

        Click(window, C::Ingredients);
        QPointer<QWidget> page = VisibleWindowsTitled(kIngredientsTitle).at(0);
        Click(page, ending.button);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(page.isNull());
        // The typed figures survive the ingredient page's end, whichever button ended it.
        EXPECT_EQ(ControlText(mash, M::SaccharificationTemp), "154");
        EXPECT_EQ(ControlText(mash, M::Water), "14.00");

        // OK on the mash page commits 154 and 14 quarts before Save writes the file.
        Click(mash, M::Ok);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(mash.isNull());
        Click(window, C::Save);
        auto recipe = std::make_unique<CurrentRecipe>();
        auto session = std::make_unique<CurrentSession>();
        ASSERT_EQ(ReadSessionFile(state.session.filePath, *recipe, *session, state.settingsBlock),
                  DocumentRead::Read);
        EXPECT_EQ(recipe->simpleMash.saccharificationRest.temperatureF, 154);
        EXPECT_FLOAT_EQ(recipe->simpleMash.doughInWater, 14.0f);
        // 14 quarts over four gives 3.5.
        EXPECT_FLOAT_EQ(session->waterUsage.mashWater, 3.5f);

        // Opened again, the page shows what was saved.
        Click(window, C::MashSchedule);
        mash = VisibleWindowsTitled("Brewing Session - Simple Mash Schedule and Infusion Specifics").at(0);
        EXPECT_EQ(ControlText(mash, M::SaccharificationTemp), "154");
        EXPECT_EQ(ControlText(mash, M::Water), "14.00");
        Click(mash, M::Cancel);
        prompts.messageAnswers = {MessageAnswer::No};
        CloseWindowsOver(window);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(window.isNull());
    }
}

TEST_F(SessionWindowTest, TheIngredientPageShowsTheStyleTypeWithoutTakingClicks)
{
    LoadSession();
    // Type 1 is expected to check the lager radio button.
    state.recipe.style.type = 1;  // lager
    QPointer<QWidget> window = Open();
    Click(window, C::Ingredients);
    QWidget* page = VisibleWindowsTitled(kIngredientsTitle).at(0);
    for (const int radio :
         {kStyleAleRadioId, kStyleLagerRadioId, kStyleCiderRadioId, kStyleMeadRadioId, kStyleMixedRadioId}) {
        // Every style radio button is shown but disabled, so it reflects the type without taking
        // clicks.
        const QWidget* button = FindControl(page, radio);
        EXPECT_TRUE(button->isVisible()) << radio;
        EXPECT_FALSE(button->isEnabled()) << radio;
    }
    EXPECT_TRUE(IsControlChecked(page, kStyleLagerRadioId));
    prompts.messageAnswers = {MessageAnswer::No};
    CloseWindowsOver(window);
    window->close();
}

// The session's extras window: its own last tab stop, and the barrel
// written in capitals.
TEST_F(SessionWindowTest, TheExtrasWindowsListStopsAndBatchLabel)
{
    LoadSession();
    // Professional mode is what the expected "BBL" batch label is checked under.
    state.liveSettings.professionalMode = 1;
    QPointer<QWidget> window = Open();
    Click(window, C::Ingredients);
    QWidget* page = VisibleWindowsTitled(kIngredientsTitle).at(0);
    Click(page, RecipeForm::Ctrl::ExtrasAndNotes);
    QWidget* extras = VisibleWindowsTitled(kExtrasTitle).at(0);
    const auto* list = FindControl<TabListBox>(extras, ExtrasPageForm::Ctrl::List);
    // The exact tab stops the session's extras list is expected to use.
    EXPECT_EQ(list->TabStops(), (std::vector<int>{120, 170, 220, 245}));
    EXPECT_EQ(ControlText(extras, ExtrasPageForm::Ctrl::BatchSizeLabel), "Batch Size (BBL)");
    prompts.messageAnswers = {MessageAnswer::No};
    CloseWindowsOver(window);
    window->close();
}

// Under a desktop style where one click activates a line, that click only
// selects the extra; a double click edits it.
TEST_F(SessionWindowTest, TheExtrasWindowEditsALineOnADoubleClickOnly)
{
    // A proxy style that reports single-click activation, layered over the current style for this
    // one list.
    class SingleClickActivates : public QProxyStyle {
    public:
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* data) const override
        {
            // Only this hint is overridden; every other hint falls through to the base style.
            if (hint == SH_ItemView_ActivateItemOnSingleClick)
                return 1;
            return QProxyStyle::styleHint(hint, option, widget, data);
        }
    };
    LoadSession();
    // Two extras give the list a second line to click.
    InsertExtraEntry(state.recipe, 0, MakeExtra("Coriander", 0, 5, 1, kExtraMeasureOunces, 0.5f));
    InsertExtraEntry(state.recipe, 1, MakeExtra("Orange Peel", 0, 5, 1, kExtraMeasureOunces, 1.0f));
    QPointer<QWidget> window = Open();
    Click(window, C::Ingredients);
    QWidget* page = VisibleWindowsTitled(kIngredientsTitle).at(0);
    Click(page, RecipeForm::Ctrl::ExtrasAndNotes);
    QWidget* extras = VisibleWindowsTitled(kExtrasTitle).at(0);
    auto* list = FindControl<TabListBox>(extras, ExtrasPageForm::Ctrl::List);
    SingleClickActivates style;
    list->setStyle(&style);
    // The spy counts itemActivated, proving the style made the single click activate the line.
    QSignalSpy activated(list, &QListWidget::itemActivated);
    // The click lands at the centre of the second line, index 1.
    const QPoint at = list->visualItemRect(list->item(1)).center();

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(activated.count(), 1);  // the style at work
    EXPECT_EQ(list->Selected(), 1);
    // The activation selected the line but opened no modal editor.
    EXPECT_EQ(PendingModals(), 0);

    bool edited = false;
    // The double click must open the edit dialog. The handler notes it and rejects so the test
    // carries on.
    ExpectModal([&](QWidget* dialog) {
        edited = true;
        static_cast<QDialog*>(dialog)->reject();
    });
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(edited);
    // The style is detached before the local proxy is destroyed at the end of the test, so the
    // list never keeps a pointer to it.
    list->setStyle(nullptr);
        prompts.messageAnswers = {MessageAnswer::No};
    CloseWindowsOver(window);
    window->close();
}

TEST_F(SessionWindowTest, ThePagesOwnWindowsOpenOnceAndItsCancelClosesThem)
{
    LoadSession();
    QPointer<QWidget> window = Open();
    Click(window, C::Ingredients);
    QPointer<QWidget> page = VisibleWindowsTitled(kIngredientsTitle).at(0);
    const QString yeast = "Brewing Session / Recipe Formulation - Yeast and Water";
    const QString extras = kExtrasTitle;
    Click(page, RecipeForm::Ctrl::YeastAndWater);
    // A second click on YeastAndWater must not open a second window.
    Click(page, RecipeForm::Ctrl::YeastAndWater);
    Click(page, RecipeForm::Ctrl::ExtrasAndNotes);
    EXPECT_EQ(VisibleWindowsTitled(yeast).size(), 1u);
    EXPECT_EQ(VisibleWindowsTitled(extras).size(), 1u);
    // Exit keeps what the page holds, so it waits for the pages over it;
    // Cancel drops it all and closes them with the page.
    Click(page, RecipeForm::Ctrl::Exit);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, OpenPageRefusalText(yeast.toStdString()));
    EXPECT_EQ(VisibleWindowsTitled(yeast).size(), 1u);
    EXPECT_FALSE(page.isNull());
    // Cancel closes the page and both of its own windows with it, with no refusal.
    Click(page, RecipeForm::Ctrl::CancelButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(VisibleWindowsTitled(yeast).empty());
    EXPECT_TRUE(VisibleWindowsTitled(extras).empty());
    prompts.messageAnswers = {MessageAnswer::No};
    CloseWindowsOver(window);
    window->close();
}

TEST_F(SessionWindowTest, TheIngredientListsHeadingsStandOverTheirColumns)
{
    LoadSession();
    QPointer<QWidget> window = Open();
    Click(window, C::Ingredients);
    QWidget* page = VisibleWindowsTitled("Kettrel Brewing Session / Recipe Formulation and Modification").at(0);
    // The grain and hop lists' headings are checked against their tab-list columns. The last
    // argument labels any failure.
    ExpectHeadingsOverColumns(page, FindControl<TabListBox>(page, RecipeForm::Ctrl::GrainList),
                              HeadingsWithIds(page, RecipeForm::kGrainHeadings), "session grains");
    ExpectHeadingsOverColumns(page, FindControl<TabListBox>(page, RecipeForm::Ctrl::HopList),
                              HeadingsWithIds(page, RecipeForm::kHopHeadings), "session hops");
    Click(page, RecipeForm::Ctrl::ExtrasAndNotes);
    QWidget* extras =
        VisibleWindowsTitled("Brewing Session / Recipe Formulation - Extra Ingredients and Notes").at(0);
    ExpectHeadingsOverColumns(extras, FindControl<TabListBox>(extras, ExtrasPageForm::Ctrl::List),
                              HeadingsWithIds(extras, ExtrasPageForm::kHeadings), "session extras");
    // Exit closes the ingredient page. The extras page is still open over it and is left to the
    // close steps that follow.
    Click(page, RecipeForm::Ctrl::Exit);
    prompts.messageAnswers = {MessageAnswer::No};
    CloseWindowsOver(window);
    window->close();
}

TEST_F(SessionWindowTest, PickItOpensTheCalendarOverTheWindow)
{
    QPointer<QWidget> window = Open();
    bool seen = false;
    // The calendar opens as a modal dialog. Rejecting it must leave the brew date unchanged.
    ExpectModal([&](QWidget* dialog) {
        seen = true;
        static_cast<QDialog*>(dialog)->reject();
    });
    Click(window, C::PickDate);
    EXPECT_TRUE(seen);
    // After the rejected calendar, the date still shows what the fixture's clock gave.
    EXPECT_EQ(ControlText(window, C::BrewDate), "Tuesday March 15, 2005");
    CloseWindowsOver(window);
    window->close();
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
