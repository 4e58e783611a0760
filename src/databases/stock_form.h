#pragma once
// The stock dialogs of malts, hops, extras and yeasts without their window:
// the record named by read-only texts, its stock in the units of the
// settings, and an amount to add or subtract; "Set To Zero" empties the stock
// after a question. OK hands back the new stock (stock_rules.h), Cancel
// leaves it as it was; an amount past the most one entry takes, or an
// addition that would take the stock past the most a record keeps, is
// refused with a message and the dialog stays open.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "databases/stock_rules.h"
#include "model/form.h"

namespace kettrel {

class Prompts;

// The controls of each database's template; 0 for a unit label it has not
// (the yeast template names its unit, "Units", itself).
struct StockControls {
    int stock;
    int stockUnit;
    int add;
    int subtract;
    int amount;
    int amountUnit;
};
StockControls StockControlsOf(StockDatabase database);

class StockForm final : public Form {
public:
    static constexpr int kSetToZero = 1496;

    // `names`: the identifying texts by control id. `extraMeasure` names the
    // unit of an extra's stock.
    StockForm(StockDatabase database, float stock, std::vector<std::pair<int, std::string>> names,
              uint8_t extraMeasure, const LiveSettings& live, Prompts& prompts);

    // The stock as it stands (after OK, as stored).
    float Stock() const { return stock_; }

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Ok() override;

private:
    void ShowStock(FormUpdate& update);
    // A figure in the unit shown beside the amount, as a message names it.
    std::string InShownUnit(float figure) const;

    StockDatabase database_;
    StockControls controls_;
    std::vector<std::pair<int, std::string>> names_;
    uint8_t extraMeasure_;
    Prompts& prompts_;
    float stock_;
    // The amount in the shown unit, as typed or stepped.
    float amount_ = 0.0f;
    bool subtract_ = false;
};

}  // namespace kettrel
