/*
 * Writes the brewing session's HTML report to a file, or an entry form page when the competition
 * form option is on, and reports what was written. WriteSessionHtml runs a one-shot
 * SessionHtmlExport inside a SessionWriteBacks and tells it whether the page was saved. Write
 * begins the page and walks the sections ForEachSessionSection gives for the report or the form,
 * passing each to Section. Most sections build label and value tables through the RecipeHtmlPage
 * and its HtmlWriter. Chart names, drawn flags and image failures collect in result_, and the
 * water records are prepared at most once, cached in waterReady_.
 */
#include "reports/session_html_export.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "mash/mash_arithmetic.h"
#include "mash/mash_chart.h"
#include "model/carbonation.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "model/units.h"
#include "recipe/recipe_recompute.h"
#include "reports/competition_texts.h"
#include "reports/recipe_report_values.h"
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

// One export run, holding references to the sources and a page that is filled and then saved.
// WriteSessionHtml builds one per call and uses it once.
class SessionHtmlExport {
public:
    // units_ is fixed at construction from the live settings. w_ binds to page_'s writer, which
    // works only because page_ is declared, and so initialized, before w_.
    SessionHtmlExport(const SessionReportSources& s, const SessionHtmlSources& html)
        : s_(s),
          html_(html),
          r_(s.recipe),
          session_(s.session),
          live_(s.live),
          units_(ReportUnitsOf(s.live)),
          page_(RecipeHtmlSectionSources{s.recipe, s.grainBill, s.live, s.grainListView, s.hopBitternessView,
                                         html.colorTable},
                html.theme),
          w_(page_.Writer())
    {
    }

    // form_ is read first, because the title, the section list and several sections depend on it.
    SessionHtmlResult Write(const std::string& path)
    {
        form_ = Option(kSessionAsCompetitionForm);
        const std::string_view name = TextOf(r_.name);
        // The title text, also the heading's first line.
        std::string title;
        // On the form an unnamed recipe leaves title empty, so CompetitionHeader prints no bold
        // line and the page title is just the form's name.
        if (form_) {
            if (!name.empty())
                title = "A Kettrel Competition Form - " + std::string(name);
            page_.BeginPage(HtmlText(name.empty() ? std::string("A Kettrel Competition Form") : title));
        } else {
            // The report title is the date in the user's format, two spaces, then the name. The
            // fixed prefix goes in as markup, while the title text is escaped through HtmlText.
            title = SessionDateText(live_.dateFormat, session_.brewDay, session_.brewMonth, session_.brewYear) + "  " +
                    std::string(name);
            page_.BeginPage(HtmlMarkup("A Kettrel Brewing Session - ") + HtmlText(title));
        }

        // Each section ForEachSessionSection yields for this page kind goes to Section, along with
        // the same title.
        ForEachSessionSection(kSessionHtml, form_ ? SessionSectionsFor::EntryFormPage : SessionSectionsFor::Report,
                              s_, [&](SessionSection section) { Section(section, title); });
        page_.EndPage();

        // SaveTo's answer becomes the written flag. Each failed image stem is then matched to the
        // mash and water stems; for example, a failed mash stem alone sets only mashImageFailed.
        result_.written = page_.SaveTo(path, html_.jpegQuality, html_.prompts);
        for (const std::string& stem : page_.FailedImages()) {
            result_.mashImageFailed = result_.mashImageFailed || stem == html_.mashJpgStem;
            result_.waterImageFailed = result_.waterImageFailed || stem == html_.waterJpgStem;
        }
        return result_;
    }

private:
    // Indexes the print options by option number; any nonzero value counts as on.
    bool Option(SessionPrintOption option) const { return s_.options.options[option] != 0; }

    // Dispatches one section. Most cases either delegate to page_ or call one of the member
    // functions below.
    void Section(SessionSection section, const std::string& title)
    {
        switch (section) {
        // The form prints the competition details and the report prints its own heading table,
        // both under the same title.
        case SessionSection::Heading:
            if (form_)
                CompetitionHeader(title);
            else
                HeadingBlock(title);
            break;
        // The entry form's details name the style.
        case SessionSection::Style:
            if (!form_)
                page_.Style();
            break;
        case SessionSection::Specifics:
            // form_ and a "Brewed On:" text go to page_.Specifics, followed by one break.
            page_.Specifics(form_, "Brewed On: " + CompetitionBrewedOnDate(session_, live_.dateFormat));
            w_.WriteHtmlBreaks(1);
            break;
        case SessionSection::Actuals: Actuals(); break;
        case SessionSection::PreBoil: PreBoil(); break;
        case SessionSection::Formulas: page_.Formulas(); break;
        // The water profile option decides whether the ingredients include the water profile.
        case SessionSection::Ingredients: page_.Ingredients(Option(kSessionWaterProfile)); break;
        case SessionSection::Mash:
            // ReportMashForm picks simple, step or none from the recipe and the mash schedule
            // option. For the step table, RunningsLine is handed over as a callback so page_
            // decides where the runnings line falls.
            switch (ReportMashForm(r_, Option(kSessionMashSchedule))) {
            case ReportMash::Simple: SimpleMash(); break;
            case ReportMash::Step:
                page_.StepMash(form_, [this] { RunningsLine(); }, 3);
                break;
            case ReportMash::None: break;
            }
            break;
        case SessionSection::MashChart:
            // The mash chart is drawn only when the recipe has mashable grain.
            if (HasMashableGrain(r_, r_.grainCount))
                MashChart();
            break;
        case SessionSection::WaterAnalysis:
            // WaterReady gates both water tables, and the answer is cached. The chart section asks
            // again without preparing the water a second time.
            if (WaterReady()) {
                WaterAnalysis();
                WaterAdjustment();
            }
            break;
        case SessionSection::WaterChart:
            if (WaterReady())
                WaterChart();
            break;
        case SessionSection::WaterNeeded: WaterNeeded(); break;
        case SessionSection::Efficiency: Efficiency(); break;
        case SessionSection::Fermentation: Fermentation(); break;
        case SessionSection::Bottling: Bottling(); break;
        case SessionSection::Inventory: Inventory(); break;
        case SessionSection::SessionNotes: {
            static constexpr std::array<const char*, 4> kNotes = {"Mash Notes", "Fermentation Notes", "Tasting Notes",
                                                                  "Problem Notes"};
            // Slot i of the session notes goes under heading i, so the headings stay in slot
            // order.
            for (std::size_t i = 0; i < kNotes.size(); ++i)
                page_.TextSection(kNotes[i], TextOf(session_.notes.slots[i]), 2);
            break;
        }
        case SessionSection::RecipeNotes:
            // The recipe's notes and awards each go to TextSection with two breaks.
            page_.TextSection("Notes", TextOf(r_.notes), 2);
            page_.TextSection("Awards", TextOf(r_.awards), 2);
            break;
        }
    }

    bool Us() const { return live_.usFluidUnits != 0; }
    // The page's filler cell, used to pad columns so the rows keep their width.
    Html Filler() const { return page_.Filler(); }
    // A volume in the display unit.
    std::string Volume(const char* format, float gallons) const
    {
        // Gallons, as stored, are converted to the display unit. The format must take exactly one
        // number.
        return Format(format, N(GallonsToDisplay(gallons, live_)));
    }
    // The format must take the precision, then the value, as in "%0.*f", because SgDecimals is
    // passed first.
    std::string Sg(const char* format, float sg) const { return Format(format, SgDecimals(live_), N(sg)); }
    // Like Sg, but the gravity is converted to Plato and printed with the Plato decimals setting.
    std::string Plato(const char* format, float sg) const
    {
        return Format(format, PlatoDecimals(live_), N(SgToPlato(sg)));
    }

