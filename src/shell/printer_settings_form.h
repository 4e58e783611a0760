#pragma once
// The printer and miscellaneous page of the system settings without its
// window: print scale, date format and session name format, window
// positions, reminders, JPEG quality and the DME scalar. Cancel puts back
// the page's six settings; window positions and reminders reset here stay
// reset.

#include <cstdint>
#include <string>

#include "model/system_files.h"
#include "shell/settings_form.h"

namespace kettrel {

class Prompts;

// The parts of the program state the printer page works on.
struct PrinterPageParts {
    SettingsBlock& block;
    // Its window-position choice follows the block's on OK.
    LiveSettings& live;
    // Reset by the page's buttons and written at once to the program folder.
    ReminderFlags& reminderFlags;
    WindowPositionTable& windowPositions;
    const std::string& programFolder;
};

// What the printer page asks of its window.
class PrinterPageWindow {
public:
    virtual ~PrinterPageWindow() = default;
    // The window positions were reset: the page takes its own place again.
    virtual void PlaceAgain() = 0;
};

class PrinterSettingsForm final : public SettingsForm {
public:
    struct Ctrl {
        // By kPrintScaleChoices and SettingsBlock.dateFormat.
        static constexpr int ScaleButtons[4] = {1310, 1313, 1314, 1315};
        static constexpr int DateFormatButtons[3] = {818, 820, 819};
        static constexpr int NameBeforeDate = 1657;
        static constexpr int RememberPositions = 1685;
        static constexpr int ResetPositions = 1686;
        static constexpr int ResetReminders = 1793;
        static constexpr int JpgQuality = 1651;
        static constexpr int DmeScalar = 1649;
    };
    static constexpr int32_t kHelpTopic = 60005;

    PrinterSettingsForm(const PrinterPageParts& parts, Prompts& prompts, PrinterPageWindow& window);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    // The window-position choice governs from now on, this page included.
    FormUpdate Ok() override;

protected:
    void Restore(SettingsBlock& block, const SettingsBlock& snapshot) override;

private:
    PrinterPageParts parts_;
    Prompts& prompts_;
    PrinterPageWindow& window_;
};

}  // namespace kettrel
