/*
 * Tests for the main window of a brewing session and for the session figures it shows. The fixture
 * makes a program with default settings, two named brewers, a fake clock on 15 March 2005 and a
 * new session. Start builds the form over that state, scripted prompts, fake window ports, a
 * counting mash owner and the clock, so one fixture can open a form more than once over the same
 * state. FakeSessionPorts acts as the window: it answers the file choosers and the calendar from
 * queues, logs every page it opens, shows or closes, and sends the form the mash notices a closing
 * mash page would send. Page notices come in through the driver's Click or straight to the form.
 * The last tests call the efficiency, mash water and bottling functions with no form.
 */
#include "session/session_form.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "mash/mash_test_support.h"
#include "mash/step_mash_form.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/open_page_guard.h"
#include "model/settings.h"
#include "recipe/efficiency_warning.h"
#include "recipe/style_guideline.h"
#include "session/session_dates.h"
#include "session/session_figures.h"
#include "session/session_save.h"
#include "session/session_window.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "support/fake_clock.h"
#include "support/file_answers.h"
#include "support/form_driver.h"
#include "support/recipe_builders.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::NextFileAnswer;

using testing::FakeClock;
using testing::FormDriver;
using testing::MakeGrain;
using testing::MakeHop;
using testing::ScriptedPrompts;
using testing::TempFolder;
using C = SessionForm::Ctrl;

// Close question texts the prompts must match exactly: one is asked when the window closes, and
// the other before New or Open replaces the session.
constexpr const char* kCloseQuestion =
    "The current brew session entry has been modified!\nDo you want to save the changes?";
constexpr const char* kNewOpenQuestion = "The current recipe has been modified!\nDo you want to save the changes?";

// Window ports whose answers are queued by the tests and whose page calls are logged as short
// strings.
class FakeSessionPorts : public SessionWindowPorts {
public:
    explicit FakeSessionPorts(ProgramState&) {}

    // The file choosers take their answers through NextFileAnswer in queue order; a nullopt stands
    // for a cancelled dialog.
    std::deque<std::optional<std::string>> sessionPaths;
    std::deque<std::optional<std::string>> recipePaths;
    // The calendar's answer: the day chosen, or none for Cancel.
    std::optional<CalendarDate> calendarAnswer;
    // The date each calendar call started from, logged before it is answered.
    std::vector<CalendarDate> calendarStarts;
    // Log such as "open mash simple", "show page" or "close ingredients" that tests compare in
    // full.
    std::vector<std::string> calls;
    // The form to tell when a page closes, as the window does.
    SessionForm* form = nullptr;
    // The mash page keeps its changes when closed (the simple page's OK).
    bool mashPageKeeps = false;

    std::optional<std::string> ChooseSessionToOpen() override { return Next(sessionPaths); }
    std::optional<std::string> ChooseRecipeToPick() override { return Next(recipePaths); }
    // With no answer queued this returns false and leaves the date as it was handed in, like a
    // cancelled calendar.
    bool PickBrewingDate(CalendarDate& date) override
    {
        calendarStarts.push_back(date);
        if (!calendarAnswer)
            return false;
        date = *calendarAnswer;
        return true;
    }
    // Remembers whether the mash page opened as the step kind, because the close it later mimics
    // depends on the kind.
    void OpenPage(SessionPage page, bool stepMash) override
    {
        calls.push_back("open " + Name(page) + (page == SessionPage::Mash ? (stepMash ? " step" : " simple") : ""));
        if (page == SessionPage::Mash)
            openMashStep_ = stepMash;
    }
    void ShowPage(SessionPage page) override
    {
        // Only a page that is open can be brought forward.
        const bool known = static_cast<int>(page) < kSessionPageCount;
        // The check applies only once a form is attached, and only to page numbers below
        // kSessionPageCount.
        EXPECT_TRUE(form == nullptr || (known && form->PageOpen(page)))
            << "shown, not open: page " << static_cast<int>(page);
        calls.push_back("show " + Name(page));
    }
    bool PageWindowExists(SessionPage) override { return true; }
    int recomputes = 0;
    void RecomputeSession() override { ++recomputes; }
    int printsOrExports = 0;
    void PrintOrExport() override { ++printsOrExports; }
    // Mimics the notices a closing mash page sends. A step page, or a simple page set to keep,
    // first sends the OK notice with its kind; a simple page then also sends the closed notice.
    void ClosePage(SessionPage page) override
    {
        calls.push_back("close " + Name(page));
        if (page == SessionPage::Mash && form != nullptr) {
            if (mashPageKeeps || openMashStep_)
                form->MashPageNotice(kSessionMashOkNotice, openMashStep_);
            if (!openMashStep_)
                form->MashPageNotice(kSessionMashClosedNotice, false);
        }
    }

private:
    // Every page except mash and ingredients logs as "page", which is why the bottling, notes and
    // inventory tests expect "open page".
    static std::string Name(SessionPage page)
    {
        switch (page) {
        case SessionPage::Mash: return "mash";
        case SessionPage::Ingredients: return "ingredients";
        default: return "page";
        }
    }
    static std::optional<std::string> Next(std::deque<std::optional<std::string>>& answers)
    {
        return NextFileAnswer(answers);
    }

    bool openMashStep_ = false;
};

// Scripted prompts under whose next message the brewer first does
// something else: the windows under a message box stay usable.
class PromptsOverPages : public ScriptedPrompts {
public:
    // One action to run while the next message is up, as a brewer could use the windows behind a
    // message box.
    std::function<void()> underNextMessage;

    MessageAnswer Message(const std::string& text, const std::string& caption, MessageButtons buttons,
                          MessageIcon icon) override
    {
        // exchange empties the slot before the action runs, so the action runs for one message
        // only, even if it raises another.
        if (const std::function<void()> act = std::exchange(underNextMessage, nullptr))
            act();
        return ScriptedPrompts::Message(text, caption, buttons, icon);
    }
};

// A program whose settings are the built-in ones with a brewer named, on
// 15 March 2005 (a Tuesday), and a new session prepared as the main window
// prepares it.
class SessionWindowForm : public ::testing::Test {
protected:
    // Brewer names go into the settings before they are applied. The clock is set before any form
    // exists, because the tests expect a started form to show the clock's date.
    SessionWindowForm() : state(std::make_unique<ProgramState>()), ports(*state)
    {
        state->programFolder = folder.Path() + "/";
        DefaultSystemSettings(state->settingsBlock);
        SetText(state->settingsBlock.brewerName, "Ann");
        SetText(state->settingsBlock.assistantBrewerName, "Bob");
        ApplySystemSettings(SystemSettingsPartsOf(*state), true);
        clock.now = LocalDateTime{2005, 3, 15, 10, 0, 0, 2};
        NewSession(state->recipe, state->recipeSnapshot, state->session, state->sessionSnapshot,
                   state->settingsBlock, state->liveSettings);
        // No recipe counts as loaded, so the page buttons, Save and Finalize start disabled.
        state->recipe.documentOpenedFromFile = 0;
    }

