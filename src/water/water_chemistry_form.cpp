#include "water/water_chemistry_form.h"

#include <optional>
#include <string>

#include "base/prompts.h"
#include "model/file_dialogs.h"
#include "model/numeric_fields.h"
#include "model/water_ions.h"

namespace kettrel {

namespace {

using C = WaterChemistryForm::Ctrl;

constexpr const char* kCaption = "Kettrel";
constexpr const char* kIonFormat = "%4.1f";

FormField SaltField(int ctrl)
{
    return NumberField(ctrl, 0.0f, kSaltAmountMax, 0.1f, "%4.2f").Floor(0.0f).Colours(kEditableEntryColours);
}

std::string IonText(float ppm)
{
    return FloatFieldText(kIonFormat, ppm);
}

}  // namespace

WaterChemistryForm::WaterChemistryForm(WaterWorkState& state, ProgramFolders& folders, Prompts& prompts,
                                       WaterChemistryPorts& ports, bool& shutdownAllowed, const LiveSettings& live)
    : ToolForm(live, kHelpTopic, false),
      s_(state),
      folders_(folders),
      prompts_(prompts),
      ports_(ports),
      shutdownAllowed_(shutdownAllowed)
{
    WaterChemistry& work = s_.work;
    AddField(NumberField(C::Dilution, 0.0f, 1.0f, 0.1f, "%0.2f").Floor(0.0f).Colours(kEditableEntryColours),
             work.dilution);
    for (const SaltControls& salt : kSalts)
        AddField(SaltField(salt.field), work.saltAmounts[static_cast<std::size_t>(salt.slot)]);
    AddField(NumberField(C::Ph, 0.0f, 14.0f, 1.0f, "%0.2f").Floor(0.0f).Colours(kEditableEntryColours),
             work.totals.ph);
}

FormUpdate WaterChemistryForm::Open()
{
    FormUpdate update = Start();
    // The totals window and the comparison printout are not built yet.
    update.Enable(C::Totals, false);
    update.Enable(C::Print, false);
    return update;
}

FormUpdate WaterChemistryForm::Start()
{
    ClearWaterWork(s_);
    FormUpdate update;
    Refresh(update);
    SnapshotWaterWork(s_);
    return update;
}

const WaterChemistryForm::SaltControls* WaterChemistryForm::SaltOf(int ctrl) const
{
    for (const SaltControls& salt : kSalts) {
        if (salt.field == ctrl)
            return &salt;
    }
    return nullptr;
}

FormUpdate WaterChemistryForm::Clicked(int ctrl)
{
    FormUpdate update;
    switch (ctrl) {
    case C::PickTarget:
    case C::PickOwn:
        return Pick(ctrl);
    case C::Calc:
        WaterPhFromBicarbonate(s_.work.totals);
        ShowField(C::Ph, update);
        return update;
    case C::Save:
        if (SaveToFile())
            SnapshotWaterWork(s_);
        return update;
    case C::Load:
        return Load();
    case C::Reset:
        return Start();
    case C::Graph:
        chart_.Request(ports_);
        return update;
    case C::ChartClosedNotice:
        chart_.Closed();
        return update;
    case C::Ok:
        return Ok();
    default:
        return ToolForm::Clicked(ctrl);
    }
}

void WaterChemistryForm::Changed(int ctrl, Cause, float, FormUpdate& update)
{
    WaterChemistry& work = s_.work;
    if (const SaltControls* salt = SaltOf(ctrl)) {
        ComputeSaltContribution(work, salt->slot);
        SumWaterAdditions(work);
        ShowSalt(*salt, update);
        ShowRow(kTotalsRow, work.totals, update);
    } else if (ctrl == C::Dilution) {
        ComputeWaterDifference(work);
        // The chart's own water with additions follows the dilution at once.
        SumWaterAdditions(work);
        ShowOwnRow(update);
        ShowRow(kDifferenceRow, work.difference, update);
    }
}

FormUpdate WaterChemistryForm::Pick(int ctrl)
{
    FormUpdate update;
    WaterProfileRecord picked{};
    if (!ports_.PickWater(picked))
        return update;
    WaterChemistry& work = s_.work;
    if (ctrl == C::PickTarget)
        work.target = picked;
    else
        work.yourWater = picked;
    ComputeWaterDifference(work);
    SumWaterAdditions(work);
    ShowWaters(update);
    return update;
}

bool WaterChemistryForm::SaveToFile()
{
    const std::optional<std::string> path = SaveWaterAnalysisFileDialog(folders_, prompts_, s_.filePath);
    if (!path || path->empty())
        return false;
    if (!SaveWaterWork(*path, s_)) {
        prompts_.Message("The water profile could not be saved to " + *path + ".", kCaption, MessageButtons::Ok,
                         MessageIcon::Warning);
        return false;
    }
    s_.filePath = *path;
    return true;
}

bool WaterChemistryForm::SaveChangesFirst()
{
    if (!WaterWorkModified(s_))
        return true;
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
    if (!SaveChangesFirst())
        return update;
    const std::optional<std::string> path = OpenWaterAnalysisFileDialog(folders_, prompts_);
    if (!path || path->empty())
        return update;
    switch (LoadWaterWork(*path, s_, live_)) {
    case WaterWorkRead::Read:
        break;
    case WaterWorkRead::NotOpened:
        prompts_.Message("File Not Found!", kCaption, MessageButtons::Ok, MessageIcon::Warning);
        return update;
    case WaterWorkRead::Refused:
        prompts_.Message("This is not a water analysis file, or it is damaged. The water profile is unchanged.",
                         kCaption, MessageButtons::Ok, MessageIcon::Warning);
        return update;
    }
    s_.filePath = *path;
    Refresh(update);
    SnapshotWaterWork(s_);
    return update;
}

FormUpdate WaterChemistryForm::Close(int result)
{
    if (!SaveChangesFirst()) {
        shutdownAllowed_ = false;
        return {};
    }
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

void WaterChemistryForm::Refresh(FormUpdate& update)
{
    WaterChemistry& work = s_.work;
    ComputeSaltContributions(work);
    SumWaterAdditions(work);
    // The difference as it was computed or loaded.
    ShowWaters(update);
    ShowField(C::Dilution, update);
    for (const SaltControls& salt : kSalts) {
        ShowField(salt.field, update);
        ShowSalt(salt, update);
    }
    ShowRow(kTotalsRow, work.totals, update);
    ShowField(C::Ph, update);
}

void WaterChemistryForm::ShowWaters(FormUpdate& update)
{
    const WaterChemistry& work = s_.work;
    ShowRow(kTargetRow, work.target, update);
    ShowOwnRow(update);
    ShowRow(kDifferenceRow, work.difference, update);
    PutText(C::Name, std::string(TextOf(work.target.name)), update);
}

void WaterChemistryForm::ShowRow(const IonRow& row, const WaterProfileRecord& water, FormUpdate& update)
{
    for (std::size_t i = 0; i < row.size(); ++i)
        PutText(row[i], IonText(water.*kShownWaterIons[i]), update);
}

void WaterChemistryForm::ShowOwnRow(FormUpdate& update)
{
    for (std::size_t i = 0; i < kOwnRow.size(); ++i)
        PutText(kOwnRow[i], IonText(DilutedOwnIon(s_.work, kShownWaterIons[i])), update);
}

void WaterChemistryForm::ShowSalt(const SaltControls& salt, FormUpdate& update)
{
    const SaltFactors* factors = SaltFactorsOf(salt.slot);
    const WaterProfileRecord& contribution = s_.work.saltContributions[static_cast<std::size_t>(salt.slot)];
    PutText(salt.firstIon, IonText(contribution.*factors->firstIon), update);
    PutText(salt.secondIon, IonText(contribution.*factors->secondIon), update);
}

}  // namespace kettrel
