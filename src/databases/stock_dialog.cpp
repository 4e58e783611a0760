#include "databases/stock_dialog.h"

#include "databases/entry_dialogs.h"
#include "databases/entry_form_dialog.h"
#include "databases/ingredient_records.h"
#include "model/program_state.h"
#include "platform/controls.h"
#include "platform/numeric_edit.h"
#include "platform/window_geometry.h"
#include "shell/prompts.h"
#include "ui_extrainventory.h"
#include "ui_hopinventory.h"
#include "ui_maltinventory.h"
#include "ui_yeastinventory.h"

namespace kettrel {

namespace {

constexpr int kSetToZeroButton = 1496;
constexpr const char* kStockFormat = "%0.2f";
constexpr const char* kSetToZeroQuestion =
    "You are about to set the inventory amount for this item to Zero.\n\nDo you really want to do this?\n";

// The controls of each database's template; 0 for a unit label it has not.
struct StockControls {
    int stock;
    int stockUnit;
    int add;
    int subtract;
    int amount;
    int amountUnit;
};

StockControls ControlsOf(StockDatabase database)
{
    switch (database) {
    case StockDatabase::Malt: return {1139, 1237, 3313, 3314, 1137, 1236};
    case StockDatabase::Hop: return {1143, 1238, 1144, 1145, 1146, 1237};
    case StockDatabase::Extra: return {1151, 0, 1152, 1153, 1154, 1156};
    case StockDatabase::Yeast: break;
    }
    // The yeast template names its unit, "Units", itself.
    return {1159, 0, 1160, 1161, 1162, 0};
}

void SetUpTemplate(StockDatabase database, QDialog* dialog)
{
    switch (database) {
    case StockDatabase::Malt: Ui::MALTINVENTORY().setupUi(dialog); return;
    case StockDatabase::Hop: Ui::HOPINVENTORY().setupUi(dialog); return;
    case StockDatabase::Extra: Ui::EXTRAINVENTORY().setupUi(dialog); return;
    case StockDatabase::Yeast: break;
    }
    Ui::YEASTINVENTORY().setupUi(dialog);
}

}  // namespace

StockDialog::StockDialog(StockDatabase database, ProgramState& state, Prompts& prompts, QWidget* owner, float stock,
                         const std::vector<std::pair<int, std::string>>& names, uint8_t extraMeasure)
    : QDialog(owner), database_(database), state_(state), prompts_(prompts), stock_(stock)
{
    SetUpTemplate(database_, this);
    const StockControls c = ControlsOf(database_);
    const LiveSettings& live = state_.liveSettings;

    SetFieldFloat(this, c.amount, amount_, kStockFormat);
    CheckControl(this, c.add, true);
    CheckControl(this, c.subtract, false);
    for (const auto& [id, text] : names) {
        SetControlText(this, id, text);
        UseFieldColours(this, {id}, kNonEditableTextColours, live);
    }
    const std::string unit(StockUnitLabel(database_, live, extraMeasure));
    for (const int label : {c.stockUnit, c.amountUnit}) {
        if (label != 0)
            SetControlText(this, label, unit);
    }
    ShowStock();
    UseFieldColours(this, {c.stock}, kNonEditableNumericsColours, live);
    UseFieldColours(this, {c.amount}, kEditableEntryColours, live);

    OnClicked(this, c.add, [this] { subtract_ = false; });
    OnClicked(this, c.subtract, [this] { subtract_ = true; });
    OnSpin(this, c.amount, [this, c](int direction) {
        SpinFloatField(this, c.amount, amount_, 0.0f, StockAmountSpinMax(database_), 1.0f, kStockAmountLength,
                       direction, kStockFormat);
    });
    OnClicked(this, kSetToZeroButton, [this] { SetToZero(); });
    OnClicked(this, kEntryOkButton, [this] { Accept(); });
    OnClicked(this, kEntryCancelButton, [this] { reject(); });
    CentreOverActiveWindow(this, owner, state_);
}

void StockDialog::ShowStock()
{
    SetFieldFloat(this, ControlsOf(database_).stock, StockToDisplay(database_, stock_, state_.liveSettings),
                  kStockFormat);
}

void StockDialog::SetToZero()
{
    if (prompts_.Message(kSetToZeroQuestion, "Kettrel", MessageButtons::YesNo, MessageIcon::Question) !=
        MessageAnswer::Yes)
        return;
    stock_ = 0.0f;
    ShowStock();
}

void StockDialog::Accept()
{
    stock_ = StockAfterOk(database_, stock_, amount_, ControlText(this, ControlsOf(database_).amount), subtract_,
                          state_.liveSettings);
    accept();
}

namespace {

// Runs the dialog and takes its stock into the record on OK.
template <class Record>
int RunStock(StockDatabase database, ProgramState& state, Prompts& prompts, QWidget* owner, Record& record,
             const std::vector<std::pair<int, std::string>>& names, uint8_t extraMeasure = 0)
{
    StockDialog dialog(database, state, prompts, owner, record.stock, names, extraMeasure);
    if (RunModal(dialog) != QDialog::Accepted)
        return 0;
    record.stock = dialog.Stock();
    return 1;
}

std::string Text(std::string_view text)
{
    return std::string(text);
}

}  // namespace

int RunMaltInventoryDialog(ProgramState& state, Prompts& prompts, QWidget* owner, MaltRecord& record)
{
    return RunStock(StockDatabase::Malt, state, prompts, owner, record,
                    {{1136, Text(TextOf(record.name))}, {1140, Text(TextOf(record.origin))}});
}

int RunHopInventoryDialog(ProgramState& state, Prompts& prompts, QWidget* owner, HopRecord& record)
{
    return RunStock(StockDatabase::Hop, state, prompts, owner, record,
                    {{1141, Text(TextOf(record.name))}, {1142, Text(TextOf(record.origin))}});
}

int RunExtraInventoryDialog(ProgramState& state, Prompts& prompts, QWidget* owner, ExtraRecord& record)
{
    return RunStock(StockDatabase::Extra, state, prompts, owner, record, {{1149, Text(TextOf(record.name))}},
                    record.measure);
}

int RunYeastInventoryDialog(ProgramState& state, Prompts& prompts, QWidget* owner, YeastRecord& record)
{
    return RunStock(StockDatabase::Yeast, state, prompts, owner, record,
                    {{1157, Text(TextOf(record.lab))},
                     {1141, Text(TextOf(record.name))},
                     {1158, Text(TextOf(record.catalogNumber))}});
}

}  // namespace kettrel