    // Points the ports at the new form so that ShowPage can check open pages and ClosePage can
    // send mash notices. Calling it again replaces the form over the same state.
    FormDriver& Start()
    {
        form = std::make_unique<SessionForm>(SessionFormPartsOf(*state), prompts, ports, mashOwner, clock);
        ports.form = form.get();
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }

    // A saved all-grain recipe: two grains, two hops, 5.5 gallons.
    std::string WriteRecipe(const char* name, uint8_t type = kRecipeAllGrain, uint8_t method = 0)
    {
        // A separate recipe, so writing the file leaves the program's current recipe untouched
        // until a test picks it.
        auto r = std::make_unique<CurrentRecipe>();
        NewRecipe(*r, state->recipeSnapshot, state->settingsBlock, state->liveSettings);
        SetText(r->name, name);
        r->recipeType = type;
        r->batchSize = 5.5f;
        r->wortSize = 5.5f;
        r->boilMinutes = 75;
        r->efficiency = 0.72f;
        r->efficiencyMethod = method;
        r->grainCount = 2;
        r->grains[0] = MakeGrain("Pale Malt", "UK", 9.0f, 1.037f, 3.0f);
        r->grains[1] = MakeGrain("Crystal 60", "UK", 1.0f, 1.034f, 60.0f);
        r->hopCount = 2;
        r->hops[0] = MakeHop("Fuggle", 1.5f, 60, 4.5f);
        r->hops[1] = MakeHop("Goldings", 1.0f, 15, 5.0f);
        // 12.5 of dough-in water; the efficiency page test expects a quarter of this, 3.125, as
        // the session's mash water.
        r->simpleMash.doughInWater = 12.5f;
        const std::string path = folder.File(std::string(name) + ".rec");
        EXPECT_TRUE(WriteRecipeFile(path, *r, prompts));
        return path;
    }

    // Formats a gravity at width 4 into a field, as the header fields show gravities.
    std::string SgText(float sg) const
    {
        EditField field;
        SetFieldSg(field, sg, 4, state->liveSettings);
        return field.text;
    }

    bool Changed() const { return form->DocumentChanged(); }

    TempFolder folder;
    std::unique_ptr<ProgramState> state;
    PromptsOverPages prompts;
    FakeClock clock;
    FakeSessionPorts ports;
    // The session as the owner of its mash.
    testing::CountingSessionOwner mashOwner;
    std::unique_ptr<SessionForm> form;
    std::unique_ptr<FormDriver> driver;
};

// The nine page buttons, all of which a new session with no recipe leaves disabled.
constexpr int kPageButtons[] = {C::Ingredients, C::MashSchedule, C::WaterNeeded, C::WaterProfile, C::EfficiencyPage,
                                C::Fermentation, C::Bottling,     C::Notes,       C::Inventory};

// ---------------------------------------------------------------- a new session

