/*
 * Prints the recipe through the shared print state. RecipePrintout hands the sections the text
 * report also has to a RecipePrintedSections built for the recipe printout or its entry form, and
 * adds its own opening, pre-boil amounts, simple mash schedule and mash chart. Write runs the
 * sections in a fixed order and gates most of them by a print option in the report sources.
 * Opening stores the running header that Chart reuses, so it must run first. PrintRecipe runs the
 * whole printout; PrintRecipeEntryFormSections runs only the grain bill to the mash schedule
 * inside a job the caller owns.
 */
#include "reports/recipe_printout.h"

#include <array>
#include <string>
#include <string_view>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "mash/mash_arithmetic.h"
#include "mash/mash_chart.h"
#include "mash/mash_chart_print.h"
#include "mash/simple_mash_chart.h"
#include "mash/step_mash_chart.h"
#include "model/grain_bill.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "model/units.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "recipe/recipe_recompute.h"
#include "reports/recipe_chart_view.h"
#include "reports/recipe_report_values.h"

namespace kettrel {

namespace {

// Label, figure and unit columns of the pre-boil evaporation and size lines.
constexpr PrintStops kSpecificsStops = {160, 250, 380};
// Label, SG figure, the word SG, Plato figure and the word Plato: five pieces split by four tabs.
constexpr PrintStops kPreBoilGravityStops = {160, 250, 330, 390};
// A rest line's temperature, the word "Time:" and the minutes, after the label.
constexpr PrintStops kRestStops = {220, 280, 340};

// Holds references to the report sources and the print state for one run. sections_ is built with
// the recipe variant chosen by entryForm, so every shared section follows the same wording.
class RecipePrintout {
public:
    // `entryForm`: the sections the competition entry form shares, in its wording.
    RecipePrintout(const RecipeReportSources& s, const RecipeChartSources& charts, PrintState& p,
                   bool entryForm = false)
        : s_(s),
          charts_(charts),
          r_(s.recipe),
          live_(s.live),
          p_(p),
          sections_(s.recipe, s.grainBill, s.live, s.grainListView, s.hopBitternessView, charts.colorTable,
                    entryForm ? PrintedSectionsFor::RecipeEntryForm : PrintedSectionsFor::RecipePrintout, p),
          entryForm_(entryForm)
    {
    }

    // The grain bill to the mash schedule.
    void IngredientsWaterAndMash()
    {
        // The water profile section is printed only when its option is set.
        sections_.Ingredients(Option(kRecipeWaterProfile));
        // ReportMashForm chooses from the recipe and the options which schedule follows, if any.
        switch (ReportMashForm(r_, s_.options)) {
        case ReportMash::Simple: SimpleMash(); break;
        case ReportMash::Step: sections_.StepMash(); break;
        case ReportMash::None: break;
        }
    }

    void Write(uint8_t origin)
    {
        // Its destructor restores the chart placement on every exit from Write, including the
        // early return of an exception.
        KeptChartPlacement keep(p_);
        // The document has to be started before Opening sets the running header and prints.
        PrintStartDocument(p_);
        Opening(origin);
        if (Option(kRecipeStyleGuidelines))
            sections_.Style();
        sections_.Specifics();
        PrintLine(p_, 2);
        if (Option(kRecipePreBoilSpecifics))
            PreBoil();
        if (Option(kRecipeFormulaSpecifics))
            sections_.Formulas();
        IngredientsWaterAndMash();
        PrintLine(p_, 2);
        if (Option(kRecipeNotesAndAwards)) {
            sections_.TextBlock("Notes", TextOf(r_.notes));
            sections_.TextBlock("Awards", TextOf(r_.awards));
        }
        // Placement 0 keeps the mash chart inside this document; keep restores the earlier value
        // afterwards.
        p_.chartOwnPage = 0;
        // A recipe with no mashable grain gets no chart even with the option set.
        if (Option(kRecipeMashGraph) && HasMashableGrain(r_, r_.grainCount))
            Chart();
        // New page, end of document, then end of job: the job ends here, so the caller must not
        // end it again.
        PrintNewPage(p_);
        PrintEndDocument(p_);
        PrintEnd(p_);
    }

private:
    // Any nonzero option byte counts as set.
    bool Option(RecipePrintOption option) const { return s_.options.options[option] != 0; }

