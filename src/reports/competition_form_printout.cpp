/*
 * Prints the competition entry form for a recipe or for a brewing session. RunFormJob wraps each
 * job: it sets the graph scale, asks for a printer, refreshes the recipe's grain totals, runs the
 * body and ends the document. It then puts the printing scale back whether or not the job ran.
 * Inside the job, CompetitionFormPrintout prints the heading (competition title, submitter,
 * optional style and recipe specifics), then the report's entry-form sections, then a closing
 * line. FormFor picks which dates and gravities the specifics show. The session print keeps its
 * write-backs only when the job did not fail.
 */
#include "reports/competition_form_printout.h"

#include <array>
#include <string>
#include <string_view>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "model/carbonation.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/grain_bill.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "model/units.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "recipe/style_guideline.h"
#include "reports/recipe_report_values.h"
#include "reports/session_report_figures.h"
#include "reports/session_write_backs.h"
#include "session/session_dates.h"

namespace kettrel {

namespace {

using Stops = std::array<int32_t, 8>;
// Tab stops for three-column rows; the remaining entries of the eight-stop array are zero.
constexpr Stops kSpecificsStops = {160, 250, 380};
constexpr Stops kGravityStops = {100, 190, 280};

// Which window asked: the recipe window prints an estimated OG, and the other two print measured
// gravities.
enum class FormFor { RecipeWindow, SessionRecipePage, Session };

std::string LongDate(int32_t year, int32_t month, int32_t day)
{
    CalendarDate date{year, month, day, 0};
    return FormatLongDate(date);
}

class CompetitionFormPrintout {
public:
    CompetitionFormPrintout(const CompetitionSources& c, CurrentRecipe& recipe, const LiveSettings& live,
                            FormFor form, PrintState& p)
        : c_(c), r_(recipe), s_(c.session), live_(live), units_(ReportUnitsOf(live)), form_(form), p_(p)
    {
    }

    void Head(bool styleGuidelines)
    {
        const CompetitionEntry& entry = c_.entry;
        PrintClearHeaders(p_);
        // Without a competition name a generic title is used, and Closing prints nothing.
        const std::string header = entry.competitionName.empty() ? std::string("Kettrel Competition Form Printout")
                                                                 : entry.competitionName + " - Entry Form";
        PrintSetHeaderLine(p_, 0, header);
        PrintLine(p_, 1);
        if (!entry.competitionStyle.empty()) {
            Heading120("Competition Style: " + entry.competitionStyle);
            PrintLine(p_, 1);
        }
        Submitter();
        // A style of the competition's own replaces the recipe's.
        if (entry.competitionStyle.empty() && styleGuidelines) {
            PrintLine(p_, 1);
            PrintSelectFont(p_, 2);
            // Any nonzero set flag prints as BJCP.
            PrintTabbedLine(p_, StyleSetFlag(r_.style) == 0 ? "AHA Style" : "BJCP Style");
            PrintLine(p_, 1);
            PrintTabbedLine(p_, ReportStyleLine(r_.style));
        }
        PrintLine(p_, 1);
        Specifics();
    }

    void Closing()
    {
        // Only a named competition gets the closing line, matching the title chosen in Head.
        if (c_.entry.competitionName.empty())
            return;
        PrintEnsureRoom(p_, 2);
        PrintSelectFont(p_, 3);
        Column(200, "A Kettrel Generated Competition Form.");
    }

private:
    // A one-column row with a single tab stop.
    void Column(int32_t stop, const std::string& text) { PrintColumns(p_, 1, Stops{stop}, text); }
    void Heading120(const std::string& text)
    {
        PrintSelectFont(p_, 2);
        Column(120, text);
    }

    void Submitter()
    {
        const CompetitionSettings& s = c_.competition;
        Heading120("Submitted By:");
        PrintLine(p_, 1);
        // A session form passes the session-page origin to CompetitionSubmitters, the same as the
        // session recipe page.
        const uint8_t origin = form_ == FormFor::RecipeWindow ? kReportFromRecipeWindow : kReportFromSessionRecipePage;
        Column(120, CompetitionSubmitters(c_.settings, s_, origin));
        if (!TextOf(s.brewClub).empty())
            Column(120, "Brew Club: " + std::string(TextOf(s.brewClub)));
        PrintLine(p_, 1);
        const std::string_view address = TextOf(s.address);
        // Room is made for the whole address block before any of it prints.
        PrintEnsureRoomForBlock(p_, address);
        // A line apart, as the lines around it: a wrapped block's lines
        // stand closer than this font's letters are high.
        PrintTextLines(p_, address);
        PrintLine(p_, 1);
        if (!TextOf(s.daytimePhone).empty())
            Column(120, "Daytime Phone:\t" + std::string(TextOf(s.daytimePhone)));
        if (!TextOf(s.eveningPhone).empty())
            Column(120, "Evening Phone:\t" + std::string(TextOf(s.eveningPhone)));
        if (!TextOf(s.emailAddress).empty())
            Column(120, "Email:\t" + std::string(TextOf(s.emailAddress)));
    }

