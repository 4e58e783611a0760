#include "session/session_inventory.h"

#include <span>
#include <string_view>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "base/prompts.h"
#include "model/current_recipe.h"
#include "model/gravity.h"
#include "model/settings.h"
#include "model/units.h"

namespace kettrel {

namespace {

constexpr const char* kRule = "-----------------------\t------------------\t------------------\t------------------";
constexpr std::size_t kTitleRuleLength = 61;
constexpr std::size_t kHopOriginCharacters = 12;
constexpr float kGramsPerOunce = 28.35f;

template <std::size_t N>
bool SameText(const FixedText<N>& a, const FixedText<N>& b)
{
    return TextOf(a) == TextOf(b);
}

bool SameWholeSrm(float a, float b)
{
    const std::optional<int32_t> wa = TruncToInt32(a);
    const std::optional<int32_t> wb = TruncToInt32(b);
    return wa && wb && *wa == *wb;
}

template <typename Record, typename Match>
int32_t FindFirst(const DatabaseTable<Record>& table, Match match)
{
    const std::span<const Record> used = table.Used();
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (match(used[i]))
            return static_cast<int32_t>(i);
    }
    return -1;
}

// What a row shows of the stock: none (no record), or the stock the
// ingredient found.
struct Found {
    bool found = false;
    float stock = 0;
};

// The stock of a table's records in use, used up as entries match.
template <typename Record>
class StockLeft {
public:
    explicit StockLeft(const DatabaseTable<Record>* table) : table_(table)
    {
        if (table_ == nullptr)
            return;
        for (const Record& record : table_->Used())
            stock_.push_back(record.stock);
    }

    // The matching record's stock before the amount came off it; nothing
    // when no record matches.
    template <typename Find>
    Found Take(Find find, float amount)
    {
        if (table_ == nullptr)
            return {};
        const int32_t i = find(*table_);
        if (i < 0)
            return {};
        float& left = stock_[static_cast<std::size_t>(i)];
        const float before = left;
        const float after = left - amount;
        // Not a number (a damaged amount) counts as nothing left.
        left = after >= 0.0f ? after : 0.0f;
        return {true, before};
    }

private:
    const DatabaseTable<Record>* table_;
    std::vector<float> stock_;
};

float Needed(float recipe, float stock)
{
    return recipe >= stock ? recipe - stock : 0.0f;
}

// One row: recipe, stock, needed; without a record, the recipe amount is
// needed.
std::string Row(const std::string& name, float recipe, Found found, float needed)
{
    if (!found.found)
        return Format("%s\t%7.2f\t%7.2f\t%7.2f  *", name.c_str(), static_cast<double>(recipe), 0.0,
                      static_cast<double>(recipe));
    return Format("%s\t%7.2f\t%7.2f\t%7.2f", name.c_str(), static_cast<double>(recipe),
                  static_cast<double>(found.stock), static_cast<double>(needed));
}

void Section(std::vector<std::string>& lines, const char* header)
{
    lines.emplace_back();
    lines.emplace_back(header);
    lines.emplace_back(kRule);
}

const char* HopHeader(const LiveSettings& live)
{
    const bool pro = live.professionalMode != 0;
    if (live.hopUnits != 0)
        return pro ? "Hops\tRecipe Lbs\tLbs In Stock\tLbs Needed" : "Hops\tRecipe Oz\tOz In Stock\tOz Needed";
    return pro ? "Hops\tRecipe kg\tkg In Stock\tkg Needed" : "Hops\tRecipe g\tg In Stock\tg Needed";
}

std::string HopName(const RecipeHopEntry& entry)
{
    static constexpr const char* kForms[] = {" - Whole", " - Plug", " - Pellet"};
    const uint8_t form = HopForm(entry.hop);
    const std::string_view origin = TextOf(entry.hop.origin).substr(0, kHopOriginCharacters);
    std::string name(TextOf(entry.hop.name));
    name += " - ";
    name += origin;
    if (form < std::size(kForms))
        name += kForms[form];
    return name;
}

void GrainRows(const CurrentRecipe& recipe, const InventoryStock& stock, const LiveSettings& live,
               std::vector<std::string>& lines)
{
    const std::span<const RecipeGrainEntry> grains = ListInUse(recipe.grains, recipe.grainCount);
    if (grains.empty())
        return;
    Section(lines, live.grainUnits != 0 ? "Grain/Malt\tRecipe Lbs\tLbs In Stock\tLbs Needed"
                                        : "Grain/Malt\tRecipe kg\tkg In Stock\tkg Needed");
    StockLeft<MaltRecord> left(stock.malts);
    for (const RecipeGrainEntry& grain : grains) {
        const Found found =
            left.Take([&](const MaltTable& t) { return FindMaltInStock(t, grain.malt); }, grain.weight);
        const std::string name = std::string(TextOf(grain.malt.name)) + " - " + std::string(TextOf(grain.malt.origin));
        const auto shown = [&](float pounds) { return GrainWeightToShown(pounds, live.grainUnits); };
        lines.push_back(Row(name, shown(grain.weight), {found.found, shown(found.stock)},
                            shown(Needed(grain.weight, found.stock))));
    }
}

// The hop rows: in the hop weight unit, or (bittering) in HBU or MBU.
void HopRows(const CurrentRecipe& recipe, const InventoryStock& stock, const LiveSettings& live, bool bittering,
             std::vector<std::string>& lines)
{
    StockLeft<HopRecord> left(stock.hops);
    for (const RecipeHopEntry& entry : ListInUse(recipe.hops, recipe.hopCount)) {
        const Found found = left.Take([&](const HopTable& t) { return FindHopInStock(t, entry.hop); }, entry.amount);
        const auto shown = [&](float ounces) {
            if (!bittering)
                return OuncesToDisplay(ounces, live);
            const float perAlpha = live.hbuNotMbu != 0 ? ounces : ounces * kGramsPerOunce;
            return perAlpha * entry.alphaUsed;
        };
        lines.push_back(Row(HopName(entry), shown(entry.amount), {found.found, shown(found.stock)},
                            shown(Needed(entry.amount, found.stock))));
    }
}

void ExtraRows(const CurrentRecipe& recipe, const InventoryStock& stock, std::vector<std::string>& lines)
{
    const std::span<const RecipeExtraEntry> extras = ListInUse(recipe.extras, recipe.extraCount);
    if (extras.empty())
        return;
    Section(lines, "Extras\tRecipe\tIn Stock\tNeeded");
    StockLeft<ExtraRecord> left(stock.extras);
    for (const RecipeExtraEntry& entry : extras) {
        const Found found =
            left.Take([&](const ExtraTable& t) { return FindExtraInStock(t, entry.extra); }, entry.amount);
        lines.push_back(Row(std::string(TextOf(entry.extra.name)), entry.amount, found, Needed(entry.amount, found.stock)));
    }
}

void YeastRow(const CurrentRecipe& recipe, const InventoryStock& stock, std::vector<std::string>& lines)
{
    Section(lines, "Yeast\tRecipe\tIn Stock\tNeeded");
    StockLeft<YeastRecord> left(stock.yeasts);
    const Found found = left.Take([&](const YeastTable& t) { return FindYeastInStock(t, recipe.yeast); }, 1.0f);
    // A package is needed only when none is in stock; part of one will do.
    // A negative or damaged stock counts as none.
    const float needed = found.stock > 0.0f ? 0.0f : 1.0f;
    lines.push_back(Row(std::string(TextOf(recipe.yeast.name)), 1.0f, found, needed));
}

}  // namespace

