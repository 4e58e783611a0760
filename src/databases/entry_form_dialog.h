#pragma once
// What the yeast, water profile and style entry dialogs, the water
// calculators and the stock dialogs share on the window side: texts and
// numbers put into fields with a note of what was shown (OK stores only what
// the user changed, entry_field_rules.h), and the screen colours of their
// fields.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "databases/entry_field_rules.h"
#include "model/settings.h"

class QWidget;

namespace kettrel {

class ContextHelp;
class PrinterChooser;
class Prompts;
struct PrintState;
struct ProgramState;

// The OK and Cancel buttons of the entry and stock dialogs.
inline constexpr int kEntryOkButton = 10060;
inline constexpr int kEntryCancelButton = 2;

class EntryForm {
public:
    explicit EntryForm(QWidget* window) : window_(window) {}

    // A text field: a single-line edit takes up to `limit` characters, or the
    // whole stored text when that is longer; a multi-line edit is cut at OK.
    void ShowText(int ctrlId, std::string_view text, std::size_t limit);
    // A number field, formatted as SetFieldFloat does.
    void ShowFloat(int ctrlId, float value, const char* format);
    // Notes the field's present text as the one the program put there (after
    // a spin arrow rewrote it).
    void Remember(int ctrlId);
    // The field's text now and the text last shown.
    EntryFieldText AtOk(int ctrlId) const;

private:
    QWidget* window_;
    std::map<int, std::string> shown_;
};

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
