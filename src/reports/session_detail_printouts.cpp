/*
 * Prints the brewing session's short detail reports (fermentation, bottling and kegging, notes,
 * and the simple mash details), each as a single print job. Every public Print function calls
 * BeginSessionDetailPrintout, which returns false with nothing begun when the printer dialog is
 * cancelled. It then calls one of the Lines helpers in the unnamed namespace, which write
 * tab-separated text through Columns, and finishes with EndSessionDetailPrintout. Columns turns a
 * fixed eight-slot stop array into a count of its leading nonzero stops for PrintColumns, so each
 * layout is a constant at the top. PrintPackagingLine is public and prints one packaging line's
 * block; BottlingLines calls it for every line in use.
 */
#include "reports/session_detail_printouts.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "mash/mash_arithmetic.h"
#include "model/carbonation.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/grain_bill.h"
#include "model/gravity.h"
#include "model/mash_records.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/units.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "reports/recipe_printed_sections.h"
#include "reports/recipe_report_values.h"
#include "reports/session_report_figures.h"
#include "session/session_dates.h"

namespace kettrel {

namespace {

using Stops = std::array<int32_t, 8>;

// All eight slots zero: Columns counts no stops, so a line printed with it has no tab layout.
constexpr Stops kNoStops{};
// Single-stop layouts set only the first slot and leave the other seven zero, so Columns passes a
// count of 1. The figure after the label's one tab lines up at that stop.
constexpr Stops kStop120 = {120};
constexpr Stops kStop150 = {150};
constexpr Stops kStop160 = {160};
constexpr Stops kStop170 = {170};
constexpr Stops kStop180 = {180};
constexpr Stops kStop190 = {190};
constexpr Stops kStop200 = {200};
constexpr Stops kStop210 = {210};
// Two stops, one for the SG figure and one for the Plato figure. Each gravity line has exactly two
// tabs.
constexpr Stops kGravityStops = {150, 280};
// Four stops for the four tab-separated fields after the label in the alcohol and attenuation
// lines. In the alcohol line these are value, second label, value and the trailing note.
constexpr Stops kAlcoholStops = {135, 190, 290, 370};
// Two stops: the figure after the label's tab, and the "- Before Additional Infusions" text, whose
// own leading tab comes in through %s.
constexpr Stops kWaterStops = {120, 230};
// The water to grain ratio's label is wider than the water lines' labels:
// its figure stands with the tun and grain temperature figures below it.
constexpr Stops kRatioStops = {170, 230};
// Stops for the rest lines, which are formatted as label, temperature, "Time:" and minutes.
constexpr Stops kRestStops = {220, 280, 340, 400};
// Shared by both runnings lines. The Plato line begins with a tab, so its figure uses the same
// first stop as the SG figure.
constexpr Stops kRunningsStops = {180, 280, 340, 400};

// Counts the set stops from the front and stops at the first zero, so every layout must keep its
// stops contiguous from slot 0. For example, kRestStops gives 4, kStop120 gives 1 and kNoStops
// gives 0. PrintColumns receives that count along with the whole array.
void Columns(PrintState& print, const Stops& stops, const std::string& text)
{
    int count = 0;
    while (count < static_cast<int>(stops.size()) && stops[static_cast<std::size_t>(count)] != 0)
        ++count;
    PrintColumns(print, count, stops, text);
}

// Copies the name into an owned string so callers can join it to a label with +.
std::string RecipeName(const CurrentRecipe& recipe)
{
    return std::string(TextOf(recipe.name));
}

// A selector's text; nothing (and no line) for a value outside the list.
template <std::size_t N>
std::optional<std::string> Coded(const std::array<const char*, N>& texts, uint8_t value)
{
    // Example: pitchedFrom 4 against five texts gives the slurry line. A value of 5 or more gives
    // nullopt, and CodedLine then prints nothing.
    if (value < N)
        return std::string(texts[value]);
    return std::nullopt;
}

// An empty optional prints no line at all, not a blank one. A present but empty string still goes
// to Columns.
void CodedLine(PrintState& print, const Stops& stops, const std::optional<std::string>& text)
{
    if (text)
        Columns(print, stops, *text);
}

// A line whose figure is a temperature stored in degrees F: one of two
// formats by the temperature unit, the degrees whole.
std::string TemperatureLine(const char* fahrenheit, const char* celsius, int32_t tempF, const LiveSettings& live)
{
    // A nonzero live.fahrenheit picks the first format. Either way the %d receives the whole
    // degrees ReportDegrees returns for the stored Fahrenheit value.
    return Format(live.fahrenheit != 0 ? fahrenheit : celsius, ReportDegrees(tempF, live));
}

// The fourth field of the CalendarDate is set to 0. The date is formatted in the long form used by
// the bottling printout's brewing and bottling dates.
std::string LongDateText(int32_t year, int32_t month, int32_t day)
{
    CalendarDate date{year, month, day, 0};
    return FormatLongDate(date);
}

// One of four texts by the volume case.
const char* ByUnits(ReportUnits units, const std::array<const char*, 4>& texts)
{
    // The enum's value indexes the array directly, so callers must list their four texts in
    // ReportUnits' order. Their lists run gallons, barrels, litres, hectolitres.
    return texts[static_cast<std::size_t>(units)];
}

// ---- Fermentation ---------------------------------------------------------------

void FermentationLines(PrintState& print, const CurrentRecipe& recipe, CurrentSession& session,
                       const SessionFermentationRecord& f, const LiveSettings& live)
{
    // The brewing date comes from BrewingDateLine in the user's date format. The bottling printout
    // instead writes the long date.
    Columns(print, kStop120, BrewingDateLine(session, live.dateFormat));
    Columns(print, kStop120, "Recipe:\t" + RecipeName(recipe));
    // Two line advances separate the date and recipe from the yeast block.
    PrintLine(print, 2);
    const YeastRecord& yeast = recipe.yeast;
    // Lab, catalog number and yeast name are joined by single spaces, so an empty part still
    // leaves its space in the line.
    Columns(print, kStop120,
            "Yeast Used:\t" + std::string(TextOf(yeast.lab)) + " " + std::string(TextOf(yeast.catalogNumber)) + " " +
                std::string(TextOf(yeast.name)));
    PrintLine(print, 1);
    // Five pitch sources, indexed by pitchedFrom. A code past the list prints no "Pitched From"
    // line.
    CodedLine(print, kStop150,
              Coded(std::array{"Pitched From:\tStarter", "Pitched From:\tLiquid Pack", "Pitched From:\tPitchable Flask",
                               "Pitched From:\tDry Pack", "Pitched From:\tSlurry"},
                    f.pitchedFrom));
    // The amount formats are indexed by amountUnit. The count is printed with %d, so the stored
    // amount is truncated first.
    static constexpr std::array<const char*, 6> kPitched = {
        "Amount Pitched:\t%d mL",  "Amount Pitched:\t%d L",   "Amount Pitched:\t%d GR",
        "Amount Pitched:\t%d OZ",  "Amount Pitched:\t%d LBS", "Amount Pitched:\t%d QTS"};
    // A unit code of 6 or more prints no amount line. If TruncToInt32 gives no value, the line
    // shows 0.
    if (f.amountUnit < kPitched.size())
        Columns(print, kStop150, Format(kPitched[f.amountUnit], TruncToInt32(f.amountPitched).value_or(0)));
    // Lag time prints with two decimals whatever the unit settings are.
    Columns(print, kStop150, Format("Lag Time:\t%0.2f hours", static_cast<double>(f.lagHours)));
    PrintLine(print, 1);

    static constexpr std::array<const char*, 5> kMaterials = {"Glass", "Stainless Steel", "Plastic", "Wood",
                                                              "Other"};
    // Prints one fermenter's four lines. A material code outside the five names drops only the
    // material line. The type line prints Open for open == 1 and Closed for every other value.
    const auto fermenter = [&](const char* label, uint8_t material, uint8_t open, const char* typeLabel,
                               const char* daysLabel, int32_t days, const char* fahrenheit, const char* celsius,
                               int32_t tempF) {
        if (material < kMaterials.size())
            Columns(print, kStop190, std::string(label) + kMaterials[material]);
        Columns(print, kStop190, std::string(typeLabel) + (open == 1 ? "Open" : "Closed"));
        Columns(print, kStop190, Format("%s%d", daysLabel, days));
        Columns(print, kStop190, TemperatureLine(fahrenheit, celsius, tempF, live));
    };
    fermenter("Primary Fermenter:\t", f.primaryMaterial, f.primaryOpen, "Primary Type:\t", "Days In Primary:\t",
              f.primaryDays, "Primary Temperature:\t%d degrees Fahrenheit", "Primary Temperature:\t%d degrees Celsius",
              f.primaryTempF);
    // The secondary block, with its separating blank line, appears only when there was at least
    // one day in secondary. Otherwise its material, type and temperature are not printed at all.
    if (f.secondaryDays > 0) {
        PrintLine(print, 1);
        fermenter("Secondary Fermenter:\t", f.secondaryMaterial, f.secondaryOpen, "Secondary Type:\t",
                  "Days In Secondary:\t", f.secondaryDays, "Secondary Temperature:\t%d degrees Fahrenheit",
                  "Secondary Temperature:\t%d degrees Celsius", f.secondaryTempF);
    }
    PrintLine(print, 1);

    // The original gravity's Plato figure always has two decimals.
    const int sg = SgDecimals(live);
    Columns(print, kGravityStops,
            Format("Original Gravity:\t%6.*f SG\t%6.2f Plato", sg, N(session.measuredOg),
                   N(SgToPlato(session.measuredOg))));
    // The SG decimals come from the settings through %6.*f. The finishing gravity's Plato figure
    // takes PlatoDecimals, unlike the original gravity's fixed two.
    Columns(print, kGravityStops,
            Format("Finishing Gravity:\t%6.*f SG\t%6.*f Plato", sg, N(session.measuredFg), PlatoDecimals(live),
                   N(SgToPlato(session.measuredFg))));
    PrintLine(print, 1);

    // The session is passed mutable. As the header notes, a refractometer estimate the computation
    // needs may be stored in it. The figures feed both lines below.
    const SessionGravityFigures g = ComputeSessionGravityFigures(session, live);
    // %% in the format prints a literal percent sign before each label.
    Columns(print, kAlcoholStops,
            Format("%% Alc by Weight:\t%0.2f\tby Volume:\t%0.2f\tFrom Measured Gravities.", N(g.alcoholByWeight),
                   N(g.alcoholByVolume)));
    Columns(print, kAlcoholStops,
            Format("%% ADF:\t%0.1f\t%% RDF\t%0.1f\tApparent & Real Degree of Fermentation", N(g.apparentDegree),
                   N(g.realDegree)));
    PrintLine(print, 1);
    // A count of 0 with the empty layout prints a plain line. useRefractometer chooses which
    // instrument the note names.
    PrintColumns(print, 0, kNoStops,
                 session.useRefractometer != 0 ? "(% Alcohol and % RDF calculated from Refractometer Readings)"
                                               : "(% Alcohol, %ADF and % RDF calculated from Hydrometer Readings)");
    PrintLine(print, 1);
}

// ---- Bottling ---------------------------------------------------------------------

void BottlingLines(PrintState& print, const CurrentRecipe& recipe, const CurrentSession& session,
                   const SessionBottlingRecord& b, const LiveSettings& live)
{
    // Which of the packaging lines (bottles, kegs, serving tanks) carry beer, worked out once from
    // the record.
    const std::array<bool, kPackagingLines> inUse = PackagingLinesInUse(b);
    Columns(print, kStop210, "Recipe:\t" + RecipeName(recipe));
    // Both dates are formatted in long form from their year, month and day fields, not in the
    // user's date format.
    Columns(print, kStop210, "Brewing Date:\t" + LongDateText(session.brewYear, session.brewMonth, session.brewDay));
    Columns(print, kStop210, "Bottling Date:\t" + LongDateText(b.bottlingYear, b.bottlingMonth, b.bottlingDay));
    Columns(print, kStop210, Format("Desired Carbonation Level:\t%0.2f Volumes CO2", N(b.co2Volumes)));
    Columns(print, kStop210,
            TemperatureLine("Fermentation Temperature:\t%d F", "Fermentation Temperature:\t%d C", b.fermentationTempF,
                            live));
    // The DME scalar line appears only when BottlingPrimedOtherwise holds for the record. It
    // prints the live setting, not a value from the record.
    if (BottlingPrimedOtherwise(b))
        Columns(print, kStop210, Format("DME Scalar:\t%0.2f", N(live.dmeScalar)));
    PrintLine(print, 1);
    // Each line in use gets its block, with true passed so the bottles' metric home liquid reads
    // "l". Lines not in use print nothing, not even a blank.
    for (std::size_t i = 0; i < inUse.size(); ++i) {
        if (inUse[i])
            PrintPackagingLine(print, b, i, live, true);
    }
    PrintLine(print, 1);
}

// ---- Notes ------------------------------------------------------------------------

void NotesLines(PrintState& print, const CurrentRecipe& recipe, const CurrentSession& session,
                const SessionNotes& notes, const LiveSettings& live)
{
    // The notes printout uses a wider single stop than the fermentation printout, but the same two
    // header lines.
    Columns(print, kStop160, BrewingDateLine(session, live.dateFormat));
    Columns(print, kStop160, "Recipe:\t" + RecipeName(recipe));
    PrintLine(print, 2);
    static constexpr std::array<const char*, 4> kHeadings = {"Mash Notes", "Fermentation Notes", "Tasting Notes",
                                                             "Problem Notes"};
    // Slot i of the notes prints under heading i, so the headings must stay in slot order: mash,
    // fermentation, tasting, problem.
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
        const std::string_view text = TextOf(notes.slots[i]);
        // A slot of length 0 or 1 counts as empty, and its heading is skipped too. A slot of two
        // characters prints.
        if (text.size() <= 1)
            continue;
        // Runs before the heading and the font changes, so whatever it does to the page happens
        // ahead of the heading.
        PrintEnsureRoomForBlock(print, text);
        // Font 2 for the heading and font 4 for the text. Each slot selects its fonts again, so no
        // font state carries over between slots.
        PrintSelectFont(print, 2);
        PrintTabbedLine(print, kHeadings[i]);
        PrintLine(print, 1);
        PrintSelectFont(print, 4);
        PrintTextBlock(print, text);
        PrintLine(print, 2);
    }
    PrintLine(print, 1);
}

// ---- Mash details -----------------------------------------------------------------

void RestLine(PrintState& print, const char* format, const SimpleMashRest& rest, const LiveSettings& live)
{
    // The format receives the rest temperature in whole display degrees, then the stored minutes.
    Columns(print, kRestStops, Format(format, ReportDegrees(rest.temperatureF, live), rest.minutes));
}

// Lists each infusion spike whose flag in applying is set, one line each, in the order protein,
// intermediate, saccharification, mash out.
void SpikeBlock(PrintState& print, const SimpleMashInfusionSpikes& spikes,
                const std::array<bool, kSimpleMashSpikeCount>& applying, const LiveSettings& live)
{
    PrintLine(print, 2);
    PrintSelectFont(print, 1);
    PrintTabbedLine(print, "Additional Infusion Temperatures And Amounts");
    PrintRule(print);
    // Rows follow the spikes; columns are quarts, gallons and litres.
    static constexpr std::array<std::array<const char*, 3>, kSimpleMashSpikeCount> kAmounts = {{
        {"Protein Step:\t%0.2f Qts of\t", "Protein Step:\t%0.2f Gal of\t", "Protein Step:\t%0.2f L of\t"},
        {"Intermediate Step:\t%0.2f Qts of\t", "Intermediate Step:\t%0.2f Gal of\t",
         "Intermediate Step:\t%0.2f L of\t"},
        {"Saccharification Step:\t%0.2f Qts of\t", "Saccharification Step:\t%0.2f Gal of\t",
         "Saccharification Step:\t%0.2f L of\t"},
        {"Mash Out Step:\t%0.2f Qts of\t", "Mash Out Step:\t%0.2f Gal of\t", "Mash Out Step:\t%0.2f L of\t"},
    }};
    const bool us = live.usFluidUnits != 0;
    const bool pro = live.professionalMode != 0;
    // Column 2 (litres) for non-US units, otherwise 1 (gallons) in professional mode, otherwise 0
    // (quarts). Example: US and professional picks column 1, and the quarts go through
    // LargeUnitsQtToGal.
    const std::size_t unit = !us ? 2 : (pro ? 1 : 0);
    for (std::size_t i = 0; i < applying.size(); ++i) {
        if (!applying[i])
            continue;
        const float quarts = spikes.spikeQuarts[i];
        // The amount follows the same choice as the column. US home prints the stored quarts
        // unchanged, so label and number always agree.
        const float amount = !us ? QuartsToDisplay(quarts, live) : (pro ? LargeUnitsQtToGal(quarts, live) : quarts);
        // Two formats are joined: the amount text ends in a tab, followed by the whole degrees of
        // the water added.
        Columns(print, kSimpleMashSpikeStops,
                Format(kAmounts[i][unit], N(amount)) +
                    Format("%d Degree Water Added", ReportDegrees(spikes.spikeTemperatureF[i], live)));
    }
}

// Prints the schedule block. forSession adds the heat type, tun thermal mass, grain temperature,
// dough-in rest, runnings and spikes.
void MashBlock(PrintState& print, CurrentRecipe& recipe, const SimpleMashSchedule& s, const CurrentSession& session,
               bool forSession, const LiveSettings& live)
{
    // Updates the mashed grain weight before it is read into grain below. Reading it first would
    // print the previous total.
    TotalMashGrainWeight(recipe);
    const ReportUnits units = ReportUnitsOf(live);
    const bool us = live.usFluidUnits != 0;
    const float grain = recipe.mashedGrainWeight;
    const float quarts = recipe.mash.doughInWater;
    PrintSelectFont(print, 2);
    PrintTabbedLine(print, "Mash Schedule");
    PrintLine(print, 1);
    // Code 0 maps to an empty text, but callers reach this function only with a nonzero type.
    // Codes past 4 print no type line.
    CodedLine(print, kStop120,
              Coded(std::array{"", "Mash Type:\tPartial Mash", "Mash Type:\tSingle Step", "Mash Type:\tMulti Step",
                               "Mash Type:\tDecoction"},
                    s.mashType));
    if (forSession)
        Columns(print, kStop120, session.spikes.spikesOn != 0 ? "Heat Type:\tInfusion" : "Heat Type:\tDirect");
    PrintLine(print, 1);
    // Grain is stored in pounds. US units print it as stored, and metric converts it through
    // Kilograms.
    Columns(print, kStop120,
            us ? Format("Grain Lbs:\t%0.2f", N(grain)) : Format("Grain kg:\t%0.2f", N(Kilograms(grain))));
    const char* before = "\t- Before Additional Infusions";
    // The first water line is in the smaller unit of each case (quarts, gallons, quarts, litres).
    // Both lines carry the before-infusions note as their second tab field.
    Columns(print, kWaterStops,
            Format(ByUnits(units, {"Water Qts:\t%0.2f%s", "Water Gal:\t%0.2f%s", "Water Qts:\t%0.2f%s",
                                   "Water L:\t%0.2f%s"}),
                   N(ReportMashWaterSmall(quarts, units)), before));
    Columns(print, kWaterStops,
            Format(ByUnits(units, {"Water Gal:\t%0.2f%s", "Water bbl:\t%0.2f%s", "Water L:\t%0.2f%s",
                                   "Water hL:\t%0.2f%s"}),
                   N(ReportVolume(quarts / 4.0f, units)), before));
    PrintLine(print, 1);
    // US gives quarts per pound. Metric turns quarts into litres through gallons and divides by
    // kilograms. For example, 12 qt over 10 lb gives 1.20.
    const float ratio = us ? ReportQuotient(quarts, grain)
                           : ReportQuotient(quarts / 4.0f * kReportLitresPerGallon, Kilograms(grain));
    Columns(print, kRatioStops,
            Format(us ? "Qts Water Per Lbs Grain:\t%0.2f%s" : "L Water Per kg Grain:\t%0.2f%s", N(ratio), before));
    PrintLine(print, 1);
    if (forSession) {
        Columns(print, kStop170, Format("Tun Thermal Mass:\t%0.2f", N(recipe.mash.thermalMass)));
        // Fahrenheit prints the stored value as it is, and Celsius converts it through
        // FahrenheitToDisplay. Both round to whole degrees with %0.0f.
        const float grainTemp = static_cast<float>(recipe.mash.grainTemp);
        Columns(print, kStop170,
                live.fahrenheit != 0 ? Format("Grain Temp:\t%0.0f F", N(grainTemp))
                                     : Format("Grain Temp:\t%0.0f C", N(FahrenheitToDisplay(grainTemp, live))));
        PrintLine(print, 2);
        RestLine(print, "Dough In Temp:\t%d\tTime:\t%d", s.doughIn, live);
    }
    // A single-step schedule leaves out the acid, protein and intermediate rests.
    // Saccharification, mash-out and sparge print for every type.
    if (s.mashType != SimpleMashType::SingleStep) {
        RestLine(print, "Acid Rest Temp:\t%d\tTime:\t%d", s.acidRest, live);
        RestLine(print, "Protein Rest Temp:\t%d\tTime:\t%d", s.proteinRest, live);
        RestLine(print, "Intermediate Rest Temp:\t%d\tTime:\t%d", s.intermediateRest, live);
    }
    RestLine(print, "Saccharification Rest Temp:\t%d\tTime:\t%d", s.saccharificationRest, live);
    RestLine(print, "Mash-out Rest Temp:\t%d\tTime:\t%d", s.mashOut, live);
    RestLine(print, "Sparge Temp:\t%d\tTime:\t%d", s.sparge, live);
    PrintLine(print, 1);
    // The recipe's page stops here, with no runnings and no spikes.
    if (!forSession)
        return;
    const float runnings = session.runningsStoppedAt;
    Columns(print, kRunningsStops, Format("Runnings Stopped At:\t%0.*f SG", SgDecimals(live), N(runnings)));
    // The Plato line begins with a tab so its figure sits in the SG figure's column.
    Columns(print, kRunningsStops, Format("\t%0.*f Plato", PlatoDecimals(live), N(SgToPlato(runnings))));
    // The spike block, including its heading, prints only when at least one spike applies.
    const std::array<bool, kSimpleMashSpikeCount> applying = SessionSpikesApplying(s, session.spikes);
    bool any = false;
    for (const bool applies : applying)
        any = any || applies;
    if (any)
        SpikeBlock(print, session.spikes, applying, live);
}

// The session form writes the brewing date as month/day/year numbers, not in the long form or the
// user's date format used by the other printouts.
void MashDetailsLines(PrintState& print, CurrentRecipe& recipe, const SimpleMashSchedule& s,
                      const CurrentSession& session, bool forSession, const LiveSettings& live)
{
    if (forSession)
        Columns(print, kStop120,
                Format("Brewing Date:\t%d/%d/%d", session.brewMonth, session.brewDay, session.brewYear));
    Columns(print, kStop120, "Recipe       :\t" + RecipeName(recipe));
    PrintLine(print, 2);
    // Type 0 prints no schedule block, but still updates the grain weight that the mash volume
    // below reads.
    if (s.mashType != 0)
        MashBlock(print, recipe, s, session, forSession, live);
    else
        TotalMashGrainWeight(recipe);
    PrintLine(print, 2);

    // The recipe's page knows nothing of the session's spikes.
    const float water = forSession ? SessionMashWaterAfterSpikes(recipe.mash.doughInWater, session)
                                   : recipe.mash.doughInWater;
    const ReportUnits units = ReportUnitsOf(live);
    // The mash volume from the grain weight and the chosen water is put in the report unit before
    // the label ByUnits picks.
    const double volume = N(ReportVolume(MashVolume(recipe.mashedGrainWeight, water, live), units));
    // Session labels say "after infusions" and recipe labels say "dough-in only", matching the
    // water chosen above.
    Columns(print, kStop180,
            Format(forSession ? ByUnits(units, {"Total Mash Volume Gal:\t%0.2f - After Additional Infusions",
                                                "Total Mash Volume bbl:\t%0.2f - After Additional Infusions",
                                                "Total Mash Volume L:\t%0.2f - After Addional Infusions",
                                                "Total Mash Volume hL:\t%0.2f - After Addional Infusions"})
                              : ByUnits(units, {"Total Mash Volume Gal:\t%0.2f - Dough-in Infusion Only",
                                                "Total Mash Volume bbl:\t%0.2f - Dough-in Infusion Only",
                                                "Total Mash Volume L:\t%0.2f - Dough-in Infusion Only",
                                                "Total Mash Volume hL:\t%0.2f - Dough-in Infusion Only"}),
                   volume));
    PrintLine(print, 1);
    // Temperatures above are shown in this unit, so the closing line names it from the same
    // setting.
    PrintTabbedLine(print, live.fahrenheit != 0 ? "All temperature measurements are degrees Fahrenheit."
                                                : "All temperature measurements are degrees Celsius.");
    PrintLine(print, 1);
}

}  // namespace

