// The refractometer calculators and the calibration window without their
// windows: a reading on any scale gives the others and the results, the
// calibration notices move only the readings of their scale, the RI arrows
// stop above water's index, the calibration window's bounds, notices and
// Cancel, and the printouts.

#include "calculators/refractometer_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calculators/refractometer_calibration_form.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "output/print_state.h"
#include "support/form_driver.h"
#include "support/refractometer_calibration.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using testing::UseDefaultRefractometerCalibration;
using testing::RecordingPrinterChooser;
using Wort = RefractWortGravityForm::Ctrl;
using Fermenting = RefractFermentingGravityForm::Ctrl;
using Alcohol = RefractAlcoholForm::Ctrl;
using Calibration = RefractometerCalibrationForm::Ctrl;
using R = RefractometerForm;

class RefractometerFormsTest : public ::testing::Test {
protected:
    RefractometerFormsTest()
    {
        UseDefaultRefractometerCalibration(live);
    }
    template <class F, class Values>
    FormDriver& Open(Values& values)
    {
        form = std::make_unique<F>(values, live);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }

    LiveSettings live;
    RefractometerToolsState tools;
    std::unique_ptr<Form> form;
    std::unique_ptr<FormDriver> driver;
};

TEST_F(RefractometerFormsTest, TheWortWindowOpensOnItsKeptGravity)
{
    FormDriver& d = Open<RefractWortGravityForm>(tools.wort);
    EXPECT_EQ(d.Title(), "Refractometer - Wort Gravity");
    EXPECT_EQ(d.Text(Wort::Sg), "1.01000");
    // 1.010 is 2.560 Plato; x 1.04 = 2.6624 Brix read.
    EXPECT_EQ(d.Text(Wort::TrueBrix), "2.560");
    EXPECT_EQ(d.Text(Wort::Brix), "2.66");
    EXPECT_EQ(d.Text(Wort::Factor), "1.040");
    EXPECT_EQ(d.Text(R::kZeissWater), "14.50");
    EXPECT_EQ(d.Text(R::kBrixWater), "0.00");
    EXPECT_EQ(d.Text(R::kRiWater), "1.33299");
}

// Each reading typed gives the other scales, the net readings and the
// gravity, with the default calibration.
TEST_F(RefractometerFormsTest, AReadingOnAnyScaleGivesTheOthersAndTheGravity)
{
    const struct {
        int ctrl;
        const char* typed;
        std::map<int, std::string> shown;
    } cases[] = {
        {Wort::Brix, "10.00", {{Wort::Zeiss, "53.70"}, {Wort::Ri, "1.34788"}, {R::kNetZeiss, "39.20"}}},
        {Wort::Zeiss, "53.70", {{Wort::Brix, "10.00"}, {Wort::Ri, "1.34788"}, {R::kNetBrix, "10.00"}}},
        // 12.48 / 1.04 = 12.000 Plato, which is 1.04837.
        {Wort::Brix, "12.48", {{Wort::TrueBrix, "12.000"}, {Wort::Sg, "1.04837"}}},
        {Wort::Brix, "5.00", {{Wort::TrueBrix, "4.808"}}},
        {Wort::Brix, "0.001", {{Wort::Zeiss, "14.50"}, {Wort::Ri, "1.33299"}, {R::kNetZeiss, "0.00"}}},
        {Wort::Ri, "1.33299", {{Wort::Zeiss, "14.47"}, {Wort::Brix, "-0.01"}}},
        {Wort::Ri, "1.3331", {{Wort::Brix, "0.07"}}},
        // Below water's index (typing allows it) reads as water.
        {Wort::Ri, "1.2", {{R::kNetBrix, "0.00"}, {R::kNetZeiss, "0.00"}, {Wort::Sg, "1.00000"}}},
    };
    for (const auto& c : cases) {
        tools.wort = RefractWortValues{};
        FormDriver& d = Open<RefractWortGravityForm>(tools.wort);
        d.Replace(c.ctrl, c.typed);
        d.Leave(c.ctrl);
        for (const auto& [ctrl, text] : c.shown)
            EXPECT_EQ(d.Text(ctrl), text) << c.typed << " in " << c.ctrl << ", field " << ctrl;
    }
    // Exactly water's values, not merely as shown.
    FormDriver& d = Open<RefractWortGravityForm>(tools.wort);
    d.Replace(Wort::Brix, "0.001");
    EXPECT_EQ(tools.wort.readings.rawZeiss, 14.5f);
    EXPECT_EQ(tools.wort.readings.rawRi, 1.33299f);
    EXPECT_EQ(d.Text(Wort::Brix), "0.001");  // the field typed in keeps its text
}

