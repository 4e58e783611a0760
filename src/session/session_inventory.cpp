/*
 * Compares a session's recipe with the ingredient stock and writes the inventory analysis as text
 * lines. InventoryTables loads the stock databases the recipe has entries for, and Stock() hands
 * out their live tables as pointers. AnalyseInventory walks grains, hops, extras and the yeast,
 * matches each entry to the first stock record through the FindXInStock functions, and draws the
 * amount from a running copy of that record's stock, so two entries of one ingredient share one
 * stock. BuildInventoryAnalysis formats those rows in the units the settings choose, marking
 * entries with no stock record.
 */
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

// The underline of every section header, one dash run per tab-separated column.
constexpr const char* kRule = "-----------------------\t------------------\t------------------\t------------------";
// The title's underline is this many dashes.
constexpr std::size_t kTitleRuleLength = 61;
// Hop rows and InventoryHopOrigin keep only the first 12 characters of an origin.
constexpr std::size_t kHopOriginCharacters = 12;
// Turns ounces into grams for the MBU figure in HopBitteringUnits.
constexpr float kGramsPerOunce = 28.35f;

// Compares what TextOf gives for each field, so two fields match on their text.
template <std::size_t N>
bool SameText(const FixedText<N>& a, const FixedText<N>& b)
{
    return TextOf(a) == TextOf(b);
}

// Colours match on their truncated whole part: 3.2 and 3.9 both give 3 and match, 3.9 and 4.0 do
// not. When either side has no whole value (an empty optional), they never match, even when both
// are equal.
bool SameWholeSrm(float a, float b)
{
    const std::optional<int32_t> wa = TruncToInt32(a);
    const std::optional<int32_t> wb = TruncToInt32(b);
    return wa && wb && *wa == *wb;
}

// Index within Used() of the first record that matches, or -1. When the stock holds duplicates,
// only the first is ever found or drawn from.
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
    // Without a record, the row shows no stock and the whole recipe amount as needed.
    bool found = false;
    float stock = 0;
};

// The stock of a table's records in use, used up as entries match.
template <typename Record>
class StockLeft {
public:
    // Copies the stock in Used() order, so an index from FindFirst addresses the same record here.
    // A null table leaves the copy empty, and every Take finds nothing.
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
        // Example: a stock of 5 and two entries of 3 each. The first returns 5 and leaves 2. The
        // second returns 2 and leaves 0, clamped up from -1. Its row then shows 2 in stock and 1
        // needed.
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

// Example: a recipe of 5 against a stock of 2 needs 3. Any stock at or above the recipe amount
// needs 0.
float Needed(float recipe, float stock)
{
    return recipe >= stock ? recipe - stock : 0.0f;
}

// The stock shown is what was left before this entry drew its share. Needed comes from that stock,
// or is the full recipe amount when no record matched.
InventoryRow RowOf(int32_t entry, float recipe, Found found)
{
    InventoryRow row;
    row.entry = entry;
    row.recipe = recipe;
    row.found = found.found;
    row.stock = found.found ? found.stock : 0.0f;
    row.needed = found.found ? Needed(recipe, found.stock) : recipe;
    return row;
}

// One row: recipe, stock, needed, each through `shown`.
template <typename Shown>
std::string Row(const std::string& name, const InventoryRow& row, Shown shown)
{
    // Each figure is seven wide with two decimals. A row with no stock record ends in "  *".
    return Format(row.found ? "%s\t%7.2f\t%7.2f\t%7.2f" : "%s\t%7.2f\t%7.2f\t%7.2f  *", name.c_str(),
                  static_cast<double>(shown(row.recipe)), static_cast<double>(shown(row.stock)),
                  static_cast<double>(shown(row.needed)));
}

// Each section opens with a blank line, its header, then the rule.
void Section(std::vector<std::string>& lines, const char* header)
{
    lines.emplace_back();
    lines.emplace_back(header);
    lines.emplace_back(kRule);
}

// A nonzero hopUnits picks pounds or ounces, zero picks kg or g. Professional mode picks the
// larger unit of each pair.
const char* HopHeader(const LiveSettings& live)
{
    const bool pro = live.professionalMode != 0;
    if (live.hopUnits != 0)
        return pro ? "Hops\tRecipe Lbs\tLbs In Stock\tLbs Needed" : "Hops\tRecipe Oz\tOz In Stock\tOz Needed";
    return pro ? "Hops\tRecipe kg\tkg In Stock\tkg Needed" : "Hops\tRecipe g\tg In Stock\tg Needed";
}

// " - Whole", " - Plug" or " - Pellet"; nothing for another form.
const char* HopFormSuffix(const HopRecord& hop)
{
    static constexpr const char* kForms[] = {" - Whole", " - Plug", " - Pellet"};
    const uint8_t form = HopForm(hop);
    // A form value past the three known forms gives no suffix.
    return form < std::size(kForms) ? kForms[form] : "";
}

// The window's row: name, origin and form.
std::string HopName(const RecipeHopEntry& entry)
{
    // Example: "Name - Origin - Pellet", with the origin cut to 12 characters by
    // InventoryHopOrigin.
    std::string name(TextOf(entry.hop.name));
    name += " - ";
    name += InventoryHopOrigin(entry.hop);
    name += HopFormSuffix(entry.hop);
    return name;
}

// Extras and yeast are shown in their recipe amounts, unconverted.
float Same(float value)
{
    return value;
}

}  // namespace

