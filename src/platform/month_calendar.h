#pragma once
// A month calendar showing one selected day. Days are plain year, month
// (1-12) and day numbers; a day chosen by the program is not reported.
// MonthCalendarPair shows one month or two side by side, with one selected
// day between them.
//
// In a template: class kettrel::MonthCalendar (header
// platform/month_calendar.h, extends QCalendarWidget), or
// kettrel::MonthCalendarPair (extends QWidget).

#include <QCalendarWidget>
#include <QWidget>

#include "base/calendar_days.h"

namespace kettrel {

class MonthCalendar : public QCalendarWidget {
    Q_OBJECT

public:
    explicit MonthCalendar(QWidget* parent = nullptr);

    // A day that does not exist leaves the selection as it was; answers
    // whether it was taken.
    bool SetDay(const CalendarDay& day);
    CalendarDay Day() const;

Q_SIGNALS:
    // The user picked a day (mouse or keyboard).
    void dayChosen();

private:
    bool setting_ = false;
};

// Two month calendars side by side, the second hidden until asked for. The
// second shows the month after the first's, and turning the pages of either
// turns both. The selected day is one: a day picked in either is selected in
// both (a day of a neighbouring month shows there greyed, as usual).
class MonthCalendarPair : public QWidget {
    Q_OBJECT

public:
    explicit MonthCalendarPair(QWidget* parent = nullptr);

    // As MonthCalendar::SetDay; the first month shown is the day's.
    bool SetDay(const CalendarDay& day);
    CalendarDay Day() const;
    void ShowTwoMonths(bool two);
    bool TwoMonths() const { return two_; }

    MonthCalendar* FirstMonth() const { return first_; }
    MonthCalendar* SecondMonth() const { return second_; }

Q_SIGNALS:
    // The user picked a day in either month.
    void dayChosen();

private:
    // Brings the other calendar in line with the one the user acted on.
    void FollowFirst();
    void FollowSecond();

    MonthCalendar* first_;
    MonthCalendar* second_;
    bool two_ = false;
    bool following_ = false;
};

}  // namespace kettrel
