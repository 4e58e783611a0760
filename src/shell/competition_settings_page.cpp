#include "shell/competition_settings_page.h"

#include "model/window_placement.h"
#include "platform/controls.h"
#include "shell/program_state.h"
#include "shell/settings_frame_page.h"
#include "shell/settings_general_rules.h"
#include "ui_systemcompdialog.h"

namespace kettrel {

namespace {

constexpr int kAddress = 1426;
constexpr int kBrewClub = 1430;
constexpr int kDaytimePhone = 1431;
constexpr int kEveningPhone = 1432;
constexpr int kEmailAddress = 1433;
constexpr int kHelpButton = 415;
constexpr int32_t kHelpTopic = 2098;

}  // namespace

CompetitionSettingsPage::CompetitionSettingsPage(ProgramState& state, ContextHelp* help, QWidget* owner)
    : QDialog(owner), ui_(std::make_unique<Ui::SystemCompDialog>()), state_(state),
      saved_(state.competitionSettings)
{
    ui_->setupUi(this);
    const CompetitionSettings& record = state_.competitionSettings;
    SetControlText(this, kAddress, TextOf(record.address));
    SetControlText(this, kBrewClub, TextOf(record.brewClub));
    SetControlText(this, kDaytimePhone, TextOf(record.daytimePhone));
    SetControlText(this, kEveningPhone, TextOf(record.eveningPhone));
    SetControlText(this, kEmailAddress, TextOf(record.emailAddress));

    FinishSettingsWindow(this, state_, help, {kSlotSystemCompDialog, kHelpButton, kHelpTopic, [this] {
                             TakeCompetitionTexts(state_.competitionSettings,
                                                  {ControlText(this, kAddress), ControlText(this, kBrewClub),
                                                   ControlText(this, kDaytimePhone), ControlText(this, kEveningPhone),
                                                   ControlText(this, kEmailAddress)});
                         }});
}

CompetitionSettingsPage::~CompetitionSettingsPage() = default;

void CompetitionSettingsPage::reject()
{
    state_.competitionSettings = saved_;
    QDialog::reject();
}

int SystemCompDialogProc(ProgramState& state, ContextHelp* help, QWidget* owner)
{
    CompetitionSettingsPage page(state, help, owner);
    return RunModal(page) == QDialog::Accepted ? 1 : 0;
}

}  // namespace kettrel
