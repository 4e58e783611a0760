#include "mash/hydrometer_form.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/settings.h"
#include "support/form_driver.h"
#include "output/print_state.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using C = HydrometerForm::Ctrl;

LiveSettings Calibrated(float tempF, uint8_t sgPrecision = 2)
{
    LiveSettings live;
    live.hydrometerCalibrationTemp = tempF;
    live.sgPrecision = sgPrecision;
    live.platoPrecision = 2;
    return live;
}

TEST(HydrometerCorrection, ReadingsAtOtherTemperatures)
{
    struct Case {
        float calibrationF;
        float sampleF;
        float expected;
    };
    for (const Case& c : {Case{60, 68, 1.05080f}, Case{60, 100, 1.05587f}, Case{60, 32, 1.04887f},
                          Case{60, 60, 1.050f}, Case{68, 60, 1.04920f}, Case{68, 68, 1.050f}})
        EXPECT_NEAR(CorrectedGravity(1.050f, c.sampleF, c.calibrationF), c.expected, 0.000005f)
            << c.calibrationF << " " << c.sampleF;
}

TEST(HydrometerCorrection, TheCalculatorFollowsEveryFieldAndRefusesWhatIsOutOfBounds)
{
    const LiveSettings live = Calibrated(60.0f);
    HydrometerReading reading;
    HydrometerForm form(reading, live, HydrometerVariant::Calculator);
    FormDriver d(form);
    EXPECT_EQ(d.Text(C::CalibrationF), " 60.00");
    EXPECT_EQ(d.Text(C::CalibrationC), " 15.56");
    EXPECT_EQ(d.Text(C::Gravity), "1.05000");
    EXPECT_EQ(d.Text(C::Corrected), "1.05000");

    d.Replace(C::TempF, "100");
    EXPECT_EQ(d.Text(C::TempC), " 37.78");
    EXPECT_NEAR(reading.correctedSg, 1.05587f, 0.000005f);
    const std::string corrected = d.Text(C::Corrected);

    // 2.5 is no gravity here: the last one stays, and so does the answer.
    d.Replace(C::Gravity, "2.5");
    d.Leave(C::Gravity);
    EXPECT_FLOAT_EQ(reading.measuredSg, 1.050f);
    EXPECT_EQ(d.Text(C::Corrected), corrected);

    // Plato sets the gravity; Celsius the Fahrenheit.
    d.Replace(C::Plato, "12");
    d.Leave(C::Plato);
    EXPECT_NEAR(reading.measuredSg, 1.04837f, 0.000005f);
    d.Replace(C::TempC, "20");
    d.Leave(C::TempC);
    EXPECT_FLOAT_EQ(reading.sampleTempF, 68.0f);

    // The arrows stop at the lowest gravity.
    reading.measuredSg = 0.85f;
    HydrometerForm again(reading, live, HydrometerVariant::Calculator);
    FormDriver d2(again);
    d2.SpinDown(C::Gravity);
    EXPECT_FLOAT_EQ(reading.measuredSg, 0.85f);
    // The calculator opens where it was left.
    EXPECT_FLOAT_EQ(reading.sampleTempF, 68.0f);
}

// Each input, typed over a reading of 1.050 at 60 F with the hydrometer
// calibrated at 60 F: its twin and the corrected gravity follow. The
// correction is (C(sample) - C(60)) / 1000 with C(T) = 1.313454 - 0.132674 T
// + 0.002067793 T^2 - 0.000002627634 T^3, C(60) = 0.229500. Gravities show
// five decimals, cut unless the next ones make 0.88 of the last.
TEST(HydrometerCorrection, EachInputMovesTheFiguresThatFollowIt)
{
    const struct {
        int ctrl;
        const char* typed;
        std::vector<std::pair<int, std::string>> shown;
    } cases[] = {
        // At the calibration temperature the gravity stands: 14.741 Plato.
        {C::Gravity, "1.060", {{C::Plato, "14.741"}, {C::Corrected, "1.06000"}, {C::CorrectedPlato, "14.741"}}},
        // 12 Plato is 1.04837.
        {C::Plato, "12", {{C::Gravity, "1.04837"}, {C::Corrected, "1.04837"}, {C::CorrectedPlato, "12.000"}}},
        // (100 - 32) / 1.8 = 37.78 C; C(100) = 6.096350: 1.050 + 0.0058668 =
        // 1.0558668, shown 1.05586; 13.771 Plato.
        {C::TempF, "100", {{C::TempC, " 37.78"}, {C::Corrected, "1.05586"}, {C::CorrectedPlato, "13.771"}}},
        // 20 x 1.8 + 32 = 68 F; C(68) = 1.026885: 1.050 + 0.0007974 =
        // 1.0507974, shown 1.05079; 12.575 Plato.
        {C::TempC, "20", {{C::TempF, " 68.00"}, {C::Corrected, "1.05079"}, {C::CorrectedPlato, "12.575"}}},
    };
    const LiveSettings live = Calibrated(60.0f);
    for (const auto& c : cases) {
        HydrometerReading reading;
        HydrometerForm form(reading, live, HydrometerVariant::Calculator);
        FormDriver d(form);
        d.Replace(c.ctrl, c.typed);
        for (const auto& [ctrl, text] : c.shown)
            EXPECT_EQ(d.Text(ctrl), text) << c.typed << " in " << c.ctrl << ", field " << ctrl;
    }
}

