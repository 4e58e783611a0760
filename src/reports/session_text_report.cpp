/*
 * Writes the brewing session report as plain text. It walks the shared section list for the text
 * medium and hands each shown section to one writer method of SessionTextReport. Sections drawn
 * from the recipe (style, specifics, formulas, ingredients, step mash, notes and awards) go to the
 * RecipeReportSections member, which is built in session or entry-form mode. Sections drawn from
 * the session are written here, from its records and from the figures in session_report_figures.
 * Several writers update the recipe and session in place as they go (recorded OG, water usage,
 * sparge and mash water, water records). For that reason WriteSessionTextReport sets up its
 * SessionWriteBacks before the walk and lets them keep or drop those changes depending on how the
 * output finished. The entry form reuses the same class with entryForm set and walks only the
 * shared sections.
 */
#include "reports/session_text_report.h"

#include <array>
#include <string>
#include <string_view>

#include "base/byte_codec.h"
#include "mash/mash_arithmetic.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "base/numeric.h"
#include "model/grain_bill.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/carbonation.h"
#include "model/system_files.h"
#include "model/units.h"
#include "recipe/recipe_recompute.h"
#include "reports/recipe_report_sections.h"
#include "reports/report_text.h"
#include "reports/session_report_figures.h"
#include "reports/session_report_sections.h"
#include "reports/session_write_backs.h"
#include "session/session_dates.h"
#include "session/session_save.h"
#include "water/water_adjustment.h"
#include "water/water_needed.h"
#include "water/water_work.h"

namespace kettrel {

namespace {

// Builds a calendar date with its fourth field set to zero and formats it in long form. It is used
// for the brewing date in the heading and for the bottling date.
std::string LongDate(int32_t year, int32_t month, int32_t day)
{
    CalendarDate date{year, month, day, 0};
    return FormatLongDate(date);
}

// One of four formats by the unit case.
const char* ByUnits(ReportUnits units, const std::array<const char*, 4>& formats)
{
    // Indexes by the enum's value, so each four-entry array below is listed in the order the unit
    // switches use: US home, US professional, metric home, metric professional (gallons, barrels,
    // litres, hectolitres).
    return formats[static_cast<std::size_t>(units)];
}

// Create one object per write. r_ and session_ refer to the sources' recipe and session, and the
// writers update those in place, so the order of the walk decides which values later sections see.
class SessionTextReport {
public:
    // `entryForm`: the sections the competition entry form shares, in its wording.
    SessionTextReport(const SessionReportSources& s, ReportText& out, bool entryForm = false)
        : s_(s),
          r_(s.recipe),
          session_(s.session),
          live_(s.live),
          units_(ReportUnitsOf(s.live)),
          out_(out),
          sections_(s.recipe, s.grainBill, s.live, s.grainListView, s.hopBitternessView,
                    entryForm ? RecipeSectionsFor::SessionEntryForm : RecipeSectionsFor::SessionReport, out),
          entryForm_(entryForm)
    {
    }

    // The entry form's share: from the grain bill to the bottling.
    void WriteEntryFormSections() { Walk(SessionSectionsFor::EntryFormShare); }

    // The full report: every section the text medium writes and the print options show, in list
    // order.
    void Write() { Walk(SessionSectionsFor::Report); }

private:
    // Reads the print option flag at this index of the session's print options; any nonzero value
    // means on.
    bool Option(SessionPrintOption option) const { return s_.options.options[option] != 0; }

    void Walk(SessionSectionsFor walk)
    {
        // Only entries marked for kSessionText are visited, so the list's printout-only copies of
        // the notes and charts are skipped.
        ForEachSessionSection(kSessionText, walk, s_, [this](SessionSection section) { Section(section); });
    }

    void Section(SessionSection section)
    {
        switch (section) {
        case SessionSection::Heading: Heading(); break;
        case SessionSection::Style: sections_.Style(); break;
        case SessionSection::Specifics: sections_.Specifics(); break;
        case SessionSection::Actuals: Actuals(); break;
        case SessionSection::PreBoil: PreBoil(); break;
        case SessionSection::Formulas:
            // Formulas get an extra blank line before the shared writer's output.
            out_.Text("\n");
            sections_.Formulas();
            break;
        // The shared ingredients writer is told whether the water profile option is on.
        case SessionSection::Ingredients: sections_.Ingredients(Option(kSessionWaterProfile)); break;
        case SessionSection::Mash: Mash(); break;
        case SessionSection::WaterAnalysis:
            // The walk has already checked the print option, but the water analysis also needs a
            // named own water. PrepareSessionReportWater checks that and brings the water records
            // up to date before both water parts are written; without a name, both parts are left
            // out.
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
        case SessionSection::SessionNotes: SessionNoteSections(); break;
        case SessionSection::RecipeNotes: sections_.NotesAndAwards(); break;
        // The text has no charts.
        case SessionSection::MashChart:
        case SessionSection::WaterChart: break;
        }
    }

    // Settings with US fluid units choose quarts, pounds, ounces and US formats throughout;
    // otherwise metric is used.
    bool Us() const { return live_.usFluidUnits != 0; }
    // Converts stored gallons to the display volume unit and passes the result through N for the
    // printf argument.
    double Volume(float gallons) const { return N(GallonsToDisplay(gallons, live_)); }

    // A gravity with the decimals of the SG precision, then its Plato twin.
    void Gravity(const char* sgFormat, const char* platoFormat, float sg)
    {
        // The .* precision takes the decimals count before the value, so each line passes two
        // arguments; the Plato value follows on its own format.
        out_.Line(sgFormat, SgDecimals(live_), N(sg));
        out_.Line(platoFormat, PlatoDecimals(live_), N(SgToPlato(sg)));
    }

    void Heading()
    {
        // The first heading line uses the user's date format, and the Brewing Date line below
        // repeats the same day in long form.
        const std::string date = SessionDateText(live_.dateFormat, session_.brewDay, session_.brewMonth,
                                                 session_.brewYear);
        out_.Line("%s  %s", Literal(date).c_str(), Literal(TextOf(r_.name)).c_str());
        out_.Text("\n\n");
        out_.Text("A Kettrel Brewing Session Report\n");
        out_.Text("--------------------------------\n\n");
        const std::string brewed = LongDate(session_.brewYear, session_.brewMonth, session_.brewDay);
        out_.Line("Brewing Date: %s\n", Literal(brewed).c_str());
        out_.Line("Head Brewer:  %s\n", Literal(TextOf(session_.headBrewer)).c_str());
        out_.Line("Asst Brewer:  %s\n", Literal(TextOf(session_.assistantBrewer)).c_str());
        out_.Line("Recipe:       %s\n\n", Literal(TextOf(r_.name)).c_str());
    }

