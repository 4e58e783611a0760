/*
 * Implements the water-needed tool and session page over one water-usage record, plus the two
 * printouts. The constructor binds each input field to a record member through converters, so the
 * record stays in gallons, pounds and minutes while the fields show display units. Every edit goes
 * through Changed to Compute. Compute runs ComputeWaterNeeded with the form as its window, and
 * ShowFloat writes each figure into the update that Compute parks in showing_. The page keeps a
 * backup of its record for Cancel and tells its receivers when it closes. The printouts compute
 * the record first and then lay it out through the Printout helper.
 */
#include "water/water_needed_form.h"

#include <array>
#include <iterator>
#include <string>

#include "base/numeric.h"
#include "base/prompts.h"
#include "model/current_recipe.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/units.h"
#include "output/printing.h"

namespace kettrel {

namespace {

using C = WaterNeededForm::Ctrl;

// Upper bound of every numeric entry field, which all start at 0.
constexpr float kEntryMax = kWaterUsageShownMax;
constexpr const char* kFieldFormat = "%6.2f";
constexpr double kGramsPerOunce = 28.35;
constexpr double kGallonsPerLitre = 33.8148 / 128.0;
constexpr double kLitresPerGallon = 3.7853;

// The volumes of the record that are typed in both windows.
constexpr int kVolumeEntries[] = {C::SpargeAmount,    C::SpargeDeadspace, C::LauterLosses, C::TopUpWater,
                                  C::KettleDeadspace, C::HopbackLoss,     C::ChillerLoss,  C::OtherLoss};
// The figures the computation writes (the mash water and ratio aside).
constexpr int kResults[] = {C::SpargeIntoMash, C::FromMash,  C::GrainAbsorption, C::IntoKettle,
                            C::AfterBoil,      C::ToChillers, C::AfterCooling,   C::TotalWater};
// The session page's mash figures, which follow the recipe.
constexpr int kPageMashFigures[] = {C::GrainWeight, C::MashRatio, C::MashWater, C::BoilMinutes};
// What an extract recipe's page disables.
constexpr int kMashControls[] = {C::SpargeAmount, C::SpargeDeadspace, C::SpargeIntoMash, C::MashWater,
                                 C::FromMash,     C::GrainAbsorption, C::LauterLosses,   C::GrainWeight,
                                 C::MashRatio};

// The value paired with each unit button is what american_ takes: 1 for US units, 0 for metric.
constexpr RadioChoice kUnits[] = {{C::American, 1}, {C::Metric, 0}};

float F32(double x) { return static_cast<float>(x); }

// PoundsOf divides grams by kGramsPerOunce and then by 16 ounces per pound.
float KilogramsOf(float pounds) { return F32(static_cast<double>(pounds) * kGramsPerPound / 1000.0); }
float PoundsOf(float kilograms) { return F32(static_cast<double>(kilograms) * 1000.0 / kGramsPerOunce / 16.0); }

// The units in force: 0 gallons, 1 barrels, 2 litres, 3 hectolitres.
int UnitIndex(uint8_t american, const LiveSettings& live)
{
    // Gives 0 gallons, 1 barrels, 2 litres or 3 hectolitres. For example, metric with professional
    // mode on gives 2 + 1 = 3 (hectolitres).
    return (american != 0 ? 0 : 2) + (live.professionalMode != 0 ? 1 : 0);
}

const char* VolumeName(uint8_t american, const LiveSettings& live)
{
    // Indexed by UnitIndex, so the order must stay gallons, barrels, litres, hectolitres.
    static constexpr const char* kNames[] = {"Gallons", "Barrels", "Liters", "Hectoliters"};
    return kNames[UnitIndex(american, live)];
}

const char* VolumeWord(uint8_t american, const LiveSettings& live)
{
    static constexpr const char* kWords[] = {"gallons", "barrels", "liters", "hectoliters"};
    return kWords[UnitIndex(american, live)];
}

float Volume(float gallons, uint8_t american, const LiveSettings& live)
{
    return GallonsToDisplayAs(gallons, american, live);
}

// The evaporation rate as shown: a volume per hour in volume mode, else a
// percent.
float ShownEvaporation(float rate, uint8_t american, const LiveSettings& live)
{
    // Only a volume rate is unit-converted; a percent rate is shown as stored.
    return live.evaporationAsVolume != 0 ? Volume(rate, american, live) : rate;
}

// ---------------------------------------------------------------- printouts

constexpr std::array<int32_t, 8> kStops = {140, 190, 350, 400, 540};

// One printout's view of a record and its computed results; r holds the inputs and w the results.
// Rows go through the five tab stops in kStops.
struct Printout {
    PrintState& print;
    const WaterUsageRecord& r;
    const WaterNeededResults& w;
    uint8_t american;
    const LiveSettings& live;
    // What to change instead of the yield, when the water runs out.
    const char* shortfall;

