#pragma once
// The competition texts of the competition output tests: an entrant with a
// club (a percent sign in it), a two-line address, a daytime telephone and
// an e-mail address, no evening telephone; brewer names in the settings.

#include "model/current_session.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "reports/competition_texts.h"

namespace kettrel::testing {

struct CompetitionFixture {
    CompetitionEntry entry;
    CompetitionSettings competition;
    SettingsBlock settings;

    // The session is the brewers' and the dates' source for origin 1.
    CompetitionSources Sources(const CurrentSession& session) const
    {
        return CompetitionSources{entry, competition, settings, session};
    }
};

// Competition "Spring Fling", no style text; club "Hop Heads 100%";
// address "12 Hop Lane" / "Springfield"; daytime 555-0100; e-mail
// pat@example.com; settings' brewers Lee Maltster and Kim Hops.
CompetitionFixture SpringFling();

}  // namespace kettrel::testing
