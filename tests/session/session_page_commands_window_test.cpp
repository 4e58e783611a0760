// A command of the session window that saves the session, replaces its
// recipe or takes it from the stock does not act on what an open page has
// not taken yet. While a page holds an edit the brewer has neither kept (OK)
// nor dropped (Cancel), Save, Save As, Finalize Inventory and Pick Recipe
// are refused with a message naming the page's window, and write nothing;
// once the page is left, the same command saves and subtracts what the
// brewer took.

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "databases/database_tables.h"
#include "mash/mash_test_support.h"
#include "mash/step_mash_form.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "model/water_ions.h"
#include "platform/window_context.h"
#include "recipe/recipe_form.h"
#include "session/bottling_page_form.h"
#include "session/session_efficiency_form.h"
#include "session/session_fermentation_form.h"
#include "session/session_form.h"
#include "session/session_window.h"
#include "shell/system_settings.h"
#include "support/document_visits_ui.h"
#include "support/fake_clock.h"
#include "support/recipe_builders.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"
#include "water/session_water_chemistry_form.h"
#include "water/water_needed_form.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = SessionForm::Ctrl;

enum class Command : uint8_t { Save, SaveAs, Finalize, PickRecipe };

const char* NameOf(Command command)
{
    switch (command) {
    case Command::Save: return "Save";
    case Command::SaveAs: return "SaveAs";
    case Command::Finalize: return "Finalize";
    case Command::PickRecipe: return "PickRecipe";
    }
    return "";
}

// A figure of the session document, as held in memory or read from a file.
using Figure = float (*)(const CurrentRecipe&, const CurrentSession&);

// A page, the edit the brewer makes on it, and the figure that edit changes.
struct PageEdit {
    const char* name;
    int button;
    int ok;
    std::function<void(QWidget* page)> edit;
    Figure figure;
};

const PageEdit kIngredients{"Ingredients", C::Ingredients, RecipeForm::Ctrl::Exit,
                            [](QWidget* page) { Click(page, RecipeForm::Ctrl::GrainMore); },
                            [](const CurrentRecipe& r, const CurrentSession&) { return r.grains[0].weight; }};
const PageEdit kStepMash{"StepMash", C::MashSchedule, StepMashForm::Ctrl::Ok,
                         [](QWidget* page) { ReplaceText(page, StepMashForm::Ctrl::Rest, "33"); },
                         [](const CurrentRecipe& r, const CurrentSession&) {
                             return static_cast<float>(r.mash.steps[0].restMinutes);
                         }};
const PageEdit kBottling{"Bottling", C::Bottling, BottlingPageForm::Ctrl::Ok,
                         [](QWidget* page) { Click(page, BottlingPageForm::kLines[0].inUse); },
                         [](const CurrentRecipe&, const CurrentSession& s) {
                             return static_cast<float>(s.bottling.bottledOn);
                         }};
const PageEdit kFermentation{"Fermentation", C::Fermentation, SessionFermentationForm::Ctrl::Ok,
                             [](QWidget* page) { ReplaceText(page, SessionFermentationForm::Ctrl::Fg, "1.016"); },
                             [](const CurrentRecipe&, const CurrentSession& s) { return s.measuredFg; }};
const PageEdit kWaterNeeded{"WaterNeeded", C::WaterNeeded, WaterNeededForm::Ctrl::Ok,
                            [](QWidget* page) { ReplaceText(page, WaterNeededForm::Ctrl::SpargeAmount, "4.5"); },
                            [](const CurrentRecipe&, const CurrentSession& s) { return s.waterUsage.spargeAmount; }};
const PageEdit kEfficiency{"Efficiency", C::EfficiencyPage, SessionEfficiencyForm::Ctrl::Ok,
                           [](QWidget* page) {
                               ReplaceText(page, SessionEfficiencyForm::Ctrl::RecordedVolume, "5.25");
                           },
                           [](const CurrentRecipe&, const CurrentSession& s) { return s.recordedVolume; }};
const PageEdit kWaterProfile{"WaterProfile", C::WaterProfile, SessionWaterChemistryForm::Ctrl::Ok,
                             [](QWidget* page) { ReplaceText(page, SessionWaterChemistryForm::Ctrl::Gypsum, "1.50"); },
                             [](const CurrentRecipe&, const CurrentSession& s) {
                                 return s.waterWork.saltAmounts[kSaltGypsum];
                             }};

