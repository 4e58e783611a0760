// The four-answer question of the Qt prompts: Yes, Yes to All, No and Cancel,
// with no way out but its buttons.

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

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
