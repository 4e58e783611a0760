#pragma once
// The date dialog without its window: the brewing date of the session
// window, or (with Auto) the bottling date of the bottling page, picked in a
// month calendar that shows one month or, after Grow, two.
//
// The calendar itself is the window's; the form reaches it through
// CalendarControl. The dialog opens on the caller's date (a date the
// control refuses, such as an empty 0-0-0, leaves it on today), and OK takes
// whatever day the control has selected then.

#include "model/form.h"
#include "session/session_dates.h"

namespace kettrel {

class Prompts;
struct CurrentSession;

// The month calendar as the form sees it.
class CalendarControl {
public:
    // Selects the day and shows its month; a day that does not exist leaves
    // the selection as it was and answers false.
    virtual bool Select(const CalendarDate& date) = 0;
    virtual CalendarDate Selection() const = 0;
    // One month, or two side by side.
    virtual void ShowMonths(int count) = 0;

protected:
    ~CalendarControl() = default;
};

class CalendarForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Ok = 1;
        static constexpr int Cancel = 2;
        static constexpr int GrowShrink = 3;
        static constexpr int Auto = 5;  // the bottling date's dialog only
    };

    // `session` gives Auto the brewing date and the fermentation days.
    CalendarForm(const CalendarDate& date, bool forBottling, const CurrentSession& session,
                 CalendarControl& control, Prompts& prompts, const LiveSettings& live);

    // After OK, the day chosen (with its weekday).
    const CalendarDate& Date() const { return date_; }
    bool TwoMonths() const { return twoMonths_; }

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Ok() override;

private:
    void GrowOrShrink(FormUpdate& update);
    void Auto();

    CalendarDate date_;
    bool forBottling_;
    const CurrentSession& session_;
    CalendarControl& control_;
    Prompts& prompts_;
    bool twoMonths_ = false;
};

}  // namespace kettrel
