/*
 * Backs the competition dialog. The constructor registers the text fields the mode needs, and Open
 * fills them from the run's CompetitionEntry. Ok writes them back before the base Ok. Both
 * directions are clipped to kCompetitionEntryChars. Cancel is left to Form, so the entry changes
 * only in Ok.
 */
#include "recipe/competition_entry_form.h"

#include <string>

namespace kettrel {

namespace {

using C = CompetitionEntryForm::Ctrl;

std::string Cut(const std::string& text)
{
    // substr keeps a shorter text whole and cuts a longer one. With a limit of 3, "abcdef" becomes
    // "abc".
    return text.substr(0, kCompetitionEntryChars);
}

}  // namespace

CompetitionEntryForm::CompetitionEntryForm(CompetitionEntry& entry, CompetitionDialogMode mode,
                                           const LiveSettings& live)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help,
                       mode == CompetitionDialogMode::EntryForm ? kEntryFormHelpTopic : kLabelsHelpTopic, 0}),
      entry_(entry),
      mode_(mode)
{
    // Name exists only in EntryForm mode. Open and Ok test the mode the same way, so they never
    // touch a field that was not added.
    if (mode_ == CompetitionDialogMode::EntryForm)
        AddText(TextField(C::Name, kCompetitionEntryChars));
    AddText(TextField(C::Style, kCompetitionEntryChars));
}

FormUpdate CompetitionEntryForm::Open()
{
    FormUpdate u;
    if (mode_ == CompetitionDialogMode::EntryForm)
        PutText(C::Name, Cut(entry_.competitionName), u);
    PutText(C::Style, Cut(entry_.competitionStyle), u);
    return u;
}

FormUpdate CompetitionEntryForm::Ok()
{
    if (mode_ == CompetitionDialogMode::EntryForm)
        entry_.competitionName = Cut(Text(C::Name));
    // The texts are stored before Form::Ok runs, so they are already in the entry when the dialog
    // ends.
    entry_.competitionStyle = Cut(Text(C::Style));
    return Form::Ok();
}

}  // namespace kettrel
