/*
 * Works out the salt additions for mash and sparge water, the volumes in the brewer's units and
 * the session's mash and sparge water, and prints two kinds of report: the salt adjustment and the
 * regional matching analysis. Each report has a standalone variant and a brewing-session variant.
 * Both variants share StartPrintout and EndPrintout around their body and differ only in headings,
 * spacing and a few formats. Every salt figure comes from SaltQuantity or the WaterChemistry
 * fields, so screens and printouts agree. Salt tables are walked in kAdjustedSalts order, and the
 * name and label tables here are indexed in step with it.
 */
#include "water/water_adjustment.h"

#include <cstddef>
#include <string>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "mash/step_mash.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/mash_records.h"
#include "model/settings.h"
#include "model/units.h"
#include "output/printing.h"

namespace kettrel {

namespace {

// US gallon in litres; kGallonsPerLitre is close to its reciprocal, so a litre-to-quart round trip
// can differ slightly in the last digits.
constexpr double kLitresPerGallon = 3.7853;
constexpr double kGallonsPerLitre = 0.264178125;
constexpr double kGramsPerOunce = 28.35;

// Arithmetic is done in double and narrowed to float once at the end.
float F32(double x) { return static_cast<float>(x); }

// How a salt is named on the adjustment printouts.
struct AdjustedSaltName {
    // Indexed by position in kAdjustedSalts, so this table must keep the same order as that array.
    const char* name;
    const char* formula;
};
constexpr AdjustedSaltName kAdjustedSaltNames[] = {
    {"Gypsum", "CaSO4"},       {"Epsom Salt", "MgSO4."},       {"Canning Salt", "NaCl."},
    {"Baking Soda", "NaHCO3."}, {"Calcium Chloride", "CaCl."}, {"Chalk", "CaCO3."}};

// And on the regional matching printouts.
constexpr const char* kAnalysisSaltLabels[] = {"Gypsum:",      "Epsom Salt:",   "Canning Salt:",
                                               "Baking Soda:", "Calcium Chlr:", "Chalk:"};

// Each call to PrintColumns passes a column count that matches the number of stops given in its
// array (2, 1, 6, 7 and 3).
constexpr std::array<int32_t, 8> kAdjustmentStops = {100, 310};
constexpr std::array<int32_t, 8> kNameStops = {160};
constexpr std::array<int32_t, 8> kIonStops = {160, 235, 310, 385, 460, 535};
constexpr std::array<int32_t, 8> kSaltStops = {160, 235, 295, 355, 415, 475, 535};
constexpr std::array<int32_t, 8> kLegendStops = {160, 260, 360};

// Writes the label, then one tab-separated column per ion of kShownWaterIons, read through its
// member pointer, to one decimal.
std::string IonColumns(const char* label, const WaterProfileRecord& water)
{
    std::string line = label;
    for (const WaterIon ion : kShownWaterIons)
        line += Format("\t%0.1f", double{water.*ion});
    return line;
}

// Same layout as IonColumns, but each value is the own water after dilution, as DilutedOwnIon
// computes it.
std::string DilutedColumns(const char* label, const WaterChemistry& work)
{
    std::string line = label;
    for (const WaterIon ion : kShownWaterIons)
        line += Format("\t%0.1f", double{DilutedOwnIon(work, ion)});
    return line;
}

// Where the two printouts of each kind differ.
struct AnalysisPrintout {
    // True selects the session layout: section heading, tighter spacing, unindented notes and the
    // session's number and legend formats.
    bool session;
};

bool StartPrintout(PrintState& print, PrinterChooser& printers, const char* header)
{
    if (PrintBegin(print, printers) == 0)
        return false;
    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, header);
    for (const int line : {1, 3, 4})
        PrintSetHeaderLine(print, line, "");
    PrintSetFlag(print, 1);
    return true;
}

// Closes in a fixed order: a final line, then the page, the document and the print job.
void EndPrintout(PrintState& print)
{
    PrintLine(print, 1);
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
}

// "Kettrel Brewing Session" pages name their printout under the header.
void SessionHeading(PrintState& print, const char* heading)
{
    // Sets font 2 for the heading and leaves it selected for whatever the caller prints next.
    PrintLine(print, 1);
    PrintSelectFont(print, 2);
    PrintTabbedLine(print, heading);
    PrintLine(print, 1);
}

// Prints one line with the volume in both units that ShowWaterVolume picks, for example "Adjust
// Mash Water - 5.00 Gallons (20.00 Quarts) with:".
void VolumeHeading(PrintState& print, const char* water, float gallons, float quarts, const LiveSettings& live)
{
    const WaterVolumeShown v = ShowWaterVolume(gallons, quarts, live);
    PrintTabbedLine(print, Format("Adjust %s Water - %0.2f %s (%0.2f %s) with:", water, double{v.first},
                                  v.firstUnit, double{v.second}, v.secondUnit));
}

// The six salt lines for the volume: `numberFormat` for the quantity, and
// the session names gypsum with a full stop.
void SaltLines(PrintState& print, const WaterChemistry& work, float gallons, bool ounces, const char* numberFormat,
               bool session)
{
    // Each line reads quantity, tab, unit and name, tab, formula. For example, 0.5 g/gal over 5
    // gallons gives "2.50<tab>Grams of Gypsum<tab>CaSO4".
    const char* unit = ounces ? "Ounces" : "Grams";
    for (std::size_t i = 0; i < kAdjustedSalts.size(); ++i) {
        const AdjustedSaltName& salt = kAdjustedSaltNames[i];
        const std::string name = session && kAdjustedSalts[i] == kSaltGypsum ? std::string(salt.name) + "."
                                                                             : std::string(salt.name);
        PrintColumns(print, 2, kAdjustmentStops,
                     Format(numberFormat, double{SaltQuantity(work, kAdjustedSalts[i], gallons, ounces)}) + "\t" +
                         unit + " of " + name + "\t" + salt.formula);
    }
}

// Prints the full comparison. First the two water names, then the ion table (target, own water
// before and after dilution, difference) and the dilution rate. Then one row per salt with its
// grams per gallon and its ion contributions, a totals row, and the legend.
void PrintAnalysis(PrintState& print, const WaterChemistry& work, AnalysisPrintout kind)
{
    if (kind.session)
        SessionHeading(print, "Water Analysis - Regional Matching Printout");
    else
        PrintLine(print, 2);
    PrintColumns(print, 1, kNameStops, "Profile Water Name:\t" + std::string(TextOf(work.target.name)));
    PrintColumns(print, 1, kNameStops, "Your Water Name:\t" + std::string(TextOf(work.yourWater.name)));
    PrintLine(print, 1);
    PrintSelectFont(print, 1);
    PrintColumns(print, 6, kIonStops, "\tCa\tMg\tNa\tSO4\tCl\tHCO3");
    PrintRule(print);
    PrintLine(print, 1);
    PrintColumns(print, 6, kIonStops, IonColumns("Target Water:", work.target));
    PrintLine(print, kind.session ? 1 : 2);
    PrintColumns(print, 6, kIonStops, IonColumns("Your Water:", work.yourWater));
    PrintTabbedLine(print, kind.session ? "(Before Dilutions)" : "  (Before Dilutions)");
    PrintLine(print, 1);
    PrintColumns(print, 6, kIonStops, DilutedColumns("Your Water:", work));
    PrintTabbedLine(print, kind.session ? "(After Dilutions)" : "  (After Dilutions)");
    PrintLine(print, 2);
    PrintRule(print);
    PrintColumns(print, 6, kIonStops, IonColumns("Difference:", work.difference));
    PrintLine(print, 1);
    PrintTabbedLine(print, Format(kind.session ? "Dilution Rate: %4.2f" : "Dilution Rate: %0.2f",
                                  double{work.dilution}));
    PrintLine(print, 2);

    PrintSelectFont(print, 1);
    PrintColumns(print, 7, kSaltStops, "\tGrams");
    PrintSelectFont(print, 1);
    PrintColumns(print, 7, kSaltStops, "Additions\tPer Gal\tCa\tMg\tNa\tSO4\tCl\tCarb");
    PrintRule(print);
    // The label comes from position i, while the amount and contributions are read at the salt's
    // slot index.
    for (std::size_t i = 0; i < kAdjustedSalts.size(); ++i) {
        const auto slot = static_cast<std::size_t>(kAdjustedSalts[i]);
        PrintColumns(print, 7, kSaltStops,
                     IonColumns((std::string(kAnalysisSaltLabels[i]) + Format("\t%0.2f", double{work.saltAmounts[slot]}))
                                    .c_str(),
                                work.saltContributions[slot]));
    }
    PrintRule(print);
    // The totals row uses the sum of the six adjusted salts' grams per gallon and the ion totals
    // held in work.totals.
    PrintColumns(print, 7, kSaltStops,
                 IonColumns(Format("Totals:\t%0.2f", double{AdjustedSaltGrams(work)}).c_str(), work.totals));

    PrintLine(print, 2);
    PrintSelectFont(print, 2);
    PrintTabbedLine(print, "Chemical Legend");
    PrintLine(print, 1);
    PrintColumns(print, 3, kLegendStops, "Gypsum:\tCaSO4\t(Calcium   + Sulfate)");
    PrintColumns(print, 3, kLegendStops, "Epsom Salt:\tMgSO4\t(Magnesium + Sulfate)");
    PrintColumns(print, 3, kLegendStops, "Canning Salt:\tNaCl\t(Sodium    + Chloride)");
    PrintColumns(print, 3, kLegendStops,
                 kind.session ? "Baking Soda:\tNaHC03\t(Sodium    + Carbonate)"
                              : "Baking Soda:\tNaHCO3\t(Sodium    + Carbonate)");
    PrintColumns(print, 3, kLegendStops, "Calcium Chloride:\tCaCl\t(Calcium   + Chloride)");
    PrintColumns(print, 3, kLegendStops, "Chalk:\tCaCO3\t(Calcium   + Carbonate)");
}

}  // namespace

