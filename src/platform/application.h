#pragma once
// Setting up the Qt application, for the program's main and the window tests.
//
//     ChooseDisplay(Display::Screen);   // before the QApplication exists
//     QApplication app(argc, argv);     // the program: StartApplication
//     PrepareApplication();             // right after
//
// The program ends only when its main window asks for it (Prompts::
// RequestQuit), not when its last window closes.

#include <memory>

class QApplication;

namespace kettrel {

enum class Display {
    // The screen. On Linux the X11 platform, so that windows can be placed
    // where the program puts them; QT_QPA_PLATFORM still wins when it is set.
    Screen,
    // No display at all, for tests.
    Offscreen,
};

// Also keeps the menu bar in the main window (no global menu service).
void ChooseDisplay(Display display);

// The program's exit code when it has no display to show its windows on.
inline constexpr int kNoDisplayExitCode = 1;

// The application on the display ChooseDisplay chose. When that display
// cannot be opened (no DISPLAY, or no X server behind it) the program ends
// here with kNoDisplayExitCode after one line on the standard error saying
// that it needs a graphical display, in place of Qt's messages and abort.
// `argc` must outlive the application.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

// Puts the process's numeric locale back to "C" (Qt sets every category from
// the environment when it starts), keeps the application running when its
// last window closes, and sets the program's style (the platform's, with a
// drawn menu bar chevron).
void PrepareApplication();

// Only the locale part, for code that changed the locale.
void UseCNumericLocale();

}  // namespace kettrel
