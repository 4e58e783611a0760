// The recipe window over its form: the template holds every control the
// form names, the menu routes to the form, typing and spinning reach the
// recipe, the lists and the swatch show what the form sends, and closing
// asks the save question. The recipe's rules are the form's tests.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "databases/database_tables.h"
#include "databases/pick_fixture.h"
#include "databases/pick_logic.h"
#include "databases/pick_state.h"
#include "model/current_recipe.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/window_placement.h"
#include "platform/colour_swatch.h"
#include "platform/controls.h"
#include "platform/tab_list_box.h"
#include "platform/window_context.h"
#include "recipe/grain_edit_form.h"
#include "recipe/recipe_files.h"
#include "recipe/hop_ageing_form.h"
#include "recipe/recipe_form.h"
#include "recipe/recipe_window.h"
#include "recipe/style_guideline.h"
#include "reports/recipe_print_options_form.h"
#include "shell/system_settings.h"
#include "support/list_headings_ui.h"
#include "support/recipe_builders.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = RecipeForm::Ctrl;

class RecipeWindowTest : public WindowTest {
protected:
    // Starts every test from default settings in US units with a new, unchanged recipe, so closing
    // asks nothing unless a test edits.
    RecipeWindowTest()
    {
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        state.liveSettings.usFluidUnits = 1;
        NewRecipe(state.recipe, state.recipeSnapshot, state.settingsBlock, state.liveSettings);
        state.recipe.efficiencyMethod = state.liveSettings.efficiencyMethod;
    }

    QWidget* Open()
    {
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        // The close callback counts the times the window reports that it closed.
        QWidget* window = CreateRecipeWindow(context, [this] { ++closedNotices; });
        window->show();
        return window;
    }

    int closedNotices = 0;
};

TEST_F(RecipeWindowTest, TheTemplateHoldsEveryControlAndTheMenu)
{
    QPointer<QWidget> window = Open();
    EXPECT_EQ(window->windowTitle(), "Kettrel Recipe Formulation");
    for (const int ctrl :
         {C::Name, C::AllGrain, C::Extract, C::Partial, C::BatchSize, C::BatchSizeLabel, C::WortSize,
          C::WortSizeLabel, C::BoilTime, C::Efficiency, C::EfficiencyLabel, C::GravityLock, C::LockToBatchSize,
          C::PickStyle, C::OriginalGravity, C::Plato, C::TotalIbu, C::Colour, C::ColourLabel, C::ColourUnitLabel,
          C::GrainWeight, C::GrainWeightLabel, C::HopWeight, C::HopWeightLabel, C::Swatch, C::SwatchButton,
          C::GrainList, C::GrainNew, C::GrainDelete, C::GrainEdit, C::GrainMore, C::GrainLess, C::GrainPercent,
          C::PotentialView, C::ExtractView, C::MaltNameColumn, C::OriginColumn, C::GravityColumn, C::ColourColumn,
          C::WeightColumn, C::PercentColumn, C::HopList, C::HopNew, C::HopDelete, C::HopEdit, C::HopLoss,
          C::HopMore, C::HopLess, C::HopMoreBoil, C::HopLessBoil, C::IbuView, C::HbuView, C::HopNameColumn,
          C::FormColumn, C::AlphaColumn, C::IbuColumn, C::AmountColumn, C::BoilColumn, C::YeastAndWater,
          C::ExtrasAndNotes, C::MashSchedule, C::PreBoil, C::Save, C::Print, C::Help, C::Exit, kStyleGuideSetId,
          kStyleCategoryId, kStyleNameId, kStyleOgMinId, kStyleOgMaxId, kStyleIbuMinId, kStyleIbuMaxId,
          kStyleColourMinId, kStyleColourMaxId, kStyleAleRadioId, kStyleLagerRadioId, kStyleCiderRadioId,
          kStyleMeadRadioId, kStyleMixedRadioId}) {
        EXPECT_NE(FindControlIfAny(window, ctrl), nullptr) << ctrl;
    }
    // A doubled ampersand in a Qt text shows a single "&", so the caption reads "Extras & Notes".
    EXPECT_EQ(ControlText(window, C::ExtrasAndNotes), "Extras && Notes");
    EXPECT_TRUE(IsControlEnabled(window, C::GrainNew));
    EXPECT_FALSE(IsControlEnabled(window, C::GrainPercent));
    EXPECT_TRUE(IsControlEnabled(window, C::Print));
    EXPECT_TRUE(IsControlEnabled(window, C::Save));

    // The first menu holds 6 items, with New at 0, Print / Export at 4 and Exit at 5.
    const auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QList<QAction*> items = bar->actions().at(0)->menu()->actions();
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0]->text(), "&New");
    EXPECT_EQ(items[4]->text(), "&Print / Export");
    EXPECT_TRUE(items[4]->isEnabled());
    EXPECT_TRUE(items[5]->isEnabled());
    // Exit leaves an unchanged recipe without a question.
    items[5]->trigger();
    // The window deletes itself later; flushing deferred deletes lets the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(closedNotices, 1);
    EXPECT_TRUE(prompts.messages.empty());
}