TEST(HydrometerCorrection, TheAnswerShowsWithTheDecimalsOfTheSetting)
{
    for (const auto& [precision, shown] : {std::pair<uint8_t, const char*>{0, "1.056"}, {1, "1.0559"}}) {
        const LiveSettings live = Calibrated(60.0f, precision);
        HydrometerReading reading;
        reading.sampleTempF = 100.0f;
        HydrometerForm form(reading, live, HydrometerVariant::Calculator);
        FormDriver d(form);
        EXPECT_EQ(d.Text(C::Corrected), shown);
    }
}

TEST(HydrometerCorrection, DialogsStartAtTheCalibrationTemperatureAndKeepTheirOwnGravities)
{
    const LiveSettings live = Calibrated(60.0f);
    HydrometerReading reading;
    reading.sampleTempF = 90.0f;
    reading.measuredSg = 1.040f;
    {
        HydrometerForm form(reading, live, HydrometerVariant::General);
        FormDriver d(form);
        EXPECT_FLOAT_EQ(reading.sampleTempF, 60.0f);
        EXPECT_FLOAT_EQ(reading.correctedSg, 1.040f);
        EXPECT_EQ(form.Buttons().cancel, C::Cancel);
        EXPECT_EQ(form.Buttons().helpTopic, HydrometerForm::kDialogHelpTopic);
        d.Replace(C::TempF, "100");
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_GT(reading.correctedSg, 1.045f);
    }
    HydrometerForm form(reading, live, HydrometerVariant::Efficiency);
    FormDriver d(form);
    EXPECT_EQ(d.Text(C::Gravity), "1.05000");
    d.Replace(C::Gravity, "1.060");
    EXPECT_FLOAT_EQ(reading.efficiencyMeasuredSg, 1.060f);
    EXPECT_FLOAT_EQ(reading.measuredSg, 1.040f);
    EXPECT_EQ(d.Cancel(), 0);
}

TEST(HydrometerCorrection, ThePrintoutListsTheCorrection)
{
    const LiveSettings live = Calibrated(60.0f, 0);
    HydrometerReading reading;
    reading.sampleTempF = 68.0f;
    reading.sampleTempC = 20.0f;
    reading.correctedSg = 1.0508f;
    testing::RecordingPrinterChooser printers;
    PrintState print;
    ASSERT_EQ(PrintHydrometerCorrection(print, printers, live, reading, HydrometerVariant::Calculator), 1);
    ASSERT_EQ(printers.Pages().size(), 1u);
    std::string text;
    for (const testing::RecordedText& t : printers.Pages()[0].texts)
        text += t.text + "|";
    for (const char* line : {"Kettrel Hydrometer Correction Calculator", "Calibration Temperature:", "60.00 F",
                             "15.56 C", "Current SG:", "1.050", "12.387 Plato", "Current Temperature:", "68.00 F",
                             "Corrected SG:", "1.051", "(Corrected SG At Hydrometer Calibration Temperature)"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;

    testing::RecordingPrinterChooser cancelled;
    cancelled.cancel = true;
    PrintState none;
    EXPECT_EQ(PrintHydrometerCorrection(none, cancelled, live, reading, HydrometerVariant::Calculator), 0);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