// Each row's entry is its index in the in-use list, in list order. The yeast counts as one
// package.
InventoryRows AnalyseInventory(const CurrentRecipe& recipe, const InventoryStock& stock)
{
    InventoryRows rows;
    StockLeft<MaltRecord> malts(stock.malts);
    const std::span<const RecipeGrainEntry> grains = ListInUse(recipe.grains, recipe.grainCount);
    for (std::size_t i = 0; i < grains.size(); ++i) {
        const RecipeGrainEntry& grain = grains[i];
        const Found found =
            malts.Take([&](const MaltTable& t) { return FindMaltInStock(t, grain.malt); }, grain.weight);
        rows.grains.push_back(RowOf(static_cast<int32_t>(i), grain.weight, found));
    }
    StockLeft<HopRecord> hops(stock.hops);
    const std::span<const RecipeHopEntry> hopEntries = ListInUse(recipe.hops, recipe.hopCount);
    for (std::size_t i = 0; i < hopEntries.size(); ++i) {
        const RecipeHopEntry& entry = hopEntries[i];
        const Found found = hops.Take([&](const HopTable& t) { return FindHopInStock(t, entry.hop); }, entry.amount);
        rows.hops.push_back(RowOf(static_cast<int32_t>(i), entry.amount, found));
    }
    StockLeft<ExtraRecord> extras(stock.extras);
    const std::span<const RecipeExtraEntry> extraEntries = ListInUse(recipe.extras, recipe.extraCount);
    for (std::size_t i = 0; i < extraEntries.size(); ++i) {
        const RecipeExtraEntry& entry = extraEntries[i];
        const Found found =
            extras.Take([&](const ExtraTable& t) { return FindExtraInStock(t, entry.extra); }, entry.amount);
        rows.extras.push_back(RowOf(static_cast<int32_t>(i), entry.amount, found));
    }
    StockLeft<YeastRecord> yeasts(stock.yeasts);
    const Found found = yeasts.Take([&](const YeastTable& t) { return FindYeastInStock(t, recipe.yeast); }, 1.0f);
    rows.yeast = RowOf(0, 1.0f, found);
    // A package is needed only when none is in stock; part of one will do.
    // A negative or damaged stock counts as none.
    rows.yeast.needed = found.stock > 0.0f ? 0.0f : 1.0f;
    return rows;
}

// Unlike the analysis's hop rows, this name carries no origin.
std::string InventoryHopName(const HopRecord& hop)
{
    return std::string(TextOf(hop.name)) + HopFormSuffix(hop);
}

std::string_view InventoryHopOrigin(const HopRecord& hop)
{
    return TextOf(hop.origin).substr(0, kHopOriginCharacters);
}

// HBU multiplies ounces by the entry's alphaUsed, MBU multiplies grams. Example: 2 oz at an
// alphaUsed of 5 gives 10 HBU, or 56.7 × 5 = 283.5 MBU.
float HopBitteringUnits(float ounces, const RecipeHopEntry& entry, const LiveSettings& live)
{
    const float perAlpha = live.hbuNotMbu != 0 ? ounces : ounces * kGramsPerOunce;
    return perAlpha * entry.alphaUsed;
}

// A malt matches on name, origin, potential (through GravitiesEqual) and whole-number colour.
int32_t FindMaltInStock(const MaltTable& table, const MaltRecord& grain)
{
    return FindFirst(table, [&](const MaltRecord& malt) {
        return SameText(malt.name, grain.name) && SameText(malt.origin, grain.origin) &&
               GravitiesEqual(malt.potential, grain.potential) && SameWholeSrm(malt.color, grain.color);
    });
}

