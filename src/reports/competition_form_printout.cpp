#include "reports/competition_form_printout.h"

#include <array>
#include <string>
#include <string_view>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "model/carbonation.h"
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
#include "recipe/style_guideline.h"
#include "reports/recipe_report_values.h"
#include "reports/session_report_figures.h"
#include "session/session_dates.h"

namespace kettrel {

namespace {

using Stops = std::array<int32_t, 8>;
constexpr Stops kSpecificsStops = {160, 250, 380};
constexpr Stops kGravityStops = {100, 190, 280};
constexpr Stops kRestStops = {220, 280, 340};

enum class FormFor { RecipeWindow, SessionRecipePage, Session };

std::string LongDate(int32_t year, int32_t month, int32_t day)
{
    CalendarDate date{year, month, day, 0};
    return FormatLongDate(date);
}

class CompetitionFormPrintout {
public:
    CompetitionFormPrintout(const CompetitionSources& c, CurrentRecipe& recipe, const LiveSettings& live,
                            FormFor form, PrintState& p)
        : c_(c), r_(recipe), s_(c.session), live_(live), units_(ReportUnitsOf(live)), form_(form), p_(p)
    {
    }

    void Head(bool styleGuidelines)
    {
        const CompetitionEntry& entry = c_.entry;
        PrintClearHeaders(p_);
        const std::string header = entry.competitionName.empty() ? std::string("Kettrel Competition Form Printout")
                                                                 : entry.competitionName + " - Entry Form";
        PrintSetHeaderLine(p_, 0, header);
        PrintLine(p_, 1);
        if (!entry.competitionStyle.empty()) {
            Heading120("Competition Style: " + entry.competitionStyle);
            PrintLine(p_, 1);
        }
        Submitter();
        // A style of the competition's own replaces the recipe's.
        if (entry.competitionStyle.empty() && styleGuidelines) {
            PrintLine(p_, 1);
            PrintSelectFont(p_, 2);
            PrintTabbedLine(p_, StyleSetFlag(r_.style) == 0 ? "AHA Style" : "BJCP Style");
            PrintLine(p_, 1);
            PrintTabbedLine(p_, ReportStyleLine(r_.style));
        }
        PrintLine(p_, 1);
        Specifics();
    }

