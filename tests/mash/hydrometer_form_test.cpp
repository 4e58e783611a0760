#include "mash/hydrometer_form.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "model/gravity.h"
#include "model/settings.h"
#include "support/form_driver.h"
#include "output/print_state.h"
#include "support/recording_print_device.h"

namespace kettrel {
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
    EXPECT_NEAR(reading.measuredSg, PlatoToSg(12.0f), 0.00001f);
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
}  // namespace kettrel
