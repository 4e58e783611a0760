// Closing a document window never drops unasked what one of its pages
// holds. While a page holds typing the brewer has neither kept (OK) nor
// dropped (Cancel), every way the document closes (its close box, OK,
// File > Exit, Escape, the program's shutdown) is refused with the message
// that names the page, and everything stays open; once the page is left
// with OK, the same close asks to save and the file holds what was typed.

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/file_io.h"
#include "mash/simple_mash_form.h"
#include "mash/step_mash_form.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "model/open_page_guard.h"
#include "model/tool_windows.h"
#include "recipe/extras_page_form.h"
#include "recipe/recipe_form.h"
#include "recipe/yeast_water_page_form.h"
#include "session/bottling_page_form.h"
#include "session/session_efficiency_form.h"
#include "session/session_fermentation_form.h"
#include "session/session_form.h"
#include "session/session_notes_form.h"
#include "shell/program_state.h"
#include "support/default_databases.h"
#include "support/document_visits_ui.h"
#include "support/main_window_tools_ui.h"
#include "water/session_water_chemistry_form.h"
#include "water/water_needed_form.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using R = RecipeForm::Ctrl;
using S = SessionForm::Ctrl;

// The ways a document window closes.
enum class Way : uint8_t { CloseBox, Ok, FileExit, Escape, Shutdown };

// Gives the suffix of each test case's name; the empty string after the switch is reached only for
// a value outside the five listed ways.
const char* NameOf(Way way)
{
    switch (way) {
    case Way::CloseBox: return "CloseBox";
    case Way::Ok: return "Ok";
    case Way::FileExit: return "FileExit";
    case Way::Escape: return "Escape";
    case Way::Shutdown: return "Shutdown";
    }
    return "";
}

// Formats a figure with four decimals, so a value read back from a file and one held in memory
// compare as text: 1.016 becomes "1.0160", and 75 becomes "75.0000".
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

using Figure = std::string (*)(const CurrentRecipe&, const CurrentSession&);

// A page, reached by its button and those of the pages before it, each
// left with its OK; what the brewer types into the last one, and the
// figure of the document it changes.
struct PageTyping {
    const char* name;
    MainTool document;
    bool stepMash;
    // Each pair is a button on the window opened so far and the control that leaves the window it
    // opens with OK; the test clicks the buttons in order to reach the last page and leaves the
    // pages in reverse.
    std::vector<std::pair<int, int>> buttonsAndOks;
    std::function<void(QWidget* page)> type;
    // Reads one value out of a recipe and session, so the same function measures the file on disk
    // (through Saved) and the live state after typing.
    Figure figure;
};

// Typed into the session's mash notes or a recipe's extras notes; the same text is then expected
// back from those notes.
constexpr const char* kMashNote = "Mash hit 152 F";

std::string RecipeNotes(const CurrentRecipe& r, const CurrentSession&)
{
    return std::string(TextOf(r.notes));
}
std::string DoughInWater(const CurrentRecipe& r, const CurrentSession&)
{
    return Number(r.simpleMash.doughInWater);
}
// Used only by the two step-mash cases, whose recipe is written with stepMash set; it reads the
// first step's rest, which typeRest sets to 33.
std::string FirstRest(const CurrentRecipe& r, const CurrentSession&)
{
    return Number(r.mash.steps[0].restMinutes);
}

