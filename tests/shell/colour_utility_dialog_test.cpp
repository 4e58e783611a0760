// The colour spectrum utility as the settings open it: its menu routed to
// the form, the list laid out and selectable, the shown-only fields, the
// warnings in red, Help, and OK remembering the place.

#include "shell/colour_utility_dialog.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include "base/canvas.h"
#include "base/help.h"
#include "model/window_placement.h"
#include "platform/colour_swatch.h"
#include "platform/controls.h"
#include "platform/tab_list_box.h"
#include "platform/window_context.h"
#include "shell/colour_utility_form.h"
#include "shell/program_state.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = ColourUtilityForm::Ctrl;

// Records every topic id that ShowTopic receives, in call order, so a test can check that Help
// asked for exactly one topic. ShowContents does nothing.
class TopicLog : public ContextHelp {
public:
    void ShowTopic(int32_t topic) override { topics.push_back(topic); }
    void ShowContents() override {}

    std::vector<int32_t> topics;
};

// The constructor points the program folder at a temporary folder, so anything the dialog writes
// lands there. It fills the built-in table and sets the texts that the Author and Version fields
// show.
class ColourUtilityDialogTest : public WindowTest {
protected:
    ColourUtilityDialogTest()
    {
        state.programFolder = folder.Path() + "/";
        InitBuiltinColorTable(state.colorTable.entries);
        SetText(state.colorTable.texts.author, "Kettrel");
        SetText(state.colorTable.texts.version, "1.0");
    }

    // Queues `answer` to run once the modal dialog is up, runs the dialog through its context with
    // the logging help, and returns the dialog's result. Once it returns, no modal may still be
    // pending.
    int Run(std::function<void(QWidget* dialog)> answer)
    {
        ExpectModal(std::move(answer));
        const int result = RunColourUtilityDialog(WindowContext{.state = state, .prompts = prompts, .help = &help});
        EXPECT_EQ(PendingModals(), 0);
        return result;
    }
    static TabListBox* List(QWidget* dialog) { return FindControl<TabListBox>(dialog, C::List); }
    // Finds a menu action by the control id stored in its kCtrlIdProperty and returns null when
    // none matches. Callers therefore assert non-null before they trigger it.
    static QAction* MenuCommand(QWidget* dialog, int ctrl)
    {
        for (QAction* action : dialog->findChildren<QAction*>()) {
            if (action->property(kCtrlIdProperty).toInt() == ctrl)
                return action;
        }
        return nullptr;
    }

    TempFolder folder;
    TopicLog help;
};

