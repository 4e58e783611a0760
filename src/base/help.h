#pragma once
// Context help as the logic sees it: a window's Help button asks for its
// topic number, the Help menu for the contents. The program implements it
// with its help window (platform/help_window.h), which shows the pages of the
// help folder (shell/help_topics.h); tests record the requests.

#include <cstdint>

namespace kettrel {

class ContextHelp {
public:
    virtual ~ContextHelp() = default;

    // Shows the help page of a topic number; an unknown number shows a
    // notice that says so, never nothing.
    virtual void ShowTopic(int32_t topic) = 0;
    // Shows the contents page, from which every page can be reached.
    virtual void ShowContents() = 0;
};

}  // namespace kettrel
