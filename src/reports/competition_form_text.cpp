/*
 * Writes the competition entry form as plain text through a ReportText, which opens the file or
 * clipboard and reports through Finish whether all of the output was written. CompetitionFormText
 * writes the form's own parts: the heading, the entrant block, the style entered and the recipe
 * specifics. Between Head and Closing, RecipeReportSections or WriteSessionEntryFormSections write
 * the recipe's sections, so that order of calls fixes the layout. A FormFor value chooses the
 * submitters, the date line and whether estimated or measured gravities appear.
 */
#include "reports/competition_form_text.h"

#include <string>
#include <string_view>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "recipe/style_guideline.h"
#include "reports/recipe_report_sections.h"
#include "reports/recipe_report_values.h"
#include "reports/report_text.h"
#include "reports/session_write_backs.h"
#include "session/session_dates.h"

namespace kettrel {

namespace {

// Which form is written, and from where.
enum class FormFor { RecipeWindow, SessionRecipePage, Session };

// Holds only references, so every source and the ReportText must outlive it, and it writes
// straight into out_. The three FormFor values differ only in Submitter's origin and in Specifics.
class CompetitionFormText {
public:
    CompetitionFormText(const CompetitionSources& c, const CurrentRecipe& recipe, const LiveSettings& live,
                        FormFor form, ReportText& out)
        : c_(c), r_(recipe), live_(live), form_(form), out_(out)
    {
    }

    // Everything above the recipe's sections.
    void Head(bool styleGuidelines)
    {
        const CompetitionEntry& entry = c_.entry;
        // With a name, the heading is the name followed by " - Entry Form", and Closing later adds
        // its line. Without a name, a fixed two-line heading stands and Closing writes nothing.
        if (!entry.competitionName.empty()) {
            out_.Line("%s - Entry Form\n\n", Literal(entry.competitionName).c_str());
        } else {
            out_.Text("Kettrel Competition Form Printout\n");
            out_.Text("---------------------------------\n\n");
        }
        if (!entry.competitionStyle.empty())
            out_.Line("Competition Style: %s\n\n", Literal(entry.competitionStyle).c_str());
        Submitter();
        // A style of the competition's own replaces the recipe's.
        if (entry.competitionStyle.empty() && styleGuidelines) {
            // A StyleSetFlag of 0 selects the first style set's heading and any other value the
            // second; the style line that follows comes from ReportStyleLine.
            out_.Text(StyleSetFlag(r_.style) == 0 ? "AHA Style\n" : "BJCP Style\n");
            out_.Text("--------------\n");
            out_.Text(Literal(ReportStyleLine(r_.style)) + "\n\n");
        }
        Specifics();
    }

    void Closing()
    {
        if (c_.entry.competitionName.empty())
            return;
        out_.Text("\n");
        out_.Text("A Kettrel Generated Competition Form.\n");
    }

private:
    void Submitter()
    {
        const CompetitionSettings& s = c_.competition;
        out_.Text("Submitted By:\n");
        out_.Text("-------------\n");
        // The Session form also passes the session-recipe-page origin, so both session-based forms
        // name the session's brewers. Only the recipe window names the brewers from the settings.
        const uint8_t origin = form_ == FormFor::RecipeWindow ? kReportFromRecipeWindow : kReportFromSessionRecipePage;
        out_.Text(Literal(CompetitionSubmitters(c_.settings, c_.session, origin)) + "\n");
        if (!TextOf(s.brewClub).empty())
            out_.Line("Brew Club: %s\n", Literal(TextOf(s.brewClub)).c_str());
        out_.Text("\n");
        // The address block and the two line ends after it are written even when the address is
        // empty, which leaves blank lines in its place.
        out_.Chars(TextOf(s.address));
        out_.Text("\n\n");
        if (!TextOf(s.daytimePhone).empty())
            out_.Line("Daytime Phone: %s\n", Literal(TextOf(s.daytimePhone)).c_str());
        if (!TextOf(s.eveningPhone).empty())
            out_.Line("Evening Phone: %s\n", Literal(TextOf(s.eveningPhone)).c_str());
        if (!TextOf(s.emailAddress).empty())
            out_.Line("Email:         %s\n", Literal(TextOf(s.emailAddress)).c_str());
        out_.Text("\n");
    }

    // A gravity and its Plato figure on one line.
    void Gravity(const char* label, float sg, const char* end)
    {
        // The gravity and its Plato figure share one line, with decimal counts from the live
        // settings. The Plato value is padded to a width of five, and `end` supplies the line's
        // trailing line ends.
        out_.Line("%s%0.*f   ", label, SgDecimals(live_), N(sg));
        out_.Line("Plato: %5.*f%s", PlatoDecimals(live_), N(SgToPlato(sg)), end);
    }

