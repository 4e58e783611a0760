/*
 * Lays out two session printouts on a PrintState. The inventory analysis prints rows of recipe
 * amount, stock and amount needed for each grain, hop, extra and the yeast. The mash efficiency
 * page prints a run of volume, gravity and points lines. Each line's tab-separated fields go to
 * the stops of one of the Stops tables. Both public printouts wrap their lines in
 * BeginSessionDetailPrintout and EndSessionDetailPrintout and print nothing when the first fails;
 * PrintSessionEfficiencyFigures is public too and prints its lines without that frame.
 */
#include "reports/session_analysis_printouts.h"

#include <array>
#include <cstddef>
#include <string>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/units.h"
#include "output/printing.h"
#include "reports/recipe_report_values.h"
#include "reports/session_detail_printouts.h"
#include "reports/session_report_figures.h"
#include "session/session_dates.h"
#include "session/session_figures.h"

namespace kettrel {

namespace {

using Stops = std::array<int32_t, 8>;

constexpr Stops kStockStops = {305, 405, 505};
constexpr Stops kHeadStops = {120};
constexpr Stops kLabelStops = {210};
constexpr Stops kTextStops = {160, 250};
constexpr Stops kGravityStops = {210, 310, 410};
constexpr Stops kPointsStops = {250, 310, 410};

// ---- Inventory --------------------------------------------------------------------

void StockLine(PrintState& print, const std::string& head, float recipe, float stock, float needed)
{
    // The head ends with a tab, so the three figures fill the three stock columns, each with two
    // decimals.
    PrintColumns(print, 3, kStockStops, head + Format("%0.2f\t%0.2f\t%0.2f", N(recipe), N(stock), N(needed)));
}

void Heading(PrintState& print, const char* text, bool italic = true)
{
    // Font 1 is selected only when italic is set. The HBU/MBU heading passes false and keeps the
    // font already in use.
    if (italic)
        PrintSelectFont(print, 1);
    PrintColumns(print, 3, kStockStops, text);
    PrintRule(print);
}

std::string HopHead(const HopRecord& hop)
{
    // A form value outside these three prints no form suffix.
    static constexpr std::array<const char*, 3> kForms = {" - Whole", " - Plug", " - Pellet"};
    const uint8_t form = HopForm(hop);
    const std::string_view origin = TextOf(hop.origin);
    // The origin is cut to 12 characters: "Hallertau Mittelfrueh" prints as "Hallertau Mi".
    return std::string(TextOf(hop.name)) + " - " + std::string(origin.substr(0, 12)) +
           (form < kForms.size() ? kForms[form] : "") + "\t";
}

void HopLines(PrintState& print, const CurrentRecipe& recipe, const InventoryRows& rows, bool bittering,
              const LiveSettings& live)
{
    for (const InventoryRow& row : rows.hops) {
        // row.entry is the index of the recipe entry that the row stands for.
        const RecipeHopEntry& entry = recipe.hops[static_cast<std::size_t>(row.entry)];
        const auto shown = [&](float ounces) {
            // The amounts are in ounces. One lambda turns all three figures of a row into either
            // display weight or bittering units, so they always match.
            return bittering ? HopBitteringUnits(ounces, entry, live) : OuncesToDisplay(ounces, live);
        };
        StockLine(print, HopHead(entry.hop), shown(row.recipe), shown(row.stock), shown(row.needed));
    }
}

void InventoryLines(PrintState& print, const CurrentRecipe& recipe, const CurrentSession& session,
                    const InventoryStock& stock, const LiveSettings& live)
{
    PrintColumns(print, 1, kHeadStops, "Recipe:\t" + std::string(TextOf(recipe.name)));
    PrintColumns(print, 1, kHeadStops, BrewingDateLine(session, live.dateFormat));
    PrintLine(print, 2);

    const InventoryRows rows = AnalyseInventory(recipe, stock);
    // Row amounts are in pounds; with grainUnits at 0, each is converted to kilograms for the kg
    // heading.
    const bool pounds = live.grainUnits != 0;
    Heading(print, pounds ? "Grain/Malt/Extract/Sugar\tRecipe Lbs\tLbs In Stock\tLbs Needed"
                          : "Grain/Malt/Extract/Sugar\tRecipe kg\tkg In Stock\tkg Needed");
    for (const InventoryRow& row : rows.grains) {
        const MaltRecord& malt = recipe.grains[static_cast<std::size_t>(row.entry)].malt;
        const auto shown = [pounds](float lb) { return pounds ? lb : Kilograms(lb); };
        StockLine(print, std::string(TextOf(malt.name)) + " - " + std::string(TextOf(malt.origin)) + "\t",
                  shown(row.recipe), shown(row.stock), shown(row.needed));
    }
    PrintLine(print, 2);

    // Room is asked for before the heading: one line for each of the recipe's hops plus four.
    PrintEnsureRoom(print, recipe.hopCount + 4);
    const bool pro = live.professionalMode != 0;
    // hopUnits picks imperial or metric headings, and professional mode picks the larger unit: lb
    // over oz, kg over g.
    if (live.hopUnits != 0)
        Heading(print, pro ? "Hop\tRecipe Lbs\tLbs In Stock\tLbs Needed" : "Hop\tRecipe Oz\tOz In Stock\tOz Needed");
    else
        Heading(print, pro ? "Hop\tRecipe kg\tkg In Stock\tkg Needed" : "Hop\tRecipe g\tg In Stock\tg Needed");
    HopLines(print, recipe, rows, false, live);
    PrintLine(print, 2);

    PrintEnsureRoom(print, recipe.extraCount + 4);
    Heading(print, "Extras\tRecipe\tIn Stock\tNeeded");
    for (const InventoryRow& row : rows.extras) {
        const ExtraRecord& extra = recipe.extras[static_cast<std::size_t>(row.entry)].extra;
        StockLine(print, std::string(TextOf(extra.name)) + "\t", row.recipe, row.stock, row.needed);
    }
    PrintLine(print, 2);

    PrintEnsureRoom(print, 4);
    Heading(print, "Yeast\tRecipe\tIn Stock\tNeeded");
    const YeastRecord& yeast = recipe.yeast;
    StockLine(print, std::string(TextOf(yeast.name)) + "\t", rows.yeast.recipe, rows.yeast.stock, rows.yeast.needed);
    // A second line puts the lab and catalog number in parentheses under the yeast name; the
    // trailing tab leaves its figure columns empty.
    PrintColumns(print, 3, kStockStops,
                 "(" + std::string(TextOf(yeast.lab)) + " " + std::string(TextOf(yeast.catalogNumber)) + ")\t");
    PrintLine(print, 1);

    // The HBU/MBU table prints only when there are hop rows and the setting asks for it. hbuNotMbu
    // picks the heading only, because the figures come from HopBitteringUnits either way.
    if (!rows.hops.empty() && live.showHbu != 0) {
        PrintLine(print, 1);
        Heading(print,
                live.hbuNotMbu != 0 ? "Hop HBU's\tIn Recipe\tIn Stock\tNeeded" : "Hop MBU's\tIn Recipe\tIn Stock\tNeeded",
                false);
        // The same rows: each starts from the stock its first pass saw.
        HopLines(print, recipe, rows, true, live);
    }
}

// ---- Efficiency -------------------------------------------------------------------

class EfficiencyLines {
public:
    // units_ is worked out once, so every volume line on the page uses the same unit.
    EfficiencyLines(PrintState& print, const LiveSettings& live)
        : print_(print), live_(live), units_(ReportUnitsOf(live))
    {
    }

