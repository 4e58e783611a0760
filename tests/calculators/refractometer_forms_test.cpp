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

#include "base/numeric.h"
#include "calculators/refractometer.h"
#include "calculators/refractometer_calibration_form.h"
#include "model/gravity.h"
#include "model/settings.h"
#include "output/print_state.h"
#include "support/form_driver.h"
#include "support/refractometer_calibration.h"
#include "support/recording_print_device.h"

namespace kettrel {
namespace {

using testing::FormDriver;
using testing::UseDefaultRefractometerCalibration;
using testing::RecordingPrinterChooser;
using Wort = RefractWortGravityForm::Ctrl;
using Fermenting = RefractFermentingGravityForm::Ctrl;
using Alcohol = RefractAlcoholForm::Ctrl;
using Calibration = RefractometerCalibrationForm::Ctrl;
using R = RefractometerForm;

std::string Shown(float value, int decimals)
{
    return Format("%.*f", decimals, static_cast<double>(value));
}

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
    const float trueBrix = SgToPlato(1.010f);
    EXPECT_EQ(d.Text(Wort::TrueBrix), Shown(trueBrix, 3));
    EXPECT_EQ(d.Text(Wort::Brix), Shown(trueBrix * 1.04f, 2));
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
        {Wort::Brix, "12.48", {{Wort::TrueBrix, "12.000"}, {Wort::Sg, Shown(PlatoToSg(12.0f), 5)}}},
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
    EXPECT_EQ(d.Text(Wort::Brix), Shown(BrixFromRiReading(tools.wort.readings.rawRi, live), 2));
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
    EXPECT_EQ(d.Text(Fermenting::Og), Shown(PlatoToSg(12.0f), 5));
    // Only the OG fields and the results moved.
    EXPECT_EQ(d.Text(Fermenting::Brix), "8.00");
    EXPECT_EQ(d.Text(Fermenting::Zeiss), "45.50");
    d.SpinUp(Fermenting::Og);
    EXPECT_EQ(d.Text(Fermenting::OgPlato), Shown(SgToPlato(tools.fermenting.og), 3));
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
    EXPECT_EQ(d.Text(Alcohol::FinalPlato), Shown(SgToPlato(1.012f), 3));
    const RefractAlcoholValues& v = tools.alcohol;
    EXPECT_EQ(d.Text(Alcohol::Og), Shown(PlatoToSg(v.originalExtract), 5));
    EXPECT_EQ(d.Text(Alcohol::ResidualSg), Shown(PlatoToSg(v.realExtract), 5));
    EXPECT_FALSE(d.Text(Alcohol::Adf).empty());
    EXPECT_FALSE(d.Text(Alcohol::Rdf).empty());
    // Reopening starts from the kept raw Brix and final gravity.
    FormDriver& again = Open<RefractAlcoholForm>(tools.alcohol);
    EXPECT_EQ(again.Text(Alcohol::Abw), "5.34");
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
    EXPECT_EQ(fermenting.Text(Fermenting::Sg), 
              Shown(FermentingSgFromZeiss(SgToPlato(1.050f), tools.fermenting.readings.rawZeiss, live), 5));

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

class RefractometerCalibrationTest : public RefractometerFormsTest {
protected:
    FormDriver& OpenCalibration()
    {
        form = std::make_unique<RefractometerCalibrationForm>(live, [this](int notice) { notices.push_back(notice); });
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    std::vector<int> notices;
};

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

// After Cancel the open calculators show readings that belong to the
// restored calibration: what they show when the values the calibration
// window opened with are typed into it again. With one value changed these
// are the figures from before; the fitted curves between the scales are not
// exact inverses, so a Brix water reading changed together with another one
// may leave a last digit apart.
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
        RefractWortGravityForm wortForm(tools.wort, live);
        RefractFermentingGravityForm fermentingForm(tools.fermenting, live);
        RefractAlcoholForm alcoholForm(tools.alcohol, live);
        FormDriver wort(wortForm);
        FormDriver fermenting(fermentingForm);
        FormDriver alcohol(alcoholForm);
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
        RefractometerCalibrationForm calibrationForm(live, [&](int notice) {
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
        for (const auto& [key, text] : typedBack) {
            EXPECT_EQ(cancelled.at(key), text) << c.what << ": window " << key.first << ", field " << key.second;
            if (c.asBefore) {
                EXPECT_EQ(before.at(key), text) << c.what << ": window " << key.first << ", field " << key.second;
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
    RefractometerCalibrationForm calibrationForm(live, [&](int notice) { wort.Click(notice); });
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
}  // namespace kettrel