    void Specifics()
    {
        const CurrentSession& session = c_.session;
        out_.Text("Recipe Specifics\n");
        out_.Text("----------------\n");
        out_.Line("Recipe Name:  %s\n", Literal(TextOf(r_.name)).c_str());
        switch (form_) {
        case FormFor::Session: {
            // The long date is built from the session's year, month and day with a zero fourth
            // field. Only the Session form uses this one-line-end line; the other forms write
            // Brewed On with three line ends.
            CalendarDate date{session.brewYear, session.brewMonth, session.brewDay, 0};
            out_.Line("Brewing Date:\t%s\n", Literal(FormatLongDate(date)).c_str());
            break;
        }
        // The recipe window has no brewing date, so the line shows N/A.
        case FormFor::RecipeWindow: out_.Text("Brewed On: N/A\n\n\n"); break;
        case FormFor::SessionRecipePage:
            out_.Line("Brewed On: %s\n\n\n", Literal(CompetitionBrewedOnDate(session, live_.dateFormat)).c_str());
            break;
        }
        const ReportUnits units = ReportUnitsOf(live_);
        // The table is indexed by the ReportUnits value, so its four entries must stay in that
        // enum's order. ReportVolume converts the batch size to the same unit.
        static constexpr std::array<const char*, 4> kBatch = {"Batch Size (Gal): %8.2f\n", "Batch Size (bbl): %8.2f\n",
                                                              "Batch Size (L):   %8.2f\n", "Batch Size (hL):  %8.2f\n"};
        out_.Line(kBatch[static_cast<std::size_t>(units)], N(ReportVolume(r_.batchSize, units)));
        out_.Line("Est. IBU:  %0.1f\n", N(r_.totalIbu));
        if (form_ == FormFor::RecipeWindow) {
            // The estimated OG is rebuilt from gravity points: ogPoints 50 gives 1.0 + 50 / 1000 =
            // 1.050.
            Gravity("Est. OG:   ", 1.0f + r_.ogPoints / 1000.0f, "\n\n\n");
        } else {
            // Forms based on a session show the measured OG and FG instead, and the FG line
            // carries the trailing blank lines.
            Gravity("Actual OG:   ", session.measuredOg, "\n");
            Gravity("Actual FG:   ", session.measuredFg, "\n\n\n");
        }
    }

    const CompetitionSources& c_;
    const CurrentRecipe& r_;
    const LiveSettings& live_;
    const FormFor form_;
    ReportText& out_;
};

}  // namespace

// kReportFromRecipeWindow selects the RecipeWindow variant and any other origin selects
// SessionRecipePage. When Ready fails, nothing is written and false is returned.
bool WriteRecipeCompetitionFormText(const RecipeReportSources& sources, const CompetitionSources& competition,
                                    uint8_t origin, const std::string& path, uint8_t destination,
                                    Clipboard* clipboard, Prompts& prompts)
{
    ReportText out(destination, path, clipboard, prompts);
    if (!out.Ready())
        return false;
    // A print option counts as on when its stored byte is nonzero.
    const auto option = [&](RecipePrintOption o) { return sources.options.options[o] != 0; };
    CompetitionFormText form(competition, sources.recipe, sources.live,
                             origin == kReportFromRecipeWindow ? FormFor::RecipeWindow : FormFor::SessionRecipePage,
                             out);
    form.Head(option(kRecipeStyleGuidelines));
    RecipeReportSections sections(sources.recipe, sources.grainBill, sources.live, sources.grainListView,
                                  sources.hopBitternessView, RecipeSectionsFor::RecipeEntryForm, out);
    // The sections use the entry form's wording. The water profile follows its option, and the
    // mash form comes from ReportMashForm.
    sections.IngredientsWaterAndMash(option(kRecipeWaterProfile), ReportMashForm(sources.recipe, sources.options));
    form.Closing();
    return out.Finish();
}

bool WriteSessionCompetitionFormText(const SessionReportSources& sources, const CompetitionSources& competition,
                                     const std::string& path, uint8_t destination, Clipboard* clipboard,
                                     Prompts& prompts)
{
    ReportText out(destination, path, clipboard, prompts);
    if (!out.Ready())
        return false;
    // Created before any writing, so the derived values updated while the form is written can be
    // dropped again. Keep receives Finish's result and keeps them only when the form was written.
    SessionWriteBacks writeBacks(sources);
    CompetitionFormText form(competition, sources.recipe, sources.live, FormFor::Session, out);
    form.Head(sources.options.options[kSessionStyleGuidelines] != 0);
    WriteSessionEntryFormSections(sources, out);
    form.Closing();
    return writeBacks.Keep(out.Finish());
}

}  // namespace kettrel
