/*
 * Builds a tool form's frame from its help topic, Print flag and OK id, and treats the close box
 * as Cancel.
 */
#include "model/tool_form.h"

namespace kettrel {

ToolForm::ToolForm(const LiveSettings& live, int32_t helpTopic, bool printable, int ok)
    : Form(live, Frame{ok, 0, helpTopic != 0 ? kToolHelp : 0, helpTopic, printable ? kToolPrint : 0})
{
}

ToolForm::ToolForm(const LiveSettings& live, const Frame& frame) : Form(live, frame) {}

FormUpdate ToolForm::Clicked(int ctrl)
{
    if (ctrl == kCloseBoxCommand)
        return Cancel();
    return {};
}

}  // namespace kettrel