// i indexes both the row of amount labels and the record's per-line arrays, so it must be below
// kPackagingLines.
void PrintPackagingLine(PrintState& print, const SessionBottlingRecord& b, std::size_t i, const LiveSettings& live,
                        bool smallLitreInBottles)
{
    const ReportUnits units = ReportUnitsOf(live);
    // Rows follow the packaging lines (bottles, kegs, serving tanks); columns follow the four
    // report units.
    static constexpr std::array<std::array<const char*, 4>, kPackagingLines> kAmounts = {{
        {"Amount In Bottles:\t%0.2f Gallons", "Amount In Bottles:\t%0.2f Barrels", "Amount In Bottles:\t%0.2f Liters",
         "Amount In Bottles:\t%0.2f Hectoliters"},
        {"Amount Kegged:\t%0.2f Gallons", "Amount Kegged:\t%0.2f Barrels", "Amount Kegged:\t%0.2f Liters",
         "Amount Kegged:\t%0.2f Hectoliters"},
        {"Amount to Serving Tanks:\t%0.2f Gallons", "Amount to Serving Tanks:\t%0.2f Barrels",
         "Amount to Serving Tanks:\t%0.2f Liters", "Amount to Serving Tanks:\t%0.2f Hectoliters"},
    }};
    // Stored gallons go to the display unit, while ByUnits chooses the label. Both depend on the
    // live settings.
    Columns(print, kStop200, Format(ByUnits(units, kAmounts[i]), N(GallonsToDisplay(b.beerGallons[i], live))));
    Columns(print, kStop200, Format("Days Conditioned:\t%d", b.daysConditioned[i]));
    // A nonzero natural flag prints the priming details. Otherwise the forced carbonation
    // temperature and pressure print.
    if (b.natural[i] != 0) {
        Columns(print, kStop200, "Carbonation Method:\tNatural");
        // Priming kinds 0 to 2 name corn sugar, DME or other. A higher code prints no medium line.
        CodedLine(print, kStop200,
                  Coded(std::array{"Priming Medium Used:\tCorn Sugar", "Priming Medium Used:\tDME",
                                   "Priming Medium Used:\tOther Type"},
                        b.primingKind[i]));
        // Stored ounces go through OuncesToDisplayByFluid, and the label's unit comes from the
        // report unit.
        Columns(print, kStop200,
                Format(ByUnits(units, {"Amount of Priming Used:\t%0.2f Oz", "Amount of Priming Used:\t%0.2f Lbs",
                                       "Amount of Priming Used:\t%0.2f g", "Amount of Priming Used:\t%0.2f kg"}),
                       N(OuncesToDisplayByFluid(b.primingOunces[i], live))));
        // The bottling details have always written the bottles' litres "l".
        const char* metricHome = smallLitreInBottles && i == 0 ? "Amount of Liquid Added:\t%0.2f l"
                                                               : "Amount of Liquid Added:\t%0.2f L";
        Columns(print, kStop200,
                Format(ByUnits(units, {"Amount of Liquid Added:\t%0.2f Gal", "Amount of Liquid Added:\t%0.2f bbl",
                                       metricHome, "Amount of Liquid Added:\t%0.2f hL"}),
                       N(GallonsToDisplay(b.primingLiquidGallons[i], live))));
    } else {
        // A forced line prints its carbonation temperature in whole degrees of the temperature
        // unit, then the pressure.
        Columns(print, kStop200, "Carbonation Method:\tForced");
        Columns(print, kStop200,
                TemperatureLine("Carbonation Temperature:\t%d F", "Carbonation Temperature:\t%d C", b.forceTempF[i],
                                live));
        // Nonzero co2PressureUnits prints the stored psi as is. Otherwise the value is multiplied
        // by kKilopascalsPerPsi.
        Columns(print, kStop200,
                live.co2PressureUnits != 0 ? Format("Pressure Used:\t%0.2f Psi", N(b.pressurePsi[i]))
                                           : Format("Pressure Used:\t%0.2f kPa", N(b.pressurePsi[i]) * kKilopascalsPerPsi));
    }
    PrintLine(print, 2);
}

