/*
 * Ties the yeast record's fields to the entry form's controls and keeps the optimum temperature in
 * step between its Fahrenheit and Celsius fields. The constructor registers the text fields and
 * the numeric fields. Numeric fields are bound to record_ members or to celsius_, so edits reach
 * them while the dialog is open, but the texts are copied back only in Ok. Open fills every
 * control and derives celsius_ from the stored Fahrenheit, Changed mirrors one temperature into
 * the other, and Clicked routes each radio click through the three choice tables.
 */
#include "databases/yeast_entry_form.h"

#include "databases/database_printouts.h"

namespace kettrel {

namespace {

using Ctrl = YeastEntryForm::Ctrl;

constexpr const char* kTempFormat = "%5.2f";
constexpr const char* kAttenuationFormat = "%3d";

// Each table pairs a radio control with the record value it stands for; Open checks the button
// matching the record, and Clicked stores the value of the button clicked.
constexpr RadioChoice kTypeButtons[] = {{Ctrl::Ale, kYeastTypeAle},
                                        {Ctrl::Lager, kYeastTypeLager},
                                        {Ctrl::Wine, kYeastTypeWine},
                                        {Ctrl::Champagne, kYeastTypeChampagne}};
constexpr RadioChoice kPackageButtons[] = {
    {Ctrl::Dry, kYeastPackageDry}, {Ctrl::Liquid, kYeastPackageLiquid}, {Ctrl::Agar, kYeastPackageAgar}};
constexpr RadioChoice kFlocculationButtons[] = {{Ctrl::High, kYeastFlocculationHigh},
                                                {Ctrl::Medium, kYeastFlocculationMedium},
                                                {Ctrl::Low, kYeastFlocculationLow}};

}  // namespace

// Fields added with AddEntryField are bound to their variables at once, while the texts added with
// AddEntryText only reach the record through StoreText in Ok.
YeastEntryForm::YeastEntryForm(const YeastRecord& record, const LiveSettings& live)
    : RecordEntryForm(record, live, kHelpTopic)
{
    AddEntryText(TextField(Ctrl::Name, kYeastNameLimit));
    AddEntryText(TextField(Ctrl::Lab, kYeastNameLimit));
    AddEntryText(TextField(Ctrl::Catalog, kYeastCatalogLimit));
    AddEntryText(LinesField(Ctrl::Flavors, kYeastFlavorsLimit));
    AddEntryText(LinesField(Ctrl::Comment, kYeastCommentLimit));
    AddEntryField(IntegerField(Ctrl::AttenuationHigh, 0, kYeastAttenuationMax, 1, kAttenuationFormat), record_.attenuationHigh);
    AddEntryField(IntegerField(Ctrl::AttenuationLow, 0, kYeastAttenuationMax, 1, kAttenuationFormat), record_.attenuationLow);
    // Only the Fahrenheit field is bound to the record; celsius_ is a twin kept for display and
    // editing, so Changed must convert each edit back.
    AddEntryField(NumberField(Ctrl::Fahrenheit, 0.0f, kYeastFahrenheitTypedMax, 1.0f, kTempFormat)
                      .SpinWithin(0.0f, kYeastTempSpinMax),
                  record_.optimumTemp);
    // Typed without a minus sign; the arrows reach the negative values.
    AddEntryField(NumberField(Ctrl::Celsius, kYeastCelsiusMin, kYeastFahrenheitTypedMax, 1.0f, kTempFormat)
                      .SpinWithin(kYeastCelsiusMin, kYeastTempSpinMax),
                  celsius_);
}

FormUpdate YeastEntryForm::Open()
{
    FormUpdate update;
    ShowText(Ctrl::Name, record_.name, update);
    ShowText(Ctrl::Lab, record_.lab, update);
    ShowText(Ctrl::Catalog, record_.catalogNumber, update);
    ShowText(Ctrl::Flavors, record_.flavors, update);
    ShowText(Ctrl::Comment, record_.comment, update);
    CheckChoice(update, kTypeButtons, record_.type);
    CheckChoice(update, kPackageButtons, record_.package);
    CheckChoice(update, kFlocculationButtons, record_.flocculation);
    ShowField(Ctrl::AttenuationHigh, update);
    ShowField(Ctrl::AttenuationLow, update);
    ShowField(Ctrl::Fahrenheit, update);
    // celsius_ has to be derived before its field is shown, or the field would show the value from
    // the last edit or its initial 0.
    celsius_ = YeastCelsiusOf(record_.optimumTemp);
    ShowField(Ctrl::Celsius, update);
    return update;
}

// An edit to either temperature recomputes the other from it and redisplays only that one; other
// controls need no follow-up here.
void YeastEntryForm::Changed(int ctrl, Cause, float, FormUpdate& update)
{
    if (ctrl == Ctrl::Fahrenheit) {
        celsius_ = YeastCelsiusOf(record_.optimumTemp);
        ShowField(Ctrl::Celsius, update);
    } else if (ctrl == Ctrl::Celsius) {
        record_.optimumTemp = YeastFahrenheitOf(celsius_);
        ShowField(Ctrl::Fahrenheit, update);
    }
}

FormUpdate YeastEntryForm::Clicked(int ctrl)
{
    FormUpdate update;
    // The control ids in the three tables are distinct, so a click can belong to at most one of
    // them.
    Choose(kTypeButtons, ctrl, record_.type, update);
    Choose(kPackageButtons, ctrl, record_.package, update);
    Choose(kFlocculationButtons, ctrl, record_.flocculation, update);
    return update;
}

FormUpdate YeastEntryForm::Ok()
{
    StoreText(Ctrl::Name, record_.name);
    StoreText(Ctrl::Lab, record_.lab);
    StoreText(Ctrl::Catalog, record_.catalogNumber);
    StoreText(Ctrl::Flavors, record_.flavors);
    StoreText(Ctrl::Comment, record_.comment);
    // The texts are stored before the base Ok runs, so that whatever it does with the record sees
    // the edited texts.
    return EntryForm::Ok();
}

void YeastEntryForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintYeastDetail(print, printers, record_);
}

}  // namespace kettrel