    // The measured gravities and the mash efficiency below the specifics.
    void Actuals()
    {
        Gravity("Actual OG:  %0.*f   ", "Plato: %5.*f\n", session_.measuredOg);
        Gravity("Actual FG:  %0.*f   ", "Plato: %5.*f\n\n", session_.measuredFg);
        // Worked from the measured OG and FG, not from the recorded OG.
        const SessionGravityFigures g = ComputeSessionGravityFigures(session_, live_);
        out_.Line("Alc by Weight: %5.2f      by Volume: %5.2f  From Measured Gravities.\n",
                  N(g.alcoholByWeight), N(g.alcoholByVolume));
        out_.Line("ADF:           %5.1f      RDF        %5.1f  Apparent & Real Degree of Fermentation.\n\n",
                  N(g.apparentDegree), N(g.realDegree));
        // Extract recipes, and sessions with no recorded volume, stop after the gravities: they
        // show no efficiency lines and leave the recorded OG untouched here.
        if (r_.recipeType == kRecipeExtract || session_.recordedVolume == 0.0f)
            return;
        // This also fills in a zero recorded OG in the session, and that value stays after the
        // report.
        const SessionEfficiencyFigures e = ComputeSessionEfficiencyFigures(r_, session_, live_);
        // The efficiency the session window worked out; the points are this report's.
        out_.Line("Actual Mash System Efficiency: %0.0f %s\n", N(session_.actualEfficiency * 100.0f),
                  "%%");
        // The anticipated points are the full-extraction mash points times the recipe's efficiency
        // fraction: 40 points at 0.75 prints 30.00.
        out_.Line("Anticipated Points From Mash:  %0.2f\n", N(e.points.mashPoints * r_.efficiency));
        out_.Line("Actual Points From Mash:       %0.2f\n\n", N(e.points.actualMashPoints));
    }

    SessionPreBoilFigures PreBoilFigures()
    {
        // Besides returning the targets, this refreshes the water usage record's sparge water into
        // the mash, the grain absorption and the total water, and it works on the shared
        // waterNeeded results.
        return ComputeSessionReportPreBoil(r_, session_, s_.waterNeeded, live_);
    }

    void WaterNeededLeadIn()
    {
        out_.Text("With sparge water, mash water, additional infusions, vessel losses, top-up\n");
        out_.Text("water and evaporation rate recorded in the Water Needed Calculator:\n\n");
    }

    void PreBoil()
    {
        const SessionPreBoilFigures f = PreBoilFigures();
        out_.Text("\n");
        // The raw pre-boil targets come from the shared writer; the water-needed lines after them
        // are this report's own.
        sections_.PreBoil(f.raw);
        WaterNeededLeadIn();
        // No wort reaching the kettle has no size and no gravity: 0.
        out_.Line(ByUnits(units_, {"Water Needed Pre-Boil Wort Size:  %6.2f    Gal\n",
                                   "Water Needed Pre-Boil Wort Size:  %6.2f    bbl\n",
                                   "Water Needed Pre-Boil Wort Size:  %6.2f    L\n",
                                   "Water Needed Pre-Boil Wort Size:  %6.2f    hL\n"}),
                  Volume(f.waterNeededGallons));
        // Points become a gravity: 48 points gives 1.048 SG, and zero points gives 1.000.
        Gravity("Water Needed Pre-Boil Gravity:     %6.*f   SG          ", "%0.*f  Plato\n\n",
                1.0f + f.waterNeededPoints / 1000.0f);
    }

    // ---- Mash schedule ---------------------------------------------------------

    void Mash()
    {
        // ReportMashForm picks step, simple or none from the recipe and the mash schedule option.
        // The two trailing blank lines are written for every form, including none.
        switch (ReportMashForm(r_, Option(kSessionMashSchedule))) {
        case ReportMash::Step:
            out_.Text("\n");
            sections_.StepMash();
            break;
        case ReportMash::Simple:
            out_.Text("\n");
            SimpleMash();
            break;
        case ReportMash::None: break;
        }
        out_.Text("\n\n");
    }

    bool SpikeApplies(int k) const { return SessionSpikeApplies(r_, session_, k); }

