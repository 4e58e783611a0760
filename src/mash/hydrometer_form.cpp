/*
 * Computes the temperature-corrected gravity and drives the form that shows it, along with its
 * printout. The form edits a HydrometerReading held by reference, and Measured and Corrected pick
 * which gravity pair the variant uses. Open shows the calibration temperature and current values,
 * and every edit updates its twin field: gravity with Plato, Fahrenheit with Celsius. Recompute
 * then writes the corrected gravity back into the reading. The printout reads the same reading, so
 * it shows the values as they stand after the last edit.
 */
#include "mash/hydrometer_form.h"

#include <array>
#include <string>

#include "base/numeric.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "output/printing.h"

namespace kettrel {

namespace {

using C = HydrometerForm::Ctrl;

// For example, 68 F gives (68 - 32) / 1.8 = 20 C.
float Celsius(float fahrenheit)
{
    return static_cast<float>((static_cast<double>(fahrenheit) - 32.0) / 1.8);
}

// The calculator frame passes 0 for Cancel, giving it no Cancel button; only the dialogs can be
// cancelled.
ToolForm::Frame FrameOf(HydrometerVariant variant)
{
    if (variant == HydrometerVariant::Calculator)
        return {C::Ok, 0, C::Help, HydrometerForm::kCalculatorHelpTopic, C::Print};
    return {C::Ok, C::Cancel, C::Help, HydrometerForm::kDialogHelpTopic, C::Print};
}

// "1.050" by the SG precision, with the gravity's Plato by the Plato
// precision after a tab.
std::string GravityAndPlato(float sg, const LiveSettings& live)
{
    // The formats are built from the precision settings: for example, 3 SG decimals gives "%0.3f".
    const std::string sgFormat = "%0." + std::to_string(SgDecimals(live)) + "f";
    const std::string platoFormat = "\t%0." + std::to_string(PlatoDecimals(live)) + "f Plato";
    return Format(sgFormat.c_str(), static_cast<double>(sg)) +
           Format(platoFormat.c_str(), static_cast<double>(SgToPlato(sg)));
}

}  // namespace

double HydrometerCorrectionTerm(double tempF)
{
    // For example, at 60 F the terms are 1.313454 - 7.96044 + 7.44406 - 0.56757, so the result is
    // about 0.23.
    return 1.313454 - 0.132674 * tempF + 0.002067793 * tempF * tempF - 0.000002627634 * tempF * tempF * tempF;
}

float CorrectedGravity(float measuredSg, float sampleTempF, float calibrationTempF)
{
    // The calibration term is cut to float before the subtraction, while the sample term stays
    // double. The difference is in thousandths of gravity, hence the division by 1000, so a sample
    // at the calibration temperature leaves the measured gravity almost unchanged.
    const auto calibration = static_cast<float>(HydrometerCorrectionTerm(calibrationTempF));
    return static_cast<float>(measuredSg +
                              (HydrometerCorrectionTerm(sampleTempF) - static_cast<double>(calibration)) / 1000.0);
}

HydrometerForm::HydrometerForm(HydrometerReading& reading, const LiveSettings& live, HydrometerVariant variant)
    : ToolForm(live, FrameOf(variant)), r_(reading), variant_(variant)
{
    // The gravity field is bound to the pair Measured picks, so an edit writes straight into the
    // shared reading or into the efficiency pair.
    AddField(GravityField(C::Gravity, 0.85f, 2.0f, 0.001f, 1).ReadLength(7).Colours(kEditableEntryColours),
             Measured());
    AddField(PlatoField(C::Plato, -46.0f, 100.0f, 0.1f, 1).ReadLength(7).Colours(kEditableEntryColours),
             measuredPlato_);
    AddField(NumberField(C::TempF, 32.0f, 212.0f, 1.0f, "%6.2f").ReadLength(7).Colours(kEditableEntryColours),
             r_.sampleTempF);
    AddField(NumberField(C::TempC, 0.0f, 100.0f, 1.0f, "%6.2f").ReadLength(7).Colours(kEditableEntryColours),
             r_.sampleTempC);
    // These four are output-only texts filled by Open and Recompute.
    for (const int ctrl : {C::Corrected, C::CorrectedPlato, C::CalibrationF, C::CalibrationC})
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

float& HydrometerForm::Measured() const
{
    return variant_ == HydrometerVariant::Efficiency ? r_.efficiencyMeasuredSg : r_.measuredSg;
}

float& HydrometerForm::Corrected() const
{
    return variant_ == HydrometerVariant::Efficiency ? r_.efficiencyCorrectedSg : r_.correctedSg;
}

FormUpdate HydrometerForm::Open()
{
    FormUpdate u;
    const float calibrationF = live_.hydrometerCalibrationTemp;
    // A dialog starts where its first answer is the gravity handed in.
    if (variant_ != HydrometerVariant::Calculator)
        r_.sampleTempF = calibrationF;
    // Celsius is always rederived from Fahrenheit at opening, so a stale Celsius value left in the
    // reading is never shown.
    r_.sampleTempC = Celsius(r_.sampleTempF);
    PutText(C::CalibrationF, FloatFieldText("%6.2f", calibrationF), u);
    PutText(C::CalibrationC, FloatFieldText("%6.2f", Celsius(calibrationF)), u);
    ShowField(C::Gravity, u);
    ShowField(C::TempF, u);
    ShowField(C::TempC, u);
    // The Plato twin is derived before it is shown, because it is kept on the form rather than in
    // the reading.
    measuredPlato_ = SgToPlato(Measured());
    ShowField(C::Plato, u);
    // Open ends with Recompute so the corrected values appear at once; for a dialog this is close
    // to the gravity handed in.
    Recompute(u);
    return u;
}

void HydrometerForm::Recompute(FormUpdate& u)
{
    // This write into the reading is what RunHydrometerDialog returns after OK.
    Corrected() = CorrectedGravity(Measured(), r_.sampleTempF, live_.hydrometerCalibrationTemp);
    EditField field;
    SetFieldSg(field, Corrected(), 1, live_);
    PutText(C::Corrected, field.text, u);
    SetFieldPlato(field, SgToPlato(Corrected()), 1, live_);
    PutText(C::CorrectedPlato, field.text, u);
}

// Each edit updates its twin and then recomputes; edits to any other control return before
// Recompute.
void HydrometerForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    switch (ctrl) {
    case C::Gravity:
        measuredPlato_ = SgToPlato(Measured());
        ShowField(C::Plato, u);
        break;
    case C::Plato:
        Measured() = PlatoToSg(measuredPlato_);
        ShowField(C::Gravity, u);
        break;
    case C::TempF:
        r_.sampleTempC = Celsius(r_.sampleTempF);
        ShowField(C::TempC, u);
        break;
    case C::TempC:
        // For example, 20 C gives 20 x 1.8 + 32 = 68 F.
        r_.sampleTempF = static_cast<float>(static_cast<double>(r_.sampleTempC) * 1.8 + 32.0);
        ShowField(C::TempF, u);
        break;
    default:
        return;
    }
    Recompute(u);
}

void HydrometerForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintHydrometerCorrection(print, printers, live_, r_, variant_);
}

