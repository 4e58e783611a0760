/*
 * Works out and prints a dilution calculator: the gravity of a wort after water is added, and the
 * gravity of two worts blended. The form binds each gallon and SG field to the shared
 * DilutionState, and each litre and Plato field to a companion member that the state does not
 * hold. Open derives those companions from the state. Changed keeps each pair in step and then
 * refreshes the result block of the section the edited control belongs to. The hydrometer buttons
 * run a correction through GravityCorrector and feed it back through Changed as if it were typed,
 * and PrintDilution prints the same figures on one page.
 */
#include "calculators/dilution_calculator_form.h"

#include <algorithm>
#include <array>

#include "calculators/dilution.h"
#include "model/gravity.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "output/printing.h"

namespace kettrel {

namespace {

using C = DilutionCalculatorForm::Ctrl;

// Controls whose edits affect only the water results. Changed tests membership here, and any other
// control, including every two-worts input, refreshes the blend results instead.
constexpr int kWaterPart[] = {C::WortGallons, C::WortLitres, C::WortSg, C::WortPlato, C::WaterGallons,
                              C::WaterLitres};
// Read-only result controls. They are added as text fields rather than bound to values, and they
// are filled by PutText.
constexpr int kResults[] = {C::TotalGallons, C::TotalLitres, C::DilutedSg, C::DilutedPlato,
                            C::BlendGallons, C::BlendLitres, C::BlendSg,   C::BlendPlato};
// Tab stops for the three printed columns; the five array entries left unset are zero.
constexpr std::array<int32_t, 8> kStops = {300, 400, 500};

// The other unit of a volume follows the one changed.
bool FollowVolume(int ctrl, int gallonsCtrl, int litresCtrl, float& gallons, float& litres)
{
    if (ctrl == gallonsCtrl)
        litres = LitresOfGallons(gallons);
    else if (ctrl == litresCtrl)
        gallons = GallonsOfLitres(litres);
    else
        return false;
    return true;
}

// The same shape for gravities: an edited SG recomputes its Plato, and an edited Plato recomputes
// its SG. Returns false when ctrl matches neither.
bool FollowGravity(int ctrl, int sgCtrl, int platoCtrl, float& sg, float& plato)
{
    if (ctrl == sgCtrl)
        plato = SgToPlato(sg);
    else if (ctrl == platoCtrl)
        sg = PlatoToSg(plato);
    else
        return false;
    return true;
}

}  // namespace

// The state holds only gallons, so all four litre figures are derived here by converting each
// gallon value.
DilutionLitres LitresOf(const DilutionState& s)
{
    return {LitresOfGallons(s.wortGallons), LitresOfGallons(s.waterGallons), LitresOfGallons(s.firstWortGallons),
            LitresOfGallons(s.secondWortGallons)};
}

// Returns 0 without printing when PrintBegin returns 0, otherwise 1 after a whole document. The
// results are recomputed from s with the same DiluteWithWater and BlendWorts calls the form uses.
int32_t PrintDilution(PrintState& print, PrinterChooser& printers, const DilutionState& s,
                      const DilutionLitres& litres, const LiveSettings& live)
{
    if (PrintBegin(print, printers) == 0)
        return 0;
    // Every content line goes through PrintColumns with the three kStops tab stops.
    const auto line = [&print](const std::string& text) { PrintColumns(print, 3, kStops, text); };
    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, "Kettrel Generic Dilution Calculator");
    for (const int header : {1, 3, 4})
        PrintSetHeaderLine(print, header, "");
    PrintLine(print, 1);
    PrintRule(print);
    PrintLine(print, 1);

    line("Wort Diluted With Water:");
    PrintLine(print, 1);
    line(VolumePrintLine(VolumeUnitLabel("Wort Volume Before Dilution", live), s.wortGallons, litres.wort, live));
    line(GravityPrintLine("SG Before Dilution", s.wortSg, live));
    line(VolumePrintLine(VolumeUnitLabel("Volume of Water Added", live), s.waterGallons, litres.water, live));
    PrintLine(print, 1);
    // The total is the plain sum in each unit. Because the water field is built with
    // SignedGallonsField, a negative water volume gives a total below the wort volume.
    line(VolumePrintLine(VolumeUnitLabel("Volume After Dilution", live), s.wortGallons + s.waterGallons,
                         litres.wort + litres.water, live));
    line(GravityPrintLine("SG After Dilution", DiluteWithWater(s.wortSg, s.wortGallons, s.waterGallons), live));
    PrintLine(print, 2);
    PrintRule(print);
    PrintLine(print, 1);

