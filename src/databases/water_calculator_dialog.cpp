// The windows of the water calculators: their templates over
// AlkalinityCalculatorForm and HardnessCalculatorForm.

#include "databases/water_calculator_dialog.h"

#include "platform/form_dialog.h"
#include "shell/program_state.h"
#include "ui_water_cahard.h"
#include "ui_water_caco3.h"
#include "ui_water_mghard.h"

namespace kettrel {

// The form starts from the caller's pH. Both outputs are written only when the dialog is accepted;
// on Cancel they keep the values given.
bool RunAlkalinityCalculator(const WindowContext& context, float& bicarbonate, float& ph)
{
    FormDialog dialog(context);
    Ui::WATER_CACO3().setupUi(&dialog);
    AlkalinityCalculatorForm form(context.state.liveSettings, ph);
    if (dialog.Run(form, std::nullopt) != QDialog::Accepted)
        return false;
    bicarbonate = form.Bicarbonate();
    ph = form.Ph();
    return true;
}

bool RunHardnessCalculator(const WindowContext& context, HardnessIon ion, float& ionPpm)
{
    FormDialog dialog(context);
    // The ion chooses both the window template and the form's ion and help topic, so the two
    // always agree.
    if (ion == HardnessIon::Calcium)
        Ui::WATER_CAHARD().setupUi(&dialog);
    else
        Ui::WATER_MGHARD().setupUi(&dialog);
    HardnessCalculatorForm form(context.state.liveSettings, ion);
    if (dialog.Run(form, std::nullopt) != QDialog::Accepted)
        return false;
    // On Cancel, ionPpm keeps its value.
    ionPpm = form.Ion();
    return true;
}

}  // namespace kettrel
