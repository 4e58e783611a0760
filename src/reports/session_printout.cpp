/*
 * Prints the brewing session report, and the sections of it that the competition entry form
 * shares, through a print state. SessionPrintout asks ForEachSessionSection which sections to
 * print and in what order, then sends each one to its own writer or to the RecipePrintedSections
 * helper. Most writers reserve room for their block first and then lay out tab-stopped columns.
 * Several sections store values back into the recipe, the session or the sources. PrintSession
 * creates SessionWriteBacks before printing and calls Keep afterwards with whether the job ended
 * without failure. Opening sets the header text that the chart sections print.
 */
#include "reports/session_printout.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "mash/mash_arithmetic.h"
#include "mash/mash_chart.h"
#include "mash/mash_chart_print.h"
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
#include "recipe/recipe_recompute.h"
#include "reports/recipe_chart_view.h"
#include "reports/recipe_printed_sections.h"
#include "reports/recipe_report_values.h"
#include "reports/session_analysis_printouts.h"
#include "reports/session_detail_printouts.h"
#include "reports/session_report_figures.h"
#include "reports/session_report_sections.h"
#include "reports/session_write_backs.h"
#include "session/session_dates.h"
#include "session/session_inventory.h"
#include "session/session_save.h"
#include "water/water_adjustment.h"
#include "water/water_chart.h"
#include "water/water_needed.h"
#include "water/water_work.h"

namespace kettrel {

namespace {

using UnitTexts = std::array<const char*, 4>;

// These are the tab stops for each kind of row. Every call in this file passes a column count
// equal to the number of stops in the list it uses.
constexpr PrintStops kActualsStops = {100, 190, 280};
constexpr PrintStops kAlcoholStops = {135, 190, 290, 370};
constexpr PrintStops kEfficiencyLineStops = {250, 210, 330};
constexpr PrintStops kLeadInStops = {160, 250};
constexpr PrintStops kPreBoilStops = {270, 340};
constexpr PrintStops kPreBoilGravityStops = {270, 340, 400, 450};
constexpr PrintStops kRestStops = {220, 280, 340};
constexpr PrintStops kIonStops = {160, 235, 310, 385, 460, 535};
constexpr PrintStops kSaltStops = {160, 235, 295, 355, 415, 475, 535};
constexpr PrintStops kAdjustmentStops = {100, 310};
constexpr PrintStops kWaterNeededStops = {140, 190, 350, 400, 540};
constexpr PrintStops kInventoryStops = {305, 405, 505};
constexpr PrintStops kFermenterStops = {150, 280};

// Takes year, month and day in that order, unlike SessionDateText in Opening, which takes day,
// month and year.
std::string LongDate(int32_t year, int32_t month, int32_t day)
{
    CalendarDate date{year, month, day, 0};
    return FormatLongDate(date);
}

// Prints one pass over the session through references to the sources and print state. The sections
// helper is built with either the printout's wording or the entry form's. entryForm_ switches the
// few layouts that differ between the two.
class SessionPrintout {
public:
    // `entryForm`: the sections the competition entry form shares, in its wording.
    SessionPrintout(const SessionReportSources& s, const RecipeChartSources& charts, PrintState& p,
                    bool entryForm = false)
        : s_(s),
          charts_(charts),
          r_(s.recipe),
          session_(s.session),
          live_(s.live),
          units_(ReportUnitsOf(s.live)),
          p_(p),
          sections_(s.recipe, s.grainBill, s.live, s.grainListView, s.hopBitternessView, charts.colorTable,
                    entryForm ? PrintedSectionsFor::SessionEntryForm : PrintedSectionsFor::SessionPrintout, p),
          entryForm_(entryForm)
    {
    }

    // The entry form's share: the grain bill to the bottling.
    void WriteEntryFormSections() { Walk(SessionSectionsFor::EntryFormShare); }

    // The grain totals are brought up to date before any section prints. After the walk the
    // own-page chart flag is set back to 1, because MashChart and the water chart clear it to 0.
    void Write()
    {
        TotalGrainWeight(r_);
        TotalMashGrainWeight(r_);
        PrintStartDocument(p_);
        Walk(SessionSectionsFor::Report);
        // Charts printed on their own are placed from the page top again.
        p_.chartOwnPage = 1;
        PrintNewPage(p_);
        PrintEndDocument(p_);
        PrintEnd(p_);
    }

private:
    // An option counts as set when its byte is non-zero.
    bool Option(SessionPrintOption option) const { return s_.options.options[option] != 0; }

    void Walk(SessionSectionsFor walk)
    {
        // The walker decides which sections appear, and in what order, from the printout's layout,
        // the walk and the sources. Section prints each one it yields.
        ForEachSessionSection(kSessionPrintout, walk, s_,
                              [this](SessionSection section) { Section(section); });
    }

    void Section(SessionSection section)
    {
        switch (section) {
        case SessionSection::Heading: Opening(); break;
        case SessionSection::Style: sections_.Style(); break;
        case SessionSection::Specifics: sections_.Specifics(); break;
        case SessionSection::Actuals: Actuals(); break;
        case SessionSection::PreBoil: PreBoil(); break;
        case SessionSection::Formulas: sections_.Formulas(); break;
        case SessionSection::Ingredients: sections_.Ingredients(Option(kSessionWaterProfile)); break;
        case SessionSection::Mash:
            // ReportMashForm picks the simple schedule, the step mash or nothing, given the mash
            // schedule option.
            switch (ReportMashForm(r_, Option(kSessionMashSchedule))) {
            case ReportMash::Simple: SimpleMash(); break;
            case ReportMash::Step: sections_.StepMash(); break;
            case ReportMash::None: break;
            }
            break;
        case SessionSection::WaterAnalysis:
            // PrepareSessionReportWater brings the water records up to date and reports whether
            // there is water to show. The adjustment detail prints only together with the
            // analysis.
            if (PrepareSessionReportWater(session_, r_)) {
                WaterAnalysis();
                WaterAdjustment();
            }
            break;
        case SessionSection::WaterNeeded: WaterNeeded(); break;
        case SessionSection::Efficiency: Efficiency(); break;
        case SessionSection::Fermentation: Fermentation(); break;
        case SessionSection::Bottling: Bottling(); break;
        case SessionSection::Inventory: Inventory(); break;
        case SessionSection::RecipeNotes:
            sections_.TextBlock("Recipe Notes", TextOf(r_.notes));
            sections_.TextBlock("Recipe Awards", TextOf(r_.awards));
            break;
        case SessionSection::SessionNotes: SessionNotes(); break;
        case SessionSection::MashChart:
            // Only all-grain and partial-mash recipes with mashable grain get a mash chart.
            // Extract recipes never do.
            if (HasMashableGrain(r_, r_.grainCount) &&
                (r_.recipeType == kRecipeAllGrain || r_.recipeType == kRecipePartialMash))
                MashChart();
            break;
        case SessionSection::WaterChart:
            // The water records are brought up to date even when the analysis did not print.
            if (PrepareSessionReportWater(session_, r_)) {
                // Inside the report the water chart follows the current line, as the mash chart
                // does.
                p_.chartOwnPage = 0;
                PrintWaterChartInReport(p_, session_.waterWork, header_);
            }
            break;
        }
    }

