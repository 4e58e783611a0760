#include "databases/stock_form.h"

#include <limits>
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
    // The field keeps any amount typed, for OK to take or refuse aloud: put
    // back when the field is left, an amount past one entry would reach OK
    // as the amount before it and be dropped without a word.
    AddField(NumberField(controls_.amount, 0.0f, std::numeric_limits<float>::max(), 1.0f, kStockFormat)
                 .SpinWithin(0.0f, StockAmountMax(database))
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

std::string StockForm::InShownUnit(float figure) const
{
    std::string shown = FloatFieldText(kStockFormat, figure);
    const std::string_view unit = StockUnitLabel(database_, live_, extraMeasure_);
    if (!unit.empty())
        shown += " " + std::string(unit);
    return shown;
}

FormUpdate StockForm::Ok()
{
    using Refusal = StockAfterOkResult::Refusal;
    const StockAfterOkResult after = StockAfterOk(database_, stock_, amount_, subtract_, live_);
    std::string refusal;
    switch (after.refusal) {
    case Refusal::None:
        stock_ = after.stock;
        return Form::Ok();
    case Refusal::PastOneEntry:
        refusal = "Kettrel adds or subtracts at most " + InShownUnit(StockAmountMax(database_)) +
                  " in one entry. The stock is unchanged.\n\nEnter a smaller amount and the rest in another "
                  "entry, or Cancel.";
        break;
    case Refusal::PastHeldMax:
        // Cut to the most a record keeps, the amount would be lost without a word.
        refusal = "Adding this amount would take the stock of this item above " +
                  InShownUnit(StockToDisplay(database_, StockHeldMax(database_), live_)) +
                  ", the most Kettrel keeps of an item. The stock is unchanged.\n\nEnter a smaller amount, or "
                  "Cancel.";
        break;
    }
    prompts_.Message(refusal, "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
    return {};
}

}  // namespace kettrel
