#include "model/form.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace kettrel {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

template <class T>
void AppendAll(std::vector<T>& to, std::vector<T>& from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

// ---------------------------------------------------------------- FormUpdate

void FormUpdate::Append(FormUpdate later)
{
    AppendAll(texts, later.texts);
    AppendAll(checks, later.checks);
    AppendAll(enables, later.enables);
    AppendAll(shows, later.shows);
    AppendAll(lists, later.lists);
    AppendAll(rows, later.rows);
    AppendAll(swatches, later.swatches);
    AppendAll(colours, later.colours);
    if (later.title)
        title = std::move(later.title);
    if (later.helpTopic)
        helpTopic = later.helpTopic;
    print = print || later.print;
    if (later.end)
        end = later.end;
}

void CheckChoice(FormUpdate& update, std::span<const RadioChoice> group, uint8_t value)
{
    for (const RadioChoice& choice : group)
        update.Check(choice.ctrl, choice.value == value);
}

const RadioChoice* ChoiceOf(std::span<const RadioChoice> group, int ctrl)
{
    for (const RadioChoice& choice : group) {
        if (choice.ctrl == ctrl)
            return &choice;
    }
    return nullptr;
}

bool Choose(std::span<const RadioChoice> group, int ctrl, uint8_t& value, FormUpdate& update)
{
    const RadioChoice* choice = ChoiceOf(group, ctrl);
    if (choice == nullptr)
        return false;
    value = choice->value;
    CheckChoice(update, group, value);
    return true;
}

// ---------------------------------------------------------------- Form

Form::Form(const LiveSettings& live, Frame frame) : live_(live), frame_(frame) {}

Form::~Form() = default;

void Form::AddField(const FormField& field, float& value)
{
    fields_.push_back(field);
    Binding b;
    b.number = &value;
    bindings_.push_back(std::move(b));
}

void Form::AddField(const FormField& field, int32_t& value)
{
    fields_.push_back(field);
    Binding b;
    b.whole = &value;
    bindings_.push_back(std::move(b));
}

void Form::AddText(const FormField& field)
{
    fields_.push_back(field);
    bindings_.emplace_back();
}

std::size_t Form::IndexOf(int ctrl) const
{
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].ctrl == ctrl)
            return i;
    }
    return kNone;
}

const FormField* Form::FieldOf(int ctrl) const
{
    const std::size_t i = IndexOf(ctrl);
    return i == kNone ? nullptr : &fields_[i];
}

const std::string& Form::Text(int ctrl) const
{
    static const std::string kEmpty;
    const std::size_t i = IndexOf(ctrl);
    return i == kNone ? kEmpty : bindings_[i].text;
}

const std::string& Form::ShownText(int ctrl) const
{
    static const std::string kEmpty;
    const std::size_t i = IndexOf(ctrl);
    return i == kNone ? kEmpty : bindings_[i].shown;
}

std::string_view Form::TakenText(int ctrl) const
{
    const std::size_t i = IndexOf(ctrl);
    if (i == kNone)
        return {};
    const std::string& text = bindings_[i].text;
    return std::string_view(text).substr(0, std::max(fields_[i].limit, bindings_[i].longestPut));
}

float Form::Stored(std::size_t i) const
{
    const Binding& b = bindings_[i];
    if (b.number != nullptr)
        return *b.number;
    return b.whole != nullptr ? static_cast<float>(*b.whole) : 0.0f;
}

float Form::Shown(std::size_t i) const
{
    const float stored = Stored(i);
    return fields_[i].toShown ? fields_[i].toShown(stored) : stored;
}

float Form::ShownValue(int ctrl) const
{
    const std::size_t i = IndexOf(ctrl);
    return i == kNone ? 0.0f : Shown(i);
}

void Form::SetStored(std::size_t i, float stored)
{
    Binding& b = bindings_[i];
    if (b.number != nullptr)
        *b.number = stored;
    else if (b.whole != nullptr)
        *b.whole = WholeOf(stored);
}

void Form::TakeShown(std::size_t i, float shown)
{
    const Binding& b = bindings_[i];
    if (shown == ShownFieldValue(b.textBefore))
        SetStored(i, b.standsBefore);
    else
        SetStored(i, fields_[i].toStored ? fields_[i].toStored(shown) : shown);
}

void Form::Note(std::size_t i, std::string text)
{
    Binding& b = bindings_[i];
    b.text = text;
    b.shown = std::move(text);
    b.textStands = Stored(i);
}

