// The step mash editor as a window: opened from the recipe window for a
// step mash recipe, once; its template holds the controls its form names;
// typing reaches the form; closing tells the recipe window. Its rules are
// the form's tests.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "mash/mash_designer_form.h"
#include "mash/mash_test_support.h"
#include "mash/step_mash.h"
#include "mash/step_mash_form.h"
#include "mash/step_mash_window.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "model/settings.h"
#include "model/tool_windows.h"
#include "platform/controls.h"
#include "platform/spin_edit.h"
#include "platform/tab_list_box.h"
#include "platform/window_context.h"
#include "shell/system_settings.h"
#include "recipe/recipe_form.h"
#include "recipe/recipe_window.h"
#include "session/session_form.h"
#include "support/document_visits_ui.h"
#include "support/list_headings_ui.h"
#include "support/main_window_tools_ui.h"
#include "support/recipe_builders.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using S = StepMashForm::Ctrl;

class StepMashWindowTest : public MainWindowToolTest {
protected:
    StepMashWindowTest()
    {
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        state.liveSettings.usFluidUnits = 1;
        state.liveSettings.fahrenheit = 1;
        NewRecipe(state.recipe, state.recipeSnapshot, state.settingsBlock, state.liveSettings);
        state.recipe.grains[0] = MakeGrain("Pale", "US", 10.0f);
        state.recipe.grainCount = 1;
        state.recipe.useStepMash = 1;
        state.recipe.mashWaterRatio = 1.25f;
    }

    static std::vector<QWidget*> Windows(const QString& title) { return VisibleWindowsTitled(title); }

    QString EditText(QWidget* window, int ctrl)
    {
        QWidget* control = FindControl(window, ctrl);
        if (auto* spin = qobject_cast<SpinEdit*>(control))
            return spin->Edit()->text();
        return qobject_cast<QLineEdit*>(control)->text();
    }
};

TEST_F(StepMashWindowTest, TheRecipeWindowOpensTheEditorOnceAndHearsItClose)
{
    const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
    QPointer<QWidget> recipeWindow = CreateRecipeWindow(context, {});
    recipeWindow->show();
    const QString title = StepMashForm::kRecipeTitle;
    Click(recipeWindow, RecipeForm::Ctrl::MashSchedule);
    Click(recipeWindow, RecipeForm::Ctrl::MashSchedule);
    ASSERT_EQ(Windows(title).size(), 1u);
    QPointer<QWidget> page = Windows(title)[0];
    for (const int ctrl : {S::Name, S::Steps, S::Grain, S::WaterQuarts, S::Water, S::Ratio, S::GrainTemp,
                           S::ThermalMass, S::MashVolume, S::Start, S::Stop, S::Rest, S::StepTime, S::HeatTemp,
                           S::Thickness, S::Thick, S::Medium, S::Thin, S::Current, S::DirectHeat, S::InfuseHeat,
                           S::Decoction, S::NewStep, S::DeleteStep, S::Load, S::Save, S::RevertToSimple, S::Graph,
                           S::Print, S::Help, S::Ok, S::Cancel, S::UnitsNote, S::StepTimeColumn})
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    EXPECT_EQ(FindControlIfAny(page, S::RunningsSg), nullptr);
    EXPECT_TRUE(FindControl(page, S::Graph)->isEnabled());
    EXPECT_TRUE(FindControl(page, S::Print)->isEnabled());
    EXPECT_EQ(EditText(page, S::WaterQuarts), "12.50");

    ReplaceText(page, S::WaterQuarts, "15");
    EXPECT_EQ(EditText(page, S::Water), "3.75");
    EXPECT_FLOAT_EQ(state.recipe.mash.doughInWater, 15.0f);

    Click(page, S::Ok);
    QApplication::processEvents();
    EXPECT_TRUE(page == nullptr || !page->isVisible());
    // The recipe keeps the editor's water, and the button makes a new editor.
    EXPECT_FLOAT_EQ(state.recipe.simpleMash.doughInWater, 15.0f);
    Click(recipeWindow, RecipeForm::Ctrl::MashSchedule);
    EXPECT_EQ(Windows(title).size(), 1u);
    delete recipeWindow.data();
}

