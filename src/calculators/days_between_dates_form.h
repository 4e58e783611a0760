#pragma once
// The "Days Between Dates" calculator without its window: a start and a
// stop date picked on two month calendars, and the days from one to the
// other. Each opening starts both calendars on today. OK, Escape and the
// close box all close it alike.

#include "base/calendar_days.h"
#include "model/tool_form.h"

namespace kettrel {

class Clock;

// The two month calendars as the form sees them.
class DayPickers {
public:
    virtual void SelectDays(const CalendarDay& start, const CalendarDay& stop) = 0;
    virtual CalendarDay StartDay() const = 0;
    virtual CalendarDay StopDay() const = 0;

protected:
    ~DayPickers() = default;
};

class DaysBetweenDatesForm final : public ToolForm {
public:
    struct Ctrl {
        static constexpr int Days = 1550;
        static constexpr int StartLabel = 1551;
        static constexpr int StopLabel = 1552;
        static constexpr int DaysLabel = 1553;
        // The calendars have no ids of their own; a day picked in either
        // reaches the form as a click on one of these.
        static constexpr int StartCalendar = 1554;
        static constexpr int StopCalendar = 1555;
        static constexpr int Help = kToolHelp;
        static constexpr int Ok = 1;
    };
    static constexpr int32_t kHelpTopic = 11109;

    DaysBetweenDatesForm(DayPickers& calendars, const Clock& clock, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    // Escape and the close box close it as OK does.
    FormUpdate Cancel() override;

private:
    void ShowDays(FormUpdate& update);

    DayPickers& calendars_;
    const Clock& clock_;
};

}  // namespace kettrel
