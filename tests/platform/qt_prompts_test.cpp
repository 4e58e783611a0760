// The questions of the Qt prompts: the four-answer one (Yes, Yes to All, No
// and Cancel) and Yes and No with No the default, with no way out but their
// buttons.

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/qt_prompts.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

class QtPromptsQuestion : public WindowTest {};

QAbstractButton* ButtonOf(QWidget* dialog, QMessageBox::StandardButton which)
{
    auto* box = qobject_cast<QMessageBox*>(dialog);
    return box != nullptr ? box->button(which) : nullptr;
}

TEST_F(QtPromptsQuestion, YesToAllIsAnAnswerAndOnlyTheButtonsEndTheQuestion)
{
    QtPrompts qtPrompts;
    struct Case {
        QMessageBox::StandardButton clicked;
        MessageAnswer answer;
    };
    for (const Case c : {Case{QMessageBox::Yes, MessageAnswer::Yes}, Case{QMessageBox::YesToAll, MessageAnswer::YesToAll},
                         Case{QMessageBox::No, MessageAnswer::No}, Case{QMessageBox::Cancel, MessageAnswer::Cancel}}) {
        ExpectModal([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm Database Item Replacement"));
            EXPECT_EQ(box->buttons().size(), 4);
            ASSERT_NE(ButtonOf(box, QMessageBox::YesToAll), nullptr);
            EXPECT_EQ(ButtonOf(box, QMessageBox::YesToAll)->text(), QStringLiteral("Yes to &All"));
            EXPECT_EQ(box->defaultButton(), ButtonOf(box, QMessageBox::Yes));
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_TRUE(box->isVisible());
            EXPECT_FALSE(box->close());
            EXPECT_TRUE(box->isVisible());
            QTest::mouseClick(ButtonOf(box, c.clicked), Qt::LeftButton);
        });
        EXPECT_EQ(qtPrompts.Message("Pale US", "Confirm Database Item Replacement",
                                    MessageButtons::YesYesToAllNoCancel, MessageIcon::None),
                  c.answer);
    }
}

// A question whose Yes cannot be undone: No is the default, so Enter answers
// No; Yes must be clicked, and Escape does not end it.
TEST_F(QtPromptsQuestion, EnterAnswersNoWhereNoIsTheDefault)
{
    QtPrompts qtPrompts;
    struct Case {
        bool enter;
        QMessageBox::StandardButton clicked;
        MessageAnswer answer;
    };
    for (const Case c : {Case{true, QMessageBox::NoButton, MessageAnswer::No},
                         Case{false, QMessageBox::Yes, MessageAnswer::Yes},
                         Case{false, QMessageBox::No, MessageAnswer::No}}) {
        ExpectModal([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->buttons().size(), 2);
            ASSERT_NE(ButtonOf(box, QMessageBox::Yes), nullptr);
            EXPECT_EQ(box->defaultButton(), ButtonOf(box, QMessageBox::No));
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_TRUE(box->isVisible());
            if (c.enter)
                QTest::keyClick(box, Qt::Key_Return);
            else
                QTest::mouseClick(ButtonOf(box, c.clicked), Qt::LeftButton);
        });
        EXPECT_EQ(qtPrompts.Message("Finalize this brewing session?", "Kettrel", MessageButtons::YesNoDefaultNo,
                                    MessageIcon::Warning),
                  c.answer);
    }
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
