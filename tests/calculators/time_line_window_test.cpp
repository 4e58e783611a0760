// The time sheet as the main window opens it.

#include <QWidget>

#include <gtest/gtest.h>

#include "calculators/time_line_form.h"
#include "model/tool_windows.h"
#include "platform/controls.h"
#include "platform/tab_list_box.h"
#include "support/list_headings_ui.h"
#include "support/main_window_tools_ui.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using TimeLineWindowTest = MainWindowToolTest;

// "Running Time" is wider than its column: it takes two lines rather than
// running into "Comment".
TEST_F(TimeLineWindowTest, HeadingsStandOverTheirColumnsAndShowTheirWholeText)
{
    auto window = MakeMainWindow();
    Trigger(*window, kCmdTimeLine);
    ASSERT_EQ(VisibleWindowsTitled("Time Sheet").size(), 1u);
    QWidget* sheet = VisibleWindowsTitled("Time Sheet")[0];
    ExpectHeadingsOverColumns(sheet, FindControl<TabListBox>(sheet, TimeLineForm::Ctrl::List), 
                              HeadingsNamed(sheet, {"clockHeading", "runningHeading", "commentHeading"}), "time sheet");
    delete sheet;
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
