/*
 * Holds the pieces shared by the competition outputs: joining brewer names, choosing the
 * submitters by origin, formatting the session's brewing date, and writing the HTML entrant table.
 * None of these functions keeps state; each reads its arguments and then returns or writes at
 * once.
 */
#include "reports/competition_texts.h"

#include <array>
#include <string_view>
#include <utility>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "model/current_session.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "output/html_writer.h"
#include "reports/recipe_text_report.h"

namespace kettrel {

std::string JoinBrewers(std::string_view brewer, std::string_view assistant)
{
    // An empty assistant leaves the brewer alone. An empty brewer with an assistant gives " and "
    // plus the assistant, with a leading blank.
    std::string brewers(brewer);
    if (!assistant.empty())
        brewers += " and " + std::string(assistant);
    return brewers;
}

std::string CompetitionSubmitters(const SettingsBlock& settings, const CurrentSession& session, uint8_t origin)
{
    // Every origin except kReportFromRecipeWindow takes the session's head and assistant brewer.
    if (origin != kReportFromRecipeWindow)
        return JoinBrewers(TextOf(session.headBrewer), TextOf(session.assistantBrewer));
    return JoinBrewers(TextOf(settings.brewerName), TextOf(settings.assistantBrewerName));
}

std::string CompetitionBrewedOnDate(const CurrentSession& session, uint8_t dateFormat)
{
    switch (dateFormat) {
    // The fields are unpadded, so month 3 and day 7 print as 3 and 7, not 03 and 07.
    case 0: return Format("%d-%d-%d", session.brewMonth, session.brewDay, session.brewYear);
    case 1: return Format("%d-%d-%d", session.brewYear, session.brewMonth, session.brewDay);
    default: return FormatDateMonthName(session.brewDay, session.brewMonth, session.brewYear);
    }
}

void WriteCompetitionEntrantTable(HtmlWriter& w, const std::string& submitters, const CompetitionSettings& c)
{
    const HtmlStyle& st = w.htmlStyle;
    const std::array<std::pair<const char*, std::string_view>, 6> rows = {{
        {"Submitted By:", submitters},
        {"Brew Club:", TextOf(c.brewClub)},
        {"Address:", TextOf(c.address)},
        {"Daytime Phone:", TextOf(c.daytimePhone)},
        {"Evening Phone:", TextOf(c.eveningPhone)},
        {"Email:", TextOf(c.emailAddress)},
    }};
    w.BeginHtmlTable(st.tableBorder, st.cellSpacing, st.cellPadding);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each row after the first closes the previous row before opening its own, and the last
        // row is closed together with the table.
        if (i > 0) {
            w.EndHtmlRow();
            w.BeginHtmlRow();
        }
        w.BeginHtmlCell(100, nullptr, st.descriptorBackground, st.descriptorText);
        w.EndHtmlCell(HtmlText(rows[i].first));
        w.BeginHtmlCell(320, "LEFT", st.fieldBackground, st.fieldText);
        const std::string_view value = rows[i].second;
        // An empty value shows the style's doubleBlank markup instead of an empty cell.
        w.EndHtmlCell(value.empty() ? HtmlMarkup(st.doubleBlank) : HtmlText(value));
    }
    w.EndHtmlRowAndTable();
}

}  // namespace kettrel
