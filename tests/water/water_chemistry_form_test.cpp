// The water profile tool without its window: salts and their ions, the
// waters and the dilution, the pH, the work file with its save question, the
// chart request, and the chart window's own form.

#include "water/water_chemistry_form.h"

#include <sys/stat.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "model/file_dialogs.h"
#include "model/system_files.h"
#include "model/settings.h"
#include "model/water_ions.h"
#include "support/form_driver.h"
#include "support/kept_image_window.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"
#include "water/water_chart_form.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using C = WaterChemistryForm::Ctrl;
using F = WaterChemistryForm;

class FakeWaterPorts final : public WaterChemistryPorts {
public:
    bool PickWater(WaterProfileRecord& picked) override
    {
        EXPECT_FALSE(picks.empty()) << "an unexpected water pick";
        if (picks.empty())
            return false;
        const std::optional<WaterProfileRecord> pick = picks.front();
        picks.pop_front();
        if (pick)
            picked = *pick;
        return pick.has_value();
    }
    void OpenChart() override { ++opened; }
    void ShowChart() override { ++shown; }
    void OpenTotals() override { ++totals; }

    std::deque<std::optional<WaterProfileRecord>> picks;
    int opened = 0;
    int shown = 0;
    int totals = 0;
};

WaterProfileRecord Water(const char* name, float calcium, float sulfate, float bicarbonate)
{
    WaterProfileRecord water;
    SetText(water.name, name);
    water.calcium = calcium;
    water.magnesium = 10.0f;
    water.sodium = 20.0f;
    water.sulfate = sulfate;
    water.chloride = 40.0f;
    water.bicarbonate = bicarbonate;
    return water;
}

class WaterChemistryFormTest : public ::testing::Test {
protected:
    WaterChemistryFormTest() { folders.programFolder = folder.Path() + "/"; }

