#pragma once
// The window of the printer and miscellaneous page of the system settings
// (printer_settings_form.h).

#include "shell/printer_settings_form.h"

namespace kettrel {

struct ProgramState;
struct WindowContext;

PrinterPageParts PrinterPagePartsOf(ProgramState& state);

// Runs the page over context.owner: 1 after OK, 0 after Cancel.
int RunPrinterSettingsPage(const WindowContext& context);

}  // namespace kettrel