    // ---- heading -------------------------------------------------------------

    void BoldLine(const std::string& text)
    {
        // The text is escaped, set in bold at font size 1, and followed by two breaks after the
        // font reset.
        w_.WriteHtmlFontOpen(1);
        w_.WriteHtmlBold(true);
        w_.Write(HtmlText(text));
        w_.WriteHtmlBold(false);
        w_.WriteHtmlFontReset();
        w_.WriteHtmlBreaks(2);
    }

    void HeadingBlock(const std::string& title)
    {
        // Resets the font first so the heading does not inherit an earlier font.
        w_.WriteHtmlFontReset();
        BoldLine(title);
        page_.LargeLine(HtmlMarkup("A Kettrel Brewing Session Report"));
        // The fourth field of the CalendarDate is set to 0, and the date is written in long form
        // whatever the date format setting is.
        CalendarDate date{session_.brewYear, session_.brewMonth, session_.brewDay, 0};
        const std::string longDate = FormatLongDate(date);
        // Four label and value pairs. The string_views point into longDate and the records, all of
        // which outlive the table.
        const std::array<std::pair<const char*, std::string_view>, 4> rows = {{
            {"Brewing Date:", longDate},
            {"Head Brewer:", TextOf(session_.headBrewer)},
            {"Asst Brewer:", TextOf(session_.assistantBrewer)},
            {"Recipe:", TextOf(r_.name)},
        }};
        HtmlRows table = page_.DataTable();
        // Each row is a 100-wide label and a 320-wide left-aligned value passed through
        // page_.Value.
        for (const auto& [label, value] : rows) {
            table.Next();
            page_.Desc(100, nullptr, label);
            page_.Field(320, "LEFT", page_.Value(value));
        }
        table.End();
        w_.WriteHtmlBreaks(2);
    }

    void CompetitionHeader(const std::string& title)
    {
        w_.WriteHtmlFontReset();
        // An empty title, which only an unnamed recipe on the form produces, skips the bold line.
        if (!title.empty())
            BoldLine(title);
        // Head and assistant brewers are joined into one text for the form's details.
        const std::string brewers = JoinBrewers(TextOf(session_.headBrewer), TextOf(session_.assistantBrewer));
        page_.CompetitionDetails(brewers, Option(kSessionStyleGuidelines), html_.entry, html_.competition);
    }

    // ---- measured values -----------------------------------------------------

    void Actuals()
    {
        // The same gravity figures the fermentation printout shows, computed from the measured OG
        // and FG.
        const SessionGravityFigures g = ComputeSessionGravityFigures(session_, live_);
        HtmlRows rows = page_.DataTable();
        // One gravity row: label, SG with the settings decimals, "Plato:", Plato to width 5, and a
        // filler column.
        const auto gravity = [&](const char* label, float sg) {
            rows.Next();
            page_.Desc(100, nullptr, label);
            page_.Field(50, "RIGHT", Sg("%0.*f", sg));
            page_.Desc(100, "RIGHT", "Plato:");
            page_.Field(50, "RIGHT", Plato("%5.*f", sg));
            page_.Field(230, "RIGHT", Filler());
        };
        gravity("Actual OG:", session_.measuredOg);
        gravity("Actual FG:", session_.measuredFg);
        rows.Next();
        page_.Desc(100, nullptr, "Alc by Weight:");
        page_.Field(50, "RIGHT", Format("%5.2f", N(g.alcoholByWeight)));
        page_.Desc(100, "RIGHT", "by Volume:");
        page_.Field(50, "RIGHT", Format("%5.2f", N(g.alcoholByVolume)));
        page_.Field(230, "LEFT", "From Measured Gravities.");
        rows.Next();
        page_.Desc(100, nullptr, "ADF:");
        page_.Field(50, "RIGHT", Format("%5.1f", N(g.apparentDegree)));
        page_.Desc(100, "RIGHT", "RDF:");
        page_.Field(50, "RIGHT", Format("%5.1f", N(g.realDegree)));
        page_.Field(230, "LEFT", "Apparent & Real Degree of Fermentation.");
        rows.End();
        w_.WriteHtmlBreaks(1);

        // Extract recipes and sessions with a recorded volume of exactly 0 get one extra break and
        // no efficiency table.
        if (r_.recipeType == kRecipeExtract || session_.recordedVolume == 0.0f) {
            w_.WriteHtmlBreaks(1);
            return;
        }
        const SessionEfficiencyFigures e = ComputeSessionEfficiencyFigures(r_, session_, live_);
        HtmlRows table = page_.DataTable();
        const auto row = [&](const char* label, const std::string& value) {
            table.Next();
            page_.Desc(200, nullptr, label);
            page_.Field(50, "RIGHT", value);
        };
        // The efficiency the session window worked out; the points are this page's.
        row("Actual Mash System Efficiency:", Format("%0.0f %s\n", N(session_.actualEfficiency * 100.0f), "%"));
        // Anticipated points are the mash points times the recipe's efficiency. For example, 300
        // points at 0.70 give 210.00.
        row("Anticipated Points From Mash:", Format("%0.2f", N(e.points.mashPoints * r_.efficiency)));
        row("Actual Points From Mash:", Format("%0.2f", N(e.points.actualMashPoints)));
        table.End();
        w_.WriteHtmlBreaks(2);
    }

    // Shared by PreBoil and Efficiency, ahead of the Water Needed figures.
    void WaterNeededLeadIn()
    {
        page_.TextLine("With sparge water, mash water, additional infusions, vessel losses, top-up", 1);
        page_.TextLine("water and evaporation rate recorded in the Water Needed Calculator:", 2);
    }

    void PreBoil()
    {
        // Reads s_.waterNeeded as it stands when this section runs.
        const SessionPreBoilFigures f = ComputeSessionReportPreBoil(r_, session_, s_.waterNeeded, live_);
        const float rate = session_.waterUsage.evaporationRate;
        // evaporationAsVolume 0 means a percent rate, shown as stored. Otherwise the rate is
        // stored in gallons and converted to the display unit.
        const bool percent = live_.evaporationAsVolume == 0;
        page_.HeadingTable("Pre-Boil Amounts");
        HtmlRows rate_row = page_.DataTable();
        rate_row.Next();
        page_.Desc(100, nullptr, "Evaporation Rate:");
        page_.Field(50, "RIGHT", Format("%8.2f", N(percent ? rate : GallonsToDisplay(rate, live_))));
        page_.Desc(100, "RIGHT",
                   percent ? "Percent Per Hour"
                           : Pick({"Gallons Per Hour", "Barrels Per Hour", "L Per Hour", "hL Per Hour"}, units_));
        rate_row.End();
        w_.WriteHtmlBreaks(1);
        page_.TextLine("Raw Pre-Boil Amounts - only targeted volume/gravity and evaporation", 1);
        page_.TextLine("rate taken into account:", 2);
        // The unit label follows the report units in the same order as every Pick list here:
        // gallons, barrels, litres, hectolitres.
        const char* unit = Pick({"Gal", "bbl", "L", "hL"}, units_);
        // A boil that takes the whole wort has no pre-boil size: 0.
        const float raw = f.raw.computable ? f.raw.preBoilGallons : 0.0f;
        // Points are thousandths above 1. For example, 50 points give 1.050, and a raw figure that
        // can't be computed shows 1.000.
        const float rawSg = 1.0f + (f.raw.computable ? f.raw.preBoilPoints : 0.0f) / 1000.0f;
        HtmlRows rows = page_.DataTable();
        rows.Next();
        page_.Desc(100, nullptr, "Pre-Boil Wort Size:");
        page_.Field(50, "RIGHT", Volume("%8.2f", raw));
        page_.Desc(100, "LEFT", unit);
        page_.Field(50, "RIGHT", Filler());
        page_.Desc(50, "LEFT", Filler());
        rows.Next();
        page_.Desc(100, nullptr, "Pre-Boil Gravity:");
        page_.Field(50, "RIGHT", Sg("%8.*f", rawSg));
        page_.Desc(100, "LEFT", "SG");
        page_.Field(50, "RIGHT", Plato("%0.*f", rawSg));
        page_.Desc(50, "LEFT", "Plato");
        rows.End();
        w_.WriteHtmlBreaks(1);
        WaterNeededLeadIn();
        // The gravity of the Water Needed figures is derived the same way from its points.
        const float kettleSg = 1.0f + f.waterNeededPoints / 1000.0f;
        HtmlRows needed = page_.DataTable();
        needed.Next();
        page_.Desc(200, nullptr, "Water Needed Pre-Boil Wort Size:");
        page_.Field(50, "RIGHT", Volume("%8.2f", f.waterNeededGallons));
        page_.Desc(50, "LEFT", unit);
        page_.Field(50, "RIGHT", Filler());
        page_.Desc(50, "RIGHT", Filler());
        needed.Next();
        page_.Desc(200, nullptr, "Water Needed Pre-Boil Gravity:");
        page_.Field(50, "RIGHT", Sg("%8.*f", kettleSg));
        page_.Desc(50, "LEFT", "SG");
        page_.Field(50, "RIGHT", Plato("%0.*f", kettleSg));
        page_.Desc(50, "LEFT", "Plato");
        needed.End();
        w_.WriteHtmlBreaks(2);
    }