TEST_F(RefractometerFormsTest, TheRiArrowsStopAboveWatersIndex)
{
    FormDriver& d = Open<RefractWortGravityForm>(tools.wort);
    d.Replace(Wort::Ri, "1.2");
    d.Leave(Wort::Ri);
    d.SpinUp(Wort::Ri);
    EXPECT_EQ(d.Text(Wort::Ri), "1.33301");
    EXPECT_EQ(tools.wort.readings.rawRi, 1.33301f);
    d.SpinDown(Wort::Ri);
    EXPECT_EQ(d.Text(Wort::Ri), "1.33301");
    d.SpinUp(Wort::Ri);
    EXPECT_EQ(d.Text(Wort::Ri), "1.33311");
    // (5.90297e6 x sqrt(1.33311 - 1.24101) - 1.79038e6) x 0.0000717463.
    EXPECT_EQ(d.Text(Wort::Brix), "0.08");
}

TEST_F(RefractometerFormsTest, FermentingGravityFollowsTheReadingAndTheOriginalGravity)
{
    FormDriver& d = Open<RefractFermentingGravityForm>(tools.fermenting);
    EXPECT_EQ(d.Text(Fermenting::Og), "1.05000");
    EXPECT_EQ(d.Text(Fermenting::Brix), "8.00");
    EXPECT_EQ(d.Text(Fermenting::Zeiss), "45.50");
    d.Replace(Fermenting::OgPlato, "12");
    d.Leave(Fermenting::OgPlato);
    EXPECT_EQ(d.Text(Fermenting::Sg), "1.02133");
    EXPECT_EQ(d.Text(Fermenting::Og), "1.04837");
    // Only the OG fields and the results moved.
    EXPECT_EQ(d.Text(Fermenting::Brix), "8.00");
    EXPECT_EQ(d.Text(Fermenting::Zeiss), "45.50");
    d.SpinUp(Fermenting::Og);
    // 1.04837 + 0.005 = 1.05337, 13.185 Plato.
    EXPECT_EQ(d.Text(Fermenting::OgPlato), "13.185");
    EXPECT_NE(d.Text(Fermenting::Sg), "1.02133");
}

TEST_F(RefractometerFormsTest, AlcoholAndExtractsFromTheReadingAndTheFinalGravity)
{
    FormDriver& d = Open<RefractAlcoholForm>(tools.alcohol);
    EXPECT_EQ(d.Text(Alcohol::FinalSg), "1.02000");
    d.Replace(Alcohol::FinalSg, "1.012");
    d.Leave(Alcohol::FinalSg);
    EXPECT_EQ(d.Text(Alcohol::Abw), "5.34");
    EXPECT_EQ(d.Text(Alcohol::RealExtract), "5.463");
    EXPECT_EQ(d.Text(Alcohol::OriginalExtract), "15.603");
    // 15.603 Plato is 1.06370 (15.604 again), 5.463 is 1.02154; 1.012 is
    // 3.068 Plato: ADF = (15.604 - 3.068) / 15.604 = 80.34; with the real
    // extract of 1.06370 and 1.012, 5.4584: RDF = 10.1456 / 15.604 /
    // (1 - 0.005161 x 5.4584) = 66.90.
    EXPECT_EQ(d.Text(Alcohol::FinalPlato), "3.068");
    EXPECT_EQ(d.Text(Alcohol::Og), "1.06370");
    EXPECT_EQ(d.Text(Alcohol::ResidualSg), "1.02154");
    EXPECT_EQ(d.Text(Alcohol::Adf), "80.34");
    EXPECT_EQ(d.Text(Alcohol::Rdf), "66.90");
    // Reopening starts from the kept raw Brix and final gravity.
    FormDriver& again = Open<RefractAlcoholForm>(tools.alcohol);
    EXPECT_EQ(again.Text(Alcohol::Abw), "5.34");
}

