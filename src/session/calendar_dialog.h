#pragma once
// The date dialog: a month calendar (one month, two after Grow) in which the
// brewer picks the brewing date of the session window or, with Auto, the
// bottling date of the bottling page.

class QWidget;

namespace kettrel {

struct CalendarDate;
struct WindowContext;

// Modal over context.owner; `anchor` is the "Pick It!" button that opened
// it. The dialog opens where its own position slot (the bottling date's or
// the brewing date's) puts it: the position OK last remembered, else centred
// over the owner, so the button's place does not move it. 1 (OK: `date`
// holds the chosen day) or 0 (Cancel, Escape, close box: `date` unchanged).
int RunUserDateDialog(const WindowContext& context, QWidget* anchor, CalendarDate& date, bool forBottling);

// A "Pick It!" button of `window` shows the calendar picture beside its text.
void ShowCalendarPicture(QWidget* window, int buttonCtrl);

}  // namespace kettrel