// The headings of both lists stand over their columns and show their whole
// texts as the window opens, after the Extract view renames the gravity
// heading and after File > New names it again.
TEST_F(RecipeWindowTest, HeadingsStandOverTheirColumnsWhateverTheyRead)
{
    QPointer<QWidget> window = Open();
    const auto expectHeadingsOverColumns = [&](const QString& when) {
        ExpectHeadingsOverColumns(window, FindControl<TabListBox>(window, C::GrainList),
                                  HeadingsWithIds(window, RecipeForm::kGrainHeadings), "grains " + when);
        ExpectHeadingsOverColumns(window, FindControl<TabListBox>(window, C::HopList),
                                  HeadingsWithIds(window, RecipeForm::kHopHeadings), "hops " + when);
    };
    expectHeadingsOverColumns("as opened");

    // (The radios are wider than their texts: a click at their middle misses.)
    FindControl<QAbstractButton>(window, C::ExtractView)->click();
    ASSERT_NE(ControlText(window, C::GravityColumn).find("Extract"), std::string::npos);
    expectHeadingsOverColumns("in the extract view");

    const auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // File > New builds a new recipe, whose gravity heading goes back to the potential wording.
    bar->actions().at(0)->menu()->actions().at(0)->trigger();
    ASSERT_NE(ControlText(window, C::GravityColumn).find("Potential"), std::string::npos);
    expectHeadingsOverColumns("after New");
    delete window.data();
}

TEST_F(RecipeWindowTest, TypingAndSpinningReachTheRecipe)
{
    QPointer<QWidget> window = Open();
    EXPECT_EQ(ControlText(window, C::OriginalGravity), "");
    EXPECT_EQ(ControlText(window, C::GrainWeight), "0.00");
    EXPECT_EQ(ControlText(window, C::HopWeight), "0.000");
    // Typing 80 in Efficiency stores the fraction 0.80.
    ReplaceText(window, C::Efficiency, "80");
    EXPECT_EQ(state.recipe.efficiency, 0.80f);
    // One spin step adds 0.5 to the default batch size.
    SpinUp(window, C::BatchSize);
    EXPECT_EQ(state.recipe.batchSize, state.settingsBlock.defaultBatchSize + 0.5f);
    // Extract recipes show no efficiency and disable the field.
    Click(window, C::Extract);
    EXPECT_EQ(state.recipe.recipeType, kRecipeExtract);
    EXPECT_EQ(ControlText(window, C::Efficiency), "");
    EXPECT_FALSE(IsControlEnabled(window, C::Efficiency));

    // The close box asks about the changes; Cancel keeps the window.
    prompts.messageAnswers = {MessageAnswer::Cancel};
    window->close();
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kRecipeModifiedQuestion);
    EXPECT_EQ(closedNotices, 0);
    // Answering No closes without saving: the window goes and the close notice comes once.
    prompts.messageAnswers = {MessageAnswer::No};
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(closedNotices, 1);
}