void Form::ShowField(int ctrl, FormUpdate& update, const char* format)
{
    const std::size_t i = IndexOf(ctrl);
    if (i == kNone || fields_[i].IsText())
        return;
    std::string text = FieldText(fields_[i], Shown(i), live_, format);
    Note(i, text);
    update.PutText(ctrl, std::move(text));
}

void Form::PutText(int ctrl, std::string text, FormUpdate& update)
{
    const std::size_t i = IndexOf(ctrl);
    if (i != kNone) {
        bindings_[i].longestPut = std::max(bindings_[i].longestPut, text.size());
        Note(i, text);
    }
    update.PutText(ctrl, std::move(text));
}

void Form::Changed(int, Cause, float, FormUpdate&) {}

void Form::TextChanged(int, Cause, FormUpdate&) {}

FormUpdate Form::Edited(int ctrl, std::string_view text)
{
    FormUpdate update;
    const std::size_t i = IndexOf(ctrl);
    if (i == kNone)
        return update;
    Binding& b = bindings_[i];
    if (!b.typing) {
        b.textBefore = b.text;
        b.standsBefore = b.textStands;
    }
    b.text = std::string(text);
    const FormField& field = fields_[i];
    if (field.IsText()) {
        if (field.kind == FieldKind::Text) {
            b.typing = true;
            TextChanged(ctrl, Cause::Typed, update);
            bindings_[i].text = std::string(text);
        }
        return update;
    }
    if (!b.typing) {
        b.typing = true;
        b.storedBefore = Stored(i);
    }
    const std::optional<float> typed = CompleteTypedValue(field, text, live_);
    if (!typed)
        return update;
    // The floor holds for the value at once; the text waits for the leaving.
    const float value = field.floor && *typed < *field.floor ? *field.floor : *typed;
    const float before = Shown(i);
    const float storedBefore = Stored(i);
    TakeShown(i, value);
    if (Stored(i) != storedBefore)
        Changed(ctrl, Cause::Typed, before, update);
    // Whatever the change showed, the field holds what was typed.
    bindings_[i].text = std::string(text);
    return update;
}

FormUpdate Form::Left(int ctrl)
{
    FormUpdate update;
    const std::size_t i = IndexOf(ctrl);
    if (i == kNone || !bindings_[i].typing)
        return update;
    Binding& b = bindings_[i];
    b.typing = false;
    const FormField& field = fields_[i];
    if (field.IsText()) {
        if (field.kind == FieldKind::Text)
            TextChanged(ctrl, Cause::Left, update);
        return update;
    }

    const float before = Shown(i);
    const float storedNow = Stored(i);
    // A comma is shown as the point it stands for.
    bool reshow = b.text.find(',') != std::string::npos;
    const char* format = nullptr;
    std::optional<float> typed = ReadTypedText(field, b.text, live_);
    if (typed && (*typed < field.typedMin || *typed > field.typedMax)) {
        if (field.kind == FieldKind::SignedNumber)
            typed = std::clamp(*typed, field.typedMin, field.typedMax);
        else
            typed.reset();
        reshow = true;
    }
    if (!typed) {
        SetStored(i, b.storedBefore);
        reshow = true;
    } else {
        float value = *typed;
        if (field.floor && value < *field.floor) {
            value = *field.floor;
            format = field.floorFormat;
            reshow = true;
        }
        TakeShown(i, value);
        // A text that stands for the value taken from it stays (unless shown
        // again below); any other shows the value.
        b.textStands = Stored(i);
        // Nor does a number the stored unit cannot keep: 150 C typed for a
        // mash temperature kept in whole degrees F up to 221 F is 105 C.
        if (!TypedTextStands(field, b.text, live_) ||
            FieldText(field, Shown(i), live_) != FieldText(field, value, live_))
            reshow = true;
    }
    if (Stored(i) != storedNow)
        Changed(ctrl, Cause::Left, before, update);
    if (reshow)
        ShowField(ctrl, update, format);
    return update;
}

