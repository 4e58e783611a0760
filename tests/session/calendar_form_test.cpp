/*
 * Tests CalendarForm, the rules behind the date dialog, with a fake calendar control and scripted
 * prompts in place of a window. The fake refuses dates IsRealDate rejects and otherwise holds the
 * selection, starting on 11 November 2011 as its "today"; Pick stands in for a user click, and
 * ShowMonths logs each layout change. The fixture's session was brewed on 28 January 2005, and
 * Bottling opens the form in bottling mode, the one whose Auto adds the fermentation days to that
 * date. Dates the form returns carry a fourth field, the weekday counted from Sunday as 0.
 */
#include "session/calendar_form.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/current_session.h"
#include "model/settings.h"
#include "support/form_driver.h"
#include "support/scripted_prompts.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using testing::ScriptedPrompts;
using C = CalendarForm::Ctrl;

// A month calendar that refuses days that do not exist, as the real one does,
// and starts on its "today".
class FakeCalendar final : public CalendarControl {
public:
    // Only year, month and day are copied, so any weekday in the date passed is dropped; a refused
    // date leaves the selection where it was.
    bool Select(const CalendarDate& date) override
    {
        if (!IsRealDate(date))
            return false;
        selection = CalendarDate{date.year, date.month, date.day};
        return true;
    }
    CalendarDate Selection() const override { return selection; }
    void ShowMonths(int count) override { months.push_back(count); }

    // The user clicks a day.
    void Pick(const CalendarDate& date) { selection = date; }

    CalendarDate selection{2011, 11, 11};  // "today"
    // One entry per ShowMonths call, so tests see the whole sequence of layouts.
    std::vector<int> months;
};

// The exact warning Auto gives when the session has no primary fermentation days.
const char* const kNoFermentationDays =
    "This function calculates the bottling date based on the brewing date plus the number of days the beer has "
    "been fermenting in primary and secondary fermenters. Unfortunately, you do not have any information in the "
    "fermentation details that would allow Kettrel to make this calculation.\n\nPlease enter the appropriate "
    "information in the fermentation details, then return here to calculate the bottling date.\n";

class CalendarFormTest : public ::testing::Test {
protected:
    CalendarFormTest()
    {
        session.brewDay = 28;
        session.brewMonth = 1;
        session.brewYear = 2005;
    }

    // true selects bottling mode, which enables Auto.
    CalendarForm Bottling(const CalendarDate& date)
    {
        return CalendarForm(date, true, session, calendar, prompts, live);
    }

    LiveSettings live;
    CurrentSession session;
    FakeCalendar calendar;
    ScriptedPrompts prompts;
};

TEST_F(CalendarFormTest, OpensOnTheDateWithOneMonthAndOkTakesTheDayPickedWithItsWeekday)
{
    // false opens the brewing date form.
    CalendarForm form({2005, 3, 15}, false, session, calendar, prompts, live);
    FormDriver d(form);
    EXPECT_EQ(calendar.selection, (CalendarDate{2005, 3, 15}));
    EXPECT_EQ(calendar.months, std::vector<int>{1});
    EXPECT_EQ(d.Text(C::GrowShrink), "Grow");
    EXPECT_FALSE(form.TwoMonths());

    calendar.Pick({2005, 3, 22});
    EXPECT_EQ(d.Ok(), 1);
    // Tuesday 22 March 2005 carries weekday 2.
    EXPECT_EQ(form.Date(), (CalendarDate{2005, 3, 22, 2}));
}

TEST_F(CalendarFormTest, ADateTheCalendarRefusesLeavesItOnTodayAndOkTakesToday)
{
    // A zero date and 30 February are both refused by Select, so the calendar stays on today and
    // OK returns Friday 11 November 2011, weekday 5.
    for (const CalendarDate& refused : {CalendarDate{0, 0, 0}, CalendarDate{2005, 2, 30}}) {
        FakeCalendar fresh;
        CalendarForm form(refused, true, session, fresh, prompts, live);
        FormDriver d(form);
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(form.Date(), (CalendarDate{2011, 11, 11, 5}));
    }
}