// The list is a function-local static, so the pointers each CloseCase keeps into it stay valid for
// every test; the two single tests below pick entries 8 and 9 by position and check their names.
const std::vector<PageTyping>& Pages()
{
    using E = ExtrasPageForm::Ctrl;
    // These three typing steps are shared by a session case and a recipe case each, so the same
    // page is checked from both documents.
    const auto typeNote = [](QWidget* page) { TypeInto(page, E::Notes, kMashNote); };
    const auto typeWater = [](QWidget* page) { ReplaceText(page, SimpleMashForm::Ctrl::Water, "16"); };
    const auto typeRest = [](QWidget* page) { ReplaceText(page, StepMashForm::Ctrl::Rest, "33"); };
    static const std::vector<PageTyping> pages = {
        {"SessionNotes", MainTool::Session, false, {{S::Notes, SessionNotesForm::Ctrl::Ok}},
         [](QWidget* page) { TypeInto(page, SessionNotesForm::Ctrl::MashNotes, kMashNote); },
         [](const CurrentRecipe&, const CurrentSession& s) { return std::string(TextOf(s.notes.slots[0])); }},
        {"SessionFermentation", MainTool::Session, false, {{S::Fermentation, SessionFermentationForm::Ctrl::Ok}},
         [](QWidget* page) { ReplaceText(page, SessionFermentationForm::Ctrl::Fg, "1.016"); },
         [](const CurrentRecipe&, const CurrentSession& s) { return Number(s.measuredFg); }},
        {"SessionEfficiency", MainTool::Session, false, {{S::EfficiencyPage, SessionEfficiencyForm::Ctrl::Ok}},
         [](QWidget* page) { ReplaceText(page, SessionEfficiencyForm::Ctrl::RecordedVolume, "5.25"); },
         [](const CurrentRecipe&, const CurrentSession& s) { return Number(s.recordedVolume); }},
        {"SessionBottling", MainTool::Session, false, {{S::Bottling, BottlingPageForm::Ctrl::Ok}},
         [](QWidget* page) { ReplaceText(page, BottlingPageForm::Ctrl::Co2Volumes, "3.1"); },
         [](const CurrentRecipe&, const CurrentSession& s) { return Number(s.bottling.co2Volumes); }},
        {"SessionWaterNeeded", MainTool::Session, false, {{S::WaterNeeded, WaterNeededForm::Ctrl::Ok}},
         [](QWidget* page) { ReplaceText(page, WaterNeededForm::Ctrl::SpargeAmount, "4.5"); },
         [](const CurrentRecipe&, const CurrentSession& s) { return Number(s.waterUsage.spargeAmount); }},
        {"SessionWaterProfile", MainTool::Session, false, {{S::WaterProfile, SessionWaterChemistryForm::Ctrl::Ok}},
         [](QWidget* page) { ReplaceText(page, SessionWaterChemistryForm::Ctrl::Gypsum, "1.50"); },
         [](const CurrentRecipe&, const CurrentSession& s) { return Number(s.waterWork.saltAmounts[kSaltGypsum]); }},
        {"SessionSimpleMash", MainTool::Session, false, {{S::MashSchedule, SimpleMashForm::Ctrl::Ok}}, typeWater,
         DoughInWater},
        {"SessionStepMash", MainTool::Session, true, {{S::MashSchedule, StepMashForm::Ctrl::Ok}}, typeRest, FirstRest},
        {"SessionIngredients", MainTool::Session, false, {{S::Ingredients, R::Exit}},
         [](QWidget* page) { ReplaceText(page, R::BoilTime, "75"); },
         [](const CurrentRecipe& r, const CurrentSession&) { return Number(r.boilMinutes); }},
        {"SessionIngredientsExtras", MainTool::Session, false, {{S::Ingredients, R::Exit}, {R::ExtrasAndNotes, E::Ok}},
         typeNote, RecipeNotes},
        {"RecipeExtras", MainTool::Recipe, false, {{R::ExtrasAndNotes, E::Ok}}, typeNote, RecipeNotes},
        {"RecipeSimpleMash", MainTool::Recipe, false, {{R::MashSchedule, SimpleMashForm::Ctrl::Ok}}, typeWater,
         DoughInWater},
        {"RecipeStepMash", MainTool::Recipe, true, {{R::MashSchedule, StepMashForm::Ctrl::Ok}}, typeRest, FirstRest},
    };
    return pages;
}

// Holds a pointer into the static list from Pages rather than a copy of the page entry.
struct CloseCase {
    const PageTyping* page;
    Way way;
};

// Crosses every page with every way: 13 pages times 5 ways gives 65 cases, named for example
// "RecipeExtrasEscape".
std::vector<CloseCase> Cases()
{
    std::vector<CloseCase> cases;
    for (const PageTyping& page : Pages())
        for (const Way way : {Way::CloseBox, Way::Ok, Way::FileExit, Way::Escape, Way::Shutdown})
            cases.push_back({&page, way});
    return cases;
}

