// The window of the water profile entry dialog: its template over
// WaterProfileEntryForm, with the calculator dialogs run over it.

#include "databases/entry_dialogs.h"
#include "databases/water_entry_form.h"
#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/program_state.h"
#include "ui_watertypeentrydialog.h"
#include "databases/water_calculator_dialog.h"

namespace kettrel {

namespace {

// Connects the form's calculator requests to real windows, so the form itself never opens one.
class WindowCalculators : public WaterProfileCalculators {
public:
    explicit WindowCalculators(FormDialog& dialog) : dialog_(dialog) {}

    bool Alkalinity(float& bicarbonate, float& ph) override
    {
        return RunAlkalinityCalculator(Over(), bicarbonate, ph);
    }
    bool CalciumHardness(float& calcium) override
    {
        return RunHardnessCalculator(Over(), HardnessIon::Calcium, calcium);
    }
    bool MagnesiumHardness(float& magnesium) override
    {
        return RunHardnessCalculator(Over(), HardnessIon::Magnesium, magnesium);
    }

private:
    // Each calculator gets a context placed over this dialog rather than over the dialog's own
    // owner.
    WindowContext Over() { return dialog_.Context().Over(&dialog_); }

    FormDialog& dialog_;
};

}  // namespace

int RunWaterProfileEntryDialog(const WindowContext& context, WaterProfileRecord& record)
{
    FormDialog dialog(context);
    Ui::WaterTypeEntryDialog().setupUi(&dialog);
    // The calculators are declared before the form, so they outlive the reference the form keeps
    // to them.
    WindowCalculators calculators(dialog);
    WaterProfileEntryForm form(record, context.state.liveSettings, calculators);
    return RunRecordForm(dialog, form, record, kSlotWaterTypeEntryDialog);
}

}  // namespace kettrel
