#pragma once
// The three small calculators of the water profile entry dialog: an
// alkalinity, a calcium hardness or a magnesium hardness given as calcium
// carbonate, turned into the bicarbonate, calcium or magnesium the profile
// holds. Cancel hands back nothing.

#include <QDialog>

#include <memory>

#include "platform/change_guard.h"

namespace kettrel {

class ContextHelp;
struct ProgramState;

// The alkalinity as CaCO3 (ppm) and a pH (4 to 12; a pH below 4, such as the
// 0 of a new profile, becomes 4 at the first edit or step of the pH field)
// give the bicarbonate. On OK (true) `bicarbonate` and `ph` take the values
// of the dialog.
class AlkalinityCalculatorDialog : public QDialog {
public:
    AlkalinityCalculatorDialog(ProgramState& state, ContextHelp* help, QWidget* owner, float ph);

    float Bicarbonate() const { return bicarbonate_; }
    float Ph() const { return ph_; }

private:
    void EditChanged(int ctrlId);
    void Recompute();

    float alkalinity_ = 0;
    float ph_;
    float bicarbonate_ = 0;
    ChangeGuard guard_;
};
bool RunAlkalinityCalculator(ProgramState& state, ContextHelp* help, QWidget* owner, float& bicarbonate, float& ph);

enum class HardnessIon { Calcium, Magnesium };

// A hardness as CaCO3 (ppm) gives its calcium or magnesium.
class HardnessCalculatorDialog : public QDialog {
public:
    HardnessCalculatorDialog(HardnessIon ion, ProgramState& state, ContextHelp* help, QWidget* owner);

    float Ion() const { return ionPpm_; }

private:
    void EditChanged(int ctrlId);
    void Recompute();

    HardnessIon ion_;
    float hardness_ = 0;
    float ionPpm_ = 0;
    ChangeGuard guard_;
};
bool RunHardnessCalculator(HardnessIon ion, ProgramState& state, ContextHelp* help, QWidget* owner, float& ionPpm);

}  // namespace kettrel
