#pragma once
// The system clipboard as the logic sees it. The program implements it with
// the Qt clipboard; tests with a fake that keeps the text.

#include <string_view>

namespace kettrel {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Takes the clipboard for the program and empties it at once; false when
    // it cannot be had.
    virtual bool OpenAndEmpty() = 0;
    // Puts one plain text (8-bit Windows-1252) on the clipboard, replacing
    // what is there, and lets the clipboard go.
    virtual void SetTextAndClose(std::string_view text) = 0;
};

}  // namespace kettrel