    line("Wort Diluted With Wort:");
    PrintLine(print, 1);
    line(VolumePrintLine(VolumeUnitLabel("First Wort Volume", live), s.firstWortGallons, litres.firstWort, live));
    line(GravityPrintLine("SG First Wort", s.firstWortSg, live));
    line(VolumePrintLine(VolumeUnitLabel("Second Wort Volume", live), s.secondWortGallons, litres.secondWort, live));
    line(GravityPrintLine("SG Second Wort", s.secondWortSg, live));
    PrintLine(print, 1);
    line(VolumePrintLine(VolumeUnitLabel("Volume After Dilution", live), s.firstWortGallons + s.secondWortGallons,
                         litres.firstWort + litres.secondWort, live));
    // BlendWorts takes both gravities and both volumes in gallons; the litres appear only in the
    // volume lines.
    line(GravityPrintLine("SG After Dilution",
                          BlendWorts(s.firstWortSg, s.secondWortSg, s.firstWortGallons, s.secondWortGallons), live));
    PrintLine(print, 2);
    PrintRule(print);
    // The page is ended first, then the document, then the print job.
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
    return 1;
}

// Every input is bound by reference either to the shared DilutionState or to this form's companion
// members, so edits are written straight into state that outlives the window.
DilutionCalculatorForm::DilutionCalculatorForm(DilutionState& state, const ProgramFolders& folders,
                                               const LiveSettings& live, Prompts& prompts,
                                               GravityCorrector& hydrometer)
    : ToolForm(live, kHelpTopic, true), s_(state), folders_(folders), prompts_(prompts), hydrometer_(hydrometer)
{
    // The mode is read once, so that a field and its label always agree.
    AddField(GallonsField(C::WortGallons, live), s_.wortGallons);
    AddField(LitresField(C::WortLitres, live), litres_.wort);
    AddField(SgField(C::WortSg), s_.wortSg);
    AddField(SgPlatoField(C::WortPlato), wortPlato_);
    // The water volume uses the signed gallons field, unlike the three wort volumes.
    AddField(SignedGallonsField(C::WaterGallons, live), s_.waterGallons);
    AddField(LitresField(C::WaterLitres, live), litres_.water);
    AddField(GallonsField(C::FirstGallons, live), s_.firstWortGallons);
    AddField(LitresField(C::FirstLitres, live), litres_.firstWort);
    AddField(SgField(C::FirstSg), s_.firstWortSg);
    AddField(SgPlatoField(C::FirstPlato), firstPlato_);
    AddField(GallonsField(C::SecondGallons, live), s_.secondWortGallons);
    AddField(LitresField(C::SecondLitres, live), litres_.secondWort);
    AddField(SgField(C::SecondSg), s_.secondWortSg);
    AddField(SgPlatoField(C::SecondPlato), secondPlato_);
    // Each result control starts as an empty text field in non-editable numeric colours;
    // ShowWaterResults and ShowBlendResults fill it later.
    for (const int ctrl : kResults)
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

// Recomputes the diluted gravity from the current gallons and shows the totals in both units with
// SG and Plato. The litre total adds the litre companions rather than converting the gallon sum.
void DilutionCalculatorForm::ShowWaterResults(FormUpdate& u)
{
    const float sg = DiluteWithWater(s_.wortSg, s_.wortGallons, s_.waterGallons);
    PutText(C::TotalGallons, ShownGallons(s_.wortGallons + s_.waterGallons, live_), u);
    PutText(C::TotalLitres, ShownLitres(litres_.wort + litres_.water, live_), u);
    PutText(C::DilutedSg, ShownSg(sg, live_), u);
    PutText(C::DilutedPlato, ShownPlato(SgToPlato(sg), live_), u);
}

// The blend counterpart: the volumes of both worts are summed, and the gravity comes from
// BlendWorts weighted by their gallons.
void DilutionCalculatorForm::ShowBlendResults(FormUpdate& u)
{
    const float sg = BlendWorts(s_.firstWortSg, s_.secondWortSg, s_.firstWortGallons, s_.secondWortGallons);
    PutText(C::BlendGallons, ShownGallons(s_.firstWortGallons + s_.secondWortGallons, live_), u);
    PutText(C::BlendLitres, ShownLitres(litres_.firstWort + litres_.secondWort, live_), u);
    PutText(C::BlendSg, ShownSg(sg, live_), u);
    PutText(C::BlendPlato, ShownPlato(SgToPlato(sg), live_), u);
}

// The litre and Plato companions are rebuilt from the state before anything is shown, because the
// bound fields read those members. Then the unit labels, every bound field and both result blocks
// go into one update.
FormUpdate DilutionCalculatorForm::Open()
{
    litres_ = LitresOf(s_);
    wortPlato_ = SgToPlato(s_.wortSg);
    firstPlato_ = SgToPlato(s_.firstWortSg);
    secondPlato_ = SgToPlato(s_.secondWortSg);

    FormUpdate u;
    u.PutText(C::WortGallonsLabel, VolumeLabel("Wort Volume Before Dilution", live_));
    u.PutText(C::WaterGallonsLabel, VolumeLabel("Volume of Water Added", live_));
    u.PutText(C::FirstGallonsLabel, VolumeLabel("First Wort Volume", live_));
    u.PutText(C::SecondGallonsLabel, VolumeLabel("Second Wort Volume", live_));
    u.PutText(C::TotalGallonsLabel, VolumeLabel("Total Volume", live_));
    // Both total rows, one in each section, get the same label text.
    u.PutText(C::BlendGallonsLabel, VolumeLabel("Total Volume", live_));
    for (const int label : {C::WortLitresLabel, C::WaterLitresLabel, C::FirstLitresLabel, C::SecondLitresLabel,
                            C::TotalLitresLabel, C::BlendLitresLabel})
        u.PutText(label, LitresLabel(live_));
    // Text fields are skipped because the result texts are filled by the two Show*Results calls
    // below.
    for (const FormField& field : Fields())
        if (!field.IsText())
            ShowField(field.ctrl, u);
    ShowWaterResults(u);
    ShowBlendResults(u);
    return u;
}

// Does nothing when CorrectGravity returns no value, so the gravity and its display stay
// unchanged.
void DilutionCalculatorForm::Correct(int sgCtrl, float& sg, FormUpdate& u)
{
    const std::optional<float> corrected = hydrometer_.CorrectGravity(sg);
    if (!corrected)
        return;
    // The field takes gravities of 1.0 to 5.0 only.
    sg = std::clamp(*corrected, 1.0f, 5.0f);
    ShowField(sgCtrl, u);
    // Going through Changed updates the Plato companion and the matching result block just as
    // typing would. For example, a corrected WortSg recomputes wortPlato_ and the water results.
    Changed(sgCtrl, Cause::Typed, 0.0f, u);
}

FormUpdate DilutionCalculatorForm::Clicked(int ctrl)
{
    FormUpdate u;
    switch (ctrl) {
    case C::WortHydroCalc:
        Correct(C::WortSg, s_.wortSg, u);
        return u;
    case C::FirstHydroCalc:
        Correct(C::FirstSg, s_.firstWortSg, u);
        return u;
    case C::SecondHydroCalc:
        Correct(C::SecondSg, s_.secondWortSg, u);
        return u;
    // Saves the current state under the program folder and reports the outcome together with the
    // full file path.
    case C::SaveAsDefault:
        ReportDefaultsSaved(prompts_, SaveDilutionState(folders_.programFolder, s_),
                            folders_.programFolder + kDilutionStateFileName);
        return u;
    default:
        // Any other control, such as Print, Help or OK, is handled by the base form.
        return ToolForm::Clicked(ctrl);
    }
}

// The cause and the value from before the edit are not used.
void DilutionCalculatorForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    // The other unit of the value follows; the field being typed in is left
    // as typed.
    const std::pair<int, int> pairs[] = {
        {C::WortGallons, C::WortLitres},     {C::WaterGallons, C::WaterLitres},
        {C::FirstGallons, C::FirstLitres},   {C::SecondGallons, C::SecondLitres},
        {C::WortSg, C::WortPlato},           {C::FirstSg, C::FirstPlato},
        {C::SecondSg, C::SecondPlato},
    };
    // Each control id appears in only one pair, so at most one Follow call matches and the ||
    // chain stops there. Then only the partner control is reshown. Example: typing 20 into
    // WortLitres sets wortGallons from it, and WortGallons is refreshed while WortLitres keeps its
    // typed text.
    if (FollowVolume(ctrl, C::WortGallons, C::WortLitres, s_.wortGallons, litres_.wort) ||
        FollowVolume(ctrl, C::WaterGallons, C::WaterLitres, s_.waterGallons, litres_.water) ||
        FollowVolume(ctrl, C::FirstGallons, C::FirstLitres, s_.firstWortGallons, litres_.firstWort) ||
        FollowVolume(ctrl, C::SecondGallons, C::SecondLitres, s_.secondWortGallons, litres_.secondWort) ||
        FollowGravity(ctrl, C::WortSg, C::WortPlato, s_.wortSg, wortPlato_) ||
        FollowGravity(ctrl, C::FirstSg, C::FirstPlato, s_.firstWortSg, firstPlato_) ||
        FollowGravity(ctrl, C::SecondSg, C::SecondPlato, s_.secondWortSg, secondPlato_)) {
        for (const auto& [a, b] : pairs)
            if (ctrl == a || ctrl == b)
                ShowField(ctrl == a ? b : a, u);
    }
    // This runs even when no pair matched. First-section controls refresh the water results, and
    // everything else refreshes the blend results.
    if (std::find(std::begin(kWaterPart), std::end(kWaterPart), ctrl) != std::end(kWaterPart))
        ShowWaterResults(u);
    else
        ShowBlendResults(u);
}

// The return value is ignored, so a cancelled printer dialog ends silently.
void DilutionCalculatorForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintDilution(print, printers, s_, litres_, live_);
}

}  // namespace kettrel