    void Heading(const char* text) { sections_.Heading(text); }
    void Columns(const PrintStops& stops, int count, const std::string& text) { sections_.Columns(stops, count, text); }
    void Column(int32_t stop, const std::string& text) { sections_.Column(stop, text); }

    // The header is the recipe's name; without a name it is one of two fixed titles, chosen by
    // whether the session's recipe page asked for the printout. Only a named recipe gets the extra
    // subtitle line.
    void Opening(uint8_t origin)
    {
        const std::string_view name = TextOf(r_.name);
        if (!name.empty())
            header_ = name;
        else
            header_ = origin == kReportFromSessionRecipePage ? "Kettrel Brewing Session - Recipe Details Printout"
                                                             : "Kettrel Recipe Printout";
        PrintSetHeaderLine(p_, 0, header_);
        if (!name.empty()) {
            PrintLine(p_, 1);
            PrintSelectFont(p_, 1);
            PrintTabbedLine(p_, "A Kettrel Recipe Printout");
        }
        PrintLine(p_, 2);
    }

    void PreBoil()
    {
        const PreBoilFigures f = ReportPreBoil(r_, live_, s_.evaporationRate);
        // Asks for room for the whole section before printing, so the heading is not left alone at
        // a page end.
        PrintEnsureRoom(p_, 9);
        PrintSelectFont(p_, 2);
        Column(120, "Pre-Boil Amounts");
        PrintLine(p_, 1);
        sections_.EvaporationLine(s_.evaporationRate, kSpecificsStops, 3);
        // A boil that takes the whole wort has no pre-boil size: 0.
        static constexpr std::array<const char*, 4> kSizes = {"Pre-Boil Wort Size:\t%0.2f\tGal", "Pre-Boil Wort Size:\t%0.2f\tbbl",
                                             "Pre-Boil Wort Size:\t%0.2f\tL", "Pre-Boil Wort Size:\t%0.2f\thL"};
        Columns(kSpecificsStops, 3,
                Format(sections_.ByUnits(kSizes), f.computable ? N(GallonsToDisplay(f.preBoilGallons, live_)) : 0.0));
        // For example, 52 pre-boil points give 1.052; when the figures are not computable the
        // gravity prints as 1.000.
        const float sg = 1.0f + (f.computable ? f.preBoilPoints : 0.0f) / 1000.0f;
        Columns(kPreBoilGravityStops, 4,
                Format("Pre-Boil Gravity:\t%0.*f\tSG", SgDecimals(live_), N(sg)) +
                    Format("\t%0.*f\tPlato", PlatoDecimals(live_), N(SgToPlato(sg))));
        PrintLine(p_, 2);
    }

