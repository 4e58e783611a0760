// The mash chart windows as windows: each mash page's Graph button opens its
// chart once, the chart paints its client area, JPG with a cancelled file
// dialog writes nothing, closing tells the page, one chart closing leaves
// the other, and a page takes its chart with it. Their rules are the form's
// tests.

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

#include "mash/mash_chart_form.h"
#include "mash/simple_mash_form.h"
#include "mash/simple_mash_window.h"
#include "mash/step_mash_form.h"
#include "mash/step_mash_window.h"
#include "mash/mash_chart_test_support.h"
#include "model/settings.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "shell/system_settings.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using G = MashChartForm::Ctrl;

class MashChartWindowTest : public WindowTest {
protected:
    MashChartWindowTest()
    {
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        state.liveSettings.fahrenheit = 1;
        state.mash.simpleMashWorkingCopy.mashType = SimpleMashType::MultiStep;
        state.mash.simpleMashWorkingCopy.saccharificationRest = {152, 60};
        state.recipe.mash.stepCount = 2;
        state.recipe.mash.steps[0] = MakeStep("Dough In", kMashHeatInfusion, 122, 122, 140, 10, 20);
        state.recipe.mash.steps[1] = MakeStep("Decoct", kMashHeatDecoction, 152, 150, 212, 25, 40);
    }

    // Windows that closed are deleted.
    static void Settle()
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static std::vector<QWidget*> Charts() { return VisibleWindowsTitled(MashChartForm::kTitle); }

    // A chart has been painted with something on white.
    static void ExpectPainted(QWidget* chart)
    {
        const QImage image = chart->grab().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), 390);
        EXPECT_GE(image.height(), 280);
        // White at the top-left corner, the dark blue frame at the plot's
        // top-left corner.
        EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 255, 255));
        EXPECT_EQ(image.pixelColor(70, 30), QColor(0, 0, 125));
    }

    const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
};

TEST_F(MashChartWindowTest, TheSimpleMashGraphOpensOncePaintsAndTellsThePageItClosed)
{
    TempFolder folder;
    state.programFolder = folder.Path() + "/";
    QPointer<QWidget> page = CreateSimpleMashWindow(context, nullptr, RecipeMashOwner(), false, {});
    page->show();
    ASSERT_TRUE(IsControlEnabled(page, SimpleMashForm::Ctrl::RecipeGraph));
    Click(page, SimpleMashForm::Ctrl::RecipeGraph);
    Click(page, SimpleMashForm::Ctrl::RecipeGraph);
    ASSERT_EQ(Charts().size(), 1u);
    QPointer<QWidget> chart = Charts()[0];
    for (const int ctrl : {G::MinuteGrid, G::Fahrenheit, G::Celsius, G::SolidFill, G::FineTemp, G::DecoctionSpikes,
                           G::InfusionSpikes, G::Jpg, G::Print, G::Help, G::Ok})
        EXPECT_NE(FindControlIfAny(chart, ctrl), nullptr) << ctrl;
    EXPECT_FALSE(IsControlEnabled(chart, G::InfusionSpikes));
    ExpectPainted(chart);

    prompts.pathAnswers.push_back(std::nullopt);
    Click(chart, G::Jpg);
    EXPECT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    Click(chart, G::Ok);
    Settle();
    EXPECT_TRUE(chart == nullptr);
    EXPECT_TRUE(Charts().empty());
    // The page heard it: Graph makes a new chart.
    Click(page, SimpleMashForm::Ctrl::RecipeGraph);
    ASSERT_EQ(Charts().size(), 1u);
    chart = Charts()[0];
    // The page takes its chart with it.
    delete page.data();
    Settle();
    EXPECT_TRUE(chart == nullptr);
}

TEST_F(MashChartWindowTest, ClosingTheStepChartLeavesTheSimpleChartPainting)
{
    QPointer<QWidget> simplePage = CreateSimpleMashWindow(context, nullptr, RecipeMashOwner(), false, {});
    simplePage->show();
    QPointer<StepMashPage> stepPage = OpenRecipeStepMashPage(context, nullptr, {});
    stepPage->show();
    Click(simplePage, SimpleMashForm::Ctrl::RecipeGraph);
    ASSERT_EQ(Charts().size(), 1u);
    QPointer<QWidget> simpleChart = Charts()[0];
    ASSERT_TRUE(IsControlEnabled(stepPage, StepMashForm::Ctrl::Graph));
    Click(stepPage, StepMashForm::Ctrl::Graph);
    Click(stepPage, StepMashForm::Ctrl::Graph);
    ASSERT_EQ(Charts().size(), 2u);
    QPointer<QWidget> stepChart = Charts()[0] == simpleChart ? Charts()[1] : Charts()[0];
    EXPECT_TRUE(IsControlEnabled(stepChart, G::DecoctionSpikes));
    ExpectPainted(stepChart);

    // The close box closes it without remembering its place.
    stepChart->close();
    Settle();
    EXPECT_TRUE(stepChart == nullptr);
    ASSERT_FALSE(simpleChart == nullptr);
    ExpectPainted(simpleChart);
    Click(stepPage, StepMashForm::Ctrl::Graph);
    EXPECT_EQ(Charts().size(), 2u);

    delete stepPage.data();
    delete simplePage.data();
    Settle();
    EXPECT_TRUE(Charts().empty());
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