    void SimpleMash()
    {
        // Fills r_.mashedGrainWeight, which is read on the next lines, so this call must come
        // first.
        TotalMashGrainWeight(r_);
        const SimpleMashRecord& m = r_.simpleMash;
        const float g = r_.mashedGrainWeight;
        const float w = m.doughInWater;
        // Counts only spikes that apply: spikes on, rest in use, temperature given, and on a
        // single-step mash only the spike into mash-out. The heat type line below goes by spikesOn
        // alone.
        const bool anySpike = AnySessionSpikeApplies(r_, session_);

        out_.Text("Mash Schedule\n");
        out_.Text("-------------\n\n");
        switch (m.mashType) {
        case SimpleMashType::PartialMash: out_.Text("Mash Type: Partial Mash\n"); break;
        case SimpleMashType::SingleStep: out_.Text("Mash Type: Single Step\n"); break;
        case SimpleMashType::MultiStep: out_.Text("Mash Type: Multi Step\n"); break;
        case SimpleMashType::Decoction: out_.Text("Mash Type: Decoction\n"); break;
        default: break;
        }
        out_.Text(session_.spikes.spikesOn != 0 ? "Heat Type: Infusion\n\n" : "Heat Type: Direct\n\n");
        sections_.SimpleMashGrainAndWater(g, w);
        out_.Text("\n");
        // The metric ratio divides quarts by 4 to get gallons, converts to litres and divides by
        // kilograms. The US ratio is quarts over pounds: 12 qt on 10 lb prints 1.20. The US line
        // mentions the infusions only when a spike applies, while the metric line always does.
        if (!Us())
            out_.Line("L Water Per kg Grain: %2.2f - Before Additional Infusions\n",
                      N(ReportQuotient(w / 4.0f * kReportLitresPerGallon, Kilograms(g))));
        else if (anySpike)
            out_.Line("Qts Water Per Lbs Grain: %2.2f - Before Additional Infusions\n",
                      N(ReportQuotient(w, g)));
        else
            out_.Line("Qts Water Per Lbs Grain: %2.2f\n", N(ReportQuotient(w, g)));
        out_.Text("\n");
        // The entry form has no tun or grain temperature.
        if (!entryForm_) {
            out_.Line("Tun Thermal Mass:  %8.2f\n", N(r_.mash.thermalMass));
            const double grainTemp =
                static_cast<double>(ReportDegrees(static_cast<float>(r_.mash.grainTemp), live_));
            out_.Line(live_.fahrenheit != 0 ? "Grain Temp:        %8.0f F" : "Grain Temp:        %8.0f C",
                      grainTemp);
            out_.Text("\n\n");
        }
        // Each rest prints its temperature, converted to the display scale, followed by its
        // minutes.
        const auto rest = [&](const char* format, const SimpleMashRest& r) {
            out_.Line(format, ReportDegrees(static_cast<float>(r.temperatureF), live_), r.minutes);
        };
        rest("Dough In Temp:              %3d  Time: %3d\n", m.doughIn);
        // A single-step mash skips the acid, protein and intermediate rests.
        if (m.mashType != SimpleMashType::SingleStep) {
            rest("Acid Rest Temp:             %3d  Time: %3d\n", m.acidRest);
            rest("Protein Rest Temp:          %3d  Time: %3d\n", m.proteinRest);
            rest("Intermediate Rest Temp:     %3d  Time: %3d\n", m.intermediateRest);
        }
        rest("Saccharification Rest Temp: %3d  Time: %3d\n", m.saccharificationRest);
        rest("Mash-out Rest Temp:         %3d  Time: %3d\n", m.mashOut);
        rest("Sparge Temp:                %3d  Time: %3d\n", m.sparge);
        out_.Text("\n");
        // Printed for every simple mash, whatever the spikes.
        Gravity("Runnings Stopped At: %6.*f SG     ", "%6.*f Plato\n", session_.runningsStoppedAt);
        if (anySpike)
            AdditionalInfusions();
        if (entryForm_) {
            // The entry form has no mash volume.
            out_.Text("\n");
        } else {
            out_.Text("\n\n");
            // The mash volume uses the dough-in water plus every spike's quarts while the spikes
            // are on, including spikes that do not apply.
            sections_.VolumeLine(MashVolume(g, SessionMashWaterAfterSpikes(r_, session_), live_),
                                 {"Total Mash Volume Gal: %8.2f  - After Additional Infusions\n",
                                  "Total Mash Volume bbl: %8.2f  - After Additional Infusions\n",
                                  "Total Mash Volume L:   %8.2f  - After Additional Infusions\n",
                                  "Total Mash Volume hL:  %8.2f  - After Additional Infusions\n"});
            out_.Text("\n");
        }
        sections_.TemperatureUnitLine();
        out_.Text("\n");
    }

    void AdditionalInfusions()
    {
        out_.Text("\n\n");
        out_.Text("Additional Infusion Temperatures And Amounts\n");
        out_.Text("--------------------------------------------\n\n");
        static constexpr std::array<const char*, kSimpleMashSpikeCount> kLabels = {
            "Protein Step:          ", "Intermediate Step:     ", "Saccharification Step: ", "Mash Out Step:         "};
        // Walks the four spikes in rest order and prints only those that apply, so a single-step
        // mash shows at most the Mash Out Step.
        for (int k = 0; k < kSimpleMashSpikeCount; ++k) {
            if (!SpikeApplies(k))
                continue;
            const auto i = static_cast<std::size_t>(k);
            const float quarts = session_.spikes.spikeQuarts[i];
            out_.Text(kLabels[i]);
            // Metric settings show litres, US professional mode shows gallons, and US home use
            // shows the stored quarts.
            if (!Us())
                out_.Line("%8.2f Ltr of", N(QuartsToDisplay(quarts, live_)));
            else if (live_.professionalMode != 0)
                out_.Line("%8.2f Gal of", N(LargeUnitsQtToGal(quarts, live_)));
            else
                out_.Line("%8.2f Qts of", N(quarts));
            // The temperature follows the amount on the same line.
            out_.Line(" %4d Degree Water Added\n",
                      ReportDegrees(static_cast<float>(session_.spikes.spikeTemperatureF[i]), live_));
        }
    }

    // ---- Water chemistry -------------------------------------------------------

    void WaterAnalysis()
    {
        // Reads the target, difference and totals records that PrepareSessionReportWater has just
        // brought up to date.
        const SessionWaterWorkState& w = session_.waterWork;
        out_.Text("Water Analysis - Regional Matching\n");
        out_.Text("----------------------------------\n\n");
        out_.Line("Profile Water Name: %s\n", Literal(TextOf(w.target.name)).c_str());
        out_.Line("Your Water Name:    %s\n\n", Literal(TextOf(w.yourWater.name)).c_str());
        out_.Text("                     Ca       Mg       Na       SO4      Cl       HCO3\n");
        out_.Text("----------------------------------------------------------------------\n\n");
        // Writes one row of the shown ions. With diluted set, each value comes from DilutedOwnIon
        // and the record argument is not read.
        const auto row = [&](const char* label, const WaterProfileRecord& record, bool diluted, const char* end) {
            out_.Text(label);
            for (std::size_t i = 0; i < kShownWaterIons.size(); ++i) {
                const WaterIon ion = kShownWaterIons[i];
                const float value = diluted ? DilutedOwnIon(w, ion) : record.*ion;
                // The first column has no leading gap, so the row lines up under the ion header.
                out_.Line(i == 0 ? "%7.1f" : "  %7.1f", N(value));
            }
            out_.Text(end);
        };
        row("Target Water:     ", w.target, false, "\n\n");
        row("Your Water:       ", w.yourWater, false, "\n");
        out_.Text("(Before Dilutions)\n\n");
        row("Your Water:       ", w.yourWater, true, "\n");
        out_.Text("(After Dilutions)\n\n");
        out_.Text("-----------------------------------------------------------------------\n");
        row("Difference:       ", w.difference, false, "\n\n");
        out_.Line("Dilution Rate: %5.2f\n\n\n", N(w.dilution));
        out_.Text("                    Grams                                          \n");
        out_.Text("Additions           Per Gal   Ca       Mg       Na      SO4       Cl      Carb\n");
        out_.Text("------------------------------------------------------------------------------\n\n");
        // The last column, headed "Carb", is the bicarbonate the salts bring.
        const auto salt = [&](const char* label, float grams, const WaterProfileRecord& c, const char* end) {
            out_.Line("%s%7.2f  %7.1f  %7.1f  %7.1f  %7.1f  %7.1f  %7.1f%s", label, N(grams),
                      N(c.calcium), N(c.magnesium), N(c.sodium),
                      N(c.sulfate), N(c.chloride), N(c.bicarbonate), end);
        };
        // Looks up a salt's amount and its ion contributions by the same slot index.
        const auto named = [&](const char* label, int slot) {
            const auto i = static_cast<std::size_t>(slot);
            salt(label, w.saltAmounts[i], w.saltContributions[i], "\n");
        };
        named("Gypsum:          ", kSaltGypsum);
        named("Epsom Salt:      ", kSaltEpsom);
        named("Canning Salt:    ", kSaltCanning);
        named("Baking Soda:     ", kSaltBakingSoda);
        named("Calcium Chlr:    ", kSaltCalciumChloride);
        named("Chalk:           ", kSaltChalk);
        out_.Text("-------------------------------------------------------------------------------\n\n");
        // The totals row pairs the adjusted salt grams with the totals record.
        salt("Totals:          ", AdjustedSaltGrams(w), w.totals, "\n\n\n");
    }