// Each input of the other two calculators, typed over their start values
// (fermenting: raw Brix 8.00, which is raw Zeiss 45.50, and OG 1.050, 12.387
// Plato; alcohol: raw Brix 8.00 and final gravity 1.020), with the default
// calibration: the other scales and the results follow. Brix 10.00 is raw
// Zeiss 53.70 (net 39.20) and RI 1.34788.
TEST_F(RefractometerFormsTest, EachInputOfTheOtherCalculatorsMovesTheirResults)
{
    const struct {
        bool fermenting;
        int ctrl;
        const char* typed;
        std::map<int, std::string> shown;
    } cases[] = {
        // q = (2.00689e9 P - 1.83696e9 - 1.34799e9 z + 5.7399e6 P z) /
        // (5.91694e7 P - 8.86894e9) with P 12.387, z 39.20: 3.3228, so
        // SG 1.03323, 8.347 Plato.
        {true, Fermenting::Brix, "10", {{Fermenting::Zeiss, "53.70"}, {Fermenting::Ri, "1.34788"},
                                        {R::kNetZeiss, "39.20"}, {Fermenting::Sg, "1.03323"},
                                        {Fermenting::Plato, "8.347"}}},
        // Zeiss 53.70 reads back as Brix 10.00 (9.9985).
        {true, Fermenting::Zeiss, "53.70", {{Fermenting::Brix, "10.00"}, {Fermenting::Ri, "1.34788"},
                                            {Fermenting::Sg, "1.03322"}}},
        {true, Fermenting::Ri, "1.34788", {{Fermenting::Brix, "10.00"}, {Fermenting::Zeiss, "53.70"},
                                           {Fermenting::Sg, "1.03323"}}},
        // P 14.741, z 31.00: SG 1.01428, 3.642 Plato; the reading stays.
        {true, Fermenting::Og, "1.060", {{Fermenting::OgPlato, "14.741"}, {Fermenting::Sg, "1.01428"},
                                         {Fermenting::Plato, "3.642"}, {Fermenting::Zeiss, "45.50"}}},
        {true, Fermenting::OgPlato, "12", {{Fermenting::Og, "1.04837"}, {Fermenting::Sg, "1.02133"},
                                           {Fermenting::Plato, "5.412"}}},
        // g = 2.0, z = 39.20: real extract 1.298 g + 0.251 + 0.1179 z =
        // 7.469, ABW = 0.323 - 2.774 g + 0.2691 z = 5.32, original extract
        // (2.0665 ABW + RE) x 100 / (1.0665 ABW + 100) = 17.479 (1.07185);
        // ABV = 5.32 x 1.020 / 0.791 = 6.87.
        {false, Alcohol::Brix, "10", {{Alcohol::Zeiss, "53.70"}, {Alcohol::Abw, "5.32"}, {Alcohol::Abv, "6.87"},
                                      {Alcohol::OriginalExtract, "17.479"}, {Alcohol::Og, "1.07185"},
                                      {Alcohol::RealExtract, "7.469"}, {Alcohol::ResidualSg, "1.02964"},
                                      {Alcohol::Adf, "70.93"}, {Alcohol::Rdf, "59.61"}}},
        // z = 35.50 (Brix 9.10): RE = 2.596 + 0.251 + 4.1855 = 7.032,
        // ABW = 0.323 - 5.548 + 9.5531 = 4.33.
        {false, Alcohol::Zeiss, "50", {{Alcohol::Brix, "9.10"}, {Alcohol::Abw, "4.33"}, {Alcohol::Abv, "5.58"},
                                       {Alcohol::OriginalExtract, "15.271"}, {Alcohol::RealExtract, "7.032"}}},
        {false, Alcohol::FinalSg, "1.012", {{Alcohol::FinalPlato, "3.068"}, {Alcohol::Abw, "5.34"},
                                            {Alcohol::Abv, "6.83"}, {Alcohol::OriginalExtract, "15.603"},
                                            {Alcohol::RealExtract, "5.463"}}},
        // 2.5 Plato is 1.00977: g = 0.977; RE = 5.174, ABW = 5.95.
        {false, Alcohol::FinalPlato, "2.5", {{Alcohol::FinalSg, "1.00977"}, {Alcohol::Abw, "5.95"},
                                             {Alcohol::Abv, "7.60"}, {Alcohol::OriginalExtract, "16.436"},
                                             {Alcohol::RealExtract, "5.174"}, {Alcohol::Adf, "84.78"}}},
    };
    for (const auto& c : cases) {
        tools = RefractometerToolsState{};
        FormDriver& d = c.fermenting ? Open<RefractFermentingGravityForm>(tools.fermenting)
                                     : Open<RefractAlcoholForm>(tools.alcohol);
        d.Replace(c.ctrl, c.typed);
        for (const auto& [ctrl, text] : c.shown)
            EXPECT_EQ(d.Text(ctrl), text) << c.typed << " in " << c.ctrl << ", field " << ctrl;
    }
}

