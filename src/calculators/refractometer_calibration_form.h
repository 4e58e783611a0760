#pragma once
// "Temporary Refractometer Calibration" without its window: the four live
// calibration values (correction factor and the three water readings),
// changed for the rest of the run without touching the permanent settings.
// Every value taken goes live at once and the open refractometer calculators
// hear which one changed; Cancel (and Escape) puts back the values the window
// opened with and tells them, so that their readings belong to the restored
// calibration again; the close box keeps what was entered.
//
// A calculator's readings that only the notices moved go back on Cancel to
// exactly what they were when the window opened: converted back and forth
// between the scales they would shift a little on every Cancel. Readings
// entered while the window was open are converted, as the notices do.

#include <array>
#include <cstdint>
#include <functional>

#include "calculators/refractometer_tools.h"
#include "model/tool_form.h"

namespace kettrel {

class RefractometerCalibrationForm final : public ToolForm {
public:
    struct Ctrl {
        static constexpr int Factor = 1203;
        static constexpr int ZeissWater = 1205;
        static constexpr int BrixWater = 1207;
        static constexpr int RiWater = 1209;
        static constexpr int Help = kToolHelp;
        static constexpr int Ok = kToolOk;
        static constexpr int Cancel = 2;
    };
    static constexpr int32_t kHelpTopic = 12000;

    // `notify` sends a calibration notice (kRefractNotice...) to the open
    // calculators, which keep their readings in `calculators`.
    RefractometerCalibrationForm(LiveSettings& live, RefractometerToolsState& calculators,
                                 std::function<void(int notice)> notify);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Cancel() override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    struct Values {
        float factor = 0.0f;
        float zeissWater = 0.0f;
        float brixWater = 0.0f;
        float riWater = 0.0f;
    };

    // Puts one value back and, when that changed it, sends its notice.
    void Restore(float& value, float opening, int notice);
    // Sends a notice, noting first which calculators' readings were entered
    // since the last one, and then the readings the notice left.
    void Send(int notice);
    void NoteEntries();
    std::array<RefractReadings*, 3> Readings();

    LiveSettings& calibration_;
    RefractometerToolsState& calculators_;
    std::function<void(int)> notify_;
    Values opening_;
    // Per calculator (wort, fermenting, alcohol): its readings at opening,
    // as the last notice left them, and whether any were entered since the
    // opening.
    std::array<RefractReadings, 3> openingReadings_{};
    std::array<RefractReadings, 3> movedReadings_{};
    std::array<bool, 3> entered_{};
};

}  // namespace kettrel