    void WaterAdjustment()
    {
        // Takes the sparge water into the session and writes the mash gallons back to it. Amounts
        // are in ounces for US units and grams otherwise, matching the unit word below.
        const SessionWaterAdjustment a =
            ComputeSessionWaterAdjustment(r_, session_, s_.workingSimpleMash, /*ounces=*/Us());
        // Nothing is written when there is neither mash water nor sparge water.
        if (a.spargeGallons == 0.0f && a.mashGallons == 0.0f)
            return;
        out_.Text("Water Adjustment Detail\n");
        out_.Text("-----------------------\n\n");
        const float m = a.mashGallons;
        const float l = kReportLitresPerGallon;
        // The mash gallons m are shown twice for each unit case. At US home, 5 gal prints 5.00
        // Gallons (20.00 Quarts). At US pro, a barrel is taken as 31 gallons, so 62 gal prints
        // 2.00 Barrels. Metric pro divides litres by 100 to get hectolitres.
        switch (units_) {
        case ReportUnits::UsHome:
            out_.Line("Adjust Mash Water - %0.2f Gallons (%0.2f Quarts) with:\n\n", N(m),
                      N(m * 4.0f));
            break;
        case ReportUnits::UsPro:
            out_.Line("Adjust Mash Water - %0.2f Barrels (%0.2f Gallons) with:\n\n", N(m / 31.0f),
                      N(m));
            break;
        case ReportUnits::MetricHome:
            out_.Line("Adjust Mash Water - %0.2f Liters (%0.2f Quarts) with:\n\n", N(m * l),
                      N(m * 4.0f));
            break;
        case ReportUnits::MetricPro:
            out_.Line("Adjust Mash Water - %0.2f Hectoliters (%0.2f Liters) with:\n\n",
                      N(m * l / 100.0f), N(m * l));
            break;
        }
        const char* unit = Us() ? "Ounces" : "Grams";
        // Gypsum, Epsom salt, canning salt, baking soda, calcium chloride, chalk.
        const auto saltLine = [&](float amount, const char* what) {
            out_.Line("%8.2f  %s of %s", N(amount), unit, what);
        };
        saltLine(a.mashSalts[0], "Gypsum.           CaSO4\n");
        saltLine(a.mashSalts[1], "Epsom Salt        MgSO4\n");
        saltLine(a.mashSalts[2], "Canning Salt      NaCL\n");
        saltLine(a.mashSalts[3], "Baking Soda       NaHCO3L\n");
        saltLine(a.mashSalts[4], "Calcium Chloride  CaCL\n");
        saltLine(a.mashSalts[5], "Chalk             CaCO3\n\n");
        const float s = a.spargeGallons;
        const float q = a.spargeQuarts;
        // The second sparge figure starts from the stored quarts: US pro divides them by 4 to get
        // gallons, and metric pro converts them to litres.
        switch (units_) {
        case ReportUnits::UsHome:
            out_.Line("Adjust Sparge Water - %0.2f Gallons (%0.2f Quarts) with:\n\n", N(s),
                      N(q));
            break;
        case ReportUnits::UsPro:
            out_.Line("Adjust Sparge Water - %0.2f Barrels (%0.2f Gallons) with:\n\n", N(s / 31.0f),
                      N(q / 4.0f));
            break;
        case ReportUnits::MetricHome:
            out_.Line("Adjust Sparge Water - %0.2f Liters (%0.2f Quarts) with:\n\n", N(s * l),
                      N(q));
            break;
        case ReportUnits::MetricPro:
            out_.Line("Adjust Sparge Water - %0.2f Hectoliters (%0.2f Liters) with:\n\n",
                      N(s * l / 100.0f), N(q / 4.0f * l));
            break;
        }
        saltLine(a.spargeSalts[0], "Gypsum.           CaSO4\n");
        saltLine(a.spargeSalts[1], "Epsom Salt        MgSO4\n");
        saltLine(a.spargeSalts[3], "Baking Soda       NaHCO3\n");
        saltLine(a.spargeSalts[2], "Canning Salt      NaCL\n");
        saltLine(a.spargeSalts[4], "Calcium Chloride  CaCL\n");
        saltLine(a.spargeSalts[5], "Chalk             CaCO3\n\n\n");
    }

    // ---- Water needed ----------------------------------------------------------

    double EvaporationShown() const
    {
        // An evaporation rate kept as a percentage prints as stored; a volume rate goes through
        // the display volume conversion.
        const float rate = session_.waterUsage.evaporationRate;
        return live_.evaporationAsVolume == 0 ? N(rate) : Volume(rate);
    }

    void EquipmentLines(const char* otherLine)
    {
        const WaterUsageRecord& u = session_.waterUsage;
        out_.Line("                                           Left in Kettle Deadspace:  %6.2f\n",
                  Volume(u.kettleDeadspace));
        out_.Line("                                                    Left in Hopback:  %6.2f\n",
                  Volume(u.hopbackLoss));
        out_.Line("                                        Left in Counterflow Chiller:  %6.2f\n",
                  Volume(u.chillerLoss));
        // otherLine is the one label that differs between the grain and extract forms.
        out_.Line(otherLine, Volume(u.otherLoss));
    }

