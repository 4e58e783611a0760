/*
 * Fills a CompetitionFixture with fixed texts: the entry's name directly, the rest through SetText
 * into the competition and settings blocks; the evening telephone is left as default.
 */
#include "support/competition_fixtures.h"

#include "base/byte_codec.h"

namespace kettrel::testing {

CompetitionFixture SpringFling()
{
    CompetitionFixture f;
    f.entry.competitionName = "Spring Fling";
    SetText(f.competition.brewClub, "Hop Heads 100%");
    // The two address lines are joined by CR LF.
    SetText(f.competition.address, "12 Hop Lane\r\nSpringfield");
    SetText(f.competition.daytimePhone, "555-0100");
    SetText(f.competition.emailAddress, "pat@example.com");
    SetText(f.settings.brewerName, "Lee Maltster");
    SetText(f.settings.assistantBrewerName, "Kim Hops");
    return f;
}

}  // namespace kettrel::testing