// Shared fixture: OpenDocument sets path, and Saved reads the document back from that path.
class DocumentPagesTest : public MainWindowToolTest {
protected:
    // The document from its file, unchanged.
    QWidget* OpenDocument(MainWindow& main, const PageTyping& page)
    {
        // The recipe file is written for both kinds of document; a session uses it as the recipe
        // it picks.
        const std::string recipePath = folder.File("Burton Pale Ale.rec");
        EXPECT_TRUE(WriteFileSafely(
            recipePath, EncodeRecipeFile(*BurtonPaleAle(page.stepMash, state.liveSettings.efficiencyMethod))));
        // A recipe opens straight from its file; a session is opened from the main window, given
        // the recipe through the next path answer, then saved as a .brw so that Saved has a file
        // to read before anything is typed.
        if (page.document == MainTool::Recipe) {
            path = recipePath;
            return OpenDocumentFile(main, kCmdOpenRecipe, recipePath);
        }
        path = folder.File("Burton Pale Ale.brw");
        Trigger(main, MainToolInfoOf(MainTool::Session).command);
        QWidget* session = main.WindowList().At(MainToolInfoOf(MainTool::Session).slot);
        // A session window that did not appear yields null, which the caller's assertion reports.
        if (session == nullptr)
            return nullptr;
        prompts.pathAnswers = {recipePath};
        Click(session, S::PickRecipe);
        prompts.pathAnswers = {path};
        Click(session, S::Save);
        return session;
    }

    // Reads the file into fresh objects, so the figure reflects only what was written and not the
    // program's live state.
    std::string Saved(const PageTyping& page)
    {
        auto recipe = std::make_unique<CurrentRecipe>();
        auto session = std::make_unique<CurrentSession>();
        if (page.document == MainTool::Recipe)
            EXPECT_EQ(ReadRecipeFile(path, *recipe), DocumentRead::Read);
        else
            EXPECT_EQ(ReadSessionFile(path, *recipe, *session, state.settingsBlock), DocumentRead::Read);
        return page.figure(*recipe, *session);
    }

