#pragma once
// The window of the competition form details page of the system settings
// (competition_settings_form.h).

namespace kettrel {

struct WindowContext;

// Runs the page over context.owner: 1 after OK, 0 after Cancel.
int RunCompetitionSettingsPage(const WindowContext& context);

}  // namespace kettrel