using Case = PageCommandCase<PageEdit, Command>;

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    const auto add = [&cases](const PageEdit& page, std::initializer_list<Command> commands) {
        AddPageCommandCases(cases, page, commands);
    };
    add(kIngredients, {Command::Save, Command::SaveAs, Command::Finalize, Command::PickRecipe});
    add(kStepMash, {Command::Save, Command::PickRecipe});
    add(kBottling, {Command::Save, Command::Finalize});
    add(kFermentation, {Command::Save});
    add(kWaterNeeded, {Command::Save});
    add(kEfficiency, {Command::Save});
    add(kWaterProfile, {Command::Save});
    return cases;
}

constexpr float kStock = 20.0f;

class SessionPageCommandTest : public WindowTest, public ::testing::WithParamInterface<Case> {
protected:
    SessionPageCommandTest()
    {
        state.programFolder = folder.Path() + "/";
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        clock.now = LocalDateTime{2005, 3, 15, 10, 0, 0, 2};
        NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
                   state.liveSettings);
        // The session as Open leaves it: a pale ale with a step mash, from
        // its file; half a pound of crystal malt on the first line.
        CurrentRecipe& r = state.recipe;
        SetText(r.name, "Pale Ale");
        r.recipeType = kRecipeAllGrain;
        r.batchSize = r.wortSize = 5.0f;
        r.boilMinutes = 60;
        r.efficiency = 0.75f;
        r.efficiencyMethod = state.liveSettings.efficiencyMethod;
        r.grains[0] = MakeGrain("Crystal 60", "US", 0.5f, 1.034f, 60.0f);
        r.grains[1] = MakeGrain("Pale Malt", "UK", 9.0f, 1.037f, 3.0f);
        r.grainCount = 2;
        r.simpleMash.doughInWater = 12.5f;
        r.useStepMash = 1;
        SetThreeStepMash(r.mash);
        r.mash.doughInWater = 12.5f;
        r.documentOpenedFromFile = 1;
        state.session.brewDay = 5;
        state.session.brewMonth = 3;
        state.session.brewYear = 2005;
        state.session.filePath = sessionPath;

        MaltTable malts;
        malts.slots[0] = r.grains[0].malt;
        malts.slots[1] = r.grains[1].malt;
        malts.slots[0].stock = malts.slots[1].stock = kStock;
        malts.count = 2;
        EXPECT_TRUE(WriteDatabaseFile(MaltDatabasePath(state.programFolder), malts));

        // The recipe Pick Recipe brings in: seven pounds of Munich malt
        // mashed with long rests.
        auto picked = std::make_unique<CurrentRecipe>();
        NewRecipe(*picked, state.recipeSnapshot, state.settingsBlock, state.liveSettings);
        SetText(picked->name, "Step Ale");
        picked->recipeType = kRecipeAllGrain;
        picked->batchSize = picked->wortSize = 5.0f;
        picked->boilMinutes = 90;
        picked->efficiency = 0.7f;
        picked->efficiencyMethod = state.liveSettings.efficiencyMethod;
        picked->grains[0] = MakeGrain("Munich Malt", "DE", 7.0f, 1.037f, 9.0f);
        picked->grainCount = 1;
        picked->useStepMash = 1;
        SetThreeStepMash(picked->mash);
        for (int i = 0; i < picked->mash.stepCount; ++i)
            picked->mash.steps[static_cast<std::size_t>(i)].restMinutes = 45;
        picked->mash.doughInWater = picked->simpleMash.doughInWater = 10.0f;
        EXPECT_TRUE(WriteRecipeFile(pickedPath, *picked, prompts));
    }

    QWidget* OpenWindow()
    {
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        QWidget* window = CreateSessionWindow(context, {}, clock);
        window->show();
        return window;
    }

    // The command as the brewer gives it, with the answers it needs when it
    // goes ahead: Yes to finalizing (and no waiting for the yeast the session
    // lacks), the file of Save As and of Pick Recipe.
    void Run(QWidget* window, Command command)
    {
        switch (command) {
        case Command::Save:
            GiveCommand(window, C::Save);
            break;
        case Command::SaveAs:
            prompts.pathAnswers = {otherPath};
            GiveCommand(window, C::SaveAs);
            break;
        case Command::Finalize:
            prompts.messageAnswers = {MessageAnswer::Yes, MessageAnswer::No};
            Click(window, C::Finalize);
            break;
        case Command::PickRecipe:
            prompts.pathAnswers = {pickedPath};
            Click(window, C::PickRecipe);
            break;
        }
    }

    struct Saved {
        std::unique_ptr<CurrentRecipe> recipe = std::make_unique<CurrentRecipe>();
        std::unique_ptr<CurrentSession> session = std::make_unique<CurrentSession>();
    };
    Saved Read(const std::string& path)
    {
        Saved saved;
        EXPECT_EQ(ReadSessionFile(path, *saved.recipe, *saved.session, state.settingsBlock), DocumentRead::Read)
            << path;
        return saved;
    }
    std::vector<float> Stock()
    {
        auto malts = std::make_unique<MaltTable>();
        ReadDatabaseFile(MaltDatabasePath(state.programFolder), *malts);
        return {malts->slots[0].stock, malts->slots[1].stock};
    }

    TempFolder folder;
    FakeClock clock;
    const std::string sessionPath = folder.File("Pale Ale.brw");
    const std::string otherPath = folder.File("Pale Ale copy.brw");
    const std::string pickedPath = folder.File("Step Ale.rec");
};