TEST_F(SessionWindowForm, ANewSessionShowsTodayTheBrewersAndOnlyWhatANewSessionCanDo)
{
    // A new session takes its brew date from the clock and its brewers from the settings.
    FormDriver& d = Start();
    EXPECT_EQ(d.Text(C::BrewDate), "Tuesday March 15, 2005");
    EXPECT_EQ(state->session.brewDay, 15);
    EXPECT_EQ(state->session.brewMonth, 3);
    EXPECT_EQ(state->session.brewYear, 2005);
    EXPECT_EQ(d.Text(C::HeadBrewer), "Ann");
    EXPECT_EQ(d.Text(C::AssistantBrewer), "Bob");
    EXPECT_EQ(TextOf(state->session.headBrewer), "Ann");

    for (const int button : kPageButtons)
        EXPECT_FALSE(d.Enabled(button)) << button;
    for (const int ctrl : {C::Save, C::Print, C::Finalize, C::Efficiency, C::EfficiencyLabel})
        EXPECT_FALSE(d.Enabled(ctrl)) << ctrl;
    // The efficiency field stays empty, not "0", until there is a recipe.
    EXPECT_EQ(d.Text(C::Efficiency), "");
    for (const int ctrl : {C::PickRecipe, C::PickDate, C::HeadBrewer, C::AssistantBrewer, C::Exit})
        EXPECT_TRUE(d.Enabled(ctrl)) << ctrl;

    EXPECT_EQ(d.Text(C::BatchSizeLabel), "Batch Size (GAL)");
    EXPECT_EQ(d.Text(C::ColourLabel), "Est. SRM");
    EXPECT_EQ(d.Text(C::ColourUnitLabel), "(SRM)");
    // A new session starts with the bottling defaults.
    EXPECT_FLOAT_EQ(state->session.bottling.co2Volumes, 2.3f);
    EXPECT_EQ(state->session.fermentation.primaryTempF, 68);
    EXPECT_FALSE(Changed());
    // Escape on an unchanged session returns 0 and closes with no question.
    EXPECT_EQ(d.Escape(), 0);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(SessionWindowForm, TheTomorrowSettingRollsTheDateOverTheYearEnd)
{
    // With the date-tomorrow setting on, 23:59 on 31 December gives 1 January of the next year.
    clock.now = LocalDateTime{2005, 12, 31, 23, 59, 0, 6};
    state->liveSettings.sessionDateTomorrow = 1;
    FormDriver& d = Start();
    EXPECT_EQ(d.Text(C::BrewDate), "Sunday January 01, 2006");
}

TEST_F(SessionWindowForm, MetricAndProfessionalLabels)
{
    state->liveSettings.usFluidUnits = 0;
    state->liveSettings.professionalMode = 1;
    state->liveSettings.colourUnit = 1;
    FormDriver& d = Start();
    EXPECT_EQ(d.Text(C::BatchSizeLabel), "Batch Size (hL)");
    EXPECT_EQ(d.Text(C::ColourLabel), "Est. EBC");
    EXPECT_EQ(d.Text(C::ColourUnitLabel), "(EBC)");
}

TEST_F(SessionWindowForm, TypedBrewerNamesGoIntoTheSessionAndCountAsAChange)
{
    FormDriver& d = Start();
    d.Replace(C::HeadBrewer, "Cy");
    EXPECT_EQ(TextOf(state->session.headBrewer), "Cy");
    // 300 pasted characters are cut to 252 in the session's field.
    d.Paste(C::AssistantBrewer, std::string(300, 'x'));
    EXPECT_EQ(TextOf(state->session.assistantBrewer).size(), 252u);
    EXPECT_TRUE(Changed());
}

// ---------------------------------------------------------------- Pick Recipe

TEST_F(SessionWindowForm, PickingARecipeFillsTheHeaderAndCountsAsAChange)
{
    const std::string path = WriteRecipe("Best Bitter");
    FormDriver& d = Start();
    ports.recipePaths.push_back(path);
    d.Click(C::PickRecipe);

    // The header's OG comes from the recipe's points; 45 points, for example, gives 1 + 45 / 1000
    // = 1.045. Picking a recipe also sets this as the measured OG.
    const float og = 1.0f + state->recipe.ogPoints / 1000.0f;
    EXPECT_GT(og, 1.03f);
    EXPECT_FLOAT_EQ(state->session.measuredOg, og);
    EXPECT_EQ(d.Text(C::Name), "Best Bitter");
    EXPECT_EQ(d.Text(C::EstimatedOg), SgText(og));
    EXPECT_EQ(d.Text(C::ActualOg), SgText(og));
    EXPECT_EQ(d.Text(C::BatchSize), "5.5");
    EXPECT_EQ(d.Text(C::BoilTime), "75");
    EXPECT_NE(d.Text(C::Ibu), "0.0");
    EXPECT_TRUE(d.Checked(C::AllGrain));
    EXPECT_TRUE(Changed());
    // The brewers and date of the session stay.
    EXPECT_EQ(d.Text(C::HeadBrewer), "Ann");
    EXPECT_EQ(state->session.brewDay, 15);

    EXPECT_TRUE(d.Enabled(C::MashSchedule));
    EXPECT_TRUE(d.Enabled(C::Save));
    EXPECT_TRUE(d.Enabled(C::Finalize));
    EXPECT_TRUE(d.Enabled(C::Efficiency));
    EXPECT_TRUE(d.Enabled(C::EfficiencyPage));
    EXPECT_TRUE(d.Enabled(C::Fermentation));
    EXPECT_TRUE(d.Enabled(C::Print));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(SessionWindowForm, PrintExportWaitsForARecipeOnItsButtonButNotInTheMenu)
{
    FormDriver& d = Start();
    EXPECT_FALSE(d.Enabled(C::Print));
    // The menu item, always enabled, runs the command on a new session too.
    d.Click(C::Print);
    EXPECT_EQ(ports.printsOrExports, 1);
    ports.recipePaths.push_back(WriteRecipe("Best Bitter"));
    d.Click(C::PickRecipe);
    EXPECT_TRUE(d.Enabled(C::Print));
    d.Click(C::Print);
    EXPECT_EQ(ports.printsOrExports, 2);
}

TEST_F(SessionWindowForm, AnExtractRecipeHasNoMashScheduleOrEfficiency)
{
    const std::string path = WriteRecipe("Kit Beer", kRecipeExtract);
    FormDriver& d = Start();
    ports.recipePaths.push_back(path);
    d.Click(C::PickRecipe);
    EXPECT_TRUE(d.Checked(C::Extract));
    EXPECT_FALSE(d.Enabled(C::MashSchedule));
    EXPECT_FALSE(d.Enabled(C::Efficiency));
    EXPECT_FALSE(d.Enabled(C::EfficiencyLabel));
    EXPECT_EQ(d.Text(C::Efficiency), "");
    EXPECT_TRUE(d.Enabled(C::Save));
}

TEST_F(SessionWindowForm, APickThatCannotBeReadChangesNothing)
{
    FormDriver& d = Start();
    // An unreadable pick shows one "File Not Found!" message and loads nothing.
    ports.recipePaths.push_back(folder.File("missing.rec"));
    d.Click(C::PickRecipe);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "File Not Found!");
    EXPECT_EQ(state->recipe.documentOpenedFromFile, 0);
    EXPECT_FALSE(d.Enabled(C::Save));
    EXPECT_FALSE(Changed());

    // A cancelled chooser adds no message.
    ports.recipePaths.push_back(std::nullopt);
    d.Click(C::PickRecipe);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(SessionWindowForm, EfficiencyMethodMessagesOnPickAndOpen)
{
    // System method 0. A method-1 recipe brings no notice when picked, while a method-2 one brings
    // a notice that names both methods in words.
    state->liveSettings.efficiencyMethod = 0;
    const std::string same = WriteRecipe("Same", kRecipeAllGrain, 1);
    const std::string other = WriteRecipe("Other", kRecipeAllGrain, 2);
    FormDriver& d = Start();

    ports.recipePaths.push_back(same);
    d.Click(C::PickRecipe);
    EXPECT_TRUE(prompts.messages.empty());

    ports.recipePaths.push_back(other);
    d.Click(C::PickRecipe);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, PickedRecipeEfficiencyMethodNotice(2, 0));
    // rfind at position 0 is a starts-with check on the notice.
    EXPECT_EQ(prompts.messages[0].text.rfind("The recipe you have chosen was created using a different method for "
                                             "calculating efficiency (by grain weight and sucrose potential) than "
                                             "your current system (by maximum potential of grain).\n\n",
                                             0),
              0u);
    // The pick notice leaves out "Method #", which the load notice ends with.
    EXPECT_EQ(prompts.messages[0].text.find("Method #"), std::string::npos);
    prompts.messages.clear();

    // Saved with the file's method (no reset), then opened again.
    const std::string path = folder.File("other.brw");
    // No to the method question saves the file with the recipe's own method, 2, so opening it
    // brings the load notice.
    prompts.messageAnswers = {MessageAnswer::No};
    prompts.pathAnswers.push_back(path);
    d.Click(C::SaveAs);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, SessionEfficiencyMethodSaveQuestion(2, 0));
    prompts.messages.clear();

    ports.sessionPaths.push_back(path);
    d.Click(C::Open);
    ASSERT_EQ(prompts.messages.size(), 1u);
    const std::string& load = prompts.messages[0].text;
    EXPECT_EQ(load, SessionEfficiencyMethodLoadNotice(2, 0));
    // 39 is the length of the expected ending, the two newlines included.
    EXPECT_EQ(load.substr(load.size() - 39), "\n\nThe recipe was created with Method #2");
}

// ---------------------------------------------------------------- saving

TEST_F(SessionWindowForm, SaveCloseAndReopenGiveTheSameBytes)
{
    const std::string recipe = WriteRecipe("Porter");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    // A file without them gets them when it is read.
    state->session.recordedVolume = 5.0f;
    state->session.recordedOg = 1.048f;
    const std::string first = folder.File("first.brw");
    prompts.pathAnswers.push_back(first);
    d.Click(C::Save);
    EXPECT_FALSE(Changed());
    EXPECT_EQ(state->session.filePath, first);
    const std::vector<uint8_t> written = ReadWholeFile(first).value();
    // The file holds exactly what EncodeSessionFile gives for the current recipe and session.
    EXPECT_EQ(written, EncodeSessionFile(state->recipe, state->session));
    // OK returns 1 and clears the session's file path.
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_TRUE(state->session.filePath.empty());

    // Another window opens it and saves it under another name.
    FormDriver& again = Start();
    ports.sessionPaths.push_back(first);
    again.Click(C::Open);
    EXPECT_EQ(again.Text(C::Name), "Porter");
    EXPECT_TRUE(again.Enabled(C::MashSchedule));
    EXPECT_FALSE(Changed());
    const std::string second = folder.File("second.brw");
    prompts.pathAnswers.push_back(second);
    again.Click(C::SaveAs);
    EXPECT_EQ(ReadWholeFile(second).value(), written);
}

