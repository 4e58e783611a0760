#include "databases/list_lines.h"

#include <charconv>

#include "base/numeric.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/units.h"

namespace kettrel {

namespace {

constexpr std::string_view kNotNamed = "N/A";

template <std::size_t N>
std::string_view Named(const std::array<std::string_view, N>& names, std::size_t value)
{
    return value < N ? names[value] : kNotNamed;
}

// The stock column after its tab: the amount, or the no-stock text for a
// stock of zero or less (a NaN stock included).
void AppendStock(std::string& line, float stock, double shown)
{
    line += '\t';
    if (stock > 0.0f)
        line += Format("%7.2f", shown);
    else
        line += kNoStockText;
}

// Records 0 to count - 1 that `shown` accepts, each as its line.
template <typename Record, typename Shown, typename LineOf>
int32_t AppendLines(std::vector<std::string>& lines, const DatabaseTable<Record>& table, Shown shown, LineOf lineOf)
{
    int32_t added = 0;
    for (const Record& record : table.Used()) {
        if (!shown(record))
            continue;
        lines.push_back(lineOf(record));
        ++added;
    }
    return added;
}

// The in-stock test skips only an amount of exactly zero.
bool HiddenAsOutOfStock(float stock, uint8_t inStockOnly)
{
    return inStockOnly != 0 && stock == 0.0f;
}

// Filter 1 is everything; filters 2 onwards pick the value at that position.
template <std::size_t N>
bool FilterAccepts(int32_t filter, const std::array<uint8_t, N>& valueOfFilter, uint8_t value)
{
    if (filter == 1)
        return true;
    if (filter < 2 || static_cast<std::size_t>(filter - 2) >= N)
        return false;
    return valueOfFilter[static_cast<std::size_t>(filter - 2)] == value;
}

}  // namespace

// ---------------------------------------------------------------- texts

std::string_view HopTypeText(uint8_t type)
{
    static constexpr std::array<std::string_view, 4> kNames = {kNotNamed, "Bittering", "Aroma", "Bittering/Aroma"};
    return Named(kNames, type);
}

std::string_view HopFormText(uint8_t form)
{
    static constexpr std::array<std::string_view, 3> kNames = {"Whole", "Plug", "Pellet"};
    return Named(kNames, form);
}

std::string_view YeastTypeText(uint8_t type)
{
    static constexpr std::array<std::string_view, 4> kNames = {"Ale", "Lager", "Wine", "Champagne"};
    return Named(kNames, type);
}

std::string_view YeastPackageText(uint8_t package)
{
    static constexpr std::array<std::string_view, 3> kNames = {"Dry", "Liquid", "Agar"};
    return Named(kNames, package);
}

std::string_view ExtraTypeText(uint8_t type)
{
    static constexpr std::array<std::string_view, 6> kNames = {"Spice", "Fruit", "Coffee",
                                                               "Other", "Fining", "Herb"};
    return Named(kNames, type);
}

std::string_view StyleTypeText(uint8_t type)
{
    static constexpr std::array<std::string_view, 6> kNames = {"Ale", "Lager", "Cider",
                                                               "Mead", "Sake", "Ale/Lager"};
    return Named(kNames, type);
}

StyleNumberText StyleNumberOf(const StyleRecord& style)
{
    // "%02d" by hand: the sorts build this text for every comparison.
    StyleNumberText text;
    char* out = text.bytes.data();
    const int number = style.categoryNumber;
    if (number >= 0 && number < 10)
        *out++ = '0';
    out = std::to_chars(out, text.bytes.data() + text.bytes.size(), number).ptr;
    *out++ = '-';
    const char letter = style.subCategoryLetter[0];
    *out++ = letter != '\0' ? letter : '?';
    *out++ = '\t';
    text.size = static_cast<std::size_t>(out - text.bytes.data());
    return text;
}

// ---------------------------------------------------------------- lines

std::string FormatMaltListLine(const MaltRecord& malt, const LiveSettings& live)
{
    std::string line;
    line.reserve(160);
    line += TextOf(malt.name);
    line += '\t';
    line += TextOf(malt.origin);
    line += '\t';
    const int decimals = live.potentialUnit == 0 ? SgDecimals(live) : PlatoDecimals(live);
    const float potential = PotentialToGravityDisplayRefrMalt(malt.potential, malt.moisture, malt.coarseGrindYield,
                                                              malt.type, malt.mustMash, live);
    line += Format("%7.*f\t%5.0f", decimals, static_cast<double>(potential),
                   static_cast<double>(ColorToDisplay(malt.color, live)));
    const double pounds = malt.stock;
    AppendStock(line, malt.stock, live.grainUnits != 0 ? pounds : pounds * kGramsPerPound / 1000.0);
    return line;
}

std::string FormatHopListLine(const HopRecord& hop, const LiveSettings& live)
{
    std::string line;
    line.reserve(160);
    line += TextOf(hop.name);
    line += '\t';
    line += TextOf(hop.origin);
    line += Format("\t%7.2f\t", static_cast<double>(hop.alpha));
    line += HopTypeText(hop.type);
    AppendStock(line, hop.stock, OuncesToDisplay(hop.stock, live));
    line += '\t';
    line += HopFormText(HopForm(hop));
    return line;
}

std::string FormatYeastListLine(const YeastRecord& yeast)
{
    std::string line;
    line.reserve(160);
    line += TextOf(yeast.lab);
    line += '\t';
    line += TextOf(yeast.catalogNumber);
    line += '\t';
    line += TextOf(yeast.name);
    line += '\t';
    line += YeastTypeText(yeast.type);
    line += '\t';
    line += YeastPackageText(yeast.package);
    AppendStock(line, yeast.stock, yeast.stock);
    return line;
}

std::string FormatWaterProfileListLine(const WaterProfileRecord& water)
{
    std::string line(TextOf(water.name));
    line += Format("\t%06.1f\t%06.1f\t%06.1f\t%06.1f\t%06.1f\t%06.1f", static_cast<double>(water.calcium),
                   static_cast<double>(water.magnesium), static_cast<double>(water.sodium),
                   static_cast<double>(water.sulfate), static_cast<double>(water.chloride),
                   static_cast<double>(water.bicarbonate));
    return line;
}

std::string FormatExtraListLine(const ExtraRecord& extra)
{
    std::string line;
    line.reserve(340);
    line += TextOf(extra.name);
    line += '\t';
    line += ExtraTypeText(extra.type);
    line += '\t';
    line += TextOf(extra.useIn);
    AppendStock(line, extra.stock, extra.stock);
    return line;
}

std::string FormatStyleListLine(const StyleRecord& style)
{
    std::string line(StyleNumberOf(style).View());
    line += TextOf(style.categoryName);
    line += '\t';
    line += TextOf(style.styleName);
    line += '\t';
    line += StyleTypeText(style.type);
    line += '\t';
    return line;
}

// ---------------------------------------------------------------- filling

bool MaltShownByFilters(const MaltRecord& malt, int32_t filter, uint8_t inStockOnly)
{
    static constexpr std::array<uint8_t, 4> kTypes = {kMaltTypeGrain, kMaltTypeExtract, kMaltTypeSugar,
                                                      kMaltTypeOther};
    return !HiddenAsOutOfStock(malt.stock, inStockOnly) && FilterAccepts(filter, kTypes, malt.type);
}

bool HopShownByFilters(const HopRecord& hop, int32_t filter, uint8_t inStockOnly)
{
    static constexpr std::array<uint8_t, 3> kForms = {kHopFormWhole, kHopFormPlug, kHopFormPellet};
    return !HiddenAsOutOfStock(hop.stock, inStockOnly) && FilterAccepts(filter, kForms, HopForm(hop));
}

bool YeastShownByFilters(const YeastRecord& yeast, int32_t filter, uint8_t inStockOnly)
{
    static constexpr std::array<uint8_t, 4> kTypes = {kYeastTypeAle, kYeastTypeLager, kYeastTypeWine,
                                                      kYeastTypeChampagne};
    return !HiddenAsOutOfStock(yeast.stock, inStockOnly) && FilterAccepts(filter, kTypes, yeast.type);
}

bool ExtraShownByFilters(const ExtraRecord& extra, int32_t filter, uint8_t inStockOnly)
{
    // The filters number fining before other, unlike the types.
    static constexpr std::array<uint8_t, 6> kTypes = {kExtraTypeSpice,  kExtraTypeFruit, kExtraTypeCoffee,
                                                      kExtraTypeFining, kExtraTypeOther, kExtraTypeHerb};
    return !HiddenAsOutOfStock(extra.stock, inStockOnly) && FilterAccepts(filter, kTypes, extra.type);
}

int32_t FillMaltDatabaseList(std::vector<std::string>& lines, const MaltTable& table, int32_t filter,
                             uint8_t inStockOnly, const LiveSettings& live)
{
    lines.clear();
    return AppendLines(
        lines, table, [&](const MaltRecord& m) { return MaltShownByFilters(m, filter, inStockOnly); },
        [&](const MaltRecord& m) { return FormatMaltListLine(m, live); });
}

int32_t FillHopDatabaseList(std::vector<std::string>& lines, const HopTable& table, int32_t filter,
                            uint8_t inStockOnly, const LiveSettings& live)
{
    lines.clear();
    return AppendLines(
        lines, table, [&](const HopRecord& h) { return HopShownByFilters(h, filter, inStockOnly); },
        [&](const HopRecord& h) { return FormatHopListLine(h, live); });
}

int32_t FillYeastDatabaseList(std::vector<std::string>& lines, const YeastTable& table, int32_t filter,
                              uint8_t inStockOnly)
{
    lines.clear();
    return AppendLines(
        lines, table, [&](const YeastRecord& y) { return YeastShownByFilters(y, filter, inStockOnly); },
        FormatYeastListLine);
}

int32_t FillExtraDatabaseList(std::vector<std::string>& lines, const ExtraTable& table, int32_t filter,
                              uint8_t inStockOnly)
{
    lines.clear();
    return AppendLines(
        lines, table, [&](const ExtraRecord& e) { return ExtraShownByFilters(e, filter, inStockOnly); },
        FormatExtraListLine);
}

int32_t FillWaterProfileDatabaseList(std::vector<std::string>& lines, const WaterProfileTable& table)
{
    return AppendLines(
        lines, table, [](const WaterProfileRecord&) { return true; }, FormatWaterProfileListLine);
}

int32_t FillStyleDatabaseList(std::vector<std::string>& lines, const StyleTable& table)
{
    return AppendLines(
        lines, table, [](const StyleRecord&) { return true; }, FormatStyleListLine);
}

}  // namespace kettrel
