#include "databases/extra_entry_form.h"

#include "databases/database_printouts.h"

namespace kettrel {

namespace {

using Ctrl = ExtraEntryForm::Ctrl;

constexpr RadioChoice kTypeButtons[] = {
    {Ctrl::Spice, kExtraTypeSpice}, {Ctrl::Fruit, kExtraTypeFruit},   {Ctrl::Coffee, kExtraTypeCoffee},
    {Ctrl::Other, kExtraTypeOther}, {Ctrl::Fining, kExtraTypeFining}, {Ctrl::Herb, kExtraTypeHerb},
};
constexpr RadioChoice kProcessButtons[] = {
    {Ctrl::Boil, kExtraProcessBoil}, {Ctrl::Fermenter, kExtraProcessFermenter}, {Ctrl::Mash, kExtraProcessMash}};
constexpr RadioChoice kTimeUnitButtons[] = {{Ctrl::Days, kExtraTimeDays}, {Ctrl::Minutes, kExtraTimeMinutes}};
constexpr RadioChoice kMeasureButtons[] = {
    {Ctrl::Ounces, kExtraMeasureOunces},         {Ctrl::Grams, kExtraMeasureGrams}, {Ctrl::Pounds, kExtraMeasurePounds},
    {Ctrl::Teaspoon, kExtraMeasureTeaspoon},     {Ctrl::Tablespoon, kExtraMeasureTablespoon},
    {Ctrl::Cup, kExtraMeasureCup},               {Ctrl::Units, kExtraMeasureUnits},
};

}  // namespace

ExtraEntryForm::ExtraEntryForm(const ExtraRecord& record, const LiveSettings& live)
    : RecordEntryForm(record, live, kHelpTopic)
{
    AddEntryText(TextField(Ctrl::Name, kExtraNameLimit));
    AddEntryField(IntegerField(Ctrl::Time, kExtraTimeMin, kExtraTimeMax, 1, "%d"), record_.time);
    AddEntryText(TextField(Ctrl::Use, kExtraUseLimit));
    AddEntryText(TextField(Ctrl::Comment, kExtraCommentLimit));
}

FormUpdate ExtraEntryForm::Open()
{
    FormUpdate update;
    ShowText(Ctrl::Name, record_.name, update);
    ShowText(Ctrl::Use, record_.useIn, update);
    ShowText(Ctrl::Comment, record_.comment, update);
    ShowField(Ctrl::Time, update);
    CheckChoice(update, kTypeButtons, record_.type);
    CheckChoice(update, kProcessButtons, record_.process);
    CheckChoice(update, kTimeUnitButtons, record_.timeUnit);
    CheckChoice(update, kMeasureButtons, record_.measure);
    return update;
}

FormUpdate ExtraEntryForm::Clicked(int ctrl)
{
    FormUpdate update;
    Choose(kTypeButtons, ctrl, record_.type, update);
    Choose(kProcessButtons, ctrl, record_.process, update);
    Choose(kTimeUnitButtons, ctrl, record_.timeUnit, update);
    Choose(kMeasureButtons, ctrl, record_.measure, update);
    return update;
}

FormUpdate ExtraEntryForm::Ok()
{
    StoreText(Ctrl::Name, record_.name);
    StoreText(Ctrl::Use, record_.useIn);
    StoreText(Ctrl::Comment, record_.comment);
    return EntryForm::Ok();
}

void ExtraEntryForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintExtraDetail(print, printers, record_);
}

}  // namespace kettrel