TEST_F(ColourUtilityDialogTest, TheMenuListAndFieldsReachTheForm)
{
    const int result = Run([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Kettrel Color Spectrum Utility");
        // The menu, in its order, with its separators.
        const QList<QMenu*> menus = dialog->findChildren<QMenu*>();
        ASSERT_EQ(menus.size(), 1);
        EXPECT_EQ(menus[0]->title(), "&File");
        QStringList items;
        for (QAction* a : menus[0]->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_EQ(items, (QStringList{"&Load LDT File", "Load File From &Tab Delineated Text",
                                      "Load File From &JPG Image", "-", "&Save As LDT File",
                                      "Save As &Default, \"kt_lovrgb.ldt\"", "-", "&Reset From Kettrel Executable"}));

        // One line per table entry (400). The list's tab stops must match the five columns of each
        // line.
        ASSERT_EQ(List(dialog)->LineCount(), 400);
        EXPECT_EQ(List(dialog)->TabStops(), (std::vector<int>{65, 105, 145, 185, 225}));
        // Rows count from 0 but the Index field shows them from 1, so row 19 shows "20".
        List(dialog)->setCurrentRow(19);  // 2.0 SRM: (248, 247, 83)
        EXPECT_EQ(ControlText(dialog, C::Index), "20");
        EXPECT_EQ(FindControl<ColourSwatch>(dialog, C::RawRgb)->Colour(), RgbWord(248, 247, 83));
        ReplaceText(dialog, C::Red, QStringLiteral("120"));
        EXPECT_EQ(List(dialog)->Line(19), "SRM =  2.00\tR = 120\tG = 247\tB = 83\tA = 90");
        EXPECT_EQ(List(dialog)->Selected(), 19);
        // Once left, the field shows what the entry holds: 300 is too large,
        // the 30 typed before it stands.
        ReplaceText(dialog, C::Red, QStringLiteral("300"));
        LeaveField(dialog, C::Red);
        EXPECT_EQ(ControlText(dialog, C::Red), "30");
        EXPECT_EQ(List(dialog)->Line(19), "SRM =  2.00\tR = 30\tG = 247\tB = 83\tA = 90");
        // Spinning Blue steps entry 19 from 83 to 84. After a step the field is padded to three
        // characters, " 84".
        SpinUp(dialog, C::Blue);
        EXPECT_EQ(ControlText(dialog, C::Blue), " 84");

        // The number and the colour only show the entry.
        TypeInto(dialog, C::Index, QStringLiteral("5"));
        EXPECT_EQ(ControlText(dialog, C::Index), "20");
        TypeInto(dialog, C::Colour, QStringLiteral("x"));
        EXPECT_EQ(ControlText(dialog, C::Colour), "2.00");

        // A menu command: the reset asks, then shows the built-in table from entry 0.
        ASSERT_NE(MenuCommand(dialog, C::Reset), nullptr);
        // One Yes answers the reset question. It is the only message of the test, because after
        // the reset the working table equals the one found at opening, so Cancel asks nothing.
        prompts.messageAnswers.push_back(MessageAnswer::Yes);
        MenuCommand(dialog, C::Reset)->trigger();
        EXPECT_EQ(List(dialog)->Line(19), "SRM =  2.00\tR = 248\tG = 247\tB = 83\tA = 90");
        EXPECT_EQ(List(dialog)->Selected(), 0);
        EXPECT_EQ(ControlText(dialog, C::Index), "1");
        Click(dialog, C::Cancel);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

// With remembered positions on, the dialog opens at the stored slot. OK writes the slot back with
// the same left and top and the dialog's frame width.
TEST_F(ColourUtilityDialogTest, OkMakesTheWorkingTableLiveAndRemembersThePlace)
{
    state.liveSettings.rememberWindowPositions = 1;
    state.windowPositions.slots[kSlotColorUtilityDialog] = {120, 90, 121, 91};
    int width = 0;
    const int result = Run([&](QWidget* dialog) {
        ReplaceText(dialog, C::Blue, QStringLiteral("9"));
        width = dialog->frameGeometry().width();
        // Blue 230 becomes 9, a change, so OK asks first and Yes lets it return 1 and make the
        // table live.
        prompts.messageAnswers.push_back(MessageAnswer::Yes);
        Click(dialog, C::Ok);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(state.colorTable.entries[0].blue, 9);
    const WindowRect& place = state.windowPositions.slots[kSlotColorUtilityDialog];
    EXPECT_EQ(place.left, 120);
    EXPECT_EQ(place.top, 90);
    EXPECT_EQ(place.right - place.left, width);
}

TEST_F(ColourUtilityDialogTest, HelpOpensItsTopicAndWarningsStandOutInRed)
{
    Run([&](QWidget* dialog) {
        Click(dialog, C::Help);
        // Controls 1773 and 1774 must be drawn in (200, 0, 0).
        for (const int id : {1773, 1774})
            EXPECT_EQ(FindControl(dialog, id)->palette().color(QPalette::WindowText), QColor(200, 0, 0)) << id;
        EXPECT_EQ(ControlText(dialog, 1773), "YOU SHOULD UNDERSTAND WHAT THIS UTILITY AFFECTS BEFORE USING IT!");
        Click(dialog, C::Cancel);
    });
    // The one Help click logged exactly one topic.
    EXPECT_EQ(help.topics, std::vector<int32_t>{70001});
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
