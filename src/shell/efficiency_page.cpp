// The windows of the brewhouse efficiency page and of its advanced page:
// their templates over EfficiencyForm and AdvancedEfficiencyForm.

#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "shell/brewing_settings_rules.h"
#include "shell/efficiency_form.h"
#include "shell/program_state.h"
#include "shell/settings_base_page.h"
#include "shell/settings_pages.h"
#include "ui_systemefficientdialog.h"
#include "ui_systemefficientdialog_adv.h"

namespace kettrel {

namespace {

// The advanced page over the efficiency page, which relabels its percent
// yield button as the yield type changes.
class AdvancedOverPage : public EfficiencyPageWindows {
public:
    explicit AdvancedOverPage(FormDialog& page) : page_(page) {}

    void RunAdvanced() override
    {
        FormDialog advanced(page_.Context().Over(&page_));
        advanced.PlaceOverMainWindow();
        Ui::SystemEfficientDialogAdv().setupUi(&advanced);
        SettingsBlock& block = page_.Context().state.settingsBlock;
        AdvancedEfficiencyForm form(block, page_.Context().state.liveSettings, [this, &block] {
            SetControlText(&page_, EfficiencyForm::Ctrl::PercentYield, PercentYieldLabel(block.yieldType));
        });
        advanced.Run(form, kSlotSystemEfficientDialogAdv);
    }

private:
    FormDialog& page_;
};

}  // namespace

bool RunEfficiencyPage(const WindowContext& context)
{
    ProgramState& state = context.state;
    SettingsFormPage page(context);
    Ui::SystemEfficientDialog().setupUi(&page);
    AdvancedOverPage windows(page);
    EfficiencyForm form(state.settingsBlock, state.liveSettings, windows);
    return page.RunPage(form, kSlotSystemEfficientDialog);
}

}  // namespace kettrel
