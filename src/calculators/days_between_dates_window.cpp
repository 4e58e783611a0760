// The days-between-dates calculator: its template over DaysBetweenDatesForm,
// the two calendars reached through DayPickers.

#include "calculators/days_between_dates_window.h"

#include <QObject>

#include <utility>

#include "calculators/days_between_dates_form.h"
#include "model/window_placement.h"
#include "platform/month_calendar.h"
#include "platform/tool_window.h"
#include "platform/window_geometry.h"
#include "shell/program_state.h"
#include "ui_datecalc.h"

namespace kettrel {

namespace {

using C = DaysBetweenDatesForm::Ctrl;

// Adapts the two MonthCalendar widgets to DayPickers. Its pointers stay null until the window's
// constructor sets them from the layout, so no method may be called before then.
class CalendarPickers final : public DayPickers {
public:
    void SelectDays(const CalendarDay& start, const CalendarDay& stop) override
    {
        start_->SetDay(start);
        stop_->SetDay(stop);
    }
    CalendarDay StartDay() const override { return start_->Day(); }
    CalendarDay StopDay() const override { return stop_->Day(); }

    MonthCalendar* start_ = nullptr;
    MonthCalendar* stop_ = nullptr;
};

class DaysBetweenDatesWindow final : public ToolWindow {
public:
    // pickers_ is declared before form_, so it is built first and the form's reference to it is
    // valid from the start.
    DaysBetweenDatesWindow(const WindowContext& context, std::function<void()> closed, const Clock& clock)
        : ToolWindow(context, std::move(closed)), form_(pickers_, clock, context.state.liveSettings)
    {
        Ui::DateCalc ui;
        ui.setupUi(this);
        // The calendars exist only after setupUi, so the pointers are filled in here.
        pickers_.start_ = ui.startCalendar;
        pickers_.stop_ = ui.stopCalendar;
        // A day chosen on either calendar becomes a command carrying that calendar's id, and the
        // form's Clicked turns it into a new count.
        connect(ui.startCalendar, &MonthCalendar::dayChosen, this, [this] { Command(C::StartCalendar); });
        connect(ui.stopCalendar, &MonthCalendar::dayChosen, this, [this] { Command(C::StopCalendar); });
        // However it closes, it reopens where it stood.
        DaysBetweenDatesState& kept = context.state.daysBetweenDates;
        // `kept` lives in the program state, so the corner saved here outlives the window.
        connect(this, &QDialog::finished, this, [this, &kept] {
            const WindowRect rect = WindowRectOf(this);
            kept.left = rect.left;
            kept.top = rect.top;
        });
        // Placed before Bind, at the corner saved last time, or at 5,3 on the first opening of the
        // run.
        MoveWindowTo(this, WindowPoint{kept.left, kept.top});
        // Without a position slot, the move above is the only placement.
        Bind(form_, std::nullopt, false);
    }

private:
    CalendarPickers pickers_;
    DaysBetweenDatesForm form_;
};

}  // namespace

QWidget* CreateDaysBetweenDatesWindow(const WindowContext& context, std::function<void()> closed, const Clock& clock)
{
    return new DaysBetweenDatesWindow(context, std::move(closed), clock);
}

}  // namespace kettrel
