/*
 * Builds the main window's hydrometer correction tool: a ToolWindow over a HydrometerForm in
 * calculator mode that works on the shared hydrometer state. The dialog's controls are created
 * first, the Cancel control is hidden if it is found, and only then are the controls bound to the
 * form.
 */
#include "calculators/hydrometer_window.h"

#include <utility>

#include "mash/hydrometer_form.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/tool_window.h"
#include "shell/program_state.h"
#include "ui_hydrometerdialog.h"

namespace kettrel {

namespace {

class HydrometerWindow final : public ToolWindow {
public:
    HydrometerWindow(const WindowContext& context, std::function<void()> closed)
        : ToolWindow(context, std::move(closed)),
          form_(context.state.hydrometer, context.state.liveSettings, HydrometerVariant::Calculator)
    {
        Ui::HydrometerDialog().setupUi(this);
        // The calculator closes with Escape; only the dialogs have Cancel.
        if (QWidget* cancel = FindControl(this, HydrometerForm::Ctrl::Cancel))
            cancel->hide();
        // Binding comes after the Cancel control is hidden and after setupUi has created the
        // controls that Bind connects.
        Bind(form_, kSlotHydrometerDialog);
    }

private:
    HydrometerForm form_;
};

}  // namespace

QWidget* CreateHydrometerWindow(const WindowContext& context, std::function<void()> closed)
{
    return new HydrometerWindow(context, std::move(closed));
}

}  // namespace kettrel
