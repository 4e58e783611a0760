// A command of the recipe window that writes or replaces the recipe does not
// act on what an open page has not taken yet. While a page holds an edit
// the brewer has neither kept (OK) nor dropped (Cancel), Save, Save As and
// New are refused with a message naming the page's window, and write
// nothing; once the page is left, the same command saves what the brewer
// took.

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "mash/mash_test_support.h"
#include "mash/simple_mash_form.h"
#include "mash/step_mash_form.h"
#include "model/current_recipe.h"
#include "model/document_files.h"
#include "platform/window_context.h"
#include "recipe/extras_page_form.h"
#include "recipe/recipe_form.h"
#include "recipe/recipe_window.h"
#include "shell/system_settings.h"
#include "support/document_visits_ui.h"
#include "support/recipe_builders.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = RecipeForm::Ctrl;

enum class Command : uint8_t { Save, SaveAs, New };

const char* NameOf(Command command)
{
    switch (command) {
    case Command::Save: return "Save";
    case Command::SaveAs: return "SaveAs";
    case Command::New: return "New";
    }
    return "";
}

// A page of a recipe with a simple or a step mash, the edit the brewer
// makes on it, and the figure of the recipe that edit changes.
struct PageEdit {
    const char* name;
    bool stepMash;
    int button;
    int ok;
    std::function<void(QWidget* page)> edit;
    // The figure as the file holds it, and as the open page leaves it in
    // the recipe (none: the same).
    float (*figure)(const CurrentRecipe&);
    float (*pending)(const CurrentRecipe&) = nullptr;
};

const PageEdit kStepMash{"StepMash", true, C::MashSchedule, StepMashForm::Ctrl::Ok,
                         [](QWidget* page) { ReplaceText(page, StepMashForm::Ctrl::Rest, "33"); },
                         [](const CurrentRecipe& r) { return static_cast<float>(r.mash.steps[0].restMinutes); }};
const PageEdit kSimpleMash{"SimpleMash", false, C::MashSchedule, SimpleMashForm::Ctrl::Ok,
                           [](QWidget* page) { ReplaceText(page, SimpleMashForm::Ctrl::Water, "16"); },
                           [](const CurrentRecipe& r) { return r.simpleMash.doughInWater; },
                           [](const CurrentRecipe& r) { return r.mash.doughInWater; }};
const PageEdit kExtras{"Extras", false, C::ExtrasAndNotes, ExtrasPageForm::Ctrl::Ok,
                       [](QWidget* page) { Click(page, ExtrasPageForm::Ctrl::MoreAmount); },
                       [](const CurrentRecipe& r) { return r.extras[0].amount; }};

using Case = PageCommandCase<PageEdit, Command>;

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    const auto add = [&cases](const PageEdit& page, std::initializer_list<Command> commands) {
        AddPageCommandCases(cases, page, commands);
    };
    add(kStepMash, {Command::Save, Command::SaveAs, Command::New});
    add(kSimpleMash, {Command::Save});
    add(kExtras, {Command::Save});
    return cases;
}

class RecipePageCommandTest : public WindowTest, public ::testing::WithParamInterface<Case> {
protected:
    RecipePageCommandTest()
    {
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        NewRecipe(state.recipe, state.recipeSnapshot, state.settingsBlock, state.liveSettings);
        // The recipe as Open leaves it: a pale ale from its file.
        CurrentRecipe& r = state.recipe;
        SetText(r.name, "Pale Ale");
        r.recipeType = kRecipeAllGrain;
        r.batchSize = r.wortSize = 5.0f;
        r.boilMinutes = 60;
        r.efficiency = 0.75f;
        r.efficiencyMethod = state.liveSettings.efficiencyMethod;
        r.grains[0] = MakeGrain("Pale Malt", "UK", 9.0f, 1.037f, 3.0f);
        r.grainCount = 1;
        r.extras[0] = MakeExtra("Irish Moss", 0, 15, 0, 0, 1.0f);
        r.extraCount = 1;
        r.simpleMash.doughInWater = 12.5f;
        r.useStepMash = GetParam().page->stepMash ? 1 : 0;
        SetThreeStepMash(r.mash);
        r.mash.doughInWater = 12.5f;
        r.documentOpenedFromFile = 1;
        r.filePath = path;
    }

    QWidget* OpenWindow()
    {
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        QWidget* window = CreateRecipeWindow(context, {});
        window->show();
        return window;
    }
    // The command as the brewer gives it, with the answers it needs when it
    // goes ahead: the file of Save As, Yes to saving before New.
    void Run(QWidget* window, Command command)
    {
        if (command == Command::SaveAs)
            prompts.pathAnswers = {otherPath};
        if (command == Command::New)
            prompts.messageAnswers = {MessageAnswer::Yes};
        GiveCommand(window, command == Command::Save ? C::Save : command == Command::SaveAs ? C::SaveAs : C::New);
    }
    float SavedFigure(const std::string& file, const PageEdit& edit)
    {
        auto read = std::make_unique<CurrentRecipe>();
        EXPECT_EQ(ReadRecipeFile(file, *read), DocumentRead::Read) << file;
        return edit.figure(*read);
    }

    TempFolder folder;
    const std::string path = folder.File("Pale Ale.rec");
    const std::string otherPath = folder.File("Pale Ale copy.rec");
};

TEST_P(RecipePageCommandTest, TheCommandWaitsForThePageAndThenActsOnWhatWasTaken)
{
    const Case c = GetParam();
    const PageEdit& edit = *c.page;
    QPointer<QWidget> window = OpenWindow();
    Click(window, C::Save);
    ASSERT_TRUE(prompts.messages.empty());
    const std::vector<uint8_t> first = FileBytes(path);
    const float before = SavedFigure(path, edit);

    QWidget* page = WindowOpenedBy(window, edit.button);
    ASSERT_NE(page, nullptr);
    QPointer<QWidget> open = page;
    edit.edit(page);
    const float edited = (edit.pending != nullptr ? edit.pending : edit.figure)(state.recipe);
    ASSERT_NE(edited, before) << "the page edits the recipe in place";

    // While the page is open: refused, naming the page's window; nothing
    // written, whatever the brewer would have answered.
    Run(window, c.command);
    ExpectRefusedNamingPage(prompts, page);
    EXPECT_TRUE(FileBytes(path) == first);
    EXPECT_FALSE(FileExists(otherPath));
    EXPECT_EQ(TextOf(state.recipe.name), "Pale Ale");
    EXPECT_FALSE(open.isNull());

    // Left with OK or Cancel, then the command again: New saves first (when
    // the recipe counts as changed).
    LeaveWindow(page, c.leave == Leave::Ok ? edit.ok : 2);
    const float taken = c.leave == Leave::Ok ? edited : before;
    Run(window, c.command);
    EXPECT_TRUE(prompts.pathAnswers.empty());
    prompts.messageAnswers.clear();
    EXPECT_FLOAT_EQ(SavedFigure(c.command == Command::SaveAs ? otherPath : path, edit), taken);

    prompts.messages.clear();
    LeaveWindow(window, 0);
    ExpectNothingAsked(prompts, "closing");
}

INSTANTIATE_TEST_SUITE_P(Pages, RecipePageCommandTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return PageCommandCaseName(info.param, NameOf);
                         });

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