    // ---- mash ----------------------------------------------------------------

    void RunningsLine()
    {
        // SG, then Plato, each with its settings decimals, followed by two breaks.
        const float sg = session_.runningsStoppedAt;
        page_.TextLine(Sg("Runnings Stopped At: %6.*f SG     ", sg) + Plato("%6.*f Plato", sg), 2);
    }

    void SimpleMash()
    {
        // The heat type comes from the session's spikes switch: infusion when it is on, direct
        // when it is off.
        const bool spikesOn = session_.spikes.spikesOn != 0;
        // SimpleMashTable takes two callbacks: the first adds the heat type row, the second adds
        // the tun and grain rows, which the form leaves out.
        page_.SimpleMashTable(
            [&](HtmlRows& rows) {
                page_.MashRow(rows, "Heat Type:", HtmlText(spikesOn ? "Infusion" : "Direct"), Filler());
            },
            [&](HtmlRows& rows) {
                if (form_)
                    return;
                page_.MashRow(rows, "Tun Thermal Mass:", HtmlText(Format("%8.2f", N(r_.mash.thermalMass))),
                              Filler());
                // The whole degrees the text report and the printout give.
                const double grainTemp = ReportDegrees(r_.mash.grainTemp, live_);
                const std::string temp =
                    Format(live_.fahrenheit != 0 ? "%8.0f F" : "%8.0f C", grainTemp);
                page_.MashRow(rows, "Grain Temp:", HtmlText(temp), HtmlMarkup("Before Additional Infusions"));
            });
        // The rests print on both the report and the form.
        page_.SimpleMashRests(true);
        // The form omits the spikes, the total mash volume and the runnings.
        if (!form_) {
            if (AnySessionSpikeApplies(r_, session_))
                SpikeBlock();
            static constexpr HtmlUnitTexts kVolumes = {
                "Total Mash Volume Gal: %8.2f  - After Additional Infusions",
                "Total Mash Volume bbl: %8.2f  - After Additional Infusions",
                "Total Mash Volume L:   %8.2f  - After Additional Infusions",
                "Total Mash Volume hL:  %8.2f  - After Additional Infusions"};
            // Uses the mash water after spikes, which is why the label says "After Additional
            // Infusions".
            const float volume = MashVolume(r_.mashedGrainWeight, SessionMashWaterAfterSpikes(r_, session_), live_);
            page_.TextLine(Format(Pick(kVolumes, units_), N(ReportVolume(volume, units_))), 2);
            RunningsLine();
        }
        // Closes the mash section with the temperature unit line and three breaks.
        page_.TemperatureUnitLine(3);
    }

    void SpikeBlock()
    {
        page_.TextLine("Additional Infusion Temperatures And Amounts", 1);
        HtmlRows rows = page_.DataTable();
        rows.Next();
        // A header row of rest, amount and temperature, followed by one row per spike that
        // applies.
        page_.ColL(150, "CENTER", HtmlMarkup("Rest"));
        page_.Col(75, "CENTER", HtmlMarkup("Amount"));
        page_.Col(175, "CENTER", HtmlMarkup("Temp"));
        static constexpr std::array<std::pair<const char*, const char*>, kSimpleMashSpikeCount> kRests = {{
            {"Protein Rest:", "%4d Degree Water Added"},
            {"Intermediate Rest:", " %4d Degree Water Added"},
            {"Saccharification Rest:", " %4d Degree Water Added\n"},
            {"Mash Out:", "%4d Degree Water Added"},
        }};
        // Spikes are checked one by one through SessionSpikeApplies, not through the applying
        // array the printout uses.
        for (int k = 0; k < kSimpleMashSpikeCount; ++k) {
            if (!SessionSpikeApplies(r_, session_, k))
                continue;
            const auto i = static_cast<std::size_t>(k);
            const float quarts = session_.spikes.spikeQuarts[i];
            std::string amount;
            // Non-US units print litres and US professional prints gallons. US home prints the
            // stored quarts unchanged.
            if (!Us())
                amount = Format("%8.2f Ltr of", N(QuartsToDisplay(quarts, live_)));
            else if (live_.professionalMode != 0)
                amount = Format("%8.2f Gal of", N(LargeUnitsQtToGal(quarts, live_)));
            else
                amount = Format("%8.2f Qts of", N(quarts));
            rows.Next();
            page_.Field(140, "LEFT", kRests[i].first);
            page_.Field(75, "RIGHT", amount);
            // The stored Fahrenheit is cast to float for ReportDegrees, and the whole degrees fill
            // the row's %4d.
            page_.Field(175, "RIGHT",
                        Format(kRests[i].second,
                               ReportDegrees(static_cast<float>(session_.spikes.spikeTemperatureF[i]), live_)));
        }
        rows.End();
        w_.WriteHtmlBreaks(2);
    }

    void MashChart()
    {
        // Set before drawing, so the result says the chart was drawn even if its image later
        // fails. Write records that failure separately.
        result_.mashChartDrawn = true;
        const auto& o = s_.options.options;
        MashChartOptions flags;
        // Each chart option maps to a flag of 1 when it is nonzero and 0 otherwise.
        flags.fineTempLines = o[kSessionFineTempLines] != 0 ? 1 : 0;
        flags.solidFill = o[kSessionSolidFill] != 0 ? 1 : 0;
        flags.showDecoctionSpikes = o[kSessionDecoctionSpikes] != 0 ? 1 : 0;
        flags.showInfusionSpikes = o[kSessionInfusionSpikes] != 0 ? 1 : 0;
        // The image name page_.MashChart returns goes into the result for the caller.
        result_.mashJpgName = page_.MashChart(flags, &session_.spikes, html_.chartWindow, html_.mashJpgStem);
    }

    // ---- water chemistry -----------------------------------------------------

    // Without a named own water there is nothing to compare; the water
    // records are brought up to date once for the analysis and the chart.
    bool WaterReady()
    {
        // The first call runs PrepareSessionReportWater and stores its answer. Later calls return
        // the stored answer without preparing again.
        if (!waterReady_)
            waterReady_ = PrepareSessionReportWater(session_, r_);
        return *waterReady_;
    }

