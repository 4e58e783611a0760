// The window of the printer and miscellaneous page: its template over
// PrinterSettingsForm.

#include "shell/printer_settings_page.h"

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "platform/window_geometry.h"
#include "shell/printer_settings_form.h"
#include "shell/program_state.h"
#include "ui_systempreprintdialog.h"

namespace kettrel {

namespace {

class PlacedPage : public PrinterPageWindow {
public:
    explicit PlacedPage(FormDialog& page) : page_(page) {}
    void PlaceAgain() override { PlaceWindow(&page_, kSlotSystemPrePrintDialog, page_.Context().state); }

private:
    FormDialog& page_;
};

}  // namespace

PrinterPageParts PrinterPagePartsOf(ProgramState& s)
{
    return PrinterPageParts{s.settingsBlock, s.liveSettings, s.reminderFlags, s.windowPositions, s.programFolder};
}

int RunPrinterSettingsPage(const WindowContext& context)
{
    FormDialog page(context);
    page.PlaceOverMainWindow();
    Ui::SystemPrePrintDialog().setupUi(&page);
    PlacedPage window(page);
    PrinterSettingsForm form(PrinterPagePartsOf(context.state), context.prompts, window);
    return page.Run(form, kSlotSystemPrePrintDialog) == QDialog::Accepted ? 1 : 0;
}

}  // namespace kettrel
