// The frame of the main window's tools: OK closes and remembers the
// position, Escape and the close box close without remembering, the main
// window hears once that the tool closed, and a result shown read-only
// cannot be typed over.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/tool_form.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/tool_window.h"
#include "platform/window_context.h"
#include "platform/window_registry.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

// Control id of the result field, matched to its widget through the ctrlId property.
constexpr int kResult = 4100;

class OneFigureForm final : public ToolForm {
public:
    explicit OneFigureForm(const LiveSettings& live) : ToolForm(live, 0, false) {}
    // Open puts "1.050" into kResult, which the window shows in its read-only field.
    FormUpdate Open() override
    {
        FormUpdate u;
        u.PutText(kResult, "1.050");
        return u;
    }
};

class OneFigureWindow final : public ToolWindow {
public:
    OneFigureWindow(const WindowContext& context, std::function<void()> closed)
        : ToolWindow(context, std::move(closed)), form_(context.state.liveSettings)
    {
        // Widgets made with this window as parent are deleted by Qt along with it.
        auto* layout = new QVBoxLayout(this);
        auto* result = new QLineEdit(this);
        result->setProperty("ctrlId", kResult);
        result->setReadOnly(true);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setProperty("ctrlId", kToolOk);
        ok->setDefault(true);
        layout->addWidget(result);
        layout->addWidget(ok);
        // Bind joins the form to the controls tagged with ctrlId and to the saved-position slot
        // kSlotAlcoholDialog that Remembered reads.
        Bind(form_, kSlotAlcoholDialog);
    }

private:
    OneFigureForm form_;
};

// Keeps the tool factory it is given so the test can call it; modal runners are ignored.
class RecordingRegistry : public WindowRegistry {
public:
    std::optional<ToolWindowFactory> factory;
    void SetToolWindowFactory(MainTool, ToolWindowFactory make) override { factory = std::move(make); }
    void SetModalDialogRunner(MainModal, ModalDialogRunner) override {}
};

class ToolWindowTest : public WindowTest {
protected:
    // Position remembering is on so that OK has a position to store.
    ToolWindowTest() { state.liveSettings.rememberWindowPositions = 1; }

    // A QPointer becomes null once Qt deletes the window, which lets tests see that closing
    // destroys it.
    QPointer<QWidget> Open()
    {
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        QWidget* window = new OneFigureWindow(context, [this] { ++closedNotices; });
        window->show();
        return window;
    }
    bool Remembered() const
    {
        // A slot whose left and right differ is taken as a stored position.
        const WindowRect& r = state.windowPositions.slots[kSlotAlcoholDialog];
        return r.right != r.left;
    }

    int closedNotices = 0;
};

TEST_F(ToolWindowTest, OkRemembersThePositionEscapeAndTheCloseBoxDoNot)
{
    QPointer<QWidget> window = Open();
    static_cast<QDialog*>(window.data())->reject();  // Escape
    // Deletion is deferred; flushing DeferredDelete events makes the QPointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(closedNotices, 1);
    EXPECT_FALSE(Remembered());

    window = Open();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(closedNotices, 2);
    EXPECT_FALSE(Remembered());

    window = Open();
    Click(window, kToolOk);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(closedNotices, 3);
    EXPECT_TRUE(Remembered());
}

TEST_F(ToolWindowTest, AResultCannotBeTypedOver)
{
    QPointer<QWidget> window = Open();
    // Typing into the read-only field must leave the text Open put there.
    TypeInto(window, kResult, "9");
    EXPECT_EQ(ControlText(window, kResult), "1.050");
    window->close();
}

TEST_F(ToolWindowTest, TheRegisteredToolTellsTheMainWindowItClosed)
{
    RecordingRegistry registry;
    RegisterToolWindow(registry, MainTool::Alcohol, [](const WindowContext& context, std::function<void()> closed) {
        return new OneFigureWindow(context, std::move(closed));
    });
    ASSERT_TRUE(registry.factory);
    std::vector<uint16_t> sent;
    const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
    // The registered factory wraps the closed callback so that closing sends the Alcohol tool's
    // first closed-notice command, once.
    QPointer<QWidget> window = (*registry.factory)(context, [&](uint16_t command) { sent.push_back(command); });
    window->show();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sent, (std::vector<uint16_t>{MainToolInfoOf(MainTool::Alcohol).closedNotices[0]}));
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
