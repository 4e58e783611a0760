#pragma once
// What every window opens with. A window's entry function takes one
// WindowContext and what the window itself works on:
//
//     int RunMaltEntryDialog(const WindowContext& context, MaltRecord& record);
//
// The context carries the program state the window may need, the ports the
// window and its form talk through (prompts, context help, the printer
// chooser, the clipboard) and the screen colours; `owner` is the window it is
// modal to. A window that opens another hands on Over(itself).

#include <functional>
#include <memory>

class QWidget;

namespace kettrel {

class Clipboard;
class ContextHelp;
class PrinterChooser;
class Prompts;
class ScreenColourBrushes;
struct ProgramState;

struct WindowContext {
    ProgramState& state;
    Prompts& prompts;
    // None: Help buttons do nothing.
    ContextHelp* help = nullptr;
    // None: the windows that copy say the clipboard cannot be had.
    Clipboard* clipboard = nullptr;
    // The program's brushes of the screen colours; none (or not made yet):
    // a window makes the ones it paints with.
    const ScreenColourBrushes* colours = nullptr;
    // The printer a Print button prints on, asked for over a window; none:
    // the printer dialog (a PDF file when no printer is set up).
    std::function<std::unique_ptr<PrinterChooser>(QWidget* over)> printers;
    QWidget* owner = nullptr;

    // The same context for a window opened over `window`.
    WindowContext Over(QWidget* window) const;
    // The printer chooser of a Print button in `window`.
    std::unique_ptr<PrinterChooser> PrintersOver(QWidget* window) const;
    void ShowHelp(int topic) const;
};

}  // namespace kettrel