    void WaterAnalysis()
    {
        const SessionWaterWorkState& w = session_.waterWork;
        page_.HeadingTable("Water Analysis - Regional Matching");
        // Labels go in as markup and the water names are escaped.
        page_.TextLine(HtmlMarkup("Profile Water Name: ") + HtmlText(TextOf(w.target.name)), 1);
        page_.TextLine(HtmlMarkup("Your Water Name:    ") + HtmlText(TextOf(w.yourWater.name)), 2);
        HtmlRows rows = page_.DataTable();
        rows.Next();
        page_.Col(200, "CENTER", Filler());
        // Six ion heads, which must match the count and order of kShownWaterIons in the rows
        // below.
        for (const char* ion : {"Ca", "Mg", "Na", "SO4", "Cl", "HCO3"})
            page_.ColR(40, "CENTER", HtmlMarkup(ion));
        // One row per water. Each shown ion is read through a pointer to member, or through
        // DilutedOwnIon for the diluted row.
        const auto water = [&](const char* label, const WaterProfileRecord& record, bool diluted) {
            rows.Next();
            page_.Desc(200, nullptr, label);
            for (const WaterIon ion : kShownWaterIons)
                page_.Field(40, "RIGHT", Format("%7.1f", N(diluted ? DilutedOwnIon(w, ion) : record.*ion)));
        };
        // Your water appears twice, before and after dilution, both from the same record.
        water("Target Water:", w.target, false);
        water("Your Water (Before Dilutions):", w.yourWater, false);
        water("Your Water (After Dilutions):", w.yourWater, true);
        water("Difference:", w.difference, false);
        rows.End();
        w_.WriteHtmlBreaks(1);
        // The dilution rate is printed alone after the ion table.
        page_.TextLine(Format("Dilution Rate: %5.2f", N(w.dilution)), 2);

        // The salts table has two header rows: the first carries "Grams" over the amount column,
        // the second names the ions.
        HtmlRows salts = page_.DataTable();
        salts.Next();
        page_.Col(100, "CENTER", Filler());
        page_.Col(75, "CENTER", HtmlMarkup("Grams"));
        for (int i = 0; i < 6; ++i)
            page_.Col(40, "CENTER", Filler());
        salts.Next();
        page_.ColL(100, "CENTER", HtmlMarkup("Additions"));
        page_.Col(75, "CENTER", HtmlMarkup("Per Gal"));
        // The last column is the bicarbonate the salts bring.
        for (const char* ion : {"Ca", "Mg", "Na", "SO4", "Cl", "Carb"})
            page_.ColR(40, "CENTER", HtmlMarkup(ion));
        const auto salt = [&](const char* label, const std::string& amount, const WaterProfileRecord& c) {
            salts.Next();
            page_.Desc(100, nullptr, label);
            page_.Field(40, "RIGHT", amount);
            for (const WaterIon ion : kShownWaterIons)
                page_.Field(40, "RIGHT", Format("%7.1f", N(c.*ion)));
        };
        // Each salt's slot indexes both saltAmounts and saltContributions, so the label order can
        // differ from the slot order.
        static constexpr std::array<std::pair<const char*, int>, 6> kSalts = {{
            {"Gypsum:", kSaltGypsum},
            {"Epsom Salt:", kSaltEpsom},
            {"Canning Salt:", kSaltCanning},
            {"Baking Soda:", kSaltBakingSoda},
            {"Calcium Chlr:", kSaltCalciumChloride},
            {"Chalk:", kSaltChalk},
        }};
        for (const auto& [label, slot] : kSalts) {
            const auto i = static_cast<std::size_t>(slot);
            salt(label, Format("%7.1f", N(w.saltAmounts[i])), w.saltContributions[i]);
        }
        // A blank row of one label and seven fields: the amount column plus six ions.
        salts.Next();
        page_.Desc(100, nullptr, Filler());
        for (int i = 0; i < 7; ++i)
            page_.Field(40, "RIGHT", Filler());
        // Totals print the adjusted salt grams with two decimals, where the single salts use one.
        salt("Totals:", Format("%7.2f", N(AdjustedSaltGrams(w))), w.totals);
        salts.End();
    }

    void WaterAdjustment()
    {
        // The ounces flag follows the US fluid setting, so US amounts come in ounces and metric in
        // grams.
        const SessionWaterAdjustment a =
            ComputeSessionWaterAdjustment(r_, session_, s_.workingSimpleMash, /*ounces=*/Us());
        // With neither mash nor sparge gallons, nothing prints, not even the heading or its
        // breaks.
        if (a.spargeGallons == 0.0f && a.mashGallons == 0.0f)
            return;
        w_.WriteHtmlBreaks(2);
        page_.HeadingTable("Water Adjustment Detail");
        const float m = a.mashGallons;
        const float l = kReportLitresPerGallon;
        switch (units_) {
        case ReportUnits::UsHome:
            page_.TextLine(Format("Adjust Mash Water - %0.2f Gallons (%0.2f Quarts) with:", N(m), N(m * 4.0f)), 2);
            break;
        case ReportUnits::UsPro:
            // Barrels are gallons over 31. For example, 62 gallons print as 2.00 barrels.
            page_.TextLine(Format("Adjust Mash Water - %0.2f Barrels (%0.2f Gallons) with:", N(m / 31.0f), N(m)), 2);
            break;
        case ReportUnits::MetricHome:
            // Litres come from gallons times kReportLitresPerGallon, and quarts are gallons times
            // 4.
            page_.TextLine(Format("Adjust Mash Water - %0.2f Liters (%0.2f Quarts) with:", N(m * l), N(m * 4.0f)), 2);
            break;
        case ReportUnits::MetricPro:
            // Hectolitres are litres over 100.
            page_.TextLine(Format("Adjust Mash Water - %0.2f Hectoliters (%0.2f Liters) with:", N(m * l / 100.0f),
                                  N(m * l)),
                           2);
            break;
        }
        const char* unit = Us() ? "Ounces of " : "Grams of ";
        // Gypsum, Epsom salt, canning salt, baking soda, calcium chloride, chalk.
        static constexpr std::array<const char*, 6> kNames = {"Gypsum.",     "Epsom Salt",       "Canning Salt",
                                                              "Baking Soda", "Calcium Chloride", "Chalk"};
        // The formulas are indexed like the names: gypsum, Epsom salt, canning salt, baking soda,
        // calcium chloride, chalk.
        static constexpr std::array<const char*, 6> kFormulas = {"CaSO4", "MgSO4", "NaCL", "NaHCO3", "CaCL", "CaCO3"};
        // order lists indices into amounts, names and formulas, so rows can be reordered without
        // reordering the data. Index 3, baking soda, takes the formula text passed in.
        const auto table = [&](const std::array<float, 6>& amounts, const std::array<std::size_t, 6>& order,
                               const char* bakingSoda) {
            HtmlRows rows = page_.DataTable();
            for (const std::size_t i : order) {
                rows.Next();
                page_.Field(75, "RIGHT", HtmlText(Format("%8.2f", N(amounts[i]))) + HtmlMarkup("&nbsp;"));
                page_.Field(150, "LEFT", std::string(unit) + kNames[i]);
                page_.Desc(75, "LEFT", i == 3 ? bakingSoda : kFormulas[i]);
            }
            rows.End();
        };
        // Mash rows follow the natural slot order. The baking soda formula text depends on the
        // units.
        table(a.mashSalts, {0, 1, 2, 3, 4, 5}, Us() ? "NaHCO3L" : "NaHCO3");
        w_.WriteHtmlBreaks(1);
        // Sparge gallons and quarts come as separate fields, so each unit case below converts from
        // the one it needs.
        const float s = a.spargeGallons;
        const float q = a.spargeQuarts;
        switch (units_) {
        case ReportUnits::UsHome:
            page_.TextLine(Format("Adjust Sparge Water - %0.2f Gallons (%0.2f Quarts) with:", N(s), N(q)), 2);
            break;
        case ReportUnits::UsPro:
            // US professional shows barrels from the gallons and gallons from the quarts divided
            // by 4.
            page_.TextLine(Format("Adjust Sparge Water - %0.2f Barrels (%0.2f Gallons) with:", N(s / 31.0f),
                                  N(q / 4.0f)),
                           2);
            break;
        case ReportUnits::MetricHome:
            page_.TextLine(Format("Adjust Sparge Water - %0.2f Liters (%0.2f Quarts) with:", N(s * l), N(q)), 2);
            break;
        case ReportUnits::MetricPro:
            page_.TextLine(Format("Adjust Sparge Water - %0.2f Hectoliters (%0.2f Liters) with:",
                                  N(s * l / 100.0f), N(q / 4.0f * l)),
                           2);
            break;
        }
        // Sparge rows put baking soda (3) ahead of canning salt (2). The other salts keep their
        // slot order.
        table(a.spargeSalts, {0, 1, 3, 2, 4, 5}, "NaHCO3");
        w_.WriteHtmlBreaks(2);
    }