    // The session form's simple mash: its heat type, runnings and spikes.
    void SessionSimpleMash()
    {
        const SimpleMashRecord& m = r_.simpleMash;
        int listed = 0;
        bool anySet = false;
        for (int k = 0; k < kSimpleMashSpikeCount; ++k) {
            anySet = anySet || SessionSpikeSet(r_, s_, k);
            listed += SessionSpikeListed(r_, s_, k) ? 1 : 0;
        }
        PrintEnsureRoom(p_, 27 + (anySet ? 1 + listed : 0));
        TotalMashGrainWeight(r_);
        const float g = r_.mashedGrainWeight;
        const float w = m.doughInWater;
        const bool us = live_.usFluidUnits != 0;
        PrintSelectFont(p_, 2);
        PrintTabbedLine(p_, "Mash Schedule");
        PrintLine(p_, 1);
        static constexpr std::array<const char*, 5> kTypes = {"", "Mash Type: Partial Mash", "Mash Type: Single Step",
                                                              "Mash Type: Multi Step", "Mash Type: Decoction"};
        PrintTabbedLine(p_, m.mashType < kTypes.size() ? kTypes[m.mashType] : "");
        PrintTabbedLine(p_, s_.spikes.spikesOn != 0 ? "Heat Type: Infusion" : "Heat Type: Direct");
        PrintLine(p_, 1);
        Column(120, us ? Format("Grain Lbs:\t%0.2f", N(g)) : Format("Grain kg:\t%0.2f", N(Kilograms(g))));
        static constexpr std::array<const char*, 4> kFirst = {
            "Water Qts:\t%0.2f\t- Before Additional Infusions", "Water Gal:\t%0.2f\t- Before Additional Infusions",
            "Water Qts:\t%0.2f\t- Before Additional Infusions", "Water L:\t%0.2f\t- Before Additional Infusions"};
        static constexpr std::array<const char*, 4> kSecond = {
            "Water Gal:\t%0.2f\t- Before Additional Infusions", "Water bbl:\t%0.2f\t- Before Additional Infusions",
            "Water L:\t%0.2f\t- Before Additional Infusions", "Water hL:\t%0.2f\t- Before Additional Infusions"};
        const auto i = static_cast<std::size_t>(units_);
        PrintColumns(p_, 2, Stops{120, 230}, Format(kFirst[i], N(ReportMashWaterSmall(w, units_))));
        PrintColumns(p_, 2, Stops{120, 230}, Format(kSecond[i], N(ReportVolume(w / 4.0f, units_))));
        PrintLine(p_, 1);
        if (us)
            Column(230, Format("Qts Water Per Lbs Grain: %2.2f\t- Before Additional Infusions", N(ReportQuotient(w, g))));
        else
            Column(230, Format("L Water Per kg Grain: %2.2f\t- Before Additional Infusions",
                               N(ReportQuotient(w / 4.0f * kReportLitresPerGallon, Kilograms(g)))));
        PrintLine(p_, 1);
        const auto rest = [&](const char* format, const SimpleMashRest& r) {
            PrintColumns(p_, 3, kRestStops, Format(format, ReportDegrees(r.temperatureF, live_), r.minutes));
        };
        rest("Dough In Temp:\t%3d\tTime:\t%3d", m.doughIn);
        if (m.mashType != SimpleMashType::SingleStep) {
            rest("Acid Rest Temp:\t%3d\tTime:\t%3d", m.acidRest);
            rest("Protein Rest Temp:\t%3d\tTime:\t%3d", m.proteinRest);
            rest("Intermediate Rest Temp:\t%3d\tTime:\t%3d", m.intermediateRest);
        }
        rest("Saccharification Rest Temp:\t%3d\tTime:\t%3d", m.saccharificationRest);
        rest("Mash-out Rest Temp:\t%3d\tTime:\t%3d", m.mashOut);
        rest("Sparge Temp:\t%3d\tTime:\t%3d", m.sparge);
        PrintLine(p_, 1);
        const float runnings = s_.runningsStoppedAt;
        PrintColumns(p_, 3, kRestStops, Format("Runnings Stopped At:\t%6.*f SG", SgDecimals(live_), N(runnings)));
        PrintColumns(p_, 3, kRestStops, Format("\t%6.*f Plato", PlatoDecimals(live_), N(SgToPlato(runnings))));
        if (anySet) {
            PrintLine(p_, 2);
            PrintSelectFont(p_, 1);
            PrintTabbedLine(p_, "Additional Infusion Temperatures And Amounts");
            PrintRule(p_);
            static constexpr std::array<const char*, kSimpleMashSpikeCount> kLabels = {
                "Protein Step:\t", "Intermediate Step:\t", "Saccharification Step:\t", "Mash Out Step:\t"};
            for (int k = 0; k < kSimpleMashSpikeCount; ++k) {
                if (!SessionSpikeListed(r_, s_, k))
                    continue;
                const auto j = static_cast<std::size_t>(k);
                const float quarts = s_.spikes.spikeQuarts[j];
                std::string line = kLabels[j];
                if (!us)
                    line += Format("%6.2f L of\t", N(QuartsToDisplay(quarts, live_)));
                else if (live_.professionalMode != 0)
                    line += Format("%6.2f Gal of\t", N(LargeUnitsQtToGal(quarts, live_)));
                else
                    line += Format("%6.2f Qts of\t", N(quarts));
                line += Format("%4d Degree Water Added",
                               ReportDegrees(static_cast<float>(s_.spikes.spikeTemperatureF[j]), live_));
                PrintColumns(p_, 3, kRestStops, line);
            }
        }
        PrintLine(p_, 1);
        PrintTabbedLine(p_, live_.fahrenheit != 0 ? "All temperature measurements are degrees Fahrenheit."
                                                  : "All temperature measurements are degrees Celsius.");
        PrintLine(p_, 1);
    }