// Grow and Shrink each switch the layout and reselect the form's own date, 15 March, discarding
// the days picked; End giving nullopt means the form is still open.
TEST_F(CalendarFormTest, GrowThenShrinkRestoresTheOpeningLayoutAndReselectsTheDate)
{
    CalendarForm form = Bottling({2005, 3, 15});
    FormDriver d(form);
    calendar.Pick({2005, 4, 2});
    d.Click(C::GrowShrink);
    EXPECT_TRUE(form.TwoMonths());
    EXPECT_EQ(d.Text(C::GrowShrink), "Shrink");
    EXPECT_EQ(calendar.months, (std::vector<int>{1, 2}));
    EXPECT_EQ(calendar.selection, (CalendarDate{2005, 3, 15}));

    calendar.Pick({2005, 4, 9});
    d.Click(C::GrowShrink);
    EXPECT_FALSE(form.TwoMonths());
    EXPECT_EQ(d.Text(C::GrowShrink), "Grow");
    EXPECT_EQ(calendar.months, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(calendar.selection, (CalendarDate{2005, 3, 15}));
    EXPECT_EQ(d.End(), std::nullopt);
}

TEST_F(CalendarFormTest, AutoWithoutPrimaryDaysSaysWhyAndChangesNothing)
{
    // Secondary days alone are not enough: with no primary days Auto warns and leaves the user's
    // pick selected.
    session.fermentation.primaryDays = 0;
    session.fermentation.secondaryDays = 14;
    CalendarForm form = Bottling({2005, 3, 15});
    FormDriver d(form);
    calendar.Pick({2005, 3, 20});
    d.Click(C::Auto);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kNoFermentationDays);
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(calendar.selection, (CalendarDate{2005, 3, 20}));
    // The dialog's date is still the caller's: Grow selects it again.
    d.Click(C::GrowShrink);
    EXPECT_EQ(calendar.selection, (CalendarDate{2005, 3, 15}));
    EXPECT_EQ(d.End(), std::nullopt);
}

TEST_F(CalendarFormTest, AutoProposesTheBrewingDatePlusTheFermentationDaysAndOkTakesIt)
{
    // 28 January plus 7 days is Friday 4 February 2005, weekday 5.
    session.fermentation.primaryDays = 7;
    session.fermentation.secondaryDays = 0;
    CalendarForm form = Bottling({0, 0, 0});
    FormDriver d(form);
    d.Click(C::Auto);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(calendar.selection, (CalendarDate{2005, 2, 4}));
    // The proposal is the dialog's date from now on.
    calendar.Pick({2005, 2, 10});
    d.Click(C::GrowShrink);
    EXPECT_EQ(calendar.selection, (CalendarDate{2005, 2, 4}));
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Date(), (CalendarDate{2005, 2, 4, 5}));
}

TEST_F(CalendarFormTest, AutoWithAnUndatedSessionLeavesTheSelection)
{
    // A zero brew month leaves the session undated, so Auto does nothing and shows no message; OK
    // keeps the pick, Monday 21 March, weekday 1.
    session.brewMonth = 0;
    session.fermentation.primaryDays = 7;
    CalendarForm form = Bottling({2005, 3, 15});
    FormDriver d(form);
    calendar.Pick({2005, 3, 21});
    d.Click(C::Auto);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(calendar.selection, (CalendarDate{2005, 3, 21}));
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Date(), (CalendarDate{2005, 3, 21, 1}));
}

TEST_F(CalendarFormTest, CancelOrEscapeAfterAutoEndWithZero)
{
    // 28 January plus 17 days is 14 February; Cancel and Escape still end with 0 after Auto has
    // moved the selection.
    session.fermentation.primaryDays = 10;
    session.fermentation.secondaryDays = 7;
    {
        CalendarForm form = Bottling({2005, 3, 15});
        FormDriver d(form);
        d.Click(C::Auto);
        EXPECT_EQ(calendar.selection, (CalendarDate{2005, 2, 14}));
        EXPECT_EQ(d.Cancel(), 0);
    }
    {
        CalendarForm form = Bottling({2005, 3, 15});
        FormDriver d(form);
        d.Click(C::Auto);
        EXPECT_EQ(d.Escape(), 0);
    }
}

TEST_F(CalendarFormTest, TheBrewingDateDialogHasNoAuto)
{
    session.fermentation.primaryDays = 7;
    CalendarForm form({2005, 3, 15}, false, session, calendar, prompts, live);
    FormDriver d(form);
    // In the brewing date form Auto neither moves the selection nor shows a message.
    d.Click(C::Auto);
    EXPECT_EQ(calendar.selection, (CalendarDate{2005, 3, 15}));
    EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
