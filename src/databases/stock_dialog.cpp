// The windows of the four stock dialogs: each template over a StockForm,
// centred over its owner, the keyboard in the amount.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QAbstractSpinBox>
#include <QTimer>

#include "databases/entry_dialogs.h"
#include "databases/stock_form.h"
#include "model/ingredient_records.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "shell/program_state.h"
#include "ui_extrainventory.h"
#include "ui_hopinventory.h"
#include "ui_maltinventory.h"
#include "ui_yeastinventory.h"

namespace kettrel {

namespace {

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

// Runs the dialog and takes its stock into the record on OK.
template <class Record>
int RunStock(StockDatabase database, const WindowContext& context, Record& record,
             std::vector<std::pair<int, std::string>> names, uint8_t extraMeasure = 0)
{
    FormDialog dialog(context);
    SetUpTemplate(database, &dialog);
    StockForm form(database, record.stock, std::move(names), extraMeasure, context.state.liveSettings,
                   context.prompts);
    dialog.Bind(form, std::nullopt);
    // The amount is what the brewer came to type: the keyboard starts there
    // with its text selected, and goes back there after Add or Subtract is
    // chosen or Set To Zero is answered either way, so a number typed then
    // and Enter add it (or subtract it) rather than reach OK with nothing
    // typed.
    const StockControls controls = StockControlsOf(database);
    if (auto* amount = qobject_cast<QAbstractSpinBox*>(FindControl(&dialog, controls.amount))) {
        const auto keyboardToAmount = [amount] {
            amount->setFocus(Qt::OtherFocusReason);
            amount->selectAll();
        };
        keyboardToAmount();
        // After the click has run its course: an arrow key that chooses moves
        // the keyboard onto its button only after the click, and the question
        // of Set To Zero gives it back to its button when it closes.
        for (const int button : {controls.add, controls.subtract, StockForm::kSetToZero})
            OnClicked(&dialog, button, [amount, keyboardToAmount] { QTimer::singleShot(0, amount, keyboardToAmount); });
    }
    if (RunModal(dialog) != QDialog::Accepted)
        return 0;
    record.stock = form.Stock();
    return 1;
}

std::string Text(std::string_view text)
{
    return std::string(text);
}

}  // namespace

int RunMaltInventoryDialog(const WindowContext& context, MaltRecord& record)
{
    return RunStock(StockDatabase::Malt, context, record,
                    {{1136, Text(TextOf(record.name))}, {1140, Text(TextOf(record.origin))}});
}

int RunHopInventoryDialog(const WindowContext& context, HopRecord& record)
{
    return RunStock(StockDatabase::Hop, context, record,
                    {{1141, Text(TextOf(record.name))}, {1142, Text(TextOf(record.origin))}});
}

int RunExtraInventoryDialog(const WindowContext& context, ExtraRecord& record)
{
    return RunStock(StockDatabase::Extra, context, record, {{1149, Text(TextOf(record.name))}}, record.measure);
}

int RunYeastInventoryDialog(const WindowContext& context, YeastRecord& record)
{
    return RunStock(StockDatabase::Yeast, context, record,
                    {{1157, Text(TextOf(record.lab))},
                     {1141, Text(TextOf(record.name))},
                     {1158, Text(TextOf(record.catalogNumber))}});
}

}  // namespace kettrel