TEST_P(SessionPageCommandTest, TheCommandWaitsForThePageAndThenActsOnWhatWasTaken)
{
    const Case c = GetParam();
    const PageEdit& edit = *c.page;
    QPointer<QWidget> window = OpenWindow();
    Click(window, C::Save);
    ASSERT_TRUE(prompts.messages.empty());
    const std::vector<uint8_t> first = FileBytes(sessionPath);
    const float before = edit.figure(*Read(sessionPath).recipe, *Read(sessionPath).session);

    QWidget* page = WindowOpenedBy(window, edit.button);
    ASSERT_NE(page, nullptr);
    QPointer<QWidget> open = page;
    edit.edit(page);
    const float edited = edit.figure(state.recipe, state.session);
    ASSERT_NE(edited, before) << "the page edits the session in place";

    // While the page is open: refused, naming the page's window; nothing
    // written, nothing taken from the stock, whatever the brewer would
    // have answered.
    Run(window, c.command);
    ExpectRefusedNamingPage(prompts, page);
    EXPECT_TRUE(FileBytes(sessionPath) == first);
    EXPECT_FALSE(FileExists(otherPath));
    EXPECT_EQ(Stock(), (std::vector<float>{kStock, kStock}));
    EXPECT_EQ(state.session.inventoryFinalized, 0);
    EXPECT_EQ(TextOf(state.recipe.name), "Pale Ale");
    EXPECT_FALSE(open.isNull());

    // Left with OK or Cancel, then the command again.
    LeaveWindow(page, c.leave == Leave::Ok ? edit.ok : 2);
    const float taken = c.leave == Leave::Ok ? edited : before;
    Run(window, c.command);
    EXPECT_EQ(prompts.messageAnswers.size(), 0u);
    EXPECT_EQ(prompts.pathAnswers.size(), 0u);

    switch (c.command) {
    case Command::Save: {
        const Saved saved = Read(sessionPath);
        EXPECT_FLOAT_EQ(edit.figure(*saved.recipe, *saved.session), taken);
        break;
    }
    case Command::SaveAs: {
        const Saved saved = Read(otherPath);
        EXPECT_FLOAT_EQ(edit.figure(*saved.recipe, *saved.session), taken);
        break;
    }
    case Command::Finalize: {
        const Saved saved = Read(sessionPath);
        EXPECT_EQ(saved.session->inventoryFinalized, 1);
        EXPECT_FLOAT_EQ(edit.figure(*saved.recipe, *saved.session), taken);
        // The stock lost what the saved session holds.
        const std::vector<float> stock = Stock();
        EXPECT_FLOAT_EQ(stock[0], kStock - saved.recipe->grains[0].weight);
        EXPECT_FLOAT_EQ(stock[1], kStock - saved.recipe->grains[1].weight);
        break;
    }
    case Command::PickRecipe: {
        // The picked recipe, whole, whatever the page did before it.
        Click(window, C::Save);
        const Saved saved = Read(sessionPath);
        EXPECT_EQ(TextOf(saved.recipe->name), "Step Ale");
        ASSERT_EQ(saved.recipe->grainCount, 1);
        EXPECT_EQ(TextOf(saved.recipe->grains[0].malt.name), "Munich Malt");
        EXPECT_FLOAT_EQ(saved.recipe->grains[0].weight, 7.0f);
        EXPECT_EQ(saved.recipe->mash.stepCount, 3);
        for (int i = 0; i < saved.recipe->mash.stepCount; ++i)
            EXPECT_EQ(saved.recipe->mash.steps[static_cast<std::size_t>(i)].restMinutes, 45) << i;
        break;
    }
    }

    // Saved as it stands: closing asks nothing.
    prompts.messages.clear();
    LeaveWindow(window, 0);
    ExpectNothingAsked(prompts, "closing");
}

INSTANTIATE_TEST_SUITE_P(Pages, SessionPageCommandTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return PageCommandCaseName(info.param, NameOf);
                         });

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
