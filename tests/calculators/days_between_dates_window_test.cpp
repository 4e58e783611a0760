// The days-between-dates window: both calendars open on today, a day picked
// in either gives the count, and the window reopens where it was closed.

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

#include "calculators/days_between_dates_form.h"
#include "calculators/days_between_dates_window.h"
#include "platform/controls.h"
#include "platform/month_calendar.h"
#include "platform/window_context.h"
#include "platform/window_geometry.h"
#include "support/fake_clock.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = DaysBetweenDatesForm::Ctrl;

// Each test builds the window with Make. The fake clock fixes today as 1 March 2026, and closed
// counts calls of the close callback, so it rises by one for each window that closes.
class DaysBetweenDatesWindowTest : public WindowTest {
protected:
    QPointer<QWidget> Make()
    {
        // Only the shared state and prompts are passed; the other context members stay null or
        // empty.
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        QPointer<QWidget> window = CreateDaysBetweenDatesWindow(context, [this] { ++closed; }, clock);
        window->show();
        return window;
    }
    static MonthCalendar* Calendar(QWidget* window, const char* name)
    {
        return window->findChild<MonthCalendar*>(QString::fromLatin1(name));
    }
    // A click on a day of the month the calendar shows, as the user picks it.
    static void Pick(MonthCalendar* calendar, int day)
    {
        // Focus comes first so that the arrow keys below reach the calendar's focused widget.
        calendar->setFocus();
        const QDate target(calendar->yearShown(), calendar->monthShown(), day);
        // Steps run from the selected day to the target, one arrow press per day. From 1 March to
        // day 31 that is 30 presses of Right; a negative count presses Left instead.
        const int steps = static_cast<int>(calendar->selectedDate().daysTo(target));
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(calendar->focusWidget(), steps > 0 ? Qt::Key_Right : Qt::Key_Left);
    }

    FakeClock clock{2026, 3, 1};
    int closed = 0;
};

TEST_F(DaysBetweenDatesWindowTest, OpensOnTodayAndCountsTheDaysPicked)
{
    QPointer<QWidget> window = Make();
    EXPECT_EQ(window->windowTitle(), "Days Between Dates");
    MonthCalendar* start = Calendar(window, "startCalendar");
    MonthCalendar* stop = Calendar(window, "stopCalendar");
    ASSERT_TRUE(start && stop);
    EXPECT_EQ(start->Day(), (CalendarDay{2026, 3, 1}));
    EXPECT_EQ(stop->Day(), (CalendarDay{2026, 3, 1}));
    EXPECT_EQ(ControlText(window, C::Days), "0");
    EXPECT_TRUE(qobject_cast<QLineEdit*>(FindControl(window, C::Days))->isReadOnly());

    // 1 March to 31 March is 30 days; once start moves to 10 March the count is 21.
    Pick(stop, 31);
    EXPECT_EQ(stop->Day(), (CalendarDay{2026, 3, 31}));
    EXPECT_EQ(ControlText(window, C::Days), "30");
    Pick(start, 10);
    EXPECT_EQ(ControlText(window, C::Days), "21");
    Click(window, C::Ok);
    // Flushing deferred deletes lets the QPointer go null, which shows the window deleted itself
    // on OK.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(closed, 1);
}

TEST_F(DaysBetweenDatesWindowTest, ReopensWhereItWasClosedOnTodayAgain)
{
    QPointer<QWidget> window = Make();
    Pick(Calendar(window, "stopCalendar"), 9);
    MoveWindowTo(window, WindowPoint{40, 60});
    const WindowRect moved = WindowRectOf(window);
    // Escape closes it as OK does.
    QTest::keyClick(window, Qt::Key_Escape);
    // The close stores the moved position in state.daysBetweenDates, and the next Make opens the
    // window there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(state.daysBetweenDates.left, moved.left);
    EXPECT_EQ(state.daysBetweenDates.top, moved.top);

    window = Make();
    EXPECT_EQ(WindowRectOf(window).left, moved.left);
    EXPECT_EQ(WindowRectOf(window).top, moved.top);
    // The position is kept but the picked day is not: both calendars open on today again, so the
    // count is 0.
    EXPECT_EQ(ControlText(window, C::Days), "0");
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