    void WaterChart()
    {
        // Set before drawing, as with the mash chart. A failed image is reported through
        // waterImageFailed.
        result_.waterChartDrawn = true;
        const WaterChemistry& work = session_.waterWork;
        // The scale is computed once from the water work and then given to the painter inside the
        // image callback.
        const WaterChartScale scale = ComputeWaterChartScale(work);
        result_.waterJpgName = page_.ChartImage(kWaterChartPictureSize, html_.chartWindow, html_.waterJpgStem,
                                                "Water Profile", [&](Canvas& canvas) {
                                                    PaintWaterChart(canvas, work, scale, kWaterChartPictureSize);
                                                });
    }

    // ---- water needed --------------------------------------------------------

    void WaterNeeded()
    {
        // Computes into s_.waterNeeded in place, so any section that runs afterwards reads these
        // results.
        WaterNeededResults& n = s_.waterNeeded;
        ComputeSessionReportWaterNeeded(r_, session_, s_.workingSimpleMash, live_, n);
        WaterUsageRecord& u = session_.waterUsage;
        page_.HeadingTable("Water Needed For Brewing Session");
        // Extract recipes skip the grain table and the absorption rate, and get a narrower kettle
        // table.
        const bool grain = r_.recipeType != kRecipeExtract;
        if (grain) {
            // Writes the absorption into the session's water usage record before it is printed and
            // used below.
            u.grainAbsorption = GrainAbsorption(u, live_);
            // Water out of the mash is mash water less absorption. For example, 5.00 minus 1.25
            // gives 3.75.
            const float fromMash = u.mashWater - u.grainAbsorption;
            HtmlRows rows = page_.DataTable();
            const auto cell = [&](const Html& label, const std::string& value) {
                page_.Desc(120, "LEFT", label);
                // An empty value gets a filler cell, which keeps the three label and value pairs
                // per row aligned.
                page_.Field(50, "RIGHT", value.empty() ? Filler() : HtmlText(value));
            };
            const auto text = [](const char* label) { return HtmlText(label); };
            rows.Next();
            cell(text("Sparge Amount:"), Volume("%6.2f", u.spargeAmount));
            cell(text("Sparge Deadspace:"), Volume("%6.2f", u.spargeDeadspace));
            cell(text("Total Into Mash:"), Volume("%6.2f", u.spargeIntoMash));
            rows.Next();
            // US prints the grain, ratio and from-mash figures as stored. Metric converts the
            // grain to kilograms, the ratio to litres per kilogram, and the from-mash figure
            // through Volume.
            if (Us()) {
                cell(text("Total Grain Lbs:"), Format("%6.2f", N(u.grainWeight)));
                cell(text("Qts Per Lbs:"), Format("%6.2f", N(u.mashRatio)));
                cell(text("Total From Mash:"), Format("%6.2f", N(fromMash)));
            } else {
                const float kilograms = Kilograms(u.grainWeight);
                cell(text("Total Grain Kg:"), Format("%6.2f", N(kilograms)));
                // No grain in the mash: no ratio.
                cell(text("Ltr Per Kg:"),
                     Format("%6.2f", N(ReportQuotient(u.mashWater * kReportLitresPerGallon, kilograms))));
                cell(text("Total From Mash:"), Volume("%6.2f", fromMash));
            }
            rows.Next();
            // A filler pair before and after puts mash water and absorption in the middle column.
            cell(Filler(), "");
            cell(text(Pick({"Mash Gallons:", "Mash Barrels:", "Mash Liters:", "Mash Hectoliters:"}, units_)),
                 Volume("%6.2f", u.mashWater));
            cell(Filler(), "");
            rows.Next();
            cell(Filler(), "");
            cell(text("Grain Absorption:"), Volume("%6.2f", u.grainAbsorption));
            cell(Filler(), "");
            rows.End();
            // The label column is 484 wide when the theme draws a border of 1 or more, and 476
            // otherwise.
            KettleTable(page_.St().tableBorder >= 1 ? 484 : 476, true);
            w_.WriteHtmlBreaks(1);
            // US prints the absorption setting as stored. Metric multiplies it by
            // kLitresPerKgPerGallonPerLbF.
            if (Us())
                page_.TextLine(Format("Grain absorption rate is: %0.2f (Gallons Per Lbs)", N(live_.grainAbsorption)),
                               1);
            else
                page_.TextLine(Format("Grain absorption rate is: %0.2f (L Per kg)",
                                      N(live_.grainAbsorption * kLitresPerKgPerGallonPerLbF)),
                               1);
        } else {
            KettleTable(285, false);
            w_.WriteHtmlBreaks(1);
        }
        // Names the unit the evaporation rows above use, chosen by the same setting.
        if (live_.evaporationAsVolume == 0)
            page_.TextLine("Evaporation rate is Percent per Hour", 1);
        else
            page_.TextLine(Pick({"Evaporation rate is Gallons Per Hour", "Evaporation rate is Barrels Per Hour",
                                 "Evaporation rate is Liters Per Hour", "Evaporation rate is Hectoliters Per Hour"},
                                units_),
                           1);
        // When WaterShortfallText returns a text, it replaces the yield line.
        if (const char* shortfall = WaterShortfallText(n, grain))
            page_.TextLine(shortfall, 1);
        else
            page_.TextLine(Volume(Pick({"This formulation will yield %0.2f gallons of fermentable wort.",
                                        "This formulation will yield %0.2f barrels of fermentable wort.",
                                        "This formulation will yield %0.2f liters of fermentable wort.",
                                        "This formulation will yield %0.2f hectoliters of fermentable wort."},
                                       units_),
                                  n.afterCooling),
                           1);
        // The total water line closes the section with three breaks.
        page_.TextLine(Volume(Pick({"You will need %0.2f gallons of water for the complete brewing session.",
                                    "You will need %0.2f barrels of water for the complete brewing session.",
                                    "You will need %0.2f liters of water for the complete brewing session.",
                                    "You will need %0.2f hectoliters of water for the complete brewing session."},
                                   units_),
                              n.totalWater),
                       3);
    }

