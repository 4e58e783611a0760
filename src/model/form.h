#pragma once
// Forms: the behaviour of a window without the window.
//
// How a window is written
// -----------------------
// 1. The form (Qt-free, in kettrel_core, beside its subsystem's logic): a
//    class derived from Form that owns the window's state (usually a copy of
//    the record being edited plus working values), names its controls in a
//    `Ctrl` namespace in its header (`Ctrl::Potential`, not 4019), builds
//    its table of fields in its constructor (AddField, AddText with the
//    FormField descriptions of model/form_field.h, each bound to the value
//    it edits), and answers the window's events:
//      Open()            everything the window shows at opening;
//      Clicked(ctrl)     buttons, check boxes and radio buttons;
//      Changed(...)      a bound value was typed, taken on leaving, or
//                        stepped: recompute what follows it and show it;
//      Spun(ctrl, dir)   only when a field steps by other rules than its
//                        description (the default steps it);
//      Ok(), Cancel()    store or drop, and end the window;
//      Print(...)        the Print button's printout.
//    Each answer is a FormUpdate: the texts to put, the controls to check,
//    enable or show, and how the window ends. Commands that need the user or
//    the system (questions, other windows) go through ports the form is
//    given (Prompts, or an interface of its own that the window implements).
// 2. The template: a .ui file whose controls carry their ids in `ctrlId`.
// 3. The window: a few lines that make the form, set up the template in a
//    FormDialog and run it (platform/form_dialog.h). The generic binder
//    (platform/form_binder.h) routes every edit, spin step, click, OK and
//    Cancel to the form through a FormRouter and applies the answers.
// Form tests drive the form through a FormRouter, as the binder does, with no
// widget; a few window tests check that the template and the binding fit.
//
// Typing never fights the user (FormRouter): the text of the field being
// typed in is never rewritten by the program; each keystroke that leaves a
// complete value within the field's typed bounds is taken at once, so live
// results follow; the text is read for good when the field is left (Enter,
// another control, OK), when an out-of-range value is refused (the value
// from before the typing stands) or, for a signed field, put into the
// bounds, a floor applies, and the field shows the value again where its
// text does not stand for it: a left field shows one number, the value it
// holds. A text that is one number the field reads whole stays as typed;
// any other ("1 50" read as 1, "1.2.3" as 1.2) shows the value read
// (TypedTextStands). A decimal comma reads as a point. A value
// typed equal to the text the field held when the typing began keeps the
// value that text stood for exactly, so a field the user retypes unchanged
// never loses digits to the shown rounding, while a value typed after
// another entry is taken as typed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/form_field.h"

namespace kettrel {

class PrinterChooser;
struct PrintState;

// The printout of a window's Print button where the window hands it in (a
// printout that sits in a higher layer than the window's form). A form
// without one keeps its Print button disabled.
using FormPrintout = std::function<void(PrintState& print, PrinterChooser& printers)>;

// What the window must show after an event.
struct FormUpdate {
    struct Text {
        int ctrl;
        std::string text;
    };
    struct Flag {
        int ctrl;
        bool on;
    };
    // A list box's lines, in place of all it held.
    struct List {
        int ctrl;
        std::vector<std::string> lines;
    };
    // A list box's selected row; -1 for none.
    struct Row {
        int ctrl;
        int row;
    };
    // A colour swatch's colour, a colour word 0x00BBGGRR.
    struct Swatch {
        int ctrl;
        uint32_t colour;
    };
    // A control's background and text colours, colour words.
    struct Colours {
        int ctrl;
        uint32_t background;
        uint32_t text;
    };

    std::vector<Text> texts;
    std::vector<Flag> checks;
    std::vector<Flag> enables;
    std::vector<Flag> shows;
    // Applied after the texts and flags: lists, then their selections.
    std::vector<List> lists;
    std::vector<Row> rows;
    std::vector<Swatch> swatches;
    std::vector<Colours> colours;
    std::optional<std::string> title;
    // The Help button's topic to show.
    std::optional<int32_t> helpTopic;
    // The Print button: the window asks for the printer and calls Print().
    bool print = false;
    // The window ends with this result (1 OK, 0 Cancel).
    std::optional<int> end;

