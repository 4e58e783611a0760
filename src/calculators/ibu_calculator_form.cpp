/*
 * Implements the IBU calculator, its formula picker and its printout. IbuCalculatorForm binds a
 * hop entry's start alpha, the weight in two units, IBU, optional HBU and MBU, the volumes,
 * gravity and boil time to the shared IbuCalculatorState. Each edit in Changed adjusts the inputs
 * that depend on it, then calls CalcIbuFromHopWeight, or CalcHopWeightForIbu when the IBU is
 * typed, and reshows the factors and results. Open resets the weight and volumes from the settings
 * and records the formula in effect; Close, called from both Ok and Cancel, restores that formula
 * and zeroes the ounces. IbuFormulaForm writes the choice straight into the live settings and puts
 * back what it found on Cancel.
 */
#include "calculators/ibu_calculator_form.h"

#include <array>
#include <string>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/units.h"
#include "output/printing.h"

namespace kettrel {

namespace {

using C = IbuCalculatorForm::Ctrl;
using F = IbuFormulaForm::Ctrl;

// The ounce-to-gram factor, used by GramsOf and by the reverse divisions in Changed; 2 oz gives
// 56.7 g.
constexpr float kGramsPerOunce = 28.35f;
constexpr float kOuncesPerPound = 16.0f;
// Used only by the printout; the on-screen volumes go through GallonsToDisplay.
constexpr double kLitresPerGallon = 3.7853;
// With 31 gallons to a barrel, 62 gallons print as 2.00 (bbl).
constexpr double kGallonsPerBarrel = 31.0;

constexpr const char* kWeightFormat = "%4.2f";
constexpr const char* kFigure = "%0.2f";
constexpr const char* kVolumeFormat = "%4.2f";
// The volumes show one decimal when the form opens; later redisplays use the field's two-decimal
// format.
constexpr const char* kOpeningVolumeFormat = "%4.1f";

// Radio buttons mapped to the hop-form codes kept in s_.form. kFormulas maps the formula buttons
// to the codes kept in the settings.
constexpr RadioChoice kForms[] = {{C::Whole, kHopFormWhole}, {C::Plug, kHopFormPlug}, {C::Pellet, kHopFormPellet}};
constexpr RadioChoice kFormulas[] = {{F::Rager, kIbuFormulaRager},
                                     {F::Garetz, kIbuFormulaGaretz},
                                     {F::Tinseth, kIbuFormulaTinseth},
                                     {F::Generic, kIbuFormulaGeneric}};

float GramsOf(float ounces)
{
    return ounces * kGramsPerOunce;
}

FormField Input(FormField field)
{
    return field.Colours(kEditableEntryColours);
}

// The stored value stays in gallons and is converted only for display and for reading what was
// typed.
FormField Volume(int ctrl, const LiveSettings& live)
{
    return Input(NumberField(ctrl, 1.0f, 10000.0f, 0.5f, kVolumeFormat)
                     .Converted([&live](float gallons) { return GallonsToDisplay(gallons, live); },
                                [&live](float shown) { return DisplayToGallons(shown, live); }));
}

// A volume as printed: the unit in the label and the figure in it.
struct PrintedVolume {
    const char* unit;
    double value;
};

// Picks the unit by the US-fluid flag first, then by professional mode. Example: 10 gallons prints
// as (Gal) 10, as (L) 37.85, or in professional metric as (hL) 0.38.
PrintedVolume PrintVolume(float gallons, const LiveSettings& live)
{
    const bool pro = live.professionalMode != 0;
    if (live.usFluidUnits != 0)
        return pro ? PrintedVolume{"(bbl)", gallons / kGallonsPerBarrel} : PrintedVolume{"(Gal)", gallons};
    const double litres = gallons * kLitresPerGallon;
    return pro ? PrintedVolume{"(hL)", litres / 100} : PrintedVolume{"(L)", litres};
}

// An unknown code gives an empty string, so the printed formula line shows no name.
const char* FormulaName(uint8_t formula)
{
    switch (formula) {
    case kIbuFormulaRager: return "Rager";
    case kIbuFormulaGaretz: return "Garetz";
    case kIbuFormulaTinseth: return "Tinseth";
    // The reports' name for the formula the dialogs call Generic.
    case kIbuFormulaGeneric: return "Daniels";
    default: return "";
    }
}

// The sign only picks the wording; the number prints as it is, so -10 gives "FWH Utilization
// Decrease Setting: -10%".
std::string UtilisationSetting(const char* kind, int16_t setting)
{
    return Format("%s Utilization %s Setting: %d%c", kind, setting < 0 ? "Decrease" : "Increase",
                  static_cast<int>(setting), '%');
}

}  // namespace

// Nothing is calculated here, so the printout shows whatever the state and factors last held.
// Returns 0 when PrintBegin returns 0, otherwise 1.
int32_t PrintIbuCalculator(PrintState& print, PrinterChooser& printers, const IbuCalculatorState& state,
                           const IbuWorkFactors& factors, const RecipeHopEntry& hop, const LiveSettings& live)
{
    if (PrintBegin(print, printers) == 0)
        return 0;
    constexpr std::array<int32_t, 8> kNameStops = {200};
    constexpr std::array<int32_t, 8> kFlagStops = {150};
    constexpr std::array<int32_t, 8> kFigureStops = {125, 225, 400};
    constexpr std::array<int32_t, 8> kFormulaStops = {220};
    const bool pro = live.professionalMode != 0;
    const double ounces = state.ounces;
    const double grams = ounces * kGramsPerOunce;
    // Builds a printf format whose decimals follow the settings; 3 decimals give "%0.3f".
    const std::string sg = Format("%%0.%df", SgDecimals(live));

    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, "Kettrel IBU Calculator");
    for (const int line : {1, 2, 3, 4})
        PrintSetHeaderLine(print, line, "");
    PrintLine(print, 1);
    PrintColumns(print, 1, kNameStops, Format("Name :\t%s", std::string(TextOf(hop.hop.name)).c_str()));
    // In professional mode the weights print as pounds and kilograms: 32 oz prints as 2.00 pounds
    // and 0.91 kilograms.
    if (pro) {
        PrintColumns(print, 1, kNameStops, Format("Pounds Hops Used:\t%0.2f", ounces / kOuncesPerPound));
        PrintColumns(print, 1, kNameStops, Format("Kilograms Hops Used:\t%0.2f", grams / 1000));
    } else {
        PrintColumns(print, 1, kNameStops, Format("Ounces Hops Used:\t%0.2f", ounces));
        PrintColumns(print, 1, kNameStops, Format("Grams Hops Used:\t%0.2f", grams));
    }
    PrintLine(print, 1);
    // The filter and bag lines print only for Garetz, the same formula for which ShowFormulaFrame
    // enables those boxes.
    if (live.ibuFormula == kIbuFormulaGaretz) {
        PrintColumns(print, 1, kFlagStops, state.filtered != 0 ? "Beer Filtered :\tYes" : "Beer Filtered :\tNo");
        PrintColumns(print, 1, kFlagStops, state.hopBag != 0 ? "Hop Bags Used :\tYes" : "Hop Bags Used :\tNo");
        PrintLine(print, 1);
    }
    PrintColumns(print, 3, kFigureStops,
                 Format("Alpha:\t%0.2f\tAdjusted Alpha:\t%0.2f", static_cast<double>(hop.hop.alpha),
                        static_cast<double>(hop.alphaUsed)));
    const PrintedVolume batch = PrintVolume(state.batchSize, live);
    PrintColumns(print, 3, kFigureStops, Format("Batch Size%s:\t%0.2f", batch.unit, batch.value));
    const PrintedVolume wort = PrintVolume(state.wortBoiled, live);
    const std::string gravity = Format(sg.c_str(), static_cast<double>(state.wortSg));
    const double gravityFactor = factors.gravityFactor;
    // Tinseth prints the average gravity and leaves out the concentration factor, which it does
    // not use.
    if (live.ibuFormula == kIbuFormulaTinseth) {
        PrintColumns(print, 3, kFigureStops, Format("Wort Size%s:\t%0.2f", wort.unit, wort.value));
        PrintColumns(print, 3, kFigureStops,
                     Format("Av. Wort SG:\t%s\tGravity Factor:\t%0.2f", gravity.c_str(), gravityFactor));
    } else {
        PrintColumns(print, 3, kFigureStops,
                     Format("Wort Size%s:\t%0.2f\tConcentration Factor:\t%0.2f", wort.unit, wort.value,
                            static_cast<double>(factors.concentration)));
        PrintColumns(print, 3, kFigureStops,
                     Format("Wort SG:\t%s\tGravity Factor:\t%0.2f", gravity.c_str(), gravityFactor));
    }
    PrintColumns(print, 3, kFigureStops,
                 Format("Boil Time :\t%d\tUtilization Factor :\t%0.2f", static_cast<int>(state.boilMinutes),
                        static_cast<double>(factors.utilisation)));
    PrintLine(print, 1);
    PrintTabbedLine(print,
                    Format("The IBU Level obtained will be approx. %0.2f  IBU's", static_cast<double>(state.ibu)));
    PrintLine(print, 1);
    // HBU and MBU print only when the settings ask for them, whether or not the form showed them.
    if (live.showHbu != 0) {
        PrintTabbedLine(print, Format("HBU's:  %0.2f", static_cast<double>(state.hbu)));
        PrintTabbedLine(print, Format("MBU's:  %0.2f", static_cast<double>(state.mbu)));
        PrintLine(print, 1);
    }
    PrintColumns(print, 1, kFormulaStops, Format("Hop IBU Formula Used:\t%s", FormulaName(live.ibuFormula)));
    PrintLine(print, 1);
    // If both flags are set, first wort takes precedence over mash hop here.
    if (state.firstWort != 0) {
        PrintColumns(print, 3, kFigureStops, "Used as First Wort Hop");
        PrintColumns(print, 3, kFigureStops, UtilisationSetting("FWH", live.firstWortUtilisation));
    } else if (state.mashHop != 0) {
        PrintColumns(print, 3, kFigureStops, "Used as Mash Hop");
        PrintColumns(print, 3, kFigureStops, UtilisationSetting("MH", live.mashHopUtilisation));
    }
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
    return 1;
}