    void Fermentation()
    {
        const SessionFermentationRecord& f = s_.fermentation;
        PrintEnsureRoom(p_, f.secondaryDays > 0 ? 21 : 15);
        PrintSelectFont(p_, 2);
        PrintTabbedLine(p_, "Fermentation Specifics");
        PrintLine(p_, 1);
        static constexpr std::array<const char*, 5> kSources = {"Starter", "Liquid Pack", "Pitchable Flask",
                                                                "Dry Pack", "Slurry"};
        static constexpr std::array<const char*, 6> kUnits = {"mL", "L", "GR", "OZ", "LBS", "QTS"};
        Column(150, std::string("Pitched From:\t") + Coded(kSources, f.pitchedFrom));
        Column(150, Format("Amount Pitched:\t%d %s", static_cast<int>(f.amountPitched), Coded(kUnits, f.amountUnit)));
        Column(150, Format("Lag Time:\t%0.2f hours", static_cast<double>(f.lagHours)));
        PrintLine(p_, 1);
        Fermenter("Primary", f.primaryMaterial, f.primaryOpen, f.primaryDays, f.primaryTempF);
        if (f.secondaryDays > 0) {
            PrintLine(p_, 1);
            Fermenter("Secondary", f.secondaryMaterial, f.secondaryOpen, f.secondaryDays, f.secondaryTempF);
        }
        PrintLine(p_, 2);
    }

    void Bottling()
    {
        const SessionBottlingRecord& b = s_.bottling;
        const std::array<bool, kPackagingLines> inUse = {b.bottledOn != 0, b.keggedOn != 0, b.servingTanksOn != 0};
        int set = 0;
        bool primedOtherwise = false;
        for (std::size_t i = 0; i < inUse.size(); ++i) {
            set += inUse[i] ? 1 : 0;
            primedOtherwise = primedOtherwise || (inUse[i] && b.primingKind[i] != 0);
        }
        PrintEnsureRoom(p_, 7 + 8 * set + (primedOtherwise ? 1 : 0));
        PrintSelectFont(p_, 2);
        PrintTabbedLine(p_, "Bottling/Kegging Specifics");
        PrintLine(p_, 1);
        const bool f = live_.fahrenheit != 0;
        Column(210, "Bottling Date:\t" + LongDate(b.bottlingYear, b.bottlingMonth, b.bottlingDay));
        Column(210, Format("Desired Carbonation Level:\t%0.2f Volumes CO2", N(b.co2Volumes)));
        Column(210, Format(f ? "Fermentation Temperature:\t%d F" : "Fermentation Temperature:\t%d C",
                           ReportDegrees(b.fermentationTempF, live_)));
        if (primedOtherwise)
            Column(210, Format("DME Scalar:\t%0.2f", N(live_.dmeScalar)));
        PrintLine(p_, 1);
        static constexpr std::array<const char*, kPackagingLines> kAmounts = {
            "Amount In Bottles:\t%0.2f %s", "Amount Kegged:\t%0.2f %s", "Amount to Serving Tanks:\t%0.2f %s"};
        const auto pick = [this](const std::array<const char*, 4>& words) {
            return words[static_cast<std::size_t>(units_)];
        };
        for (std::size_t i = 0; i < inUse.size(); ++i) {
            if (!inUse[i])
                continue;
            Column(200, Format(kAmounts[i], N(ReportVolume(b.beerGallons[i], units_)),
                               pick({"Gallons", "Barrels", "Liters", "Hectoliters"})));
            Column(200, Format("Days Conditioned:\t%d", b.daysConditioned[i]));
            if (b.natural[i] != 0) {
                Column(200, "Carbonation Method:\tNatural");
                static constexpr std::array<const char*, 3> kMedia = {"Corn Sugar", "DME", "Other Type"};
                Column(200, std::string("Priming Medium Used:\t") + Coded(kMedia, b.primingKind[i]));
                Column(200, Format("Amount of Priming Used:\t%0.2f %s", N(OuncesToDisplayByFluid(b.primingOunces[i], live_)),
                                   pick({"Oz", "Lbs", "g", "kg"})));
                Column(200, Format("Amount of Liquid Added:\t%0.2f %s",
                                   N(ReportVolume(b.primingLiquidGallons[i], units_)), pick({"Gal", "bbl", "L", "hL"})));
            } else {
                Column(200, "Carbonation Method:\tForced");
                Column(200, Format(f ? "Carbonation Temperature:\t%d F" : "Carbonation Temperature:\t%d C",
                                   ReportDegrees(b.forceTempF[i], live_)));
                if (live_.co2PressureUnits != 0)
                    Column(200, Format("Pressure Used:\t%0.2f Psi", N(b.pressurePsi[i])));
                else
                    Column(200, Format("Pressure Used:\t%0.2f kPa", N(b.pressurePsi[i]) * kKilopascalsPerPsi));
            }
            PrintLine(p_, 2);
        }
    }

