#pragma once
// A month calendar showing one selected day. Days are plain year, month
// (1-12) and day numbers; a day chosen by the program is not reported.
//
// In a template: class kettrel::MonthCalendar (header
// platform/month_calendar.h, extends QCalendarWidget).

#include <QCalendarWidget>

namespace kettrel {

struct CalendarDay {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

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

}  // namespace kettrel