TEST_F(SessionWindowForm, AFailedWriteKeepsTheSessionChangedAndTheWindowOpen)
{
    const std::string recipe = WriteRecipe("Mild");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    // A folder nobody may write in; for root, whom permissions do not stop,
    // a "folder" that is a file.
    const std::string locked = folder.Path() + "/locked";
    // Permissions do not stop root, so for root the blocked folder is a plain file.
    if (geteuid() == 0) {
        ASSERT_TRUE(WriteFileSafely(locked, std::vector<uint8_t>(1, 0)));
    } else {
        std::filesystem::create_directory(locked);
        chmod(locked.c_str(), 0555);
    }
    prompts.pathAnswers.push_back(locked + "/mild.brw");
    d.Click(C::Save);
    // Write permission is restored before any check can end the test.
    chmod(locked.c_str(), 0755);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(Changed());
    EXPECT_TRUE(state->session.filePath.empty());

    // Closing asks, and a Yes whose dialog is cancelled keeps the window.
    prompts.messages.clear();
    prompts.messageAnswers = {MessageAnswer::Yes};
    prompts.pathAnswers.push_back(std::nullopt);
    // Escape returns -1 when the close is refused: Yes was chosen but the save dialog was
    // cancelled.
    EXPECT_EQ(d.Escape(), -1);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kCloseQuestion);
    EXPECT_TRUE(Changed());
}

TEST_F(SessionWindowForm, SaveAsStaysInForceForTheSaveQuestion)
{
    const std::string recipe = WriteRecipe("Stout");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    // After Save As, the next save question still opens a save dialog even though the session now
    // has a file, hence two file requests.
    prompts.pathAnswers.push_back(folder.File("a.brw"));
    d.Click(C::SaveAs);
    d.Replace(C::HeadBrewer, "Dee");

    // The question's Yes shows the save dialog again, though there is a file.
    prompts.messageAnswers = {MessageAnswer::Yes};
    prompts.pathAnswers.push_back(folder.File("b.brw"));
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(prompts.fileRequests.size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(folder.File("b.brw")));
}

TEST_F(SessionWindowForm, ANameThatCannotBeAFileNameIsRefusedAtTheFirstSave)
{
    const std::string recipe = WriteRecipe("Bad");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    // A slash makes the name unusable as a file name. The first save warns and shows no dialog.
    SetText(state->recipe.name, "Ale/Lager");
    d.Click(C::Save);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kSessionBadFileNameText);
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel Warning");
    EXPECT_TRUE(prompts.fileRequests.empty());
}

TEST_F(SessionWindowForm, SavingWithAnotherMethodMayResetIt)
{
    // System method 2, recipe method 0. Yes to the Information message saves the file with the
    // system's method.
    state->liveSettings.efficiencyMethod = 2;
    const std::string recipe = WriteRecipe("Old", kRecipeAllGrain, 0);
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    prompts.messages.clear();
    prompts.messageAnswers = {MessageAnswer::Yes};
    prompts.pathAnswers.push_back(folder.File("old.brw"));
    d.Click(C::Save);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Information);
    auto read = std::make_unique<CurrentRecipe>();
    auto session = std::make_unique<CurrentSession>();
    ASSERT_EQ(ReadSessionFile(folder.File("old.brw"), *read, *session, state->settingsBlock), DocumentRead::Read);
    EXPECT_EQ(read->efficiencyMethod, 2);
}

// ---------------------------------------------------------------- New, Open and closing

TEST_F(SessionWindowForm, TheSaveQuestionGuardsNewOpenAndClosing)
{
    const std::string recipe = WriteRecipe("Amber");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);

    // Cancel keeps everything.
    prompts.messageAnswers = {MessageAnswer::Cancel};
    d.Click(C::New);
    EXPECT_EQ(prompts.messages.back().text, kNewOpenQuestion);
    EXPECT_EQ(d.Text(C::Name), "Amber");
    EXPECT_TRUE(Changed());

    // Yes with a cancelled save dialog stops the command too.
    prompts.messageAnswers = {MessageAnswer::Yes};
    prompts.pathAnswers.push_back(std::nullopt);
    d.Click(C::Open);
    EXPECT_EQ(d.Text(C::Name), "Amber");
    EXPECT_TRUE(ports.sessionPaths.empty());

    // No, then a cancelled open dialog: the session stays, still changed.
    prompts.messageAnswers = {MessageAnswer::No};
    ports.sessionPaths.push_back(std::nullopt);
    d.Click(C::Open);
    EXPECT_EQ(d.Text(C::Name), "Amber");
    EXPECT_TRUE(Changed());

    // No to New: a new session, blank header, today's date.
    state->session.brewDay = 1;
    prompts.messageAnswers = {MessageAnswer::No};
    d.Click(C::New);
    EXPECT_EQ(d.Text(C::Name), "");
    // After New the header shows zero figures ("0.0", a 0 gravity) and leaves the alcohol field
    // empty.
    EXPECT_EQ(d.Text(C::BatchSize), "0.0");
    EXPECT_EQ(d.Text(C::EstimatedOg), SgText(0.0f));
    EXPECT_EQ(d.Text(C::AlcoholByVolume), "");
    EXPECT_FALSE(d.Checked(C::AllGrain));
    EXPECT_EQ(d.Text(C::BrewDate), "Tuesday March 15, 2005");
    EXPECT_FALSE(d.Enabled(C::MashSchedule));
    EXPECT_FALSE(d.Enabled(C::Save));
    EXPECT_EQ(state->recipe.documentOpenedFromFile, 0);
    EXPECT_FALSE(Changed());

    // An unchanged session closes without a question.
    const std::size_t asked = prompts.messages.size();
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(prompts.messages.size(), asked);
}

TEST_F(SessionWindowForm, CancelInTheClosingQuestionStopsTheShutdown)
{
    const std::string recipe = WriteRecipe("Wit");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    prompts.messageAnswers = {MessageAnswer::Cancel};
    // Cancel refuses the close (-1); No then lets it through (0).
    EXPECT_EQ(d.Escape(), -1);
    prompts.messageAnswers = {MessageAnswer::No};
    EXPECT_EQ(d.Escape(), 0);
}

TEST_F(SessionWindowForm, AnOpenThatCannotBeReadLeavesTheSessionAsItIs)
{
    const std::string recipe = WriteRecipe("Dubbel");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    const std::string damaged = folder.File("damaged.brw");
    // Forty bytes of 7 make an unreadable session file. The messages are the save question,
    // answered No, and then the failure text, after which the old session stays.
    ASSERT_TRUE(WriteFileSafely(damaged, std::vector<uint8_t>(40, 7)));
    prompts.messageAnswers = {MessageAnswer::No};
    ports.sessionPaths.push_back(damaged);
    d.Click(C::Open);
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text, DocumentOpenFailureText(DocumentRead::Damaged, damaged, "brewing session"));
    EXPECT_EQ(d.Text(C::Name), "Dubbel");
    EXPECT_TRUE(state->session.filePath.empty());
    EXPECT_TRUE(Changed());
}

