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
        FileDirNagDialogProc(page_.Context().state, page_.Context().prompts, &page_);
    }

private:
    FormDialog& page_;
};

}  // namespace

int SystemFileDirsProc(ProgramState& state, Prompts& prompts, ContextHelp* help, const ScreenColourBrushes& brushes,
                       QWidget* owner)
{
    FormDialog page(WindowContext{state, prompts, help, nullptr, &brushes, {}, owner});
    page.PlaceOverMainWindow();
    Ui::SystemFileDirs().setupUi(&page);
    for (const FolderSettingsForm::Row& row : FolderSettingsForm::Ctrl::Rows) {
        if (QWidget* field = FindControl(&page, row.field))
            UseScreenColours(field, kNonEditableNumericsColours, brushes, state.liveSettings);
    }
    FolderPage window(page);
    FolderSettingsForm form(state, prompts, window);
    return page.Run(form, kSlotSystemFileDirs) == QDialog::Accepted ? 1 : 0;
}

int FileDirNagDialogProc(ProgramState& state, Prompts& prompts, QWidget* owner)
{
    FormDialog notice(WindowContext{state, prompts, nullptr, nullptr, nullptr, {}, owner});
    Ui::FileDirNagDialog().setupUi(&notice);
    FolderTrackingNoticeForm form(state);
    return notice.Run(form, std::nullopt, false) == QDialog::Accepted ? 1 : 0;
}

}  // namespace kettrel