// When PrintBegin returns 0, nothing is started and the caller must skip EndSessionDetailPrintout.
// Every Print function below returns at that point.
bool BeginSessionDetailPrintout(PrintState& print, PrinterChooser& printers, std::string_view title)
{
    if (PrintBegin(print, printers) == 0)
        return false;
    PrintStartDocument(print);
    // Whatever another printout left in the header, only the title heads these.
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, title);
    // Advances one line past the header before the Lines helpers print.
    PrintLine(print, 1);
    return true;
}

// Runs only after a true Begin. It ends the page, then the document, then releases the printer
// through PrintEnd, in that order.
void EndSessionDetailPrintout(PrintState& print)
{
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
}

// Begin, the fermentation lines, End. If Begin returns false the function returns with nothing
// printed.
void PrintFermentationDetails(PrintState& print, PrinterChooser& printers, const CurrentRecipe& recipe,
                              CurrentSession& session, const SessionFermentationRecord& fermentation,
                              const LiveSettings& live)
{
    if (!BeginSessionDetailPrintout(print, printers, "Kettrel Brewing Session - Fermentation Details"))
        return;
    FermentationLines(print, recipe, session, fermentation, live);
    EndSessionDetailPrintout(print);
}

// The same frame as the fermentation printout, with the bottling title and lines.
void PrintBottlingDetails(PrintState& print, PrinterChooser& printers, const CurrentRecipe& recipe,
                          const CurrentSession& session, const SessionBottlingRecord& bottling,
                          const LiveSettings& live)
{
    if (!BeginSessionDetailPrintout(print, printers, "Kettrel Brewing Session - Bottling Details Printout"))
        return;
    BottlingLines(print, recipe, session, bottling, live);
    EndSessionDetailPrintout(print);
}

