#pragma once
// What the window tests of the entry and stock dialogs share: a help that
// records its topics, the window context they open with, and running a dialog
// function with its modal dialog answered by a script.

#include <QDialog>
#include <QPrinterInfo>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "base/help.h"
#include "databases/entry_field_rules.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "support/byte_layout.h"
#include "support/window_test_ui.h"

namespace kettrel::testing {

class TopicRecorder : public ContextHelp {
public:
    void ShowTopic(int32_t topic) override { topics.push_back(topic); }
    void ShowContents() override { topics.push_back(-1); }

    std::vector<int32_t> topics;
};

// The context the dialogs open with: the test's state and prompts, `help`
// for the Help buttons, no owner.
inline WindowContext ContextOf(ProgramState& state, Prompts& prompts, ContextHelp* help = nullptr)
{
    return WindowContext{state, prompts, help, nullptr, nullptr, {}, nullptr};
}

// Runs `run` (a Run...Dialog call) with `drive` acting on the dialog once it
// is up; `drive` ends it (OK, Cancel). The dialogs it opens in turn are
// answered by `nested`, in order. Answers what `run` answered.
template <class Run>
auto RunDriven(const Run& run, std::function<void(QWidget*)> drive,
               std::vector<std::function<void(QWidget*)>> nested = {}) -> decltype(run())
{
    ExpectModal(std::move(drive));
    for (auto& answer : nested)
        ExpectModal(std::move(answer));
    return run();
}

inline void ClickOk(QWidget* dialog)
{
    Click(dialog, kEntryOkButton);
}

inline void ClickCancel(QWidget* dialog)
{
    Click(dialog, kEntryCancelButton);
}

// Without a printer set up, a printout asks for a PDF file first; a test
// that goes through the printer dialog cancels it there, so it skips where
// printers exist.
inline bool HasPrinters()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

}  // namespace kettrel::testing
