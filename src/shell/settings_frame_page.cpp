/*
 * Connects the settings window's Help, OK (control 1) and Cancel (control 2) buttons, then sets
 * the help icon and places the window by its slot.
 */
#include "shell/settings_frame_page.h"

#include <QDialog>

#include "model/program_state.h"
#include "platform/controls.h"
#include "platform/window_geometry.h"
#include "shell/help.h"

namespace kettrel {

void FinishSettingsWindow(QDialog* window, ProgramState& state, ContextHelp* help, SettingsWindowFrame frame)
{
    OnClicked(window, frame.helpButton, [help, topic = frame.helpTopic] {
        if (help != nullptr)
            help->ShowTopic(topic);
    });
    // The state is captured by reference, so it must outlive the window's OK button.
    OnClicked(window, 1, [window, &state, slot = frame.slot, onOk = std::move(frame.onOk)] {
        if (onOk)
            onOk();
        RememberWindowPos(window, slot, state);
        window->accept();
    });
    OnClicked(window, 2, [window] { window->reject(); });

    SetHelpIconButton(window, frame.helpButton, state.liveSettings);
    PlaceWindow(window, frame.slot, state);
}

}  // namespace kettrel