// A notice of one kind changes only the fields of that kind; the net
// readings stay.
TEST_F(RefractometerFormsTest, ACalibrationNoticeMovesOnlyTheReadingsOfItsScale)
{
    const struct {
        int notice;
        float LiveSettings::*value;
        float changed;
        std::vector<int> moved;
    } cases[] = {
        {kRefractNoticeBrixWater, &LiveSettings::brixWaterReading, 1.0f, {Wort::Brix, R::kBrixWater}},
        {kRefractNoticeZeissWater, &LiveSettings::zeissWaterReading, 14.55f, {Wort::Zeiss, R::kZeissWater}},
        {kRefractNoticeRiWater, &LiveSettings::riWater, 1.33309f, {Wort::Ri, R::kRiWater}},
        {kRefractNoticeFactor, &LiveSettings::brixFactor, 1.05f, {Wort::Factor}},
    };
    const int fields[] = {Wort::Brix, Wort::Zeiss, Wort::Ri, R::kNetBrix, R::kNetZeiss, R::kNetRi, Wort::Sg,
                          Wort::TrueBrix, Wort::Factor, R::kZeissWater, R::kBrixWater, R::kRiWater};
    for (const auto& c : cases) {
        UseDefaultRefractometerCalibration(live);
        tools.wort = RefractWortValues{};
        FormDriver& d = Open<RefractWortGravityForm>(tools.wort);
        d.Replace(Wort::Brix, "10.00");
        d.Leave(Wort::Brix);
        std::map<int, std::string> before;
        for (const int ctrl : fields)
            before[ctrl] = d.Text(ctrl);
        live.*c.value = c.changed;
        d.Click(c.notice);
        for (const int ctrl : fields) {
            const bool moves = std::find(c.moved.begin(), c.moved.end(), ctrl) != c.moved.end();
            if (moves)
                EXPECT_NE(d.Text(ctrl), before[ctrl]) << c.notice << " field " << ctrl;
            else
                EXPECT_EQ(d.Text(ctrl), before[ctrl]) << c.notice << " field " << ctrl;
        }
    }
}

TEST_F(RefractometerFormsTest, TheOtherCalculatorsFollowTheNoticesToo)
{
    FormDriver& fermenting = Open<RefractFermentingGravityForm>(tools.fermenting);
    live.zeissWaterReading = 14.55f;
    fermenting.Click(kRefractNoticeZeissWater);
    EXPECT_EQ(fermenting.Text(Fermenting::Zeiss), "45.55");
    EXPECT_EQ(fermenting.Text(R::kZeissWater), "14.55");
    // The net Zeiss reading stays, and so does the gravity of the opening.
    EXPECT_EQ(fermenting.Text(Fermenting::Sg), "1.02035");

    FormDriver& alcohol = Open<RefractAlcoholForm>(tools.alcohol);
    const std::string abw = alcohol.Text(Alcohol::Abw);
    live.brixWaterReading = 1.0f;
    alcohol.Click(kRefractNoticeBrixWater);
    EXPECT_EQ(alcohol.Text(Alcohol::Brix), "9.00");
    EXPECT_EQ(alcohol.Text(Alcohol::Abw), abw);
}