// ---------------------------------------------------------------------------
// The calculator

IbuCalculatorForm::IbuCalculatorForm(RecipeHopEntry& hop, IbuCalculatorState& state, IbuWorkFactors& factors,
                                     LiveSettings& live, IbuCalculatorPorts& ports)
    : ToolForm(live, Frame{C::Ok, 0, C::Help, kHelpTopic, C::Print}),
      hop_(hop),
      s_(state),
      factors_(factors),
      settings_(live),
      ports_(ports),
      boilMinutes_(state.boilMinutes)
{
    // The arrows step the hop increment: ounces, or the same in pounds in
    // professional mode; the grams field steps its number as it stands.
    const bool pro = live.professionalMode != 0;
    // Example: a hop increment of 0.5 oz gives an arrow step of 0.03125 lb in professional mode.
    const float weightStep = pro ? live.hopIncrement / kOuncesPerPound : live.hopIncrement;
    AddText(TextField(C::Name, 0).Colours(kNonEditableTextColours));
    AddField(Input(NumberField(C::StartAlpha, 0.0f, 100.0f, 0.05f, kFigure)), hop_.hop.alpha);
    AddText(TextField(C::AdjustedAlpha, 0).Colours(kNonEditableNumericsColours));
    // The stored value is always ounces; the LargeUnits pair converts it to pounds for display in
    // professional mode and back when typed.
    AddField(Input(NumberField(C::Weight, 0.0f, 10000.0f, weightStep, kWeightFormat)
                       .Converted([&live](float ounces) { return LargeUnitsOzToLb(ounces, live); },
                                  [&live](float shown) { return LargeUnitsLbToOz(shown, live); })),
             s_.ounces);
    AddField(Input(NumberField(C::Grams, 0.0f, 10000.0f, live.hopIncrement, kWeightFormat)
                       .Converted([&live](float grams) { return LargeUnitsGToKg(grams, live); },
                                  [&live](float shown) { return LargeUnitsKgToG(shown, live); })),
             s_.grams);
    AddField(Input(NumberField(C::Ibu, 0.0f, 1000.0f, 1.0f, kFigure)), s_.ibu);
    // The HBU and MBU fields exist only in the template that shows them; the other writes to them
    // are guarded by the same test or are reached only from those controls.
    if (ShowsHbu()) {
        AddField(Input(NumberField(C::Hbu, 0.0f, 1000.0f, 1.0f, kFigure)), s_.hbu);
        AddField(Input(NumberField(C::Mbu, 0.0f, 1000.0f, 1.0f, kFigure)), s_.mbu);
    }
    AddField(Volume(C::WortBoiled, live), s_.wortBoiled);
    AddField(Volume(C::BatchSize, live), s_.batchSize);
    // Gravity is limited to 1.0 to 2.0 in steps of 0.001.
    AddField(Input(GravityField(C::WortSg, 1.0f, 2.0f, 0.001f, 6).ReadLength(7)), s_.wortSg);
    // The boil time is edited through the int member boilMinutes_ and copied into the int16 state
    // field in Changed; its 5 to 120 range fits in 16 bits.
    AddField(Input(IntegerField(C::BoilMinutes, 5, 120, 1, "%4d")), boilMinutes_);
    for (const int ctrl : {C::Concentration, C::GravityFactor, C::Utilisation})
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

// The adjusted alpha is copied into the state first, because the calculation takes all its inputs
// from the state.
void IbuCalculatorForm::ComputeIbu()
{
    s_.alpha = hop_.alphaUsed;
    CalcIbuFromHopWeight(s_, factors_, settings_);
}

void IbuCalculatorForm::ShowFactorFields(FormUpdate& u)
{
    PutText(C::Concentration, FloatFieldText("%4.1f", factors_.concentration), u);
    PutText(C::GravityFactor, FloatFieldText("%4.1f", factors_.gravityFactor), u);
    PutText(C::Utilisation, FloatFieldText("%4.2f", factors_.utilisation), u);
}

void IbuCalculatorForm::ShowFactors(FormUpdate& u)
{
    ShowFactorFields(u);
    if (!ShowsHbu())
        return;
    s_.hbu = s_.ounces * hop_.alphaUsed;
    s_.mbu = s_.grams * hop_.alphaUsed;
    ShowField(C::Hbu, u);
    ShowField(C::Mbu, u);
}

// Computes first, then shows the factors, bittering units and IBU, so every field shows the new
// result.
void IbuCalculatorForm::Recompute(FormUpdate& u)
{
    ComputeIbu();
    ShowFactors(u);
    ShowField(C::Ibu, u);
}

void IbuCalculatorForm::ShowAlphas(FormUpdate& u)
{
    ShowField(C::StartAlpha, u);
    PutText(C::AdjustedAlpha, FloatFieldText(kFigure, hop_.alphaUsed), u);
}

void IbuCalculatorForm::ShowWeights(FormUpdate& u)
{
    ShowField(C::Weight, u);
    ShowField(C::Grams, u);
}

// Enables and labels controls for the current formula; it is called again whenever the formula
// changes.
void IbuCalculatorForm::ShowFormulaFrame(FormUpdate& u)
{
    const uint8_t formula = settings_.ibuFormula;
    // Only Garetz counts the bag and the filter; Tinseth has no
    // concentration factor.
    const bool garetz = formula == kIbuFormulaGaretz;
    u.Enable(C::BeerFiltered, garetz);
    u.Enable(C::HopBag, garetz);
    const bool concentration = formula != kIbuFormulaTinseth;
    u.Enable(C::Concentration, concentration);
    u.Enable(C::ConcentrationLabel, concentration);
    u.PutText(C::WortSgLabel, formula == kIbuFormulaTinseth ? "Average Wort SG:" : "Wort SG:");
}

FormUpdate IbuCalculatorForm::Open()
{
    const LiveSettings& live = settings_;
    const bool pro = live.professionalMode != 0;
    FormUpdate u;
    u.title = kTitle;

    // The hop form is taken from the hop entry at each opening and checked on its radio button.
    s_.form = HopForm(hop_.hop);
    CheckChoice(u, kForms, s_.form);

    u.PutText(C::WeightLabel, pro ? "Pounds of Hops" : "Ounces of Hops");
    u.PutText(C::GramsLabel, pro ? "Kilograms of Hops" : "Grams of Hops");
    const char* volumeUnit = live.usFluidUnits != 0 ? (pro ? "(bbl)" : "(Gal)") : (pro ? "(hL)" : "(L)");
    u.PutText(C::WortUnit, volumeUnit);
    u.PutText(C::BatchUnit, volumeUnit);

    // The two flags are never both set; the mash hop's box wins as the last
    // one written. Only the template with bittering units has that box.
    u.Check(C::FirstWortHop, s_.firstWort != 0);
    if (ShowsHbu()) {
        if (s_.firstWort != 0)
            u.Check(C::MashHop, false);
        u.Check(C::MashHop, s_.mashHop != 0);
        if (s_.mashHop != 0)
            u.Check(C::FirstWortHop, false);
    }

    // The volumes and the weight are reset from the settings at each opening. The weight starts at
    // one ounce, or at sixteen ounces (one pound) in professional mode.
    s_.wortBoiled = live.defaultWortSize;
    s_.batchSize = live.defaultBatchSize;
    s_.ounces = pro ? kOuncesPerPound : 1.0f;
    // The formula in effect is recorded here so that Close can restore it.
    s_.savedFormulaId = live.ibuFormula;
    ComputeIbu();

    PutText(C::Name, std::string(TextOf(hop_.hop.name)), u);
    ShowAlphas(u);
    ShowField(C::WortBoiled, u, kOpeningVolumeFormat);
    ShowField(C::BatchSize, u, kOpeningVolumeFormat);
    ShowField(C::WortSg, u);
    // The int member is refreshed from the state before it is shown, since the field reads that
    // member.
    boilMinutes_ = s_.boilMinutes;
    ShowField(C::BoilMinutes, u);
    s_.grams = GramsOf(s_.ounces);
    ShowWeights(u);
    u.Check(C::BeerFiltered, s_.filtered != 0);
    u.Check(C::HopBag, s_.hopBag != 0);
    ShowFactors(u);
    ShowField(C::Ibu, u);

    const bool forms = live.plugPelletUtilisation != 0;
    for (const RadioChoice& choice : kForms)
        u.Enable(choice.ctrl, forms);
    ShowFormulaFrame(u);
    if (ShowsHbu()) {
        // These use the start alpha, not the adjusted alpha that ShowFactors used above, and they
        // overwrite the values just shown.
        s_.hbu = s_.ounces * hop_.hop.alpha;
        s_.mbu = s_.grams * hop_.hop.alpha;
        ShowField(C::Hbu, u);
        ShowField(C::Mbu, u);
    }
    return u;
}

void IbuCalculatorForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    switch (ctrl) {
    case C::WortBoiled:
        // The wort boiled never exceeds the batch.
        if (s_.wortBoiled > s_.batchSize) {
            s_.batchSize = s_.wortBoiled;
            ShowField(C::BatchSize, u);
        }
        Recompute(u);
        break;
    case C::BatchSize:
        // Shrinking the batch below the wort pulls the wort down, so the two stay ordered either
        // way; with wort 6 and a batch typed as 5, the wort becomes 5.
        if (s_.batchSize < s_.wortBoiled) {
            s_.wortBoiled = s_.batchSize;
            ShowField(C::WortBoiled, u);
        }
        Recompute(u);
        break;
    // The IBU depends on the ounces just typed, so it is computed first; the grams then follow the
    // ounces.
    case C::Weight:
        ComputeIbu();
        s_.grams = GramsOf(s_.ounces);
        ShowFactors(u);
        ShowField(C::Grams, u);
        ShowField(C::Ibu, u);
        break;
    case C::Grams:
        // Grams typed are turned back into ounces, which the calculation uses: 56.7 g gives 2 oz.
        s_.ounces = s_.grams / kGramsPerOunce;
        ShowField(C::Weight, u);
        Recompute(u);
        break;
    // Typing an IBU solves for the weight instead, then both weight fields are reshown.
    case C::Ibu:
        s_.alpha = hop_.alphaUsed;
        CalcHopWeightForIbu(s_, factors_, settings_);
        s_.grams = GramsOf(s_.ounces);
        ShowFactors(u);
        ShowWeights(u);
        break;
    case C::StartAlpha:
        // Editing the start alpha discards any ageing adjustment, making the adjusted alpha equal
        // the start alpha.
        hop_.alphaUsed = hop_.hop.alpha;
        PutText(C::AdjustedAlpha, FloatFieldText(kFigure, hop_.alphaUsed), u);
        Recompute(u);
        break;
    case C::WortSg:
        Recompute(u);
        break;
    case C::BoilMinutes:
        s_.boilMinutes = static_cast<int16_t>(boilMinutes_);
        Recompute(u);
        break;
    case C::Hbu:
    case C::Mbu: {
        // Bittering units stand for a weight at the start alpha. With an
        // alpha of 0 no weight gives them: the weight stays as it was.
        hop_.alphaUsed = hop_.hop.alpha;
        PutText(C::AdjustedAlpha, FloatFieldText(kFigure, hop_.alphaUsed), u);
        const float alpha = hop_.hop.alpha;
        if (alpha > 0.0f) {
            if (ctrl == C::Hbu) {
                s_.ounces = s_.hbu / alpha;
                s_.grams = GramsOf(s_.ounces);
            } else {
                s_.grams = s_.mbu / alpha;
                s_.ounces = s_.grams / kGramsPerOunce;
            }
        }
        ComputeIbu();
        ShowFactorFields(u);
        ShowField(C::Ibu, u);
        ShowWeights(u);
        // The other bittering unit follows the new weight at the start alpha.
        if (ctrl == C::Hbu) {
            s_.mbu = s_.grams * alpha;
            ShowField(C::Mbu, u);
        } else {
            s_.hbu = s_.ounces * alpha;
            ShowField(C::Hbu, u);
        }
        break;
    }
    default:
        break;
    }
}

