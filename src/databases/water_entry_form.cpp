/*
 * Edits one water profile record. The constructor binds the name and the notes as texts, and binds
 * the six ion figures and the pH directly to record_, so typed numbers land in the record without
 * waiting for Ok. Clicked runs the calculators through the interface passed in and copies their
 * results back only when they report OK; "Calc" recomputes the pH from the record itself. Ok
 * stores only the two texts before handing over to EntryForm::Ok.
 */
#include "databases/water_entry_form.h"

#include "databases/database_printouts.h"
#include "model/water_ions.h"

namespace kettrel {

namespace {

using Ctrl = WaterProfileEntryForm::Ctrl;

constexpr const char* kIonFormat = "%4.1f";
constexpr const char* kPhFormat = "%4.2f";

FormField Ion(int ctrl)
{
    // Every ion shares the range 0 to kWaterIonMax and steps by 1.
    return NumberField(ctrl, 0.0f, kWaterIonMax, 1.0f, kIonFormat);
}

}  // namespace

WaterProfileEntryForm::WaterProfileEntryForm(const WaterProfileRecord& record, const LiveSettings& live,
                                             WaterProfileCalculators& calculators)
    : RecordEntryForm(record, live, kHelpTopic), calculators_(calculators)
{
    AddEntryText(TextField(Ctrl::Name, kWaterNameLimit));
    AddEntryField(Ion(Ctrl::Calcium), record_.calcium);
    AddEntryField(Ion(Ctrl::Magnesium), record_.magnesium);
    AddEntryField(Ion(Ctrl::Sodium), record_.sodium);
    AddEntryField(Ion(Ctrl::Sulfate), record_.sulfate);
    AddEntryField(Ion(Ctrl::Chloride), record_.chloride);
    AddEntryField(Ion(Ctrl::Bicarbonate), record_.bicarbonate);
    // A pH is taken up to 2000 like the ions; the arrows step it to 20.
    AddEntryField(NumberField(Ctrl::Ph, 0.0f, kWaterIonMax, 1.0f, kPhFormat).SpinWithin(0.0f, kWaterPhSpinMax),
                  record_.ph);
    AddEntryText(LinesField(Ctrl::KnownFor, kWaterKnownForLimit));
}

FormUpdate WaterProfileEntryForm::Open()
{
    FormUpdate update;
    ShowText(Ctrl::Name, record_.name, update);
    ShowText(Ctrl::KnownFor, record_.knownFor, update);
    for (const int ctrl : {Ctrl::Calcium, Ctrl::Magnesium, Ctrl::Sodium, Ctrl::Sulfate, Ctrl::Chloride,
                           Ctrl::Bicarbonate, Ctrl::Ph})
        ShowField(ctrl, update);
    return update;
}

FormUpdate WaterProfileEntryForm::Clicked(int ctrl)
{
    FormUpdate update;
    switch (ctrl) {
    case Ctrl::AlkalinityCalculator: {
        // Working on copies leaves the record unchanged unless the calculator reports OK. The
        // record's pH is handed in as the calculator's starting pH.
        float bicarbonate = record_.bicarbonate;
        float ph = record_.ph;
        if (calculators_.Alkalinity(bicarbonate, ph)) {
            record_.bicarbonate = bicarbonate;
            record_.ph = ph;
            ShowField(Ctrl::Bicarbonate, update);
            ShowField(Ctrl::Ph, update);
        }
        break;
    }
    case Ctrl::CalciumHardness: {
        float calcium = record_.calcium;
        if (calculators_.CalciumHardness(calcium)) {
            record_.calcium = calcium;
            ShowField(Ctrl::Calcium, update);
        }
        break;
    }
    case Ctrl::MagnesiumHardness: {
        float magnesium = record_.magnesium;
        if (calculators_.MagnesiumHardness(magnesium)) {
            record_.magnesium = magnesium;
            ShowField(Ctrl::Magnesium, update);
        }
        break;
    }
    case Ctrl::Calc:
        // This works on record_ directly; only the pH field is redrawn after it.
        WaterPhFromBicarbonate(record_);
        ShowField(Ctrl::Ph, update);
        break;
    // Any other click returns an empty update.
    default: break;
    }
    return update;
}

FormUpdate WaterProfileEntryForm::Ok()
{
    // Only the texts need storing here; the figures were written as they were entered.
    StoreText(Ctrl::Name, record_.name);
    StoreText(Ctrl::KnownFor, record_.knownFor);
    return EntryForm::Ok();
}

void WaterProfileEntryForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintWaterProfileDetail(print, printers, record_);
}

}  // namespace kettrel