// A hop matches on name, origin and form; alpha does not count.
int32_t FindHopInStock(const HopTable& table, const HopRecord& hop)
{
    return FindFirst(table, [&](const HopRecord& record) {
        return SameText(record.name, hop.name) && SameText(record.origin, hop.origin) &&
               HopForm(record) == HopForm(hop);
    });
}

// An extra matches on name and type.
int32_t FindExtraInStock(const ExtraTable& table, const ExtraRecord& extra)
{
    return FindFirst(table, [&](const ExtraRecord& record) {
        return SameText(record.name, extra.name) && record.type == extra.type;
    });
}

// A yeast must agree on name, lab, catalogue number, type and package.
int32_t FindYeastInStock(const YeastTable& table, const YeastRecord& yeast)
{
    return FindFirst(table, [&](const YeastRecord& record) {
        return SameText(record.name, yeast.name) && SameText(record.lab, yeast.lab) &&
               SameText(record.catalogNumber, yeast.catalogNumber) && record.type == yeast.type &&
               record.package == yeast.package;
    });
}

// Sections come in this order: grains, hops and extras (each only when the recipe has entries),
// the yeast always, then bittering units when showHbu is set and hops exist.
std::vector<std::string> BuildInventoryAnalysis(const CurrentRecipe& recipe, const InventoryStock& stock,
                                                const LiveSettings& live)
{
    const InventoryRows rows = AnalyseInventory(recipe, stock);
    std::vector<std::string> lines;
    lines.emplace_back("Inventory Analysis For Brewing Session");
    lines.emplace_back(kTitleRuleLength, '-');
    if (!rows.grains.empty()) {
        Section(lines, live.grainUnits != 0 ? "Grain/Malt\tRecipe Lbs\tLbs In Stock\tLbs Needed"
                                            : "Grain/Malt\tRecipe kg\tkg In Stock\tkg Needed");
        for (const InventoryRow& row : rows.grains) {
            const MaltRecord& malt = recipe.grains[static_cast<std::size_t>(row.entry)].malt;
            const std::string name = std::string(TextOf(malt.name)) + " - " + std::string(TextOf(malt.origin));
            // Grain weights are held in pounds and converted by the grainUnits setting.
            lines.push_back(Row(name, row, [&](float pounds) { return GrainWeightToShown(pounds, live.grainUnits); }));
        }
    }
    // Runs twice over the same rows. In bittering mode, the recipe, stock and needed figures are
    // each multiplied through this entry's alphaUsed.
    const auto hopRows = [&](bool bittering) {
        for (const InventoryRow& row : rows.hops) {
            const RecipeHopEntry& entry = recipe.hops[static_cast<std::size_t>(row.entry)];
            lines.push_back(Row(HopName(entry), row, [&](float ounces) {
                return bittering ? HopBitteringUnits(ounces, entry, live) : OuncesToDisplay(ounces, live);
            }));
        }
    };
    if (!rows.hops.empty()) {
        Section(lines, HopHeader(live));
        hopRows(false);
    }
    if (!rows.extras.empty()) {
        Section(lines, "Extras\tRecipe\tIn Stock\tNeeded");
        for (const InventoryRow& row : rows.extras)
            lines.push_back(Row(std::string(TextOf(recipe.extras[static_cast<std::size_t>(row.entry)].extra.name)), row,
                                Same));
    }
    // The yeast section appears even when the recipe's yeast matched nothing.
    Section(lines, "Yeast\tRecipe\tIn Stock\tNeeded");
    lines.push_back(Row(std::string(TextOf(recipe.yeast.name)), rows.yeast, Same));
    // The bittering units start again from the full stock: the same rows.
    if (!rows.hops.empty() && live.showHbu != 0) {
        lines.emplace_back();
        Section(lines, live.hbuNotMbu != 0 ? "Hop HBU's\tIn Recipe\tIn Stock\tNeeded"
                                           : "Hop MBU's\tIn Recipe\tIn Stock\tNeeded");
        hopRows(true);
        lines.emplace_back();
    }
    lines.emplace_back();
    return lines;
}

// The malt, hop and extra databases load only when the recipe has entries of that kind; the yeast
// database always loads. Each load problem goes through ReportDatabaseLoad with `reported`.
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

// The pointers refer into this object's tables and are valid only while it lives.
InventoryStock InventoryTables::Stock() const
{
    return {malts_.live.get(), hops_.live.get(), extras_.live.get(), yeasts_.live.get()};
}

}  // namespace kettrel