    void Closing()
    {
        if (c_.entry.competitionName.empty())
            return;
        PrintEnsureRoom(p_, 2);
        PrintSelectFont(p_, 3);
        Column(200, "A Kettrel Generated Competition Form.");
    }

private:
    void Column(int32_t stop, const std::string& text) { PrintColumns(p_, 1, Stops{stop}, text); }
    void Heading120(const std::string& text)
    {
        PrintSelectFont(p_, 2);
        Column(120, text);
    }

    // A coded value's text; nothing for a value outside the list.
    template <std::size_t N>
    static const char* Coded(const std::array<const char*, N>& texts, uint8_t value)
    {
        return value < N ? texts[value] : "";
    }

    void Fermenter(const char* which, uint8_t material, uint8_t open, int32_t days, int32_t tempF)
    {
        static constexpr std::array<const char*, 5> kMaterials = {"Glass", "Stainless Steel", "Plastic", "Wood",
                                                                  "Other"};
        const Stops stops{190};
        PrintColumns(p_, 1, stops, Format("%s Fermenter:\t%s", which, Coded(kMaterials, material)));
        PrintColumns(p_, 1, stops, Format("%s Type:\t%s", which, open == 1 ? "Open" : "Closed"));
        PrintColumns(p_, 1, stops, Format("Days In %s:\t%d", which, days));
        PrintColumns(p_, 1, stops,
                     Format(live_.fahrenheit != 0 ? "%s Temperature:\t%d degrees F" : "%s Temperature:\t%d degrees C",
                            which, ReportDegrees(tempF, live_)));
    }

    void Submitter()
    {
        const CompetitionSettings& s = c_.competition;
        Heading120("Submitted By:");
        PrintLine(p_, 1);
        const uint8_t origin = form_ == FormFor::RecipeWindow ? kReportFromRecipeWindow : kReportFromSessionRecipePage;
        Column(120, CompetitionSubmitters(c_.settings, s_, origin));
        if (!TextOf(s.brewClub).empty())
            Column(120, "Brew Club: " + std::string(TextOf(s.brewClub)));
        PrintLine(p_, 1);
        const std::string_view address = TextOf(s.address);
        PrintEnsureRoomForBlock(p_, address);
        PrintTextBlock(p_, address);
        PrintLine(p_, 1);
        if (!TextOf(s.daytimePhone).empty())
            Column(120, "Daytime Phone:\t" + std::string(TextOf(s.daytimePhone)));
        if (!TextOf(s.eveningPhone).empty())
            Column(120, "Evening Phone:\t" + std::string(TextOf(s.eveningPhone)));
        if (!TextOf(s.emailAddress).empty())
            Column(120, "Email:\t" + std::string(TextOf(s.emailAddress)));
    }

    void Gravity(const char* label, float sg)
    {
        PrintColumns(p_, 3, kGravityStops,
                     Format("%s\t%0.*f", label, SgDecimals(live_), N(sg)) +
                         Format("\tPlato:\t%0.*f", PlatoDecimals(live_), N(SgToPlato(sg))));
    }

