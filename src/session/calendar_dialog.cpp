// The window of the date dialog: its two templates over CalendarForm, the
// calendar reached through a MonthCalendarPair.

#include "session/calendar_dialog.h"

#include <QPixmap>
#include <QPushButton>

#include "model/window_placement.h"
#include "platform/bmp_drawing.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "platform/month_calendar.h"
#include "session/calendar_form.h"
#include "shell/program_state.h"
#include "ui_userbottledatedialog.h"
#include "ui_userdatedialog.h"

namespace kettrel {

namespace {

// Adapts the dialog's MonthCalendarPair to the CalendarControl that CalendarForm drives, copying
// year, month and day between CalendarDate and CalendarDay field by field; dayOfWeek is not passed
// in either direction.
class PairControl final : public CalendarControl {
public:
    explicit PairControl(MonthCalendarPair& calendar) : calendar_(calendar) {}

    bool Select(const CalendarDate& date) override
    {
        // The pair's answer is passed on unchanged: false means the day was refused and the
        // previous selection stays.
        return calendar_.SetDay(CalendarDay{date.year, date.month, date.day});
    }
    CalendarDate Selection() const override
    {
        const CalendarDay day = calendar_.Day();
        // dayOfWeek keeps its default 0 here; CalendarForm::Ok fills it in when the selection is a
        // real day.
        CalendarDate date;
        date.year = day.year;
        date.month = day.month;
        date.day = day.day;
        return date;
    }
    // The template's layout has a fixed size, so the dialog grows and
    // shrinks with the calendar, its top left kept.
    void ShowMonths(int count) override { calendar_.ShowTwoMonths(count == 2); }

private:
    MonthCalendarPair& calendar_;
};

}  // namespace

int RunUserDateDialog(const WindowContext& context, QWidget* /*anchor*/, CalendarDate& date, bool forBottling)
{
    ProgramState& state = context.state;
    FormDialog dialog(context);
    // The two templates differ only in which dialog is built; forBottling also tells the form
    // whether Auto may act.
    if (forBottling)
        Ui::UserBottleDateDialog().setupUi(&dialog);
    else
        Ui::UserDateDialog().setupUi(&dialog);
    auto* calendar = dialog.findChild<MonthCalendarPair*>();
    PairControl control(*calendar);
    CalendarForm form(date, forBottling, state.session, control, context.prompts, state.liveSettings);
    // Each kind of dialog has its own position slot, so each reopens where its own OK last left
    // it.
    if (dialog.Run(form, forBottling ? kSlotUserBottleDateDialog : kSlotUserDateDialog) != 1)
        return 0;
    // The form's date is written back only after a run that ends with 1 (OK); any other ending
    // leaves the caller's date as it was passed in.
    date = form.Date();
    return 1;
}

void ShowCalendarPicture(QWidget* window, int buttonCtrl)
{
    auto* pick = qobject_cast<QPushButton*>(FindControl(window, buttonCtrl));
    if (pick == nullptr)
        return;
    // If the image is missing or cannot be loaded, the button keeps its text alone.
    const QPixmap calendar = SharedImagePixmap(kCalendarImage);
    if (!calendar.isNull()) {
        pick->setIcon(QIcon(calendar));
        pick->setIconSize(calendar.size());
    }
}

}  // namespace kettrel
