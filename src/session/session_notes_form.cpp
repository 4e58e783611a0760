/*
 * Edits four of a session's note texts below the recipe's name. It writes them into the session's
 * notes on OK and on Print, and on Cancel it restores the copy taken at Open. Open must come
 * before Cancel, because backup_ is only filled there. The close box ends the page with 0 without
 * writing the edits.
 */
#include "session/session_notes_form.h"

#include <string>
#include <string_view>
#include <utility>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/settings.h"

namespace kettrel {

namespace {

using C = SessionNotesForm::Ctrl;

// A note cut at its length, without a line break's CR left alone at the end.
std::string_view CutNote(std::string_view text)
{
    // Example: a 5000-character text keeps its first 4093; if the 4093rd is a CR, the cut split a
    // CR LF pair, so the CR goes too, leaving 4092.
    text = text.substr(0, SessionNotesForm::kNoteCharacters);
    if (text.size() == SessionNotesForm::kNoteCharacters && !text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    return text;
}

}  // namespace

SessionNotesForm::SessionNotesForm(const CurrentRecipe& recipe, SessionNotes& notes, const LiveSettings& live,
                                   FormPrintout printout)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, printout ? C::Print : 0}),
      recipe_(recipe),
      notes_(notes),
      printout_(std::move(printout))
{
    AddText(TextField(C::Name, 0).Colours(kNonEditableTextColours));
    for (const int ctrl : kNoteEdits)
        AddText(LinesField(ctrl, kNoteCharacters).Colours(kNoteEntryColours));
}

FormUpdate SessionNotesForm::Open()
{
    // The whole notes record is copied, the unshown fifth slot included, so Cancel puts every slot
    // back.
    backup_ = notes_;
    FormUpdate u;
    PutText(C::Name, std::string(TextOf(recipe_.name)), u);
    for (std::size_t slot = 0; slot < std::size(kNoteEdits); ++slot)
        PutText(kNoteEdits[slot], std::string(TextOf(notes_.slots[slot])), u);
    u.Enable(C::Print, static_cast<bool>(printout_));
    return u;
}

void SessionNotesForm::TakeEdits()
{
    // Slot i takes the edit kNoteEdits[i], cut by CutNote before it is stored.
    for (std::size_t slot = 0; slot < std::size(kNoteEdits); ++slot)
        SetText(notes_.slots[slot], CutNote(Text(kNoteEdits[slot])));
}

FormUpdate SessionNotesForm::Clicked(int ctrl)
{
    FormUpdate u;
    if (ctrl == C::CloseBox)
        u.end = 0;
    return u;
}

void SessionNotesForm::Print(PrintState& print, PrinterChooser& printers)
{
    // What is printed is what the session keeps.
    TakeEdits();
    if (printout_)
        printout_(print, printers);
}

FormUpdate SessionNotesForm::Ok()
{
    TakeEdits();
    FormUpdate u;
    u.end = 1;
    return u;
}

FormUpdate SessionNotesForm::Cancel()
{
    notes_ = backup_;
    FormUpdate u;
    u.end = 0;
    return u;
}

}  // namespace kettrel
