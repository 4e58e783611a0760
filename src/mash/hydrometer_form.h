#pragma once
// Hydrometer temperature correction: a gravity read at the sample's
// temperature turned into the reading at the hydrometer's calibration
// temperature (the setting). One form serves the main window's calculator
// and the modal dialogs that the mash runnings, the session's fermentation
// and efficiency pages and the dilution and boil-off calculators open to
// have a gravity corrected; the dialogs hand the corrected gravity back.
//
// The values live for the whole run (HydrometerReading). The calculator and
// the dialogs share the gravity and the sample temperature; the efficiency
// page's dialog keeps gravities of its own. A dialog always starts at the
// calibration temperature, so that its first answer is the gravity handed
// in.

#include <cstdint>

#include "model/tool_form.h"

namespace kettrel {

class PrinterChooser;
struct PrintState;

struct HydrometerReading {
    float measuredSg = 1.050f;
    float sampleTempF = 60.0f;
    float sampleTempC = 15.0f;
    float correctedSg = 0.0f;
    // The efficiency page's own pair.
    float efficiencyMeasuredSg = 1.050f;
    float efficiencyCorrectedSg = 0.0f;
};

// The correction polynomial at `tempF`, in double precision.
double HydrometerCorrectionTerm(double tempF);
// `measuredSg` read at `sampleTempF` as read at `calibrationTempF`.
float CorrectedGravity(float measuredSg, float sampleTempF, float calibrationTempF);

// Which window the form is.
enum class HydrometerVariant : uint8_t {
    Calculator,  // the main window's tool
    Runnings,    // the session's mash pages
    General,     // fermentation page, dilution and boil-off calculators
    Efficiency,  // the session's efficiency page
};

class HydrometerForm final : public ToolForm {
public:
    struct Ctrl {
        static constexpr int Gravity = 1128;
        static constexpr int Plato = 1139;
        static constexpr int TempF = 1130;
        static constexpr int TempC = 1133;
        static constexpr int CalibrationF = 1135;
        static constexpr int CalibrationC = 1137;
        static constexpr int Corrected = 1132;
        static constexpr int CorrectedPlato = 1141;
        static constexpr int Print = kToolPrint;
        static constexpr int Help = kToolHelp;
        static constexpr int Ok = kToolOk;
        static constexpr int Cancel = 2;  // the dialogs only
    };
    static constexpr int32_t kCalculatorHelpTopic = 2010;
    static constexpr int32_t kDialogHelpTopic = 10007;

    HydrometerForm(HydrometerReading& reading, const LiveSettings& live, HydrometerVariant variant);

    FormUpdate Open() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    float& Measured() const;
    float& Corrected() const;
    void Recompute(FormUpdate& update);

    HydrometerReading& r_;
    HydrometerVariant variant_;
    float measuredPlato_ = 0.0f;
};

// The printout of the values `reading` holds for the variant.
int32_t PrintHydrometerCorrection(PrintState& print, PrinterChooser& printers, const LiveSettings& live,
                                  const HydrometerReading& reading, HydrometerVariant variant);

}  // namespace kettrel
