#pragma once
// What every calculator and tool window of the main window does alike, on
// the form side: OK (the default button) ends it with 1, so that the window
// remembers its position; Escape and the close box end it with 0, which
// does not; Print prints the tool's printout and Help shows its topic. The
// values a tool shows live in the program state for the whole run, so that
// reopening it shows the last ones.
//
// The window side is platform/tool_window.h.

#include <cstdint>

#include "model/form.h"

namespace kettrel {

inline constexpr int kToolOk = 10060;
inline constexpr int kToolPrint = 414;
inline constexpr int kToolHelp = 415;

class ToolForm : public Form {
public:
    // The close box closes the tool as Escape does; a tool with more
    // buttons handles them and hands the rest on here.
    FormUpdate Clicked(int ctrl) override;

protected:
    // `printable`: the tool has a Print button. `helpTopic` 0: no Help
    // button. `ok`: the id of its OK button.
    ToolForm(const LiveSettings& live, int32_t helpTopic, bool printable, int ok = kToolOk);
    // A form that also serves as a modal dialog of other windows, with its
    // own frame there.
    ToolForm(const LiveSettings& live, const Frame& frame);
};

}  // namespace kettrel
