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

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace kettrel {

class Clipboard;
class ContextHelp;
class PrinterChooser;
class Prompts;
class ScreenColourBrushes;
struct PrintState;
struct ProgramState;
struct SessionBottlingRecord;
struct SessionFermentationRecord;
struct SessionNotes;
struct SimpleMashSchedule;
struct WindowContext;

// The printouts of the Print buttons of the session's pages and of the
// simple mash page (the reports sit above the pages), each run over the
// page's context on the printer chosen there. The pages hand in what they
// show. None: the page's Print button stays disabled.
struct PagePrintouts {
    std::function<void(const WindowContext& context, PrintState& print, PrinterChooser& printers,
                       const SessionFermentationRecord& fermentation)>
        fermentation;
    std::function<void(const WindowContext& context, PrintState& print, PrinterChooser& printers,
                       const SessionBottlingRecord& bottling)>
        bottling;
    std::function<void(const WindowContext& context, PrintState& print, PrinterChooser& printers,
                       const SessionNotes& notes)>
        notes;
    // Origin 1 from the recipe's simple mash page, 0 from the session's.
    std::function<void(const WindowContext& context, PrintState& print, PrinterChooser& printers,
                       const SimpleMashSchedule& schedule, uint8_t origin)>
        mashDetails;
    std::function<void(const WindowContext& context, PrintState& print, PrinterChooser& printers)> inventory;
    std::function<void(const WindowContext& context, PrintState& print, PrinterChooser& printers)> efficiency;
};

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
    // The recipe outputs' Print / Export command (the reports sit above the
    // windows that offer it), run over context.owner; origin 0 from the
    // recipe window, 1 from the session's recipe page. None: not available.
    std::function<void(const WindowContext& context, uint8_t origin)> printOrExportRecipe;
    // The session window's Print / Export command, run over context.owner.
    // None: this build writes none of the session's outputs, and the
    // command stays disabled.
    std::function<void(const WindowContext& context)> printOrExportSession;
    // The shell's dialogs the reports open, over context.owner. None: not
    // available. The HTML theme dialog; the reminder that a page's chart
    // image was written beside it (shown while its reminder is on).
    std::function<void(const WindowContext& context)> openHtmlThemes;
    std::function<void(const WindowContext& context, const std::string& mashJpgName)> remindMashChartImage;
    // The same after a session page, for the charts that were written.
    std::function<void(const WindowContext& context, bool mashWritten, bool waterWritten,
                       const std::string& mashJpgName, const std::string& waterJpgName)>
        remindChartImages;
    PagePrintouts pagePrintouts;

    // The same context for a window opened over `window`.
    WindowContext Over(QWidget* window) const;
    // The printer chooser of a Print button in `window`.
    std::unique_ptr<PrinterChooser> PrintersOver(QWidget* window) const;
    void ShowHelp(int topic) const;
};

}  // namespace kettrel
