#pragma once
// The main window "Kettrel Version 1.8.a": the menu bar and the launch pad of
// 22 pictures on a background picture, 640 by 480 and not resizable (it can
// be maximised, which centres the launch pad). Its whole start-up runs while it is
// constructed (RunMainWindowStartup below); closing it runs the shutdown, which
// the recipe and session windows can stop. Its commands come from the menu,
// launch-pad clicks and other windows (SendCommand), and open the tools.
//
// The tool windows and modal dialogs of the program are made by factories
// the subsystems register with it (platform/window_registry.h,
// RegisterProgramWindows), every one of them at start-up. A modeless tool tells
// the main window that it closes by sending its closed notice (6000 to
// 6024) through the sender its factory is given before it is destroyed.

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/bmp_drawing.h"
#include "platform/modeless_window_list.h"
#include "platform/qt_clipboard.h"
#include "platform/screen_colours.h"
#include "platform/window_context.h"
#include "platform/window_registry.h"
#include "shell/launch_pad.h"
#include "shell/main_commands.h"
#include "shell/main_menu.h"

class QAction;
class QMenu;

namespace kettrel {

struct ProgramState;
class Prompts;
class ContextHelp;
class LaunchPadView;

class MainWindow : public QMainWindow, public WindowRegistry, private MainWindowHost {
    Q_OBJECT
public:
    // Runs the start-up with `currentDirectory` as the program folder (the
    // search path of the small images points into it already).
    MainWindow(ProgramState& state, Prompts& prompts, ContextHelp& help, const std::string& currentDirectory);
    // Windows still open in their slots go with it, without being asked.
    ~MainWindow() override;

    // A command, launch-pad click or closed notice, handled at once.
    void SendCommand(uint16_t command);

    // WindowRegistry: a tool without a factory, or a dialog without a
    // runner, opens nothing.
    void SetToolWindowFactory(MainTool tool, ToolWindowFactory make) override;
    void SetModalDialogRunner(MainModal dialog, ModalDialogRunner run) override;
    // Whether a tool has its factory, a dialog its runner.
    bool HasToolWindow(MainTool tool) const;
    bool HasModalDialog(MainModal dialog) const;
    // What a window opened from the main window opens with: over it.
    WindowContext Context();

    ModelessWindowList& WindowList() { return windows_; }
    const ScreenColourBrushes& Brushes() const { return brushes_; }
    // The system settings dialog rebuilds the brushes when a colour changes.
    ScreenColourBrushes& Brushes() { return brushes_; }
    // The small images many windows share: read when a window first asks
    // for them, so that they do not hold up the first paint, then kept.
    const SharedButtonImages& SharedImages();

    // The launch pad: its pictures and where the last paint put it.
    const LaunchPad& Pad() const { return pad_; }
    QWidget* LaunchPadWidget() const;
    // The menu items that send a command (an item may be in several menus).
    std::vector<QAction*> CommandActions(uint16_t command);
    // True once the run has ended: the shutdown completed, or start-up asked
    // the program to end.
    bool Ended() const { return ended_; }

Q_SIGNALS:
    // After every paint of the launch pad.
    void LaunchPadPainted();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class LaunchPadView;

    void BuildMenus();
    void BuildMenu(QMenu* menu, std::span<const MenuEntry> entries);
    void TrackShowState();
    void KeepFixedSize();
    void PaintLaunchPad(QWidget& view);
    void ClickLaunchPad(int x, int y);

    // MainWindowHost
    void CreateScreenColourBrushes() override;
    void MoveMainWindow(int32_t left, int32_t top) override;
    uint32_t ActiveCaptionColour() override;
    void UsableScreenSize(int32_t& width, int32_t& height) override;
    std::vector<WindowRect> ScreenAreas() override;
    void CreateToolWindow(MainTool tool) override;
    void BringToolWindowForward(MainTool tool) override;
    void EmptyWindowSlot(ModelessSlot slot) override;
    void RunModalDialog(MainModal dialog) override;
    void InvalidateMainWindow() override;
    void CloseMainWindow() override;
    void AskToolWindowToClose(MainTool tool) override;
    WindowRect MainWindowRect() override;
    void DeleteScreenColourBrushes() override;

    ProgramState& state_;
    Prompts& prompts_;
    ContextHelp& help_;
    std::optional<SharedButtonImages> images_;
    LaunchPad pad_;
    ModelessWindowList windows_;
    ScreenColourBrushes brushes_;
    QtClipboard clipboard_;
    std::array<ToolWindowFactory, kMainToolCount> toolFactories_;
    std::array<ModalDialogRunner, kMainModalCount> modalRunners_;
    std::vector<std::pair<QMenu*, std::span<const MenuEntry>>> unbuiltMenus_;
    std::vector<std::pair<uint16_t, QAction*>> actions_;
    LaunchPadView* view_ = nullptr;
    bool backgroundLoadPending_ = false;
    bool ended_ = false;
    // While the shutdown asks the document windows, a second close waits.
    bool shuttingDown_ = false;
};

// Has every subsystem register its windows with the main window.
void RegisterProgramWindows(MainWindow& window);

// The parts of the state the main window's commands change.
MainCommandParts MainCommandPartsOf(ProgramState& state);

// The start-up and shutdown act on the whole program; `host` is the main
// window, or a stand-in in tests.
//
// The start-up, in order: the program folder (the current directory and a
// '/'), the default folders, the HTML theme, the calculators' remembered
// inputs, the window positions, the settings (see RunStartupSettings), the
// launch-pad buttons of the artwork theme, the brushes, the window's place
// (as remembered, or centred when it would not be seen there),
// the water profiles, the caption colour, the background picture, the
// starting values of two tools, the usable screen and the colour table.
//
// Everything that fails is reported as its reader does; start-up always runs
// to its end. When the main settings file was missing or short it has asked
// the program to end (ProgramState::mainSettingsReadOk is false): the window
// is still shown, and the run then ends without the shutdown.
void RunMainWindowStartup(ProgramState& state, Prompts& prompts, MainWindowHost& host, LaunchPad& pad,
                          const std::string& currentDirectory);

// The shutdown asked for by closing the main window. The recipe window, the
// session window, the water profile tool and the mash designer are asked to
// close, in that order, when open, and again until none of them is open (a
// save question is modal to its own window, so the launch pad may open one
// meanwhile). The first window asked that stays open (Cancel to its save
// question, a page it waits for) stops the shutdown there, before any other
// is asked: false, nothing written.
// Another window's own close cannot stop it. Otherwise the main window's
// rectangle, the dialog positions and (while folder tracking is on) the
// default folders are written, the artwork, the water profiles, the open
// flags and the brushes are released, and the program is asked to end: true.
bool RunMainWindowShutdown(ProgramState& state, Prompts& prompts, MainWindowHost& host, LaunchPad& pad);

}  // namespace kettrel