FormUpdate IbuCalculatorForm::Clicked(int ctrl)
{
    FormUpdate u;
    // The hop-form buttons store their choice; the IBU is recomputed only when the plug and pellet
    // utilisation setting is on.
    if (Choose(kForms, ctrl, s_.form, u)) {
        if (settings_.plugPelletUtilisation != 0)
            Recompute(u);
        return u;
    }
    switch (ctrl) {
    case C::FirstWortHop:
        // Toggles the flag. Setting first wort clears mash hop, and the MashHop case below does
        // the reverse, so the two are never both set.
        s_.firstWort = s_.firstWort != 0 ? 0 : 1;
        u.Check(C::FirstWortHop, s_.firstWort != 0);
        if (s_.firstWort != 0) {
            s_.mashHop = 0;
            if (ShowsHbu())
                u.Check(C::MashHop, false);
        }
        Recompute(u);
        return u;
    case C::MashHop:
        s_.mashHop = s_.mashHop != 0 ? 0 : 1;
        u.Check(C::MashHop, s_.mashHop != 0);
        if (s_.mashHop != 0) {
            s_.firstWort = 0;
            u.Check(C::FirstWortHop, false);
        }
        Recompute(u);
        return u;
    case C::BeerFiltered:
        s_.filtered = s_.filtered != 0 ? 0 : 1;
        u.Check(C::BeerFiltered, s_.filtered != 0);
        Recompute(u);
        return u;
    case C::HopBag:
        s_.hopBag = s_.hopBag != 0 ? 0 : 1;
        u.Check(C::HopBag, s_.hopBag != 0);
        Recompute(u);
        return u;
    case C::CalculationType:
        // Recomputes and relabels only when ChooseFormula returns true.
        if (ports_.ChooseFormula()) {
            Recompute(u);
            ShowFormulaFrame(u);
        }
        return u;
    // Both alphas are saved first, so that a false return from FigureTimeLoss restores them to
    // what they were.
    case C::FigureTimeLoss: {
        const float startAlpha = hop_.hop.alpha;
        const float adjustedAlpha = hop_.alphaUsed;
        if (ports_.FigureTimeLoss(hop_)) {
            // The ageing dialog may have changed the start alpha too.
            ShowAlphas(u);
            Recompute(u);
        } else {
            hop_.hop.alpha = startAlpha;
            hop_.alphaUsed = adjustedAlpha;
        }
        return u;
    }
    default:
        return ToolForm::Clicked(ctrl);
    }
}

