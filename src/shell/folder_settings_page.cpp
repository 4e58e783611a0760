// The windows of the default file folders page and of its notice: their
// templates over FolderSettingsForm and FolderTrackingNoticeForm.

#include "shell/folder_settings_page.h"

#include <QFile>
#include <QLineEdit>

#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "platform/screen_colours.h"
#include "shell/folder_settings_form.h"
#include "shell/program_state.h"
#include "ui_filedirnagdialog.h"
#include "ui_systemfiledirs.h"

namespace kettrel {

namespace {

class FolderPage : public FolderPageWindow {
public:
    explicit FolderPage(FormDialog& page) : page_(page) {}

    void ShowPath(int ctrl, std::string_view path) override
    {
        if (auto* field = qobject_cast<QLineEdit*>(FindControl(&page_, ctrl)))
            SetEditText(field, QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
    }

    void RunTrackingNotice() override
    {
        RunFolderTrackingNotice(page_.Context().Over(&page_));
    }

private:
    FormDialog& page_;
};

}  // namespace

int RunFolderSettingsPage(const WindowContext& context)
{
    FormDialog page(context);
    page.PlaceOverMainWindow();
    Ui::SystemFileDirs().setupUi(&page);
    for (const FolderSettingsForm::Row& row : FolderSettingsForm::Ctrl::Rows)
        page.PaintControl(row.field, kNonEditableNumericsColours);
    FolderPage window(page);
    ProgramState& state = context.state;
    FolderSettingsForm form(state.defaultFolders, state.reminderFlags, state.liveSettings, context.prompts, window);
    return page.Run(form, kSlotSystemFileDirs) == QDialog::Accepted ? 1 : 0;
}

int RunFolderTrackingNotice(const WindowContext& context)
{
    FormDialog notice(context);
    Ui::FileDirNagDialog().setupUi(&notice);
    ProgramState& state = context.state;
    FolderTrackingNoticeForm form(state.reminderFlags, state.programFolder, state.liveSettings);
    return notice.Run(form, std::nullopt, false) == QDialog::Accepted ? 1 : 0;
}

}  // namespace kettrel