TEST_F(RefractometerFormsTest, PrintoutsHoldTheReadingsResultsAndCalibration)
{
    const struct {
        const char* title;
        std::vector<std::string> texts;
    } cases[] = {
        {"Kettrel Refractometer Tools - Raw Wort Gravity",
         {"Calculated Raw Wort Specific Gravity", "1.01000", "Brix Correction Factor", "1.040"}},
        {"Kettrel Refractometer Tools - Gravity During Fermentation",
         {"Original Raw Wort Gravity", "Calculated Specific Gravity", "1.05000"}},
        {"Kettrel Refractometer Tools - % Alcohol, OG and Residual Extract",
         {"Current Hydrometer Reading", "Calculated Percent Alcohol", "Calculated Original Gravity",
          "Calculated Residual Extract", "1.02000"}},
    };
    int i = 0;
    for (const auto& c : cases) {
        if (i == 0)
            Open<RefractWortGravityForm>(tools.wort);
        else if (i == 1)
            Open<RefractFermentingGravityForm>(tools.fermenting);
        else
            Open<RefractAlcoholForm>(tools.alcohol);
        ++i;
        driver->Click(kToolPrint);
        ASSERT_EQ(driver->PrintRequests(), 1);
        RecordingPrinterChooser printers;
        PrintState print;
        form->Print(print, printers);
        ASSERT_EQ(printers.recording.documents.size(), 1u);
        ASSERT_EQ(printers.recording.documents[0].pages.size(), 1u);
        EXPECT_TRUE(printers.recording.problems.empty());
        const auto& page = printers.recording.documents[0].pages[0];
        for (const std::string& text : c.texts)
            EXPECT_NE(page.FindText(text), nullptr) << c.title << ": " << text;
        for (const char* text : {c.title, "Refractometer", "Net Units", "8.00", "Brix", "14.50", "1.33299",
                                 "refractometers with the following water calibration values:"})
            if (i > 1 || std::string(text) != "8.00") {
                EXPECT_NE(page.FindText(text), nullptr) << c.title << ": " << text;
            }
        // The calculators never print the session lines.
        EXPECT_EQ(page.FindText("From A Kettrel Brewing Session:"), nullptr);
    }
    RecordingPrinterChooser cancelled;
    cancelled.cancel = true;
    PrintState print;
    form->Print(print, cancelled);
    EXPECT_TRUE(cancelled.recording.documents.empty());
}

// ---------------------------------------------------------------- calibration

// The three calculators open on the values kept for them.
struct OpenCalculators {
    OpenCalculators(RefractometerToolsState& tools, const LiveSettings& live)
        : wortForm(tools.wort, live), fermentingForm(tools.fermenting, live), alcoholForm(tools.alcohol, live)
    {
    }
    RefractWortGravityForm wortForm;
    RefractFermentingGravityForm fermentingForm;
    RefractAlcoholForm alcoholForm;
    FormDriver wort{wortForm};
    FormDriver fermenting{fermentingForm};
    FormDriver alcohol{alcoholForm};
};

class RefractometerCalibrationTest : public RefractometerFormsTest {
protected:
    FormDriver& OpenCalibration()
    {
        form = std::make_unique<RefractometerCalibrationForm>(live, tools, [this](int notice) {
            notices.push_back(notice);
            // The open calculators hear it, in their order.
            for (FormDriver* calculator : calculators)
                calculator->Click(notice);
        });
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    std::vector<int> notices;
    std::vector<FormDriver*> calculators;
};

// Cancel after the water readings were changed puts back the readings the
// notices moved exactly as they were, however often it happens; a reading
// entered meanwhile is converted, not replaced.
TEST_F(RefractometerCalibrationTest, CancelPutsBackTheReadingsTheNoticesMoved)
{
    OpenCalculators open(tools, live);
    FormDriver& wort = open.wort;
    FormDriver& fermenting = open.fermenting;
    FormDriver& alcohol = open.alcohol;
    wort.Replace(Wort::Brix, "10.00");
    wort.Leave(Wort::Brix);
    calculators = {&wort, &fermenting, &alcohol};
    const RefractometerToolsState opening = tools;
    ASSERT_EQ(fermenting.Text(Fermenting::Sg), "1.02035");
    const std::string wortSg = wort.Text(Wort::Sg);
    const std::string abw = alcohol.Text(Alcohol::Abw);

    const auto same = [](const RefractReadings& a, const RefractReadings& b) {
        return a.rawBrix == b.rawBrix && a.rawZeiss == b.rawZeiss && a.rawRi == b.rawRi;
    };
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        FormDriver& d = OpenCalibration();
        for (const int ctrl : {Calibration::ZeissWater, Calibration::BrixWater, Calibration::RiWater}) {
            d.SpinUp(ctrl);
            d.SpinUp(ctrl);
        }
        d.SpinUp(Calibration::Factor);
        EXPECT_FALSE(same(tools.fermenting.readings, opening.fermenting.readings));
        d.Cancel();
        EXPECT_TRUE(same(tools.wort.readings, opening.wort.readings));
        EXPECT_TRUE(same(tools.fermenting.readings, opening.fermenting.readings));
        EXPECT_TRUE(same(tools.alcohol.readings, opening.alcohol.readings));
        EXPECT_EQ(fermenting.Text(Fermenting::Sg), "1.02035");
        EXPECT_EQ(fermenting.Text(Fermenting::Zeiss), FloatFieldText("%0.2f", opening.fermenting.readings.rawZeiss));
        EXPECT_EQ(wort.Text(Wort::Sg), wortSg);
        EXPECT_EQ(alcohol.Text(Alcohol::Abw), abw);
    }

