/*
 * Drives the days-between-dates form. Open resets both calendars to the clock's today, so the
 * count starts at 0. Each later pick on either calendar arrives as a click on StartCalendar or
 * StopCalendar and recomputes the Days box from the pickers.
 */
#include "calculators/days_between_dates_form.h"

#include "base/clock.h"
#include "calculators/days_between_dates.h"
#include "model/numeric_fields.h"
#include "model/settings.h"

namespace kettrel {

namespace {

using C = DaysBetweenDatesForm::Ctrl;

}  // namespace

DaysBetweenDatesForm::DaysBetweenDatesForm(DayPickers& calendars, const Clock& clock, const LiveSettings& live)
    : ToolForm(live, kHelpTopic, false, C::Ok), calendars_(calendars), clock_(clock)
{
    AddText(TextField(C::Days, 0).Colours(kNonEditableNumericsColours));
}

void DaysBetweenDatesForm::ShowDays(FormUpdate& u)
{
    PutText(C::Days, IntFieldText("%d", DaysBetweenDates(calendars_.StartDay(), calendars_.StopDay())), u);
}

FormUpdate DaysBetweenDatesForm::Open()
{
    const LocalDateTime now = clock_.Now();
    const CalendarDay today{now.year, now.month, now.day};
    calendars_.SelectDays(today, today);
    FormUpdate u;
    ShowDays(u);
    return u;
}

FormUpdate DaysBetweenDatesForm::Clicked(int ctrl)
{
    // Other controls, such as Help and OK, are left to ToolForm.
    if (ctrl != C::StartCalendar && ctrl != C::StopCalendar)
        return ToolForm::Clicked(ctrl);
    FormUpdate u;
    ShowDays(u);
    return u;
}

// Closing by Escape or the close box takes the same path as OK.
FormUpdate DaysBetweenDatesForm::Cancel()
{
    return Ok();
}

}  // namespace kettrel