    bool Us() const { return live_.usFluidUnits != 0; }
    // Converts a stored gallon figure to the display unit and widens it to double for the format.
    double Volume(float gallons) const { return N(GallonsToDisplay(gallons, live_)); }
    const char* ByUnits(const UnitTexts& texts) const { return sections_.ByUnits(texts); }

    void Columns(const PrintStops& stops, int count, const std::string& text) { sections_.Columns(stops, count, text); }
    void Column(int32_t stop, const std::string& text) { sections_.Column(stop, text); }
    void Line(std::string_view text) { PrintTabbedLine(p_, text); }

    // A gravity with the decimals of the SG precision, then its Plato twin,
    // as one line.
    void Gravity(const PrintStops& stops, int count, const char* sgFormat, const char* platoFormat, float sg)
    {
        // The SG decimals feed the %.*f precision. With 3 decimals, an SG of 1.0504 prints as
        // 1.050, and its Plato value follows on the same line with the Plato precision.
        Columns(stops, count,
                Format(sgFormat, SgDecimals(live_), N(sg)) + Format(platoFormat, PlatoDecimals(live_), N(SgToPlato(sg))));
    }

    void TitleRow(const PrintStops& stops, int count, const char* text)
    {
        PrintSelectFont(p_, 1);
        Columns(stops, count, text);
    }

    void Opening()
    {
        const std::string date =
            SessionDateText(live_.dateFormat, session_.brewDay, session_.brewMonth, session_.brewYear);
        header_ = date + "  " + std::string(TextOf(r_.name));
        PrintSetHeaderLine(p_, 0, header_);
        for (int line = 1; line <= 4; ++line)
            PrintSetHeaderLine(p_, line, std::nullopt);
        PrintLine(p_, 1);
        PrintSelectFont(p_, 1);
        Line("A Kettrel Brewing Session Printout");
        PrintLine(p_, 2);
        Column(120, "Recipe:\t" + std::string(TextOf(r_.name)));
        Column(120, "Brewing Date:\t" + LongDate(session_.brewYear, session_.brewMonth, session_.brewDay));
        Column(120, "Head Brewer:\t" + std::string(TextOf(session_.headBrewer)));
        Column(120, "Asst Brewer:\t" + std::string(TextOf(session_.assistantBrewer)));
        PrintLine(p_, 2);
    }

    // The measured gravities and the mash efficiency below the specifics.
    void Actuals()
    {
        PrintLine(p_, 1);
        // The measured OG and FG print as entered in the session. The alcohol and degree figures
        // below are worked out from them.
        Gravity(kActualsStops, 3, "Actual OG:\t%0.*f", "\tPlato:\t%0.*f", session_.measuredOg);
        Gravity(kActualsStops, 3, "Actual FG:\t%0.*f", "\tPlato:\t%0.*f", session_.measuredFg);
        PrintLine(p_, 1);
        const SessionGravityFigures g = ComputeSessionGravityFigures(session_, live_);
        Columns(kAlcoholStops, 4,
                Format("%c Alc by Weight:\t%0.2f\tby Volume:\t%0.2f\tFrom Measured Gravities.", '%',
                       N(g.alcoholByWeight), N(g.alcoholByVolume)));
        Columns(kAlcoholStops, 4,
                Format("%c ADF:\t%0.1f\t%c RDF\t%0.1f\tApparent & Real Degree of Fermentation", '%',
                       N(g.apparentDegree), '%', N(g.realDegree)));
        PrintLine(p_, 1);
        // The note follows the session's refractometer flag. The refractometer wording leaves ADF
        // out of the figures it names.
        Line(session_.useRefractometer != 0 ? "(% Alcohol and % RDF calculated from Refractometer Readings)"
                                            : "(% Alcohol, %ADF and % RDF calculated from Hydrometer Readings)");
        PrintLine(p_, 1);
        // Extract recipes, and sessions with no recorded volume, skip the efficiency lines.
        if (r_.recipeType != kRecipeExtract && session_.recordedVolume != 0.0f) {
            const SessionEfficiencyFigures e = ComputeSessionEfficiencyFigures(r_, session_, live_);
            // The efficiency the session window worked out; the points are this printout's.
            Columns(kEfficiencyLineStops, 3,
                    Format("Actual Mash System Efficiency:\t%0.0f %c", N(session_.actualEfficiency * 100.0f), '%'));
            // Anticipated points are the mash points scaled by the recipe's efficiency. For
            // example, 40 mash points at 0.75 efficiency print as 30.00. The actual efficiency
            // above prints as a percentage, so 0.72 shows as 72 %.
            Columns(kEfficiencyLineStops, 3,
                    Format("Anticipated Points From Mash:\t%0.2f", N(e.points.mashPoints * r_.efficiency)));
            Columns(kEfficiencyLineStops, 3, Format("Actual Points From Mash:\t%0.2f", N(e.points.actualMashPoints)));
            PrintLine(p_, 1);
        }
        PrintLine(p_, 1);
    }

    void WaterNeededLeadIn()
    {
        Columns(kLeadInStops, 2, "With sparge water, mash water, additional infusions, vessel losses, top-up");
        Columns(kLeadInStops, 2, "water and evaporation rate recorded in the Water Needed Calculator:");
        PrintLine(p_, 1);
    }

    void RawTargetsLeadIn()
    {
        Columns(kLeadInStops, 2, "Raw Pre-Boil Targets - only targeted volume/gravity and evaporation");
        Columns(kLeadInStops, 2, "rate taken into account:");
        PrintLine(p_, 1);
    }

