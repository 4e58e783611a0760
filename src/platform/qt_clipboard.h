#pragma once
// The system clipboard through Qt. Texts arrive as the program holds them,
// 8-bit Windows-1252, and go on the clipboard as Unicode.

#include "base/clipboard.h"

namespace kettrel {

class QtClipboard : public Clipboard {
public:
    bool OpenAndEmpty() override;
    void SetTextAndClose(std::string_view text) override;
};

}  // namespace kettrel