    // From the lauter tun (grain recipes) or the top-up water to what
    // reaches the fermenter; a blank row where the text report has a blank line.
    void KettleTable(int32_t labelWidth, bool grain)
    {
        const WaterUsageRecord& u = session_.waterUsage;
        const WaterNeededResults& n = s_.waterNeeded;
        // Every row is a right-aligned label of the given width and a 50-wide figure, with volumes
        // converted to the display unit.
        HtmlRows rows = page_.DataTable();
        const auto row = [&](const char* label, const std::string& value) {
            rows.Next();
            page_.Desc(labelWidth, "RIGHT", label);
            page_.Field(50, "RIGHT", value);
        };
        const auto blank = [&] {
            rows.Next();
            page_.Desc(labelWidth, "RIGHT", Filler());
            page_.Field(50, "RIGHT", Filler());
        };
        // Only grain recipes have the lauter loss row and the blank row after it.
        if (grain) {
            row("Amount Lost in Lauter Tun Deadspace, Grant and Misc. to Kettle:", Volume("%6.2f", u.lauterLosses));
            blank();
        }
        row("Top Up Water Added to Kettle:", Volume("%6.2f", u.topUpWater));
        row("Amount into Kettle:", Volume("%6.2f", n.intoKettle));
        blank();
        row("Boil Time (min):", Format("%6.0f", N(u.boilMinutes)));
        const float rate = u.evaporationRate;
        // A percent rate prints as stored, and a volume rate goes through Volume.
        row("Evaporation Rate:", live_.evaporationAsVolume == 0 ? Format("%6.2f", N(rate)) : Volume("%6.2f", rate));
        row("Amount after Boil:", Volume("%6.2f", n.afterBoil));
        blank();
        row("Left in Kettle Deadspace:", Volume("%6.2f", u.kettleDeadspace));
        row("Left in Hopback:", Volume("%6.2f", u.hopbackLoss));
        row("Left in Counterflow Chiller:", Volume("%6.2f", u.chillerLoss));
        // The label of the last loss row differs between grain and extract recipes.
        row(grain ? "Left in Other Equipment / Other Absorption:" : "Left in Misc. Equipment:",
            Volume("%6.2f", u.otherLoss));
        blank();
        row("Amount to Chillers:", Volume("%6.2f", n.toChillers));
        // Shrinkage prints as a whole percent, so 0.04 gives "4 perc.". The formatted string is a
        // temporary that lives to the end of the statement, so its c_str stays valid through row.
        row(Format("Amount After Cooling (%0.0f perc.):", N(live_.coolingShrinkage * 100.0f)).c_str(),
            Volume("%6.2f", n.afterCooling));
        rows.End();
    }

    // ---- efficiency ----------------------------------------------------------

    // Volume rows and a gravity row in the cells of a target table.
    void VolumeRow(HtmlRows& rows, const char* label, float gallons)
    {
        rows.Next();
        // The unit is appended to the label. For example, "Target Volume" becomes "Target Volume
        // (Gal):" in US home units.
        page_.Desc(150, "LEFT", std::string(label) + " (" + Pick({"Gal", "bbl", "L", "hL"}, units_) + "):");
        page_.Field(50, "RIGHT", Volume("%0.2f", gallons));
        // A filler label and field keep volume rows as wide as the four-cell gravity rows.
        page_.Desc(75, "LEFT", Filler());
        page_.Field(50, "RIGHT", Filler());
    }
    void GravityRow(HtmlRows& rows, const char* label, float sg)
    {
        rows.Next();
        page_.Desc(150, "LEFT", label);
        page_.Field(50, "RIGHT", Sg("%0.*f", sg));
        page_.Desc(75, "RIGHT", "Plato:");
        page_.Field(50, "RIGHT", Plato("%0.*f", sg));
    }
    void TargetTable(float gallons, float points)
    {
        HtmlRows rows = page_.DataTable();
        VolumeRow(rows, "Target Volume", gallons);
        // Points become an OG as thousandths above 1.
        GravityRow(rows, "Estimated OG:", 1.0f + points / 1000.0f);
        rows.End();
        w_.WriteHtmlBreaks(1);
    }
    void PointsTable(const std::array<std::pair<const char*, std::string>, 3>& rows, std::size_t count, int breaks)
    {
        HtmlRows table = page_.DataTable();
        // Only the first count rows print. The actuals table passes 2 and leaves its third pair
        // empty.
        for (std::size_t i = 0; i < count; ++i) {
            table.Next();
            page_.Desc(200, "LEFT", rows[i].first);
            page_.Field(50, "RIGHT", rows[i].second);
        }
        table.End();
        w_.WriteHtmlBreaks(breaks);
    }

    void Efficiency()
    {
        // Runs before any figure is computed, so the figures below see whatever it sets in the
        // session.
        DefaultSessionRecordedOg(session_, r_);
        const SessionPreBoilFigures pre = ComputeSessionReportPreBoil(r_, session_, s_.waterNeeded, live_);
        const SessionEfficiencyFigures e = ComputeSessionEfficiencyFigures(r_, session_, live_);
        const float m = e.points.mashPoints;
        const float x = e.points.fixedPoints;
        const float eff = r_.efficiency;
        const auto points = [](float value) { return Format("%0.2f", N(value)); };
        page_.HeadingTable("Efficiency Specifics");
        page_.TextLine(Format("Recipe Efficiency Setting: %0.0f %s", N(eff * 100.0f), "%"), 2);
        WaterNeededLeadIn();
        // Three target tables in order: the Water Needed figures, the raw pre-boil figures (0 when
        // not computable), then the post-boil batch.
        TargetTable(pre.waterNeededGallons, pre.waterNeededPoints);
        page_.TextLine("Raw Pre-Boil Targets - only targeted volume/gravity and evaporation", 1);
        page_.TextLine("rate taken into account:", 1);
        TargetTable(pre.raw.computable ? pre.raw.preBoilGallons : 0.0f,
                    pre.raw.computable ? pre.raw.preBoilPoints : 0.0f);
        page_.TextLine("Post-Boil Targets:", 1);
        TargetTable(r_.batchSize, r_.ogPoints);
        // A fermenter measurement adds the losses and the total volume rows under the recorded
        // volume.
        const bool fermenter = session_.measuredInFermenter != 0;
        page_.TextLine(fermenter ? "Recorded Actuals - Measurement Taken In Ferementer:"
                                 : "Recorded Actuals - Measurement Taken In Kettle:",
                       1);
        HtmlRows recorded = page_.DataTable();
        VolumeRow(recorded, "Recorded Volume", session_.recordedVolume);
        if (fermenter) {
            VolumeRow(recorded, "+Losses", e.losses);
            VolumeRow(recorded, "Total Volume", e.totalVolume);
        }
        GravityRow(recorded, "Recorded OG:", session_.recordedOg);
        recorded.End();
        w_.WriteHtmlBreaks(1);
        page_.TextLine("At 100 percent extraction from the maximum mash potential:", 1);
        // At full extraction the total is the potential points, split between mash and extract or
        // sugar.
        PointsTable({{{"Total Points:", points(e.points.potentialPoints)},
                      {"Points From Mash:", points(m)},
                      {"Points From Extract/Sugar:", points(x)}}},
                    3, 1);
        page_.TextLine("With the recipe efficiency setting, you should have achieved:", 1);
        // At the setting, mash points scale and the extract points don't. For example, 300 mash
        // points at 0.70 plus 40 give a total of 250.00 and 210.00 from the mash.
        PointsTable({{{"Total Points:", points(m * eff + x)},
                      {"Points From Mash:", points(m * eff)},
                      {"Points From Extract/Sugar:", points(x)}}},
                    3, 1);
        page_.TextLine("Actuals achieved were:", 1);
        // Efficiency here comes from the figures computed on this page. The Actuals section shows
        // the session's stored efficiency instead.
        PointsTable({{{"Actual Points From Mash:", points(e.points.actualMashPoints)},
                      {"Actual Mash System Efficiency:", Format("%0.0f %s", N(e.efficiency * 100.0f), "%")},
                      {"", ""}}},
                    2, 2);
    }

    // ---- fermentation and packaging -------------------------------------------

