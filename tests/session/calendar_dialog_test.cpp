// The date dialog as a window: its calendar takes the day, Grow shows a
// second month beside the first, and the close box cancels. Its rules are
// the form's tests.

#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/month_calendar.h"
#include "platform/window_context.h"
#include "session/calendar_dialog.h"
#include "session/calendar_form.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = CalendarForm::Ctrl;

// The owner window holds a "Pick It!" button used as the dialog's anchor. Remembering window
// positions is switched on so tests can see which slot a dialog writes.
class CalendarDialogTest : public WindowTest {
protected:
    // The button is parented to owner, so Qt deletes it with owner; owner is built first because
    // it is declared first.
    CalendarDialogTest() : anchor(new QPushButton("Pick It!", &owner))
    {
        state.liveSettings.rememberWindowPositions = 1;
        owner.resize(600, 400);
        owner.show();
    }

    // forBottling picks the bottling dialog, the one with Auto and its own position slot.
    int Run(CalendarDate& date, bool forBottling)
    {
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, &owner};
        return RunUserDateDialog(context, anchor, date, forBottling);
    }

    static MonthCalendarPair* CalendarOf(QWidget* dialog) { return dialog->findChild<MonthCalendarPair*>(); }

    QWidget owner;
    QPushButton* anchor;
};

TEST_F(CalendarDialogTest, OkReturnsTheDayPickedInTheCalendarAndRemembersThePosition)
{
    // The callback drives the dialog while it is open and modal.
    ExpectModal([](QWidget* dialog) {
        MonthCalendarPair* calendar = CalendarOf(dialog);
        ASSERT_NE(calendar, nullptr);
        EXPECT_EQ(calendar->Day(), (CalendarDay{2005, 3, 15}));
        EXPECT_FALSE(calendar->SecondMonth()->isVisible());
        // The brewing date dialog has no Auto button.
        EXPECT_EQ(FindControlIfAny(dialog, C::Auto), nullptr);
        // The user moves the selection on by a day with the keyboard.
        QTest::keyClick(calendar->FirstMonth()->findChild<QTableView*>(), Qt::Key_Right);
        Click(dialog, C::Ok);
    });
    CalendarDate date{2005, 3, 15};
    EXPECT_EQ(Run(date, false), 1);
    // The date comes back with its weekday counted from Sunday as 0, so Wednesday 16 March 2005
    // carries 3.
    EXPECT_EQ(date, (CalendarDate{2005, 3, 16, 3}));
    // OK stores the position in the plain date slot only.
    EXPECT_NE(state.windowPositions.slots[kSlotUserDateDialog].right, 0);
    EXPECT_EQ(state.windowPositions.slots[kSlotUserBottleDateDialog].right, 0);
}

TEST_F(CalendarDialogTest, GrowShowsTheNextMonthBesideAndShrinkPutsTheDialogBack)
{
    // Brewed 28 January 2005 with 10 + 7 fermentation days, so Auto proposes 14 February.
    state.session.brewDay = 28;
    state.session.brewMonth = 1;
    state.session.brewYear = 2005;
    state.session.fermentation.primaryDays = 10;
    state.session.fermentation.secondaryDays = 7;
    ExpectModal([](QWidget* dialog) {
        MonthCalendarPair* calendar = CalendarOf(dialog);
        QApplication::processEvents();
        // The opening geometry is kept so Grow can be checked to keep the top left corner and
        // Shrink to restore the whole rectangle.
        const QRect opening = dialog->geometry();
        Click(dialog, C::GrowShrink);
        QApplication::processEvents();
        EXPECT_TRUE(calendar->SecondMonth()->isVisible());
        EXPECT_EQ(ControlText(dialog, C::GrowShrink), "Shrink");
        EXPECT_GT(dialog->width(), opening.width());
        EXPECT_EQ(dialog->geometry().topLeft(), opening.topLeft());
        // With March in the first month, the second shows April.
        EXPECT_EQ(calendar->SecondMonth()->monthShown(), 4);
        EXPECT_EQ(calendar->SecondMonth()->yearShown(), 2005);

        // Turning the second month's page turns the first's.
        calendar->SecondMonth()->showNextMonth();
        EXPECT_EQ(calendar->FirstMonth()->monthShown(), 4);

        // Auto selects 14 February and shows February and March.
        Click(dialog, C::Auto);
        EXPECT_EQ(calendar->Day(), (CalendarDay{2005, 2, 14}));
        EXPECT_EQ(calendar->FirstMonth()->monthShown(), 2);
        EXPECT_EQ(calendar->SecondMonth()->monthShown(), 3);

        Click(dialog, C::GrowShrink);
        QApplication::processEvents();
        EXPECT_FALSE(calendar->SecondMonth()->isVisible());
        EXPECT_EQ(ControlText(dialog, C::GrowShrink), "Grow");
        EXPECT_EQ(dialog->geometry(), opening);
        Click(dialog, C::Ok);
    });
    CalendarDate date{2005, 3, 15};
    EXPECT_EQ(Run(date, true), 1);
    // Monday 14 February carries weekday 1, and only the bottling slot gets the position.
    EXPECT_EQ(date, (CalendarDate{2005, 2, 14, 1}));
    EXPECT_NE(state.windowPositions.slots[kSlotUserBottleDateDialog].right, 0);
    EXPECT_EQ(state.windowPositions.slots[kSlotUserDateDialog].right, 0);
}

TEST_F(CalendarDialogTest, TheCloseBoxCancelsAndLeavesTheDateAndThePosition)
{
    ExpectModal([](QWidget* dialog) {
        // The keyboard change is made and then discarded: closing returns 0 with the date and
        // position slot untouched.
        QTest::keyClick(CalendarOf(dialog)->FirstMonth()->findChild<QTableView*>(), Qt::Key_Right);
        EXPECT_TRUE(dialog->close());
    });
    CalendarDate date{2005, 3, 15};
    EXPECT_EQ(Run(date, false), 0);
    EXPECT_EQ(date, (CalendarDate{2005, 3, 15}));
    EXPECT_EQ(state.windowPositions.slots[kSlotUserDateDialog].right, 0);
}

TEST_F(CalendarDialogTest, AnEmptyDateOpensOnToday)
{
    ExpectModal([](QWidget* dialog) { Click(dialog, C::Ok); });
    // A zero date makes the dialog open on today; only year, month and day are compared because
    // the weekday depends on the day the test runs.
    CalendarDate date{0, 0, 0};
    EXPECT_EQ(Run(date, true), 1);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(date.year, today.year());
    EXPECT_EQ(date.month, today.month());
    EXPECT_EQ(date.day, today.day());
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
