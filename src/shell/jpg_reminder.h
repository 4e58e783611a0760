#pragma once
// The reminder shown after an HTML export that wrote its charts as separate
// JPEG files: which of its three forms to show, and what its check box and
// OK do to the reminder flags.

#include <optional>
#include <string>

#include "model/form.h"

namespace kettrel {

struct LiveSettings;
struct ReminderFlags;

enum class JpgReminder {
    MashJpgName,      // a mash chart was written
    WaterJpgName,     // a water chart was written
    MashAndWaterJpg,  // both were written
};

// The form to show, or none: both charts written and either reminder on
// gives the joint form; else a mash chart with its reminder on, else a water
// chart with its reminder on.
std::optional<JpgReminder> JpgReminderToShow(bool mashChartWritten, bool waterChartWritten,
                                             const ReminderFlags& flags);

// "Do not show me this message again." turns the form's reminders off at once.
void TurnOffJpgReminder(JpgReminder form, ReminderFlags& flags);

// OK: when either reminder is off (now or from before) the flags are saved
// in the program folder.
void ConfirmJpgReminder(const ReminderFlags& flags, const std::string& programFolder);

// The reminder's window: the names of the files written (each form has the
// fields of the charts it names), its "Do not show" check box and OK.
class JpgReminderForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Ok = 1;
        static constexpr int MashFileName = 1790;
        static constexpr int WaterFileName = 1791;
        // The check box of each form.
        static constexpr int MashDoNotShow = 1787;
        static constexpr int BothDoNotShow = 1788;
        static constexpr int WaterDoNotShow = 1789;
    };

    // The flags are written to `programFolder`.
    JpgReminderForm(JpgReminder form, ReminderFlags& flags, const std::string& programFolder, const LiveSettings& live,
                    std::string mashJpgName, std::string waterJpgName);

    FormUpdate Open() override;
    // The check box turns the reminder off at the click; unchecking does
    // not bring it back.
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Ok() override;

private:
    JpgReminder form_;
    ReminderFlags& flags_;
    const std::string& programFolder_;
    std::string mashJpgName_;
    std::string waterJpgName_;
};

}  // namespace kettrel