    FormDriver& Open()
    {
        driver.reset();
        form = std::make_unique<WaterChemistryForm>(state, folders, prompts, ports, live);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    std::vector<std::string> Row(const F::IonRow& row) const
    {
        std::vector<std::string> texts;
        for (const int ctrl : row)
            texts.push_back(driver->Text(ctrl));
        return texts;
    }
    void Pick(int button, const WaterProfileRecord& water)
    {
        ports.picks.push_back(water);
        driver->Click(button);
    }
    // Sets a salt as typing does, and leaves the field.
    void Enter(int ctrl, const std::string& text)
    {
        driver->Replace(ctrl, text);
        driver->Leave(ctrl);
    }

    testing::TempFolder folder;
    ProgramFolders folders;
    testing::ScriptedPrompts prompts;
    FakeWaterPorts ports;
    LiveSettings live;
    WaterWorkState state;
    std::unique_ptr<WaterChemistryForm> form;
    std::unique_ptr<FormDriver> driver;
};

TEST_F(WaterChemistryFormTest, OpensOnAFreshWork)
{
    state.work.saltAmounts[kSaltChalk] = 2.0f;
    state.work.target = Water("Old", 1.0f, 2.0f, 3.0f);
    state.filePath = "old.wtr";
    state.volumes = {5.0f, 20.0f, 3.0f, 12.0f};
    FormDriver& d = Open();
    EXPECT_EQ(state.work.saltAmounts[kSaltChalk], 0.0f);
    EXPECT_TRUE(state.filePath.empty());
    EXPECT_EQ(state.volumes.mashGallons, 0.0f);
    EXPECT_EQ(state.volumes.mashQuarts, 20.0f);
    EXPECT_EQ(d.Text(C::Chalk), "0.00");
    EXPECT_EQ(d.Text(C::Dilution), "0.00");
    EXPECT_EQ(d.Text(C::Ph), "0.00");
    EXPECT_EQ(d.Text(C::Name), "");
    EXPECT_EQ(Row(F::kTargetRow), std::vector<std::string>(6, " 0.0"));
    EXPECT_TRUE(d.Enabled(C::Totals));
    EXPECT_TRUE(d.Enabled(C::Print));
    EXPECT_TRUE(d.Enabled(C::Graph));
    d.Click(C::Totals);
    EXPECT_EQ(ports.totals, 1);
    EXPECT_FALSE(WaterWorkModified(state));
}

TEST_F(WaterChemistryFormTest, GypsumShowsItsIonsAndTheTotalsAddTheSalts)
{
    FormDriver& d = Open();
    d.Replace(C::Gypsum, "1.00");
    EXPECT_EQ(d.Text(1114), "61.5");
    EXPECT_EQ(d.Text(1115), "147.4");
    EXPECT_EQ(Row(F::kTotalsRow), (std::vector<std::string>{"61.5", " 0.0", " 0.0", "147.4", " 0.0", " 0.0"}));
    Enter(C::CalciumChloride, "0.5");
    EXPECT_EQ(d.Text(1120), "36.0");
    EXPECT_EQ(d.Text(1121), "63.7");
    EXPECT_EQ(Row(F::kTotalsRow), (std::vector<std::string>{"97.5", " 0.0", " 0.0", "147.4", "63.7", " 0.0"}));
    // Each salt in its own slot.
    Enter(C::BakingSoda, "1");
    EXPECT_EQ(state.work.saltAmounts[kSaltBakingSoda], 1.0f);
    EXPECT_EQ(d.Text(1123), "72.0");
    EXPECT_EQ(d.Text(1124), "189.0");
    // A typed amount beyond 200 is not taken; the arrows step by 0.1.
    Enter(C::Chalk, "201");
    EXPECT_EQ(state.work.saltAmounts[kSaltChalk], 0.0f);
    d.SpinUp(C::Epsom);
    EXPECT_EQ(d.Text(C::Epsom), "0.10");
    EXPECT_EQ(d.Text(1116), " 2.6");
}

TEST_F(WaterChemistryFormTest, WatersAndDilutionShowTheOwnWaterAndTheDifference)
{
    FormDriver& d = Open();
    Pick(C::PickTarget, Water("Burton", 275.0f, 610.0f, 270.0f));
    EXPECT_EQ(d.Text(C::Name), "Burton");
    EXPECT_EQ(Row(F::kTargetRow), (std::vector<std::string>{"275.0", "10.0", "20.0", "610.0", "40.0", "270.0"}));
    EXPECT_EQ(Row(F::kDifferenceRow), Row(F::kTargetRow));
    Pick(C::PickOwn, Water("Tap", 50.0f, 10.0f, 100.0f));
    EXPECT_EQ(Row(F::kOwnRow), (std::vector<std::string>{"50.0", "10.0", "20.0", "10.0", "40.0", "100.0"}));
    EXPECT_EQ(Row(F::kDifferenceRow), (std::vector<std::string>{"225.0", " 0.0", " 0.0", "600.0", " 0.0", "170.0"}));
    EXPECT_EQ(d.Text(C::Name), "Burton");

    // A cancelled pick changes nothing.
    ports.picks.push_back(std::nullopt);
    d.Click(C::PickOwn);
    EXPECT_EQ(d.Text(1079), "50.0");

    Enter(C::Gypsum, "1");
    EXPECT_EQ(state.work.yoursPlusAdditions.calcium, 111.5f);
    Enter(C::Dilution, "0.5");
    EXPECT_EQ(Row(F::kOwnRow), (std::vector<std::string>{"25.0", " 5.0", "10.0", " 5.0", "20.0", "50.0"}));
    EXPECT_EQ(d.Text(1085), "250.0");
    // Dilution 1.0: none of the own water is left.
    Enter(C::Dilution, "1");
    EXPECT_EQ(Row(F::kOwnRow), std::vector<std::string>(6, " 0.0"));
    EXPECT_EQ(Row(F::kDifferenceRow), Row(F::kTargetRow));
    for (const WaterIon ion : kSummedWaterIons)
        EXPECT_EQ(state.work.yoursPlusAdditions.*ion, state.work.totals.*ion);
    // The arrows step by 0.1 and stop at 0.
    Enter(C::Dilution, "0.05");
    d.SpinDown(C::Dilution);
    EXPECT_EQ(d.Text(C::Dilution), "0.00");
    EXPECT_EQ(state.work.dilution, 0.0f);
}

TEST_F(WaterChemistryFormTest, CalcEstimatesThePhFromTheTotalsBicarbonate)
{
    // The reserved slot's record (as a file may leave it) is what the totals
    // hold without salts.
    struct Case {
        float bicarbonate;
        const char* ph;
    };
    for (const Case c : {Case{0.0f, "7.00"}, Case{1.0f, "7.78"}, Case{10.0f, "8.17"}, Case{50.0f, "8.30"},
                         Case{-3.0f, "7.00"}}) {
        state.work.saltContributions[kSaltReserved].bicarbonate = c.bicarbonate;
        FormDriver& d = Open();
        d.Click(C::Calc);
        EXPECT_EQ(d.Text(C::Ph), c.ph) << c.bicarbonate;
    }
    state.work.saltContributions[kSaltReserved] = WaterProfileRecord{};
    FormDriver& d = Open();
    Enter(C::BakingSoda, "1.00");
    d.Click(C::Calc);
    EXPECT_EQ(d.Text(C::Ph), "8.34");

    // The arrows step the pH by 1.0 and never below 0.
    Enter(C::Ph, "0.50");
    d.SpinDown(C::Ph);
    EXPECT_EQ(d.Text(C::Ph), "0.00");
    EXPECT_EQ(state.work.totals.ph, 0.0f);
    d.SpinUp(C::Ph);
    EXPECT_EQ(d.Text(C::Ph), "1.00");
}

TEST_F(WaterChemistryFormTest, SaveAndLoadKeepTheWholeWork)
{
    FormDriver& d = Open();
    Pick(C::PickTarget, Water("Pilsen", 7.0f, 5.0f, 15.0f));
    Pick(C::PickOwn, Water("Tap", 50.0f, 10.0f, 100.0f));
    Enter(C::Gypsum, "0.75");
    Enter(C::Dilution, "0.25");
    const std::string path = folder.File("pils.wtr");
    prompts.pathAnswers.push_back(path);
    d.Click(C::Save);
    EXPECT_EQ(state.filePath, path);
    EXPECT_FALSE(WaterWorkModified(state));
    const std::vector<uint8_t> saved = *ReadWholeFile(path);
    ASSERT_EQ(saved.size(), kWaterWorkFileSize);

    // A fresh window, then the file: everything comes back and shows.
    live.usFluidUnits = 1;
    FormDriver& again = Open();
    EXPECT_EQ(again.Text(C::Name), "");
    prompts.pathAnswers.push_back(path);
    again.Click(C::Load);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(state.filePath, path);
    EXPECT_EQ(state.showGrams, 0);
    EXPECT_EQ(again.Text(C::Name), "Pilsen");
    EXPECT_EQ(again.Text(C::Gypsum), "0.75");
    EXPECT_EQ(again.Text(C::Dilution), "0.25");
    EXPECT_EQ(again.Text(1114), "46.1");
    EXPECT_EQ(again.Text(1079), "37.5");
    EXPECT_EQ(again.Text(1108), "46.1");
    EXPECT_FALSE(WaterWorkModified(state));
    // Closing after a load (or a save) asks nothing.
    EXPECT_EQ(again.Ok(), 1);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(EncodeWaterWorkFile(state.work, state.volumes, saved[2708]), saved);
}

TEST_F(WaterChemistryFormTest, AFileThatCannotBeTakenLeavesTheWorkAsItWas)
{
    FormDriver& d = Open();
    Enter(C::Chalk, "1.5");
    const std::string good = folder.File("good.wtr");
    prompts.pathAnswers.push_back(good);
    d.Click(C::Save);
    Enter(C::Chalk, "2");
    const WaterWorkState before = state;

    const std::string shortFile = folder.File("short.wtr");
    ASSERT_TRUE(WriteFileSafely(shortFile, std::vector<uint8_t>(100, 0)));
    struct Case {
        std::string path;
        const char* message;
    };
    const Case cases[] = {
        {shortFile, "This is not a water analysis file, or it is damaged. The water profile is unchanged."},
        {folder.File("missing.wtr"), "File Not Found!"},
    };
    for (const Case& c : cases) {
        prompts.messages.clear();
        // The changed work is not to be saved.
        prompts.messageAnswers.push_back(MessageAnswer::No);
        prompts.pathAnswers.push_back(c.path);
        d.Click(C::Load);
        ASSERT_EQ(prompts.messages.size(), 2u) << c.path;
        EXPECT_EQ(prompts.messages[0].text, F::kSaveQuestion);
        EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question);
        EXPECT_EQ(prompts.messages[1].text, c.message);
        EXPECT_EQ(state.filePath, good);
        EXPECT_EQ(EncodeWaterWorkFile(state.work, state.volumes, state.showGrams),
                  EncodeWaterWorkFile(before.work, before.volumes, before.showGrams));
        EXPECT_EQ(d.Text(C::Chalk), "2");
        EXPECT_TRUE(WaterWorkModified(state));
    }
}

