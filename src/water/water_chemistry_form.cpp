/*
 * Holds the water profile calculator's logic apart from its window. A shared base binds the
 * dilution, the six salt amounts and the pH to fields. When a salt or the dilution changes, the
 * base recomputes the salt ions, the sums and the difference to the target, then writes the texts
 * into the FormUpdate it is given. The tool subclass adds picking the target and own water, saving
 * and loading water work files, and the save question before a load or a close. The snapshot taken
 * after a start, a load or a save decides whether the work counts as modified.
 */
#include "water/water_chemistry_form.h"

#include <optional>
#include <string>

#include "base/prompts.h"
#include "model/file_dialogs.h"
#include "model/numeric_fields.h"
#include "model/water_ions.h"
#include "water/water_adjustment.h"

namespace kettrel {

namespace {

using C = WaterChemistryFormBase::Ctrl;

constexpr const char* kCaption = "Kettrel";
// Every ion text has one decimal; salt amounts use two (see SaltField).
constexpr const char* kIonFormat = "%4.1f";

FormField SaltField(int ctrl)
{
    // Each salt amount is a non-negative entry up to kSaltAmountMax, stepped by 0.1.
    return NumberField(ctrl, 0.0f, kSaltAmountMax, 0.1f, "%4.2f").Floor(0.0f).Colours(kEditableEntryColours);
}

std::string IonText(float ppm)
{
    return FloatFieldText(kIonFormat, ppm);
}

}  // namespace

void ReportWaterWorkNotSaved(Prompts& prompts, const std::string& path)
{
    prompts.Message("The water profile could not be saved to " + path + ".", kCaption, MessageButtons::Ok,
                    MessageIcon::Warning);
}

std::optional<std::string> SaveWaterWorkFile(ProgramFolders& folders, Prompts& prompts,
                                             const std::string& suggestedName, WindowFile& own,
                                             const std::function<FileSave(const std::string& path,
                                                                          const FileVersion* expected,
                                                                          FileVersion* written)>& write)
{
    // The same changed-since-read text goes to both the dialog and SaveWindowFile, so both judge
    // the same state of the file.
    const std::string toldChanged = own.ChangedSinceRead();
    const std::optional<std::string> path = SaveWaterAnalysisFileDialog(folders, prompts, suggestedName, toldChanged);
    // A cancelled dialog or an empty path writes nothing and returns no path.
    if (!path || path->empty())
        return std::nullopt;
    const FileSave saved = SaveWindowFile(
        own, *path, toldChanged,
        [&](const FileVersion* expected, FileVersion* written) { return write(*path, expected, written); }, prompts,
        kCaption);
    // Only NotWritten gets this message; any other result that is not Saved returns no path
    // without it.
    if (saved == FileSave::NotWritten)
        ReportWaterWorkNotSaved(prompts, *path);
    return saved == FileSave::Saved ? path : std::nullopt;
}

// Refused falls out of the switch into the damaged-file message, and so does any value outside the
// three named.
bool ReportWaterWorkRead(Prompts& prompts, WaterWorkRead read)
{
    switch (read) {
    case WaterWorkRead::Read:
        return true;
    case WaterWorkRead::NotOpened:
        prompts.Message("File Not Found!", kCaption, MessageButtons::Ok, MessageIcon::Warning);
        return false;
    case WaterWorkRead::Refused:
        break;
    }
    prompts.Message("This is not a water analysis file, or it is damaged. The water profile is unchanged.", kCaption,
                    MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

// ---------------------------------------------------------------- shared

WaterChemistryFormBase::WaterChemistryFormBase(WaterChemistry& work, const std::array<SaltControls, 6>& salts,
                                               WaterChemistryPorts& ports, const LiveSettings& live,
                                               int32_t helpTopic)
    : ToolForm(live, helpTopic, true), work_(work), salts_(salts), ports_(ports)
{
    // Both constructors bind the same fields in this order: the dilution, then the salts in salts_
    // order, then the pH.
    AddFields();
}

WaterChemistryFormBase::WaterChemistryFormBase(WaterChemistry& work, const std::array<SaltControls, 6>& salts,
                                               WaterChemistryPorts& ports, const LiveSettings& live,
                                               const Frame& frame)
    : ToolForm(live, frame), work_(work), salts_(salts), ports_(ports)
{
    AddFields();
}

void WaterChemistryFormBase::AddFields()
{
    AddField(NumberField(C::Dilution, 0.0f, 1.0f, 0.1f, "%0.2f").Floor(0.0f).Colours(kEditableEntryColours),
             work_.dilution);
    // The salt's slot, not its position in salts_, picks which amount the field edits.
    for (const SaltControls& salt : salts_)
        AddField(SaltField(salt.field), work_.saltAmounts[static_cast<std::size_t>(salt.slot)]);
    AddField(NumberField(C::Ph, 0.0f, kWaterTotalsPhMax, 1.0f, "%0.2f").Floor(0.0f).Colours(kEditableEntryColours),
             work_.totals.ph);
}

// Searches the six salts in order. It gives null for any control that is not a salt field, which
// is how Changed tells salts apart from other entries.
const WaterChemistryFormBase::SaltControls* WaterChemistryFormBase::SaltOf(int ctrl) const
{
    for (const SaltControls& salt : salts_) {
        if (salt.field == ctrl)
            return &salt;
    }
    return nullptr;
}

FormUpdate WaterChemistryFormBase::Clicked(int ctrl)
{
    FormUpdate update;
    switch (ctrl) {
    case C::Calc:
        // Derives the pH in place from the totals' bicarbonate and shows only the pH field.
        WaterPhFromBicarbonate(work_.totals);
        ShowField(C::Ph, update);
        return update;
    case C::Totals:
        ports_.OpenTotals();
        return update;
    case C::Graph:
        // The open flag is handed the ports for the request; ChartClosedNotice, which the window
        // sends when the chart goes, tells the flag through Closed.
        chart_.Request(ports_);
        return update;
    case C::ChartClosedNotice:
        chart_.Closed();
        return update;
    default:
        return ToolForm::Clicked(ctrl);
    }
}

// Only a salt field or the dilution triggers any recomputation. A salt edit recomputes only that
// salt's contribution before summing, so the other salts' contributions must already be current.
void WaterChemistryFormBase::Changed(int ctrl, Cause, float, FormUpdate& update)
{
    if (const SaltControls* salt = SaltOf(ctrl)) {
        ComputeSaltContribution(work_, salt->slot);
        SumWaterAdditions(work_);
        ShowSalt(*salt, update);
        ShowRow(kTotalsRow, work_.totals, update);
    } else if (ctrl == C::Dilution) {
        ComputeWaterDifference(work_);
        // The chart's own water with additions follows the dilution at once.
        SumWaterAdditions(work_);
        ShowOwnRow(update);
        ShowRow(kDifferenceRow, work_.difference, update);
    }
}

bool WaterChemistryFormBase::Pick(WaterProfileRecord& water, FormUpdate& update)
{
    // Picking into a temporary leaves the water untouched when the pick is cancelled.
    WaterProfileRecord picked{};
    if (!ports_.PickWater(picked))
        return false;
    water = picked;
    // Either pick recomputes the difference and the sums, whichever water changed, and shows all
    // three water rows.
    ComputeWaterDifference(work_);
    SumWaterAdditions(work_);
    ShowWaters(update);
    return true;
}

void WaterChemistryFormBase::Refresh(FormUpdate& update)
{
    // Recomputes every salt from its amount, which a load or a reset needs because there the
    // amounts changed without Changed running. The difference is not recomputed here.
    ComputeSaltContributions(work_);
    SumWaterAdditions(work_);
    // The difference as it was computed or loaded.
    ShowWaters(update);
    ShowField(C::Dilution, update);
    for (const SaltControls& salt : salts_) {
        ShowField(salt.field, update);
        ShowSalt(salt, update);
    }
    ShowRow(kTotalsRow, work_.totals, update);
    ShowField(C::Ph, update);
}

void WaterChemistryFormBase::ShowWaters(FormUpdate& update)
{
    ShowRow(kTargetRow, work_.target, update);
    ShowOwnRow(update);
    ShowRow(kDifferenceRow, work_.difference, update);
    PutText(C::Name, std::string(TextOf(work_.target.name)), update);
}

void WaterChemistryFormBase::ShowRow(const IonRow& row, const WaterProfileRecord& water, FormUpdate& update)
{
    // Control i of the row shows the ion at kShownWaterIons[i], so every row's controls must
    // follow that array's order.
    for (std::size_t i = 0; i < row.size(); ++i)
        PutText(row[i], IonText(water.*kShownWaterIons[i]), update);
}

void WaterChemistryFormBase::ShowOwnRow(FormUpdate& update)
{
    for (std::size_t i = 0; i < kOwnRow.size(); ++i)
        PutText(kOwnRow[i], IonText(DilutedOwnIon(work_, kShownWaterIons[i])), update);
}

void WaterChemistryFormBase::ShowSalt(const SaltControls& salt, FormUpdate& update)
{
    // SaltFactorsOf is dereferenced without a null test, so each slot in salts_ must be one it
    // knows.
    const SaltFactors* factors = SaltFactorsOf(salt.slot);
    const WaterProfileRecord& contribution = work_.saltContributions[static_cast<std::size_t>(salt.slot)];
    PutText(salt.firstIon, IonText(contribution.*factors->firstIon), update);
    PutText(salt.secondIon, IonText(contribution.*factors->secondIon), update);
}

// ---------------------------------------------------------------- the tool

WaterChemistryForm::WaterChemistryForm(WaterWorkState& state, ProgramFolders& folders, Prompts& prompts,
                                       WaterChemistryPorts& ports, const LiveSettings& live)
    : WaterChemistryFormBase(state.work, kSalts, ports, live, kHelpTopic),
      s_(state),
      folders_(folders),
      prompts_(prompts)
{
}

FormUpdate WaterChemistryForm::Open()
{
    return Start();
}

FormUpdate WaterChemistryForm::Start()
{
    // Clears the work and forgets the window's file, then takes the snapshot so the fresh work
    // counts as unmodified; Reset comes here without the save question.
    ClearWaterWork(s_);
    file_ = {};
    FormUpdate update;
    Refresh(update);
    SnapshotWaterWork(s_);
    return update;
}

FormUpdate WaterChemistryForm::Clicked(int ctrl)
{
    FormUpdate update;
    switch (ctrl) {
    case Ctrl::PickTarget:
        Pick(work_.target, update);
        return update;
    case Ctrl::PickOwn:
        Pick(work_.yourWater, update);
        return update;
    case Ctrl::Save:
        // The snapshot moves only when the file was written, so a cancelled or failed save leaves
        // the work marked modified.
        if (SaveToFile())
            SnapshotWaterWork(s_);
        return update;
    case Ctrl::Load:
        return Load();
    case Ctrl::Reset:
        return Start();
    case Ctrl::Ok:
        return Ok();
    default:
        return WaterChemistryFormBase::Clicked(ctrl);
    }
}

void WaterChemistryForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintRegionalMatching(print, printers, work_);
}

bool WaterChemistryForm::SaveToFile()
{
    // The path last loaded or saved is offered as the name.
    const std::optional<std::string> path = SaveWaterWorkFile(
        folders_, prompts_, s_.filePath, file_,
        [&](const std::string& to, const FileVersion* expected, FileVersion* written) {
            return SaveWaterWork(to, s_, expected, written);
        });
    if (!path)
        return false;
    s_.filePath = *path;
    return true;
}

bool WaterChemistryForm::SaveChangesFirst()
{
    if (!WaterWorkModified(s_))
        return true;
    // Cancel, and any answer other than Yes or No, stops the caller.
    switch (prompts_.Message(kSaveQuestion, kCaption, MessageButtons::YesNoCancel, MessageIcon::Question)) {
    case MessageAnswer::Yes:
        // A save that did not happen goes no further: nothing is lost.
        return SaveToFile();
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

FormUpdate WaterChemistryForm::Load()
{
    FormUpdate update;
    // Cancelling the save question leaves the work and the file as they were.
    if (!SaveChangesFirst())
        return update;
    const std::optional<std::string> path = OpenWaterAnalysisFileDialog(folders_, prompts_);
    if (!path || path->empty())
        return update;
    FileVersion version;
    // On a failed read, the path, the window's file and the snapshot stay as they were and nothing
    // is shown.
    if (!ReportWaterWorkRead(prompts_, LoadWaterWork(*path, s_, live_, version)))
        return update;
    s_.filePath = *path;
    // The version read is kept with the path for a later save's changed-since-read check.
    file_ = {*path, version};
    Refresh(update);
    SnapshotWaterWork(s_);
    return update;
}

FormUpdate WaterChemistryForm::Close(int result)
{
    // A cancelled save question returns an update without an end, so the window stays; otherwise
    // end carries 1 for OK or 0 for Cancel.
    if (!SaveChangesFirst())
        return {};
    FormUpdate update;
    update.end = result;
    return update;
}

FormUpdate WaterChemistryForm::Ok()
{
    return Close(1);
}

FormUpdate WaterChemistryForm::Cancel()
{
    return Close(0);
}

}  // namespace kettrel