    void Row(const std::string& text) const { PrintColumns(print, 5, kStops, text); }
    void Blank() const { PrintLine(print, 1); }
    // Gallons from the record or results, converted to the printout's display unit.
    double V(float gallons) const { return Volume(gallons, american, live); }
    double Rate() const { return ShownEvaporation(r.evaporationRate, american, live); }
    // The stored shrinkage is a fraction, so 0.04 prints as 4.
    double Shrinkage() const { return static_cast<double>(live.coolingShrinkage) * 100.0; }

    void BoilRow(const char* indent) const
    {
        // In percent mode the '%' is passed through %c rather than written into the format string.
        if (live.evaporationAsVolume == 0)
            Row(Format("%sBoil Time (min):\t%0.2f\tEvaporation Rate:\t%0.2f%c", indent,
                       static_cast<double>(r.boilMinutes), Rate(), '%'));
        else
            Row(Format("%sBoil Time (min):\t%0.2f\tEvaporation Rate:\t%0.2f", indent,
                       static_cast<double>(r.boilMinutes), Rate()));
    }

    // The worksheet from the sparge line to the volume after cooling.
    void MashWorksheet(bool sessionPage) const
    {
        Row(Format("Sparge Amount:\t%0.2f\tSparge Deadspace:\t%0.2f\tTotal Into Mash:\t%6.2f", V(r.spargeAmount),
                   V(r.spargeDeadspace), V(r.spargeIntoMash)));
        Blank();
        // US rows print the record's grain and quarts per pound as stored. Metric rows print the
        // grain in kilograms and the ratio from MetricMashRatio. The from-mash figure is
        // multiplied by kLitresPerGallon directly rather than going through V.
        if (american != 0)
            Row(Format("Total Grain LBS:\t%0.2f\tQts Per LBS:\t%0.2f\tTotal From Mash:\t%6.2f",
                       static_cast<double>(r.grainWeight), static_cast<double>(r.mashRatio),
                       static_cast<double>(w.fromMash)));
        else
            Row(Format("Total Grain kg:\t%0.2f\tL Per kg:\t%0.2f\tTotal From Mash:\t%6.2f",
                       static_cast<double>(KilogramsOf(r.grainWeight)), static_cast<double>(MetricMashRatio(r)),
                       static_cast<double>(w.fromMash) * kLitresPerGallon));
        static constexpr const char* kMash[] = {"Gallons", "Barrels", "Liters", "hL    "};
        const int unit = UnitIndex(american, live);
        // For hectolitres, the session page prints the full word and the tool prints the padded
        // "hL".
        const char* mash = sessionPage && unit == 3 ? "Hectoliters" : kMash[unit];
        Row(Format("\t\tMash %s:\t%0.2f", mash, V(r.mashWater)));
        Row(Format("\t\tGrain Absorption:\t%0.2f", V(w.grainAbsorption)));
        Blank();
        Row("\t\tAmount Lost in Lauter Tun Deadspace,");
        Row(Format("\t\tGrant and Misc. to Kettle:\t\t%0.2f", V(r.lauterLosses)));
        Blank();
        Row(Format("\t\tTop Up Water Added to Kettle:\t\t%0.2f", V(r.topUpWater)));
        Row(Format("\t\tAmount into Kettle:\t\t\t%0.2f", V(w.intoKettle)));
        Blank();
        BoilRow("\t\t");
        Row(Format("\t\tAmount after Boil:\t\t\t%0.2f", V(w.afterBoil)));
        Blank();
        Row(Format("\t\tLeft in Kettle Deadspace:\t\t%0.2f", V(r.kettleDeadspace)));
        Row(Format("\t\tLeft in Hopback:\t\t\t%0.2f", V(r.hopbackLoss)));
        Row(Format("\t\tLeft in Counterflow Chiller:\t\t%0.2f", V(r.chillerLoss)));
        Row(Format("\t\tLeft in Other Equipment / Other Absorption:\t\t\t%0.2f", V(r.otherLoss)));
        Blank();
        Row(Format("\t\tAmount to Chillers:\t\t\t%0.2f", V(w.toChillers)));
        Row(Format("\t\tAmount After Cooling (%0.0f%c):\t\t%0.2f", Shrinkage(), '%', V(w.afterCooling)));
    }