TEST_F(WaterChemistryFormTest, AFailedSaveIsReportedAndTheWorkStaysChanged)
{
    FormDriver& d = Open();
    Enter(C::Gypsum, "1");
    const std::string path = folder.File("locked.wtr");
    ASSERT_TRUE(WriteFileSafely(path, std::vector<uint8_t>(kWaterWorkFileSize, 0)));
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    prompts.pathAnswers.push_back(path);
    d.Click(C::Save);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "The water profile could not be saved to " + path + ".");
    EXPECT_TRUE(state.filePath.empty());
    EXPECT_TRUE(WaterWorkModified(state));

    // Closing asks; Yes and the same save failing keeps the window open.
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    prompts.pathAnswers.push_back(path);
    EXPECT_EQ(d.Ok(), -1);
}

TEST_F(WaterChemistryFormTest, TheSaveQuestionBeforeClosing)
{
    struct Case {
        const char* what;
        MessageAnswer answer;
        std::optional<std::string> saveAs;
        int end;
        bool saved;
    };
    const Case cases[] = {
        {"Cancel keeps the window", MessageAnswer::Cancel, std::nullopt, -1, false},
        {"No closes without saving", MessageAnswer::No, std::nullopt, 0, false},
        {"Yes, save dialog cancelled: nothing lost", MessageAnswer::Yes, std::nullopt, -1, false},
        {"Yes and saved", MessageAnswer::Yes, std::string("closing.wtr"), 0, true},
    };
    for (const Case& c : cases) {
        prompts.messages.clear();
        FormDriver& d = Open();
        // A salt changed by any amount is a change.
        d.SpinUp(C::Canning);
        prompts.messageAnswers.push_back(c.answer);
        if (c.answer == MessageAnswer::Yes)
            prompts.pathAnswers.push_back(c.saveAs ? std::optional<std::string>(folder.File(*c.saveAs)) : std::nullopt);
        EXPECT_EQ(d.Escape(), c.end) << c.what;
        ASSERT_EQ(prompts.messages.size(), 1u) << c.what;
        EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
        EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(FileExists(folder.File("closing.wtr")), c.saved) << c.what;
        if (c.end == -1) {
            // Still working.
            d.SpinUp(C::Canning);
            EXPECT_EQ(d.Text(C::Canning), "0.20");
        }
    }

    // Another own water within 0.009 of each ion is no change.
    prompts.messages.clear();
    FormDriver& d = Open();
    WaterProfileRecord close = state.work.yourWater;
    close.calcium = 0.008f;
    SetText(close.name, "Nearly nothing");
    Pick(C::PickOwn, close);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(WaterChemistryFormTest, ResetStartsAfreshAndKeepsTheChart)
{
    FormDriver& d = Open();
    Pick(C::PickTarget, Water("Burton", 275.0f, 610.0f, 270.0f));
    Enter(C::Gypsum, "2");
    d.Click(C::Calc);
    state.filePath = "kept.wtr";
    d.Click(C::Graph);
    EXPECT_EQ(ports.opened, 1);
    d.Click(C::Reset);
    EXPECT_EQ(d.Text(C::Name), "");
    EXPECT_EQ(d.Text(C::Gypsum), "0.00");
    EXPECT_EQ(d.Text(1114), " 0.0");
    EXPECT_EQ(d.Text(1108), " 0.0");
    EXPECT_EQ(d.Text(C::Ph), "0.00");
    EXPECT_TRUE(state.filePath.empty());
    EXPECT_FALSE(WaterWorkModified(state));
    // The open chart is brought forward, not opened again.
    d.Click(C::Graph);
    EXPECT_EQ(ports.opened, 1);
    EXPECT_EQ(ports.shown, 1);
    d.Click(C::ChartClosedNotice);
    d.Click(C::Graph);
    EXPECT_EQ(ports.opened, 2);
}

TEST_F(WaterChemistryFormTest, EachChartKeepsItsOwnScale)
{
    class ChartWindow final : public WaterChartPorts {
    public:
        void RepaintChart() override {}
        SurfaceWindow& ChartSurface() override { return picture; }
        testing::KeptImageWindow picture{kWaterChartPictureSize};
    } noWindow;
    WaterChemistry tool;
    tool.target.calcium = 100.0f;
    WaterChemistry session;
    session.target.calcium = 40.0f;
    WaterChartForm toolChart(tool, folders, prompts, noWindow, live);
    FormDriver toolDriver(toolChart);
    EXPECT_EQ(toolChart.Scale().maxima[0], 100.0f);
    // The session's chart opening later computes its own.
    WaterChartForm sessionChart(session, folders, prompts, noWindow, live);
    FormDriver sessionDriver(sessionChart);
    EXPECT_EQ(sessionChart.Scale().maxima[0], 40.0f);
    EXPECT_EQ(toolChart.Scale().maxima[0], 100.0f);
    // A chart's scale stays that of its opening until it prints.
    tool.target.calcium = 300.0f;
    EXPECT_EQ(toolChart.Scale().maxima[0], 100.0f);
    EXPECT_EQ(toolDriver.Escape(), 0);
    EXPECT_EQ(sessionDriver.Ok(), 1);
}

// Every input of the tool shows at once the figures that follow from it, on
// a work that holds two waters, a dilution and all six salts. Worked by hand:
//   own water x (1 - 0.2):  Ca 40, Mg 8, Na 16, SO4 8, Cl 32, HCO3 80
//   difference to Burton:   Ca 275 - 40 = 235, Mg 2, Na 4, SO4 610 - 8 = 602, Cl 8, HCO3 270 - 80 = 190
//   1 g/gal of each salt:   Ca 61.5 + 72.0 + 105.8 = 239.3, Mg 26.1, Na 103.9 + 72.0 = 175.9,
//                           SO4 147.4 + 103.0 = 250.4, Cl 160.3 + 127.4 = 287.7, HCO3 189.0 + 158.4 = 347.4
// and the own water with additions (the chart's) is the totals plus the diluted own water.
TEST_F(WaterChemistryFormTest, EveryInputShowsWhatFollowsFromIt)
{
    using Shown = std::vector<std::pair<int, std::string>>;
    struct Case {
        const char* what;
        int ctrl;  // typed into, or the pick button when `typed` is null
        const char* typed;
        WaterProfileRecord picked;
        Shown shown;
        WaterIon plusIon;
        float plus;
    };
    const Case cases[] = {
        // Gypsum 2: Ca 123.0, SO4 294.8; totals Ca 239.3 + 61.5, SO4 250.4 + 147.4; with the own water Ca + 40
        {"gypsum", C::Gypsum, "2", {}, {{1114, "123.0"}, {1115, "294.8"}, {1108, "300.8"}, {1111, "397.8"}},
         &WaterProfileRecord::calcium, 340.8f},
        // Epsom salt 2: Mg 52.2, SO4 206.0; totals Mg 52.2, SO4 250.4 + 103.0; with the own water Mg + 8
        {"Epsom salt", C::Epsom, "2", {}, {{1116, "52.2"}, {1117, "206.0"}, {1109, "52.2"}, {1111, "353.4"}},
         &WaterProfileRecord::magnesium, 60.2f},
        // Canning salt 2: Na 207.8, Cl 320.6; totals Na 175.9 + 103.9, Cl 287.7 + 160.3; Na + 16
        {"canning salt", C::Canning, "2", {}, {{1118, "207.8"}, {1119, "320.6"}, {1110, "279.8"}, {1112, "448.0"}},
         &WaterProfileRecord::sodium, 295.8f},
        // Baking soda 2: Na 144.0, HCO3 378.0; totals Na 175.9 + 72.0, HCO3 347.4 + 189.0; HCO3 + 80
        {"baking soda", C::BakingSoda, "2", {}, {{1123, "144.0"}, {1124, "378.0"}, {1110, "247.9"}, {1113, "536.4"}},
         &WaterProfileRecord::bicarbonate, 616.4f},
        // Calcium chloride 2: Ca 144.0, Cl 254.8; totals Ca 239.3 + 72.0, Cl 287.7 + 127.4; Ca + 40
        {"calcium chloride", C::CalciumChloride, "2", {},
         {{1120, "144.0"}, {1121, "254.8"}, {1108, "311.3"}, {1112, "415.1"}}, &WaterProfileRecord::calcium, 351.3f},
        // Chalk 2: Ca 211.6, HCO3 316.8; totals Ca 239.3 + 105.8, HCO3 347.4 + 158.4; HCO3 + 80
        {"chalk", C::Chalk, "2", {}, {{1125, "211.6"}, {1122, "316.8"}, {1108, "345.1"}, {1113, "505.8"}},
         &WaterProfileRecord::bicarbonate, 585.8f},
        // Half the own water: Ca 25, Mg 5, Na 10, SO4 5, Cl 20, HCO3 50; difference 250, 5, 10, 605, 20, 220;
        // with the additions Ca 239.3 + 25
        {"dilution", C::Dilution, "0.5", {},
         {{1079, "25.0"}, {1080, " 5.0"}, {1081, "10.0"}, {1099, " 5.0"}, {1083, "20.0"}, {1101, "50.0"},
          {1085, "250.0"}, {1086, " 5.0"}, {1087, "10.0"}, {1105, "605.0"}, {1089, "20.0"}, {1107, "220.0"}},
         &WaterProfileRecord::calcium, 264.3f},
        // Well water x 0.8: Ca 64, SO4 24, HCO3 120; difference Ca 211, SO4 586, HCO3 150; Ca 239.3 + 64
        {"own water", C::PickOwn, nullptr, Water("Well", 80.0f, 30.0f, 150.0f),
         {{1079, "64.0"}, {1099, "24.0"}, {1101, "120.0"}, {1085, "211.0"}, {1105, "586.0"}, {1107, "150.0"}},
         &WaterProfileRecord::calcium, 303.3f},
        // Dortmund less the diluted own water: Ca 225 - 40 = 185, SO4 120 - 8 = 112, HCO3 180 - 80 = 100
        {"target water", C::PickTarget, nullptr, Water("Dortmund", 225.0f, 120.0f, 180.0f),
         {{C::Name, "Dortmund"}, {1073, "225.0"}, {1076, "120.0"}, {1078, "180.0"}, {1085, "185.0"},
          {1086, " 2.0"}, {1105, "112.0"}, {1107, "100.0"}},
         &WaterProfileRecord::calcium, 279.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormDriver& d = Open();
        Pick(C::PickTarget, Water("Burton", 275.0f, 610.0f, 270.0f));
        Pick(C::PickOwn, Water("Tap", 50.0f, 10.0f, 100.0f));
        Enter(C::Dilution, "0.2");
        for (const F::SaltControls& salt : F::kSalts)
            Enter(salt.field, "1");
        EXPECT_EQ(Row(F::kTotalsRow), (std::vector<std::string>{"239.3", "26.1", "175.9", "250.4", "287.7", "347.4"}));
        EXPECT_EQ(Row(F::kDifferenceRow), (std::vector<std::string>{"235.0", " 2.0", " 4.0", "602.0", " 8.0", "190.0"}));
        if (c.typed != nullptr)
            d.Replace(c.ctrl, c.typed);
        else
            Pick(c.ctrl, c.picked);
        for (const auto& [ctrl, text] : c.shown)
            EXPECT_EQ(d.Text(ctrl), text) << ctrl;
        EXPECT_NEAR(state.work.yoursPlusAdditions.*c.plusIon, c.plus, 0.01f);
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
