#pragma once
// The default file folders page of the system settings without its window:
// the eight folders the file dialogs start in, each chosen with the folder
// chooser, and the choice whether they follow the user's last save, load or
// export (with its one-time notice). Cancel puts the folders and the choice
// back. The notice is a form of its own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/form.h"
#include "model/system_files.h"

namespace kettrel {

class Prompts;

// What the folders page shows and opens besides its controls' texts.
class FolderPageWindow {
public:
    virtual ~FolderPageWindow() = default;
    // A folder field shows a path: the file system's bytes, not a program text.
    virtual void ShowPath(int ctrl, std::string_view path) = 0;
    // The notice about folder tracking, modal to the page.
    virtual void RunTrackingNotice() = 0;
};

class FolderSettingsForm final : public Form {
public:
    struct Row {
        int field;
        std::size_t folder;
        int browseButton;
        const char* title;
    };
    struct Ctrl {
        static constexpr int Track = 1743;
        static constexpr int Help = 415;
        static constexpr Row Rows[kDefaultFolderCount] = {
            {1729, kRecipeFolder, 1736, "Choose Folder For Default Recipe Folder"},
            {1730, kSessionFolder, 1737, "Choose Folder For Default Brewing Session Folder"},
            {1731, kMashScheduleFolder, 1738, "Choose Folder For Default Mash Designer Folder"},
            {1732, kWaterProfileFolder, 1739, "Choose Folder For Default Water Profile Folder"},
            {1754, kHtmlThemeFolder, 1753, "Choose Folder For Default HTML Theme Folder"},
            {1733, kTextExportFolder, 1740, "Choose Folder For Text File Export Folder"},
            {1734, kHtmlExportFolder, 1741, "Choose Folder For HTML File Export Folder"},
            {1735, kJpgExportFolder, 1742, "Choose Folder For JPG File Export Folder"},
        };
    };
    static constexpr int32_t kHelpTopic = 70003;

    // `reminders` tell whether the notice about folder tracking is still due.
    FolderSettingsForm(DefaultFolders& folders, const ReminderFlags& reminders, const LiveSettings& live,
                       Prompts& prompts, FolderPageWindow& window);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Cancel() override;

private:
    DefaultFolders& folders_;
    const ReminderFlags& reminders_;
    Prompts& prompts_;
    FolderPageWindow& window_;
    const DefaultFolders saved_;
};

// The notice shown when folder tracking is switched on. Its "Do not show me
// this message again." box turns the notice off for good; OK writes the
// reminder flags when it was turned off, Escape writes nothing.
class FolderTrackingNoticeForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Ok = 1;
        static constexpr int NeverAgain = 1794;
    };

    // The flags are written to `programFolder`.
    FolderTrackingNoticeForm(ReminderFlags& reminders, const std::string& programFolder, const LiveSettings& live);

    FormUpdate Open() override { return {}; }
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Ok() override;

private:
    ReminderFlags& reminders_;
    const std::string& programFolder_;
};

}  // namespace kettrel