    // From the top-up water to what reaches the fermenter.
    void KettleToFermenter(const char* boilLine, const char* otherLine, const char* coolingLine)
    {
        const WaterUsageRecord& u = session_.waterUsage;
        const WaterNeededResults& w = s_.waterNeeded;
        out_.Line("                                       Top Up Water Added to Kettle:  %6.2f\n",
                  Volume(u.topUpWater));
        out_.Line("                                                 Amount into Kettle:  %6.2f\n",
                  Volume(w.intoKettle));
        out_.Text("\n");
        // boilLine takes the boil minutes first and then the evaporation rate.
        out_.Line(boilLine, N(u.boilMinutes), EvaporationShown());
        out_.Line("                                                  Amount after Boil:  %6.2f\n",
                  Volume(w.afterBoil));
        out_.Text("\n");
        EquipmentLines(otherLine);
        out_.Text("\n");
        out_.Line("                                                 Amount to Chillers:  %6.2f\n",
                  Volume(w.toChillers));
        // The shrinkage is a fraction printed as a percentage (0.04 prints 4), followed by the
        // volume after cooling.
        out_.Line(coolingLine, N(live_.coolingShrinkage * 100.0f), Volume(w.afterCooling));
    }

    void WaterNeeded()
    {
        WaterNeededResults& w = s_.waterNeeded;
        // Runs before any line is written so the usage record and the results are current. For a
        // grain recipe this also replaces the working simple mash with the recipe's.
        ComputeSessionReportWaterNeeded(r_, session_, s_.workingSimpleMash, live_, w);
        WaterUsageRecord& u = session_.waterUsage;
        out_.Text("Water Needed For Brewing Session\n");
        out_.Text("--------------------------------\n\n");
        if (r_.recipeType != kRecipeExtract) {
            // Recomputed into the record, so the value stays in the session after the report.
            u.grainAbsorption = GrainAbsorption(u, live_);
            // The water that leaves the mash is the mash water less what the grain keeps.
            const float fromMash = u.mashWater - u.grainAbsorption;
            out_.Line("  Sparge Amount: %6.2f  Sparge Deadspace:  %6.2f  Total Into Mash:  %6.2f\n",
                      Volume(u.spargeAmount), Volume(u.spargeDeadspace), Volume(u.spargeIntoMash));
            out_.Text("\n");
            if (Us()) {
                out_.Line("Total Grain Lbs: %6.2f       Qts Per Lbs:  %6.2f  Total From Mash:  %6.2f\n",
                          N(u.grainWeight), N(u.mashRatio), N(fromMash));
            } else {
                // The grain weight is stored in pounds; multiplying by grams per pound and
                // dividing by 1000 gives kilograms.
                const float kilograms = u.grainWeight * kGramsPerPoundF / 1000.0f;
                // No grain in the mash: no ratio.
                out_.Line("Total Grain Kg:  %6.2f        Ltr Per Kg:  %6.2f  Total From Mash:  %6.2f\n",
                          N(kilograms),
                          N(ReportQuotient(u.mashWater * kReportLitresPerGallon, kilograms)),
                          N(fromMash * kReportLitresPerGallon));
            }
            out_.Line(ByUnits(units_, {"                             Mash Gallons:  %6.2f\n",
                                       "                             Mash Barrels:  %6.2f\n",
                                       "                              Mash Liters:  %6.2f\n",
                                       "                         Mash Hectoliters:  %6.2f\n"}),
                      Volume(u.mashWater));
            out_.Line("                         Grain Absorption:  %6.2f\n", Volume(u.grainAbsorption));
            out_.Text("\n");
            out_.Text("                                Amount Lost in Lauter Tun Deadspace,\n");
            out_.Line("                                          Grant and Misc. to Kettle:  %6.2f\n",
                      Volume(u.lauterLosses));
            out_.Text("\n");
            KettleToFermenter("                          Boil Time (min):  %6.2f Evaporation Rate:  %6.2f\n",
                              "                         Left in Other Equipment / Other Absorption:  %6.2f\n",
                              "                                     Amount After Cooling (%0.0f perc.):  %6.2f\n");
            out_.Text("\n\n\n");
            // The absorption setting is in gallons per pound; the metric line scales it to litres
            // per kilogram.
            if (Us())
                out_.Line("Grain absorption rate is: %0.2f (Gallons Per Lbs)\n\n", N(live_.grainAbsorption));
            else
                out_.Line("Grain absorption rate is: %0.2f (L Per kg)\n\n",
                          N(live_.grainAbsorption * kLitresPerKgPerGallonPerLbF));
        } else {
            // The extract form sets the boil line apart and ends the cooling line without a line end.
            KettleToFermenter("                        Boil Time (min):  %6.2f   Evaporation Rate:  %6.2f\n",
                              "                                            Left in Misc. Equipment:  %6.2f\n",
                              "                                     Amount After Cooling (%0.0f perc.):  %6.2f");
            out_.Text("\n\n\n");
        }
        // The rate unit note follows the same setting that EvaporationShown uses.
        if (live_.evaporationAsVolume == 0)
            out_.Text("Evaporation rate is Percent per Hour");
        else
            out_.Text(ByUnits(units_, {"Evaporation rate is Gallons Per Hour", "Evaporation rate is Barrels Per Hour",
                                       "Evaporation rate is Liters Per Hour",
                                       "Evaporation rate is Hectoliters Per Hour"}));
        out_.Text("\n\n");
        // When WaterShortfallText returns text for these results, that text replaces the yield
        // line; the total water line follows either way.
        if (const char* shortfall = WaterShortfallText(w, r_.recipeType != kRecipeExtract)) {
            out_.Text(shortfall);
            out_.Text("\n");
        } else {
            out_.Line(ByUnits(units_, {"This formulation will yield %0.2f gallons of fermentable wort.\n",
                                       "This formulation will yield %0.2f barrels of fermentable wort.\n",
                                       "This formulation will yield %0.2f liters of fermentable wort.\n",
                                       "This formulation will yield %0.2f hectoliters of fermentable wort.\n"}),
                      Volume(w.afterCooling));
        }
        out_.Text("\n");
        out_.Line(ByUnits(units_, {"You will need %0.2f gallons of water for the complete brewing session.\n",
                                   "You will need %0.2f barrels of water for the complete brewing session.\n",
                                   "You will need %0.2f liters of water for the complete brewing session.\n",
                                   "You will need %0.2f hectoliters of water for the complete brewing session.\n"}),
                  Volume(w.totalWater));
        out_.Text("\n\n");
    }

    // ---- Efficiency ------------------------------------------------------------

