// The water-needed tool and session page: their templates over
// WaterNeededForm.

#include "water/water_needed_window.h"

#include <utility>

#include "model/window_placement.h"
#include "platform/modeless_form_dialog.h"
#include "platform/tool_window.h"
#include "shell/program_state.h"
#include "ui_batchwaterneedsdialog.h"
#include "ui_waterneedsdialog.h"
#include "water/water_needed_form.h"

namespace kettrel {

// Picks the settings, the water-needed results and the recipe out of the program state;
// WaterNeededFormPartsOf starts from these, so both windows' forms are given the same three parts.
WaterNeededParts WaterNeededPartsOf(ProgramState& s)
{
    return WaterNeededParts{s.liveSettings, s.waterNeededResults, s.recipe};
}

WaterNeededFormParts WaterNeededFormPartsOf(ProgramState& s)
{
    // Adds the default water usage, the session's water usage, the program folder and the US-fluid
    // switch for this computation to those parts; both window classes below build their form from
    // this.
    return WaterNeededFormParts{WaterNeededPartsOf(s), s.defaultWaterUsage, s.session.waterUsage, s.programFolder,
                                s.waterUnitSwitches.waterNeededUsFluid};
}

namespace {

// The tool's window: its form is built as WaterNeededKind::Tool and is given no receivers, unlike
// the session page's form.
class WaterNeededToolWindow final : public ToolWindow {
public:
    WaterNeededToolWindow(const WindowContext& context, std::function<void()> closed)
        : ToolWindow(context, std::move(closed)),
          form_(WaterNeededFormPartsOf(context.state), context.prompts, WaterNeededKind::Tool)
    {
        // The generated Ui object is a temporary: setupUi creates the child widgets with this
        // window as their parent, so only the widgets outlive the statement; Bind then runs once
        // they exist.
        Ui::WaterNeedsDialog().setupUi(this);
        Bind(form_, kSlotWaterNeedsDialog);
    }

private:
    // The only member, so it is constructed in the initializer list before the constructor body
    // runs setupUi and Bind.
    WaterNeededForm form_;
};

// The session's page: the same computation as WaterNeededKind::SessionPage, its form given the
// address of the caller's receivers.
class SessionWaterNeededPage final : public ModelessFormDialog {
public:
    SessionWaterNeededPage(const WindowContext& context, QWidget* opener, WaterNeededReceivers& receivers,
                           std::function<void(bool)> closed)
        : ModelessFormDialog(context, opener, std::move(closed)),
          form_(WaterNeededFormPartsOf(context.state), context.prompts, WaterNeededKind::SessionPage, &receivers)
    {
        Ui::BatchWaterNeedsDialog().setupUi(this);
        Bind(form_, kSlotBatchWaterNeedsDialog);
    }

private:
    WaterNeededForm form_;
};

}  // namespace

QWidget* CreateWaterNeededWindow(const WindowContext& context, std::function<void()> closed)
{
    return new WaterNeededToolWindow(context, std::move(closed));
}

QWidget* CreateSessionWaterNeededPage(const WindowContext& context, QWidget* opener, WaterNeededReceivers& receivers,
                                      std::function<void(bool ok)> closed)
{
    return new SessionWaterNeededPage(context, opener, receivers, std::move(closed));
}

// The concrete page type is private to this file, so dynamic_cast recovers it; a null pointer or
// any other widget gets no notice.
void RefreshSessionWaterNeededPage(QWidget* page)
{
    if (auto* waterNeeded = dynamic_cast<SessionWaterNeededPage*>(page))
        waterNeeded->Command(kWaterNeededRefreshNotice);
}

}  // namespace kettrel
