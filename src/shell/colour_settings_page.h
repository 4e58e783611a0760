#pragma once
// The window of the screen colours, bitmaps and artwork page of the system
// settings (colour_settings_form.h).

namespace kettrel {

class ScreenColourBrushes;
struct WindowContext;

// Runs the page over context.owner: 1 after OK, 0 after Cancel. The
// program's brushes follow the colours chosen.
int RunColourSettingsPage(const WindowContext& context, ScreenColourBrushes& brushes);

}  // namespace kettrel