    void ExtractWorksheet() const
    {
        Row(Format("Top Up Water Added to Kettle:\t\t%0.2f", V(r.topUpWater)));
        Row(Format("Amount into Kettle:\t\t\t%0.2f", V(w.intoKettle)));
        Blank();
        BoilRow("");
        Row(Format("Amount after Boil:\t\t\t%0.2f", V(w.afterBoil)));
        Blank();
        Row(Format("Left in Kettle Deadspace:\t\t%0.2f", V(r.kettleDeadspace)));
        Row(Format("Left in Hopback:\t\t\t%0.2f", V(r.hopbackLoss)));
        Row(Format("Left in Counterflow Chiller:\t\t%0.2f", V(r.chillerLoss)));
        Row(Format("Left in Misc. Equipment:\t\t%0.2f", V(r.otherLoss)));
        Blank();
        Row(Format("Amount to Chillers:\t\t\t%0.2f", V(w.toChillers)));
        Row(Format("Amount After Cooling (%0.0f%c):\t%0.2f", Shrinkage(), '%', V(w.afterCooling)));
    }

    void AbsorptionSentence() const
    {
        // The setting is gallons per pound; for metric it is rescaled to litres per kilogram by
        // kLitresPerKgPerGallonPerLb.
        const double rate = live.grainAbsorption;
        if (american != 0)
            PrintTabbedLine(print, Format("Grain absorption rate is: %0.2f (Gallons Per LBS)", rate));
        else
            PrintTabbedLine(print, Format("Grain absorption rate is: %0.2f (L Per kg)", rate * kLitresPerKgPerGallonPerLb));
    }

    // The evaporation, yield and water sentences, each with a blank after.
    void ClosingSentences() const
    {
        if (live.evaporationAsVolume == 0)
            PrintTabbedLine(print, Format("Evaporation rate is %c per Hour", '%'));
        else
            PrintTabbedLine(print, Format("Evaporation rate is %s Per Hour", VolumeName(american, live)));
        Blank();
        const char* word = VolumeWord(american, live);
        // When the water runs out, the shortfall advice replaces the yield sentence.
        if (shortfall != nullptr)
            PrintTabbedLine(print, shortfall);
        else
            PrintTabbedLine(print, Format("This formulation will yield %0.2f %s of fermentable wort.",
                                          V(w.afterCooling), word));
        Blank();
        PrintTabbedLine(print, Format("You will need %0.2f %s of water for the complete brewing session.",
                                      V(w.totalWater), word));
        Blank();
    }
};

// Ends the document and the print job after a final page break.
void EndPrintout(PrintState& print)
{
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
}

}  // namespace

int32_t PrintWaterNeeded(PrintState& print, PrinterChooser& printers, const WaterNeededParts& parts,
                         WaterUsageRecord& record, uint8_t american)
{
    // If the printer dialog is cancelled, nothing is computed and 0 is returned.
    if (PrintBegin(print, printers) == 0)
        return 0;
    // forceGrain is 1, so the tool's worksheet always follows the grain path. There is no window,
    // so nothing is shown, and no receivers are told.
    ComputeWaterNeeded(parts, nullptr, record, american, 1, 0, 0);
    // The shortfall is judged on the grain path, matching the forced computation above.
    const Printout p{print, record, parts.results, american, parts.live, WaterShortfallText(parts.results, true)};
    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, "Kettrel Water Needed Worksheet");
    p.Blank();
    p.Blank();
    p.MashWorksheet(false);
    PrintLine(print, 3);
    p.AbsorptionSentence();
    p.Blank();
    p.ClosingSentences();
    EndPrintout(print);
    return 1;
}