    // A Brix reading typed in the alcohol calculator under the changed Brix
    // water stands for its sample: Cancel converts it to the restored water,
    // the others go back.
    FormDriver& d = OpenCalibration();
    d.Replace(Calibration::BrixWater, "1");
    d.Leave(Calibration::BrixWater);
    alcohol.Replace(Alcohol::Brix, "10.00");
    alcohol.Leave(Alcohol::Brix);
    d.Cancel();
    EXPECT_EQ(alcohol.Text(Alcohol::Brix), "9.00");
    EXPECT_TRUE(same(tools.fermenting.readings, opening.fermenting.readings));
    EXPECT_TRUE(same(tools.wort.readings, opening.wort.readings));
    calculators.clear();
}

TEST_F(RefractometerCalibrationTest, EachValueTakenGoesLiveAndSendsItsNotice)
{
    FormDriver& d = OpenCalibration();
    EXPECT_EQ(d.Text(Calibration::Factor), "1.040");
    EXPECT_EQ(d.Text(Calibration::ZeissWater), "14.50");
    EXPECT_EQ(d.Text(Calibration::RiWater), "1.33299");
    d.SpinUp(Calibration::ZeissWater);
    EXPECT_EQ(d.Text(Calibration::ZeissWater), "14.55");
    EXPECT_EQ(live.zeissWaterReading, 14.55f);
    EXPECT_EQ(notices, std::vector<int>{kRefractNoticeZeissWater});

    const struct {
        int ctrl;
        const char* typed;
        int notice;
        float LiveSettings::*value;
        float expected;
    } cases[] = {
        {Calibration::Factor, "1.06", kRefractNoticeFactor, &LiveSettings::brixFactor, 1.06f},
        {Calibration::BrixWater, "0.5", kRefractNoticeBrixWater, &LiveSettings::brixWaterReading, 0.5f},
        // Signed entry puts a value into the bounds.
        {Calibration::BrixWater, "-250", kRefractNoticeBrixWater, &LiveSettings::brixWaterReading, -200.0f},
        {Calibration::RiWater, "1.333", kRefractNoticeRiWater, &LiveSettings::riWater, 1.333f},
    };
    for (const auto& c : cases) {
        notices.clear();
        d.Replace(c.ctrl, c.typed);
        d.Leave(c.ctrl);
        EXPECT_EQ(live.*c.value, c.expected) << c.typed;
        ASSERT_FALSE(notices.empty()) << c.typed;
        EXPECT_EQ(notices.back(), c.notice) << c.typed;
    }
}

TEST_F(RefractometerCalibrationTest, AMinusSignIsRefusedInTheZeissFieldButTheArrowsGoBelowZero)
{
    FormDriver& d = OpenCalibration();
    d.Replace(Calibration::ZeissWater, "-3");
    d.Leave(Calibration::ZeissWater);
    EXPECT_EQ(live.zeissWaterReading, 14.5f);
    EXPECT_EQ(d.Text(Calibration::ZeissWater), "14.50");
    d.Replace(Calibration::ZeissWater, "0");
    d.Leave(Calibration::ZeissWater);
    d.SpinDown(Calibration::ZeissWater);
    EXPECT_EQ(d.Text(Calibration::ZeissWater), "-0.05");
    EXPECT_EQ(live.zeissWaterReading, -0.05f);
}

