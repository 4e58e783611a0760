#pragma once
// The stock dialogs' arithmetic: malts, hops, extras and yeasts keep their
// stock in the record (pounds, ounces, the extra's own measure, packages);
// the dialogs show it and take an amount to add or subtract in the units of
// the settings.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kettrel {

struct LiveSettings;

enum class StockDatabase { Malt, Hop, Extra, Yeast };

// The stock as shown ("%0.2f"): malts in pounds, or with metric grain units
// in kilograms (pounds x 453.6 / 1000); hops in the hop weight unit
// (OuncesToDisplay); extras and yeasts as stored.
float StockToDisplay(StockDatabase database, float stock, const LiveSettings& live);

// An amount in the shown unit, in the stored unit: malts with metric grain
// units kilograms x 1000 / 28.3495 / 16 pounds; hops by DisplayToOunces;
// extras and yeasts unchanged.
float AmountToStockUnit(StockDatabase database, float amount, const LiveSettings& live);

// The unit beside the stock and the amount: malts "Lbs" or "Kg"; hops "Oz"
// or "g", in professional mode "Lbs" or "Kg"; extras by their measure
// ("Oz", "Grams", "Lbs", "Tsp(s)", "Tbsp(s)", "Cup(s)", "Units"; nothing for
// a measure outside the list); yeasts "Units".
std::string_view StockUnitLabel(StockDatabase database, const LiveSettings& live, uint8_t extraMeasure);

// The largest amount OK takes as typed, and the largest the spin reaches.
float StockAmountReadMax(StockDatabase database);
float StockAmountSpinMax(StockDatabase database);

inline constexpr int32_t kStockAmountLength = 10;

// The most stock a record keeps, in its stored unit: what a database read
// holds it to (model/ingredient_records.h).
float StockHeldMax(StockDatabase database);

// The stock after OK: the typed amount (0 to the read maximum) or, when the
// text is no such amount, the amount the spin last set; converted to the
// stored unit, then added or subtracted. Stock never goes below 0 here.
// Nothing when an addition would take the stock past StockHeldMax: it is
// refused whole rather than cut, so no amount is lost without a word.
std::optional<float> StockAfterOk(StockDatabase database, float stock, float spunAmount,
                                  const std::string& amountText, bool subtract, const LiveSettings& live);

}  // namespace kettrel