// A file holding figures that are not numbers, as another program or damage
// can leave them: the window shows none as "nan" or "inf", and the session
// opened closes untouched without the save question.
TEST_F(SessionWindowForm, FiguresThatAreNotNumbersNeitherShowNorCountAsAChange)
{
    const std::string recipe = WriteRecipe("Stout");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    // Bad values are written straight into a copy's file, so the reader and the header formatters
    // get them as they stand.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto r = std::make_unique<CurrentRecipe>(state->recipe);
    auto s = std::make_unique<CurrentSession>(state->session);
    r->efficiency = nan;
    r->hops[0].amount = inf;
    r->grains[1].weight = -nan;
    s->measuredOg = nan;
    s->measuredFg = -inf;
    s->runningsStoppedAt = nan;
    s->extension.values[kExtValueRecordedVolume] = inf;
    s->extension.values[kExtValueRecordedOg] = nan;
    const std::string path = folder.File("spoilt.brw");
    ASSERT_TRUE(WriteFileSafely(path, EncodeSessionFile(*r, *s)));

    prompts.messageAnswers = {MessageAnswer::No};
    ports.sessionPaths.push_back(path);
    d.Click(C::Open);
    ASSERT_EQ(d.Text(C::Name), "Stout");
    for (const int ctrl : {C::BatchSize, C::Ibu, C::EstimatedOg, C::EstimatedPlato, C::ActualOg, C::ActualOgPlato,
                           C::ActualFg, C::ActualFgPlato, C::Efficiency, C::AlcoholByWeight, C::AlcoholByVolume,
                           C::Adf, C::Rdf}) {
        std::string text = d.Text(ctrl);
        // Lowercased so that "NaN", "INF" and similar spellings are caught too.
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(text.find("nan"), std::string::npos) << ctrl << ": " << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << ctrl << ": " << text;
    }
    EXPECT_FALSE(Changed());
    const std::size_t asked = prompts.messages.size();
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(prompts.messages.size(), asked);
}

// ---------------------------------------------------------------- the calendar

TEST_F(SessionWindowForm, PickItStartsAtTheDateAndTakesTheDayChosen)
{
    FormDriver& d = Start();
    // The calendar starts at the session's date, the 15th, and the chosen 5 June shows with its
    // weekday.
    ports.calendarAnswer = CalendarDate{2005, 6, 5, 0};
    d.Click(C::PickDate);
    ASSERT_EQ(ports.calendarStarts.size(), 1u);
    EXPECT_EQ(ports.calendarStarts[0].day, 15);
    EXPECT_EQ(d.Text(C::BrewDate), "Sunday June 05, 2005");
    EXPECT_EQ(state->session.brewMonth, 6);
    EXPECT_TRUE(Changed());
}

TEST_F(SessionWindowForm, ASessionWithoutADateGetsTheDefaultOneEvenWhenTheCalendarIsCancelled)
{
    FormDriver& d = Start();
    // With the date zeroed, the calendar starts from the default date. The session also gets that
    // date when the calendar is cancelled.
    state->session.brewDay = 0;
    state->session.brewMonth = 0;
    state->session.brewYear = 0;
    ports.calendarAnswer.reset();
    d.Click(C::PickDate);
    ASSERT_EQ(ports.calendarStarts.size(), 1u);
    EXPECT_EQ(ports.calendarStarts[0].month, 3);
    EXPECT_EQ(state->session.brewDay, 15);
    EXPECT_EQ(d.Text(C::BrewDate), "Tuesday March 15, 2005");
}

// ---------------------------------------------------------------- the mash page

TEST_F(SessionWindowForm, TheMashPageOpensOnceAndKeepsOrDropsItsChanges)
{
    const std::string recipe = WriteRecipe("Helles");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);

    // A second click brings the open page forward instead of opening another one.
    d.Click(C::MashSchedule);
    d.Click(C::MashSchedule);
    EXPECT_EQ(ports.calls, (std::vector<std::string>{"open mash simple", "show mash"}));
    EXPECT_TRUE(form->PageOpen(SessionPage::Mash));

    // Cancelled: the session's mash stays as it was.
    state->mash.simpleMashWorkingCopy.saccharificationRest.temperatureF = 152;
    form->MashPageNotice(kSessionMashClosedNotice, false);
    EXPECT_FALSE(form->PageOpen(SessionPage::Mash));
    EXPECT_NE(state->recipe.simpleMash.saccharificationRest.temperatureF, 152);

    // Kept: the working copy becomes the session's.
    d.Click(C::MashSchedule);
    state->mash.simpleMashWorkingCopy.saccharificationRest.temperatureF = 152;
    // OK and then closed makes the working copy the recipe's mash.
    form->MashPageNotice(kSessionMashOkNotice, false);
    form->MashPageNotice(kSessionMashClosedNotice, false);
    EXPECT_EQ(state->recipe.simpleMash.saccharificationRest.temperatureF, 152);
}

TEST_F(SessionWindowForm, SwitchingTheKindOfMashOpensThePageOfTheOtherKind)
{
    const std::string recipe = WriteRecipe("Marzen");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    d.Click(C::MashSchedule);
    // Switching to step mash between OK and the close makes the form open the step page, and the
    // mash water ratio becomes 0.
    state->recipe.useStepMash = 1;
    form->MashPageNotice(kSessionMashOkNotice, false);
    form->MashPageNotice(kSessionMashClosedNotice, false);
    EXPECT_EQ(ports.calls.back(), "open mash step");
    EXPECT_TRUE(form->PageOpen(SessionPage::Mash));
    EXPECT_EQ(state->recipe.mashWaterRatio, 0.0f);

    // The page now open is the step mash editor: New waits for it, and
    // names it.
    ports.calls.clear();
    // New is refused while the step page is open. There are no port calls, and the one message
    // carries the step page's title.
    d.Click(C::New);
    EXPECT_TRUE(ports.calls.empty());
    EXPECT_TRUE(form->PageOpen(SessionPage::Mash));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].text.find(StepMashForm::kSessionTitle), std::string::npos);
}