    // A label and value row; a coded value outside its list has no row.
    template <std::size_t Count>
    void CodedRow(HtmlRows& rows, int32_t width, const char* label, const std::array<const char*, Count>& texts,
                  uint8_t value, int32_t valueWidth)
    {
        if (value < Count)
            LabelRow(rows, width, label, texts[value], valueWidth);
    }
    void LabelRow(HtmlRows& rows, int32_t width, const char* label, const std::string& value, int32_t valueWidth)
    {
        // The label and the value are both left-aligned, with the widths the caller gives.
        rows.Next();
        page_.Desc(width, "LEFT", label);
        page_.Field(valueWidth, "LEFT", value);
    }
    std::string Degrees(const char* fahrenheit, const char* celsius, int32_t tempF) const
    {
        // Whole degrees in the temperature unit, with the stored value in Fahrenheit.
        return Format(live_.fahrenheit != 0 ? fahrenheit : celsius, ReportDegrees(tempF, live_));
    }

    void Fermentation()
    {
        const SessionFermentationRecord& f = session_.fermentation;
        page_.HeadingTable("Fermentation Specifics");
        const auto row = [&](HtmlRows& rows, const char* label, const std::string& value) {
            LabelRow(rows, 150, label, value, 100);
        };
        HtmlRows pitch = page_.DataTable();
        // A pitch source code past the five names gives no row.
        CodedRow(pitch, 150, "Pitched From:",
                 std::array{"Starter", "Liquid Pack", "Pitchable Flask", "Dry Pack", "Slurry"}, f.pitchedFrom, 100);
        static constexpr std::array<const char*, 6> kPitched = {"%d mL", "%d L", "%d GR", "%d OZ", "%d LBS", "%d QTS"};
        // A unit code past the six formats gives no amount row. The amount is truncated to an int,
        // and an empty result shows 0.
        if (f.amountUnit < kPitched.size())
            row(pitch, "Amount Pitched:", Format(kPitched[f.amountUnit], TruncToInt32(f.amountPitched).value_or(0)));
        row(pitch, "Lag Time:", Format("%0.2f hours", static_cast<double>(f.lagHours)));
        pitch.End();
        w_.WriteHtmlBreaks(1);
        static constexpr std::array<const char*, 5> kMaterials = {"Glass", "Stainless Steel", "Plastic", "Wood",
                                                                  "Other"};
        // Type 0 is Closed and 1 is Open. Any other code gives no type row.
        static constexpr std::array<const char*, 2> kTypes = {"Closed", "Open"};
        // Each fermenter gets its own table and break. The label array supplies the material,
        // type, days and temperature labels in that order.
        const auto fermenter = [&](const std::array<const char*, 4>& labels, uint8_t material, uint8_t open,
                                   int32_t days, int32_t tempF) {
            HtmlRows rows = page_.DataTable();
            CodedRow(rows, 150, labels[0], kMaterials, material, 100);
            CodedRow(rows, 150, labels[1], kTypes, open, 100);
            row(rows, labels[2], Format("%d", days));
            row(rows, labels[3], Degrees("%d degrees F", "%d degrees C", tempF));
            rows.End();
            w_.WriteHtmlBreaks(1);
        };
        fermenter({"Primary Fermenter:", "Primary Type:", "Days In Primary:", "Primary Temperature:"},
                  f.primaryMaterial, f.primaryOpen, f.primaryDays, f.primaryTempF);
        // The secondary table appears only when the days in secondary are above 0.
        if (f.secondaryDays > 0)
            fermenter({"Secondary Fermenter:", "Secondary Type:", "Days In Secondary:", "Secondary Temperature:"},
                      f.secondaryMaterial, f.secondaryOpen, f.secondaryDays, f.secondaryTempF);
        // The gravities stand here whether or not there was a secondary.
        HtmlRows gravities = page_.DataTable();
        // Both gravities use the settings' SG and Plato decimals.
        for (const auto& [label, sg] : {std::pair{"Original Gravity:", session_.measuredOg},
                                        std::pair{"Finishing Gravity:", session_.measuredFg}}) {
            gravities.Next();
            page_.Desc(150, "LEFT", label);
            page_.Field(75, "RIGHT", Sg("%6.*f SG", sg));
            page_.Desc(50, "RIGHT", Plato("%6.*f", sg));
            page_.Field(50, "LEFT", "Plato");
        }
        gravities.End();
        w_.WriteHtmlBreaks(3);
    }

    void Bottling()
    {
        const SessionBottlingRecord& b = session_.bottling;
        // Which packaging lines carry beer, as the printout reckons them.
        const std::array<bool, kPackagingLines> inUse = PackagingLinesInUse(b);
        const auto row = [&](HtmlRows& rows, const char* label, const std::string& value) {
            LabelRow(rows, 175, label, value, 175);
        };
        page_.HeadingTable("Bottling/Kegging Specifics");
        HtmlRows first = page_.DataTable();
        // The bottling date is written in long form whatever the date format setting is.
        CalendarDate bottled{b.bottlingYear, b.bottlingMonth, b.bottlingDay, 0};
        row(first, "Bottling Date:", FormatLongDate(bottled));
        row(first, "Desired Carbonation Level:", Format(" %0.2f Volumes CO2", N(b.co2Volumes)));
        row(first, "Fermentation Temperature:", Degrees("%d F", "%d C", b.fermentationTempF));
        // The DME scalar row comes from the live settings and appears only when
        // BottlingPrimedOtherwise holds.
        if (BottlingPrimedOtherwise(b))
            row(first, "DME Scalar:", Format("%0.2f", N(live_.dmeScalar)));
        first.End();
        w_.WriteHtmlBreaks(1);
        // Indexed like the record's per-line arrays: bottles, kegs, serving tanks.
        static constexpr std::array<const char*, kPackagingLines> kAmountLabels = {
            "Amount In Bottles:", "Amount Kegged:", "Amount to Serving Tanks:"};
        for (std::size_t i = 0; i < inUse.size(); ++i) {
            if (!inUse[i])
                continue;
            HtmlRows rows = page_.DataTable();
            row(rows, kAmountLabels[i],
                Volume(Pick({"%0.2f Gallons", "%0.2f Barrels", "%0.2f Liters", "%0.2f Hectoliters"}, units_),
                       b.beerGallons[i]));
            row(rows, "Days Conditioned:", Format("%d", b.daysConditioned[i]));
            // A nonzero natural flag gives priming rows; otherwise the forced temperature and
            // pressure rows print.
            if (b.natural[i] != 0) {
                row(rows, "Carbonation Method:", "Natural");
                CodedRow(rows, 175, "Priming Medium Used:", std::array{"Corn Sugar", "DME", "Other Type"},
                         b.primingKind[i], 175);
                row(rows, "Amount of Priming Used:",
                    Format(Pick({"%0.2f Oz", "%0.2f Lbs", "%0.2f g", "%0.2f kg"}, units_),
                           N(OuncesToDisplayByFluid(b.primingOunces[i], live_))));
                // The bottles' litres read "L" here. The "l" variant exists only in the printout.
                row(rows, "Amount of Liquid Added:",
                    Volume(Pick({"%0.2f Gal", "%0.2f bbl", "%0.2f L", "%0.2f hL"}, units_),
                           b.primingLiquidGallons[i]));
            } else {
                row(rows, "Carbonation Method:", "Forced");
                row(rows, "Carbonation Temperature:", Degrees("%d F", "%d C", b.forceTempF[i]));
                // Nonzero co2PressureUnits keeps psi, and otherwise the value is multiplied by
                // kKilopascalsPerPsi.
                row(rows, "Pressure Used:",
                    live_.co2PressureUnits != 0 ? Format("%0.2f Psi", N(b.pressurePsi[i]))
                                                : Format("%0.2f kPa", N(b.pressurePsi[i]) * kKilopascalsPerPsi));
            }
            rows.End();
            // A break follows every table except the one at the last index, whether or not later
            // lines are in use. For example, bottles alone still get a break.
            if (i + 1 < inUse.size())
                w_.WriteHtmlBreaks(1);
        }
        w_.WriteHtmlBreaks(2);
    }