int32_t PrintSessionWaterNeeded(PrintState& print, PrinterChooser& printers, const WaterNeededParts& parts,
                                WaterUsageRecord& record)
{
    if (PrintBegin(print, printers) == 0)
        return 0;
    // The session printout uses the settings' units, not the tool's.
    const uint8_t american = parts.live.usFluidUnits;
    // forceGrain is 0: for an extract recipe, the mash figures in the record and results keep
    // their earlier values.
    ComputeWaterNeeded(parts, nullptr, record, american, 0, 0, 0);
    // The shortfall path matches whether the recipe has a mash, so an extract recipe is not blamed
    // on its grain.
    const Printout p{print, record, parts.results, american, parts.live,
                     WaterShortfallText(parts.results, parts.recipe.recipeType != kRecipeExtract)};
    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, "Kettrel Brewing Session");
    p.Blank();
    PrintSelectFont(print, 2);
    PrintTabbedLine(print, "Water Needed For Brewing Session Printout");
    p.Blank();
    // An extract recipe prints only from the top-up water onward, without the mash lines or the
    // absorption sentence.
    if (parts.recipe.recipeType != kRecipeExtract) {
        p.MashWorksheet(true);
        p.Blank();
        p.AbsorptionSentence();
    } else {
        p.ExtractWorksheet();
    }
    p.Blank();
    p.ClosingSentences();
    EndPrintout(print);
    return 1;
}

// ---------------------------------------------------------------- the form

