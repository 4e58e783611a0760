#pragma once
// The stock dialogs of malts, hops, extras and yeasts: the record named by
// read-only texts, its stock in the units of the settings, and an amount to
// add or subtract; "Set To Zero" empties the stock after a question. OK
// hands back the new stock, Cancel leaves it as it was.

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

#include "databases/stock_rules.h"

namespace kettrel {

class Prompts;
struct ProgramState;

class StockDialog : public QDialog {
public:
    // `names`: the identifying texts by control id. `extraMeasure` names the
    // unit of an extra's stock.
    StockDialog(StockDatabase database, ProgramState& state, Prompts& prompts, QWidget* owner, float stock,
                const std::vector<std::pair<int, std::string>>& names, uint8_t extraMeasure = 0);

    // The stock as it stands (after OK, as stored).
    float Stock() const { return stock_; }

private:
    void ShowStock();
    void SetToZero();
    void Accept();

    StockDatabase database_;
    ProgramState& state_;
    Prompts& prompts_;
    float stock_;
    // The amount the spin arrows last set, in the shown unit.
    float amount_ = 0;
    bool subtract_ = false;
};

}  // namespace kettrel
