#pragma once
// A clipboard for tests: it keeps its text and whether the program holds it.

#include <string>
#include <string_view>

#include "base/clipboard.h"

namespace kettrel::testing {

class FakeClipboard : public Clipboard {
public:
    // What another program left on the clipboard.
    std::string text = "left by another program";
    // The clipboard cannot be had.
    bool refuse = false;
    bool held = false;
    int texts = 0;

    bool OpenAndEmpty() override
    {
        if (refuse)
            return false;
        held = true;
        text.clear();
        return true;
    }

    void SetTextAndClose(std::string_view newText) override
    {
        text = newText;
        held = false;
        ++texts;
    }
};

}  // namespace kettrel::testing