    void PutText(int ctrl, std::string text) { texts.push_back({ctrl, std::move(text)}); }
    void Check(int ctrl, bool on) { checks.push_back({ctrl, on}); }
    void Enable(int ctrl, bool on) { enables.push_back({ctrl, on}); }
    void Show(int ctrl, bool on) { shows.push_back({ctrl, on}); }
    void FillList(int ctrl, std::vector<std::string> lines) { lists.push_back({ctrl, std::move(lines)}); }
    void SelectRow(int ctrl, int row) { rows.push_back({ctrl, row}); }
    void PaintSwatch(int ctrl, uint32_t colour) { swatches.push_back({ctrl, colour}); }
    void PaintColours(int ctrl, uint32_t background, uint32_t text) { colours.push_back({ctrl, background, text}); }
    // Appends what `later` shows after this.
    void Append(FormUpdate later);
};

// The close box of a window whose close box does not mean Cancel (a page
// that keeps its edits), routed to its form as a click on this id.
inline constexpr int kCloseBoxCommand = 0xF060;

// The "&File" menu of a document window (the recipe, the session): its items
// in order, each routed to the form as a click on its id.
struct FileMenuItem {
    const char* text;
    int ctrl;
};
inline constexpr FileMenuItem kDocumentFileMenu[] = {{"&New", 40027},   {"&Open", 40004},
                                                     {"&Save", 8004},   {"Save &As", 40037},
                                                     {"&Print / Export", 414}, {"E&xit", 10060}};

// The screen colours of a control that is no field of a form.
struct ControlColours {
    int ctrl;
    ScreenColourKind kind;
};

// A radio button of a group that stands for one byte of a record.
struct RadioChoice {
    int ctrl;
    uint8_t value;
};
// Checks the button of the value and clears the others; a value no button
// stands for leaves the group clear.
void CheckChoice(FormUpdate& update, std::span<const RadioChoice> group, uint8_t value);
// The button of the group with the id, or none.
const RadioChoice* ChoiceOf(std::span<const RadioChoice> group, int ctrl);
// A click on a button of the group: the value takes the button's, and the
// group shows it. False when the button is not the group's.
bool Choose(std::span<const RadioChoice> group, int ctrl, uint8_t& value, FormUpdate& update);

class Form {
public:
    // The buttons every window handles alike; 0 where the window has none.
    struct Frame {
        int ok = 0;
        int cancel = 0;
        int help = 0;
        int32_t helpTopic = 0;
        int print = 0;
    };
    // How a bound value got its new value.
    enum class Cause : uint8_t { Typed, Left, Spun };

    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const Frame& Buttons() const { return frame_; }
    const std::vector<FormField>& Fields() const { return fields_; }
    const FormField* FieldOf(int ctrl) const;
    // A field's text as it stands: what was typed or last put in it.
    const std::string& Text(int ctrl) const;
    // What the program last put in a field.
    const std::string& ShownText(int ctrl) const;
    // A text field's text as the document takes it: cut to the field's
    // limit, or to the longest text the program put in it when that is
    // longer. The field lets a longer text that came with the document stand
    // (the binder widens the control to it), so opening a document and
    // leaving it never cuts a name or a note the file holds whole.
    std::string_view TakenText(int ctrl) const;

    // ---- Events. The FormRouter calls them in the order of typing's rules;
    // only it should.
    virtual FormUpdate Open() = 0;
    // A text the user changed (a keystroke, a paste).
    FormUpdate Edited(int ctrl, std::string_view text);
    // The field typed in was left (or Enter was pressed in it).
    FormUpdate Left(int ctrl);
    // The field's spin arrows; by default the step of its description.
    virtual FormUpdate Spun(int ctrl, int direction);
    virtual FormUpdate Clicked(int ctrl);
    // The user selected a row of a list box (-1: none).
    virtual FormUpdate RowSelected(int list, int row);
    virtual FormUpdate Ok();
    virtual FormUpdate Cancel();
    virtual void Print(PrintState& print, PrinterChooser& printers);

