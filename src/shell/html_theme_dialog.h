#pragma once
// The HTML theme dialog: edits the current theme's colours, table options
// and name, applies the preset themes, saves and loads theme files and
// writes the default theme. Changes reach the current theme only through OK.

#include <QDialog>

#include <cstdint>
#include <functional>

#include "platform/change_guard.h"
#include "shell/html_theme_editor.h"

namespace Ui {
class HtmlThemeDialog;
}

namespace kettrel {

class Prompts;
struct ProgramState;
struct WindowContext;

class HtmlThemeDialog : public QDialog {
public:
    // showHelp opens the program's help at a topic (none: the Help button does nothing).
    HtmlThemeDialog(ProgramState& state, Prompts& prompts, HtmlThemeRecord& currentTheme, QWidget* owner,
                    std::function<void(int32_t topic)> showHelp = {});
    ~HtmlThemeDialog() override;

    const HtmlThemeEditor& Editor() const { return editor_; }

    // Cancel and Escape: the current theme as it was when the dialog opened.
    void reject() override;

private:
    void ShowTheme();
    void PaintSamples();
    void EnableBorderColour();
    void SampleEdited(int ctrlId);

    std::unique_ptr<Ui::HtmlThemeDialog> ui_;
    ProgramState& state_;
    Prompts& prompts_;
    HtmlThemeRecord& current_;
    std::function<void(int32_t)> showHelp_;
    HtmlThemeEditor editor_;
    ChangeGuard guard_;
};

// Runs the dialog over context.owner on the current theme: 1 when closed
// with OK, 0 with Cancel.
int RunHtmlThemeDialog(const WindowContext& context);

}  // namespace kettrel
