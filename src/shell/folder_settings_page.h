#pragma once
// The windows of the default file folders page of the system settings and of
// its notice about folder tracking (folder_settings_form.h).

namespace kettrel {

struct WindowContext;

// Runs the page over context.owner: 1 after OK, 0 after Cancel.
int RunFolderSettingsPage(const WindowContext& context);

// The notice shown when folder tracking is switched on, over context.owner:
// 1 after OK (which writes the reminder flags when its box was ticked), 0
// after Escape.
int RunFolderTrackingNotice(const WindowContext& context);

}  // namespace kettrel
