#pragma once
// The session window's ports for a session form driven without its window:
// every dialog cancelled, every page and notice let go.

#include <optional>
#include <string>

#include "session/session_form.h"

namespace kettrel::testing {

class QuietSessionPorts final : public SessionWindowPorts {
public:
    std::optional<std::string> ChooseSessionToOpen() override { return std::nullopt; }
    std::optional<std::string> ChooseRecipeToPick() override { return std::nullopt; }
    bool PickBrewingDate(CalendarDate&) override { return false; }
    void OpenPage(SessionPage, bool) override {}
    void ShowPage(SessionPage) override {}
    void ClosePage(SessionPage) override {}
    bool PageWindowExists(SessionPage) override { return true; }
    void RecomputeSession() override {}
    void PrintOrExport() override {}
};

}  // namespace kettrel::testing