    // ---- inventory -----------------------------------------------------------

    // A table's column heads: the item, its origin when it has one, and the
    // recipe, stock and needed amounts.
    HtmlRows StockTable(const char* item, const char* origin, const std::array<const char*, 3>& amounts)
    {
        HtmlRows rows = page_.DataTable();
        rows.Next();
        page_.ColL(210, "CENTER", HtmlMarkup(item));
        // A null origin drops the origin column, so the rows must also leave out their origin
        // cell.
        if (origin != nullptr)
            page_.Col(100, "CENTER", HtmlMarkup(origin));
        for (const char* amount : amounts)
            page_.ColR(65, "CENTER", HtmlMarkup(amount));
        return rows;
    }
    // An item's row; no origin cell when `origin` is not given.
    void StockRow(HtmlRows& rows, const std::string& name, const std::optional<std::string_view>& origin,
                  const std::array<std::string, 3>& amounts)
    {
        rows.Next();
        page_.Field(210, "LEFT", name);
        // An origin is passed through page_.Value. Its presence must match the table's origin
        // column.
        if (origin)
            page_.Field(100, "CENTER", page_.Value(*origin));
        for (const std::string& amount : amounts)
            page_.Field(65, "RIGHT", amount);
    }
    // Every inventory amount uses two decimals in a width of 6.
    static std::string Amount(float value) { return Format("%6.2f", N(value)); }

    void HopRows(HtmlRows& table, const InventoryRows& rows, bool bittering)
    {
        // row.entry indexes the recipe's hop list.
        for (const InventoryRow& row : rows.hops) {
            const RecipeHopEntry& entry = r_.hops[static_cast<std::size_t>(row.entry)];
            // Bittering units come from HopBitteringUnits. Otherwise ounces are converted to the
            // display weight.
            const auto shown = [&](float ounces) {
                return Amount(bittering ? HopBitteringUnits(ounces, entry, live_) : OuncesToDisplay(ounces, live_));
            };
            StockRow(table, InventoryHopName(entry.hop), InventoryHopOrigin(entry.hop),
                     {shown(row.recipe), shown(row.stock), shown(row.needed)});
        }
    }

    void Inventory()
    {
        // Recipe, stock and needed amounts are worked out once from the recipe and the stock and
        // shared by every table below.
        const InventoryRows rows = AnalyseInventory(r_, s_.stock);
        page_.HeadingTable("Inventory Analysis");
        // A nonzero grainUnits shows pounds as stored; otherwise the amounts are converted to
        // kilograms.
        const bool pounds = live_.grainUnits != 0;
        HtmlRows grains = StockTable("Grain/Malt/Extract/Sugar", "Origin",
                                     pounds ? std::array{"Recipe Lbs", "Lbs In Stock", "Lbs Needed"}
                                            : std::array{"Recipe Kg", "Kg In Stock", "Kg Needed"});
        for (const InventoryRow& row : rows.grains) {
            const MaltRecord& malt = r_.grains[static_cast<std::size_t>(row.entry)].malt;
            // The same conversion applies to the recipe, stock and needed amounts, so the three
            // columns share one unit.
            const auto shown = [&](float lb) { return Amount(pounds ? lb : Kilograms(lb)); };
            StockRow(grains, std::string(TextOf(malt.name)), TextOf(malt.origin),
                     {shown(row.recipe), shown(row.stock), shown(row.needed)});
        }
        grains.End();
        w_.WriteHtmlBreaks(1);
        const bool pro = live_.professionalMode != 0;
        // The hop heads depend on the hop units setting and professional mode: pounds or ounces,
        // kilograms or grams.
        const std::array<const char*, 3> hopUnits =
            live_.hopUnits != 0 ? (pro ? std::array{"Recipe Lbs", "Lbs In Stock", "Lbs Needed"}
                                       : std::array{"Recipe Oz", "Oz In Stock", "Oz Needed"})
                                : (pro ? std::array{"Recipe kg", "kg In Stock", "kg Needed"}
                                       : std::array{"Recipe g", "g In Stock", "g Needed"});
        HtmlRows hops = StockTable("Hop", "Origin", hopUnits);
        HopRows(hops, rows, false);
        hops.End();
        w_.WriteHtmlBreaks(1);
        static constexpr std::array<const char*, 3> kPlain = {"Recipe", "In Stock", "Needed"};
        HtmlRows extras = StockTable("Extras", nullptr, kPlain);
        // Extras print their amounts as stored, with no origin column.
        for (const InventoryRow& row : rows.extras)
            StockRow(extras, std::string(TextOf(r_.extras[static_cast<std::size_t>(row.entry)].extra.name)),
                     std::nullopt, {Amount(row.recipe), Amount(row.stock), Amount(row.needed)});
        extras.End();
        w_.WriteHtmlBreaks(1);
        HtmlRows yeast = StockTable("Yeast", nullptr, kPlain);
        const YeastRecord& y = r_.yeast;
        // The yeast name is formatted as "name - (lab catalog)".
        const std::string yeastName = std::string(TextOf(y.name)) + " - (" + std::string(TextOf(y.lab)) + " " +
                                      std::string(TextOf(y.catalogNumber)) + ")";
        // A yeast without a record has always shown its package this way.
        StockRow(yeast, yeastName, std::nullopt,
                 {rows.yeast.found ? Amount(rows.yeast.recipe) : "1.0",
                  rows.yeast.found ? Amount(rows.yeast.stock) : "0.0", Amount(rows.yeast.needed)});
        yeast.End();
        w_.WriteHtmlBreaks(1);
        // The bittering table appears only when there are hop rows and the HBU setting is on. Its
        // head names HBU or MBU by hbuNotMbu.
        if (!rows.hops.empty() && live_.showHbu != 0) {
            HtmlRows bittering = StockTable(live_.hbuNotMbu != 0 ? "Hop HBU's" : "Hop MBU's", "Origin",
                                            {"In Recipe", "In Stock", "Needed"});
            // Every row starts again from the stock as stored.
            HopRows(bittering, rows, true);
            bittering.End();
        }
        w_.WriteHtmlBreaks(2);
    }

    // References to the caller's sources; the sections write back into the recipe and the session
    // through r_ and session_.
    const SessionReportSources& s_;
    const SessionHtmlSources& html_;
    CurrentRecipe& r_;
    CurrentSession& session_;
    const LiveSettings& live_;
    // Fixed at construction, while the live settings are read directly wherever a section needs
    // one.
    const ReportUnits units_;
    RecipeHtmlPage page_;
    HtmlWriter& w_;
    // Set at the start of Write. It is false until then.
    bool form_ = false;
    // Empty until the first WaterReady call, then holds that call's answer.
    std::optional<bool> waterReady_;
    // Filled as the sections run and returned by Write.
    SessionHtmlResult result_;
};

}  // namespace

SessionHtmlResult WriteSessionHtml(const SessionReportSources& sources, const SessionHtmlSources& html,
                                   const std::string& path)
{
    // A page that cannot be written changes nothing in the session.
    SessionWriteBacks writeBacks(sources);
    // The export is a temporary used once. Its result carries the written flag along with the
    // chart and image outcomes.
    SessionHtmlResult result = SessionHtmlExport(sources, html).Write(path);
    // Keep is told whether SaveTo succeeded.
    writeBacks.Keep(result.written);
    return result;
}

}  // namespace kettrel
