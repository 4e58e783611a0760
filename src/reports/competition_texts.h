#pragma once
// What every competition output (entry form and labels, as text, page or
// printout) reads besides the recipe: the competition's texts of the run,
// the entrant's address and club, and who submits the beer.

#include <cstdint>
#include <string>
#include <string_view>

namespace kettrel {

class HtmlWriter;
struct CompetitionEntry;
struct CompetitionSettings;
struct CurrentSession;
struct SettingsBlock;

struct CompetitionSources {
    // The competition's name and style text, as the competition dialog left them.
    const CompetitionEntry& entry;
    // Address, telephones, e-mail and club.
    const CompetitionSettings& competition;
    // The brewer names of the settings: the submitters from the recipe window.
    const SettingsBlock& settings;
    // The session's brewers (and, for the forms, its date and gravities).
    const CurrentSession& session;
};

// "Brewer and Assistant", or the brewer alone when there is no assistant.
std::string JoinBrewers(std::string_view brewer, std::string_view assistant);

// Who submits the beer: "Brewer and Assistant", or the brewer alone when
// there is no assistant. From the recipe window (origin 0) the names of the
// settings, else the session's head and assistant brewer.
std::string CompetitionSubmitters(const SettingsBlock& settings, const CurrentSession& session, uint8_t origin);

// The session's brewing date after "Brewed On:" by the date format: month,
// day and year unpadded (0), year, month and day (1), else with the month's
// name.
std::string CompetitionBrewedOnDate(const CurrentSession& session, uint8_t dateFormat);

// The entrant's table of the HTML pages (entry form and labels): submitters,
// club, address, telephones and e-mail, each row a descriptor and a field,
// an empty field showing the theme's filler.
void WriteCompetitionEntrantTable(HtmlWriter& w, const std::string& submitters, const CompetitionSettings& c);

}  // namespace kettrel
