/*
 * Runs the date dialog against a CalendarControl. Open resets the dialog to one month and selects
 * the caller's date. Grow and Shrink toggle between one and two months and select date_ again.
 * Auto, in the bottling dialog only, replaces date_ with the date the fermentation days give. Ok
 * reads back the control's selection and stamps its weekday. date_ is the day selected on every
 * reset and, after OK, the result the caller reads through Date().
 */
#include "session/calendar_form.h"

#include <optional>

#include "base/prompts.h"
#include "model/current_session.h"

namespace kettrel {

namespace {

using C = CalendarForm::Ctrl;

const char* const kNoFermentationDaysMessage =
    "This function calculates the bottling date based on the brewing date plus the number of days the beer has "
    "been fermenting in primary and secondary fermenters. Unfortunately, you do not have any information in the "
    "fermentation details that would allow Kettrel to make this calculation.\n\nPlease enter the appropriate "
    "information in the fermentation details, then return here to calculate the bottling date.\n";

}  // namespace

CalendarForm::CalendarForm(const CalendarDate& date, bool forBottling, const CurrentSession& session,
                           CalendarControl& control, Prompts& prompts, const LiveSettings& live)
    : Form(live, Frame{C::Ok, C::Cancel}),
      date_(date),
      forBottling_(forBottling),
      session_(session),
      control_(control),
      prompts_(prompts)
{
}

FormUpdate CalendarForm::Open()
{
    // Every opening starts with one month, whatever the last one ended with.
    FormUpdate update;
    twoMonths_ = false;
    control_.ShowMonths(1);
    control_.Select(date_);
    PutText(C::GrowShrink, "Grow", update);
    return update;
}

FormUpdate CalendarForm::Clicked(int ctrl)
{
    FormUpdate update;
    if (ctrl == C::GrowShrink)
        GrowOrShrink(update);
    else if (ctrl == C::Auto && forBottling_)
        Auto();
    return update;
}

void CalendarForm::GrowOrShrink(FormUpdate& update)
{
    twoMonths_ = !twoMonths_;
    control_.ShowMonths(twoMonths_ ? 2 : 1);
    // A day clicked before gives way to the dialog's date.
    control_.Select(date_);
    PutText(C::GrowShrink, twoMonths_ ? "Shrink" : "Grow", update);
}

void CalendarForm::Auto()
{
    const std::optional<CalendarDate> proposed = ProposedBottlingDate(session_);
    if (!proposed) {
        // ProposedBottlingDate gives nothing only when the primary days are 0, so the warning asks
        // for fermentation details and the date is left as it was.
        prompts_.Message(kNoFermentationDaysMessage, "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // A brewing date the control refuses leaves its selection as it was.
    date_ = *proposed;
    control_.Select(date_);
}

FormUpdate CalendarForm::Ok()
{
    date_ = control_.Selection();
    // A selection that is no real day keeps weekday 0 rather than a computed one, so DayOfWeek
    // only ever sees a real date.
    date_.dayOfWeek = IsRealDate(date_) ? DayOfWeek(date_.year, date_.month, date_.day) : 0;
    return Form::Ok();
}

}  // namespace kettrel
