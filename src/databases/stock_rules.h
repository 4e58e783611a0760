#pragma once
// The stock dialogs' arithmetic: malts, hops, extras and yeasts keep their
// stock in the record (pounds, ounces, the extra's own measure, packages);
// the dialogs show it and take an amount to add or subtract in the units of
// the settings.

#include <cstdint>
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

// The most one OK adds or subtracts, typed or reached with the arrows, in
// the unit shown.
float StockAmountMax(StockDatabase database);

inline constexpr int32_t kStockAmountLength = 10;

// The most stock a record keeps, in its stored unit: what a database read
// holds it to (model/ingredient_records.h).
float StockHeldMax(StockDatabase database);

// What OK makes of an amount: the stock it leaves, or why it takes none.
struct StockAfterOkResult {
    enum class Refusal : uint8_t {
        None,
        // More than one entry takes (StockAmountMax).
        PastOneEntry,
        // An addition that would take the stock past StockHeldMax.
        PastHeldMax,
    };
    Refusal refusal = Refusal::None;
    // The stock after OK, as stored; when refused, the stock as it was.
    float stock = 0.0f;

    bool operator==(const StockAfterOkResult&) const = default;
};

// The stock after OK with `amount` (in the unit shown: as typed, or as the
// arrows set it) added or subtracted, converted to the stored unit; stock
// never goes below 0 here. An amount past one entry, or an addition past
// the most a record keeps, is refused whole rather than cut or dropped, so
// that no amount is lost without a word.
StockAfterOkResult StockAfterOk(StockDatabase database, float stock, float amount, bool subtract,
                                const LiveSettings& live);

}  // namespace kettrel
