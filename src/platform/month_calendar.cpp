#include "platform/month_calendar.h"

#include <QDate>

namespace kettrel {

MonthCalendar::MonthCalendar(QWidget* parent) : QCalendarWidget(parent)
{
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(false);
    connect(this, &QCalendarWidget::selectionChanged, this, [this] {
        if (!setting_)
            Q_EMIT dayChosen();
    });
}

bool MonthCalendar::SetDay(const CalendarDay& day)
{
    const QDate date(day.year, day.month, day.day);
    if (!date.isValid() || date < minimumDate() || date > maximumDate())
        return false;
    setting_ = true;
    setSelectedDate(date);
    setCurrentPage(date.year(), date.month());
    setting_ = false;
    return true;
}

CalendarDay MonthCalendar::Day() const
{
    const QDate date = selectedDate();
    return CalendarDay{date.year(), date.month(), date.day()};
}

}  // namespace kettrel