WaterNeededForm::WaterNeededForm(const WaterNeededFormParts& parts, Prompts& prompts, WaterNeededKind kind,
                                 WaterNeededReceivers* receivers)
    : ToolForm(parts.compute.live, Frame{C::Ok, C::Cancel, C::Help,
                                         kind == WaterNeededKind::Tool ? kToolHelpTopic : kPageHelpTopic, C::Print}),
      parts_(parts),
      prompts_(prompts),
      kind_(kind),
      receivers_(receivers),
      record_(kind == WaterNeededKind::Tool ? parts.defaultUsage : parts.sessionUsage),
      pageAmerican_(parts.compute.live.usFluidUnits),
      american_(kind == WaterNeededKind::Tool ? parts.toolUsFluid : pageAmerican_)
{
    // Every entry field accepts 0 to kEntryMax in the shared format, with the given spinner step.
    const auto entry = [](int ctrl, float step) {
        return NumberField(ctrl, 0.0f, kEntryMax, step, kFieldFormat).Colours(kEditableEntryColours);
    };
    // Volume fields store gallons in the record and show display units. The converters read
    // american_ each time they run, so a unit switch changes the display without rebinding.
    const auto volume = [this, &entry](int ctrl, float step) {
        return entry(ctrl, step).Converted([this](float gallons) { return Volume(gallons, american_, live_); },
                                           [this](float shown) { return DisplayToGallonsAs(shown, american_, live_); });
    };
    WaterUsageRecord& r = record_;
    // Must list the members in the same order as kVolumeEntries; the loop pairs them index by
    // index.
    float* const volumes[] = {&r.spargeAmount,    &r.spargeDeadspace, &r.lauterLosses, &r.topUpWater,
                              &r.kettleDeadspace, &r.hopbackLoss,     &r.chillerLoss,  &r.otherLoss};
    for (std::size_t i = 0; i < std::size(kVolumeEntries); ++i)
        AddField(volume(kVolumeEntries[i], 0.25f), *volumes[i]);

    // The spinner step is fixed when the form is built. The converter, by contrast, re-reads
    // evaporationAsVolume on every conversion.
    const bool byVolume = live_.evaporationAsVolume != 0;
    AddField(entry(C::EvaporationRate, byVolume ? 0.5f : 1.0f)
                 .Converted([this](float rate) { return ShownEvaporation(rate, american_, live_); },
                            [this](float shown) {
                                return live_.evaporationAsVolume != 0 ? DisplayToGallonsAs(shown, american_, live_)
                                                                      : shown;
                            }),
             r.evaporationRate);

    if (Tool()) {
        // Grain is shown in pounds or kilograms and always stored in pounds.
        AddField(entry(C::GrainWeight, 0.25f)
                     .Converted([this](float pounds) { return american_ != 0 ? pounds : KilogramsOf(pounds); },
                                [this](float shown) { return american_ != 0 ? shown : PoundsOf(shown); }),
                 r.grainWeight);
        // The ratio field is bound to ratio_, not the record, because it may show litres per
        // kilogram. Changed turns a typed value into the record's quarts per pound.
        AddField(entry(C::MashRatio, 0.01f), ratio_);
        AddField(volume(C::MashWater, 0.25f), r.mashWater);
        AddField(NumberField(C::BoilMinutes, 0.0f, kEntryMax, 5.0f, "%0.2f").Colours(kEditableEntryColours),
                 r.boilMinutes);
    } else {
        // On the page these follow the recipe, so they are plain text with no binding.
        for (const int ctrl : kPageMashFigures)
            AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
    }
    for (const int ctrl : kResults)
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

bool WaterNeededForm::GrainPath(uint8_t forceGrain) const
{
    // The mash is skipped only for an extract recipe without forceGrain.
    return parts_.compute.recipe.recipeType != kRecipeExtract || forceGrain != 0;
}

void WaterNeededForm::ShowFloat(int32_t ctrlId, float value, const char* format)
{
    // Keeps the tool's bound ratio equal to the figure just shown, so the next edit starts from
    // it.
    if (ctrlId == C::MashRatio && Tool())
        ratio_ = value;
    // showing_ is set only while Compute runs, so this may only be reached from inside
    // ComputeWaterNeeded.
    PutText(ctrlId, FloatFieldText(format, value), *showing_);
}

void WaterNeededForm::Compute(uint8_t showMashWater, uint8_t showRatio, FormUpdate& u)
{
    // ShowFloat writes into this update, so it must be set before the computation and cleared
    // after.
    showing_ = &u;
    // The tool forces the grain path and tells no receivers; the page follows the recipe and
    // notifies.
    ComputeWaterNeeded(parts_.compute, this, record_, american_, Tool() ? 1 : 0, showMashWater, showRatio,
                       Tool() ? nullptr : receivers_);
    showing_ = nullptr;
    const char* shortfall = WaterShortfallText(parts_.compute.results, GrainPath(Tool() ? 1 : 0));
    // An empty string clears the note once wort reaches the fermenter again.
    u.PutText(C::ShortfallNote, shortfall != nullptr ? shortfall : "");
}

void WaterNeededForm::ShowWaterUsage(uint8_t forceGrain, FormUpdate& u)
{
    const auto volume = [&](int ctrl, float gallons) {
        PutText(ctrl, FloatFieldText(kFieldFormat, Volume(gallons, american_, live_)), u);
    };
    const WaterUsageRecord& r = record_;
    // Without a mash, every mash and sparge field shows 0 instead of the record's stale values.
    if (GrainPath(forceGrain)) {
        volume(C::SpargeAmount, r.spargeAmount);
        volume(C::SpargeDeadspace, r.spargeDeadspace);
        volume(C::SpargeIntoMash, r.spargeIntoMash);
        volume(C::MashWater, r.mashWater);
        volume(C::GrainAbsorption, r.grainAbsorption);
        volume(C::LauterLosses, r.lauterLosses);
        const float grain = american_ != 0 ? r.grainWeight : KilogramsOf(r.grainWeight);
        const float ratio = american_ != 0 ? r.mashRatio : MetricMashRatio(r);
        // The bound ratio must match the shown text, or the next edit would read an old value.
        if (Tool())
            ratio_ = ratio;
        PutText(C::GrainWeight, FloatFieldText(kFieldFormat, grain), u);
        PutText(C::MashRatio, FloatFieldText(kFieldFormat, ratio), u);
    } else {
        for (const int ctrl : {C::SpargeAmount, C::SpargeDeadspace, C::SpargeIntoMash, C::MashWater,
                               C::GrainAbsorption, C::LauterLosses, C::GrainWeight, C::MashRatio})
            PutText(ctrl, FloatFieldText(kFieldFormat, 0.0f), u);
    }
    volume(C::TopUpWater, r.topUpWater);
    volume(C::KettleDeadspace, r.kettleDeadspace);
    volume(C::HopbackLoss, r.hopbackLoss);
    volume(C::ChillerLoss, r.chillerLoss);
    volume(C::OtherLoss, r.otherLoss);
    PutText(C::BoilMinutes, FloatFieldText("%0.2f", r.boilMinutes), u);
    PutText(C::EvaporationRate, FloatFieldText(kFieldFormat, ShownEvaporation(r.evaporationRate, american_, live_)),
            u);
}

void WaterNeededForm::ShowLabels(FormUpdate& u)
{
    const int unit = UnitIndex(american_, live_);
    static constexpr const char* kSparge[] = {"Sparge Gallons", "Sparge Barrels", "Sparge Liters", "Sparge hL"};
    const std::string name = VolumeName(american_, live_);
    u.PutText(C::SpargeLabel, kSparge[unit]);
    u.PutText(C::MashWaterLabel, "Mash " + name);
    // The tool and the page put the volume name in different controls.
    u.PutText(Tool() ? C::ToolVolumeLabel : C::PageVolumeLabel, name);
    u.PutText(C::TotalWaterLabel, name + " of Water");
    u.PutText(C::GrainLabel, american_ != 0 ? "Total Grain LBS" : "Total Grain kg");
    u.PutText(C::RatioLabel, american_ != 0 ? "Quarts Per LBS" : "Liters Per kg");
    u.PutText(C::EvaporationLabel, live_.evaporationAsVolume != 0 ? "(" + name + " per Hour)" : "(% per Hour)");
    if (Tool()) {
        const bool pro = live_.professionalMode != 0;
        u.PutText(C::American, pro ? "US Barrels and Pounds" : "US Gallons and Pounds");
        u.PutText(C::Metric, pro ? "Hectoliters and Kilograms" : "Liters and Kilograms");
        // Checks the button whose value is 1 for US units and 0 for metric.
        CheckChoice(u, kUnits, american_ != 0 ? 1 : 0);
    }
}

void WaterNeededForm::EnableByRecipe(FormUpdate& u)
{
    // forceGrain is 0, so only the recipe type decides whether the mash controls are enabled.
    const bool mash = GrainPath(0);
    for (const int ctrl : kMashControls)
        u.Enable(ctrl, mash);
}

FormUpdate WaterNeededForm::Open()
{
    FormUpdate u;
    u.PutText(C::AfterCoolingLabel,
              Format("After Cooling (%0.0f%c)", static_cast<double>(live_.coolingShrinkage) * 100.0, '%'));
    if (Tool()) {
        // The tool reloads the default record from its file on every opening, discarding unsaved
        // edits.
        LoadWaterUsage(parts_.programFolder, record_);
        ShowWaterUsage(1, u);
        Compute(1, 1, u);
        ShowLabels(u);
    } else {
        // Taken before anything changes the record, so Cancel can put back exactly what the page
        // opened with.
        backup_ = record_;
        ShowLabels(u);
        EnableByRecipe(u);
        // Computing before ShowWaterUsage means the page shows the spargeIntoMash and
        // grainAbsorption that this computation refreshed in the record.
        Compute(1, 1, u);
        ShowWaterUsage(0, u);
    }
    return u;
}

void WaterNeededForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    if (!Tool()) {
        // Page edits only recompute; its mash figures follow the recipe and are not kept in step
        // here.
        Compute(1, 1, u);
        return;
    }
    WaterUsageRecord& r = record_;
    const double grain = r.grainWeight;
    switch (ctrl) {
    case C::GrainWeight:
        // The mash water follows the grain at the stored ratio; dividing by 4 turns quarts into
        // gallons. For example, 1.5 qt/lb × 10 lb / 4 = 3.75 gallons.
        r.mashWater = F32(static_cast<double>(r.mashRatio) * grain / 4.0);
        Compute(1, 1, u);
        return;
    case C::MashRatio:
        // The typed ratio sets the mash water; the record keeps quarts per
        // pound.
        if (american_ != 0) {
            r.mashRatio = ratio_;
            r.mashWater = F32(static_cast<double>(r.mashRatio) * grain / 4.0);
        } else {
            // In metric, the mash water comes from kilograms × litres per kilogram ×
            // kGallonsPerLitre. The quarts-per-pound ratio is then derived back from it, and is 0
            // when there is no grain.
            r.mashWater = F32(static_cast<double>(KilogramsOf(r.grainWeight)) * ratio_ * kGallonsPerLitre);
            r.mashRatio = grain != 0.0 ? F32(static_cast<double>(r.mashWater) * 4.0 / grain) : 0.0f;
        }
        // showRatio is 0 so the ratio field being typed in is not rewritten.
        Compute(1, 0, u);
        return;
    case C::MashWater:
        // A typed mash water sets the ratio as quarts per pound: mash water × 4 / grain, or 0 with
        // no grain.
        r.mashRatio = grain != 0.0 ? F32(static_cast<double>(r.mashWater) * 4.0 / grain) : 0.0f;
        // showMashWater is 0 so the field being typed in is not rewritten.
        Compute(0, 1, u);
        return;
    default:
        Compute(1, 1, u);
        return;
    }
}

