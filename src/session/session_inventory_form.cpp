/*
 * Fills its one list with the analysis lines it was built with, once, on opening, and changes
 * nothing after. The close box ends the window with 0. Print hands over to the printout given,
 * whose presence also enables the Print button.
 */
#include "session/session_inventory_form.h"

#include <utility>

namespace kettrel {

using C = SessionInventoryForm::Ctrl;

SessionInventoryForm::SessionInventoryForm(std::vector<std::string> analysis, const LiveSettings& live,
                                           FormPrintout printout)
    : Form(live, Frame{C::Ok, 0, C::Help, kHelpTopic, printout ? C::Print : 0}),
      analysis_(std::move(analysis)),
      printout_(std::move(printout))
{
}

FormUpdate SessionInventoryForm::Open()
{
    FormUpdate u;
    u.FillList(C::List, analysis_);
    u.Enable(C::Print, static_cast<bool>(printout_));
    return u;
}

FormUpdate SessionInventoryForm::Clicked(int ctrl)
{
    FormUpdate u;
    if (ctrl == C::CloseBox)
        u.end = 0;
    return u;
}

void SessionInventoryForm::Print(PrintState& print, PrinterChooser& printers)
{
    if (printout_)
        printout_(print, printers);
}

}  // namespace kettrel