// In home mode, gallons appear as gallons or litres (through GallonsToDisplay) with quarts beside
// them. In professional mode the second row shows quarts as gallons or litres: for example, 40
// quarts gives 10 Gallons, or 10 × 3.7853 = 37.85 Liters.
WaterVolumeShown ShowWaterVolume(float gallons, float quarts, const LiveSettings& live)
{
    const bool american = live.usFluidUnits != 0;
    WaterVolumeShown v;
    v.first = GallonsToDisplay(gallons, live);
    if (live.professionalMode == 0) {
        v.firstUnit = american ? "Gallons" : "Liters";
        v.second = quarts;
        v.secondUnit = "Quarts";
    } else if (american) {
        v.firstUnit = "Barrels";
        v.second = F32(double{quarts} / 4.0);
        v.secondUnit = "Gallons";
    } else {
        v.firstUnit = "Hectoliters";
        v.second = F32(double{quarts} / 4.0 * kLitresPerGallon);
        v.secondUnit = "Liters";
    }
    return v;
}

// Inverts the second row of ShowWaterVolume. In home mode the value is already quarts. Otherwise
// 10 US gallons gives 40 quarts, and 37.853 litres × 0.264178 gives about 10.0 gallons, which is
// about 40 quarts.
float WaterVolumeSecondToQuarts(float shown, const LiveSettings& live)
{
    if (live.professionalMode == 0)
        return shown;
    const double gallons = live.usFluidUnits != 0 ? double{shown} : double{shown} * kGallonsPerLitre;
    return F32(gallons * 4.0);
}