    void PreBoil()
    {
        // One call yields both the raw targets and the Water Needed figures, so the two blocks
        // below are worked from the same inputs.
        const SessionPreBoilFigures f = ComputeSessionReportPreBoil(r_, session_, s_.waterNeeded, live_);
        PrintEnsureRoom(p_, 19);
        PrintSelectFont(p_, 2);
        Columns(kLeadInStops, 2, "Pre-Boil Amounts");
        PrintLine(p_, 1);
        sections_.EvaporationLine(f.raw.evaporationRate, kPreBoilStops, 2);
        PrintLine(p_, 1);
        RawTargetsLeadIn();
        // A boil that takes the whole wort has no pre-boil size: 0.
        Columns(kPreBoilStops, 2,
                Format(ByUnits({"Raw Pre-Boil Wort Size:\t%0.2f\tGal", "Raw Pre-Boil Wort Size:\t%0.2f\tbbl",
                                "Raw Pre-Boil Wort Size:\t%0.2f\tL", "Raw Pre-Boil Wort Size:\t%0.2f\thL"}),
                       f.raw.computable ? Volume(f.raw.preBoilGallons) : 0.0));
        // Points are thousandths above 1.000, so 48 points give 1.048. When the raw target cannot
        // be computed, the gravity prints as 1.000 and the size as 0.
        Gravity(kPreBoilGravityStops, 4, "Raw Pre-Boil Gravity:\t%0.*f\tSG", "\t%0.*f\tPlato",
                1.0f + (f.raw.computable ? f.raw.preBoilPoints : 0.0f) / 1000.0f);
        PrintLine(p_, 1);
        WaterNeededLeadIn();
        Columns(kPreBoilStops, 2,
                Format(ByUnits({"Water Needed Pre-Boil Wort Size:\t%0.2f\tGal", "Water Needed Pre-Boil Wort Size:\t%0.2f\tbbl",
                                "Water Needed Pre-Boil Wort Size:\t%0.2f\tL", "Water Needed Pre-Boil Wort Size:\t%0.2f\thL"}),
                       Volume(f.waterNeededGallons)));
        // The Water Needed gravity has no computable check and always prints from its points.
        Gravity(kPreBoilGravityStops, 4, "Water Needed Pre-Boil Gravity:\t%0.*f\tSG", "\t%0.*f\tPlato",
                1.0f + f.waterNeededPoints / 1000.0f);
        PrintLine(p_, 2);
    }

    // ---- Mash schedule ---------------------------------------------------------

    void SimpleMash()
    {
        // spikes counts the infusions that apply and will be listed. anySet records whether any
        // infusion is set at all. For example, if one infusion is set but does not apply, the
        // printout heads no infusions while the entry form still does.
        int spikes = 0;
        bool anySet = false;
        for (int k = 0; k < kSimpleMashSpikeCount; ++k) {
            spikes += SessionSpikeApplies(r_, session_, k) ? 1 : 0;
            anySet = anySet || SessionSpikeSet(r_, session_, k);
        }
        // The entry form heads its spikes when any is set, listed or not.
        const bool infusions = entryForm_ ? anySet : spikes > 0;
        // The room reserved is 27 or 30 lines, plus the infusion heading and one line per applied
        // spike. The printout with two applied spikes reserves 30 + 1 + 2 = 33 lines.
        PrintEnsureRoom(p_, (entryForm_ ? 27 : 30) + (infusions ? 1 + spikes : 0));
        // Refreshes the mashed grain weight, which is read into g just below.
        TotalMashGrainWeight(r_);
        const SimpleMashRecord& m = r_.simpleMash;
        const float g = r_.mashedGrainWeight;
        const float w = m.doughInWater;
        sections_.Heading("Mash Schedule");
        static constexpr std::array<const char*, 5> kTypes = {"", "Mash Type: Partial Mash", "Mash Type: Single Step",
                                                              "Mash Type: Multi Step", "Mash Type: Decoction"};
        // A mash type of 0, or any value past the list, prints no type line.
        if (m.mashType >= 1 && m.mashType < kTypes.size())
            Line(kTypes[m.mashType]);
        // The heat type follows the session's spikes switch, not the recipe.
        Line(session_.spikes.spikesOn != 0 ? "Heat Type: Infusion" : "Heat Type: Direct");
        PrintLine(p_, 1);
        // The session's entry form sets the water figures at 230.
        sections_.SimpleMashGrainAndWater(g, w, entryForm_ ? 230 : 200);
        PrintLine(p_, 1);
        // The entry form always prints the infusion note at its own stop. In the printout, the
        // metric line always carries the note, while the US line carries it only when spikes
        // apply.
        if (entryForm_) {
            // The form's ratio line always names the infusions, at its stop.
            if (Us())
                Column(230, Format("Qts Water Per Lbs Grain: %2.2f\t- Before Additional Infusions",
                                   N(ReportQuotient(w, g))));
            else
                Column(230, Format("L Water Per kg Grain: %2.2f\t- Before Additional Infusions",
                                   N(ReportQuotient(w / 4.0f * kReportLitresPerGallon, Kilograms(g)))));
        } else if (!Us())
            Line(Format("L Water Per kg Grain: %2.2f - Before Additional Infusions",
                        N(ReportQuotient(w / 4.0f * kReportLitresPerGallon, Kilograms(g)))));
        else if (spikes > 0)
            Line(Format("Qts Water Per Lbs Grain: %2.2f - Before Additional Infusions", N(ReportQuotient(w, g))));
        else
            Line(Format("Qts Water Per Lbs Grain: %2.2f", N(ReportQuotient(w, g))));
        PrintLine(p_, 1);
        // The entry form has no tun or grain temperature.
        if (!entryForm_) {
            // Thermal mass and grain temperature come from the recipe's mash settings, not from
            // the session.
            Column(170, Format("Tun Thermal Mass:\t%0.2f", N(r_.mash.thermalMass)));
            Column(170, Format(live_.fahrenheit != 0 ? "Grain Temp:\t%0.0f F" : "Grain Temp:\t%0.0f C",
                               static_cast<double>(ReportDegrees(r_.mash.grainTemp, live_))));
            PrintLine(p_, 1);
        }
        // Rest temperatures are stored in Fahrenheit and shown in the display scale. The minutes
        // print as stored.
        const auto rest = [&](const char* format, const SimpleMashRest& r) {
            Columns(kRestStops, 3, Format(format, ReportDegrees(r.temperatureF, live_), r.minutes));
        };
        rest("Dough In Temp:\t%3d\tTime:\t%3d", m.doughIn);
        // Single-step mashes skip the acid, protein and intermediate rests. Every other type
        // prints all seven rest lines.
        if (m.mashType != SimpleMashType::SingleStep) {
            rest("Acid Rest Temp:\t%3d\tTime:\t%3d", m.acidRest);
            rest("Protein Rest Temp:\t%3d\tTime:\t%3d", m.proteinRest);
            rest("Intermediate Rest Temp:\t%3d\tTime:\t%3d", m.intermediateRest);
        }
        rest("Saccharification Rest Temp:\t%3d\tTime:\t%3d", m.saccharificationRest);
        rest("Mash-out Rest Temp:\t%3d\tTime:\t%3d", m.mashOut);
        rest("Sparge Temp:\t%3d\tTime:\t%3d", m.sparge);
        PrintLine(p_, 1);
        Gravity(kRestStops, 3, "Runnings Stopped At:\t%6.*f SG", "\t%6.*f Plato", session_.runningsStoppedAt);
        if (infusions)
            AdditionalInfusions();
        // The entry form stops here, after the temperature unit line, and never prints the total
        // mash volume.
        if (entryForm_) {
            // No mash volume on the entry form.
            PrintLine(p_, 1);
            sections_.TemperatureUnitLine();
            PrintLine(p_, 1);
            return;
        }
        // The total mash volume below counts the grain together with the mash water after the
        // session's applied infusions, so it grows with each applied spike.
        PrintLine(p_, 2);
        // The American lines have always read "Additioanl".
        Columns(kSimpleMashVolumeStops, 8,
                Format(ByUnits({"Total Mash Volume Gal:\t%0.2f - After Additioanl Infusions",
                                "Total Mash Volume bbl:\t%0.2f - After Additioanl Infusions",
                                "Total Mash Volume L:\t%0.2f - After Additional Infusions",
                                "Total Mash Volume hL:\t%0.2f - After Additional Infusions"}),
                       N(ReportVolume(MashVolume(g, SessionMashWaterAfterSpikes(r_, session_), live_), units_))));
        PrintLine(p_, 1);
        sections_.TemperatureUnitLine();
        PrintLine(p_, 2);
    }

