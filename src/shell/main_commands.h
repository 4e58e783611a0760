#pragma once
// The main window's commands and its bookkeeping of the windows it opens,
// without a widget: what each menu item, launch-pad picture and closed
// notice does to the documents and the open windows, the questions it asks,
// and which window it asks the window layer to open, bring forward or close.
//
// The window layer implements MainWindowHost with the real windows, which
// each subsystem registers.

#include <cstdint>
#include <vector>

#include "model/system_files.h"
#include "model/tool_windows.h"

namespace kettrel {

class Prompts;
class ContextHelp;
struct CurrentRecipe;
struct CurrentSession;
struct LiveSettings;
struct PickDialogState;
struct RecipeSnapshot;
struct SessionSnapshot;
struct SettingsBlock;

// What the main window's commands change: the documents they make and open,
// the open-window bookkeeping and the hop picks' mode.
struct MainCommandParts {
    // The file dialogs start in and remember the default folders.
    ProgramFolders& folders;
    OpenToolFlags& openTools;
    // A new document starts with the settings.
    const SettingsBlock& block;
    const LiveSettings& live;
    CurrentRecipe& recipe;
    RecipeSnapshot& recipeSnapshot;
    CurrentSession& session;
    SessionSnapshot& sessionSnapshot;
    PickDialogState& pickDialogs;
};

class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;

    // --- start-up -----------------------------------------------------------
    // The brushes of the seven screen colour categories and the white one.
    virtual void CreateScreenColourBrushes() = 0;
    // Moves the main window's top left, keeping its size.
    virtual void MoveMainWindow(int32_t left, int32_t top) = 0;
    // The active window caption's colour, a colour word (0x00BBGGRR).
    virtual uint32_t ActiveCaptionColour() = 0;
    // The usable screen's width and height.
    virtual void UsableScreenSize(int32_t& width, int32_t& height) = 0;
    // The usable area of every screen, the one the main window opens on first.
    virtual std::vector<WindowRect> ScreenAreas() = 0;

    // --- commands -----------------------------------------------------------
    // Creates the tool's window (no owner), stores it in its slot and shows it.
    virtual void CreateToolWindow(MainTool tool) = 0;
    // Brings the open tool's window to the front, restored, with the focus.
    virtual void BringToolWindowForward(MainTool tool) = 0;
    virtual void EmptyWindowSlot(ModelessSlot slot) = 0;
    // Runs the dialog modally over the main window; returns when it ends.
    virtual void RunModalDialog(MainModal dialog) = 0;
    // Repaints the whole main window.
    virtual void InvalidateMainWindow() = 0;
    // Asks the main window to close, which starts the shutdown.
    virtual void CloseMainWindow() = 0;

    // --- shutdown -----------------------------------------------------------
    // Asks the tool's window to close and returns once it has handled the
    // request (it may ask its save question and stay open). A window that
    // closes clears its open flag (its closed notice); so does a flag whose
    // window is gone.
    virtual void AskToolWindowToClose(MainTool tool) = 0;
    // The main window's frame rectangle on the screen.
    virtual WindowRect MainWindowRect() = 0;
    virtual void DeleteScreenColourBrushes() = 0;
};

// The message shown when the system settings are asked for while another
// window is open (caption "Kettrel", stop icon).
extern const char* const kSettingsWhileOpenText;
// The transfer questions of the one-document rule (caption "Kettrel", stop
// icon, Yes and No).
extern const char* const kRecipeWhileSessionText;
extern const char* const kSessionWhileRecipeText;

// Carries out a command, a launch-pad click's command or a closed notice.
// Unknown identifiers do nothing.
void MainWindowCommand(const MainCommandParts& parts, Prompts& prompts, ContextHelp& help, MainWindowHost& host,
                       uint16_t command);

}  // namespace kettrel