// Restores the formula recorded at Open, so a formula chosen in the calculator lasts only while it
// is open. The ounces are also zeroed.
void IbuCalculatorForm::Close()
{
    settings_.ibuFormula = s_.savedFormulaId;
    s_.ounces = 0.0f;
}

FormUpdate IbuCalculatorForm::Ok()
{
    Close();
    return ToolForm::Ok();
}

FormUpdate IbuCalculatorForm::Cancel()
{
    Close();
    return ToolForm::Cancel();
}

void IbuCalculatorForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintIbuCalculator(print, printers, s_, factors_, hop_, settings_);
}

// ---------------------------------------------------------------------------
// The formula choice

IbuFormulaForm::IbuFormulaForm(LiveSettings& live)
    : Form(live, Frame{F::Ok, F::Cancel, F::Help, kHelpTopic, 0}), settings_(live)
{
}

FormUpdate IbuFormulaForm::Open()
{
    FormUpdate u;
    u.title = kTitle;
    // The formula in effect is captured at each opening; Cancel puts it back.
    saved_ = settings_.ibuFormula;
    CheckChoice(u, kFormulas, saved_);
    return u;
}

bool IbuFormulaForm::EndsWindow(int ctrl) const
{
    // OkCommand ends the window as well as the controls that the base form ends it for.
    return ctrl == F::OkCommand || Form::EndsWindow(ctrl);
}

FormUpdate IbuFormulaForm::Clicked(int ctrl)
{
    FormUpdate u;
    // The radio buttons write directly into the settings, so the choice takes effect while the
    // window is still open.
    if (Choose(kFormulas, ctrl, settings_.ibuFormula, u))
        return u;
    if (ctrl == F::OkCommand)
        return Ok();
    return Form::Clicked(ctrl);
}

FormUpdate IbuFormulaForm::Cancel()
{
    // Puts back the formula captured in Open before the base form cancels.
    settings_.ibuFormula = saved_;
    return Form::Cancel();
}

}  // namespace kettrel
