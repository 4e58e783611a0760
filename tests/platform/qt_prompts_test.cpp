// The questions of the Qt prompts: the four-answer one (Yes, Yes to All, No
// and Cancel) and Yes and No with No the default, with no way out but their
// buttons; and where the folder browser starts.

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <vector>

#include "base/file_io.h"
#include "platform/qt_prompts.h"
#include "support/temp_folder.h"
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

// The folder browser of the folder settings starts in the folder typed
// there, or, when that is not there (renamed away, a file in its place),
// in the nearest folder above it that is: never in the folder the last
// dialog showed.
TEST_F(QtPromptsQuestion, TheFolderBrowserStartsInTheNearestFolderThatIsThere)
{
    QtPrompts qtPrompts;
    TempFolder folder;
    const std::string exports = folder.File("Exports");
    std::filesystem::create_directories(exports + "/2026");
    ASSERT_TRUE(WriteFileSafely(exports + "/Notes", std::vector<uint8_t>{'x'}));
    struct Case {
        std::string start;
        std::string shown;
    };
    const Case cases[] = {
        {exports + "/2026/", exports + "/2026"},
        {exports + "/2027/", exports},
        {exports + "/2027/May/", exports},
        {exports + "/Notes/", exports},
        {exports + "/Notes", exports},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        ExpectModal([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            EXPECT_EQ(files->directory().absolutePath().toStdString(), c.shown);
            files->reject();
        });
        EXPECT_EQ(qtPrompts.BrowseFolder("Choose a folder", c.start), std::nullopt);
        EXPECT_EQ(PendingModals(), 0);
    }
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