int32_t FindMaltInStock(const MaltTable& table, const MaltRecord& grain)
{
    return FindFirst(table, [&](const MaltRecord& malt) {
        return SameText(malt.name, grain.name) && SameText(malt.origin, grain.origin) &&
               GravitiesEqual(malt.potential, grain.potential) && SameWholeSrm(malt.color, grain.color);
    });
}

int32_t FindHopInStock(const HopTable& table, const HopRecord& hop)
{
    return FindFirst(table, [&](const HopRecord& record) {
        return SameText(record.name, hop.name) && SameText(record.origin, hop.origin) &&
               HopForm(record) == HopForm(hop);
    });
}

int32_t FindExtraInStock(const ExtraTable& table, const ExtraRecord& extra)
{
    return FindFirst(table, [&](const ExtraRecord& record) {
        return SameText(record.name, extra.name) && record.type == extra.type;
    });
}

int32_t FindYeastInStock(const YeastTable& table, const YeastRecord& yeast)
{
    return FindFirst(table, [&](const YeastRecord& record) {
        return SameText(record.name, yeast.name) && SameText(record.lab, yeast.lab) &&
               SameText(record.catalogNumber, yeast.catalogNumber) && record.type == yeast.type &&
               record.package == yeast.package;
    });
}

std::vector<std::string> BuildInventoryAnalysis(const CurrentRecipe& recipe, const InventoryStock& stock,
                                                const LiveSettings& live)
{
    std::vector<std::string> lines;
    lines.emplace_back("Inventory Analysis For Brewing Session");
    lines.emplace_back(kTitleRuleLength, '-');
    GrainRows(recipe, stock, live, lines);
    const bool hops = !ListInUse(recipe.hops, recipe.hopCount).empty();
    if (hops) {
        Section(lines, HopHeader(live));
        HopRows(recipe, stock, live, false, lines);
    }
    ExtraRows(recipe, stock, lines);
    YeastRow(recipe, stock, lines);
    if (hops && live.showHbu != 0) {
        lines.emplace_back();
        Section(lines, live.hbuNotMbu != 0 ? "Hop HBU's\tIn Recipe\tIn Stock\tNeeded"
                                           : "Hop MBU's\tIn Recipe\tIn Stock\tNeeded");
        HopRows(recipe, stock, live, true, lines);
        lines.emplace_back();
    }
    lines.emplace_back();
    return lines;
}

InventoryTables::InventoryTables(const CurrentRecipe& recipe, const std::string& programFolder,
                                 DatabaseProblemsReported& reported, Prompts& prompts)
{
    if (!ListInUse(recipe.grains, recipe.grainCount).empty())
        ReportDatabaseLoad(LoadMaltDatabase(malts_, programFolder), reported, prompts);
    if (!ListInUse(recipe.hops, recipe.hopCount).empty())
        ReportDatabaseLoad(LoadHopDatabase(hops_, programFolder), reported, prompts);
    if (!ListInUse(recipe.extras, recipe.extraCount).empty())
        ReportDatabaseLoad(LoadExtraDatabase(extras_, programFolder), reported, prompts);
    ReportDatabaseLoad(LoadYeastDatabase(yeasts_, programFolder), reported, prompts);
}

InventoryTables::~InventoryTables() = default;

InventoryStock InventoryTables::Stock() const
{
    return {malts_.live.get(), hops_.live.get(), extras_.live.get(), yeasts_.live.get()};
}

}  // namespace kettrel