int32_t PrintHydrometerCorrection(PrintState& print, PrinterChooser& printers, const LiveSettings& live,
                                  const HydrometerReading& reading, HydrometerVariant variant)
{
    // When PrintBegin gives 0, nothing is printed and 0 is returned.
    if (PrintBegin(print, printers) == 0)
        return 0;
    const bool efficiency = variant == HydrometerVariant::Efficiency;
    const float measured = efficiency ? reading.efficiencyMeasuredSg : reading.measuredSg;
    const float corrected = efficiency ? reading.efficiencyCorrectedSg : reading.correctedSg;
    const double calibrationF = live.hydrometerCalibrationTemp;
    // Only the first two tab stops are set; the remaining six are zero.
    constexpr std::array<int32_t, 8> kColumns = {200, 275};

    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, "Kettrel Hydrometer Correction Calculator");
    for (const int line : {1, 2, 3, 4})
        PrintSetHeaderLine(print, line, "");
    PrintLine(print, 1);
    PrintColumns(print, 2, kColumns,
                 Format("Calibration Temperature:\t%0.2f F\t%0.2f C", calibrationF, (calibrationF - 32.0) / 1.8));
    PrintColumns(print, 2, kColumns, "Current SG:\t" + GravityAndPlato(measured, live));
    PrintColumns(print, 2, kColumns,
                 Format("Current Temperature:\t%0.2f F\t%0.2f C", static_cast<double>(reading.sampleTempF),
                        static_cast<double>(reading.sampleTempC)));
    PrintColumns(print, 2, kColumns, "Corrected SG:\t" + GravityAndPlato(corrected, live));
    PrintLine(print, 1);
    PrintTabbedLine(print, "(Corrected SG At Hydrometer Calibration Temperature)");
    PrintLine(print, 1);
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
    return 1;
}

}  // namespace kettrel
