#include "recipe/competition_entry_form.h"

#include <string>

namespace kettrel {

namespace {

using C = CompetitionEntryForm::Ctrl;

constexpr RadioChoice kLayouts[] = {{C::SingleColumn, 1}, {C::ThreeColumn, 0}};

std::string Cut(const std::string& text)
{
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
    if (mode_ == CompetitionDialogMode::Labels) {
        singleColumn_ = entry_.labelsSingleColumn;
        CheckChoice(u, kLayouts, singleColumn_);
    }
    return u;
}

FormUpdate CompetitionEntryForm::Clicked(int ctrl)
{
    FormUpdate u;
    if (mode_ == CompetitionDialogMode::Labels && Choose(kLayouts, ctrl, singleColumn_, u))
        return u;
    return Form::Clicked(ctrl);
}

FormUpdate CompetitionEntryForm::Ok()
{
    if (mode_ == CompetitionDialogMode::EntryForm)
        entry_.competitionName = Cut(Text(C::Name));
    entry_.competitionStyle = Cut(Text(C::Style));
    if (mode_ == CompetitionDialogMode::Labels)
        entry_.labelsSingleColumn = singleColumn_;
    return Form::Ok();
}

}  // namespace kettrel