TEST_F(SessionWindowForm, TheIngredientPageOpensOnceAndItsClosingRefreshesTheHeader)
{
    const std::string recipe = WriteRecipe("Kolsch");
    FormDriver& d = Start();
    EXPECT_FALSE(d.Enabled(C::Ingredients));
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    EXPECT_TRUE(d.Enabled(C::Ingredients));
    d.Click(C::Ingredients);
    d.Click(C::Ingredients);
    EXPECT_EQ(ports.calls, (std::vector<std::string>{"open ingredients", "show ingredients"}));

    // The page changed the recipe; its closing notice shows it and brings
    // the session's mash and water up to date.
    SetText(state->recipe.name, "Altbier");
    state->recipe.recipeType = kRecipeExtract;
    // The ingredients closed notice closes the page, asks the window to recompute once and
    // refreshes the header from the changed recipe.
    d.Click(kSessionIngredientsClosedNotice);
    EXPECT_FALSE(form->PageOpen(SessionPage::Ingredients));
    EXPECT_EQ(ports.recomputes, 1);
    EXPECT_EQ(d.Text(C::Name), "Altbier");
    EXPECT_TRUE(d.Checked(C::Extract));
    EXPECT_FALSE(d.Enabled(C::MashSchedule));
    EXPECT_EQ(d.Text(C::Efficiency), "");

    // While a page is open the mash buttons follow the grain left to mash.
    state->recipe.recipeType = kRecipeAllGrain;
    // The mash buttons notice alone re-enables the mash button once the recipe is all-grain again.
    d.Click(kSessionMashButtonsNotice);
    EXPECT_TRUE(d.Enabled(C::MashSchedule));
}

TEST_F(SessionWindowForm, TheBottlingPageFillsTheDateAndOnlyOkKeepsItsEdits)
{
    const std::string recipe = WriteRecipe("Dunkel");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    for (const int ctrl : {C::Bottling, C::Notes, C::Inventory})
        EXPECT_TRUE(d.Enabled(ctrl)) << ctrl;
    // Bottling day is brew date plus primary and secondary days: 28 January + 10 + 7 = 45 January,
    // which is 14 February.
    state->session.brewDay = 28;
    state->session.brewMonth = 1;
    state->session.fermentation.primaryDays = 10;
    state->session.fermentation.secondaryDays = 7;

    d.Click(C::Bottling);
    d.Click(C::Bottling);
    EXPECT_EQ(ports.calls, (std::vector<std::string>{"open page", "show page"}));
    const SessionBottlingRecord& b = state->session.bottling;
    EXPECT_EQ(b.bottlingDay, 14);
    EXPECT_EQ(b.bottlingMonth, 2);
    EXPECT_EQ(b.bottlingYear, 2005);

    // Closed without OK: the record as before, the date filled in undone.
    state->session.bottling.co2Volumes = 2.8f;
    // Cancelling undoes both the edit and the filled-in date, back to the record as it was at
    // opening.
    d.Click(kSessionBottlingCancelledNotice);
    EXPECT_FALSE(form->PageOpen(SessionPage::Bottling));
    EXPECT_EQ(b.bottlingDay, 0);
    EXPECT_FLOAT_EQ(b.co2Volumes, 2.3f);
    // A late notice from a page that is closed changes nothing.
    state->session.bottling.co2Volumes = 2.8f;
    // The same notice with the page already closed leaves the edit alone.
    d.Click(kSessionBottlingCancelledNotice);
    EXPECT_FLOAT_EQ(b.co2Volumes, 2.8f);
    state->session.bottling.co2Volumes = 2.3f;

    // OK keeps them.
    d.Click(C::Bottling);
    state->session.bottling.co2Volumes = 2.8f;
    // The kept notice keeps both the edit and the filled-in date.
    d.Click(kSessionBottlingKeptNotice);
    EXPECT_FALSE(form->PageOpen(SessionPage::Bottling));
    EXPECT_FLOAT_EQ(b.co2Volumes, 2.8f);
    EXPECT_EQ(b.bottlingDay, 14);
}

TEST_F(SessionWindowForm, TheNotesAndInventoryPagesOpenOnce)
{
    const std::string recipe = WriteRecipe("Porter");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    d.Click(C::Notes);
    d.Click(C::Inventory);
    d.Click(C::Notes);
    // Notes and Inventory each open once; the second click on Notes only shows it.
    EXPECT_EQ(ports.calls, (std::vector<std::string>{"open page", "open page", "show page"}));
    d.Click(kSessionNotesClosedNotice);
    d.Click(kSessionInventoryClosedNotice);
    EXPECT_FALSE(form->PageOpen(SessionPage::Notes));
    EXPECT_FALSE(form->PageOpen(SessionPage::Inventory));

    // New closes an open inventory analysis, which edits nothing, first.
    d.Click(C::Inventory);
    ports.calls.clear();
    // New closes the open inventory page before replacing the session, with the No answer given to
    // the save question.
    prompts.messageAnswers = {MessageAnswer::No};
    d.Click(C::New);
    EXPECT_EQ(ports.calls, (std::vector<std::string>{"close page"}));
    EXPECT_FALSE(form->PageOpen(SessionPage::Inventory));
}

// While a page that edits the session in place is open, the session holds
// what the page has not taken yet: every command that saves or replaces the
// session, or takes it from the stock, waits and says which page to close.
// No file is written, no dialog shown, nothing finalized. The inventory
// analysis, which only shows, holds nothing back.
TEST_F(SessionWindowForm, DocumentCommandsWaitWhileAPageThatEditsTheSessionIsOpen)
{
    const std::string recipe = WriteRecipe("Bock");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    const std::string path = folder.File("bock.brw");
    prompts.pathAnswers.push_back(path);
    d.Click(C::Save);
    const std::vector<uint8_t> saved = ReadWholeFile(path).value();
    state->session.bottling.co2Volumes = 2.9f;
    // The mash close passes the kind now in use, so both the simple and the step page get closed.
    const auto closeMash = [this] {
        form->MashPageNotice(kSessionMashClosedNotice, state->recipe.useStepMash != 0);
    };
    const struct {
        int button;
        std::function<void()> close;
    } pages[] = {
        {C::Ingredients, [&d] { d.Click(kSessionIngredientsClosedNotice); }},
        {C::Fermentation, [&d] { d.Click(kSessionFermentationClosedNotice); }},
        {C::MashSchedule, closeMash},
        {C::EfficiencyPage, [&d] { d.Click(kSessionEfficiencyClosedNotice); }},
        {C::Bottling, [&d] { d.Click(kSessionBottlingKeptNotice); }},
        {C::Notes, [&d] { d.Click(kSessionNotesClosedNotice); }},
        {C::WaterNeeded, [&d] { d.Click(kSessionWaterNeededClosedNotice); }},
        {C::WaterProfile, [&d] { d.Click(kSessionWaterProfileClosedNotice); }},
    };
    // Both mash kinds are run, so the mash button opens the simple page in the first pass and the
    // step page in the second, each with its own caption.
    for (const bool step : {false, true}) {
        state->recipe.useStepMash = step ? 1 : 0;
        for (const auto& page : pages) {
            SCOPED_TRACE(page.button);
            d.Click(page.button);
            // OpenEditingPage gives the caption of a page that edits the session, and nullptr when
            // none is open.
            const char* caption = form->OpenEditingPage();
            ASSERT_NE(caption, nullptr);
            if (page.button == C::MashSchedule) {
                EXPECT_EQ(std::string(caption), step ? StepMashForm::kSessionTitle
                                                     : "Brewing Session - Simple Mash Schedule and Infusion "
                                                       "Specifics");
            }
            for (const int command : {C::New, C::Open, C::Save, C::SaveAs, C::PickRecipe, C::Finalize}) {
                prompts.messages.clear();
                d.Click(command);
                ASSERT_EQ(prompts.messages.size(), 1u) << command;
                // Every refused command gives the same OK-only message built from that caption.
                EXPECT_EQ(prompts.messages[0].text, OpenPageRefusalText(caption));
                EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
            }
            // The saved file, the finalized flag and the file path stay as they were. The session
            // stays changed from the edit made before the loop.
            EXPECT_EQ(ReadWholeFile(path).value(), saved);
            EXPECT_EQ(state->session.inventoryFinalized, 0);
            EXPECT_EQ(state->session.filePath, path);
            EXPECT_TRUE(Changed());
            page.close();
            EXPECT_EQ(form->OpenEditingPage(), nullptr);
        }
    }

    // With the analysis open Save goes ahead.
    d.Click(C::Inventory);
    prompts.messages.clear();
    d.Click(C::Save);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(Changed());
}