    void AdditionalInfusions()
    {
        PrintLine(p_, 2);
        PrintSelectFont(p_, 1);
        Line("Additional Infusion Temperatures And Amounts");
        PrintRule(p_);
        static constexpr std::array<const char*, kSimpleMashSpikeCount> kLabels = {
            "Protein Step:\t", "Intermediate Step:\t", "Saccharification Step:\t", "Mash Out Step:\t"};
        for (int k = 0; k < kSimpleMashSpikeCount; ++k) {
            // Only applied spikes print, which matches the count used when room was reserved. On
            // the entry form the heading can therefore appear with no rows under it.
            if (!SessionSpikeApplies(r_, session_, k))
                continue;
            const auto i = static_cast<std::size_t>(k);
            const float quarts = session_.spikes.spikeQuarts[i];
            std::string line = kLabels[i];
            // Metric units show litres. US professional mode shows gallons. US home mode shows the
            // stored quarts unconverted.
            if (!Us())
                line += Format("%6.2f L of\t", N(QuartsToDisplay(quarts, live_)));
            else if (live_.professionalMode != 0)
                line += Format("%6.2f Gal of\t", N(LargeUnitsQtToGal(quarts, live_)));
            else
                line += Format("%6.2f Qts of\t", N(quarts));
            // Spike temperatures are stored as whole Fahrenheit degrees and cast to float for the
            // conversion.
            line += Format("%4d Degree Water Added",
                           ReportDegrees(static_cast<float>(session_.spikes.spikeTemperatureF[i]), live_));
            Columns(kSimpleMashSpikeStops, 2, line);
        }
    }

    // ---- Water chemistry -------------------------------------------------------

    void IonRow(const char* label, const WaterProfileRecord& record, bool diluted)
    {
        const SessionWaterWorkState& w = session_.waterWork;
        std::string line = label;
        for (const WaterIon ion : kShownWaterIons)
            line += Format("\t%0.1f", N(diluted ? DilutedOwnIon(w, ion) : record.*ion));
        Columns(kIonStops, 6, line);
    }

    void SaltRow(const char* label, float grams, const WaterProfileRecord& c)
    {
        Columns(kSaltStops, 7,
                Format("%s\t%0.2f\t%0.1f\t%0.1f\t%0.1f\t%0.1f\t%0.1f\t%0.1f", label, N(grams), N(c.calcium),
                       N(c.magnesium), N(c.sodium), N(c.sulfate), N(c.chloride), N(c.bicarbonate)));
    }

    void WaterAnalysis()
    {
        const SessionWaterWorkState& w = session_.waterWork;
        PrintEnsureRoom(p_, 45);
        sections_.Heading("Water Analysis - Regional Matching");
        Column(160, "Profile Water Name:\t" + std::string(TextOf(w.target.name)));
        Column(160, "Your Water Name:\t" + std::string(TextOf(w.yourWater.name)));
        PrintLine(p_, 1);
        TitleRow(kIonStops, 6, "\tCa\tMg\tNa\tSO4\tCl\tHCO3");
        PrintRule(p_);
        PrintLine(p_, 1);
        IonRow("Target Water:", w.target, false);
        PrintLine(p_, 1);
        // Your water prints twice: first from its stored record, then from the diluted values.
        IonRow("Your Water:", w.yourWater, false);
        Line("(Before Dilutions)");
        PrintLine(p_, 1);
        IonRow("Your Water:", w.yourWater, true);
        Line("(After Dilutions)");
        PrintLine(p_, 2);
        PrintRule(p_);
        IonRow("Difference:", w.difference, false);
        PrintLine(p_, 1);
        Line(Format("Dilution Rate: %4.2f", N(w.dilution)));
        PrintLine(p_, 2);
        TitleRow(kSaltStops, 7, "\tGrams");
        TitleRow(kSaltStops, 7, "Additions\tPer Gal\tCa\tMg\tNa\tSO4\tCl\tCarb");
        PrintRule(p_);
        // The last column, headed "Carb", is the bicarbonate the salts bring.
        const auto named = [&](const char* label, int slot) {
            const auto i = static_cast<std::size_t>(slot);
            SaltRow(label, w.saltAmounts[i], w.saltContributions[i]);
        };
        named("Gypsum:", kSaltGypsum);
        named("Epsom Salt:", kSaltEpsom);
        named("Canning Salt:", kSaltCanning);
        named("Baking Soda:", kSaltBakingSoda);
        named("Calcium Chlr:", kSaltCalciumChloride);
        named("Chalk:", kSaltChalk);
        PrintRule(p_);
        // The totals row takes its grams from AdjustedSaltGrams rather than summing the rows
        // above.
        SaltRow("Totals:", AdjustedSaltGrams(w), w.totals);
        PrintLine(p_, 2);
    }

