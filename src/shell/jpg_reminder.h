#pragma once
// The reminder shown after an HTML export that wrote its charts as separate
// JPEG files: which of its three forms to show, and what its check box and
// OK do to the reminder flags.

#include <optional>

namespace kettrel {

struct ProgramState;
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

// OK: when either reminder is off (now or from before) the flags are saved.
void ConfirmJpgReminder(const ProgramState& state);

}  // namespace kettrel