    void SimpleMash()
    {
        // The entry form needs less room because it leaves out the mash volume lines.
        PrintEnsureRoom(p_, entryForm_ ? 21 : 24);
        // Fills r_.mashedGrainWeight, which g reads on the next lines; without this call g could
        // hold an outdated weight.
        TotalMashGrainWeight(r_);
        const SimpleMashRecord& m = r_.simpleMash;
        const float g = r_.mashedGrainWeight;
        const float w = m.doughInWater;
        const bool us = live_.usFluidUnits != 0;
        Heading("Mash Schedule");
        static constexpr std::array<const char*, 5> kTypes = {"", "Mash Type: Partial Mash", "Mash Type: Single Step",
                                                              "Mash Type: Multi Step", "Mash Type: Decoction"};
        // Type 0, or any code past the table, prints an empty line.
        PrintTabbedLine(p_, m.mashType < kTypes.size() ? kTypes[m.mashType] : "");
        PrintLine(p_, 1);
        sections_.SimpleMashGrainAndWater(g, w);
        PrintLine(p_, 1);
        // US: quarts per pound, for example 12 qts over 10 lbs gives 1.20. Metric: quarts divided
        // by 4 give gallons, which are turned into litres and divided by the kilograms.
        if (us)
            PrintTabbedLine(p_, Format("Qts Water Per Lbs Grain: %2.2f - Before Additional Infusions",
                                       N(ReportQuotient(w, g))));
        else
            PrintTabbedLine(p_, Format("L Water Per kg Grain: %2.2f - Before Additional Infusions",
                                       N(ReportQuotient(w / 4.0f * kReportLitresPerGallon, Kilograms(g)))));
        PrintLine(p_, 1);
        const auto rest = [&](const char* format, const SimpleMashRest& r) {
            Columns(kRestStops, 3, Format(format, ReportDegrees(r.temperatureF, live_), r.minutes));
        };
        // A single step mash prints only the saccharification, mash-out and sparge rests.
        if (m.mashType != SimpleMashType::SingleStep) {
            rest("Acid Rest Temp:\t%d\tTime:\t%d", m.acidRest);
            rest("Protein Rest Temp:\t%d\tTime:\t%d", m.proteinRest);
            rest("Intermediate Rest Temp:\t%d\tTime:\t%d", m.intermediateRest);
        }
        rest("Saccharification Rest Temp:\t%d\tTime:\t%d", m.saccharificationRest);
        rest("Mash-out Rest Temp:\t%d\tTime:\t%d", m.mashOut);
        rest("Sparge Temp:\t%d\tTime:\t%d", m.sparge);
        // The entry form stops after the temperature unit line.
        if (entryForm_) {
            // No mash volume on the entry form.
            PrintLine(p_, 1);
            sections_.TemperatureUnitLine();
            PrintLine(p_, 2);
            return;
        }
        PrintLine(p_, 2);
        static constexpr std::array<const char*, 4> kVolumes = {"Total Mash Volume Gal:\t%0.2f - Dough-In Infusion Only",
                                               "Total Mash Volume bbl:\t%0.2f - Dough-In Infusion Only",
                                               "Total Mash Volume L:\t%0.2f - Dough-In Infusion Only",
                                               "Total Mash Volume hL:\t%0.2f - Dough-In Infusion Only"};
        // The volume of the grain plus the dough-in water only, in the unit the settings choose.
        Columns(kSimpleMashVolumeStops, 8, Format(sections_.ByUnits(kVolumes), N(ReportVolume(MashVolume(g, w, live_), ReportUnitsOf(live_)))));
        PrintLine(p_, 1);
        sections_.TemperatureUnitLine();
        PrintLine(p_, 1);
    }

    // The chart reads the same sources as the text and takes the minute grid from the chart
    // windows' options. A step mash chart is drawn with the step count plus 4 as its last
    // argument; otherwise the simple mash chart is drawn. Both use the header set by Opening.
    void Chart()
    {
        RecipeChartView view(s_, charts_.chartOptions.minuteGrid);
        if (r_.useStepMash != 0)
            PrintRecipeMashChart(p_, view.StepChart(), header_, view.StepCount() + 4);
        else
            PrintSimpleMashChart(p_, view.SimpleChart(), header_);
    }

    const RecipeReportSources& s_;
    const RecipeChartSources& charts_;
    CurrentRecipe& r_;
    const LiveSettings& live_;
    PrintState& p_;
    RecipePrintedSections sections_;
    const bool entryForm_;
    // Set by Opening and read by Chart as the chart's header.
    std::string header_;
};

}  // namespace

// Builds the printout in entry-form wording and runs only the ingredients and mash part, without a
// document start or end.
void PrintRecipeEntryFormSections(const RecipeReportSources& sources, const RecipeChartSources& charts,
                                  PrintState& print)
{
    RecipePrintout(sources, charts, print, true).IngredientsWaterAndMash();
}

// The whole printout, from the opening to the end of the job.
void PrintRecipe(const RecipeReportSources& sources, const RecipeChartSources& charts, PrintState& print,
                 uint8_t origin)
{
    RecipePrintout(sources, charts, print).Write(origin);
}

}  // namespace kettrel