    void SaltLines(const std::array<float, 6>& salts)
    {
        // Gypsum, Epsom salt, canning salt, baking soda, calcium chloride, chalk.
        static constexpr std::array<std::array<const char*, 2>, 6> kSalts = {{
            {"%0.2f\tOunces of Gypsum.\tCaSO4", "%0.2f\tGrams of Gypsum.\tCaSO4"},
            {"%0.2f\tOunces of Epsom Salt\tMgSO4.", "%0.2f\tGrams of Epsom Salt\tMgSO4."},
            {"%0.2f\tOunces of Canning Salt\tNaCl.", "%0.2f\tGrams of Canning Salt\tNaCl."},
            {"%0.2f\tOunces of Baking Soda\tNaHCO3.", "%0.2f\tGrams of Baking Soda\tNaHCO3."},
            {"%0.2f\tOunces of Calcium Chloride\tCaCl.", "%0.2f\tGrams of Calcium Chloride\tCaCl."},
            {"%0.2f\tOunces of Chalk\tCaCO3.", "%0.2f\tGrams of Chalk\tCaCO3."},
        }};
        // Column 0 of each pair is the ounces wording used for US units, and column 1 the grams
        // wording. The amount prints unconverted, because the adjustment was computed in ounces
        // whenever Us() is true.
        for (std::size_t i = 0; i < kSalts.size(); ++i)
            Columns(kAdjustmentStops, 2, Format(kSalts[i][Us() ? 0 : 1], N(salts[i])));
    }

    void WaterAdjustment()
    {
        const SessionWaterAdjustment a =
            ComputeSessionWaterAdjustment(r_, session_, s_.workingSimpleMash, /*ounces=*/Us());
        // Nothing at all prints when both the mash and sparge volumes are zero.
        if (a.spargeGallons == 0.0f && a.mashGallons == 0.0f)
            return;
        PrintEnsureRoom(p_, 24);
        sections_.Heading("Water Adjustment Detail");
        const float m = a.mashGallons;
        const float l = kReportLitresPerGallon;
        switch (units_) {
        case ReportUnits::UsHome:
            Line(Format("Adjust Mash Water - %0.2f Gallons (%0.2f Quarts) with:", N(m), N(m * 4.0f)));
            break;
        case ReportUnits::UsPro:
            // Barrels are taken as 31 gallons, so 62 mash gallons print as 2.00 barrels.
            Line(Format("Adjust Mash Water - %0.2f Barrels (%0.2f Gallons) with:", N(m / 31.0f), N(m)));
            break;
        case ReportUnits::MetricHome:
            // Quarts are four to the gallon, so 5 mash gallons show as 20.00 quarts next to their
            // litres.
            Line(Format("Adjust Mash Water - %0.2f Liters (%0.2f Quarts) with:", N(m * l), N(m * 4.0f)));
            break;
        case ReportUnits::MetricPro:
            // Hectolitres are litres divided by 100.
            Line(Format("Adjust Mash Water - %0.2f Hectoliters (%0.2f Liters) with:", N(m * l / 100.0f), N(m * l)));
            break;
        }
        PrintLine(p_, 1);
        SaltLines(a.mashSalts);
        PrintLine(p_, 2);
        const float s = a.spargeGallons;
        const float q = a.spargeQuarts;
        switch (units_) {
        case ReportUnits::UsHome:
            Line(Format("Adjust Sparge Water - %0.2f Gallons (%0.2f Quarts) with:", N(s), N(q)));
            break;
        case ReportUnits::UsPro:
            // The professional sparge lines take their second figure from the quarts (q / 4)
            // rather than from the sparge gallons.
            Line(Format("Adjust Sparge Water - %0.2f Barrels (%0.2f Gallons) with:", N(s / 31.0f), N(q / 4.0f)));
            break;
        case ReportUnits::MetricHome:
            Line(Format("Adjust Sparge Water - %0.2f Liters (%0.2f Quarts) with:", N(s * l), N(q)));
            break;
        case ReportUnits::MetricPro:
            Line(Format("Adjust Sparge Water - %0.2f Hectoliters (%0.2f Liters) with:", N(s * l / 100.0f),
                        N(q / 4.0f * l)));
            break;
        }
        PrintLine(p_, 1);
        SaltLines(a.spargeSalts);
        PrintLine(p_, 2);
    }

    // ---- Water needed ----------------------------------------------------------

    void NeededLine(const std::string& text) { Columns(kWaterNeededStops, 5, text); }

    // From the top-up water to what reaches the fermenter; `indent` leads
    // every line but the cooling line's own spacing.
    void KettleToFermenter(const char* indent, const char* coolingFormat)
    {
        // Equipment losses and top-up come from the session's recorded usage. The running amounts
        // come from the water-needed results.
        const WaterUsageRecord& u = session_.waterUsage;
        const WaterNeededResults& w = s_.waterNeeded;
        const std::string in(indent);
        NeededLine(in + Format("Top Up Water Added to Kettle:\t\t%0.2f", Volume(u.topUpWater)));
        NeededLine(in + Format("Amount into Kettle:\t\t\t%0.2f", Volume(w.intoKettle)));
        PrintLine(p_, 1);
        // As a percentage, the evaporation rate prints as stored with a percent sign. As a volume,
        // it is converted like the other amounts.
        if (live_.evaporationAsVolume == 0)
            NeededLine(in + Format("Boil Time (min):\t%0.2f\tEvaporation Rate:\t%0.2f%c", N(u.boilMinutes),
                                   N(u.evaporationRate), '%'));
        else
            NeededLine(in + Format("Boil Time (min):\t%0.2f\tEvaporation Rate:\t%0.2f", N(u.boilMinutes),
                                   Volume(u.evaporationRate)));
        NeededLine(in + Format("Amount after Boil:\t\t\t%0.2f", Volume(w.afterBoil)));
        PrintLine(p_, 1);
        NeededLine(in + Format("Left in Kettle Deadspace:\t\t%0.2f", Volume(u.kettleDeadspace)));
        NeededLine(in + Format("Left in Hopback:\t\t\t%0.2f", Volume(u.hopbackLoss)));
        NeededLine(in + Format("Left in Counterflow Chiller:\t\t%0.2f", Volume(u.chillerLoss)));
        NeededLine(in + Format("Left in Other Equipment / Other Absorption:\t\t\t%0.2f", Volume(u.otherLoss)));
        PrintLine(p_, 1);
        NeededLine(in + Format("Amount to Chillers:\t\t\t%0.2f", Volume(w.toChillers)));
        // Cooling shrinkage is a fraction shown as a whole percent, so 0.04 prints as 4%.
        NeededLine(in + Format(coolingFormat, N(live_.coolingShrinkage * 100.0f), '%', Volume(w.afterCooling)));
    }