void WaterNeededForm::SwitchUnits(uint8_t american, FormUpdate& u)
{
    // american_ refers to the tool's unit setting in the parts, so the choice carries over to
    // later openings in the run.
    american_ = american;
    WaterUsageRecord& r = record_;
    // Going back to US units rederives quarts per pound from the mash water and grain, which
    // metric edits may have changed.
    if (american != 0)
        r.mashRatio = r.grainWeight != 0.0f ? F32(static_cast<double>(r.mashWater) * 4.0 / r.grainWeight) : 0.0f;
    ShowLabels(u);
    ShowWaterUsage(1, u);
    Compute(1, 1, u);
}

void WaterNeededForm::SaveAsDefault()
{
    if (prompts_.Message(kSaveQuestion, "Kettrel", MessageButtons::YesNo, MessageIcon::Question) !=
        MessageAnswer::Yes)
        return;
    // The page's record becomes the default first; the tool's record already is the default.
    if (!Tool())
        parts_.defaultUsage = record_;
    // A failed write only warns, naming the file's path.
    if (!SaveWaterUsage(parts_.programFolder, parts_.defaultUsage))
        prompts_.Message("The water usage could not be saved as default:\n\n" + parts_.programFolder +
                             kWaterUsageFileName +
                             "\n\nThe file could not be written; the defaults saved before are unchanged.",
                         "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
}

FormUpdate WaterNeededForm::Clicked(int ctrl)
{
    FormUpdate u;
    if (const RadioChoice* unit = ChoiceOf(kUnits, ctrl); unit != nullptr && Tool()) {
        // Clicking the unit already in force just re-checks its button without recomputing.
        if ((american_ != 0 ? 1 : 0) != unit->value)
            SwitchUnits(unit->value, u);
        else
            CheckChoice(u, kUnits, unit->value);
        return u;
    }
    switch (ctrl) {
    case C::SaveAsDefault:
        SaveAsDefault();
        return u;
    case kWaterNeededRefreshNotice:
        // The tool's figures are not the session's, so session refresh notices are ignored.
        if (Tool())
            return u;
        EnableByRecipe(u);
        Compute(1, 1, u);
        ShowWaterUsage(0, u);
        return u;
    case kCloseBoxCommand:
        // The page keeps its edits when closed by its close box.
        return Tool() ? ToolForm::Clicked(ctrl) : Close(0);
    default:
        return ToolForm::Clicked(ctrl);
    }
}

FormUpdate WaterNeededForm::Close(int result)
{
    // Only the efficiency page and the water totals are told of the closing; the pre-boil
    // calculator is not.
    if (receivers_ != nullptr) {
        receivers_->Notify(kNoticeWaterNeededToEfficiency);
        receivers_->Notify(kNoticeWaterNeededToWaterTotals);
    }
    FormUpdate u;
    u.end = result;
    return u;
}

FormUpdate WaterNeededForm::Ok()
{
    // The page ends with result 1 and keeps its edits.
    return Tool() ? ToolForm::Ok() : Close(1);
}

FormUpdate WaterNeededForm::Cancel()
{
    if (Tool())
        return ToolForm::Cancel();
    // Puts back the opening record, then recomputes without a window so the shared results match
    // it before the receivers are told.
    record_ = backup_;
    // The figures the other pages read follow the record put back.
    ComputeWaterNeeded(parts_.compute, nullptr, record_, american_, 0, 0, 0);
    return Close(0);
}

void WaterNeededForm::Print(PrintState& print, PrinterChooser& printers)
{
    // The tool prints in its own units; the page prints in the settings' units and follows the
    // recipe type.
    if (Tool())
        PrintWaterNeeded(print, printers, parts_.compute, record_, american_);
    else
        PrintSessionWaterNeeded(print, printers, parts_.compute, record_);
}

}  // namespace kettrel
