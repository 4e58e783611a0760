#include "shell/jpg_reminder_dialog.h"

#include "platform/controls.h"
#include "shell/program_state.h"
#include "ui_mashandwaterjpg.h"
#include "ui_mashjpgname.h"
#include "ui_waterjpgname.h"

namespace kettrel {

namespace {

constexpr int kMashFileName = 1790;
constexpr int kWaterFileName = 1791;

int CheckBoxOf(JpgReminder form)
{
    switch (form) {
    case JpgReminder::MashJpgName: return 1787;
    case JpgReminder::WaterJpgName: return 1789;
    case JpgReminder::MashAndWaterJpg: break;
    }
    return 1788;
}

}  // namespace

JpgReminderDialog::JpgReminderDialog(JpgReminder form, ProgramState& state, const std::string& mashJpgName,
                                     const std::string& waterJpgName, QWidget* owner)
    : QDialog(owner)
{
    switch (form) {
    case JpgReminder::MashJpgName: Ui::MashJpgName().setupUi(this); break;
    case JpgReminder::WaterJpgName: Ui::WaterJpgName().setupUi(this); break;
    case JpgReminder::MashAndWaterJpg: Ui::MashAndWaterJpg().setupUi(this); break;
    }
    if (FindControlIfAny(this, kMashFileName))
        SetControlText(this, kMashFileName, mashJpgName);
    if (FindControlIfAny(this, kWaterFileName))
        SetControlText(this, kWaterFileName, waterJpgName);

    // The reminder goes off at the click; unchecking does not bring it back.
    OnClicked(this, CheckBoxOf(form), [form, &state] { TurnOffJpgReminder(form, state.reminderFlags); });
    OnClicked(this, 1, [this, &state] {
        ConfirmJpgReminder(state);
        accept();
    });
}

int MashJpgNameProc(JpgReminder form, ProgramState& state, const std::string& mashJpgName,
                    const std::string& waterJpgName, QWidget* owner)
{
    JpgReminderDialog dialog(form, state, mashJpgName, waterJpgName, owner);
    return RunModal(dialog) == QDialog::Accepted ? 1 : 0;
}

void RemindOfMashChartImage(ProgramState& state, const std::string& mashJpgName, QWidget* owner)
{
    RemindOfChartImages(state, true, false, mashJpgName, std::string(), owner);
}

void RemindOfChartImages(ProgramState& state, bool mashWritten, bool waterWritten, const std::string& mashJpgName,
                         const std::string& waterJpgName, QWidget* owner)
{
    if (const std::optional<JpgReminder> form = JpgReminderToShow(mashWritten, waterWritten, state.reminderFlags))
        MashJpgNameProc(*form, state, mashJpgName, waterJpgName, owner);
}

}  // namespace kettrel