    void WaterNeeded()
    {
        WaterNeededResults& w = s_.waterNeeded;
        // The results are recomputed into the sources' shared record, which the pre-boil and
        // efficiency sections also read.
        ComputeSessionReportWaterNeeded(r_, session_, s_.workingSimpleMash, live_, w);
        WaterUsageRecord& u = session_.waterUsage;
        PrintEnsureRoom(p_, 39);
        sections_.Heading("Water Needed For Brewing Session");
        if (r_.recipeType != kRecipeExtract) {
            // Grain absorption is recalculated and stored back into the session's usage record
            // before it prints.
            u.grainAbsorption = GrainAbsorption(u, live_);
            // The amount from the mash is the mash water less what the grain keeps. For example,
            // 5.0 gallons with 1.2 absorbed gives 3.8.
            const float fromMash = u.mashWater - u.grainAbsorption;
            NeededLine(Format("Sparge Amount:\t%0.2f\tSparge Deadspace:\t%0.2f\tTotal Into Mash:\t%6.2f",
                              Volume(u.spargeAmount), Volume(u.spargeDeadspace), Volume(u.spargeIntoMash)));
            PrintLine(p_, 1);
            if (Us()) {
                // The US line prints the grain in pounds and the from-mash amount in gallons, both
                // unconverted.
                NeededLine(Format("Total Grain Lbs:\t%0.2f\tQts Per Lbs:\t%0.2f\tTotal From Mash:\t%6.2f",
                                  N(u.grainWeight), N(u.mashRatio), N(fromMash)));
            } else {
                // Kilograms are pounds times grams per pound, divided by 1000, so 10 lb gives
                // about 4.54 kg.
                const float kilograms = u.grainWeight * kGramsPerPoundF / 1000.0f;
                // No grain in the mash: no ratio.
                NeededLine(Format("Total Grain kg:\t%0.2f\tL Per kg:\t%0.2f\tTotal From Mash:\t%6.2f", N(kilograms),
                                  N(ReportQuotient(u.mashWater * kReportLitresPerGallon, kilograms)),
                                  N(fromMash * kReportLitresPerGallon)));
            }
            NeededLine(Format(ByUnits({"\t\tMash Gallons:\t%0.2f", "\t\tMash Barrels:\t%0.2f", "\t\tMash Liters:\t%0.2f",
                                       "\t\tMash Hectoliters:\t%0.2f"}),
                              Volume(u.mashWater)));
            NeededLine(Format("\t\tGrain Absorption:\t%0.2f", Volume(u.grainAbsorption)));
            PrintLine(p_, 1);
            NeededLine("\t\tAmount Lost in Lauter Tun Deadspace,");
            NeededLine(Format("\t\tGrant and Misc. to Kettle:\t\t%0.2f", Volume(u.lauterLosses)));
            PrintLine(p_, 1);
            KettleToFermenter("\t\t", "Amount After Cooling (%0.0f%c):\t\t%0.2f");
            PrintLine(p_, 3);
            if (Us())
                Line(Format("Grain absorption rate is: %0.2f (Gallons Per Lbs)", N(live_.grainAbsorption)));
            else
                Line(Format("Grain absorption rate is: %0.2f (L Per kg)",
                            N(live_.grainAbsorption * kLitresPerKgPerGallonPerLbF)));
            PrintLine(p_, 1);
        } else {
            KettleToFermenter("", "Amount After Cooling (%0.0f%c):\t%0.2f");
            PrintLine(p_, 1);
        }
        if (live_.evaporationAsVolume == 0)
            Line(Format("Evaporation rate is %c per Hour", '%'));
        else
            Line(ByUnits({"Evaporation rate is Gallons Per Hour", "Evaporation rate is Barrels Per Hour",
                          "Evaporation rate is Liters Per Hour", "Evaporation rate is Hectoliters Per Hour"}));
        PrintLine(p_, 1);
        // When WaterShortfallText returns a text, it replaces the yield line. It is told whether
        // the recipe is not extract.
        if (const char* shortfall = WaterShortfallText(w, r_.recipeType != kRecipeExtract))
            Line(shortfall);
        else
            Line(Format(ByUnits({"This formulation will yield %0.2f gallons of fermentable wort.",
                                 "This formulation will yield %0.2f barrels of fermentable wort.",
                                 "This formulation will yield %0.2f liters of fermentable wort.",
                                 "This formulation will yield %0.2f hectoliters of fermentable wort."}),
                        Volume(w.afterCooling)));
        PrintLine(p_, 1);
        Line(Format(ByUnits({"You will need %0.2f gallons of water for the complete brewing session.",
                             "You will need %0.2f barrels of water for the complete brewing session.",
                             "You will need %0.2f liters of water for the complete brewing session.",
                             "You will need %0.2f hectoliters of water for the complete brewing session."}),
                    Volume(w.totalWater)));
        PrintLine(p_, 2);
    }

    // ---- Efficiency ------------------------------------------------------------

    void Efficiency()
    {
        // Two more lines are reserved when the session measured in the fermenter.
        PrintEnsureRoom(p_, session_.measuredInFermenter != 0 ? 55 : 53);
        sections_.Heading("Efficiency Specifics");
        PrintSessionEfficiencyFigures(p_, r_, session_, s_.waterNeeded, live_);
        PrintLine(p_, 2);
    }

    // ---- Fermentation and bottling ---------------------------------------------

    // A coded value's line; none for a value outside the list.
    template <std::size_t Count>
    void Coded(int32_t stop, const char* label, const std::array<const char*, Count>& texts, uint8_t value)
    {
        // Values at or past the end of the list print no line.
        if (value < Count)
            Column(stop, std::string(label) + texts[value]);
    }