    // "(Gal)" and its twins, in a label of the efficiency lines.
    const char* VolumeUnit() const { return ByUnits(units_, {"Gal", "bbl", "L", "hL"}); }

    void EfficiencyGravity(const char* label, float sg)
    {
        out_.Text(label);
        Gravity("%0.*f    ", "Plato: %0.*f\n\n\n", sg);
    }

    void Efficiency()
    {
        // The OG is defaulted before the pre-boil and efficiency figures are worked out, and the
        // default stays in the session.
        DefaultSessionRecordedOg(session_, r_);
        const SessionPreBoilFigures pre = PreBoilFigures();
        const SessionEfficiencyFigures e = ComputeSessionEfficiencyFigures(r_, session_, live_);
        const float m = e.points.mashPoints;
        const float x = e.points.fixedPoints;
        const float eff = r_.efficiency;
        // The label and its unit are padded together to 23 characters so the values line up in one
        // column.
        const auto volume = [&](const char* label, float gallons) {
            // The labels keep their column whatever the unit's letters.
            const std::string text = std::string(label) + " (" + VolumeUnit() + "):";
            out_.Line("%-23s %0.2f\n", Literal(text).c_str(), Volume(gallons));
        };
        out_.Text("Efficiency Specifics\n");
        out_.Text("--------------------\n");
        out_.Line("Recipe Efficiency Setting: %0.0f %s\n\n\n", N(eff * 100.0f), "%%");
        WaterNeededLeadIn();
        volume("Target Volume", pre.waterNeededGallons);
        EfficiencyGravity("Estimated OG:           ", 1.0f + pre.waterNeededPoints / 1000.0f);
        out_.Text("Raw Pre-Boil Targets - only targeted volume/gravity and evaporation\n");
        out_.Text("rate taken into account:\n\n");
        // When the raw targets cannot be computed, the volume prints as 0.00 and the gravity as 1
        // at the SG precision.
        volume("Target Volume", pre.raw.computable ? pre.raw.preBoilGallons : 0.0f);
        EfficiencyGravity("Estimated OG:           ", 1.0f + (pre.raw.computable ? pre.raw.preBoilPoints : 0.0f) / 1000.0f);
        out_.Text("Post-Boil Targets:\n\n");
        volume("Target Volume", r_.batchSize);
        EfficiencyGravity("Estimated OG:           ", 1.0f + r_.ogPoints / 1000.0f);
        // The losses and the total volume are listed only for a measurement taken in the
        // fermenter.
        const bool fermenter = session_.measuredInFermenter != 0;
        out_.Text(fermenter ? "Recorded Actuals - Measurement Taken In Ferementer:\n\n"
                            : "Recorded Actuals - Measurement Taken In Kettle:\n\n");
        volume("Recorded Volume", session_.recordedVolume);
        if (fermenter) {
            volume("+Losses", e.losses);
            volume("Total Volume", e.totalVolume);
        }
        EfficiencyGravity("Recorded OG:            ", session_.recordedOg);
        out_.Text("At 100 percent extraction from the maximum mash potential:\n\n");
        out_.Line("Total Points:              %0.2f\n", N(e.points.potentialPoints));
        out_.Line("Points From Mash:          %0.2f\n", N(m));
        out_.Line("Points From Extract/Sugar: %0.2f\n\n\n", N(x));
        out_.Text("With the recipe efficiency setting, you should have achieved:\n\n");
        // The expected total is the mash points times the efficiency plus the extract points: 40
        // at 0.75 plus 10 gives 40.00.
        out_.Line("Total Points:              %0.2f\n", N(m * eff + x));
        out_.Line("Points From Mash:          %0.2f\n", N(m * eff));
        out_.Line("Points From Extract/Sugar: %0.2f\n\n\n", N(x));
        out_.Text("Actuals achieved were:\n\n");
        out_.Line("Actual Points From Mash:       %0.2f\n", N(e.points.actualMashPoints));
        // Unlike the Actuals line, which prints the efficiency the session window worked out, this
        // is the efficiency computed by this report.
        out_.Line("Actual Mash System Efficiency: %0.0f\n\n\n", N(e.efficiency * 100.0f));
    }

    // ---- Fermentation and bottling ---------------------------------------------

    // A coded value's text; nothing for a value outside the list.
    template <std::size_t N>
    void Coded(const std::array<const char*, N>& texts, uint8_t value)
    {
        // A value at or past the list's size writes nothing, so an unknown code leaves its line
        // out.
        if (value < N)
            out_.Text(texts[value]);
    }

    // The temperature is stored in Fahrenheit and converted to the display scale; the format is
    // chosen by the same setting.
    void Temperature(const char* fahrenheitFormat, const char* celsiusFormat, int32_t tempF)
    {
        out_.Line(live_.fahrenheit != 0 ? fahrenheitFormat : celsiusFormat,
                  ReportDegrees(static_cast<float>(tempF), live_));
    }

    void Fermentation()
    {
        const SessionFermentationRecord& f = session_.fermentation;
        out_.Text("Fermentation Specifics\n");
        out_.Text("----------------------\n\n");
        Coded(std::array{"Pitched From:          Starter\n", "Pitched From:          Liquid Pack\n",
                         "Pitched From:          Pitchable Flask\n", "Pitched From:          Dry Pack\n",
                         "Pitched From:          Slurry\n"},
              f.pitchedFrom);
        static constexpr std::array<const char*, 6> kPitched = {
            "Amount Pitched:       %d mL\n",  "Amount Pitched:       %d LTR\n", "Amount Pitched:       %d GR\n",
            "Amount Pitched:       %d OZ\n",  "Amount Pitched:       %d LBS\n", "Amount Pitched:       %d QTS\n"};
        // The entry form writes litres as L. Other units use the table, and a unit code past its
        // end writes no amount line. An amount that truncates to no int32 value prints 0.
        if (entryForm_ && f.amountUnit == 1)
            out_.Line("Amount Pitched:       %d L\n", TruncToInt32(f.amountPitched).value_or(0));
        else if (f.amountUnit < kPitched.size())
            out_.Line(kPitched[f.amountUnit], TruncToInt32(f.amountPitched).value_or(0));
        out_.Line("Lag Time:             %0.2f hours\n\n", static_cast<double>(f.lagHours));
        static constexpr std::array<const char*, 5> kMaterials = {"Glass\n", "Stainless Steel\n", "Plastic\n",
                                                                  "Wood\n", "Other\n"};
        // A material code past the list leaves out the whole fermenter line, label included.
        if (f.primaryMaterial < kMaterials.size()) {
            out_.Text("Primary Fermenter:    ");
            out_.Text(kMaterials[f.primaryMaterial]);
        }
        Coded(std::array{"Primary Type:         Closed\n", "Primary Type:         Open\n"}, f.primaryOpen);
        out_.Line("Days In Primary:      %d\n", f.primaryDays);
        Temperature("Primary Temperature:   %d degrees F\n", "Primary Temperature:   %d degrees C\n", f.primaryTempF);
        out_.Text("\n");
        // The secondary block, and in the report form the gravities, appear only when there is at
        // least one day in secondary.
        if (f.secondaryDays > 0) {
            if (f.secondaryMaterial < kMaterials.size()) {
                out_.Text("Secondary Fermenter:  ");
                out_.Text(kMaterials[f.secondaryMaterial]);
            }
            Coded(std::array{"Secondary Type:       Closed\n", "Secondary Type:       Open\n"}, f.secondaryOpen);
            out_.Line("Days In Secondary:    %d\n", f.secondaryDays);
            Temperature("Secondary Temperature: %d degrees F\n", "Secondary Temperature: %d degrees C\n",
                        f.secondaryTempF);
            out_.Text("\n");
            // The entry form states the gravities once, among its specifics.
            if (!entryForm_) {
                Gravity("Original Gravity:  %6.*f SG   ", "%6.*f Plato\n", session_.measuredOg);
                Gravity("Finishing Gravity: %6.*f SG   ", "%6.*f Plato\n", session_.measuredFg);
            }
        }
        out_.Text("\n\n");
    }