TEST_F(StepMashWindowTest, TheSessionTemplateShowsTheRunnings)
{
    NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
               state.liveSettings);
    state.recipe.grains[0] = MakeGrain("Pale", "US", 10.0f);
    state.recipe.grainCount = 1;
    int closed = 0;
    const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
    testing::CountingSessionOwner session;
    QPointer<StepMashPage> page = OpenSessionStepMashPage(context, nullptr, session, [&closed] { ++closed; });
    page->show();
    EXPECT_EQ(page->windowTitle(), StepMashForm::kSessionTitle);
    for (const int ctrl : {S::RunningsSg, S::RunningsPlato, S::WortPh, S::HydroCalc, S::Refractometer})
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    EXPECT_EQ(EditText(page, S::WortPh), "5.50");
    ReplaceText(page, S::WortPh, "5.3");
    EXPECT_FLOAT_EQ(state.session.wortPh, 5.3f);
    page->close();
    QApplication::processEvents();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(page, nullptr);
}

std::vector<QWidget*> StepHeadings(QWidget* window)
{
    return HeadingsNamed(window, {"h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9"});
}

// The column headings stand where the list paints their columns and show
// their whole texts, in the recipe's and the session's editor and in the
// mash designer; also when a decoction step renames three of them ("Pull
// Time", "Decoc Temp", "Decoc Amount").
TEST_F(StepMashWindowTest, HeadingsStandOverTheirColumnsInEveryStepWindow)
{
    ClearMashSteps(state.recipe.mash.steps);
    state.recipe.mash.steps[0] = MashStep("Dough In", kMashHeatInfusion, 122, 122, 0);
    state.recipe.mash.steps[1] = MashStep("Sacch", kMashHeatInfusion, 152, 152, 210);
    state.recipe.mash.steps[2] = MashStep("Mash Out", kMashHeatDecoction, 168, 168, 212);
    state.recipe.mash.stepCount = 3;
    const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
    QPointer<QWidget> recipeWindow = CreateRecipeWindow(context, {});
    recipeWindow->show();
    Click(recipeWindow, RecipeForm::Ctrl::MashSchedule);
    ASSERT_EQ(Windows(StepMashForm::kRecipeTitle).size(), 1u);
    QWidget* editor = Windows(StepMashForm::kRecipeTitle)[0];
    auto* steps = FindControl<TabListBox>(editor, S::Steps);
    ExpectHeadingsOverColumns(editor, steps, StepHeadings(editor), "recipe editor");

    QTest::mouseClick(steps->viewport(), Qt::LeftButton, {}, steps->visualItemRect(steps->item(2)).center());
    ASSERT_EQ(ControlText(editor, S::AmountColumn).rfind("Decoc", 0), 0u) << "renamed for the decoction";
    ExpectHeadingsOverColumns(editor, steps, StepHeadings(editor), "recipe editor, decoction selected");
    Click(editor, S::Cancel);
    delete recipeWindow.data();

    testing::CountingSessionOwner sessionOwner;
    QPointer<StepMashPage> session = OpenSessionStepMashPage(context, nullptr, sessionOwner, {});
    session->show();
    ExpectHeadingsOverColumns(session, FindControl<TabListBox>(session, S::Steps), StepHeadings(session),
                              "session editor");
    delete session.data();

    auto mainWindow = MakeMainWindow();
    Trigger(*mainWindow, kCmdMashDesigner);
    ASSERT_EQ(Windows(MashDesignerForm::kDesignerTitle).size(), 1u);
    QPointer<QWidget> designer = Windows(MashDesignerForm::kDesignerTitle)[0];
    ExpectHeadingsOverColumns(designer, FindControl<TabListBox>(designer, MashDesignerForm::DesignerCtrl::Steps),
                              StepHeadings(designer), "mash designer");
    delete designer.data();
}

// ---- OK without typing keeps the document as it was --------------------

