#include "databases/stock_form.h"

#include <optional>
#include <string_view>

#include "base/prompts.h"
#include "databases/entry_field_rules.h"
#include "model/numeric_fields.h"

namespace kettrel {

namespace {

constexpr const char* kStockFormat = "%0.2f";
constexpr const char* kSetToZeroQuestion =
    "You are about to set the inventory amount for this item to Zero.\n\nDo you really want to do this?\n";

}  // namespace

StockControls StockControlsOf(StockDatabase database)
{
    switch (database) {
    case StockDatabase::Malt: return {1139, 1237, 3313, 3314, 1137, 1236};
    case StockDatabase::Hop: return {1143, 1238, 1144, 1145, 1146, 1237};
    case StockDatabase::Extra: return {1151, 0, 1152, 1153, 1154, 1156};
    case StockDatabase::Yeast: break;
    }
    return {1159, 0, 1160, 1161, 1162, 0};
}

StockForm::StockForm(StockDatabase database, float stock, std::vector<std::pair<int, std::string>> names,
                     uint8_t extraMeasure, const LiveSettings& live, Prompts& prompts)
    : Form(live, Frame{kEntryOkButton, kEntryCancelButton, 0, 0, 0}),
      database_(database),
      controls_(StockControlsOf(database)),
      names_(std::move(names)),
      extraMeasure_(extraMeasure),
      prompts_(prompts),
      stock_(stock)
{
    for (const auto& name : names_)
        AddText(TextField(name.first, 0).Colours(kNonEditableTextColours));
    AddText(TextField(controls_.stock, 0).Colours(kNonEditableNumericsColours));
    AddField(NumberField(controls_.amount, 0.0f, StockAmountReadMax(database), 1.0f, kStockFormat)
                 .SpinWithin(0.0f, StockAmountSpinMax(database))
                 .ReadLength(kStockAmountLength)
                 .Colours(kEditableEntryColours),
             amount_);
}

void StockForm::ShowStock(FormUpdate& update)
{
    PutText(controls_.stock, FloatFieldText(kStockFormat, StockToDisplay(database_, stock_, live_)), update);
}

FormUpdate StockForm::Open()
{
    FormUpdate update;
    ShowField(controls_.amount, update);
    update.Check(controls_.add, true);
    update.Check(controls_.subtract, false);
    for (const auto& [ctrl, text] : names_)
        PutText(ctrl, text, update);
    const std::string unit(StockUnitLabel(database_, live_, extraMeasure_));
    for (const int label : {controls_.stockUnit, controls_.amountUnit}) {
        if (label != 0)
            PutText(label, unit, update);
    }
    ShowStock(update);
    return update;
}

FormUpdate StockForm::Clicked(int ctrl)
{
    FormUpdate update;
    if (ctrl == controls_.add) {
        subtract_ = false;
    } else if (ctrl == controls_.subtract) {
        subtract_ = true;
    } else if (ctrl == kSetToZero) {
        if (prompts_.Message(kSetToZeroQuestion, "Kettrel", MessageButtons::YesNo, MessageIcon::Question) ==
            MessageAnswer::Yes) {
            stock_ = 0.0f;
            ShowStock(update);
        }
    }
    return update;
}

FormUpdate StockForm::Ok()
{
    const std::optional<float> after =
        StockAfterOk(database_, stock_, amount_, Text(controls_.amount), subtract_, live_);
    if (!after) {
        // Cut to the most a record keeps, the amount would be lost without a word.
        std::string most = FloatFieldText(kStockFormat, StockToDisplay(database_, StockHeldMax(database_), live_));
        const std::string_view unit = StockUnitLabel(database_, live_, extraMeasure_);
        if (!unit.empty())
            most += " " + std::string(unit);
        prompts_.Message("Adding this amount would take the stock of this item above " + most +
                             ", the most Kettrel keeps of an item. The stock is unchanged.\n\nEnter a smaller "
                             "amount, or Cancel.",
                         "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
        return {};
    }
    stock_ = *after;
    return Form::Ok();
}

}  // namespace kettrel