TEST_F(RecipeWindowTest, PrintExportTakesTheNameJustTyped)
{
    TempFolder folder;
    const std::string path = folder.File("Summer Ale.txt");
    QPointer<QWidget> window = Open();
    // The typed name must reach the recipe before the export reads it for the file name and the
    // report.
    TypeInto(window, C::Name, "Summer Ale");
    // Queued before the menu item fires: the options dialog is set to a text file and confirmed.
    ExpectModal([](QWidget* options) {
        Click(options, RecipePrintOptionsForm::Ctrl::TextFile);
        Click(options, RecipePrintOptionsForm::Ctrl::Ok);
    });
    prompts.pathAnswers = {path};
    const auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* printExport = bar->actions().at(0)->menu()->actions().at(4);
    ASSERT_EQ(printExport->text(), "&Print / Export");
    printExport->trigger();
    EXPECT_EQ(PendingModals(), 0);

    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_EQ(prompts.fileRequests[0].suggestedName, "Summer Ale");
    const std::optional<std::vector<uint8_t>> report = ReadWholeFile(path);
    ASSERT_TRUE(report);
    const std::string text(report->begin(), report->end());
    // The report's first line, up to its carriage return, is the recipe name.
    EXPECT_EQ(text.substr(0, text.find('\r')), "Summer Ale");
    EXPECT_EQ(TextOf(state.recipe.name), "Summer Ale");

    prompts.messageAnswers = {MessageAnswer::No};
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(RecipeWindowTest, ListsShowTheRecipeAndColumnsSortThem)
{
    CurrentRecipe& r = state.recipe;
    // Pale at index 0 and Crystal at 1 give an order that a sort by name reverses.
    InsertGrainEntry(r, 0, MakeGrain("Pale Malt", "UK", 8.0f, 1.037f, 3.0f));
    InsertGrainEntry(r, 1, MakeGrain("Crystal 60", "US", 1.0f, 1.034f, 60.0f));
    InsertHopEntry(r, 0, MakeHop("Cascade", 1.0f, 60, 6.0f));
    // The recipe is marked as opened from a file before the window opens.
    r.documentOpenedFromFile = 1;
    QPointer<QWidget> window = Open();
    auto* grains = FindControl<TabListBox>(window, C::GrainList);
    ASSERT_EQ(grains->LineCount(), 2);
    EXPECT_EQ(grains->Selected(), 0);
    EXPECT_EQ(grains->Line(0).rfind("Pale Malt\t", 0), 0u);
    EXPECT_EQ(FindControl<TabListBox>(window, C::HopList)->LineCount(), 1);
    EXPECT_FALSE(ControlText(window, C::OriginalGravity).empty());
    // With grains in the bill the swatch is no longer plain white.
    EXPECT_NE(FindControl<ColourSwatch>(window, C::Swatch)->Colour(), 0xFFFFFFu);

    // Sorting by malt name puts "Crystal 60" first and keeps the selection on row 0.
    Click(window, C::MaltNameColumn);
    EXPECT_EQ(grains->Line(0).rfind("Crystal 60\t", 0), 0u);
    EXPECT_EQ(grains->Selected(), 0);

    prompts.messageAnswers = {MessageAnswer::No};
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// Clicks the line's centre first so it is selected, then double-clicks it there.
void DoubleClickLine(QWidget* window, int listId, int line)
{
    auto* list = FindControl<TabListBox>(window, listId);
    const QPoint at = list->visualItemRect(list->item(line)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

TEST_F(RecipeWindowTest, ADoubleClickEditsTheLineAndNewPicksFromTheDatabase)
{
    TempFolder folder;
    // The program folder points at the temp folder, so the hop pick reads the one-hop database
    // written next.
    state.programFolder = folder.Path() + "/";
    HopRecord magnum = PickHop("Magnum", "DE", 13.0f, kHopFormPellet, 1);
    magnum.storageFactor = 20.0f;
    WriteTable(folder.File(kHopDatabaseFileName), std::vector<HopRecord>{magnum});
    CurrentRecipe& r = state.recipe;
    InsertGrainEntry(r, 0, MakeGrain("Pale Malt", "UK", 8.0f, 1.037f, 3.0f));
    InsertGrainEntry(r, 1, MakeGrain("Crystal 60", "US", 1.0f, 1.034f, 60.0f));
    r.documentOpenedFromFile = 1;
    QPointer<QWidget> window = Open();
    auto* grains = FindControl<TabListBox>(window, C::GrainList);
    // With grains but no hops, only the grain Edit button is on.
    EXPECT_TRUE(IsControlEnabled(window, C::GrainEdit));
    EXPECT_FALSE(IsControlEnabled(window, C::HopEdit));

    // The edit dialog remembers its place in the recipe window's slot.
    state.liveSettings.rememberWindowPositions = 1;
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Edit Grain/Extract Amounts");
        EXPECT_EQ(ControlText(dialog, GrainEditForm::Ctrl::Name), "Crystal 60");
        ReplaceText(dialog, GrainEditForm::Ctrl::Weight, "3");
        Click(dialog, GrainEditForm::Ctrl::Ok);
    });
    DoubleClickLine(window, C::GrainList, 1);
    EXPECT_EQ(PendingModals(), 0);
    EXPECT_EQ(r.grains[1].weight, 3.0f);
    EXPECT_NE(state.windowPositions.slots[kSlotMaltShortEditFromRecipe].right, 0);
    EXPECT_NE(grains->Line(1).find("\t  3.00\t"), std::string::npos) << grains->Line(1);
    EXPECT_EQ(grains->Selected(), 1);
    // The total grain weight becomes 8 + 3 = 11.00 lb, and the edited line stays selected.
    EXPECT_EQ(ControlText(window, C::GrainWeight), "11.00");

    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Hop Pick - All Hops");
        Click(dialog, kPickButtonId);
    });
    // The pick dialog lists the one hop written above; choosing it adds Magnum as the first hop
    // and turns on its row buttons.
    Click(window, C::HopNew);
    EXPECT_EQ(PendingModals(), 0);
    ASSERT_EQ(r.hopCount, 1);
    EXPECT_EQ(TextOf(r.hops[0].hop.name), "Magnum");
    auto* hops = FindControl<TabListBox>(window, C::HopList);
    ASSERT_EQ(hops->LineCount(), 1);
    EXPECT_EQ(hops->Selected(), 0);
    EXPECT_TRUE(IsControlEnabled(window, C::HopEdit));
    // The total IBU field shows the recipe's value with one decimal.
    EXPECT_EQ(ControlText(window, C::TotalIbu), FloatFieldText("%0.1f", r.totalIbu));

    // "Loss" ages the selected hop: its alpha used and bitterness follow.
    const float ibu = r.totalIbu;
    ASSERT_TRUE(IsControlEnabled(window, C::HopLoss));
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Hop Time Degradation Calculator");
        EXPECT_EQ(ControlText(dialog, HopAgeingForm::Ctrl::Name), "Magnum");
        // Twelve months with no seal must lower the alpha used below the listed 13 and, with it,
        // the total IBU.
        ReplaceText(dialog, HopAgeingForm::Ctrl::Months, "12");
        Click(dialog, HopAgeingForm::Ctrl::NoSeal);
        Click(dialog, HopAgeingForm::Ctrl::Ok);
    });
    Click(window, C::HopLoss);
    EXPECT_EQ(PendingModals(), 0);
    EXPECT_EQ(r.hops[0].ageMonths, 12);
    EXPECT_LT(r.hops[0].alphaUsed, 13.0f);
    EXPECT_LT(r.totalIbu, ibu);
    EXPECT_EQ(ControlText(window, C::TotalIbu), FloatFieldText("%0.1f", r.totalIbu));

    prompts.messageAnswers = {MessageAnswer::No};
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
