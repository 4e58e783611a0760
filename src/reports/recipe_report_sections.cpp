/*
 * Writes the recipe's sections as fixed-width plain text into a ReportText. Each method writes a
 * heading, its dashed underline and printf-style lines whose spacing keeps columns aligned. The
 * variant chooses between the recipe report, the session report and their entry forms; Session()
 * and EntryForm() switch spacing, wording and the lines the forms leave out. units_ is taken once
 * from the live settings and indexes the four-entry format tables in the order US home, US
 * professional, metric home, metric professional (Gal, bbl, L, hL). Ingredients passes the object
 * to WriteIngredientSections, which writes the list sections. The mash methods refresh the mashed
 * grain weight before they read it.
 */
#include "reports/recipe_report_sections.h"

#include <array>
#include <string>
#include <string_view>

#include "base/byte_codec.h"
#include "mash/mash_arithmetic.h"
#include "mash/step_mash.h"
#include "model/grain_bill.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/units.h"
#include "recipe/ingredient_lines.h"
#include "recipe/ingredient_sort.h"
#include "recipe/recipe_colour.h"
#include "recipe/recipe_recompute.h"
#include "recipe/style_guideline.h"
#include "reports/ingredient_sections.h"

namespace kettrel {

namespace {

using Units = ReportUnits;

// True when the settings show US fluid units; the mash sections use it to choose pounds or
// kilograms and quarts or litres.
bool Us(const LiveSettings& live)
{
    return live.usFluidUnits != 0;
}

// Whole degrees in the scale the settings show, from a temperature stored in Fahrenheit.
int Degrees(int32_t fahrenheit, const LiveSettings& live)
{
    return ReportDegrees(fahrenheit, live);
}

}  // namespace

// units_ is computed here only, so a later change to the live settings' unit case does not reach
// the format tables, while other settings are still read live through live_.
RecipeReportSections::RecipeReportSections(CurrentRecipe& recipe, const GrainBillValues& grainBill,
                                           const LiveSettings& live, uint8_t grainListView, uint8_t hopBitternessView,
                                           RecipeSectionsFor variant, ReportText& out)
    : r_(recipe),
      grainBill_(grainBill),
      live_(live),
      grainListView_(grainListView),
      hopBitternessView_(hopBitternessView),
      variant_(variant),
      units_(ReportUnitsOf(live)),
      out_(out)
{
}

// The heading names AHA when the style set flag is 0 and BJCP otherwise. Colour limits print
// unchanged as SRM when colourUnit is 0 and are converted to EBC otherwise.
void RecipeReportSections::Style()
{
    const StyleRecord& style = r_.style;
    out_.Text(StyleSetFlag(style) == 0 ? "AHA Style and Style Guidelines\n" : "BJCP Style and Style Guidelines\n");
    out_.Text("-------------------------------\n\n");
    out_.Text(Literal(ReportStyleLine(style)) + "\n\n");
    out_.Line("Min OG:  %5.3f   Max OG:  %5.3f\n", N(style.ogMin), N(style.ogMax));
    out_.Line("Min IBU: %5.0f   Max IBU: %5.0f\n", N(style.ibuMin), N(style.ibuMax));
    if (live_.colourUnit == 0)
        out_.Line("Min Clr: %5.0f   Max Clr: %5.0f  Color in SRM, Lovibond\n\n", N(style.colorMin),
                  N(style.colorMax));
    else
        out_.Line("Min Clr: %5.0f   Max Clr: %5.0f  Color in EBC\n\n", N(ColorToDisplay(style.colorMin, live_)),
                  N(ColorToDisplay(style.colorMax, live_)));
}

// Sizes, grain or extract weight, gravity, colour, bitterness, efficiency and the boil time, in
// that order.
void RecipeReportSections::Specifics()
{
    out_.Text("Recipe Specifics\n");
    out_.Text("----------------\n\n");
    const double batch = N(GallonsToDisplay(r_.batchSize, live_));
    const double wort = N(GallonsToDisplay(r_.wortSize, live_));
    // The session report sets the wort size one column further left.
    static constexpr std::array<const char*, 4> kRecipeSizes = {
        "Batch Size (Gal):     %8.2f    Wort Size (Gal):  %6.2f\n", "Batch Size (bbl):     %8.2f    Wort Size (bbl):  %6.2f\n",
        "Batch Size (L):       %8.2f    Wort Size (L):    %6.2f\n", "Batch Size (hL):      %8.2f    Wort Size (hl):   %6.2f\n"};
    static constexpr std::array<const char*, 4> kSessionSizes = {
        "Batch Size (Gal):     %8.2f    Wort Size (Gal): %6.2f\n", "Batch Size (bbl):     %8.2f    Wort Size (bbl): %6.2f\n",
        "Batch Size (L):       %8.2f    Wort Size (L):   %6.2f\n", "Batch Size (hL):      %8.2f    Wort Size  (hL): %6.2f\n"};
    // The session table sets the wort size one column further left; units_ picks the unit label in
    // either table.
    out_.Line((Session() ? kSessionSizes : kRecipeSizes)[static_cast<std::size_t>(units_)], batch, wort);
    // A nonzero grainUnits setting shows pounds; otherwise the stored pounds are turned into
    // kilograms.
    const bool pounds = live_.grainUnits != 0;
    const double weight = N(pounds ? r_.totalGrainWeight : Kilograms(r_.totalGrainWeight));
    // Extract recipes label the same total weight as extract. The session report writes "Kg" where
    // the recipe report writes "kg".
    if (r_.recipeType == kRecipeExtract)
        out_.Line(pounds ? "Total Extract (Lbs):  %8.2f\n"
                         : (Session() ? "Total Extract (Kg):   %8.2f\n" : "Total Extract (kg):   %8.2f\n"),
                  weight);
    else
        out_.Line(pounds ? "Total Grain (Lbs):    %8.2f\n"
                         : (Session() ? "Total Grain (Kg):     %8.2f\n" : "Total Grain (kg):     %8.2f\n"),
                  weight);
    // OG from gravity points: 48 points give 1.048.
    const float sg = 1.0f + r_.ogPoints / 1000.0f;
    // This line ends without a newline so that the Plato figure follows on the same line.
    out_.Line("Anticipated OG:       %8.*f    ", SgDecimals(live_), N(sg));
    out_.Line(Session() ? "Plato:           %6.*f\n" : "Plato:            %6.*f\n", PlatoDecimals(live_),
              N(SgToPlato(sg)));
    // The colour is worked out from the recipe's grains at the time of writing, not read from a
    // stored total.
    const float colour = RecipeColour(r_, live_, r_.grainCount);
    if (live_.colourUnit == 0)
        out_.Line("Anticipated SRM:      %8.1f\n", N(colour));
    else
        out_.Line("Anticipated EBC:      %8.1f\n", N(ColorToDisplay(colour, live_)));
    out_.Line("Anticipated IBU:      %8.1f\n", N(r_.totalIbu));
    // Efficiency is stored as a fraction: 0.72 prints as 72. Extract recipes leave the line out.
    if (r_.recipeType != kRecipeExtract)
        out_.Line("Brewhouse Efficiency: %8.0f %s\n", N(r_.efficiency * 100.0f), "%%");
    out_.Line("Wort Boil Time:       %8d    Minutes\n\n", r_.boilMinutes);
}

// Evaporation prints as a percent per hour, or as a volume per hour in the unit case's word when
// the settings choose volume. The session report adds a note that only the targeted volume,
// gravity and evaporation rate are taken into account, and moves the figures further right.
void RecipeReportSections::PreBoil(const PreBoilFigures& f)
{
    out_.Text("Pre-Boil Amounts\n");
    out_.Text("----------------\n\n");
    const float e = f.evaporationRate;
    if (live_.evaporationAsVolume == 0) {
        out_.Line("Evaporation Rate:     %6.2f    Percent Per Hour\n", N(e));
    } else {
        // The rate is kept in gallons and turned into the display volume unit.
        const double shown = N(GallonsToDisplay(e, live_));
        switch (units_) {
        case Units::UsHome: out_.Line("Evaporation Rate:     %6.2f    Gallons Per Hour\n", shown); break;
        case Units::UsPro: out_.Line("Evaporation Rate:     %6.2f    Barrels Per Hour\n", shown); break;
        case Units::MetricHome: out_.Line("Evaporation Rate:     %6.2f    L Per Hour\n", shown); break;
        case Units::MetricPro: out_.Line("Evaporation Rate:     %6.2f    hL Per Hour\n", shown); break;
        }
    }
    if (Session()) {
        out_.Text("\n");
        out_.Text("Raw Pre-Boil Amounts - only targeted volume/gravity and evaporation\n");
        out_.Text("rate taken into account:\n\n");
    }
    // A boil that takes the whole wort has no pre-boil size: 0.
    const double size = f.computable ? N(GallonsToDisplay(f.preBoilGallons, live_)) : 0.0;
    static constexpr std::array<const char*, 4> kRecipeSizes = {
        "Pre-Boil Wort Size:  %6.2f    Gal\n", "Pre-Boil Wort Size:  %6.2f    bbl\n", "Pre-Boil Wort Size:  %6.2f    L\n",
        "Pre-Boil Wort Size:  %6.2f    hL\n"};
    static constexpr std::array<const char*, 4> kSessionSizes = {
        "Pre-Boil Wort Size:               %6.2f    Gal\n", "Pre-Boil Wort Size:               %6.2f    bbl\n",
        "Pre-Boil Wort Size:               %6.2f    L\n", "Pre-Boil Wort Size:               %6.2f    hL\n"};
    // The session table puts the size figure in a column further right than the recipe table.
    out_.Line((Session() ? kSessionSizes : kRecipeSizes)[static_cast<std::size_t>(units_)], size);
    // Not computable figures give 1.000 as the gravity; 52 points give 1.052.
    const float sg = 1.0f + (f.computable ? f.preBoilPoints : 0.0f) / 1000.0f;
    out_.Line(Session() ? "Pre-Boil Gravity:                  %6.*f   SG          "
                        : "Pre-Boil Gravity:     %6.*f    SG          ",
              SgDecimals(live_), N(sg));
    // The Plato figure completes the gravity line started above.
    out_.Line("%0.*f  Plato\n\n", PlatoDecimals(live_), N(SgToPlato(sg)));
}

// Each formula text goes on its own line; two blank lines close the section.
void RecipeReportSections::Formulas()
{
    out_.Text("Formulas Used\n");
    out_.Text("-------------\n\n");
    for (const FormulaText& line : ReportFormulaTexts(r_, live_, false))
        out_.Text(Literal(line.text) + "\n");
    out_.Text("\n");
    out_.Text("\n");
}

// The header's fourth column reads Potential in every view except the extract view, where it reads
// Extract; the colour column reads SRM or EBC by the colour unit.
void RecipeReportSections::Grains()
{
    const bool potentialView = grainListView_ != kGrainListExtractView;
    const bool srm = live_.colourUnit == 0;
    out_.Text("Grain/Extract/Sugar\n\n");
    if (potentialView)
        out_.Line(srm ? "   %s     Amount     Name                          Origin        Potential SRM\n"
                      : "   %s     Amount     Name                          Origin        Potential EBC\n",
                  "%%");
    else
        out_.Line(srm ? "   %s     Amount     Name                          Origin        Extract   SRM\n"
                      : "   %s     Amount     Name                          Origin        Extract   EBC\n",
                  "%%");
    out_.Text("-----------------------------------------------------------------------------\n");
    const bool pounds = live_.grainUnits != 0;
    // The loop runs over the entries ListInUse reports and reads each one back from r_.grains by
    // index, because GrainValueColumn takes the index.
    for (int32_t i = 0; i < static_cast<int32_t>(ListInUse(r_.grains, r_.grainCount).size()); ++i) {
        const RecipeGrainEntry& entry = r_.grains[static_cast<std::size_t>(i)];
        // Share of the total grain weight: 2.5 lbs of 10 lbs prints 25.0.
        const double percent = N(ReportQuotient(entry.weight, r_.totalGrainWeight) * 100.0f);
        // Name and origin are padded to 29 and 14 characters so the figures after them stay in
        // their columns.
        const std::string names = PaddedLiteral(TextOf(entry.malt.name), 29) + " " +
                                  PaddedLiteral(TextOf(entry.malt.origin), 14);
        // The value column and its decimal count depend on the grain list view.
        const GrainValue value = GrainValueColumn(r_, grainBill_, i, grainListView_, live_);
        out_.Line(pounds ? " %4.1f %8.2f lbs. %s %5.*f   %4.0f\n" : " %4.1f %8.2f kg.  %s %5.*f   %4.0f\n",
                  percent, N(pounds ? entry.weight : Kilograms(entry.weight)), names.c_str(), value.decimals,
                  N(value.value), N(ColorToDisplay(entry.malt.color, live_)));
    }
    out_.Text("\n");
    // The footnote prints only when it is not empty.
    const std::string footnote = GrainFootnote(potentialView, live_);
    if (!footnote.empty())
        out_.Text(Literal(footnote) + "\n\n");
    out_.Text("\n");
}

void RecipeReportSections::Hops()
{
    // Every view except the HBU view shows IBU and a boil time column; that view shows HBU or MBU
    // by the hbuNotMbu setting.
    const bool ibuView = hopBitternessView_ != kHopBitternessHbuView;
    out_.Text("Hops\n\n");
    if (ibuView)
        out_.Text("   Amount     Name                              Form    Alpha  IBU  Boil Time\n");
    else if (live_.hbuNotMbu != 0)
        out_.Text("   Amount     Name                              Form    Alpha    HBU   Time\n");
    else
        out_.Text("   Amount     Name                              Form    Alpha    MBU   Time\n");
    out_.Text("-----------------------------------------------------------------------------\n");
    const bool usHops = live_.hopUnits != 0;
    const bool pro = live_.professionalMode != 0;
    // Units by the hop units and professional settings, padded to four characters so the columns
    // line up: oz. or lbs. for US, g. or kg. for metric.
    const char* unit = usHops ? (pro ? "lbs." : "oz. ") : (pro ? "kg. " : "g.  ");
    static constexpr std::array<const char*, 3> kForms = {"Whole ", "Plug  ", "Pellet"};
    for (const RecipeHopEntry& hop : ListInUse(r_.hops, r_.hopCount)) {
        // A form code past the three names prints blank, keeping the column width.
        const uint8_t form = HopForm(hop.hop);
        const std::string name = PaddedLiteral(TextOf(hop.hop.name), 30);
        const double bitterness = N(HopBitternessValue(hop, ibuView, live_));
        out_.Line(ibuView ? "%6.2f %s   %s    %s %6.2f  %4.1f  " : "%6.2f %s   %s    %s %6.2f  %6.1f  ",
                  N(OuncesToDisplay(hop.amount, live_)), unit, name.c_str(),
                  form < kForms.size() ? kForms[form] : "      ", N(hop.alphaUsed), bitterness);
        // Times past the boil time mark special additions. With a 60 minute boil, 61 prints First
        // WH, 62 prints Mash H, any negative time prints Dry Hop, and all other values print as
        // minutes.
        const int32_t t = hop.boilMinutes;
        if (t < 0)
            out_.Text("Dry Hop\n");
        else if (t == r_.boilMinutes + 1)
            out_.Text("First WH\n");
        else if (t == r_.boilMinutes + 2)
            out_.Text("Mash H\n");
        else
            out_.Line("%d min.\n", t);
    }
    out_.Text("\n\n");
}

void RecipeReportSections::Extras()
{
    out_.Text("Extras\n\n");
    out_.Text("  Amount      Name                           Type      Time\n");
    out_.Text("--------------------------------------------------------------------------\n");
    // Measure codes, in order, from ounces to units.
    static constexpr std::array<const char*, 7> kMeasures = {"%6.2f Oz     ", "%6.2f gm     ", "%6.2f Lbs    ",
                                                             "%6.2f Tsp    ", "%6.2f Tbsp   ", "%6.2f Cup(s) ",
                                                             "%6.2f Unit(s)"};
    static constexpr std::array<const char*, 6> kTypes = {" Spice  ", " Fruit  ", " Coffee ",
                                                          " Other  ", " Fining ", " Herb   "};
    // By process (boil, fermenter, mash), then minutes or days.
    static constexpr std::array<std::array<const char*, 2>, 3> kTimes = {{
        {"  %3d Min.(boil) \n", "  %3d Days(boil) \n"},
        {"  %3d Min.(fermenter) \n", "  %3d Days(fermenter) \n"},
        {"  %3d Min.(mash) \n", "  %3d Days(mash) \n"},
    }};
    // A measure, type or process code outside its table prints blanks of the same width.
    for (const RecipeExtraEntry& entry : ListInUse(r_.extras, r_.extraCount)) {
        const ExtraRecord& extra = entry.extra;
        // A code outside its values (from a damaged file) keeps the columns, blank.
        out_.Line(extra.measure < kMeasures.size() ? kMeasures[extra.measure] : "%6.2f       ", N(entry.amount));
        out_.Text(PaddedLiteral(TextOf(extra.name), 30));
        out_.Text(extra.type < kTypes.size() ? kTypes[extra.type] : "        ");
        // A time unit equal to kExtraTimeMinutes prints minutes and a smaller code prints days; a
        // larger code or an unknown process ends the line with no time.
        if (extra.process < kTimes.size() && extra.timeUnit <= kExtraTimeMinutes)
            out_.Line(kTimes[extra.process][extra.timeUnit == kExtraTimeMinutes ? 0 : 1], extra.time);
        else
            out_.Text("\n");
    }
    out_.Text("\n\n");
}

void RecipeReportSections::Yeast()
{
    // Lab, catalog number and name on one line, followed by blank lines.
    out_.Text("Yeast\n");
    out_.Text("-----\n\n");
    // The session report leaves one line fewer below it.
    out_.Line(Session() ? "%s %s %s\n\n" : "%s %s %s\n\n\n", Literal(TextOf(r_.yeast.lab)).c_str(),
              Literal(TextOf(r_.yeast.catalogNumber)).c_str(), Literal(TextOf(r_.yeast.name)).c_str());
}

// The name, what the profile is known for, six ion figures in ppm, then the pH.
void RecipeReportSections::Water()
{
    const WaterProfileRecord& w = r_.water;
    out_.Text("Water Profile\n");
    out_.Text("-------------\n\n");
    // The session's entry form sets its labels a column wider.
    const bool wide = variant_ == RecipeSectionsFor::SessionEntryForm;
    // The session entry form puts a space between each label and its parenthesis, so its figures
    // start one column further right.
    out_.Line(wide ? "Profile:            %s\n" : "Profile:           %s\n", Literal(TextOf(w.name)).c_str());
    out_.Line(wide ? "Profile known for:  %s\n\n" : "Profile known for: %s\n\n", Literal(TextOf(w.knownFor)).c_str());
    out_.Line(wide ? "Calcium (Ca):       %7.1f ppm\n" : "Calcium(Ca):       %7.1f ppm\n", N(w.calcium));
    out_.Line(wide ? "Magnesium (Mg):     %7.1f ppm\n" : "Magnesium(Mg):     %7.1f ppm\n", N(w.magnesium));
    out_.Line(wide ? "Sodium (Na):        %7.1f ppm\n" : "Sodium(Na):        %7.1f ppm\n", N(w.sodium));
    out_.Line(wide ? "Sulfate (SO4):      %7.1f ppm\n" : "Sulfate(SO4):      %7.1f ppm\n", N(w.sulfate));
    out_.Line(wide ? "Chloride (Cl):      %7.1f ppm\n" : "Chloride(Cl):      %7.1f ppm\n", N(w.chloride));
    out_.Line(wide ? "biCarbonate (HCO3): %7.1f ppm\n\n" : "biCarbonate(HCO3): %7.1f ppm\n\n",
              N(w.bicarbonate));
    // The entry forms leave the pH out.
    if (!EntryForm())
        out_.Line("pH: %0.2f\n\n\n", N(w.ph));
}

// The water lines of the mash sections: `first` in quarts (gallons in US
// professional, litres in metric professional), `second` in the larger unit.
void RecipeReportSections::WaterLines(float quarts, float gallons, const std::array<const char*, 4>& first,
                const std::array<const char*, 4>& second)
{
    // units_ picks the format in each table; the small figure goes through ReportMashWaterSmall
    // and the large one through ReportVolume.
    const auto i = static_cast<std::size_t>(units_);
    out_.Line(first[i], N(ReportMashWaterSmall(quarts, units_)));
    out_.Line(second[i], N(ReportVolume(gallons, units_)));
}

// One volume line, converted from gallons to the unit case's volume unit.
void RecipeReportSections::VolumeLine(float gallons, const std::array<const char*, 4>& formats)
{
    out_.Line(formats[static_cast<std::size_t>(units_)], N(ReportVolume(gallons, units_)));
}

// Follows the Fahrenheit setting, whatever the mash figures' own units are.
void RecipeReportSections::TemperatureUnitLine()
{
    out_.Text(live_.fahrenheit != 0 ? "All temperature measurements are degrees Fahrenheit.\n"
                                    : "All temperature measurements are degrees Celsius.\n");
}

// The grain line follows the fluid unit setting, not the grain unit setting. The water is passed
// as quarts and as gallons: 12 qts give 3.00 gal.
void RecipeReportSections::SimpleMashGrainAndWater(float grainPounds, float doughInQuarts)
{
    if (Us(live_))
        out_.Line("Grain Lbs:  %6.2f\n", N(grainPounds));
    else
        out_.Line("Grain kg:   %6.2f\n", N(Kilograms(grainPounds)));
    // The first line keeps quarts in metric home; the second is litres there.
    WaterLines(doughInQuarts, doughInQuarts / 4.0f,
               {"Water Qts:  %6.2f - Before Additional Infusions\n",
                "Water Gal:  %6.2f - Before Additional Infusions\n",
                "Water Qts:  %6.2f - Before Additional Infusions\n",
                "Water L:    %6.2f - Before Additional Infusions\n"},
               {"Water Gal:  %6.2f - Before Additional Infusions\n",
                "Water bbl:  %6.2f - Before Additional Infusions\n",
                "Water L:    %6.2f - Before Additional Infusions\n",
                "Water hL:   %6.2f - Before Additional Infusions\n"});
}

// A mash type code past the four names prints no type line. All three intermediate rests are left
// out for a single step mash. Temperatures are converted from Fahrenheit and minutes print as
// stored.
void RecipeReportSections::SimpleMash()
{
    // Fills r_.mashedGrainWeight before g reads it.
    TotalMashGrainWeight(r_);
    const SimpleMashRecord& m = r_.simpleMash;
    const float g = r_.mashedGrainWeight;
    const float w = m.doughInWater;
    out_.Text("Mash Schedule\n");
    out_.Text("-------------\n\n");
    switch (m.mashType) {
    case SimpleMashType::PartialMash: out_.Text("Mash Type: Partial Mash\n\n"); break;
    case SimpleMashType::SingleStep: out_.Text("Mash Type: Single Step\n\n"); break;
    case SimpleMashType::MultiStep: out_.Text("Mash Type: Multi Step\n\n"); break;
    case SimpleMashType::Decoction: out_.Text("Mash Type: Decoction\n\n"); break;
    default: break;
    }
    SimpleMashGrainAndWater(g, w);
    out_.Text("\n");
    // The ratio is quarts per pound in US units, for example 12 qts over 10 lbs gives 1.20; in
    // metric units the quarts are turned into litres and divided by the kilograms.
    if (Us(live_))
        out_.Line("Qts Water Per Lbs Grain: %2.2f - Before Additional Infusions\n", N(ReportQuotient(w, g)));
    else
        out_.Line("L Water Per kg Grain: %2.2f - Before Additional Infusions\n",
                  N(ReportQuotient(w / 4.0f * kReportLitresPerGallon, Kilograms(g))));
    out_.Text("\n");
    const auto rest = [&](const char* format, const SimpleMashRest& r) {
        out_.Line(format, Degrees(r.temperatureF, live_), r.minutes);
    };
    if (m.mashType != SimpleMashType::SingleStep) {
        rest("Acid Rest Temp :             %3d  Time: %3d\n", m.acidRest);
        rest("Protein Rest Temp :          %3d  Time: %3d\n", m.proteinRest);
        rest("Intermediate Rest Temp :     %3d  Time: %3d\n", m.intermediateRest);
    }
    rest("Saccharification Rest Temp : %3d  Time: %3d\n", m.saccharificationRest);
    rest("Mash-out Rest Temp :         %3d  Time: %3d\n", m.mashOut);
    rest("Sparge Temp :                %3d  Time: %3d\n", m.sparge);
    // The entry forms skip the mash volume but still print the temperature unit line.
    if (EntryForm()) {
        // The entry form has no mash volume.
        out_.Text("\n");
    } else {
        out_.Text("\n\n");
        // The volume covers the grain and the dough-in water only.
        VolumeLine(MashVolume(g, w, live_), {"Total Mash Volume Gal: %0.2f - Dough-In Infusion Only\n",
                                             "Total Mash Volume bbl: %0.2f - Dough-In Infusion Only\n",
                                             "Total Mash Volume L: %0.2f - Dough-In Infusion Only\n",
                                             "Total Mash Volume hL: %0.2f - Dough-In Infusion Only\n"});
        out_.Text("\n");
    }
    TemperatureUnitLine();
    out_.Text("\n");
}

// One row of the step table: the name plus a space padded to 20 characters, the step and rest
// minutes, the start and stop temperatures in display degrees, then the heat columns. For an
// infusion these are the water's temperature, amount and ratio. For a decoction they are the
// amount pulled and its thickness. A direct heat step prints dashes; an unknown heat type just
// ends the row.
void RecipeReportSections::StepLine(const MashStepRecord& step)
{
    std::string name = std::string(TextOf(step.name)) + " ";
    out_.Text(PaddedLiteral(name, 20));
    out_.Line(" %3d    %3d", step.stepMinutes, step.restMinutes);
    out_.Line("    %3d     %3d   ", Degrees(step.startTemp, live_),
              Degrees(step.stopTemp, live_));
    const int heat = Degrees(step.heatTemp, live_);
    switch (step.heatType) {
    case kMashHeatInfusion:
        // The ratio is kept in the unit the step editor shows.
        out_.Line("Infuse   %3d     %7.2f   %4.2f\n", heat, N(ReportStepWater(step.amount, units_)), N(step.ratio));
        break;
    case kMashHeatDirect: out_.Text("Direct   ---     -------   ----\n"); break;
    case kMashHeatDecoction: {
        out_.Line("Decoc    %3d     %7.2f   %4.2f (Decoc Thickness)\n", heat, N(ReportStepWater(DecoctionPulled(step), units_)),
                  N(DecoctionThickness(step, live_)));
        break;
    }
    default: out_.Text("\n"); break;
    }
}

// The step mash's water and mash volume once every infusion is in.
void RecipeReportSections::AfterInfusionTotals(float grainPounds)
{
    // The sum of the mash's infusions in quarts; dividing by 4 gives gallons, so 24 qts give 6.00
    // gal.
    const float s = SumRecipeMashInfusion(r_.mash);
    const float g = grainPounds;
    WaterLines(s, s / 4.0f,
               {"Total Water Qts:        %8.2f - After Additional Infusions\n",
                "Total Water Gal:        %8.2f - After Additional Infusions\n",
                "Total Water Qts:        %8.2f - After Additional Infusions\n",
                "Total Water L:          %8.2f - After Additional Infusions\n"},
               {"Total Water Gal:        %8.2f - After Additional Infusions\n",
                "Total Water bbl:        %8.2f - After Additional Infusions\n",
                "Total Water L:          %8.2f - After Additional Infusions\n",
                "Total Water hL:         %8.2f - After Additional Infusions\n"});
    // The mash volume adds the grain to all the infused water, not only the dough-in.
    VolumeLine(MashVolume(g, s, live_), {"Total Mash Volume Gal:  %8.2f - After Additional Infusions\n",
                                         "Total Mash Volume bbl:  %8.2f - After Additional Infusions\n",
                                         "Total Mash Volume L:    %8.2f - After Additional Infusions\n",
                                         "Total Mash Volume hL:   %8.2f - After Additional Infusions\n"});
    out_.Text("\n");
}

// The head gives the grain and the dough-in water in two units, then the tun mass and grain
// temperature except on the entry forms. The step table follows, then the totals after the
// infusions except on the entry forms, and then the unit notes.
void RecipeReportSections::StepMash()
{
    TotalMashGrainWeight(r_);
    const RecipeMash& m = r_.mash;
    const float g = r_.mashedGrainWeight;
    out_.Text("Mash Schedule\n");
    out_.Text("-------------\n\n");
    out_.Line("Mash Name: %s\n\n", Literal(TextOf(m.name)).c_str());
    // The head's labels and figures: the session report sets them two
    // columns wider, its entry form one column less than the report.
    const bool sessionForm = variant_ == RecipeSectionsFor::SessionEntryForm;
    // Label widths: 17 on the session entry form, 19 in the session report, 18 in the recipe
    // report and its entry form. Figures are 8 wide in the session forms and 6 elsewhere.
    const int labelWidth = sessionForm ? 17 : (Session() ? 19 : 18);
    const int figureWidth = Session() ? 8 : 6;
    const auto head = [&](const char* label, int width, float value, const char* note) {
        // The label is left-justified in its width and the figure right-justified in figureWidth;
        // for example "Total Grain Lbs:" at width 18 gets two spaces of padding.
        out_.Line("%-*s%*.2f%s\n", width, label, figureWidth, N(value), note);
    };
    const bool us = Us(live_);
    head(us ? "Total Grain Lbs:" : (Session() ? "Total Grain Kg:" : "Total Grain kg:"), labelWidth,
         us ? g : Kilograms(g), "");
    const auto i = static_cast<std::size_t>(units_);
    static constexpr std::array<const char*, 4> kFirst = {"Total Water Qts:", "Total Water Gal:", "Total Water Qts:",
                                                          "Total Water L:"};
    static constexpr std::array<const char*, 4> kSecond = {"Total Water Gal:", "Total Water bbl:", "Total Water L:",
                                                           "Total Water hL:"};
    const char* before = " - Before Additional Infusions";
    head(kFirst[i], labelWidth, ReportMashWaterSmall(m.doughInWater, units_), before);
    // The recipe report has always set its metric litres two columns left.
    const bool litresLeft = variant_ == RecipeSectionsFor::RecipeReport && units_ == Units::MetricHome;
    // The second water line reads the stored dough-in gallons rather than dividing the quarts.
    head(kSecond[i], litresLeft ? 16 : labelWidth, ReportVolume(m.doughInGallons, units_), before);
    // The entry forms have no tun or grain temperature and no totals after
    // the infusions.
    if (!EntryForm()) {
        out_.Text("\n");
        out_.Line(Session() ? "Tun Thermal Mass:  %8.2f\n" : "Tun Thermal Mass: %6.2f\n", N(m.thermalMass));
        const bool f = live_.fahrenheit != 0;
        // Fahrenheit prints as stored; Celsius is converted to whole degrees.
        const double grainTemp =
            f ? static_cast<double>(m.grainTemp) : static_cast<double>(Degrees(m.grainTemp, live_));
        if (Session())
            out_.Line(f ? "Grain Temp:        %8.0f F\n" : "Grain Temp:        %8.0f C\n", grainTemp);
        else
            out_.Line(f ? "Grain Temp:       %6.2f F\n" : "Grain Temp:       %6.2f C\n", grainTemp);
    }
    out_.Text("\n\n");
    out_.Text("                     Step   Rest   Start   Stop  Heat     Infuse   Infuse  Infuse\n");
    out_.Text("Step Name            Time   Time   Temp    Temp  Type     Temp     Amount  Ratio\n");
    out_.Text("---------------------------------------------------------------------------------\n");
    // The step count is clamped to 0 through kMaxMashSteps, so a negative or oversized count from
    // the record cannot index past the steps.
    const int32_t count = m.stepCount < 0 ? 0 : (m.stepCount > kMaxMashSteps ? kMaxMashSteps : m.stepCount);
    for (int32_t i = 0; i < count; ++i)
        StepLine(m.steps[static_cast<std::size_t>(i)]);
    out_.Text("\n\n");
    if (!EntryForm())
        AfterInfusionTotals(g);
    TemperatureUnitLine();
    // US home infusions are in quarts, US professional in gallons, and both metric cases in
    // litres.
    switch (units_) {
    case Units::UsHome: out_.Text("All infusion amounts are in Quarts.\n"); break;
    case Units::UsPro: out_.Text("All infusion amounts are in Gallons.\n"); break;
    default: out_.Text("All infusion amounts are in Liters.\n"); break;
    }
    out_.Text(Us(live_) ? "All infusion ratios are Quarts/Lbs.\n" : "All infusion ratios are Liters/Kilograms.\n");
    // The notes on reading decoction rows print only when the mash has at least one decoction
    // step.
    if (RecipeMashHasDecoctionStep(m)) {
        out_.Text("\n");
        out_.Text("Step Time for Decoction Steps represent how far back in time the Decoction was pulled.\n");
        out_.Text("Infusion amounts for Decoction Steps represent the amount pulled for the Decoction.\n");
        out_.Text("Infusion ratios for Decoction Steps represent the Decoction Thickness.\n");
    }
}

void RecipeReportSections::Ingredients(bool water)
{
    // WriteIngredientSections writes the list sections, the yeast and, by the flag, the water
    // through this object's section methods.
    WriteIngredientSections(*this, r_, water);
}

// The mash schedule follows the ingredients, chosen by the caller; two blank lines close the block
// even when there is no mash.
void RecipeReportSections::IngredientsWaterAndMash(bool water, ReportMash mash)
{
    Ingredients(water);
    switch (mash) {
    case ReportMash::Step: StepMash(); break;
    case ReportMash::Simple: SimpleMash(); break;
    case ReportMash::None: break;
    }
    out_.Text("\n\n");
}

// A text of one character or none gets no heading; the blank lines between notes and awards are
// written either way.
void RecipeReportSections::NotesAndAwards()
{
    const std::string_view notes = TextOf(r_.notes);
    // The text is written as it stands, with no newline added after it.
    if (notes.size() > 1) {
        out_.Text("Notes\n");
        out_.Text("-----\n\n");
        out_.Chars(notes);
    }
    out_.Text("\n\n");
    const std::string_view awards = TextOf(r_.awards);
    if (awards.size() > 1) {
        out_.Text("Awards\n");
        out_.Text("------\n\n");
        out_.Chars(awards);
    }
}

}  // namespace kettrel
