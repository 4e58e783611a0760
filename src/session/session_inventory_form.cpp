#include "session/session_inventory_form.h"

#include <utility>

namespace kettrel {

using C = SessionInventoryForm::Ctrl;

SessionInventoryForm::SessionInventoryForm(std::vector<std::string> analysis, const LiveSettings& live)
    : Form(live, Frame{C::Ok, 0, C::Help, kHelpTopic, 0}), analysis_(std::move(analysis))
{
}

FormUpdate SessionInventoryForm::Open()
{
    FormUpdate u;
    u.FillList(C::List, analysis_);
    // The inventory printout comes with the session's printouts.
    u.Enable(C::Print, false);
    return u;
}

FormUpdate SessionInventoryForm::Clicked(int ctrl)
{
    FormUpdate u;
    if (ctrl == C::CloseBox)
        u.end = 0;
    return u;
}

}  // namespace kettrel
