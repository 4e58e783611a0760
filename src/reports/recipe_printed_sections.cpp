/*
 * Writes the sections of a printed recipe report to a PrintState through the Print* helpers. Most
 * sections first reserve lines with PrintEnsureRoom, then print a heading and lay out
 * tab-separated text at fixed tab stops, picking unit words through ByUnits and the live settings.
 * The variant, through Session() and EntryForm(), changes spacing, labels and which lines appear.
 * KeptChartPlacement saves the print state's chartOwnPage and puts it back when it goes out of
 * scope. PrintColourBox draws the beer colour swatch beside the current print line.
 */
#include "reports/recipe_printed_sections.h"

#include <cmath>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "mash/mash_arithmetic.h"
#include "mash/mash_details_print.h"
#include "mash/step_mash.h"
#include "model/grain_bill.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/swatch_colour.h"
#include "model/units.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "recipe/ingredient_lines.h"
#include "recipe/ingredient_sort.h"
#include "recipe/recipe_colour.h"
#include "recipe/style_guideline.h"
#include "reports/ingredient_sections.h"

namespace kettrel {

namespace {

// Tab stops for each table; a title row and its data rows differ only in the last stops, as in
// kGrainTitleStops 530 against kGrainRowStops 535.
constexpr PrintStops kSpecificsStops = {160, 250, 380};
constexpr PrintStops kGravityStops = {160, 250, 330};
constexpr PrintStops kGrainTitleStops = {55, 145, 350, 450, 530};
constexpr PrintStops kGrainRowStops = {55, 145, 350, 450, 535};
constexpr PrintStops kHopStops = {100, 350, 415, 475, 532};
constexpr PrintStops kExtraStops = {100, 300, 400};
constexpr PrintStops kStepTitleStops = {175, 225, 275, 325, 375, 435, 490, 550};
constexpr PrintStops kStepRowStops = {175, 225, 275, 325, 375, 435, 485, 560};
constexpr PrintStops kAfterInfusionStops = {190, 255, 275, 325, 375, 435, 485, 560};

using UnitTexts = std::array<const char*, 4>;

}  // namespace

// units_ is worked out once from the live settings here; ByUnits uses that value for the object's
// whole life.
RecipePrintedSections::RecipePrintedSections(CurrentRecipe& recipe, const GrainBillValues& grainBill,
                                             const LiveSettings& live, uint8_t grainListView,
                                             uint8_t hopBitternessView, const ColorTable& colorTable,
                                             PrintedSectionsFor variant, PrintState& print)
    : r_(recipe),
      grainBill_(grainBill),
      live_(live),
      grainListView_(grainListView),
      hopBitternessView_(hopBitternessView),
      colorTable_(colorTable),
      variant_(variant),
      units_(ReportUnitsOf(live)),
      p_(print)
{
}

// Every heading is in font 2 and is followed by one blank line.
void RecipePrintedSections::Heading(const char* text)
{
    PrintSelectFont(p_, 2);
    PrintTabbedLine(p_, text);
    PrintLine(p_, 1);
}

void RecipePrintedSections::Columns(const PrintStops& stops, int count, const std::string& text)
{
    PrintColumns(p_, count, stops, text);
}

void RecipePrintedSections::Column(int32_t stop, const std::string& text)
{
    PrintColumns(p_, 1, PrintStops{stop}, text);
}

// The four-entry unit tables in this file are ordered gallons, barrels, litres, hectolitres, and
// units_ indexes them directly, so it must be in 0 to 3.
const char* RecipePrintedSections::ByUnits(const std::array<const char*, 4>& texts) const
{
    return texts[static_cast<std::size_t>(units_)];
}

void RecipePrintedSections::Style()
{
    const StyleRecord& style = r_.style;
    // A StyleSetFlag of 0 picks the AHA heading; any other value picks BJCP.
    Heading(StyleSetFlag(style) == 0 ? "AHA Style and Style Guidelines" : "BJCP Style and Style Guidelines");
    PrintTabbedLine(p_, ReportStyleLine(style));
    PrintLine(p_, 1);
    const PrintStops stops = {90, 170, 260, 340};
    Columns(stops, 3, Format("Min OG:\t%0.3f\tMax OG:\t%0.3f", N(style.ogMin), N(style.ogMax)));
    Columns(stops, 3, Format("Min IBU:\t%0.0f\tMax IBU:\t%0.0f", N(style.ibuMin), N(style.ibuMax)));
    // With colourUnit 0 the stored colours print as they are; otherwise both go through
    // ColorToDisplay.
    if (live_.colourUnit == 0)
        Columns(stops, 4,
                Format("Min Clr:\t%0.0f\tMax Clr:\t%0.0f\tColor in SRM, Lovibond", N(style.colorMin),
                       N(style.colorMax)));
    else
        Columns(stops, 4,
                Format("Min Clr:\t%0.0f\tMax Clr:\t%0.0f\tColor in EBC", N(ColorToDisplay(style.colorMin, live_)),
                       N(ColorToDisplay(style.colorMax, live_))));
    PrintLine(p_, 2);
}

void RecipePrintedSections::Specifics()
{
    Heading("Recipe Specifics");
    static constexpr UnitTexts kSizes = {"Batch Size (Gal):\t%0.2f\tWort Size (Gal):\t%0.2f",
                                         "Batch Size (bbl):\t%0.2f\tWort Size (bbl):\t%0.2f",
                                         "Batch Size (L):\t%0.2f\tWort Size (L):\t%0.2f",
                                         "Batch Size (hL):\t%0.2f\tWort Size (hL):\t%0.2f"};
    Columns(kSpecificsStops, 3,
            Format(ByUnits(kSizes), N(GallonsToDisplay(r_.batchSize, live_)), N(GallonsToDisplay(r_.wortSize, live_))));
    const bool pounds = live_.grainUnits != 0;
    // grainUnits nonzero prints the stored weight as pounds; otherwise it is converted with
    // Kilograms.
    const double weight = N(pounds ? r_.totalGrainWeight : Kilograms(r_.totalGrainWeight));
    if (r_.recipeType == kRecipeExtract)
        Columns(kSpecificsStops, 3, Format(pounds ? "Total Extract (Lbs):\t%0.2f" : "Total Extract (kg):\t%0.2f", weight));
    else
        Columns(kSpecificsStops, 3, Format(pounds ? "Total Grain (Lbs):\t%0.2f" : "Total Grain (kg):\t%0.2f", weight));
    // OG comes from gravity points: 52 points gives 1 + 52/1000 = 1.052, which is then also shown
    // in Plato.
    const float sg = 1.0f + r_.ogPoints / 1000.0f;
    Columns(kGravityStops, 3,
            Format("Anticipated OG:\t%0.*f", SgDecimals(live_), N(sg)) +
                Format("\tPlato:\t%0.*f", PlatoDecimals(live_), N(SgToPlato(sg))));
    const float colour = RecipeColour(r_, live_, r_.grainCount);
    if (live_.colourUnit == 0)
        Columns(kSpecificsStops, 3, Format("Anticipated SRM:\t%0.1f", N(colour)));
    else
        Columns(kSpecificsStops, 3, Format("Anticipated EBC:\t%0.1f", N(ColorToDisplay(colour, live_))));
    // Drawn at stop 250, measured from the current print position one line height up.
    PrintColourBox(p_, colorTable_, live_, colour, 250);
    Columns(kSpecificsStops, 3, Format("Anticipated IBU:\t%0.1f", N(r_.totalIbu)));
    // Extract recipes have no efficiency line; otherwise 0.72 prints as "72 %", the percent sign
    // passed through %c.
    if (r_.recipeType != kRecipeExtract)
        Columns(kSpecificsStops, 3, Format("Brewhouse Efficiency:\t%0.0f %c", N(r_.efficiency * 100.0f), '%'));
    Columns(kSpecificsStops, 3, Format("Wort Boil Time:\t%0d\tMinutes", r_.boilMinutes));
}

void RecipePrintedSections::EvaporationLine(float rate, const PrintStops& stops, int count)
{
    // evaporationAsVolume 0 prints the rate as a percentage per hour; otherwise it is a volume per
    // hour in the report's units.
    if (live_.evaporationAsVolume == 0) {
        Columns(stops, count, Format("Evaporation Rate:\t%0.2f\t%c Per Hour", N(rate), '%'));
        return;
    }
    static constexpr UnitTexts kRates = {"Evaporation Rate:\t%0.2f\tGallons Per Hour",
                                         "Evaporation Rate:\t%0.2f\tBarrels Per Hour",
                                         "Evaporation Rate:\t%0.2f\tL Per Hour", "Evaporation Rate:\t%0.2f\thL Per Hour"};
    Columns(stops, count, Format(ByUnits(kRates), N(GallonsToDisplay(rate, live_))));
}

void RecipePrintedSections::Formulas()
{
    const FormulaLines lines = ReportFormulaLines(r_, live_);
    const bool points = live_.fgByMass == 0;
    const bool tinseth = live_.ibuFormula == 2;
    // Reserves 12 lines plus one for each optional formula line that the FormulaLines flags
    // report, so the block stays on one page.
    PrintEnsureRoom(p_, 12 + (lines.methodOne ? 0 : 1) + (lines.utilisationBlank ? 1 : 0) +
                            (lines.plugAndPellet ? 2 : 0) + (lines.firstWort ? 1 : 0) + (lines.mashHop ? 1 : 0) +
                            (points ? 1 : 0) + (tinseth ? 1 : 0));
    Heading("Formulas Used");
    // An empty text prints a blank line; utilisation lines start at stop 350 and the rest at 220.
    for (const FormulaText& line : ReportFormulaTexts(r_, live_, true)) {
        if (line.text.empty())
            PrintLine(p_, 1);
        else
            Column(line.utilisation ? 350 : 220, line.text);
    }
    PrintLine(p_, 2);
}

void RecipePrintedSections::Grains()
{
    const auto entries = ListInUse(r_.grains, r_.grainCount);
    PrintEnsureRoom(p_, static_cast<int>(entries.size()) + 8);
    Heading("Grain/Extract/Sugar");
    // Any grain list view other than the extract view prints the Potential column.
    const bool potentialView = grainListView_ != kGrainListExtractView;
    std::string title = "   %\t Amount\tName\tOrigin\t";
    title += potentialView ? "Potential\t" : "Extract\t";
    title += live_.colourUnit == 0 ? "Color - SRM" : "Color - EBC";
    PrintSelectFont(p_, 1);
    Columns(kGrainTitleStops, 5, title);
    PrintRule(p_);
    const bool pounds = live_.grainUnits != 0;
    for (int32_t i = 0; i < static_cast<int32_t>(entries.size()); ++i) {
        const RecipeGrainEntry& entry = entries[static_cast<std::size_t>(i)];
        const GrainValue value = GrainValueColumn(r_, grainBill_, i, grainListView_, live_);
        const std::string names = std::string(TextOf(entry.malt.name)) + "\t" + std::string(TextOf(entry.malt.origin));
        // The first column is the entry's share of the total grain weight; 8 lb of a 10 lb bill
        // prints " 80.0%".
        Columns(kGrainRowStops, 5,
                Format(pounds ? " %0.1f%c\t%6.2f lbs.\t%s\t%5.*f\t%4.0f" : " %0.1f%c\t%6.2f kg\t%s\t%5.*f\t%4.0f",
                       N(ReportQuotient(entry.weight, r_.totalGrainWeight) * 100.0f), '%',
                       N(pounds ? entry.weight : Kilograms(entry.weight)), names.c_str(), value.decimals,
                       N(value.value), N(ColorToDisplay(entry.malt.color, live_))));
    }
    PrintLine(p_, 1);
    std::string footnote = GrainFootnote(potentialView, live_);
    // The recipe's entry form writes the unit without the blank.
    if (variant_ == PrintedSectionsFor::RecipeEntryForm)
        if (const std::size_t at = footnote.find("IOB- "); at != std::string::npos)
            footnote.erase(at + 4, 1);
    Columns(kGrainRowStops, 5, footnote);
    PrintLine(p_, 2);
}

void RecipePrintedSections::Hops()
{
    const auto entries = ListInUse(r_.hops, r_.hopCount);
    PrintEnsureRoom(p_, static_cast<int>(entries.size()) + 6);
    Heading("Hops");
    const bool ibuView = hopBitternessView_ != kHopBitternessHbuView;
    PrintSelectFont(p_, 1);
    if (ibuView)
        Columns(kHopStops, 5, "Amount\tName\tForm\tAlpha\tIBU\tBoil Time");
    else
        Columns(kHopStops, 5,
                live_.hbuNotMbu != 0 ? "Amount\tName\tForm\tAlpha\tHBU\tBoil Time"
                                     : "Amount\tName\tForm\tAlpha\tMBU\tBoil Time");
    PrintRule(p_);
    const bool usHops = live_.hopUnits != 0;
    const bool pro = live_.professionalMode != 0;
    // hopUnits picks US or metric, and professional mode picks the larger unit: lbs or kg instead
    // of oz or g.
    const char* unit = usHops ? (pro ? "lbs" : "oz") : (pro ? "kg" : "g");
    // The session's unit word has a blank before the tab.
    const char* format = Session() ? "%7.2f %s. \t%s\t%s\t%6.2f\t%4.1f\t" : "%7.2f %s.\t%s\t%s\t%6.2f\t%4.1f\t";
    static constexpr std::array<const char*, 3> kForms = {"Whole", "Plug", "Pellet"};
    for (const RecipeHopEntry& hop : entries) {
        const uint8_t form = HopForm(hop.hop);
        std::string line = Format(format, N(OuncesToDisplay(hop.amount, live_)), unit,
                                  std::string(TextOf(hop.hop.name)).c_str(), form < kForms.size() ? kForms[form] : "",
                                  N(hop.alphaUsed), N(HopBitternessValue(hop, ibuView, live_)));
        // Boil time codes, with a 60-minute boil: negative is dry hopping, 61 first wort, 62 mash
        // hop, 0 to 60 minutes. Any value above 62 leaves the column empty.
        const int32_t t = hop.boilMinutes;
        if (t < 0)
            line += "Dry Hopping.";
        else if (t == r_.boilMinutes + 1)
            line += "First WH";
        else if (t == r_.boilMinutes + 2)
            line += "Mash H";
        else if (t <= r_.boilMinutes)
            line += Format("%d min.", t);
        Columns(kHopStops, 5, line);
    }
    // The entry forms leave one line after the lists.
    PrintLine(p_, EntryForm() ? 1 : 2);
}

void RecipePrintedSections::Extras()
{
    const auto entries = ListInUse(r_.extras, r_.extraCount);
    // Entry forms reserve 6 lines beyond the entries; other variants reserve 10.
    PrintEnsureRoom(p_, static_cast<int>(entries.size()) + (EntryForm() ? 6 : 10));
    Heading("Extras");
    PrintSelectFont(p_, 1);
    Columns(kExtraStops, 3, "Amount\tName\tType\tTime");
    PrintRule(p_);
    static constexpr std::array<const char*, 7> kMeasures = {"%6.2f Oz\t",  "%6.2f gm\t",   "%6.2f Lbs\t",
                                                             "%6.2f Tsp\t", "%6.2f Tbsp\t", "%6.2f Cup(s)\t",
                                                             "%6.2f Unit(s)\t"};
    // The session writes the weights' unit words with a full stop.
    static constexpr std::array<const char*, 7> kSessionMeasures = {"%6.2f oz.\t",  "%6.2f gm.\t",   "%6.2f lbs.\t",
                                                                    "%6.2f Tsp\t",  "%6.2f Tbsp\t",  "%6.2f Cup(s)\t",
                                                                    "%6.2f Unit(s)\t"};
    // Session and entry-form output both use the full-stop unit words.
    const auto& measures = Session() || EntryForm() ? kSessionMeasures : kMeasures;
    static constexpr std::array<const char*, 6> kTypes = {"Spice\t", "Fruit\t",  "Coffee\t",
                                                          "Other\t", "Fining\t", "Herb\t"};
    // By process (boil, fermenter, mash), then minutes or days.
    static constexpr std::array<std::array<const char*, 2>, 3> kTimes = {{
        {"%3d Min.(boil) ", "%3d Days(boil) "},
        {"%3d Min.(fermenter) ", "%3d Days(fermenter) "},
        {"%3d Min.(mash) ", "%3d Days(mash) "},
    }};
    for (const RecipeExtraEntry& entry : entries) {
        const ExtraRecord& extra = entry.extra;
        // A code outside its values (from a damaged file) leaves its column empty.
        std::string line = Format(extra.measure < measures.size() ? measures[extra.measure] : "%6.2f\t", N(entry.amount));
        line += TextOf(extra.name);
        line += "\t";
        line += extra.type < kTypes.size() ? kTypes[extra.type] : "\t";
        // The time prints only for a known process and a timeUnit no greater than
        // kExtraTimeMinutes; equal picks minutes and any smaller value picks days.
        if (extra.process < kTimes.size() && extra.timeUnit <= kExtraTimeMinutes)
            line += Format(kTimes[extra.process][extra.timeUnit == kExtraTimeMinutes ? 0 : 1], extra.time);
        Columns(kExtraStops, 3, line);
    }
    PrintLine(p_, EntryForm() ? 1 : 2);
}

void RecipePrintedSections::Yeast()
{
    PrintEnsureRoom(p_, 9);
    Heading("Yeast");
    // Lab, catalogue number and name, joined by single blanks.
    PrintTabbedLine(p_, std::string(TextOf(r_.yeast.lab)) + " " + std::string(TextOf(r_.yeast.catalogNumber)) + " " +
                            std::string(TextOf(r_.yeast.name)));
    PrintLine(p_, 2);
}

void RecipePrintedSections::Ingredients(bool water)
{
    // The ingredient section layout lives in WriteIngredientSections, which receives this object,
    // the recipe and the water choice.
    WriteIngredientSections(*this, r_, water);
}

void RecipePrintedSections::Water()
{
    const WaterProfileRecord& w = r_.water;
    PrintEnsureRoom(p_, 17);
    Heading(Session() || EntryForm() ? "Recipe Water Profile" : "Water Profile");
    Column(180, "Profile:\t" + std::string(TextOf(w.name)));
    Column(180, "Profile known for:\t" + std::string(TextOf(w.knownFor)));
    PrintLine(p_, 1);
    Column(180, Format("Calcium (Ca):\t%7.1f ppm", N(w.calcium)));
    Column(180, Format("Magnesium (Mg):\t%7.1f ppm", N(w.magnesium)));
    Column(180, Format("Sodium (Na):\t%7.1f ppm", N(w.sodium)));
    Column(180, Format("Sulfate (SO4):\t%7.1f ppm", N(w.sulfate)));
    Column(180, Format("Chloride (Cl):\t%7.1f ppm", N(w.chloride)));
    Column(180, Format("biCarbonate (HCO3):\t%7.1f ppm", N(w.bicarbonate)));
    // The entry forms leave the pH out.
    if (!EntryForm()) {
        PrintLine(p_, 1);
        Column(60, Format("pH:\t%7.2f", N(w.ph)));
    }
    PrintLine(p_, 2);
}

void RecipePrintedSections::TemperatureUnitLine()
{
    PrintTabbedLine(p_, live_.fahrenheit != 0 ? "All temperature measurements are degrees Fahrenheit."
                                              : "All temperature measurements are degrees Celsius.");
}

// The first line converts quarts with ReportMashWaterSmall, and the second converts gallons with
// ReportVolume.
void RecipePrintedSections::WaterLines(const PrintStops& stops, float quarts, float gallons, const UnitTexts& first,
                                       const UnitTexts& second)
{
    Columns(stops, 2, Format(ByUnits(first), N(ReportMashWaterSmall(quarts, units_))));
    Columns(stops, 2, Format(ByUnits(second), N(ReportVolume(gallons, units_))));
}

void RecipePrintedSections::SimpleMashGrainAndWater(float grainPounds, float doughInQuarts, int32_t figureStop)
{
    const bool us = live_.usFluidUnits != 0;
    Column(120, us ? Format("Grain Lbs:\t%0.2f", N(grainPounds)) : Format("Grain kg:\t%0.2f", N(Kilograms(grainPounds))));
    // The first line keeps quarts in metric home; the second is litres there.
    WaterLines({120, figureStop}, doughInQuarts, doughInQuarts / 4.0f,
               {"Water Qts:\t%0.2f\t- Before Additional Infusions", "Water Gal:\t%0.2f\t- Before Additional Infusions",
                "Water Qts:\t%0.2f\t- Before Additional Infusions", "Water L:\t%0.2f\t- Before Additional Infusions"},
               {"Water Gal:\t%0.2f\t- Before Additional Infusions", "Water bbl:\t%0.2f\t- Before Additional Infusions",
                "Water L:\t%0.2f\t- Before Additional Infusions", "Water hL:\t%0.2f\t- Before Additional Infusions"});
}

std::string RecipePrintedSections::StepLine(const MashStepRecord& step)
{
    // Columns are name, step and rest minutes, then start and stop temperatures in display
    // degrees; the heat type adds the rest.
    std::string line(TextOf(step.name));
    line += Format("\t%3d\t%3d\t%3d\t%3d\t", step.stepMinutes, step.restMinutes, ReportDegrees(step.startTemp, live_),
                   ReportDegrees(step.stopTemp, live_));
    const int heat = ReportDegrees(step.heatTemp, live_);
    switch (step.heatType) {
    case kMashHeatInfusion:
        // The ratio is kept in the unit the step editor shows (quarts per
        // pound, or litres per kilogram with metric units): printed as kept.
        line += Format("Infuse\t%3d\t", heat) +
                Format("%5.2f\t%4.2f", N(ReportStepWater(step.amount, units_)), N(step.ratio));
        break;
    // Direct heat has no infusion, so dashes fill the three infusion columns.
    case kMashHeatDirect: line += "Direct\t---\t-----\t----"; break;
    case kMashHeatDecoction:
        // A decoction step shows the amount pulled and its thickness in the infusion columns.
        line += Format("Decoc\t%3d\t", heat) + Format("%5.2f\t", N(ReportStepWater(DecoctionPulled(step), units_))) +
                Format("%4.2f", N(DecoctionThickness(step, live_)));
        break;
    // An unknown heat type ends the line after the stop temperature.
    default: break;
    }
    return line;
}

// The step mash's water and mash volume once every infusion is in.
void RecipePrintedSections::AfterInfusionTotals(float g)
{
    // s is the mash's total infusion in quarts; s / 4 gives gallons, and the mash volume comes
    // from the grain weight with that water.
    const float s = SumRecipeMashInfusion(r_.mash);
    WaterLines(kAfterInfusionStops, s, s / 4.0f,
               {"Total Water Qts:\t%6.2f\t- After Additional Infusions",
                "Total Water Gal:\t%6.2f\t- After Additional Infusions",
                "Total Water Qts:\t%6.2f\t- After Additional Infusions",
                "Total Water L:\t%6.2f\t- After Additional Infusions"},
               {"Total Water Gal:\t%6.2f\t- After Additional Infusions",
                "Total Water bbl:\t%6.2f\t- After Additional Infusions",
                "Total Water L:\t%6.2f\t- After Additional Infusions",
                "Total Water hL:\t%6.2f\t- After Additional Infusions"});
    static constexpr UnitTexts kVolumes = {"Total Mash Volume Gal:\t%6.2f\t- After Additional Infusions",
                                           "Total Mash Volume bbl:\t%6.2f\t- After Additional Infusions",
                                           "Total Mash Volume L:\t%6.2f\t- After Additional Infusions",
                                           "Total Mash Volume hL:\t%6.2f\t- After Additional Infusions"};
    Columns(kAfterInfusionStops, 8, Format(ByUnits(kVolumes), N(ReportVolume(MashVolume(g, s, live_), units_))));
    PrintLine(p_, Session() ? 1 : 2);
}

void RecipePrintedSections::StepMash()
{
    const RecipeMash& m = r_.mash;
    // stepCount is clamped to 0 to kMaxMashSteps, so a damaged count cannot read past the step
    // array.
    const int32_t count = m.stepCount < 0 ? 0 : (m.stepCount > kMaxMashSteps ? kMaxMashSteps : m.stepCount);
    const bool decoction = RecipeMashHasDecoctionStep(m);
    // Reserves the step count plus 23 lines on entry forms or 30 otherwise; a decoction adds 3 for
    // its notes.
    PrintEnsureRoom(p_, count + (EntryForm() ? (decoction ? 26 : 23) : (decoction ? 33 : 30)));
    TotalMashGrainWeight(r_);
    // g is the mashed grain weight, used for the grain line and again for the mash volume after
    // the infusions.
    const float g = r_.mashedGrainWeight;
    const bool us = live_.usFluidUnits != 0;
    Heading("Mash Schedule");
    Column(170, "Mash Name:\t" + std::string(TextOf(m.name)));
    // The recipe's entry form goes straight on to the grain.
    if (variant_ != PrintedSectionsFor::RecipeEntryForm)
        PrintLine(p_, 1);
    Column(170, us ? Format("Total Grain Lbs:\t%0.2f", N(g)) : Format("Total Grain kg:\t%0.2f", N(Kilograms(g))));
    // The dough-in figures come from the mash as stored: quarts for the first line and gallons for
    // the second.
    WaterLines({170, 255}, m.doughInWater, m.doughInGallons,
               {"Total Water Qts:\t%0.2f\t- Before Additional Infusions",
                "Total Water Gal:\t%0.2f\t- Before Additional Infusions",
                "Total Water Qts:\t%0.2f\t- Before Additional Infusions",
                "Total Water L:\t%0.2f\t- Before Additional Infusions"},
               {"Total Water Gal:\t%0.2f\t- Before Additional Infusions",
                "Total Water bbl:\t%0.2f\t- Before Additional Infusions",
                "Total Water L:\t%0.2f\t- Before Additional Infusions",
                "Total Water hL:\t%0.2f\t- Before Additional Infusions"});
    // The entry forms have no tun or grain temperature.
    if (!EntryForm()) {
        PrintLine(p_, 1);
        Column(170, Format("Tun Thermal Mass:\t%0.2f", N(m.thermalMass)));
        // The session prints whole degrees.
        const char* grainTemp = live_.fahrenheit != 0 ? (Session() ? "Grain Temp:\t%0.0f F" : "Grain Temp:\t%0.2f F")
                                                      : (Session() ? "Grain Temp:\t%0.0f C" : "Grain Temp:\t%0.2f C");
        Column(170, Format(grainTemp, static_cast<double>(ReportDegrees(m.grainTemp, live_))));
    }
    PrintLine(p_, 2);
    PrintSelectFont(p_, 1);
    // The two title rows form the headers of one table; the font is set again before the second
    // row.
    Columns(kStepTitleStops, 8, "         \tStep\tRest\tStart\tStop\tHeat\tInfuse\tInfuse\tInfuse");
    PrintSelectFont(p_, 1);
    Columns(kStepTitleStops, 8, "Step Name\tTime\tTime\tTemp\tTemp\tType\tTemp\tAmount\tRatio");
    PrintRule(p_);
    for (int32_t i = 0; i < count; ++i) {
        const MashStepRecord& step = m.steps[static_cast<std::size_t>(i)];
        Columns(kStepRowStops, 8, StepLine(step));
        if (step.heatType == kMashHeatDecoction)
            PrintDecoctionThicknessNote(p_);
    }
    PrintLine(p_, 2);
    // The entry forms have no totals after the infusions.
    if (!EntryForm())
        AfterInfusionTotals(g);
    TemperatureUnitLine();
    static constexpr UnitTexts kAmounts = {"All infusion amounts are in Quarts.", "All infusion amounts are in Gallons.",
                                           "All infusion amounts are in Liters.", "All infusion amounts are in Liters."};
    PrintTabbedLine(p_, ByUnits(kAmounts));
    PrintTabbedLine(p_, us ? "All infusion ratios are Quarts/Lbs." : "All infusion ratios are Liters/Kilograms.");
    if (decoction) {
        PrintLine(p_, 1);
        PrintTabbedLine(p_, "Step Time for Decoction Steps represent how far back in time the Decoction was pulled.");
        PrintTabbedLine(p_, "Infusion amounts for Decoction Steps represent the amount pulled for the Decoction.");
        PrintTabbedLine(p_, "Infusion ratios for Decoction Steps represent the Decoction Thickness.");
    }
    if (Session() || EntryForm())
        PrintLine(p_, 2);
}

void RecipePrintedSections::TextBlock(const char* heading, std::string_view text)
{
    // Empty or one-character text prints nothing, not even the heading.
    if (text.size() <= 1)
        return;
    // Reserves room for the whole block first, so the heading is not left alone at a page end.
    PrintEnsureRoomForBlock(p_, text);
    Heading(heading);
    PrintSelectFont(p_, 4);
    PrintTextBlock(p_, text);
    PrintLine(p_, 2);
}

// Saves chartOwnPage on construction and writes it back in the destructor, so changes made while
// this object lives are undone when it goes out of scope.
KeptChartPlacement::KeptChartPlacement(PrintState& print) : print_(print), ownPage_(print.chartOwnPage) {}

KeptChartPlacement::~KeptChartPlacement()
{
    print_.chartOwnPage = ownPage_;
}

void PrintColourBox(PrintState& print, const ColorTable& colorTable, const LiveSettings& live, float srm, int32_t x)
{
    // Draws nothing without a device, without an open document, or after the job has failed.
    if (!print.device || !print.documentOpen || print.jobFailed != 0)
        return;
    const double ratio = print.pageScale;
    // x is scaled by printScale and truncated, then scaled by pageScale with a 45-unit margin.
    // Example: x 250, printScale 1, pageScale 2 gives 500 + 90 = 590.
    const double scaled = std::trunc(static_cast<double>(static_cast<float>(x) * print.printScale));
    const int32_t left = static_cast<int32_t>(std::trunc(scaled * ratio + 45.0 * ratio));
    const uint32_t fill = SwatchColourOfSrm(colorTable, srm, LiveSwatchLook(live));
    // The box is 100 device units wide, spans the last line height inset by 5 at top and bottom,
    // and has a black border filled with the swatch colour for the SRM.
    print.device->Rectangle(left, print.position - print.lineHeight + 5, left + 100, print.position - 5, 1,
                            RgbWord(0, 0, 0), fill);
}

}  // namespace kettrel