float WaterGallonsToQuarts(float gallons)
{
    // 128 fluid ounces per gallon over 32 per quart is a factor of 4: 2.5 gallons gives 10 quarts.
    return F32(double{gallons} * 128.0 / 32.0);
}

float WaterQuartsToGallons(float quarts)
{
    return F32(double{quarts} * 32.0 / 128.0);
}

// Grams per gallon times gallons, divided by 28.35 for ounces: 0.5 g/gal × 5 gal = 2.5 g, or about
// 0.088 oz.
float SaltQuantity(const WaterChemistry& work, int slot, float gallons, bool ounces)
{
    const float grams = work.saltAmounts[static_cast<std::size_t>(slot)] * gallons;
    return ounces ? F32(double{grams} / kGramsPerOunce) : grams;
}

std::array<float, kAdjustedSalts.size()> SaltQuantities(const WaterChemistry& work, float gallons, bool ounces)
{
    std::array<float, kAdjustedSalts.size()> quantities{};
    for (std::size_t i = 0; i < kAdjustedSalts.size(); ++i)
        quantities[i] = SaltQuantity(work, kAdjustedSalts[i], gallons, ounces);
    return quantities;
}

// Adds only the slots listed in kAdjustedSalts, so any other slot in saltAmounts never enters the
// total.
float AdjustedSaltGrams(const WaterChemistry& work)
{
    float grams = 0.0f;
    for (const int slot : kAdjustedSalts)
        grams += work.saltAmounts[static_cast<std::size_t>(slot)];
    return grams;
}