TEST_F(RefractometerCalibrationTest, CancelRestoresAllFourValuesAndSendsTheNoticesOfThoseChanged)
{
    const LiveSettings opening = live;
    FormDriver& d = OpenCalibration();
    d.SpinUp(Calibration::Factor);
    d.SpinUp(Calibration::ZeissWater);
    d.SpinUp(Calibration::BrixWater);
    d.SpinUp(Calibration::RiWater);
    EXPECT_NE(live.riWater, opening.riWater);
    notices.clear();
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(live.brixFactor, opening.brixFactor);
    EXPECT_EQ(live.zeissWaterReading, opening.zeissWaterReading);
    EXPECT_EQ(live.brixWaterReading, opening.brixWaterReading);
    EXPECT_EQ(live.riWater, opening.riWater);
    // Each water reading as if typed again, then the factor's notice.
    EXPECT_EQ(notices, (std::vector<int>{kRefractNoticeZeissWater, kRefractNoticeBrixWater, kRefractNoticeRiWater,
                                         kRefractNoticeFactor}));

    // A value stepped and stepped back needs no notice of its own.
    FormDriver& back = OpenCalibration();
    back.SpinUp(Calibration::ZeissWater);
    back.SpinDown(Calibration::ZeissWater);
    notices.clear();
    back.Cancel();
    EXPECT_EQ(notices, std::vector<int>{kRefractNoticeFactor});

    // Escape is Cancel; the close box keeps the values and says nothing.
    FormDriver& escaped = OpenCalibration();
    escaped.SpinUp(Calibration::Factor);
    EXPECT_EQ(escaped.Escape(), 0);
    EXPECT_EQ(live.brixFactor, opening.brixFactor);
    FormDriver& closed = OpenCalibration();
    closed.SpinUp(Calibration::Factor);
    notices.clear();
    closed.Click(kCloseBoxCommand);
    EXPECT_EQ(closed.End(), 0);
    EXPECT_EQ(live.brixFactor, 1.045f);
    EXPECT_TRUE(notices.empty());

    // OK keeps them, and the next opening takes them as its own.
    FormDriver& ok = OpenCalibration();
    ok.SpinUp(Calibration::Factor);
    EXPECT_EQ(ok.Ok(), 1);
    FormDriver& reopened = OpenCalibration();
    EXPECT_EQ(reopened.Text(Calibration::Factor), "1.050");
    reopened.SpinUp(Calibration::Factor);
    reopened.Cancel();
    EXPECT_EQ(live.brixFactor, 1.05f);
}

