/*
 * MonthCalendar wraps QCalendarWidget so that only the user's picks raise dayChosen; SetDay sets
 * the selection with the setting_ guard up. MonthCalendarPair lays two of them side by side and
 * keeps them in step through FollowFirst and FollowSecond. Each puts the same selected day in the
 * other calendar and keeps the second's page one month after the first's. The following_ flag
 * stops the page and selection signals these calls raise from running the other follower back.
 */
#include "platform/month_calendar.h"

#include <QDate>
#include <QHBoxLayout>

namespace kettrel {

MonthCalendar::MonthCalendar(QWidget* parent) : QCalendarWidget(parent)
{
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(false);
    // selectionChanged fires for the user's picks and for setSelectedDate alike; setting_ is what
    // tells them apart.
    connect(this, &QCalendarWidget::selectionChanged, this, [this] {
        if (!setting_)
            Q_EMIT dayChosen();
    });
}

bool MonthCalendar::SetDay(const CalendarDay& day)
{
    const QDate date(day.year, day.month, day.day);
    // An impossible day such as the 30th of February makes an invalid QDate and is refused, as is
    // a day outside the widget's range; the old selection stays.
    if (!date.isValid() || date < minimumDate() || date > maximumDate())
        return false;
    // The guard stays up across both calls, so no selection change they cause is reported.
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

MonthCalendarPair::MonthCalendarPair(QWidget* parent)
    : QWidget(parent), first_(new MonthCalendar(this)), second_(new MonthCalendar(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(first_);
    layout->addWidget(second_);
    // Hidden but still kept in step from the start, so ShowTwoMonths(true) shows the right month
    // at once.
    second_->hide();
    FollowFirst();
    connect(first_, &QCalendarWidget::currentPageChanged, this, [this] { FollowFirst(); });
    connect(second_, &QCalendarWidget::currentPageChanged, this, [this] { FollowSecond(); });
    connect(first_, &MonthCalendar::dayChosen, this, [this] {
        // The followers' setSelectedDate on the other calendar passes its setting_ check, so its
        // dayChosen arrives here; following_ marks it as the pair's own change.
        if (following_)
            return;
        FollowFirst();
        Q_EMIT dayChosen();
    });
    connect(second_, &MonthCalendar::dayChosen, this, [this] {
        if (following_)
            return;
        FollowSecond();
        Q_EMIT dayChosen();
    });
}

bool MonthCalendarPair::SetDay(const CalendarDay& day)
{
    if (!first_->SetDay(day))
        return false;
    // MonthCalendar::SetDay raises no dayChosen, so the second calendar has to be brought in line
    // here.
    FollowFirst();
    return true;
}

CalendarDay MonthCalendarPair::Day() const
{
    // Both calendars hold the same selected day, so the first answers for the pair.
    return first_->Day();
}

void MonthCalendarPair::ShowTwoMonths(bool two)
{
    two_ = two;
    second_->setVisible(two);
}

void MonthCalendarPair::FollowFirst()
{
    if (following_)
        return;
    // Raised before the calls below, whose currentPageChanged and dayChosen would otherwise call
    // FollowSecond and turn the first back.
    following_ = true;
    // Built on the 1st so addMonths never has to clamp a day; December of one year gives January
    // of the next.
    const QDate next = QDate(first_->yearShown(), first_->monthShown(), 1).addMonths(1);
    // Selecting turns the page to the day's month; the page is set after it.
    second_->setSelectedDate(first_->selectedDate());
    second_->setCurrentPage(next.year(), next.month());
    following_ = false;
}

void MonthCalendarPair::FollowSecond()
{
    if (following_)
        return;
    following_ = true;
    // One month before the second's page: January gives December of the year before.
    const QDate before = QDate(second_->yearShown(), second_->monthShown(), 1).addMonths(-1);
    first_->setSelectedDate(second_->selectedDate());
    first_->setCurrentPage(before.year(), before.month());
    following_ = false;
}

}  // namespace kettrel