    void Specifics()
    {
        PrintSelectFont(p_, 2);
        PrintTabbedLine(p_, "Recipe Specifics");
        PrintLine(p_, 1);
        Column(120, "Recipe Name:\t" + std::string(TextOf(r_.name)));
        switch (form_) {
        case FormFor::Session: Column(120, "Brewing Date:\t" + LongDate(s_.brewYear, s_.brewMonth, s_.brewDay)); break;
        case FormFor::RecipeWindow: Column(120, "Brewed On: N/A"); break;
        case FormFor::SessionRecipePage:
            Column(120, "Brewed On:\t" + CompetitionBrewedOnDate(s_, live_.dateFormat));
            break;
        }
        PrintLine(p_, 1);
        static constexpr std::array<const char*, 4> kBatch = {"Batch Size (Gal):\t%0.2f", "Batch Size (bbl):\t%0.2f",
                                                              "Batch Size (L):\t%0.2f", "Batch Size (hL):\t%0.2f"};
        PrintColumns(p_, 3, kSpecificsStops,
                     Format(kBatch[static_cast<std::size_t>(units_)], N(ReportVolume(r_.batchSize, units_))));
        PrintColumns(p_, 3, kSpecificsStops, Format("Est. IBU:\t%0.1f", N(r_.totalIbu)));
        if (form_ == FormFor::RecipeWindow) {
            Gravity("Est. OG:", 1.0f + r_.ogPoints / 1000.0f);
        } else {
            Gravity("Actual OG:", s_.measuredOg);
            Gravity("Actual FG:", s_.measuredFg);
        }
        PrintLine(p_, 2);
    }

    const CompetitionSources& c_;
    CurrentRecipe& r_;
    const CurrentSession& s_;
    const LiveSettings& live_;
    const ReportUnits units_;
    const FormFor form_;
    PrintState& p_;
};

// The job around the form: its scale, the print dialog, the refreshed grain
// weights and the end of the document; `body` prints the form.
template <class Body>
void RunFormJob(FormPrintPorts ports, float scale, CurrentRecipe& recipe, Body body)
{
    PrintSetScale(ports.print, scale);
    if (PrintBegin(ports.print, ports.printers) != 0) {
        TotalGrainWeight(recipe);
        TotalMashGrainWeight(recipe);
        PrintStartDocument(ports.print);
        body();
        PrintNewPage(ports.print);
        PrintEndDocument(ports.print);
        PrintEnd(ports.print);
    }
    PrintSetScale(ports.print, ports.printingScale);
}

}  // namespace

void PrintRecipeCompetitionForm(const RecipeReportSources& sources, const RecipeChartSources& charts,
                                const CompetitionSources& competition, FormPrintPorts ports, uint8_t origin)
{
    const auto option = [&](RecipePrintOption o) { return sources.options.options[o] != 0; };
    RunFormJob(ports, sources.options.graphScale, sources.recipe, [&] {
        CompetitionFormPrintout form(competition, sources.recipe, sources.live,
                                     origin == kReportFromRecipeWindow ? FormFor::RecipeWindow
                                                                       : FormFor::SessionRecipePage,
                                     ports.print);
        form.Head(option(kRecipeStyleGuidelines));
        PrintEntryFormRecipeSections(sources, charts, ports.print, PrintedSectionsFor::RecipeEntryForm,
                                     option(kRecipeWaterProfile), ReportMashForm(sources.recipe, sources.options),
                                     [] {});
        form.Closing();
    });
}

void PrintSessionCompetitionForm(const SessionReportSources& sources, const RecipeChartSources& charts,
                                 const CompetitionSources& competition, FormPrintPorts ports)
{
    const auto option = [&](SessionPrintOption o) { return sources.options.options[o] != 0; };
    RunFormJob(ports, sources.options.graphScale, sources.recipe, [&] {
        CompetitionFormPrintout form(competition, sources.recipe, sources.live, FormFor::Session, ports.print);
        form.Head(option(kSessionStyleGuidelines));
        // The recipe's sections read no recipe print option.
        const RecipePrintOptions unused{};
        const RecipeReportSources recipe{sources.recipe,        sources.grainBill,         unused, sources.live,
                                         sources.grainListView, sources.hopBitternessView, 0.0f};
        PrintEntryFormRecipeSections(recipe, charts, ports.print, PrintedSectionsFor::SessionEntryForm,
                                     option(kSessionWaterProfile),
                                     ReportMashForm(sources.recipe, option(kSessionMashSchedule)),
                                     [&form] { form.SessionSimpleMash(); });
        if (option(kSessionFermentationSpecifics))
            form.Fermentation();
        const SessionBottlingRecord& b = sources.session.bottling;
        if (option(kSessionBottlingKeggingSpecifics) && (b.bottledOn != 0 || b.keggedOn != 0 || b.servingTanksOn != 0))
            form.Bottling();
        form.Closing();
    });
}

}  // namespace kettrel
