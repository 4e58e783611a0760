// The brew-day time line: its template over TimeLineForm, the timer and the
// comment dialog.

#include "calculators/time_line_window.h"

#include <QCloseEvent>
#include <QTimer>

#include <optional>
#include <utility>

#include "base/clock.h"
#include "calculators/time_line_form.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "platform/list_headings.h"
#include "platform/tab_list_box.h"
#include "platform/tool_window.h"
#include "shell/program_state.h"
#include "ui_timelineentrydialog.h"
#include "ui_timesheetdialog.h"

namespace kettrel {

namespace {

using C = TimeLineForm::Ctrl;

// Sets the timer interval, so ticks come once a second.
constexpr int kTickMilliseconds = 1000;

class TimeLineWindow final : public ToolWindow, private TimeLinePorts {
public:
    TimeLineWindow(const WindowContext& context, std::function<void()> closed)
        : ToolWindow(context, std::move(closed)),
          form_(context.state.timeLine, context.state, context.prompts, SystemClock(), *this,
                context.state.liveSettings)
    {
        Ui::TimeSheetDialog ui;
        ui.setupUi(this);
        // The form's tab stops are used so that the list columns line up with the tab-separated
        // line texts.
        ui.timeList->SetTabStops({std::begin(TimeLineForm::kTabStops), std::end(TimeLineForm::kTabStops)});
        headings_.emplace(this, ui.timeList);
        PaintControl(C::List, kIngredientListBoxColours);
        // Activating a line is routed as a click on List, which the form handles as a comment on
        // that line.
        connect(ui.timeList, &TabListBox::lineActivated, this, [this] { Command(C::List); });
        timer_.setInterval(kTickMilliseconds);
        // Each timeout becomes a Tick, which refreshes the running row.
        connect(&timer_, &QTimer::timeout, this, [this] { Command(C::Tick); });
        // Once the dialog has finished, the timer stops and ended_ is set; closeEvent reads it.
        connect(this, &QDialog::finished, this, [this] {
            timer_.stop();
            ended_ = true;
        });
        // No position of its own: the window system places it.
        Bind(form_, std::nullopt, false);
    }

protected:
    // Closing while recording asks first, and may keep the window open.
    void closeEvent(QCloseEvent* event) override
    {
        // The base handling runs first. If it did not finish the dialog, for example because the
        // brewer declined to stop recording, the event is ignored and the window stays open.
        ToolWindow::closeEvent(event);
        if (!ended_)
            event->ignore();
    }

private:
    bool AskComment(std::string& comment) override
    {
        // The dialog opens over this window, and the form edits `comment` in place.
        FormDialog dialog(Context().Over(this));
        Ui::TimeLineEntryDialog().setupUi(&dialog);
        TimeLineCommentForm form(comment, Context().state.liveSettings);
        if (QWidget* edit = FindControl(&dialog, TimeLineCommentForm::Ctrl::Comment))
            edit->setFocus();
        // True only when the dialog was accepted.
        return dialog.Run(form, std::nullopt) == QDialog::Accepted;
    }
    void StartTicks() override { timer_.start(); }
    void StopTicks() override { timer_.stop(); }

    TimeLineForm form_;
    std::optional<ListWithHeadings> headings_;
    QTimer timer_{this};
    bool ended_ = false;
};

}  // namespace

QWidget* CreateTimeLineWindow(const WindowContext& context, std::function<void()> closed)
{
    // Returned as a plain QWidget; the concrete type stays inside this file.
    return new TimeLineWindow(context, std::move(closed));
}

}  // namespace kettrel
