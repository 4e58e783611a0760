// The window of the hop page and of its Tinseth concentration factor page:
// their templates over HopSettingsForm and TinsethForm.

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/hop_settings_form.h"
#include "shell/program_state.h"
#include "shell/settings_base_page.h"
#include "shell/settings_pages.h"
#include "ui_systemhopdialog.h"
#include "ui_systemtinsethdialog.h"

namespace kettrel {

namespace {

// The Tinseth page over the hop page, where the window system puts it.
class TinsethOverPage : public HopPageWindows {
public:
    explicit TinsethOverPage(FormDialog& page) : page_(page) {}

    void RunTinseth() override
    {
        FormDialog tinseth(page_.Context().Over(&page_));
        Ui::SystemTinsethDialog().setupUi(&tinseth);
        ProgramState& state = page_.Context().state;
        TinsethForm form(state.settingsBlock, state.liveSettings);
        tinseth.Run(form, std::nullopt, false);
    }

private:
    FormDialog& page_;
};

}  // namespace

bool RunHopPage(const WindowContext& context)
{
    ProgramState& state = context.state;
    SettingsFormPage page(context);
    Ui::SystemHopDialog().setupUi(&page);
    TinsethOverPage windows(page);
    HopSettingsForm form(state.settingsBlock, state.liveSettings, windows);
    return page.RunPage(form, kSlotSystemHopDialog);
}

}  // namespace kettrel
