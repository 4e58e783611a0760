/*
 * Binds the competition details page to a CompetitionSettings record. The constructor registers
 * the address as a multi-line field and the club, phones and e-mail as one-line fields, each with
 * its character limit. Open copies the record's five texts into the fields. Ok hands the field
 * texts to TakeCompetitionTexts before the base Ok runs, so the record changes only on OK.
 */
#include "shell/competition_settings_form.h"

#include "shell/settings_general_rules.h"

namespace kettrel {

namespace {

using Ctrl = CompetitionSettingsForm::Ctrl;

constexpr int kLines[] = {Ctrl::BrewClub, Ctrl::DaytimePhone, Ctrl::EveningPhone, Ctrl::EmailAddress};

}  // namespace

CompetitionSettingsForm::CompetitionSettingsForm(CompetitionSettings& record, const LiveSettings& live)
    : Form(live, Frame{1, 2, Ctrl::Help, kHelpTopic, 0}), record_(record)
{
    AddText(LinesField(Ctrl::Address, kCompetitionAddressChars));
    for (const int ctrl : kLines)
        AddText(TextField(ctrl, kCompetitionLineChars));
}

FormUpdate CompetitionSettingsForm::Open()
{
    FormUpdate update;
    PutText(Ctrl::Address, std::string(TextOf(record_.address)), update);
    PutText(Ctrl::BrewClub, std::string(TextOf(record_.brewClub)), update);
    PutText(Ctrl::DaytimePhone, std::string(TextOf(record_.daytimePhone)), update);
    PutText(Ctrl::EveningPhone, std::string(TextOf(record_.eveningPhone)), update);
    PutText(Ctrl::EmailAddress, std::string(TextOf(record_.emailAddress)), update);
    return update;
}

FormUpdate CompetitionSettingsForm::Ok()
{
    // The texts go in the order address, club, daytime phone, evening phone, e-mail.
    TakeCompetitionTexts(record_, {Text(Ctrl::Address), Text(Ctrl::BrewClub), Text(Ctrl::DaytimePhone),
                                   Text(Ctrl::EveningPhone), Text(Ctrl::EmailAddress)});
    return Form::Ok();
}

}  // namespace kettrel
