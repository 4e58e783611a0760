/*
 * Runs the malt entry form over a copy of the record. The constructor binds each control to a
 * record member or a working member, with its range and format. Open derives the working yields
 * and the colour in its display unit, then lays out the controls for the type. Changed sends any
 * edit of the potential, moisture, yield or difference fields to YieldsChanged, which recomputes
 * through UpdateMaltYields and shows again only the fields that moved. Clicked handles the type
 * and must-mash radios. Ok converts the colour back only when it moved and rederives the stored
 * yields from the potential.
 */
#include "databases/malt_entry_form.h"

#include <span>

#include "base/finite_float.h"
#include "databases/database_printouts.h"
#include "model/extract_yield.h"
#include "model/units.h"

namespace kettrel {

namespace {

using Ctrl = MaltEntryForm::Ctrl;

constexpr const char* kPercentFormat = "%4.2f";  // max in batch and the three by type
constexpr const char* kMoistureFormat = "%7.2f";
constexpr int32_t kWidth = kMaltEntryPrecisionWidth;

constexpr RadioChoice kTypeButtons[] = {{Ctrl::Grain, kMaltTypeGrain},
                                        {Ctrl::Extract, kMaltTypeExtract},
                                        {Ctrl::Sugar, kMaltTypeSugar},
                                        {Ctrl::Other, kMaltTypeOther}};
// Yes stores 1 and no stores 0. For extracts the same buttons mean LME and DME.
constexpr RadioChoice kMustMashButtons[] = {{Ctrl::MustMashYes, 1}, {Ctrl::MustMashNo, 0}};

// The fields that show "N/A" when the type has no yields (the fine dry yield
// still shows, greyed).
constexpr int kYieldOnlyFields[] = {Ctrl::Moisture, Ctrl::FineAsIs, Ctrl::CoarseDry, Ctrl::CoarseAsIs,
                                    Ctrl::Difference};

FormField Percent(int ctrl, float max)
{
    return NumberField(ctrl, 0.0f, max, 0.25f, kPercentFormat);
}

// Typed yields are taken from 1; the arrows step within 0 to 100 and a yield
// stepped below 1 becomes 1.
FormField Yield(int ctrl)
{
    // The field takes typed yields from 1. An arrow press may step to 0.5, which the floor then
    // lifts back to 1.
    return PlatoField(ctrl, 1.0f, 100.0f, 0.5f, kWidth).SpinWithin(0.0f, 100.0f).Floor(1.0f);
}

// The yield fields shown again after each input changed (never the field
// being typed in).
std::span<const int> YieldsShownAfter(MaltYieldInput input)
{
    // Each list leaves out the field the input came from, so the text being typed is never
    // overwritten.
    static constexpr int kAfterPotential[] = {Ctrl::FineDry, Ctrl::FineAsIs, Ctrl::CoarseDry, Ctrl::CoarseAsIs};
    static constexpr int kAfterFineDry[] = {Ctrl::FineAsIs, Ctrl::CoarseDry, Ctrl::CoarseAsIs};
    static constexpr int kAfterFineAsIs[] = {Ctrl::FineDry, Ctrl::CoarseDry, Ctrl::CoarseAsIs};
    static constexpr int kAfterCoarseDry[] = {Ctrl::FineDry, Ctrl::FineAsIs, Ctrl::CoarseAsIs};
    static constexpr int kAfterCoarseAsIs[] = {Ctrl::FineDry, Ctrl::FineAsIs, Ctrl::CoarseDry};
    static constexpr int kAfterDifference[] = {Ctrl::CoarseDry, Ctrl::CoarseAsIs};
    switch (input) {
    case MaltYieldInput::Potential: return kAfterPotential;
    // Moisture leaves fine dry as it was, just as a typed fine dry does, so it shares that list.
    case MaltYieldInput::Moisture: return kAfterFineDry;
    case MaltYieldInput::FineDry: return kAfterFineDry;
    case MaltYieldInput::FineAsIs: return kAfterFineAsIs;
    case MaltYieldInput::CoarseDry: return kAfterCoarseDry;
    case MaltYieldInput::CoarseAsIs: return kAfterCoarseAsIs;
    case MaltYieldInput::Difference: return kAfterDifference;
    }
    // This is reached only for a value outside the enum.
    return {};
}

}  // namespace

MaltEntryForm::MaltEntryForm(const MaltRecord& record, const LiveSettings& live)
    : RecordEntryForm(record, live, kHelpTopic)
{
    AddEntryText(TextField(Ctrl::Name, kMaltNameLimit));
    AddEntryText(TextField(Ctrl::Supplier, kMaltNameLimit));
    AddEntryText(TextField(Ctrl::Origin, kMaltNameLimit));
    AddEntryText(TextField(Ctrl::UseFor, kMaltNoteLimit));
    AddEntryText(TextField(Ctrl::Comment, kMaltNoteLimit));
    // The potential is stored as a gravity and shown in the potential unit.
    AddEntryField(PotentialEntryField(Ctrl::Potential, live.potentialUnit)
                      .Converted([&live](float potential) { return PotentialToGravityDisplay(potential, live); },
                                 [&live](float shown) { return GravityDisplayToPotential(shown, live); }),
                  record_.potential);
    // The colour is edited as a display-unit copy and is converted to the record's unit only in
    // Ok. The potential, by contrast, converts through its field.
    AddEntryField(ColourEntryField(Ctrl::Colour, live.colourUnit), colour_);
    AddEntryField(Percent(Ctrl::MaxInBatch, kPercentFieldMax), record_.maxInBatch);
    // These three fields keep the same record members whatever the type. Only their labels change,
    // by MaltTypeLayoutOf.
    AddEntryField(Percent(Ctrl::DiastaticPower, kMaltDiastaticPowerMax), record_.diastaticPower);
    AddEntryField(Percent(Ctrl::Protein, kPercentFieldMax), record_.protein);
    AddEntryField(Percent(Ctrl::Tsn, kPercentFieldMax), record_.tsn);
    AddEntryField(NumberField(Ctrl::Moisture, 0.0f, kMaltMoistureMax, 0.25f, kMoistureFormat), record_.moisture);
    AddEntryField(Yield(Ctrl::FineDry), yields_.fineDry);
    AddEntryField(Yield(Ctrl::FineAsIs), yields_.fineAsIs);
    AddEntryField(Yield(Ctrl::CoarseDry), yields_.coarseDry);
    AddEntryField(Yield(Ctrl::CoarseAsIs), yields_.coarseAsIs);
    // The field edits a float copy. Changed copies it into yields_.difference before recomputing.
    AddEntryField(PlatoField(Ctrl::Difference, 0.0f, kMaltYieldDifferenceMax, 0.25f, kWidth), difference_);
}

FormUpdate MaltEntryForm::Open()
{
    FormUpdate update;
    // The yields must be derived before ShowLayout shows their fields. difference_ must be set
    // first so its field does not show zero.
    yields_ = OpeningMaltYields(record_);
    difference_ = static_cast<float>(yields_.difference);

    ShowText(Ctrl::Name, record_.name, update);
    ShowText(Ctrl::Supplier, record_.supplier, update);
    ShowText(Ctrl::Origin, record_.origin, update);
    ShowText(Ctrl::UseFor, record_.useFor, update);
    ShowText(Ctrl::Comment, record_.comment, update);

    PutText(Ctrl::PotentialLabel, std::string(PotentialEntryLabel(live_.potentialUnit)), update);
    ShowField(Ctrl::Potential, update);
    PutText(Ctrl::ColourLabel, std::string(ColourEntryLabel(live_.colourUnit)), update);
    // The opening value and its shown text let Ok keep the stored colour when the user left it
    // alone or retyped the same text. This avoids a round trip through the display unit.
    colour_ = colourAtOpening_ = ColorToDisplay(record_.color, live_);
    ShowField(Ctrl::Colour, update);
    // The text is read after ShowField, so it is the formatted text the user saw.
    colourTextAtOpening_ = Text(Ctrl::Colour);
    for (const int ctrl : {Ctrl::MaxInBatch, Ctrl::DiastaticPower, Ctrl::Protein, Ctrl::Tsn})
        ShowField(ctrl, update);

    // The radios are checked from the record before ShowLayout relabels the must-mash pair.
    CheckChoice(update, kTypeButtons, record_.type);
    CheckChoice(update, kMustMashButtons, record_.mustMash);
    ShowLayout(update);
    return update;
}

// Labels, the must-mash pair and the yields by the type.
void MaltEntryForm::ShowLayout(FormUpdate& update)
{
    const MaltTypeLayout layout = MaltTypeLayoutOf(record_.type);
    for (const int ctrl : {Ctrl::MustMashLabel, Ctrl::MustMashYes, Ctrl::MustMashNo})
        update.Show(ctrl, layout.showMustMash);
    if (layout.showMustMash) {
        PutText(Ctrl::MustMashLabel, std::string(layout.mustMashLabel), update);
        PutText(Ctrl::MustMashYes, std::string(layout.yesText), update);
        PutText(Ctrl::MustMashNo, std::string(layout.noText), update);
    }
    for (int i = 0; i < 3; ++i)
        PutText(Ctrl::ByTypeLabels[i], std::string(layout.labels[i]), update);

    // When the type has no yields, fine dry stays visible but greyed and still shows the yield of
    // the potential. The other yield fields read N/A.
    update.Enable(Ctrl::FineDry, layout.yieldsShown);
    for (const int ctrl : kYieldOnlyFields)
        update.Enable(ctrl, layout.yieldsShown);
    if (layout.yieldsShown) {
        for (const int ctrl : {Ctrl::Moisture, Ctrl::FineDry, Ctrl::FineAsIs, Ctrl::CoarseDry, Ctrl::CoarseAsIs,
                               Ctrl::Difference})
            ShowField(ctrl, update);
    } else {
        for (const int ctrl : kYieldOnlyFields)
            PutText(ctrl, kNotApplicableText, update);
        ShowField(Ctrl::FineDry, update);
    }
}

// After one input took a new value: the yields, and the potential where it
// follows them, shown again.
void MaltEntryForm::YieldsChanged(MaltYieldInput input, FormUpdate& update)
{
    // For a typed yield the potential follows the fine dry yield and is shown again in its display
    // unit.
    if (UpdateMaltYields(yields_, input, record_.potential, record_.moisture)) {
        record_.potential = PotentialOfYields(yields_);
        ShowField(Ctrl::Potential, update);
    } else if (input == MaltYieldInput::Moisture) {
        ShowField(Ctrl::Potential, update);
    }
    // When the type hides the yields, only fine dry is refreshed, because the others keep their
    // N/A text.
    const bool all = MaltTypeLayoutOf(record_.type).yieldsShown;
    for (const int ctrl : YieldsShownAfter(input)) {
        if (all || ctrl == Ctrl::FineDry)
            ShowField(ctrl, update);
    }
}

void MaltEntryForm::Changed(int ctrl, Cause, float, FormUpdate& update)
{
    switch (ctrl) {
    // From this point on, the exact double difference holds the float the user edited, and the
    // coarse yields follow it.
    case Ctrl::Difference: yields_.difference = difference_; [[fallthrough]];
    case Ctrl::Potential:
    case Ctrl::Moisture:
    case Ctrl::FineDry:
    case Ctrl::FineAsIs:
    case Ctrl::CoarseDry:
    case Ctrl::CoarseAsIs: YieldsChanged(MaltYieldInputOf(ctrl), update); break;
    default: break;
    }
}

FormUpdate MaltEntryForm::Clicked(int ctrl)
{
    FormUpdate update;
    const uint8_t type = record_.type;
    // The old type is compared so that clicking the radio already checked does not redo the
    // layout.
    if (Choose(kTypeButtons, ctrl, record_.type, update) && record_.type != type)
        ShowLayout(update);
    Choose(kMustMashButtons, ctrl, record_.mustMash, update);
    return update;
}

FormUpdate MaltEntryForm::Ok()
{
    StoreText(Ctrl::Name, record_.name);
    StoreText(Ctrl::Supplier, record_.supplier);
    StoreText(Ctrl::Origin, record_.origin);
    StoreText(Ctrl::UseFor, record_.useFor);
    StoreText(Ctrl::Comment, record_.comment);
    // The colour is converted back only when it differs both from the opening value and from what
    // the opening text reads as.
    if (colour_ != colourAtOpening_ && colour_ != ShownFieldValue(colourTextAtOpening_))
        record_.color = DisplayToColor(colour_, live_);
    // The stored fine yield comes from the potential, not from yields_.fineDry. The coarse yield
    // keeps the working gap: a potential giving 80 with difference 1.5 stores 78.5.
    record_.fineGrindYield = ExtractYieldPercent(record_.potential);
    record_.coarseGrindYield = F32OrZero(static_cast<double>(record_.fineGrindYield) - yields_.difference);
    return EntryForm::Ok();
}

void MaltEntryForm::Print(PrintState& print, PrinterChooser& printers)
{
    // This writes the working yields into record_ itself, so Cancel afterwards still leaves the
    // caller's record alone only if record_ is the form's copy.
    StoreWorkingYields(record_, yields_);
    PrintMaltDetail(print, printers, record_, live_);
}

}  // namespace kettrel