// Every path converts quarts to gallons by dividing by 4. Example for a single-step mash: 12
// dough-in quarts give 3 gallons, and a 4-quart spike into a mash-out in use brings the total to 4
// gallons. Spikes count only when spikesOn is exactly 1.
float SessionMashWaterGallons(const CurrentRecipe& recipe, const CurrentSession& session,
                              const SimpleMashSchedule& schedule, float doughInQuarts)
{
    if (recipe.useStepMash != 0)
        return F32(static_cast<double>(SumRecipeMashInfusion(recipe.mash)) / 4.0);
    float gallons = F32(static_cast<double>(doughInQuarts) / 4.0);
    if (session.spikes.spikesOn != 1)
        return gallons;
    // Each spike leads into one rest and counts when that rest is in use; a
    // single-step mash has only the spike into mash-out.
    const std::array<const SimpleMashRest*, kSimpleMashSpikeCount> restAfter = {
        &schedule.proteinRest, &schedule.intermediateRest, &schedule.saccharificationRest, &schedule.mashOut};
    // The loop runs over spike indices; a single-step mash checks only the last one.
    const int first = schedule.mashType == SimpleMashType::SingleStep ? kSimpleMashSpikeCount - 1 : 0;
    for (int i = first; i < kSimpleMashSpikeCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (SimpleMashRestInUse(*restAfter[k]))
            gallons = F32(static_cast<double>(gallons) + static_cast<double>(session.spikes.spikeQuarts[k]) / 4.0);
    }
    return gallons;
}

// Keeps quarts equal to four times gallons, so the session printout can use both fields directly.
void TakeSessionSpargeWater(CurrentSession& session)
{
    session.spargeGallons = session.waterUsage.spargeAmount;
    session.spargeQuarts = F32(double{session.spargeGallons} * 4.0);
}

void PrepareSessionWaterAnalysis(WaterChemistry& work, const WaterProfileRecord& recipeWater)
{
    // The target is replaced before ComputeWaterDifference runs, so the difference is taken
    // against the recipe's water.
    work.target = recipeWater;
    ComputeWaterDifference(work);
    bool salted = false;
    // Any non-zero amount counts as a salt, negative values included.
    for (const float amount : work.saltAmounts)
        salted = salted || amount != 0.0f;
    // Without salts the totals stay as they are held.
    if (salted)
        SumWaterAdditions(work);
    else
        ComputeYoursPlusAdditions(work);
}

// Mash and sparge sections use the same salt lines; the sparge quantities are padded to a width of
// six.
bool PrintWaterAdjustment(PrintState& print, PrinterChooser& printers, const WaterChemistry& work,
                          const WaterWorkVolumes& volumes, bool ounces, const LiveSettings& live)
{
    if (!StartPrintout(print, printers, "Kettrel Water Adjustment Detail"))
        return false;
    PrintLine(print, 1);
    PrintLine(print, 1);
    VolumeHeading(print, "Mash", volumes.mashGallons, volumes.mashQuarts, live);
    PrintLine(print, 2);
    SaltLines(print, work, volumes.mashGallons, ounces, "%0.2f", false);
    PrintLine(print, 1);
    VolumeHeading(print, "Sparge", volumes.spargeGallons, volumes.spargeQuarts, live);
    PrintLine(print, 2);
    SaltLines(print, work, volumes.spargeGallons, ounces, "%6.2f", false);
    EndPrintout(print);
    return true;
}

// The mash quarts are derived from mashGallons, while the sparge volume comes from the session
// fields that TakeSessionSpargeWater keeps in step.
bool PrintSessionWaterAdjustment(PrintState& print, PrinterChooser& printers, const WaterChemistry& work,
                                 float mashGallons, const CurrentSession& session, bool ounces,
                                 const LiveSettings& live)
{
    if (!StartPrintout(print, printers, "Kettrel Brewing Session"))
        return false;
    SessionHeading(print, "Water Adjustment Detail Printout");
    VolumeHeading(print, "Mash", mashGallons, WaterGallonsToQuarts(mashGallons), live);
    PrintLine(print, 1);
    SaltLines(print, work, mashGallons, ounces, "%0.2f", true);
    PrintLine(print, 2);
    VolumeHeading(print, "Sparge", session.spargeGallons, session.spargeQuarts, live);
    PrintLine(print, 1);
    SaltLines(print, work, session.spargeGallons, ounces, "%0.2f", true);
    EndPrintout(print);
    return true;
}

// The header line names the report, while the session variant below uses the session title and
// puts this name in its section heading instead.
bool PrintRegionalMatching(PrintState& print, PrinterChooser& printers, const WaterChemistry& work)
{
    if (!StartPrintout(print, printers, "Kettrel Water Analysis - Regional Matching "))
        return false;
    PrintAnalysis(print, work, AnalysisPrintout{false});
    EndPrintout(print);
    return true;
}

bool PrintSessionRegionalMatching(PrintState& print, PrinterChooser& printers, const WaterChemistry& work)
{
    if (!StartPrintout(print, printers, "Kettrel Brewing Session"))
        return false;
    PrintAnalysis(print, work, AnalysisPrintout{true});
    EndPrintout(print);
    return true;
}

}  // namespace kettrel