constexpr UnitSystem kUnitSystems[] = {
    {"US", 1, 1, 1, 0},
    {"Metric", 0, 0, 0, 0},
    {"USProfessional", 1, 1, 1, 1},
    {"MetricProfessional", 0, 0, 0, 1},
    {"MetricWaterFahrenheitPounds", 0, 1, 1, 0},
};

constexpr float kTunThermalMass = 0.25f;
constexpr int kRounds = 5;

// A program started in a folder whose settings choose the unit system, and
// a recipe of 10 lb mashed in 12.5 qt by a three-step schedule: the
// dough-in, an infusion and a decoction, with the tun of the settings.
class MashWindowOkTest : public MainWindowToolTest, public ::testing::WithParamInterface<UnitSystem> {
protected:
    MashWindowOkTest()
    {
        const UnitSystem units = GetParam();
        window = MakeMainWindow([&units](SettingsBlock& block) {
            UseUnits(block, units);
            block.tunThermalMass = kTunThermalMass;
        });
        SetText(recipe->name, "Pale Ale");
        recipe->batchSize = recipe->wortSize = 5.0f;
        recipe->efficiency = 0.75f;
        recipe->efficiencyMethod = state.liveSettings.efficiencyMethod;
        recipe->grains[0] = MakeGrain("Pale Malt", "US", 10.0f);
        recipe->grainCount = 1;
        recipe->useStepMash = 1;
        recipe->simpleMash.doughInWater = 12.5f;
        SetThreeStepMash(recipe->mash);
        recipe->mash.thermalMass = kTunThermalMass;
    }

    std::vector<uint8_t> Bytes(const std::string& path)
    {
        return ReadWholeFile(path).value_or(std::vector<uint8_t>{});
    }

    // The step editor of a document window: opened by its "Mash Schedule"
    // button on `quarts` of dough-in water, left with OK.
    void OpenAndOkTheEditor(QWidget* document, int mashSchedule, const char* title, const char* quarts = "12.50")
    {
        Click(document, mashSchedule);
        const std::vector<QWidget*> editors = VisibleWindowsTitled(title);
        ASSERT_EQ(editors.size(), 1u);
        QPointer<QWidget> editor = editors[0];
        EXPECT_EQ(ControlText(editor, S::WaterQuarts), quarts);
        Click(editor, S::Ok);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull() || !editor->isVisible());
    }

    // The document file opened, saved as this program writes it in these
    // units, then its step editor opened and left with OK and the document
    // saved again, round after round: the file keeps the first save's
    // bytes. Its window then closes without asking.
    void OkRoundsKeepTheFile(uint16_t openCommand, const std::string& path, int mashSchedule, int save,
                             const char* editorTitle)
    {
        QPointer<QWidget> document = OpenDocumentFile(*window, openCommand, path);
        ASSERT_FALSE(document.isNull());
        Click(document, save);
        const std::vector<uint8_t> first = Bytes(path);
        ASSERT_FALSE(first.empty());
        for (int round = 1; round <= kRounds; ++round) {
            OpenAndOkTheEditor(document, mashSchedule, editorTitle);
            Click(document, save);
            EXPECT_TRUE(Bytes(path) == first) << "round " << round;
        }
        OpenAndOkTheEditor(document, mashSchedule, editorTitle);
        document->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(document.isNull());
        for (const RecordedMessage& message : prompts.messages)
            EXPECT_EQ(message.text.find("modified"), std::string::npos) << message.text;
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<CurrentRecipe> recipe = std::make_unique<CurrentRecipe>();
};

TEST_P(MashWindowOkTest, TheRecipesStepEditorLeavesTheRecipeAsItWas)
{
    const std::string path = folder.File("Pale Ale.rec");
    ASSERT_TRUE(WriteFileSafely(path, EncodeRecipeFile(*recipe)));
    OkRoundsKeepTheFile(kCmdOpenRecipe, path, RecipeForm::Ctrl::MashSchedule, RecipeForm::Ctrl::Save,
                        StepMashForm::kRecipeTitle);
}