// A close refused while pages edit the session brings forward, once its
// message is answered, a page still open, and none when the brewer closed
// every one under the message. Nothing else is refused: the next close
// goes on as ever.
TEST_F(SessionWindowForm, ARefusedCloseShowsOnlyAPageStillOpenOnceAnswered)
{
    const std::string recipe = WriteRecipe("Bock");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    // Two passes: in one a page is still open when the message is answered, and in the other every
    // page is closed under it.
    for (const bool everyPage : {false, true}) {
        SCOPED_TRACE(everyPage ? "every page closed under the message" : "one page left open");
        d.Click(C::Fermentation);
        d.Click(C::Notes);
        const std::string refusal = OpenPageRefusalText(form->OpenEditingPage());
        ports.calls.clear();
        prompts.messages.clear();
        // Notices that come while the form runs a command go to it directly.
        prompts.underNextMessage = [&] {
            form->PageNotice(kSessionFermentationClosedNotice);
            if (everyPage)
                form->PageNotice(kSessionNotesClosedNotice);
        };
        EXPECT_EQ(d.Escape(), -1);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, refusal);
        // Only a page still open after the answer is shown; none is shown when all were closed.
        EXPECT_EQ(ports.calls, everyPage ? std::vector<std::string>{} : std::vector<std::string>{"show page"});
        if (!everyPage)
            form->PageNotice(kSessionNotesClosedNotice);
        EXPECT_EQ(form->OpenEditingPage(), nullptr);
    }
    prompts.messages.clear();
    prompts.messageAnswers = {MessageAnswer::No};
    // A later close no longer sees an open page and asks the normal save question.
    EXPECT_EQ(d.Escape(), 0);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kCloseQuestion);
}

// ---------------------------------------------------------------- fermentation and efficiency

TEST_F(SessionWindowForm, TheFermentationPageEditsACopyThatOnlyOkMakesTheSessions)
{
    const std::string recipe = WriteRecipe("Dunkel");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    // The stored lag time is set before the page opens, so the working copy starts from 12.
    state->session.fermentation.lagHours = 12;
    d.Click(C::Fermentation);
    d.Click(C::Fermentation);
    EXPECT_EQ(ports.calls, (std::vector<std::string>{"open page", "show page"}));
    EXPECT_EQ(form->FermentationWorkingCopy().lagHours, 12);

    // Closed without OK: the page's gravities show, the record stays.
    form->FermentationWorkingCopy().lagHours = 20;
    state->session.measuredFg = 1.010f;
    d.Click(kSessionFermentationClosedNotice);
    EXPECT_FALSE(form->PageOpen(SessionPage::Fermentation));
    EXPECT_EQ(state->session.fermentation.lagHours, 12);
    EXPECT_EQ(d.Text(C::ActualFg), SgText(1.010f));

    // OK: the copy made at this opening becomes the session's record.
    d.Click(C::Fermentation);
    EXPECT_EQ(form->FermentationWorkingCopy().lagHours, 12);
    form->FermentationWorkingCopy().lagHours = 30;
    d.Click(kSessionFermentationOkNotice);
    d.Click(kSessionFermentationClosedNotice);
    EXPECT_EQ(state->session.fermentation.lagHours, 30);
    EXPECT_FALSE(form->PageOpen(SessionPage::Fermentation));
    EXPECT_TRUE(Changed());
}

TEST_F(SessionWindowForm, TheEfficiencyPageOpensOverTheMashWaterAndItsOkShowsTheFigure)
{
    const std::string recipe = WriteRecipe("Vienna");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    // Mash water zeroed, then set on opening from the recipe's 12.5 quarts of dough-in water: 12.5
    // / 4 = 3.125.
    state->session.waterUsage.mashWater = 0.0f;
    d.Click(C::EfficiencyPage);
    EXPECT_TRUE(form->PageOpen(SessionPage::Efficiency));
    // The page starts from the session's mash water.
    EXPECT_FLOAT_EQ(state->session.waterUsage.mashWater, 12.5f / 4.0f);

    state->session.recordedVolume = 5.5f;
    state->session.recordedOg = 1.050f;
    // Closing without OK leaves no figure. Reopening and OK fills the efficiency field with the
    // session's figure as a whole percent.
    d.Click(kSessionEfficiencyClosedNotice);
    EXPECT_FALSE(form->PageOpen(SessionPage::Efficiency));
    d.Click(C::EfficiencyPage);
    d.Click(kSessionEfficiencyOkNotice);
    EXPECT_FALSE(form->PageOpen(SessionPage::Efficiency));
    EXPECT_EQ(d.Text(C::Efficiency), FloatFieldText("%0.0f", state->session.actualEfficiency * 100.0f));
    EXPECT_GT(state->session.actualEfficiency, 0.5f);
}

// ---------------------------------------------------------------- finalizing

TEST_F(SessionWindowForm, FinalizingTwiceIsRefused)
{
    const std::string recipe = WriteRecipe("Saison");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    // No to the Question message leaves the session unfinalized.
    prompts.messageAnswers = {MessageAnswer::No};
    d.Click(C::Finalize);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(state->session.inventoryFinalized, 0);

    // A session already finalized gets the refusal text instead of the question.
    state->session.inventoryFinalized = 1;
    d.Click(C::Finalize);
    EXPECT_EQ(prompts.messages.back().text,
              "This Brewing Session has already been finalized!\n\nYou may only finalize a brewing session 1 "
              "time...");
}

// ---------------------------------------------------------------- figures