    // After the close, deferred deletions are run so a window closed this way is really gone, and
    // its QPointer is null, before the caller checks.
    static void Close(MainWindow& main, QWidget* document, Way way)
    {
        switch (way) {
        case Way::CloseBox: document->close(); break;
        case Way::Ok: Click(document, R::Exit); break;
        case Way::FileExit: GiveCommand(document, R::Exit); break;
        case Way::Escape: QTest::keyClick(document, Qt::Key_Escape); break;
        case Way::Shutdown: main.close(); break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Set by OpenDocument to the .rec or .brw file and read by Saved.
    std::string path;
};

class DocumentCloseTest : public DocumentPagesTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(DocumentCloseTest, RefusedWhileAPageHoldsTypingAndAfterItsOkTheFileHoldsIt)
{
    const CloseCase c = GetParam();
    const PageTyping& typing = *c.page;
    WriteDefaultDatabases(folder.Path());
    std::unique_ptr<MainWindow> main = MakeMainWindow();
    QPointer<QWidget> document = OpenDocument(*main, typing);
    ASSERT_NE(document, nullptr);
    // The figure as first saved, taken before any typing, so the final check can tell that the
    // file changed.
    const std::string before = Saved(typing);
    ExpectNothingAsked(prompts, "opening");

    // Opens the chain of pages: each button is clicked on the window opened last, so a nested case
    // reaches the extras page through the ingredient page.
    std::vector<QPointer<QWidget>> pages;
    QWidget* opener = document;
    for (const auto& [button, ok] : typing.buttonsAndOks) {
        QWidget* page = WindowOpenedBy(opener, button);
        ASSERT_NE(page, nullptr) << button;
        pages.emplace_back(page);
        opener = page;
    }
    typing.type(pages.back());

    // Refused, naming the page the document opened; nothing closes.
    Close(*main, document, c.way);
    // The refusal names the page the document opened directly, even when the typing sits in a page
    // opened below it.
    ExpectRefusedNamingPage(prompts, pages.front());
    ASSERT_FALSE(document.isNull());
    EXPECT_TRUE(document->isVisible());
    for (const QPointer<QWidget>& page : pages) {
        ASSERT_FALSE(page.isNull());
        EXPECT_TRUE(page->isVisible());
    }
    // A refused shutdown must not have asked the program to quit or ended the main window.
    EXPECT_EQ(prompts.quitRequests, 0);
    EXPECT_FALSE(main->Ended());

    // The pages kept with OK, the last opened first: the same close asks to
    // save, and Yes writes what was typed.
    for (std::size_t i = pages.size(); i-- > 0;)
        LeaveWindow(pages[i], typing.buttonsAndOks[i].second);
    // Read from the live state after the OKs; it must differ from the saved figure, or the final
    // comparison would prove nothing.
    const std::string typed = typing.figure(state.recipe, state.session);
    EXPECT_NE(typed, before);
    // A single Yes answers the save question; the list being empty afterwards shows the question
    // was asked.
    prompts.messageAnswers = {MessageAnswer::Yes};
    Close(*main, document, c.way);
    EXPECT_TRUE(document.isNull());
    EXPECT_TRUE(prompts.messageAnswers.empty()) << "no save question";
    EXPECT_EQ(Saved(typing), typed);
    // Only the shutdown way is expected to ask the program to quit, once.
    EXPECT_EQ(prompts.quitRequests, c.way == Way::Shutdown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EveryPageEveryWay, DocumentCloseTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<CloseCase>& info) {
                             return std::string(info.param.page->name) + NameOf(info.param.way);
                         });

// The session's ingredient page keeps what its own pages hold the same way:
// its OK and close box wait for them, where they would close them as Cancel.
TEST_F(DocumentPagesTest, TheSessionIngredientPageKeepsWhatItsExtrasPageHolds)
{
    WriteDefaultDatabases(folder.Path());
    std::unique_ptr<MainWindow> main = MakeMainWindow();
    // Entry 9 is SessionIngredientsExtras; the assertion stops the test if the list's order
    // changes.
    const PageTyping& typing = Pages()[9];
    ASSERT_EQ(std::string(typing.name), "SessionIngredientsExtras");
    QPointer<QWidget> document = OpenDocument(*main, typing);
    ASSERT_NE(document, nullptr);
    QPointer<QWidget> ingredients = WindowOpenedBy(document, S::Ingredients);
    ASSERT_NE(ingredients, nullptr);
    QPointer<QWidget> extras = WindowOpenedBy(ingredients, R::ExtrasAndNotes);
    ASSERT_NE(extras, nullptr);
    typing.type(extras);

    // The value 0 stands for the close box and R::Exit for OK; each attempt must be refused with
    // the message naming the extras page, leaving both windows alive.
    for (const int leave : {R::Exit, 0}) {
        if (leave == 0)
            ingredients->close();
        else
            Click(ingredients, leave);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ExpectRefusedNamingPage(prompts, extras);
        ASSERT_FALSE(ingredients.isNull());
        ASSERT_FALSE(extras.isNull());
    }
    // The extras page is kept first and then the ingredient page, after which the typed note
    // reaches the live recipe.
    LeaveWindow(extras, ExtrasPageForm::Ctrl::Ok);
    LeaveWindow(ingredients, R::Exit);
    EXPECT_EQ(TextOf(state.recipe.notes), kMashNote);
}

// Its close box refused, the ingredient page stays on screen with its Yeast
// and Water window: a page hidden while still open would hold the recipe's
// figures where the brewer cannot reach them.
TEST_F(DocumentPagesTest, TheSessionIngredientPageStaysShownWhileItsYeastAndWaterWindowIsOpen)
{
    WriteDefaultDatabases(folder.Path());
    std::unique_ptr<MainWindow> main = MakeMainWindow();
    // Entry 8 is SessionIngredients, checked by name as above.
    const PageTyping& typing = Pages()[8];
    ASSERT_EQ(std::string(typing.name), "SessionIngredients");
    QPointer<QWidget> document = OpenDocument(*main, typing);
    ASSERT_NE(document, nullptr);
    QPointer<QWidget> ingredients = WindowOpenedBy(document, S::Ingredients);
    ASSERT_NE(ingredients, nullptr);
    QPointer<QWidget> yeastWater = WindowOpenedBy(ingredients, R::YeastAndWater);
    ASSERT_NE(yeastWater, nullptr);
    ExpectNothingAsked(prompts, "opening");

    ingredients->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Exactly one message, the refusal naming the Yeast and Water window, not the ingredient page.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, OpenPageRefusalText(yeastWater->windowTitle().toStdString()));
    for (const QPointer<QWidget>& window : {ingredients, yeastWater}) {
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
    }

    // Once its window is left, the same close box closes the page unasked.
    prompts.messages.clear();
    LeaveWindow(yeastWater, YeastWaterPageForm::Ctrl::Ok);
    LeaveWindow(ingredients, 0);
    EXPECT_TRUE(ingredients.isNull());
    ExpectNothingAsked(prompts, "closing");
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