TEST_P(MashWindowOkTest, TheSessionsStepEditorLeavesTheSessionAsItWas)
{
    const std::string path = folder.File("Pale Ale.brw");
    ASSERT_TRUE(WriteFileSafely(path, EncodeSessionFile(*recipe, CurrentSession{})));
    OkRoundsKeepTheFile(kCmdOpenSession, path, SessionForm::Ctrl::MashSchedule, SessionForm::Ctrl::Save,
                        StepMashForm::kSessionTitle);
}

// The grain raised from 10 to 12 lb with the step editor closed, the editor
// opened and left with OK, the grain brought back and the editor opened
// again: the water follows the ratio as US quarts give it, whatever the
// units shown (15.00, then 12.50, not 1.0012 x more at each opening), and
// the file saved at the end is the one saved before.
TEST_P(MashWindowOkTest, AGrainChangeAndBackLeavesTheRecipeAsItWas)
{
    const std::string path = folder.File("Pale Ale.rec");
    ASSERT_TRUE(WriteFileSafely(path, EncodeRecipeFile(*recipe)));
    QPointer<QWidget> document = OpenDocumentFile(*window, kCmdOpenRecipe, path);
    ASSERT_FALSE(document.isNull());
    Click(document, RecipeForm::Ctrl::Save);
    const std::vector<uint8_t> first = Bytes(path);
    ASSERT_FALSE(first.empty());
    state.liveSettings.grainIncrement = 1.0f;  // pounds, in every unit system

    struct Change {
        int button;
        float grain;
        const char* quarts;
        float water;
    };
    const Change changes[] = {{RecipeForm::Ctrl::GrainMore, 12.0f, "15.00", 15.0f},
                              {RecipeForm::Ctrl::GrainLess, 10.0f, "12.50", 12.5f}};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.quarts);
        Click(document, change.button);
        Click(document, change.button);
        ASSERT_EQ(state.recipe.grains[0].weight, change.grain);
        OpenAndOkTheEditor(document, RecipeForm::Ctrl::MashSchedule, StepMashForm::kRecipeTitle, change.quarts);
        EXPECT_EQ(state.recipe.mash.doughInWater, change.water);
    }
    Click(document, RecipeForm::Ctrl::Save);
    EXPECT_TRUE(Bytes(path) == first);
    document->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(document.isNull());
}

// The designer starts empty each time; saved at once, and with a schedule
// loaded and saved again, it writes the same bytes at every opening, and OK
// asks nothing.
TEST_P(MashWindowOkTest, TheMashDesignerSavesTheSameScheduleEveryTime)
{
    MashScheduleFile file;
    file.stepCount = recipe->mash.stepCount;
    file.steps = recipe->mash.steps;
    file.grainWeight = 10.0f;
    file.doughInWater = 12.5f;
    file.grainTemp = 70;
    file.thermalMass = kTunThermalMass;
    SetText(file.name, "Three Steps");
    const std::string schedule = folder.File("three.msh");
    ASSERT_TRUE(WriteFileSafely(schedule, EncodeMashScheduleFile(file)));
    const std::string empty = folder.File("empty.msh");

    std::vector<uint8_t> firstEmpty;
    std::vector<uint8_t> firstSchedule;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        Trigger(*window, kCmdMashDesigner);
        const std::vector<QWidget*> designers = VisibleWindowsTitled(MashDesignerForm::kDesignerTitle);
        ASSERT_EQ(designers.size(), 1u);
        QPointer<QWidget> designer = designers[0];
        prompts.pathAnswers = {empty, schedule, schedule};
        Click(designer, S::Save);
        Click(designer, S::Load);
        Click(designer, S::Save);
        if (round == 1) {
            firstEmpty = Bytes(empty);
            firstSchedule = Bytes(schedule);
        }
        EXPECT_TRUE(Bytes(empty) == firstEmpty);
        EXPECT_TRUE(Bytes(schedule) == firstSchedule);
        Click(designer, S::Ok);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(designer.isNull());
    }
    EXPECT_FALSE(firstEmpty.empty());
    EXPECT_TRUE(prompts.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, MashWindowOkTest, ::testing::ValuesIn(kUnitSystems),
                         [](const ::testing::TestParamInfo<UnitSystem>& info) { return info.param.name; });

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
