#pragma once
// What the window tests of the entry and stock dialogs share: a help that
// records its topics, the bytes of a record, and running a dialog function
// with its modal dialog answered by a script.

#include <QDialog>
#include <QPrinterInfo>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "databases/entry_form_dialog.h"
#include "platform/controls.h"
#include "shell/help.h"
#include "support/byte_layout.h"
#include "support/window_test_ui.h"

namespace kettrel::testing {

class TopicRecorder : public ContextHelp {
public:
    void ShowTopic(int32_t topic) override { topics.push_back(topic); }
    void ShowContents() override { topics.push_back(-1); }

    std::vector<int32_t> topics;
};

// Runs `run` (a Run...Dialog call) with `drive` acting on the dialog once it
// is up; `drive` ends it (OK, Cancel). The dialogs it opens in turn are
// answered by `nested`, in order. Answers what `run` answered.
inline int RunDriven(const std::function<int()>& run, std::function<void(QWidget*)> drive,
                     std::vector<std::function<void(QWidget*)>> nested = {})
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
// cancels it there. Tests of Print need that, so they skip where printers exist.
inline bool HasPrinters()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

}  // namespace kettrel::testing
