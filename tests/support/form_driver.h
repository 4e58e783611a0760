#pragma once
// Drives a form as the window's binder does, through a FormRouter, and keeps
// what the window would show: the texts of its controls, which are checked,
// enabled and shown, its title, and how it ended. Typing goes one character
// at a time, each a change of the field's text, as keys do; a single-line
// text field takes no more characters than the binder lets it.

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/form.h"

namespace kettrel::testing {

class FormDriver {
public:
    explicit FormDriver(Form& form) : form_(form), router_(form) { Apply(router_.Open()); }

    // Types at the end of the field's text.
    void Type(int ctrl, std::string_view keys)
    {
        for (const char key : keys) {
            std::string text = Text(ctrl);
            if (text.size() >= MaxLength(ctrl))
                continue;
            text.push_back(key);
            Change(ctrl, text);
        }
    }
    // Selects the whole text and types over it.
    void Replace(int ctrl, std::string_view keys)
    {
        if (keys.empty())
            return Change(ctrl, "");
        Change(ctrl, std::string(1, keys[0]));
        Type(ctrl, keys.substr(1));
    }
    // The last character erased.
    void Backspace(int ctrl)
    {
        std::string text = Text(ctrl);
        if (!text.empty()) {
            text.pop_back();
            Change(ctrl, text);
        }
    }
    // A whole text at once, as a paste.
    void Paste(int ctrl, const std::string& text) { Change(ctrl, text); }
    // Enter in the field, or its focus lost.
    void Leave(int ctrl) { Apply(router_.Left(ctrl)); }
    void SpinUp(int ctrl) { Apply(router_.Spun(ctrl, 0)); }
    void SpinDown(int ctrl) { Apply(router_.Spun(ctrl, 1)); }
    void Click(int ctrl) { Apply(router_.Clicked(ctrl)); }
    // The user selects a row of a list box.
    void SelectRow(int list, int row)
    {
        rows_[list] = row;
        Apply(router_.Selected(list, row));
    }
    // The frame's buttons; the result the form ended with (-1: still open).
    int Ok() { return Press(form_.Buttons().ok); }
    int Cancel() { return Press(form_.Buttons().cancel); }
    int Escape()
    {
        Apply(router_.Escape());
        return end_.value_or(-1);
    }

    std::string Text(int ctrl) const
    {
        const auto it = texts_.find(ctrl);
        return it != texts_.end() ? it->second : std::string();
    }
    bool Checked(int ctrl) const { return Flag(checks_, ctrl, false); }
    bool Enabled(int ctrl) const { return Flag(enables_, ctrl, true); }
    bool Shown(int ctrl) const { return Flag(shows_, ctrl, true); }
    const std::string& Title() const { return title_; }
    // A list box's lines and its selected row (-1 none).
    std::vector<std::string> Lines(int list) const
    {
        const auto it = lists_.find(list);
        return it != lists_.end() ? it->second : std::vector<std::string>();
    }
    int SelectedRow(int list) const
    {
        const auto it = rows_.find(list);
        return it != rows_.end() ? it->second : -1;
    }
    // A swatch's colour word; none before the form painted it.
    std::optional<uint32_t> SwatchColour(int ctrl) const
    {
        const auto it = swatches_.find(ctrl);
        return it != swatches_.end() ? std::optional<uint32_t>(it->second) : std::nullopt;
    }
    std::optional<int> End() const { return end_; }
    // Every control's text and every list's lines, as the window shows them.
    const std::map<int, std::string>& AllTexts() const { return texts_; }
    const std::map<int, std::vector<std::string>>& AllLists() const { return lists_; }
    const std::vector<int32_t>& HelpTopics() const { return helpTopics_; }
    int PrintRequests() const { return prints_; }
    std::optional<int> Typing() const { return router_.Typing(); }

private:
    void Change(int ctrl, const std::string& text)
    {
        texts_[ctrl] = text;
        Apply(router_.Typed(ctrl, text));
    }

    int Press(int ctrl)
    {
        Click(ctrl);
        return end_.value_or(-1);
    }

    std::size_t MaxLength(int ctrl) const
    {
        const FormField* field = form_.FieldOf(ctrl);
        if (field == nullptr || field->kind != FieldKind::Text || field->limit == 0)
            return static_cast<std::size_t>(-1);
        const auto it = maxLengths_.find(ctrl);
        return it != maxLengths_.end() ? it->second : field->limit;
    }

    static bool Flag(const std::map<int, bool>& flags, int ctrl, bool otherwise)
    {
        const auto it = flags.find(ctrl);
        return it != flags.end() ? it->second : otherwise;
    }

    void Apply(const FormUpdate& update)
    {
        for (const FormUpdate::Text& t : update.texts) {
            const FormField* field = form_.FieldOf(t.ctrl);
            if (field != nullptr && field->kind == FieldKind::Text && field->limit > 0)
                maxLengths_[t.ctrl] = std::max(field->limit, t.text.size());
            texts_[t.ctrl] = t.text;
        }
        for (const FormUpdate::Flag& f : update.checks)
            checks_[f.ctrl] = f.on;
        for (const FormUpdate::Flag& f : update.enables)
            enables_[f.ctrl] = f.on;
        for (const FormUpdate::Flag& f : update.shows)
            shows_[f.ctrl] = f.on;
        for (const FormUpdate::List& l : update.lists) {
            lists_[l.ctrl] = l.lines;
            rows_[l.ctrl] = -1;
        }
        for (const FormUpdate::Row& r : update.rows)
            rows_[r.ctrl] = r.row < static_cast<int>(Lines(r.ctrl).size()) ? r.row : -1;
        for (const FormUpdate::Swatch& w : update.swatches)
            swatches_[w.ctrl] = w.colour;
        if (update.title)
            title_ = *update.title;
        if (update.helpTopic)
            helpTopics_.push_back(*update.helpTopic);
        if (update.print)
            ++prints_;
        if (update.end)
            end_ = update.end;
    }

    Form& form_;
    FormRouter router_;
    std::map<int, std::string> texts_;
    std::map<int, std::size_t> maxLengths_;
    std::map<int, bool> checks_;
    std::map<int, bool> enables_;
    std::map<int, bool> shows_;
    std::map<int, std::vector<std::string>> lists_;
    std::map<int, int> rows_;
    std::map<int, uint32_t> swatches_;
    std::string title_;
    std::optional<int> end_;
    std::vector<int32_t> helpTopics_;
    int prints_ = 0;
};

}  // namespace kettrel::testing
