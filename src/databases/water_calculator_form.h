#pragma once
// The three small calculators of the water profile entry dialog without their
// windows: an alkalinity, a calcium hardness or a magnesium hardness given as
// calcium carbonate, turned into the bicarbonate, calcium or magnesium the
// profile holds. The result follows each value typed; typed into, the result
// field shows the result again when it is left. Cancel hands back nothing.

#include <cstdint>

#include "model/form.h"

namespace kettrel {

struct WaterCalculatorCtrl {
    static constexpr int Ok = 1;
    static constexpr int Cancel = 2;
    static constexpr int Help = 415;
    // The alkalinity or hardness as CaCO3.
    static constexpr int Input = 1499;
    static constexpr int Ph = 1504;
    static constexpr int Bicarbonate = 1507;
    static constexpr int IonResult = 1506;
};

// The alkalinity as CaCO3 (ppm) and a pH (4 to 12; a pH below 4, such as the
// 0 of a new profile, becomes 4 when a value is taken from the pH field or
// it is stepped) give the bicarbonate.
class AlkalinityCalculatorForm final : public Form {
public:
    using Ctrl = WaterCalculatorCtrl;
    static constexpr int32_t kHelpTopic = 11005;

    AlkalinityCalculatorForm(const LiveSettings& live, float ph);

    FormUpdate Open() override;

    float Bicarbonate() const { return bicarbonate_; }
    float Ph() const { return ph_; }

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    float alkalinity_ = 0.0f;
    float ph_;
    float bicarbonate_ = 0.0f;
};

enum class HardnessIon { Calcium, Magnesium };

// A hardness as CaCO3 (ppm) gives its calcium or magnesium.
class HardnessCalculatorForm final : public Form {
public:
    using Ctrl = WaterCalculatorCtrl;
    static constexpr int32_t kCalciumHelpTopic = 11008;
    static constexpr int32_t kMagnesiumHelpTopic = 11009;

    HardnessCalculatorForm(const LiveSettings& live, HardnessIon ion);

    FormUpdate Open() override;

    float Ion() const { return ionPpm_; }

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    HardnessIon ion_;
    float hardness_ = 0.0f;
    float ionPpm_ = 0.0f;
};

}  // namespace kettrel
