#include "databases/stock_rules.h"

#include "model/ingredient_records.h"
#include "model/settings.h"
#include "model/units.h"

namespace kettrel {

namespace {

float F32(double x)
{
    return static_cast<float>(x);
}

}  // namespace

float StockToDisplay(StockDatabase database, float stock, const LiveSettings& live)
{
    switch (database) {
    case StockDatabase::Malt:
        return GrainWeightToShown(stock, live.grainUnits);
    case StockDatabase::Hop: return OuncesToDisplay(stock, live);
    case StockDatabase::Extra:
    case StockDatabase::Yeast: break;
    }
    return stock;
}

float AmountToStockUnit(StockDatabase database, float amount, const LiveSettings& live)
{
    switch (database) {
    case StockDatabase::Malt:
        return ShownToGrainWeight(amount, live.grainUnits);
    case StockDatabase::Hop: return DisplayToOunces(amount, live);
    case StockDatabase::Extra:
    case StockDatabase::Yeast: break;
    }
    return amount;
}

std::string_view StockUnitLabel(StockDatabase database, const LiveSettings& live, uint8_t extraMeasure)
{
    switch (database) {
    case StockDatabase::Malt: return live.grainUnits != 0 ? "Lbs" : "Kg";
    case StockDatabase::Hop:
        if (live.hopUnits != 0)
            return live.professionalMode != 0 ? "Lbs" : "Oz";
        return live.professionalMode != 0 ? "Kg" : "g";
    case StockDatabase::Extra: {
        static constexpr std::string_view kMeasures[] = {"Oz", "Grams", "Lbs", "Tsp(s)", "Tbsp(s)", "Cup(s)", "Units"};
        return extraMeasure < std::size(kMeasures) ? kMeasures[extraMeasure] : std::string_view{};
    }
    case StockDatabase::Yeast: break;
    }
    return "Units";
}

float StockAmountMax(StockDatabase database)
{
    switch (database) {
    case StockDatabase::Malt: return kMaltStockAmountMax;
    case StockDatabase::Hop: return kHopStockAmountMax;
    case StockDatabase::Extra:
    case StockDatabase::Yeast: break;
    }
    return kUnitStockAmountMax;
}

float StockHeldMax(StockDatabase database)
{
    switch (database) {
    case StockDatabase::Malt: return kMaltStockHeld.max;
    case StockDatabase::Hop: return kHopStockHeld.max;
    case StockDatabase::Extra:
    case StockDatabase::Yeast: break;
    }
    return kUnitStockHeld.max;
}

StockAfterOkResult StockAfterOk(StockDatabase database, float stock, float amount, bool subtract,
                                const LiveSettings& live)
{
    using Refusal = StockAfterOkResult::Refusal;
    if (amount > StockAmountMax(database))
        return {Refusal::PastOneEntry, stock};
    const float inStockUnit = AmountToStockUnit(database, amount, live);
    if (inStockUnit <= 0.0f)
        return {Refusal::None, stock};
    if (!subtract) {
        const float sum = F32(double{stock} + double{inStockUnit});
        if (sum > StockHeldMax(database))
            return {Refusal::PastHeldMax, stock};
        return {Refusal::None, sum};
    }
    const float left = F32(double{stock} - double{inStockUnit});
    return {Refusal::None, left < 0.0f ? 0.0f : left};
}

}  // namespace kettrel