    void Bottling()
    {
        const SessionBottlingRecord& b = session_.bottling;
        const std::array<bool, kPackagingLines> inUse = PackagingLinesInUse(b);
        out_.Text("Bottling/Kegging Specifics\n");
        out_.Text("--------------------------\n\n");
        // The bottling date is always printed in long form.
        out_.Line("Bottling Date:\t%s\n", Literal(LongDate(b.bottlingYear, b.bottlingMonth, b.bottlingDay)).c_str());
        out_.Line("Desired Carbonation Level: %0.2f Volumes CO2\n", N(b.co2Volumes));
        Temperature("Fermentation Temperature:  %d F\n", "Fermentation Temperature:  %d C\n", b.fermentationTempF);
        // The DME scalar appears once when any line in use is primed with a kind other than 0.
        if (BottlingPrimedOtherwise(b))
            out_.Line("DME Scalar: %0.2f\n", N(live_.dmeScalar));
        out_.Text("\n");
        static constexpr std::array<std::array<const char*, 4>, kPackagingLines> kAmounts = {{
            {"Amount In Bottles:         %0.2f Gallons\n", "Amount In Bottles:         %0.2f Barrels\n",
             "Amount In Bottles:         %0.2f Liters\n", "Amount In Bottles:         %0.2f Hectoliters\n"},
            {"Amount Kegged:             %0.2f Gallons\n", "Amount Kegged:             %0.2f Barrels\n",
             "Amount Kegged:             %0.2f Liters\n", "Amount Kegged:             %0.2f Hectoliters\n"},
            {"Amount to Serving Tanks:   %0.2f Gallons\n", "Amount to Serving Tanks:   %0.2f Barrels\n",
             "Amount to Serving Tanks:   %0.2f Liters\n", "Amount to Serving Tanks:   %0.2f Hectoliters\n"},
        }};
        // Writes one block per packaging line in use, in the order bottles, kegs, serving tanks,
        // indexing every per-line array by i.
        for (std::size_t i = 0; i < inUse.size(); ++i) {
            if (!inUse[i])
                continue;
            out_.Line(ByUnits(units_, kAmounts[i]), Volume(b.beerGallons[i]));
            out_.Line("Days Conditioned:          %d\n", b.daysConditioned[i]);
            // Natural carbonation lists the priming kind, its amount and the liquid added; forced
            // carbonation lists the temperature and the pressure.
            if (b.natural[i] != 0) {
                out_.Text("Carbonation Method:        Natural\n");
                // The kegs' line has always had one blank more.
                Coded(std::array{"Priming Medium Used:       Corn Sugar\n",
                                 i == 1 ? "Priming Medium Used:        DME\n" : "Priming Medium Used:       DME\n",
                                 "Priming Medium Used:       Other Type\n"},
                      b.primingKind[i]);
                out_.Line(ByUnits(units_, {"Amount of Priming Used:    %0.2f Oz\n", "Amount of Priming Used:    %0.2f Lbs\n",
                                           "Amount of Priming Used:    %0.2f g\n", "Amount of Priming Used:    %0.2f kg\n"}),
                          N(OuncesToDisplayByFluid(b.primingOunces[i], live_)));
                out_.Line(ByUnits(units_, {"Amount of Liquid Added:    %0.2f Gal\n", "Amount of Liquid Added:    %0.2f bbl\n",
                                           "Amount of Liquid Added:    %0.2f L\n", "Amount of Liquid Added:    %0.2f hL\n"}),
                          Volume(b.primingLiquidGallons[i]));
            } else {
                out_.Text("Carbonation Method:        Forced\n");
                Temperature("Carbonation Temperature:   %d F\n", "Carbonation Temperature:   %d C\n", b.forceTempF[i]);
                const bool psi = live_.co2PressureUnits != 0;
                // The pressure is stored in psi; with the kPa setting it is multiplied by
                // kKilopascalsPerPsi.
                const double pressure = psi ? N(b.pressurePsi[i])
                                            : N(b.pressurePsi[i]) * kKilopascalsPerPsi;
                // The serving tanks' pressure line has no line end of its own.
                const char* end = i == 2 ? "" : "\n";
                out_.Line(psi ? "Pressure Used:             %0.2f Psi%s" : "Pressure Used:             %0.2f kPa%s",
                          pressure, end);
            }
            out_.Text("\n\n");
        }
    }

    // ---- Inventory -------------------------------------------------------------

    void StockRow(const std::string& head, const char* format, float recipe, float stock, float needed)
    {
        out_.Text(head);
        out_.Line(format, N(recipe), N(stock), N(needed));
    }

    static std::string GrainHead(const MaltRecord& malt)
    {
        return PaddedLiteral(TextOf(malt.name), 30) + "  " + PaddedLiteral(TextOf(malt.origin), 15) + " ";
    }

    static std::string HopHead(const HopRecord& hop)
    {
        return PaddedLiteral(InventoryHopName(hop), 30) + "  " + PaddedLiteral(InventoryHopOrigin(hop), 15) + " ";
    }

