#pragma once
// The dialogs of a Print / Export command over the calling window: the
// document's own print options dialog and the competition dialog.

#include <functional>

#include "reports/report_output.h"

namespace kettrel {

struct WindowContext;

class WindowOutputDialogs final : public ReportOutputDialogs {
public:
    // `printOptions` runs the document's options dialog, 1 on OK.
    WindowOutputDialogs(const WindowContext& context, std::function<int()> printOptions);

    bool RunPrintOptions() override;
    bool RunCompetitionDetails(CompetitionDialogMode mode) override;

private:
    const WindowContext& context_;
    std::function<int()> printOptions_;
};

}  // namespace kettrel