// After Cancel the open calculators show the figures from before, which
// belong to the restored calibration. Typing the values the calibration
// window opened with into it again gives the same figures when one value
// changed; the fitted curves between the scales are not exact inverses, so
// with a Brix water reading changed together with another one the figures
// typed back may be a last digit apart, and Cancel's are not.
TEST_F(RefractometerCalibrationTest, CancelBringsTheOpenCalculatorsBackInLine)
{
    const struct {
        const char* what;
        std::vector<int> stepped;
        bool asBefore;
    } cases[] = {
        {"Zeiss water", {Calibration::ZeissWater}, true},
        {"Brix water", {Calibration::BrixWater}, true},
        {"RI water", {Calibration::RiWater}, true},
        {"factor", {Calibration::Factor}, true},
        {"all four",
         {Calibration::Factor, Calibration::ZeissWater, Calibration::BrixWater, Calibration::RiWater},
         false},
    };
    const int common[] = {R::kNetBrix, R::kNetZeiss, R::kNetRi, R::kZeissWater, R::kBrixWater, R::kRiWater};
    const int wortFields[] = {Wort::Brix, Wort::Zeiss, Wort::Ri, Wort::Sg, Wort::TrueBrix, Wort::Factor};
    const int fermentingFields[] = {Fermenting::Brix, Fermenting::Zeiss, Fermenting::Ri, Fermenting::Og,
                                    Fermenting::OgPlato, Fermenting::Sg, Fermenting::Plato};
    const int alcoholFields[] = {Alcohol::Brix, Alcohol::Zeiss, Alcohol::Ri, Alcohol::Abw, Alcohol::Abv, Alcohol::Og,
                                 Alcohol::OriginalExtract, Alcohol::RealExtract, Alcohol::Adf, Alcohol::Rdf};
    using Texts = std::map<std::pair<int, int>, std::string>;
    // The three calculators open; the calibration window's values stepped,
    // then `finish` ends it. Every figure the calculators show before and
    // after.
    const auto run = [&](const std::vector<int>& stepped, const std::function<void(FormDriver&)>& finish) {
        UseDefaultRefractometerCalibration(live);
        tools = RefractometerToolsState{};
        OpenCalculators open(tools, live);
        FormDriver& wort = open.wort;
        FormDriver& fermenting = open.fermenting;
        FormDriver& alcohol = open.alcohol;
        const auto texts = [&] {
            Texts shown;
            for (const int ctrl : common) {
                shown[{0, ctrl}] = wort.Text(ctrl);
                shown[{1, ctrl}] = fermenting.Text(ctrl);
                shown[{2, ctrl}] = alcohol.Text(ctrl);
            }
            for (const int ctrl : wortFields)
                shown[{0, ctrl}] = wort.Text(ctrl);
            for (const int ctrl : fermentingFields)
                shown[{1, ctrl}] = fermenting.Text(ctrl);
            for (const int ctrl : alcoholFields)
                shown[{2, ctrl}] = alcohol.Text(ctrl);
            return shown;
        };
        const Texts before = texts();
        RefractometerCalibrationForm calibrationForm(live, tools, [&](int notice) {
            wort.Click(notice);
            fermenting.Click(notice);
            alcohol.Click(notice);
        });
        FormDriver calibration(calibrationForm);
        for (const int ctrl : stepped)
            calibration.SpinUp(ctrl);
        finish(calibration);
        return std::pair<Texts, Texts>{before, texts()};
    };
    const auto cancel = [](FormDriver& calibration) { EXPECT_EQ(calibration.Cancel(), 0); };
    for (const auto& c : cases) {
        // The values changed typed again, top to bottom, and OK.
        const auto typeBack = [&c](FormDriver& calibration) {
            for (const auto& [ctrl, text] : {std::pair<int, const char*>{Calibration::Factor, "1.040"},
                                             {Calibration::ZeissWater, "14.50"},
                                             {Calibration::BrixWater, "0.00"},
                                             {Calibration::RiWater, "1.33299"}}) {
                if (std::find(c.stepped.begin(), c.stepped.end(), ctrl) == c.stepped.end())
                    continue;
                calibration.Replace(ctrl, text);
                calibration.Leave(ctrl);
            }
            EXPECT_EQ(calibration.Ok(), 1);
        };
        const auto [before, cancelled] = run(c.stepped, cancel);
        const Texts typedBack = run(c.stepped, typeBack).second;
        for (const auto& [key, text] : before) {
            EXPECT_EQ(cancelled.at(key), text) << c.what << ": window " << key.first << ", field " << key.second;
            if (c.asBefore) {
                EXPECT_EQ(typedBack.at(key), text) << c.what << ": window " << key.first << ", field " << key.second;
            }
        }
    }

    // The figures of the case that was reported, worked out: the wort
    // window opens on SG 1.010, 2.560 Plato, raw Brix 2.560 x 1.04 = 2.66;
    // n = 1.333 + 0.0014323 x 2.6624 + 0.0000055752 x 2.6624^2 = 1.336853,
    // 3485 n^2 - 6708 n + 2749.3 = 10.00 net Zeiss, raw 14.50 + 10.00.
    UseDefaultRefractometerCalibration(live);
    tools = RefractometerToolsState{};
    FormDriver& wort = Open<RefractWortGravityForm>(tools.wort);
    RefractometerCalibrationForm calibrationForm(live, tools, [&](int notice) { wort.Click(notice); });
    FormDriver calibration(calibrationForm);
    calibration.SpinUp(Calibration::ZeissWater);
    EXPECT_EQ(wort.Text(Wort::Zeiss), "24.55");
    calibration.Cancel();
    EXPECT_EQ(wort.Text(Wort::Brix), "2.66");
    EXPECT_EQ(wort.Text(Wort::Zeiss), "24.50");
    EXPECT_EQ(wort.Text(R::kNetZeiss), "10.00");
    EXPECT_EQ(wort.Text(R::kZeissWater), "14.50");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