    // Each row indexes the recipe's hop list by row.entry. With bittering set, it shows the
    // bittering units of that entry instead of the display weight.
    void HopRows(const InventoryRows& rows, bool bittering)
    {
        for (const InventoryRow& row : rows.hops) {
            const RecipeHopEntry& entry = r_.hops[static_cast<std::size_t>(row.entry)];
            const auto shown = [&](float ounces) {
                return bittering ? HopBitteringUnits(ounces, entry, live_) : OuncesToDisplay(ounces, live_);
            };
            StockRow(HopHead(entry.hop), "%6.2f        %6.2f        %6.2f\n", shown(row.recipe), shown(row.stock),
                     shown(row.needed));
        }
    }

    void Inventory()
    {
        // Compares the recipe with the stock records in the sources; only the rows
        // AnalyseInventory returns are listed.
        const InventoryRows rows = AnalyseInventory(r_, s_.stock);
        out_.Text("Inventory Analysis\n");
        out_.Text("------------------\n\n");
        // Grain amounts are stored in pounds and shown in kilograms unless grainUnits is set.
        const bool pounds = live_.grainUnits != 0;
        out_.Text(pounds ? "Grain/Malt/Extract/Sugar       Origin          Recipe Lbs    Lbs In Stock  Lbs Needed\n"
                         : "Grain/Malt/Extract/Sugar       Origin          Recipe Kg     Kg In Stock   Kg Needed\n");
        out_.Text("--------------------------------------------------------------------------------------\n\n");
        for (const InventoryRow& row : rows.grains) {
            const auto shown = [&](float lb) { return pounds ? lb : Kilograms(lb); };
            StockRow(GrainHead(r_.grains[static_cast<std::size_t>(row.entry)].malt),
                     "%6.2f        %6.2f        %6.2f\n", shown(row.recipe), shown(row.stock), shown(row.needed));
        }
        out_.Text("\n\n");
        const bool pro = live_.professionalMode != 0;
        // The hop header follows the hop units and professional mode, while the row values come
        // from OuncesToDisplay.
        if (live_.hopUnits != 0)
            out_.Text(pro ? "Hop                            Origin          Recipe Lbs   Lbs In Stock  Lbs Needed\n"
                          : "Hop                            Origin          Recipe Oz     Oz In Stock   Oz Needed\n");
        else
            out_.Text(pro ? "Hop                            Origin          Recipe kg     kg In Stock    kg Needed\n"
                          : "Hop                            Origin          Recipe g      g In Stock     g Needed\n");
        out_.Text("------------------------------------------------------------------------------------\n");
        HopRows(rows, false);
        out_.Text("\n\n");
        out_.Text("Extras                         Recipe  In Stock  Needed\n");
        out_.Text("-------------------------------------------------------\n\n");
        // Extras print their amounts as stored, with no unit conversion.
        for (const InventoryRow& row : rows.extras)
            StockRow(PaddedLiteral(TextOf(r_.extras[static_cast<std::size_t>(row.entry)].extra.name), 30),
                     "%6.2f   %6.2f   %6.2f\n", row.recipe, row.stock, row.needed);
        out_.Text("\n\n");
        out_.Text("Yeast                          Recipe  In Stock  Needed\n");
        out_.Text("-------------------------------------------------------\n");
        // The yeast has a single row, taken from rows.yeast, followed by its lab and catalog
        // number.
        StockRow(PaddedLiteral(TextOf(r_.yeast.name), 30), "%6.2f   %6.2f   %6.2f\n", rows.yeast.recipe,
                 rows.yeast.stock, rows.yeast.needed);
        out_.Line("(%s %s)\n", Literal(TextOf(r_.yeast.lab)).c_str(), Literal(TextOf(r_.yeast.catalogNumber)).c_str());
        out_.Text("\n\n");
        // The bittering-units table is written only when there are hop rows and showHbu is set;
        // its heading follows hbuNotMbu.
        if (!rows.hops.empty() && live_.showHbu != 0) {
            out_.Text(live_.hbuNotMbu != 0
                          ? "Hop HBU's                      Origin          In Recipe     In Stock      Needed\n"
                          : "Hop MBU's                      Origin          In Recipe     In Stock      Needed\n");
            out_.Text("------------------------------------------------------------------------------------\n");
            // Every row starts again from the stock as stored.
            HopRows(rows, true);
        }
    }

    void SessionNoteSections()
    {
        static constexpr std::array<std::array<const char*, 2>, 4> kHeadings = {{
            {"Mash Notes\n", "----------\n\n"},
            {"Fermentation Notes\n", "------------------\n\n"},
            {"Tasting Notes\n", "-------------\n\n"},
            {"Problem Notes\n", "-------------\n\n"},
        }};
        // The four note slots map to the four headings by index: mash, fermentation, tasting,
        // problem.
        for (std::size_t i = 0; i < kHeadings.size(); ++i) {
            const std::string_view text = TextOf(session_.notes.slots[i]);
            // A slot of at most one character is skipped together with its heading.
            if (text.size() <= 1)
                continue;
            out_.Text(kHeadings[i][0]);
            out_.Text(kHeadings[i][1]);
            out_.Chars(text);
            out_.Text("\n\n");
        }
    }

    const SessionReportSources& s_;
    CurrentRecipe& r_;
    CurrentSession& session_;
    const LiveSettings& live_;
    // Fixed at construction from the live settings and used by every ByUnits choice.
    const ReportUnits units_;
    ReportText& out_;
    RecipeReportSections sections_;
    const bool entryForm_;
};

}  // namespace

// Returns false without writing anything when the output is not ready.
bool WriteSessionTextReport(const SessionReportSources& sources, const std::string& path, uint8_t destination,
                            Clipboard* clipboard, Prompts& prompts)
{
    ReportText out(destination, path, clipboard, prompts);
    if (!out.Ready())
        return false;
    // Created before the report is written so that the session values the writers change can be
    // kept or dropped afterwards. Keep receives the outcome of Finish, and its result is returned.
    SessionWriteBacks writeBacks(sources);
    SessionTextReport(sources, out).Write();
    return writeBacks.Keep(out.Finish());
}

void WriteSessionEntryFormSections(const SessionReportSources& sources, ReportText& out)
{
    // Writes into the entry form's own output, with no write-backs set up here.
    SessionTextReport(sources, out, true).WriteEntryFormSections();
}

}  // namespace kettrel