    void Text(const Stops& stops, int count, const std::string& text) { PrintColumns(print_, count, stops, text); }
    // "Target Volume (Gal):" and its twins, then the volume in that unit.
    void Volume(const char* label, float gallons)
    {
        // units_ indexes this table and also drives ReportVolume, so the unit in the label always
        // matches the figure printed.
        static constexpr std::array<const char*, 4> kUnits = {"Gal", "bbl", "L", "hL"};
        Text(kLabelStops, 1,
             Format("%s (%s):\t%0.2f", label, kUnits[static_cast<std::size_t>(units_)],
                    N(ReportVolume(gallons, units_))));
    }
    void Gravity(const char* label, float sg)
    {
        // The gravity prints with the settings' SG decimals, next to its Plato value with the
        // Plato decimals.
        Text(kGravityStops, 3,
             Format("%s\t%0.*f\tPlato:\t%0.*f", label, SgDecimals(live_), N(sg), PlatoDecimals(live_),
                    N(SgToPlato(sg))));
    }
    void Points(const char* label, float points) { Text(kPointsStops, 3, Format("%s\t%0.2f", label, N(points))); }

private:
    PrintState& print_;
    const LiveSettings& live_;
    const ReportUnits units_;
};

void MashEfficiencyLines(PrintState& print, CurrentRecipe& recipe, CurrentSession& session,
                         WaterNeededResults& waterNeeded, const LiveSettings& live)
{
    PrintColumns(print, 1, kLabelStops, "Recipe:\t" + std::string(TextOf(recipe.name)));
    CalendarDate brewed{session.brewYear, session.brewMonth, session.brewDay, 0};
    // Unlike the inventory page, this date is printed long-form and ignores the date format
    // setting.
    PrintColumns(print, 1, kLabelStops, "Brewing Date:\t" + FormatLongDate(brewed));
    PrintLine(print, 2);
    // What the page shows while nothing is recorded becomes the record.
    if (session.recordedVolume == 0.0f)
        session.recordedVolume = DefaultEfficiencyVolume(recipe);
    // The page reaches here only after BeginSessionDetailPrintout succeeded, so the session is
    // changed only once a printer was chosen.
    PrintSessionEfficiencyFigures(print, recipe, session, waterNeeded, live);
    PrintLine(print, 1);
}

}  // namespace

void PrintSessionEfficiencyFigures(PrintState& print, CurrentRecipe& recipe, CurrentSession& session,
                                   WaterNeededResults& waterNeeded, const LiveSettings& live)
{
    EfficiencyLines out(print, live);
    const SessionEfficiencyFigures e = ComputeSessionEfficiencyFigures(recipe, session, live);
    const SessionPreBoilFigures pre = ComputeSessionReportPreBoil(recipe, session, waterNeeded, live);
    // The efficiency is a fraction: 0.72 prints as "72 %".
    const float eff = recipe.efficiency;

    out.Text(kGravityStops, 3, Format("Recipe Efficiency Setting:\t%0.0f %%", N(eff * 100.0f)));
    PrintLine(print, 2);
    out.Text(kTextStops, 2, "With sparge water, mash water, additional infusions, vessel losses, top-up");
    out.Text(kTextStops, 2, "water and evaporation rate recorded in the Water Needed Calculator:");
    PrintLine(print, 1);
    out.Volume("Target Volume", pre.waterNeededGallons);
    // The water-needed result is in gravity points: 52 points gives 1.0 + 52 / 1000 = an OG of
    // 1.052.
    out.Gravity("Estimated OG:", 1.0f + pre.waterNeededPoints / 1000.0f);
    PrintLine(print, 2);

    out.Text(kTextStops, 2, "Raw Pre-Boil Targets - only targeted volume/gravity and evaporation");
    out.Text(kTextStops, 2, "rate taken into account:");
    PrintLine(print, 1);
    // When the raw pre-boil figures cannot be worked out, the lines still print, showing a volume
    // of 0 and an OG of 1.000.
    out.Volume("Target Volume", pre.raw.computable ? pre.raw.preBoilGallons : 0.0f);
    out.Gravity("Estimated OG:", 1.0f + (pre.raw.computable ? pre.raw.preBoilPoints : 0.0f) / 1000.0f);
    PrintLine(print, 2);

    out.Text(kGravityStops, 3, "Post-Boil Targets:");
    PrintLine(print, 1);
    out.Volume("Target Volume", recipe.batchSize);
    out.Gravity("Estimated OG:", 1.0f + recipe.ogPoints / 1000.0f);
    PrintLine(print, 2);

    const bool fermenter = session.measuredInFermenter != 0;
    // The losses and the total volume print only for a measurement taken in the fermenter; a
    // kettle reading shows the recorded volume alone.
    out.Text(kGravityStops, 3,
             fermenter ? "Recorded Actuals - Measurement Taken In Ferementer:"
                       : "Recorded Actuals - Measurement Taken In Kettle:");
    PrintLine(print, 1);
    out.Volume("Recorded Volume", session.recordedVolume);
    if (fermenter) {
        out.Volume("+Losses", e.losses);
        out.Volume("Total Volume", e.totalVolume);
    }
    out.Gravity("Recorded OG:", session.recordedOg);
    PrintLine(print, 2);

    // Only mash points scale with the efficiency; extract and sugar points count in full. With 40
    // mash points, 10 fixed points and an efficiency of 0.75, the expected total is 40 × 0.75 + 10
    // = 40, of which 30 come from the mash.
    const float m = e.points.mashPoints;
    const float x = e.points.fixedPoints;
    out.Text(kGravityStops, 3, "At 100 % extraction from the maximum mash potential:");
    PrintLine(print, 1);
    out.Points("Total Points:", e.points.potentialPoints);
    out.Points("Points From Mash:", m);
    out.Points("Points From Extract/Sugar:", x);
    PrintLine(print, 2);
    out.Text(kGravityStops, 3, "With the recipe efficiency setting, you should have achieved:");
    PrintLine(print, 1);
    out.Points("Total Points:", m * eff + x);
    out.Points("Points From Mash:", m * eff);
    out.Points("Points From Extract/Sugar:", x);
    PrintLine(print, 2);
    out.Text(kPointsStops, 3, "Actuals achieved were:");
    PrintLine(print, 1);
    out.Points("Actual Points From Mash:", e.points.actualMashPoints);
    // The actual efficiency is also a fraction, printed as a whole percentage.
    out.Text(kPointsStops, 3, Format("Actual Mash System Efficiency:\t%0.0f %%", N(e.efficiency * 100.0f)));
}

void PrintSessionInventory(PrintState& print, PrinterChooser& printers, const CurrentRecipe& recipe,
                           const CurrentSession& session, const InventoryStock& stock, const LiveSettings& live)
{
    // When the printout cannot begin, nothing is printed and the stock tables are left as they
    // are.
    if (!BeginSessionDetailPrintout(print, printers, "Kettrel Inventory Analysis For Brewing Session"))
        return;
    InventoryLines(print, recipe, session, stock, live);
    EndSessionDetailPrintout(print);
}

void PrintMashEfficiency(PrintState& print, PrinterChooser& printers, CurrentRecipe& recipe, CurrentSession& session,
                         WaterNeededResults& waterNeeded, const LiveSettings& live)
{
    // When the printout cannot begin, it returns before MashEfficiencyLines, so no recorded volume
    // is filled in and the water-needed figures stay as they were.
    if (!BeginSessionDetailPrintout(print, printers, "Kettrel Brewing Session - Mash Efficiency Details Printout"))
        return;
    MashEfficiencyLines(print, recipe, session, waterNeeded, live);
    EndSessionDetailPrintout(print);
}

}  // namespace kettrel
