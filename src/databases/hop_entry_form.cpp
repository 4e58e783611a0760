#include "databases/hop_entry_form.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "databases/database_printouts.h"

namespace kettrel {

namespace {

using Ctrl = HopEntryForm::Ctrl;

constexpr const char* kNumberFormat = "%4.2f";

constexpr RadioChoice kFormButtons[] = {
    {Ctrl::Whole, kHopFormWhole}, {Ctrl::Plug, kHopFormPlug}, {Ctrl::Pellet, kHopFormPellet}};
constexpr RadioChoice kTypeButtons[] = {
    {Ctrl::Bittering, kHopTypeBittering}, {Ctrl::Aroma, kHopTypeAroma}, {Ctrl::Both, kHopTypeBoth}};
constexpr RadioChoice kViabilityButtons[] = {
    {Ctrl::Good, kHopViabilityGood}, {Ctrl::Average, kHopViabilityAverage}, {Ctrl::Poor, kHopViabilityPoor}};

// Alpha, beta and the four oils.
FormField Percent(int ctrl)
{
    return NumberField(ctrl, 0.0f, kPercentFieldMax, 0.25f, kNumberFormat);
}

}  // namespace

HopEntryForm::HopEntryForm(const HopRecord& record, const LiveSettings& live)
    : RecordEntryForm(record, live, kHelpTopic), alphaAtOpening_(record.alpha)
{
    AddEntryText(TextField(Ctrl::Name, kHopNameLimit));
    AddEntryText(TextField(Ctrl::Origin, kHopNameLimit));
    AddEntryText(TextField(Ctrl::BestFor, kHopNoteLimit));
    AddEntryText(TextField(Ctrl::Tastes, kHopNoteLimit));
    AddEntryText(TextField(Ctrl::Substitutes, kHopNoteLimit));
    AddEntryField(Percent(Ctrl::Alpha), record_.alpha);
    AddEntryField(Percent(Ctrl::Beta), record_.beta);
    AddEntryField(NumberField(Ctrl::Factor, 0.0f, kHopStorageFactorMax, 1.0f, kNumberFormat), record_.storageFactor);
    AddEntryField(Percent(Ctrl::Humulene), record_.humulene);
    AddEntryField(Percent(Ctrl::Cohumulone), record_.cohumulone);
    AddEntryField(Percent(Ctrl::Caryophyllene), record_.caryophyllene);
    AddEntryField(Percent(Ctrl::Myrcene), record_.myrcene);
}

FormUpdate HopEntryForm::Open()
{
    FormUpdate update;
    ShowText(Ctrl::Name, record_.name, update);
    ShowText(Ctrl::Origin, record_.origin, update);
    ShowText(Ctrl::BestFor, record_.bestFor, update);
    ShowText(Ctrl::Tastes, record_.tastes, update);
    ShowText(Ctrl::Substitutes, record_.substitutes, update);
    for (const int ctrl : {Ctrl::Alpha, Ctrl::Beta, Ctrl::Humulene, Ctrl::Cohumulone, Ctrl::Caryophyllene,
                           Ctrl::Myrcene, Ctrl::Factor})
        ShowField(ctrl, update);
    update.Check(Ctrl::Noble, record_.noble != 0);
    CheckChoice(update, kFormButtons, HopForm(record_));
    CheckChoice(update, kTypeButtons, record_.type);
    CheckChoice(update, kViabilityButtons, HopViability(record_));
    return update;
}

void HopEntryForm::SetViability(uint8_t viability, FormUpdate& update)
{
    SetHopViability(record_, viability);
    CheckChoice(update, kViabilityButtons, viability);
}

void HopEntryForm::Changed(int ctrl, Cause cause, float before, FormUpdate& update)
{
    if (ctrl != Ctrl::Factor)
        return;
    if (cause != Cause::Spun) {
        SetViability(ViabilityOfTypedFactor(record_.storageFactor), update);
    } else if (const std::optional<uint8_t> viability = ViabilityAfterFactorStep(before, record_.storageFactor)) {
        SetViability(*viability, update);
    }
}

FormUpdate HopEntryForm::Clicked(int ctrl)
{
    FormUpdate update;
    if (ctrl == Ctrl::Noble) {
        record_.noble = record_.noble != 0 ? 0 : 1;
        update.Check(Ctrl::Noble, record_.noble != 0);
        return update;
    }
    uint8_t form = HopForm(record_);
    if (Choose(kFormButtons, ctrl, form, update))
        SetHopForm(record_, form);
    Choose(kTypeButtons, ctrl, record_.type, update);
    if (const RadioChoice* viability = ChoiceOf(kViabilityButtons, ctrl)) {
        SetViability(viability->value, update);
        if (const std::optional<float> factor = FactorOfViability(viability->value)) {
            record_.storageFactor = *factor;
            ShowField(Ctrl::Factor, update);
        }
    }
    return update;
}

FormUpdate HopEntryForm::Ok()
{
    StoreText(Ctrl::Name, record_.name);
    StoreText(Ctrl::Origin, record_.origin);
    StoreText(Ctrl::BestFor, record_.bestFor);
    StoreText(Ctrl::Tastes, record_.tastes);
    StoreText(Ctrl::Substitutes, record_.substitutes);
    // Compared bit for bit: a damaged alpha left alone stays as it is.
    if (std::bit_cast<uint32_t>(record_.alpha) != std::bit_cast<uint32_t>(alphaAtOpening_))
        record_.alpha = AlphaCutToHundredths(record_.alpha);
    return EntryForm::Ok();
}

void HopEntryForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintHopDetail(print, printers, record_);
}

}  // namespace kettrel