    int Degrees(int32_t tempF) const { return ReportDegrees(static_cast<float>(tempF), live_); }
    const char* TemperatureFormat(const char* fahrenheit, const char* celsius) const
    {
        return live_.fahrenheit != 0 ? fahrenheit : celsius;
    }

    void Fermentation()
    {
        const SessionFermentationRecord& f = session_.fermentation;
        // The room reserved is 21 lines with a secondary. Without one it is 16 for the printout
        // and 15 for the entry form, which leaves out the gravity lines.
        PrintEnsureRoom(p_, f.secondaryDays > 0 ? 21 : (entryForm_ ? 15 : 16));
        sections_.Heading("Fermentation Specifics");
        Coded(150, "Pitched From:\t", std::array{"Starter", "Liquid Pack", "Pitchable Flask", "Dry Pack", "Slurry"},
              f.pitchedFrom);
        static constexpr std::array<const char*, 6> kPitched = {
            "Amount Pitched:\t%d mL",  "Amount Pitched:\t%d L",   "Amount Pitched:\t%d GR",
            "Amount Pitched:\t%d OZ",  "Amount Pitched:\t%d LBS", "Amount Pitched:\t%d QTS"};
        if (f.amountUnit < kPitched.size())
            Column(150, Format(kPitched[f.amountUnit], TruncToInt32(f.amountPitched).value_or(0)));
        Column(150, Format("Lag Time:\t%0.2f hours", static_cast<double>(f.lagHours)));
        PrintLine(p_, 1);
        static constexpr std::array<const char*, 5> kMaterials = {"Glass", "Stainless Steel", "Plastic", "Wood",
                                                                  "Other"};
        static constexpr std::array<const char*, 2> kTypes = {"Closed", "Open"};
        Coded(190, "Primary Fermenter:\t", kMaterials, f.primaryMaterial);
        Coded(190, "Primary Type:\t", kTypes, f.primaryOpen);
        Column(190, Format("Days In Primary:\t%d", f.primaryDays));
        Column(190, Format(TemperatureFormat("Primary Temperature:\t%d degrees F", "Primary Temperature:\t%d degrees C"),
                           Degrees(f.primaryTempF)));
        // The secondary block prints only when the secondary lasted at least one day.
        if (f.secondaryDays > 0) {
            PrintLine(p_, 1);
            Coded(190, "Secondary Fermenter:\t", kMaterials, f.secondaryMaterial);
            Coded(190, "Secondary Type:\t", kTypes, f.secondaryOpen);
            Column(190, Format("Days In Secondary:\t%d", f.secondaryDays));
            Column(190, Format(TemperatureFormat("Secondary Temperature:\t%d degrees F",
                                                 "Secondary Temperature:\t%d degrees C"),
                               Degrees(f.secondaryTempF)));
            // The entry form states the gravities once, among its specifics.
            if (!entryForm_) {
                PrintLine(p_, 1);
                Gravity(kFermenterStops, 2, "Original Gravity:\t%6.*f SG", "\t%6.*f Plato", session_.measuredOg);
                Gravity(kFermenterStops, 2, "Finishing Gravity:\t%6.*f SG", "\t%6.*f Plato", session_.measuredFg);
            }
        }
        PrintLine(p_, 2);
    }

    void Bottling()
    {
        const SessionBottlingRecord& b = session_.bottling;
        const std::array<bool, kPackagingLines> inUse = PackagingLinesInUse(b);
        int lines = 0;
        const bool primedOtherwise = BottlingPrimedOtherwise(b);
        for (std::size_t i = 0; i < inUse.size(); ++i)
            lines += inUse[i] ? 1 : 0;
        // The printout reserves 8 lines plus 9 per packaging line in use. The entry form reserves
        // 7 plus 8 per line. The DME scalar adds one more. For example, two lines on the printout
        // reserve 26, or 27 when primed otherwise.
        PrintEnsureRoom(p_, (entryForm_ ? 7 + 8 * lines : 8 + 9 * lines) + (primedOtherwise ? 1 : 0));
        sections_.Heading("Bottling/Kegging Specifics");
        Column(210, "Bottling Date:\t" + LongDate(b.bottlingYear, b.bottlingMonth, b.bottlingDay));
        Column(210, Format("Desired Carbonation Level:\t%0.2f Volumes CO2", N(b.co2Volumes)));
        Column(210, Format(TemperatureFormat("Fermentation Temperature:\t%d F", "Fermentation Temperature:\t%d C"),
                           Degrees(b.fermentationTempF)));
        // The DME scalar line appears only when BottlingPrimedOtherwise holds.
        if (primedOtherwise)
            Column(210, Format("DME Scalar:\t%0.2f", N(live_.dmeScalar)));
        PrintLine(p_, 1);
        for (std::size_t i = 0; i < inUse.size(); ++i) {
            if (inUse[i])
                PrintPackagingLine(p_, b, i, live_, false);
        }
    }

    // ---- Inventory -------------------------------------------------------------

    void StockRow(const std::string& head, float recipe, float stock, float needed)
    {
        // Each row prints the item's name, then the recipe, stock and needed amounts to two
        // decimals.
        Columns(kInventoryStops, 3, head + "\t" + Format("%0.2f\t%0.2f\t%0.2f", N(recipe), N(stock), N(needed)));
    }

    void InventoryTitle(const char* text)
    {
        TitleRow(kInventoryStops, 3, text);
        PrintRule(p_);
    }

    static std::string HopHead(const HopRecord& hop)
    {
        static constexpr std::array<const char*, 3> kForms = {" - Whole", " - Plug", " - Pellet"};
        // Hop forms 0 to 2 add their suffix. Any other value adds nothing.
        const uint8_t form = HopForm(hop);
        return std::string(TextOf(hop.name)) + " - " + std::string(TextOf(hop.origin)) +
               (form < kForms.size() ? kForms[form] : "");
    }

    void HopRows(const InventoryRows& rows, bool bittering)
    {
        for (const InventoryRow& row : rows.hops) {
            const RecipeHopEntry& entry = r_.hops[static_cast<std::size_t>(row.entry)];
            const auto shown = [&](float ounces) {
                // With bittering, the amounts become bittering units for that recipe entry.
                // Otherwise they are weights in the display unit.
                return bittering ? HopBitteringUnits(ounces, entry, live_) : OuncesToDisplay(ounces, live_);
            };
            StockRow(HopHead(entry.hop), shown(row.recipe), shown(row.stock), shown(row.needed));
        }
    }

