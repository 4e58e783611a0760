// The water profile tool as a window: its template fits the form, a pick
// goes through the water pick dialog, Graph opens one chart window that
// paints the bars and writes its picture as a JPEG file, and the chart goes
// with the tool. Their rules are the forms' tests.

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "databases/database_tables.h"
#include "output/jpeg_file.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "shell/system_settings.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"
#include "water/water_chart.h"
#include "water/water_chart_form.h"
#include "water/water_chemistry_form.h"
#include "water/water_chemistry_window.h"
#include "water/water_totals_form.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = WaterChemistryForm::Ctrl;

class WaterChemistryWindowTest : public WindowTest {
protected:
    WaterChemistryWindowTest()
    {
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        state.programFolder = folder.Path() + "/";
    }

    // Windows that closed are deleted.
    static void Settle()
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static std::vector<QWidget*> Charts() { return VisibleWindowsTitled(WaterChartForm::kTitle); }

    QPointer<QWidget> OpenTool()
    {
        QPointer<QWidget> tool = CreateWaterChemistryWindow(context, [this] { ++closedNotices; });
        tool->show();
        return tool;
    }

    TempFolder folder;
    const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
    int closedNotices = 0;
};

TEST_F(WaterChemistryWindowTest, SaltsPicksAndTheChartWindow)
{
    WaterProfileRecord dortmund;
    SetText(dortmund.name, "Dortmund");
    dortmund.calcium = 100.0f;
    dortmund.sulfate = 120.0f;
    state.waterProfiles.live = std::make_unique<WaterProfileTable>();
    state.waterProfiles.live->slots[0] = dortmund;
    state.waterProfiles.live->count = 1;

    QPointer<QWidget> tool = OpenTool();
    EXPECT_EQ(tool->windowTitle(), "Water Profile Calculator");
    for (const int ctrl : {C::PickTarget, C::PickOwn, C::Name, C::Dilution, C::Gypsum, C::Epsom, C::Canning,
                           C::BakingSoda, C::CalciumChloride, C::Chalk, C::Ph, C::Calc, C::Totals, C::Load, C::Save,
                           C::Reset, C::Graph, C::Print, 415, C::Ok, 1108, 1125})
        EXPECT_NE(FindControlIfAny(tool, ctrl), nullptr) << ctrl;
    EXPECT_TRUE(IsControlEnabled(tool, C::Totals));
    EXPECT_TRUE(IsControlEnabled(tool, C::Print));

    ReplaceText(tool, C::Gypsum, "1.00");
    EXPECT_EQ(ControlText(tool, 1114), "61.5");
    EXPECT_EQ(ControlText(tool, 1115), "147.4");
    EXPECT_EQ(ControlText(tool, 1108), "61.5");

    // The salt totals: a mash volume typed in gives the salts for it.
    state.liveSettings.usFluidUnits = 1;
    state.waterWork.showGrams = 1;
    ExpectModal([](QWidget* totals) {
        using T = WaterTotalsForm::Ctrl;
        EXPECT_EQ(totals->windowTitle(), "Water Totals");
        EXPECT_EQ(ControlText(totals, T::MashFirstLabel), "Gallons");
        ReplaceText(totals, T::MashSecond, "20");
        EXPECT_EQ(ControlText(totals, T::MashFirst), "5.00");
        EXPECT_EQ(ControlText(totals, WaterTotalsForm::kMashQuantities[0]), "5.00");
        Click(totals, T::Ounces);
        EXPECT_EQ(ControlText(totals, WaterTotalsForm::kMashQuantities[0]), "0.18");
        Click(totals, T::Ok);
    });
    Click(tool, C::Totals);
    EXPECT_EQ(PendingModals(), 0);
    EXPECT_EQ(state.waterWork.volumes.mashGallons, 5.0f);
    EXPECT_EQ(state.waterWork.showGrams, 0);

    ExpectModal([](QWidget* pick) {
        auto* list = qobject_cast<QListWidget*>(FindControl(pick, 1900));
        ASSERT_NE(list, nullptr);
        list->setCurrentRow(0);
        Click(pick, 10060);
    });
    Click(tool, C::PickTarget);
    EXPECT_EQ(PendingModals(), 0);
    EXPECT_EQ(ControlText(tool, C::Name), "Dortmund");
    EXPECT_EQ(ControlText(tool, 1073), "100.0");
    EXPECT_EQ(ControlText(tool, 1085), "100.0");

    // The chart: one window, painted white with the bars, whose picture
    // goes into the JPEG file without the buttons.
    Click(tool, C::Graph);
    Click(tool, C::Graph);
    ASSERT_EQ(Charts().size(), 1u);
    QPointer<QWidget> chart = Charts()[0];
    EXPECT_EQ(chart->size(), QSize(495, 375));
    const QImage image = chart->grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 255, 255));
    // The profile's calcium bar (x 51 to 61, y 50 to 250).
    EXPECT_EQ(image.pixelColor(56, 200), QColor(0, 175, 0));

    prompts.pathAnswers.push_back(std::nullopt);
    Click(chart, WaterChartForm::Ctrl::Jpg);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().extension(), ".jpg");
    const std::string path = folder.File("chart.jpg");
    prompts.pathAnswers.push_back(path);
    Click(chart, WaterChartForm::Ctrl::Jpg);
    const auto jpeg = LoadJpegImageWithSize(path, 1 << 24);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width, 495);
    EXPECT_EQ(jpeg->height, 345);

    // Closing the chart tells the tool: Graph opens a new one.
    Click(chart, WaterChartForm::Ctrl::Ok);
    Settle();
    EXPECT_TRUE(chart.isNull());
    Click(tool, C::Graph);
    ASSERT_EQ(Charts().size(), 1u);
    chart = Charts()[0];

    // The changed work asks; No closes the tool, which takes its chart.
    prompts.messageAnswers.push_back(MessageAnswer::No);
    Click(tool, C::Ok);
    Settle();
    EXPECT_TRUE(tool.isNull());
    EXPECT_TRUE(chart.isNull());
    EXPECT_EQ(closedNotices, 1);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, WaterChemistryForm::kSaveQuestion);
}

TEST_F(WaterChemistryWindowTest, CancelInTheSaveQuestionKeepsTheToolOpenAndWorking)
{
    QPointer<QWidget> tool = OpenTool();
    SpinUp(tool, C::Chalk);
    prompts.messageAnswers.push_back(MessageAnswer::Cancel);
    tool->close();
    Settle();
    ASSERT_FALSE(tool.isNull());
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(closedNotices, 0);
    SpinUp(tool, C::Chalk);
    EXPECT_EQ(ControlText(tool, C::Chalk), "0.20");
    EXPECT_EQ(ControlText(tool, 1125), "21.2");

    // Saved: closing asks nothing.
    prompts.pathAnswers.push_back(folder.File("chalk.wtr"));
    Click(tool, C::Save);
    tool->close();
    Settle();
    EXPECT_TRUE(tool.isNull());
    EXPECT_EQ(closedNotices, 1);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