// The same frame as the other printouts. If every note is empty, the page holds only the date and
// recipe lines.
void PrintSessionNotes(PrintState& print, PrinterChooser& printers, const CurrentRecipe& recipe,
                       const CurrentSession& session, const SessionNotes& notes, const LiveSettings& live)
{
    if (!BeginSessionDetailPrintout(print, printers, "Kettrel Brewing Session - Additional Notes"))
        return;
    NotesLines(print, recipe, session, notes, live);
    EndSessionDetailPrintout(print);
}

// Any origin other than kMashDetailsFromRecipe counts as the session's page. For example, 0 gives
// the session form, 1 the recipe form and 2 the session form as well.
void PrintMashDetails(PrintState& print, PrinterChooser& printers, CurrentRecipe& recipe,
                      const SimpleMashSchedule& schedule, const CurrentSession& session, uint8_t origin,
                      const LiveSettings& live)
{
    const bool forSession = origin != kMashDetailsFromRecipe;
    if (!BeginSessionDetailPrintout(print, printers,
                                    forSession ? "Kettrel Brewing Session - Mash Details Printout"
                                               : "Kettrel Recipe - Mash Details Printout"))
        return;
    // forSession decides the title above and, in MashDetailsLines, which lines and which mash
    // water are used.
    MashDetailsLines(print, recipe, schedule, session, forSession, live);
    EndSessionDetailPrintout(print);
}

}  // namespace kettrel
