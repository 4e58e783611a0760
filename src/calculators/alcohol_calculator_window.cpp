// The alcohol calculator: its template over AlcoholCalculatorForm.

#include "calculators/alcohol_calculator_window.h"

#include <utility>

#include "calculators/alcohol_calculator_form.h"
#include "model/window_placement.h"
#include "platform/tool_window.h"
#include "platform/window_geometry.h"
#include "shell/program_state.h"
#include "ui_alcoholdialog.h"

namespace kettrel {

namespace {

class AlcoholCalculatorWindow final : public ToolWindow {
public:
    AlcoholCalculatorWindow(const WindowContext& context, std::function<void()> closed,
                            std::function<void()> openRefractometer)
        : ToolWindow(context, std::move(closed)),
          form_(context.state.alcoholCalculator, context.state.liveSettings, std::move(openRefractometer))
    {
        Ui::AlcoholDialog().setupUi(this);
        // Its buttons follow the setting for the mash, water and
        // refractometer buttons: without it Print and Help keep their texts
        // too.
        const LiveSettings& live = context.state.liveSettings;
        if (live.toolButtonBitmaps != 0)
            SetRefractometerIconButton(this, AlcoholCalculatorForm::Ctrl::Refractometer, live);
        else
            KeepButtonTexts();
        Bind(form_, kSlotAlcoholDialog);
    }

private:
    AlcoholCalculatorForm form_;
};

}  // namespace

QWidget* CreateAlcoholCalculatorWindow(const WindowContext& context, std::function<void()> closed,
                                       std::function<void(uint16_t command)> send)
{
    return new AlcoholCalculatorWindow(context, std::move(closed),
                                       [send = std::move(send)] { send(kCmdRefractometerAlcohol); });
}

}  // namespace kettrel
