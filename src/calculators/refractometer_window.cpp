// The refractometer tools: their templates over the refractometer forms.

#include "calculators/refractometer_window.h"

#include <QApplication>

#include <algorithm>
#include <utility>
#include <vector>

#include "calculators/refractometer_calibration_form.h"
#include "calculators/refractometer_forms.h"
#include "model/window_placement.h"
#include "platform/tool_window.h"
#include "shell/program_state.h"
#include "ui_refractometerdialog0.h"
#include "ui_refractometerdialog1.h"
#include "ui_refractometerdialog2.h"
#include "ui_refractometerdialog3.h"

namespace kettrel {

namespace {

// A calculator the calibration window notifies; `order` is its place in the
// notices' order.
class RefractCalculatorWindow : public ToolWindow {
public:
    // `order` fixes where this window falls when a notice goes out to several calculators.
    RefractCalculatorWindow(const WindowContext& context, std::function<void()> closed, int order)
        : ToolWindow(context, std::move(closed)), order_(order)
    {
    }

    int Order() const { return order_; }
    // The program state is compared by address when choosing which calculators get a notice.
    const ProgramState& State() const { return Context().state; }

private:
    int order_;
};

// One window type per calculator: the form class, the values record it edits, and the designer Ui
// class that builds its widgets.
template <class CalculatorForm, class Values, class Template>
class RefractWindow final : public RefractCalculatorWindow {
public:
    RefractWindow(const WindowContext& context, std::function<void()> closed, Values& values, int order,
                  std::size_t slot)
        : RefractCalculatorWindow(context, std::move(closed), order), form_(values, context.state.liveSettings)
    {
        Template().setupUi(this);
        // The widgets must exist before the form is bound to them, so setupUi comes first.
        Bind(form_, slot);
    }

private:
    CalculatorForm form_;
};

class CalibrationWindow final : public ToolWindow {
public:
    CalibrationWindow(const WindowContext& context, std::function<void()> closed)
        : ToolWindow(context, std::move(closed)),
          form_(context.state.liveSettings, context.state.refractometerTools,
                [&state = context.state](int notice) { SendRefractometerNotice(state, notice); })
    {
        Ui::RefractometerDialog0().setupUi(this);
        Bind(form_, kSlotRefractometerDialog0);
    }

private:
    RefractometerCalibrationForm form_;
};

}  // namespace

QWidget* CreateRefractWortGravityWindow(const WindowContext& context, std::function<void()> closed)
{
    // Orders 0, 1 and 2 give the notice order wort gravity, fermentation, alcohol.
    return new RefractWindow<RefractWortGravityForm, RefractWortValues, Ui::RefractometerDialog1>(
        context, std::move(closed), context.state.refractometerTools.wort, 0, kSlotRefractometerDialog1);
}

QWidget* CreateRefractFermentingGravityWindow(const WindowContext& context, std::function<void()> closed)
{
    return new RefractWindow<RefractFermentingGravityForm, RefractFermentingValues, Ui::RefractometerDialog2>(
        context, std::move(closed), context.state.refractometerTools.fermenting, 1, kSlotRefractometerDialog2);
}

QWidget* CreateRefractAlcoholWindow(const WindowContext& context, std::function<void()> closed)
{
    return new RefractWindow<RefractAlcoholForm, RefractAlcoholValues, Ui::RefractometerDialog3>(
        context, std::move(closed), context.state.refractometerTools.alcohol, 2, kSlotRefractometerDialog3);
}

QWidget* CreateRefractometerCalibrationWindow(const WindowContext& context, std::function<void()> closed)
{
    return new CalibrationWindow(context, std::move(closed));
}

void SendRefractometerNotice(const ProgramState& state, int notice)
{
    std::vector<RefractCalculatorWindow*> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* calculator = dynamic_cast<RefractCalculatorWindow*>(window);
        // Only visible calculators of this same state are notified; windows of another program
        // state or hidden ones are skipped.
        if (calculator != nullptr && &calculator->State() == &state && calculator->isVisible())
            open.push_back(calculator);
    }
    // Sorting by order delivers the notice to wort gravity before fermentation before alcohol.
    std::sort(open.begin(), open.end(), [](const RefractCalculatorWindow* a, const RefractCalculatorWindow* b) {
        return a->Order() < b->Order();
    });
    for (RefractCalculatorWindow* calculator : open)
        calculator->Command(notice);
}

}  // namespace kettrel
