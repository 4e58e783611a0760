#include "reports/competition_texts.h"

#include <string_view>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "model/current_session.h"
#include "model/settings.h"
#include "reports/recipe_text_report.h"

namespace kettrel {

std::string CompetitionSubmitters(const SettingsBlock& settings, const CurrentSession& session, uint8_t origin)
{
    const bool fromSession = origin != kReportFromRecipeWindow;
    std::string brewers(fromSession ? TextOf(session.headBrewer) : TextOf(settings.brewerName));
    const std::string_view assistant = fromSession ? TextOf(session.assistantBrewer)
                                                   : TextOf(settings.assistantBrewerName);
    if (!assistant.empty())
        brewers += " and " + std::string(assistant);
    return brewers;
}

std::string CompetitionBrewedOnDate(const CurrentSession& session, uint8_t dateFormat)
{
    switch (dateFormat) {
    case 0: return Format("%d-%d-%d", session.brewMonth, session.brewDay, session.brewYear);
    case 1: return Format("%d-%d-%d", session.brewYear, session.brewMonth, session.brewDay);
    default: return FormatDateMonthName(session.brewDay, session.brewMonth, session.brewYear);
    }
}

}  // namespace kettrel
