#include "shell/folder_settings_page.h"

#include <QFile>
#include <QLineEdit>

#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/screen_colours.h"
#include "shell/program_state.h"
#include "shell/settings_frame_page.h"
#include "shell/settings_general_rules.h"
#include "ui_filedirnagdialog.h"
#include "ui_systemfiledirs.h"

namespace kettrel {

namespace {

constexpr int kTrackCheck = 1743;
constexpr int kHelpButton = 415;
constexpr int32_t kHelpTopic = 70003;
constexpr int kNoticeCheck = 1794;

struct FolderRow {
    int field;
    std::size_t folder;
    int browseButton;
    const char* title;
};

constexpr FolderRow kFolderRows[] = {
    {1729, kRecipeFolder, 1736, "Choose Folder For Default Recipe Folder"},
    {1730, kSessionFolder, 1737, "Choose Folder For Default Brewing Session Folder"},
    {1731, kMashScheduleFolder, 1738, "Choose Folder For Default Mash Designer Folder"},
    {1732, kWaterProfileFolder, 1739, "Choose Folder For Default Water Profile Folder"},
    {1754, kHtmlThemeFolder, 1753, "Choose Folder For Default HTML Theme Folder"},
    {1733, kTextExportFolder, 1740, "Choose Folder For Text File Export Folder"},
    {1734, kHtmlExportFolder, 1741, "Choose Folder For HTML File Export Folder"},
    {1735, kJpgExportFolder, 1742, "Choose Folder For JPG File Export Folder"},
};

const FolderRow* RowOfField(int ctrlId)
{
    for (const FolderRow& row : kFolderRows) {
        if (row.field == ctrlId)
            return &row;
    }
    return nullptr;
}

class FileDirNagDialog : public QDialog {
public:
    FileDirNagDialog(ProgramState& state, QWidget* owner) : QDialog(owner)
    {
        Ui::FileDirNagDialog().setupUi(this);
        OnClicked(this, kNoticeCheck, [&state] { TurnOffFolderTrackingNotice(state.reminderFlags); });
        OnClicked(this, 1, [this, &state] {
            ConfirmFolderTrackingNotice(state);
            accept();
        });
    }
};

}  // namespace

FolderSettingsPage::FolderSettingsPage(ProgramState& state, Prompts& prompts, ContextHelp* help,
                                       const ScreenColourBrushes& brushes, QWidget* owner)
    : QDialog(owner), ui_(std::make_unique<Ui::SystemFileDirs>()), state_(state), prompts_(prompts),
      saved_(state.defaultFolders)
{
    ui_->setupUi(this);
    for (const FolderRow& row : kFolderRows) {
        ShowFolder(row.field);
        if (QWidget* field = FindControl(this, row.field))
            UseScreenColours(field, kNonEditableNumericsColours, brushes, state_.liveSettings);
    }
    CheckControl(this, kTrackCheck, state_.defaultFolders.trackFolders != 0);

    // The fields only show the folders: whatever changes them is undone.
    WatchEdits(this, guard_, [this](int id) { ShowFolder(id); });
    for (const FolderRow& row : kFolderRows) {
        OnClicked(this, row.browseButton, [this, row] {
            if (ChooseDefaultFolder(state_.defaultFolders, prompts_, row.folder, row.title)) {
                ChangeGuard::Hold quiet(guard_);
                ShowFolder(row.field);
            }
        });
    }
    OnClicked(this, kTrackCheck, [this] {
        const bool noticeDue = ToggleFolderTracking(state_);
        CheckControl(this, kTrackCheck, state_.defaultFolders.trackFolders != 0);
        if (noticeDue)
            FileDirNagDialogProc(state_, this);
    });
    FinishSettingsWindow(this, state_, help, {kSlotSystemFileDirs, kHelpButton, kHelpTopic, {}});
    guard_.Open();
}

FolderSettingsPage::~FolderSettingsPage() = default;

void FolderSettingsPage::reject()
{
    state_.defaultFolders = saved_;
    QDialog::reject();
}

void FolderSettingsPage::ShowFolder(int ctrlId)
{
    const FolderRow* row = RowOfField(ctrlId);
    auto* field = qobject_cast<QLineEdit*>(FindControl(this, ctrlId));
    if (row == nullptr || field == nullptr)
        return;
    // Paths are the file system's bytes, not program texts.
    const std::string_view path = DefaultFolderPath(state_.defaultFolders, row->folder);
    SetEditText(field, QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
}

int SystemFileDirsProc(ProgramState& state, Prompts& prompts, ContextHelp* help, const ScreenColourBrushes& brushes,
                       QWidget* owner)
{
    FolderSettingsPage page(state, prompts, help, brushes, owner);
    return RunModal(page) == QDialog::Accepted ? 1 : 0;
}

int FileDirNagDialogProc(ProgramState& state, QWidget* owner)
{
    FileDirNagDialog notice(state, owner);
    return RunModal(notice) == QDialog::Accepted ? 1 : 0;
}

}  // namespace kettrel