    void Gravity(const char* label, float sg)
    {
        // SG and Plato are each printed at the decimals the live settings ask for.
        PrintColumns(p_, 3, kGravityStops,
                     Format("%s\t%0.*f", label, SgDecimals(live_), N(sg)) +
                         Format("\tPlato:\t%0.*f", PlatoDecimals(live_), N(SgToPlato(sg))));
    }

    void Specifics()
    {
        PrintSelectFont(p_, 2);
        PrintTabbedLine(p_, "Recipe Specifics");
        PrintLine(p_, 1);
        Column(120, "Recipe Name:\t" + std::string(TextOf(r_.name)));
        switch (form_) {
        // The session form prints the session's stored brew date as a long date. The session
        // recipe page formats its date with CompetitionBrewedOnDate in the user's date format.
        case FormFor::Session: Column(120, "Brewing Date:\t" + LongDate(s_.brewYear, s_.brewMonth, s_.brewDay)); break;
        case FormFor::RecipeWindow: Column(120, "Brewed On: N/A"); break;
        case FormFor::SessionRecipePage:
            Column(120, "Brewed On:\t" + CompetitionBrewedOnDate(s_, live_.dateFormat));
            break;
        }
        PrintLine(p_, 1);
        static constexpr std::array<const char*, 4> kBatch = {"Batch Size (Gal):\t%0.2f", "Batch Size (bbl):\t%0.2f",
                                                              "Batch Size (L):\t%0.2f", "Batch Size (hL):\t%0.2f"};
        // units_ indexes kBatch, so the label order must match the values of ReportUnits.
        PrintColumns(p_, 3, kSpecificsStops,
                     Format(kBatch[static_cast<std::size_t>(units_)], N(ReportVolume(r_.batchSize, units_))));
        PrintColumns(p_, 3, kSpecificsStops, Format("Est. IBU:\t%0.1f", N(r_.totalIbu)));
        if (form_ == FormFor::RecipeWindow) {
            // The estimate is rebuilt from gravity points: 52 points gives 1.052.
            Gravity("Est. OG:", 1.0f + r_.ogPoints / 1000.0f);
        } else {
            // Both session-based forms print the session's measured gravities.
            Gravity("Actual OG:", s_.measuredOg);
            Gravity("Actual FG:", s_.measuredFg);
        }
        PrintLine(p_, 2);
    }

    const CompetitionSources& c_;
    CurrentRecipe& r_;
    const CurrentSession& s_;
    const LiveSettings& live_;
    const ReportUnits units_;
    const FormFor form_;
    PrintState& p_;
};

// The job around the form: its scale, the print dialog, the refreshed grain
// weights and the end of the document; `body` prints the form.
template <class Body>
void RunFormJob(FormPrintPorts ports, float scale, CurrentRecipe& recipe, Body body)
{
    PrintSetScale(ports.print, scale);
    // A zero result skips the whole document, including the refresh of the grain totals.
    if (PrintBegin(ports.print, ports.printers) != 0) {
        // The grain totals are refreshed in the recipe before the sections print from it.
        TotalGrainWeight(recipe);
        TotalMashGrainWeight(recipe);
        PrintStartDocument(ports.print);
        body();
        PrintNewPage(ports.print);
        PrintEndDocument(ports.print);
        PrintEnd(ports.print);
    }
    // Runs on both paths, so the graph scale never stays set after the job.
    PrintSetScale(ports.print, ports.printingScale);
}

}  // namespace

void PrintRecipeCompetitionForm(const RecipeReportSources& sources, const RecipeChartSources& charts,
                                const CompetitionSources& competition, FormPrintPorts ports, uint8_t origin)
{
    RunFormJob(ports, sources.options.graphScale, sources.recipe, [&] {
        CompetitionFormPrintout form(competition, sources.recipe, sources.live,
                                     origin == kReportFromRecipeWindow ? FormFor::RecipeWindow
                                                                       : FormFor::SessionRecipePage,
                                     ports.print);
        // The recipe's style block prints only when the style guidelines report option is set and
        // the competition names no style.
        form.Head(sources.options.options[kRecipeStyleGuidelines] != 0);
        PrintRecipeEntryFormSections(sources, charts, ports.print);
        form.Closing();
    });
}

void PrintSessionCompetitionForm(const SessionReportSources& sources, const RecipeChartSources& charts,
                                 const CompetitionSources& competition, FormPrintPorts ports)
{
    // Created before the job runs, ahead of anything the form's sections bring up to date.
    SessionWriteBacks writeBacks(sources);
    RunFormJob(ports, sources.options.graphScale, sources.recipe, [&] {
        CompetitionFormPrintout form(competition, sources.recipe, sources.live, FormFor::Session, ports.print);
        form.Head(sources.options.options[kSessionStyleGuidelines] != 0);
        PrintSessionEntryFormSections(sources, charts, ports.print);
        form.Closing();
    });
    // What the form brought up to date stays unless its job failed.
    writeBacks.Keep(ports.print.jobFailed == 0);
}

}  // namespace kettrel