    // Whether a click on `ctrl` may end the window, replace it by another or
    // close a window it keeps: OK, Cancel and the close box, and the
    // commands a form adds. A window that a running dialog stands on must
    // not end, so its window refuses these before they reach the form.
    virtual bool EndsWindow(int ctrl) const;

protected:
    Form(const LiveSettings& live, Frame frame);

    // The table: a number field edits `value` (stored unit, shown through
    // the field's conversion), a text field holds its own text.
    void AddField(const FormField& field, float& value);
    void AddField(const FormField& field, int32_t& value);
    void AddText(const FormField& field);

    // A bound value changed; `before` is its shown value before.
    virtual void Changed(int ctrl, Cause cause, float before, FormUpdate& update);
    // A single-line text field was typed in (Typed, each keystroke; Text()
    // holds the text) or left after typing (Left). For a field whose text
    // stands for a value by rules of its own; the default does nothing.
    virtual void TextChanged(int ctrl, Cause cause, FormUpdate& update);

    // Shows a field's value (`format` overrides the field's) and notes it as
    // the text shown.
    void ShowField(int ctrl, FormUpdate& update, const char* format = nullptr);
    // Puts a text in any control; a field notes it as its text shown.
    void PutText(int ctrl, std::string text, FormUpdate& update);
    // One step of a field by its description, the floor applied; Changed
    // follows a change. A field typed in steps from its value before the
    // typing, taking the typed text only within the spin bounds. True when
    // the value changed.
    bool StepField(int ctrl, int direction, FormUpdate& update);
    // A field's value in its shown unit.
    float ShownValue(int ctrl) const;

    const LiveSettings& live_;

private:
    struct Binding {
        float* number = nullptr;
        int32_t* whole = nullptr;
        std::string text;
        std::string shown;
        // The longest text the program put in the field.
        std::size_t longestPut = 0;
        // The stored value the field's text stands for: the value the
        // program showed, or the one taken from the text the user left.
        float textStands = 0.0f;
        // Typed in since last left; the value it had before.
        bool typing = false;
        float storedBefore = 0.0f;
        // The text the field held when the typing began and the value it
        // stood for: a typed value equal to it gives that value back.
        std::string textBefore;
        float standsBefore = 0.0f;
    };

    std::size_t IndexOf(int ctrl) const;
    float Shown(std::size_t i) const;
    float Stored(std::size_t i) const;
    void SetStored(std::size_t i, float stored);
    // Takes a value in the shown unit: the value the field's text stood for
    // when the typing began, when it is that text's value; else converted.
    void TakeShown(std::size_t i, float shown);
    void Note(std::size_t i, std::string text);

    Frame frame_;
    std::vector<FormField> fields_;
    std::vector<Binding> bindings_;
};

// Routes a window's events to a form by the rules of typing: a field typed
// in is left before any other control acts, and the program never rewrites
// it while it is typed in. Every answer comes back without such writes, and
// nothing passes once the form has ended the window.
class FormRouter {
public:
    explicit FormRouter(Form& form) : form_(form) {}

    FormUpdate Open();
    FormUpdate Typed(int ctrl, std::string_view text);
    // Enter in the field, or its focus lost.
    FormUpdate Left(int ctrl);
    FormUpdate Spun(int ctrl, int direction);
    // Any button; the frame's OK, Cancel, Help and Print among them. A menu
    // command counts as a click on its id.
    FormUpdate Clicked(int ctrl);
    // The user selected a row of a list box.
    FormUpdate Selected(int list, int row);
    // Escape and the close box: Cancel without leaving the field typed in.
    FormUpdate Escape();

    // The field being typed in.
    std::optional<int> Typing() const { return typing_; }
    bool Ended() const { return ended_; }
    Form& Target() { return form_; }

private:
    FormUpdate LeaveTyping();
    FormUpdate Finish(FormUpdate update);

    Form& form_;
    std::optional<int> typing_;
    bool ended_ = false;
};

}  // namespace kettrel