    void Inventory()
    {
        // Each row's entry indexes the recipe's own list, which supplies the names printed beside
        // the figures.
        const InventoryRows rows = AnalyseInventory(r_, s_.stock);
        const int grains = static_cast<int>(rows.grains.size());
        const int hops = static_cast<int>(rows.hops.size());
        const int extras = static_cast<int>(rows.extras.size());
        const bool bittering = live_.showHbu != 0;
        // One line is reserved per row, and a second per hop when the bittering table also prints.
        // For example, 5 grains, 3 hops and 2 extras reserve 5 + 6 + 2 + 24 = 37 lines with
        // bittering, and 30 without.
        PrintEnsureRoom(p_, bittering ? grains + 2 * hops + extras + 24 : grains + hops + extras + 20);
        sections_.Heading("Inventory Analysis");
        const bool pounds = live_.grainUnits != 0;
        InventoryTitle(pounds ? "Grain/Malt/Extract/Sugar\tRecipe Lbs\tLbs In Stock\tLbs Needed"
                              : "Grain/Malt/Extract/Sugar\tRecipe kg\tkg In Stock\tkg Needed");
        for (const InventoryRow& row : rows.grains) {
            const MaltRecord& malt = r_.grains[static_cast<std::size_t>(row.entry)].malt;
            // Grain amounts are held in pounds and shown as pounds or converted to kilograms,
            // depending on the grain units setting.
            const auto shown = [&](float lb) { return pounds ? lb : Kilograms(lb); };
            StockRow(std::string(TextOf(malt.name)) + " - " + std::string(TextOf(malt.origin)), shown(row.recipe),
                     shown(row.stock), shown(row.needed));
        }
        PrintLine(p_, 2);
        const bool pro = live_.professionalMode != 0;
        // The hop heading's unit follows the hop units setting and professional mode. The amounts
        // are converted separately by OuncesToDisplay.
        if (live_.hopUnits != 0)
            InventoryTitle(pro ? "Hop\tRecipe Lbs\tLbs In Stock\tLbs Needed" : "Hop\tRecipe Oz\tOz In Stock\tOz Needed");
        else
            InventoryTitle(pro ? "Hop\tRecipe kg\tkg In Stock\tkg Needed" : "Hop\tRecipe Gr\tGr In Stock\tGr Needed");
        HopRows(rows, false);
        PrintLine(p_, 2);
        InventoryTitle("Extras\tRecipe\tIn Stock\tNeeded");
        for (const InventoryRow& row : rows.extras)
            StockRow(std::string(TextOf(r_.extras[static_cast<std::size_t>(row.entry)].extra.name)), row.recipe,
                     row.stock, row.needed);
        PrintLine(p_, 2);
        InventoryTitle("Yeast\tRecipe\tIn Stock\tNeeded");
        // The yeast takes one row, followed by its lab and catalogue number on a line of their
        // own.
        StockRow(std::string(TextOf(r_.yeast.name)), rows.yeast.recipe, rows.yeast.stock, rows.yeast.needed);
        Columns(kInventoryStops, 3,
                "(" + std::string(TextOf(r_.yeast.lab)) + " " + std::string(TextOf(r_.yeast.catalogNumber)) + ")\t");
        PrintLine(p_, 2);
        // The bittering table prints only when the recipe has hops and the bittering display is
        // on. Its title says HBU or MBU according to hbuNotMbu.
        if (!rows.hops.empty() && bittering) {
            PrintLine(p_, 1);
            // This title is upright, unlike the others.
            Columns(kInventoryStops, 3,
                    live_.hbuNotMbu != 0 ? "Hop HBU's\tIn Recipe\tIn Stock\tNeeded" : "Hop MBU's\tIn Recipe\tIn Stock\tNeeded");
            PrintRule(p_);
            // Every row starts again from the stock as stored.
            HopRows(rows, true);
        }
        PrintLine(p_, 1);
    }

    void SessionNotes()
    {
        static constexpr std::array<const char*, 4> kHeadings = {"Mash Notes", "Fermentation Notes", "Tasting Notes",
                                                                 "Problem Notes"};
        // The four session note slots print in order, each under its own heading.
        for (std::size_t i = 0; i < kHeadings.size(); ++i)
            sections_.TextBlock(kHeadings[i], TextOf(session_.notes.slots[i]));
    }

    // ---- Charts ----------------------------------------------------------------

    void MashChart()
    {
        // Inside the printout the charts follow the current line.
        p_.chartOwnPage = 0;
        const auto& o = s_.options.options;
        // The four chart options pass straight into the drawing. The view also reads the session's
        // spikes and the minute grid from the chart options.
        const MashChartDrawing drawing{o[kSessionFineTempLines], o[kSessionSolidFill], o[kSessionDecoctionSpikes],
                                       o[kSessionInfusionSpikes]};
        RecipeChartView view(r_, live_, drawing, charts_.chartOptions.minuteGrid, &session_.spikes);
        if (r_.useStepMash != 0) {
            // The step chart is passed its step count plus four alongside the header.
            PrintRecipeMashChart(p_, view.StepChart(), header_, view.StepCount() + 4);
        } else {
            // The mash pages' working copy becomes the recipe's, as it is drawn.
            s_.workingSimpleMash = r_.simpleMash;
            PrintSimpleMashChart(p_, view.SimpleChart(), header_);
        }
    }

    // Only references: the printout owns just its sections helper and the header text, so every
    // source must outlive it.
    const SessionReportSources& s_;
    const RecipeChartSources& charts_;
    CurrentRecipe& r_;
    CurrentSession& session_;
    const LiveSettings& live_;
    const ReportUnits units_;
    PrintState& p_;
    RecipePrintedSections sections_;
    const bool entryForm_;
    // Set by Opening and printed above each chart. It stays empty if the walk never reaches the
    // heading.
    std::string header_;
};

}  // namespace

void PrintSessionEntryFormSections(const SessionReportSources& sources, const RecipeChartSources& charts,
                                   PrintState& print)
{
    // Prints only the shared sections. There is no document start or end here, and no write-backs.
    SessionPrintout(sources, charts, print, true).WriteEntryFormSections();
}

void PrintSession(const SessionReportSources& sources, const RecipeChartSources& charts, PrintState& print)
{
    // Created before anything prints. Keep receives true only when the print state's job-failed
    // flag is 0 after the printout ends.
    SessionWriteBacks writeBacks(sources);
    SessionPrintout(sources, charts, print).Write();
    writeBacks.Keep(print.jobFailed == 0);
}

}  // namespace kettrel
