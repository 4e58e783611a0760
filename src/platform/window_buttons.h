#pragma once
// What the maintenance dialogs and the water calculators share on the window
// side: the Print and Help buttons, and the screen colours of their fields.

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "model/settings.h"

class QWidget;

namespace kettrel {

class ContextHelp;
class PrinterChooser;
class Prompts;
struct PrintState;
struct ProgramState;

// A Print button's printout: the printer dialog over the window (or, with no
// printer set up, a PDF file chosen from the current folder), then `print`.
void PrintFromWindow(QWidget* window, ProgramState& state, Prompts& prompts,
                     const std::function<void(PrintState&, PrinterChooser&)>& print);

// A Help button's topic; nothing without a help.
void ShowHelpTopic(ContextHelp* help, int32_t topic);

// Paints the fields in the colours of their kind of the screen-colour settings.
void UseFieldColours(QWidget* window, std::initializer_list<int> ctrlIds, ScreenColourKind kind,
                     const LiveSettings& live);

}  // namespace kettrel