TEST_F(SessionWindowForm, TheEfficiencyFigureComesFromTheRecordedWort)
{
    const std::string recipe = WriteRecipe("Bock");
    FormDriver& d = Start();
    ports.recipePaths.push_back(recipe);
    d.Click(C::PickRecipe);
    prompts.pathAnswers.push_back(folder.File("bock.brw"));
    d.Click(C::Save);

    // Nothing recorded: the figure is not computed.
    EXPECT_EQ(d.Text(C::Efficiency), "");

    state->session.recordedVolume = 5.5f;
    state->session.recordedOg = 1.050f;
    // The second Save writes to the known file without a dialog. Opening it again refreshes the
    // header with the recorded wort.
    d.Click(C::Save);
    ports.sessionPaths.push_back(folder.File("bock.brw"));
    d.Click(C::Open);
    SessionEfficiencyPoints points;
    // The expected figure comes from the same function with the recorded 1.050 and 5.5, so the
    // test checks the wiring.
    const float kettle = ComputeSessionEfficiency(state->recipe, state->session, state->liveSettings, 1.050f, 5.5f,
                                                  points);
    EXPECT_GT(kettle, 0.5f);
    EXPECT_EQ(d.Text(C::Efficiency), FloatFieldText("%0.0f", kettle * 100.0f));

    // Measured in the fermenter: the losses after the kettle, less the
    // cooling shrinkage, count too.
    state->session.measuredInFermenter = 1;
    state->session.waterUsage.kettleDeadspace = 0.5f;
    state->session.waterUsage.chillerLoss = 0.25f;
    const float volume = SessionVolumeAtKettle(state->session, state->liveSettings);
    EXPECT_FLOAT_EQ(volume, 5.5f + 0.75f * (1.0f - state->liveSettings.coolingShrinkage));
}

// A sugar's points are fixed. They are taken off both the recorded and the potential points, so
// only the mashed grain counts toward the figure.
TEST(SessionEfficiency, FixedPointsComeOffBothSides)
{
    auto recipe = std::make_unique<CurrentRecipe>();
    auto session = std::make_unique<CurrentSession>();
    LiveSettings live;
    live.hardSucroseValue = 46.0f;
    recipe->batchSize = 5.0f;
    recipe->wortSize = 5.0f;
    recipe->grainCount = 2;
    recipe->grains[0] = MakeGrain("Pale", "US", 10.0f, 1.036f);
    recipe->grains[1] = MakeGrain("Sugar", "US", 1.0f, 1.046f);
    recipe->grains[1].malt.type = kMaltTypeSugar;
    SessionEfficiencyPoints p;
    const float e = ComputeSessionEfficiency(*recipe, *session, live, 1.060f, 5.0f, p);
    // A gravity of 1.060 in a 5-gallon batch gives 60 recorded points.
    EXPECT_NEAR(p.recordedPoints, 60.0f, 1e-3f);
    EXPECT_GT(p.fixedPoints, 0.0f);
    EXPECT_FLOAT_EQ(p.actualMashPoints, p.recordedPoints - p.fixedPoints);
    EXPECT_FLOAT_EQ(e, (p.recordedPoints - p.fixedPoints) / (p.potentialPoints - p.fixedPoints));

    // No batch size: no figure rather than one that is not a number.
    recipe->batchSize = 0.0f;
    // A zero batch size makes the function return 0.
    EXPECT_EQ(ComputeSessionEfficiency(*recipe, *session, live, 1.060f, 5.0f, p), 0.0f);
    // No mashed grain: 0.
    recipe->batchSize = 5.0f;
    recipe->grainCount = 0;
    // With no grain the function also returns 0.
    EXPECT_EQ(ComputeSessionEfficiency(*recipe, *session, live, 1.060f, 5.0f, p), 0.0f);
}

TEST(SessionMashWater, SpikesCountOnlyForTheSimpleMashAndTheRatioNeedsGrain)
{
    auto recipe = std::make_unique<CurrentRecipe>();
    auto session = std::make_unique<CurrentSession>();
    SimpleMashSchedule schedule;
    schedule.mashType = 1;
    schedule.saccharificationRest = {152, 60};
    schedule.mashOut = {168, 10};
    session->spikes.spikesOn = 1;
    // Spikes 1 and 2 of 1 and 2 quarts never count here. The two-step simple mash adds the 4 and 8
    // quarts of the last two, and the single-step mash only the 8.
    session->spikes.spikeQuarts = {1.0f, 2.0f, 4.0f, 8.0f};
    session->waterUsage.mashRatio = 1.7f;

    // No mashed grain: the ratio keeps its value.
    ComputeMashWaterTotals(*recipe, *session, schedule, 12.0f);
    // (12 + 4 + 8) quarts / 4 = 6 gallons; with no grain the ratio stays at 1.7.
    EXPECT_FLOAT_EQ(session->waterUsage.mashWater, (12.0f + 4.0f + 8.0f) / 4.0f);
    EXPECT_FLOAT_EQ(session->waterUsage.mashRatio, 1.7f);

    recipe->grainCount = 1;
    recipe->grains[0] = MakeGrain("Pale", "US", 10.0f);
    ComputeMashWaterTotals(*recipe, *session, schedule, 12.0f);
    // 24 quarts over 10 pounds gives a ratio of 2.4.
    EXPECT_FLOAT_EQ(session->waterUsage.mashRatio, 24.0f / 10.0f);

    // A single-step mash: only the spike into mash-out.
    schedule.mashType = SimpleMashType::SingleStep;
    ComputeMashWaterTotals(*recipe, *session, schedule, 12.0f);
    // Single step: (12 + 8) / 4 = 5 gallons.
    EXPECT_FLOAT_EQ(session->waterUsage.mashWater, (12.0f + 8.0f) / 4.0f);
}

TEST(BottlingDefaults, ANewSessionsPackagingFollowsTheBatchSize)
{
    auto session = std::make_unique<CurrentSession>();
    session->bottling.bottlingDay = 9;
    session->bottling.reservedInt = {1, 2, 3};
    // Resets bottling for a 6-gallon batch. The date is cleared, each package gets the batch
    // volume and the fixed defaults, and the reserved integers stay as they were.
    ResetBottlingDefaults(*session, 6.0f);
    const SessionBottlingRecord& b = session->bottling;
    EXPECT_EQ(b.bottlingDay, 0);
    EXPECT_FLOAT_EQ(b.co2Volumes, 2.3f);
    EXPECT_EQ(b.fermentationTempF, 68);
    EXPECT_EQ(b.bottledOn + b.keggedOn + b.servingTanksOn, 0);
    EXPECT_EQ(b.natural, (std::array<uint8_t, 3>{1, 0, 0}));
    EXPECT_EQ(b.beerGallons, (std::array<float, 3>{6.0f, 6.0f, 6.0f}));
    EXPECT_FLOAT_EQ(b.primingLiquidGallons[2], 0.14f);
    EXPECT_EQ(b.forceTempF[1], 42);
    EXPECT_EQ(b.reservedInt, (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(session->fermentation.primaryTempF, 68);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