bool Form::StepField(int ctrl, int direction, FormUpdate& update)
{
    const std::size_t i = IndexOf(ctrl);
    if (i == kNone || fields_[i].IsText())
        return false;
    Binding& b = bindings_[i];
    const FormField& field = fields_[i];
    const float storedNow = Stored(i);
    // A step of the field typed in starts from the value it had before the
    // typing, and takes what was typed only by the spin's own rule.
    const bool wasTyping = b.typing;
    if (wasTyping) {
        b.typing = false;
        SetStored(i, b.storedBefore);
    }
    const float before = Shown(i);
    float shown = before;
    std::string text = b.text;
    const bool changed = StepFieldText(field, text, shown, direction, live_);
    bool rewritten = text != b.text;
    if (changed) {
        if (field.floor && shown < *field.floor) {
            shown = *field.floor;
            text = FieldText(field, shown, live_);
            rewritten = true;
        }
        SetStored(i, field.toStored ? field.toStored(shown) : shown);
    }
    if (rewritten) {
        Note(i, text);
        update.PutText(ctrl, std::move(text));
    }
    if (Stored(i) != storedNow)
        Changed(ctrl, Cause::Spun, before, update);
    if (wasTyping && !rewritten) {
        // Nothing stepped: a typed text that does not stand for the value
        // is put back.
        const std::optional<float> typed = ReadTypedText(field, b.text, live_);
        if (!typed || *typed != Shown(i) || !TypedTextStands(field, b.text, live_))
            ShowField(ctrl, update);
        else
            b.textStands = Stored(i);
    }
    return changed;
}

FormUpdate Form::Spun(int ctrl, int direction)
{
    FormUpdate update;
    StepField(ctrl, direction, update);
    return update;
}

FormUpdate Form::Clicked(int)
{
    return {};
}

FormUpdate Form::RowSelected(int, int)
{
    return {};
}

FormUpdate Form::Ok()
{
    FormUpdate update;
    update.end = 1;
    return update;
}

FormUpdate Form::Cancel()
{
    FormUpdate update;
    update.end = 0;
    return update;
}

void Form::Print(PrintState&, PrinterChooser&) {}

bool Form::EndsWindow(int ctrl) const
{
    return ctrl != 0 && (ctrl == frame_.ok || ctrl == frame_.cancel || ctrl == kCloseBoxCommand);
}

// ---------------------------------------------------------------- FormRouter

FormUpdate FormRouter::Finish(FormUpdate update)
{
    if (typing_) {
        const int typing = *typing_;
        std::erase_if(update.texts, [typing](const FormUpdate::Text& t) { return t.ctrl == typing; });
    }
    if (update.end)
        ended_ = true;
    return update;
}

FormUpdate FormRouter::LeaveTyping()
{
    if (!typing_)
        return {};
    const int ctrl = *typing_;
    typing_.reset();
    return form_.Left(ctrl);
}

FormUpdate FormRouter::Open()
{
    return Finish(form_.Open());
}

FormUpdate FormRouter::Typed(int ctrl, std::string_view text)
{
    if (ended_)
        return {};
    FormUpdate update;
    if (typing_ != ctrl)
        update = LeaveTyping();
    typing_ = ctrl;
    update.Append(form_.Edited(ctrl, text));
    return Finish(std::move(update));
}

FormUpdate FormRouter::Left(int ctrl)
{
    if (ended_ || typing_ != ctrl)
        return {};
    return Finish(LeaveTyping());
}

FormUpdate FormRouter::Spun(int ctrl, int direction)
{
    if (ended_)
        return {};
    // Another field typed in is left; the field's own typing is the spin's
    // to take (Form::StepField).
    FormUpdate update;
    if (typing_ != ctrl)
        update = LeaveTyping();
    typing_.reset();
    update.Append(form_.Spun(ctrl, direction));
    return Finish(std::move(update));
}

FormUpdate FormRouter::Clicked(int ctrl)
{
    if (ended_)
        return {};
    FormUpdate update = LeaveTyping();
    const Form::Frame& frame = form_.Buttons();
    if (ctrl == frame.ok && frame.ok != 0) {
        update.Append(form_.Ok());
    } else if (ctrl == frame.cancel && frame.cancel != 0) {
        update.Append(form_.Cancel());
    } else if (ctrl == frame.help && frame.help != 0) {
        update.helpTopic = frame.helpTopic;
    } else if (ctrl == frame.print && frame.print != 0) {
        update.print = true;
    } else {
        update.Append(form_.Clicked(ctrl));
    }
    return Finish(std::move(update));
}

FormUpdate FormRouter::Selected(int list, int row)
{
    if (ended_)
        return {};
    FormUpdate update = LeaveTyping();
    update.Append(form_.RowSelected(list, row));
    return Finish(std::move(update));
}

FormUpdate FormRouter::Escape()
{
    if (ended_)
        return {};
    typing_.reset();
    return Finish(form_.Cancel());
}

}  // namespace kettrel
