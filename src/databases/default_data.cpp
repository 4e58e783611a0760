/*
 * Turns tab-separated text sources into complete database file bytes, one source per database.
 * Parse reads the first non-skipped line as a header naming every column of the database once, in
 * any order, then fills one zero-initialised record per later line through each column's setter,
 * stopping at the first problem with an error that names the source and line. Build turns the
 * parsed records into a table, encodes it, reads those bytes back and sorts them into storage
 * order, then encodes the result. The column lists are built once, on first use, and also give the
 * public lists of column names.
 */
#include "databases/default_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "base/file_io.h"
#include "base/text_encoding.h"
#include "databases/database_sort.h"

namespace kettrel {

namespace {

// One source column: the header name that selects it and the setter that parses the field text
// into the record. A setter returns false and puts the reason in its string when the text is
// refused.
template <typename Record>
struct Column {
    std::string_view name;
    std::function<bool(Record&, std::string_view, std::string&)> set;
};

// ---------------------------------------------------------------- values

// A value in quotes, for the error texts.
std::string Quoted(std::string_view value)
{
    std::string quoted;
    quoted.reserve(value.size() + 2);
    quoted += '"';
    quoted.append(value);
    quoted += '"';
    return quoted;
}

// The whole value must parse as a finite double in the "C" form std::from_chars reads. Leading
// blanks or a leading '+' make "+4" or " 4" fail, and "inf" or "nan" parse but are refused by the
// finiteness test. An empty value fails too.
bool ParseNumber(std::string_view value, double& out, std::string& why)
{
    const char* first = value.data();
    const char* last = value.data() + value.size();
    double v = 0.0;
    const auto [end, ec] = std::from_chars(first, last, v);
    if (value.empty() || ec != std::errc() || end != last || !std::isfinite(v)) {
        why = Quoted(value) + " is not a number";
        return false;
    }
    out = v;
    return true;
}

// Refuses any magnitude beyond the largest float, so "1e39" is an error rather than becoming
// infinity. Values within range are narrowed by rounding.
bool ParseFloat(std::string_view value, float& out, std::string& why)
{
    double v = 0.0;
    if (!ParseNumber(value, v, why))
        return false;
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        why = Quoted(value) + " is too large";
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

// Base ten, a leading '-' allowed, bounds inclusive. A number too large for int64 fails as "not a
// whole number". With bounds 0 to 100, "101" gives "101 is outside 0 to 100".
bool ParseInteger(std::string_view value, int64_t low, int64_t high, int64_t& out, std::string& why)
{
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
        why = Quoted(value) + " is not a whole number";
        return false;
    }
    if (v < low || v > high) {
        why = std::string(value);
        why += " is outside " + std::to_string(low) + " to " + std::to_string(high);
        return false;
    }
    out = v;
    return true;
}

struct Choice {
    std::string_view text;
    uint8_t value;
};

// An enumeration by its display text, or by the number it is stored as.
bool ParseChoice(std::string_view value, const std::vector<Choice>& choices, uint8_t& out, std::string& why)
{
    for (const Choice& choice : choices) {
        if (value == choice.text) {
            out = choice.value;
            return true;
        }
    }
    int64_t number = 0;
    std::string ignored;
    if (ParseInteger(value, 0, 255, number, ignored)) {
        out = static_cast<uint8_t>(number);
        return true;
    }
    why = Quoted(value) + " is none of";
    for (const Choice& choice : choices) {
        why += ' ';
        why += Quoted(choice.text);
    }
    return false;
}

// The value arrives as UTF-8 and is stored in Windows-1252. A character the conversion cannot hold
// is detected by comparing the count of '?' before and after conversion. The byte limit applies
// after conversion and keeps one byte for the terminator, so a FixedText<31> holds at most 30.
template <std::size_t N>
bool ParseText(std::string_view value, FixedText<N>& out, std::string& why)
{
    const std::string text = Utf8ToCp1252(value);
    if (std::count(text.begin(), text.end(), '?') != std::count(value.begin(), value.end(), '?')) {
        why = Quoted(value) + " has a character that Windows-1252 cannot hold";
        return false;
    }
    if (text.size() > N - 1) {
        why = Quoted(value) + " is " + std::to_string(text.size()) + " bytes, more than the " +
              std::to_string(N - 1) + " its field holds";
        return false;
    }
    if (text.find('\0') != std::string::npos) {
        why = "a text holds a NUL byte";
        return false;
    }
    // The field is zeroed before the text goes in, so the bytes after the terminator are always
    // zero and the encoded file does not depend on what the record held before.
    out = FixedText<N>{};
    SetText(out, text);
    return true;
}

// ---------------------------------------------------------------- columns

template <typename Record, std::size_t N>
Column<Record> TextColumn(std::string_view name, FixedText<N> Record::*field)
{
    // The member pointer is captured by value, so one lambda serves every record of that type.
    return {name, [field](Record& r, std::string_view v, std::string& why) { return ParseText(v, r.*field, why); }};
}

template <typename Record>
Column<Record> FloatColumn(std::string_view name, float Record::*field)
{
    return {name, [field](Record& r, std::string_view v, std::string& why) { return ParseFloat(v, r.*field, why); }};
}

template <typename Record, typename Int>
Column<Record> IntColumn(std::string_view name, Int Record::*field, int64_t low, int64_t high)
{
    // The cast to the field's own integer type happens only after the range check has passed.
    return {name, [field, low, high](Record& r, std::string_view v, std::string& why) {
                int64_t n = 0;
                if (!ParseInteger(v, low, high, n, why))
                    return false;
                r.*field = static_cast<Int>(n);
                return true;
            }};
}

template <typename Record>
Column<Record> ChoiceColumn(std::string_view name, uint8_t Record::*field, std::initializer_list<Choice> choices)
{
    // The choices are copied into a vector owned by the lambda, because an initializer_list's
    // array does not outlive the call that builds the column.
    return {name, [field, list = std::vector<Choice>(choices)](Record& r, std::string_view v, std::string& why) {
                return ParseChoice(v, list, r.*field, why);
            }};
}

// The list's order is the order of kMaltDataColumns, not an order the source must follow: its
// header may name the columns in any order, but it must name every one.
const std::vector<Column<MaltRecord>>& MaltColumns()
{
    using R = MaltRecord;
    static const std::vector<Column<R>> columns = {
        TextColumn("name", &R::name),
        TextColumn("supplier", &R::supplier),
        TextColumn("origin", &R::origin),
        ChoiceColumn("type", &R::type,
                     {{"Grain", kMaltTypeGrain}, {"Extract", kMaltTypeExtract}, {"Sugar", kMaltTypeSugar},
                      {"Other", kMaltTypeOther}}),
        // Yes/No for grains and others, LME/DME for extracts, "-" for sugars.
        ChoiceColumn("mustMash", &R::mustMash, {{"Yes", 1}, {"No", 0}, {"LME", 1}, {"DME", 0}, {"-", 0}}),
        FloatColumn("potential", &R::potential),
        FloatColumn("color", &R::color),
        FloatColumn("moisture", &R::moisture),
        FloatColumn("maxInBatch", &R::maxInBatch),
        FloatColumn("diastaticPower", &R::diastaticPower),
        FloatColumn("protein", &R::protein),
        FloatColumn("tsn", &R::tsn),
        FloatColumn("fineGrindYield", &R::fineGrindYield),
        FloatColumn("coarseGrindYield", &R::coarseGrindYield),
        TextColumn("useFor", &R::useFor),
        TextColumn("comment", &R::comment),
    };
    return columns;
}

const std::vector<Column<HopRecord>>& HopColumns()
{
    using R = HopRecord;
    static const std::vector<Column<R>> columns = {
        TextColumn("name", &R::name),
        TextColumn("origin", &R::origin),
        FloatColumn("alpha", &R::alpha),
        FloatColumn("beta", &R::beta),
        ChoiceColumn("noble", &R::noble, {{"Yes", 1}, {"No", 0}}),
        FloatColumn("cohumulone", &R::cohumulone),
        FloatColumn("myrcene", &R::myrcene),
        FloatColumn("humulene", &R::humulene),
        FloatColumn("caryophyllene", &R::caryophyllene),
        ChoiceColumn("type", &R::type,
                     {{"Bittering", kHopTypeBittering}, {"Aroma", kHopTypeAroma}, {"Both", kHopTypeBoth}}),
        // The form and the viability share one byte.
        {"form",
         [](R& r, std::string_view v, std::string& why) {
             // Named forms arrive through ParseChoice, but so does any number up to 255. Values
             // above 15 are refused here, because SetHopForm keeps the form in four bits: "3" is
             // accepted even if no form is named 3, while "20" is refused.
             uint8_t form = 0;
             if (!ParseChoice(v, {{"Whole", kHopFormWhole}, {"Plug", kHopFormPlug}, {"Pellet", kHopFormPellet}},
                              form, why))
                 return false;
             if (form > 15) {
                 why = "a form takes four bits";
                 return false;
             }
             SetHopForm(r, form);
             return true;
         }},
        {"viability",
         [](R& r, std::string_view v, std::string& why) {
             uint8_t viability = 0;
             if (!ParseChoice(v,
                              {{"Good", kHopViabilityGood}, {"Average", kHopViabilityAverage},
                               {"Poor", kHopViabilityPoor}},
                              viability, why))
                 return false;
             // The same four-bit bound as the form, for the other half of the shared byte.
             if (viability > 15) {
                 why = "a viability takes four bits";
                 return false;
             }
             SetHopViability(r, viability);
             return true;
         }},
        FloatColumn("storageFactor", &R::storageFactor),
        TextColumn("tastes", &R::tastes),
        TextColumn("bestFor", &R::bestFor),
        TextColumn("substitutes", &R::substitutes),
    };
    return columns;
}

const std::vector<Column<YeastRecord>>& YeastColumns()
{
    using R = YeastRecord;
    static const std::vector<Column<R>> columns = {
        TextColumn("name", &R::name),
        TextColumn("lab", &R::lab),
        TextColumn("catalogNumber", &R::catalogNumber),
        ChoiceColumn("type", &R::type,
                     {{"Ale", kYeastTypeAle}, {"Lager", kYeastTypeLager}, {"Wine", kYeastTypeWine},
                      {"Champagne", kYeastTypeChampagne}}),
        ChoiceColumn("package", &R::package,
                     {{"Dry", kYeastPackageDry}, {"Liquid", kYeastPackageLiquid}, {"Agar", kYeastPackageAgar}}),
        ChoiceColumn("flocculation", &R::flocculation,
                     {{"High", kYeastFlocculationHigh}, {"Medium", kYeastFlocculationMedium},
                      {"Low", kYeastFlocculationLow}}),
        IntColumn("attenuationLow", &R::attenuationLow, 0, 100),
        IntColumn("attenuationHigh", &R::attenuationHigh, 0, 100),
        FloatColumn("optimumTemp", &R::optimumTemp),
        TextColumn("flavors", &R::flavors),
        TextColumn("comment", &R::comment),
    };
    return columns;
}

const std::vector<Column<WaterProfileRecord>>& WaterProfileColumns()
{
    using R = WaterProfileRecord;
    static const std::vector<Column<R>> columns = {
        TextColumn("name", &R::name),
        FloatColumn("calcium", &R::calcium),
        FloatColumn("magnesium", &R::magnesium),
        FloatColumn("sodium", &R::sodium),
        FloatColumn("sulfate", &R::sulfate),
        FloatColumn("chloride", &R::chloride),
        FloatColumn("bicarbonate", &R::bicarbonate),
        FloatColumn("ph", &R::ph),
        TextColumn("knownFor", &R::knownFor),
    };
    return columns;
}

const std::vector<Column<ExtraRecord>>& ExtraColumns()
{
    using R = ExtraRecord;
    static const std::vector<Column<R>> columns = {
        TextColumn("name", &R::name),
        ChoiceColumn("type", &R::type,
                     {{"Spice", kExtraTypeSpice}, {"Fruit", kExtraTypeFruit}, {"Coffee", kExtraTypeCoffee},
                      {"Other", kExtraTypeOther}, {"Fining", kExtraTypeFining}, {"Herb", kExtraTypeHerb}}),
        ChoiceColumn("process", &R::process,
                     {{"Boil", kExtraProcessBoil}, {"Fermenter", kExtraProcessFermenter},
                      {"Mash", kExtraProcessMash}}),
        IntColumn("time", &R::time, 0, 200),
        ChoiceColumn("timeUnit", &R::timeUnit, {{"Days", kExtraTimeDays}, {"Minutes", kExtraTimeMinutes}}),
        ChoiceColumn("measure", &R::measure,
                     {{"Ounces", kExtraMeasureOunces}, {"Grams", kExtraMeasureGrams},
                      {"Pounds", kExtraMeasurePounds}, {"Teaspoon", kExtraMeasureTeaspoon},
                      {"Tablespoon", kExtraMeasureTablespoon}, {"Cup", kExtraMeasureCup},
                      {"Units", kExtraMeasureUnits}}),
        TextColumn("useIn", &R::useIn),
        TextColumn("comment", &R::comment),
    };
    return columns;
}

const std::vector<Column<StyleRecord>>& StyleColumns()
{
    using R = StyleRecord;
    // Category numbers outside 1 to 50 are refused by the IntColumn bound.
    static const std::vector<Column<R>> columns = {
        IntColumn("categoryNumber", &R::categoryNumber, 1, 50),
        {"subCategoryLetter",
         [](R& r, std::string_view v, std::string& why) {
             // The letter is taken byte for byte, with no Windows-1252 conversion. A UTF-8 letter
             // of two or more bytes is refused by this size test. An empty value is allowed and
             // leaves no letter.
             if (v.size() > 1) {
                 why = Quoted(v) + " is more than one letter";
                 return false;
             }
             r.subCategoryLetter = FixedText<3>{};
             SetText(r.subCategoryLetter, v);
             return true;
         }},
        TextColumn("categoryName", &R::categoryName),
        TextColumn("styleName", &R::styleName),
        ChoiceColumn("type", &R::type,
                     {{"Ale", kStyleTypeAle}, {"Lager", kStyleTypeLager}, {"Cider", kStyleTypeCider},
                      {"Mead", kStyleTypeMead}, {"Sake", kStyleTypeSake}, {"Ale/Lager", kStyleTypeMixed}}),
        FloatColumn("ogMin", &R::ogMin),
        FloatColumn("ogMax", &R::ogMax),
        FloatColumn("fgMin", &R::fgMin),
        FloatColumn("fgMax", &R::fgMax),
        FloatColumn("alcoholMin", &R::alcoholMin),
        FloatColumn("alcoholMax", &R::alcoholMax),
        FloatColumn("ibuMin", &R::ibuMin),
        FloatColumn("ibuMax", &R::ibuMax),
        FloatColumn("colorMin", &R::colorMin),
        FloatColumn("colorMax", &R::colorMax),
        TextColumn("colorNote", &R::colorNote),
        TextColumn("maltNote", &R::maltNote),
        TextColumn("hopNote", &R::hopNote),
        TextColumn("yeastNote", &R::yeastNote),
        TextColumn("examples", &R::examples),
    };
    return columns;
}

template <typename Record>
std::vector<std::string_view> NamesOf(const std::vector<Column<Record>>& columns)
{
    std::vector<std::string_view> names;
    for (const Column<Record>& column : columns)
        names.push_back(column.name);
    return names;
}

// ---------------------------------------------------------------- lines

std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// A comment needs '#' as its very first character: " #x" is not skipped and is read as a header or
// a record. A line of only blanks and tabs is skipped.
bool IsSkipped(std::string_view line)
{
    return line.empty() || line.front() == '#' ||
           line.find_first_not_of(" \t") == std::string_view::npos;
}

// Parsing stops at the first error. Records parsed before it stay in result.records beside the
// error text.
template <typename Record>
ParsedDefaultData<Record> Parse(std::string_view text, std::string_view sourceName,
                                const std::vector<Column<Record>>& columns)
{
    ParsedDefaultData<Record> result;
    const std::string source(sourceName);
    // Which column of the record list each source column fills.
    std::vector<const Column<Record>*> order;
    bool haveHeader = false;
    // Skipped lines are counted as well, so the one-based number in an error points at the line as
    // it stands in the text.
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    // A text ending in '\n' yields no extra empty line, because the loop ends once start reaches
    // the text's size.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Takes one '\r' off each line, so CRLF sources read like LF ones.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (IsSkipped(line))
            continue;
        const std::string where = source + " line " + std::to_string(lineNumber) + ": ";
        const std::vector<std::string_view> fields = SplitTabs(line);

        if (!haveHeader) {
            for (std::string_view name : fields) {
                const auto it = std::find_if(columns.begin(), columns.end(),
                                             [&](const Column<Record>& c) { return c.name == name; });
                if (it == columns.end()) {
                    result.error = where + Quoted(name) + " is not a field of this database";
                    return result;
                }
                // Column pointers are unique per name, so comparing pointers catches a name given
                // twice.
                if (std::find(order.begin(), order.end(), &*it) != order.end()) {
                    result.error = where + "the field " + Quoted(name) + " is named twice";
                    return result;
                }
                order.push_back(&*it);
            }
            // Only reached once every header name was known; every column of the list must also
            // appear, or the parse ends here.
            for (const Column<Record>& column : columns) {
                if (std::find(order.begin(), order.end(), &column) == order.end()) {
                    result.error = where + "the header lacks the field " + Quoted(column.name);
                    return result;
                }
            }
            haveHeader = true;
            continue;
        }

        // Every data line must have exactly the header's number of fields; an empty trailing field
        // still counts.
        if (fields.size() != order.size()) {
            result.error = where + "has " + std::to_string(fields.size()) + " columns, the header " +
                           std::to_string(order.size());
            return result;
        }
        // Checked before the record is added, so 999 data lines are accepted and the 1000th is an
        // error.
        if (result.records.size() >= static_cast<std::size_t>(kDatabaseRecordLimit)) {
            result.error = where + "a database holds at most " + std::to_string(kDatabaseRecordLimit) + " records";
            return result;
        }
        // Every column is in the header, so every listed field is overwritten below; fields no
        // column names stay zero.
        Record record{};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::string why;
            if (!order[i]->set(record, fields[i], why)) {
                result.error = where + std::string(order[i]->name) + ": " + why;
                return result;
            }
        }
        result.records.push_back(record);
    }
    // Also the outcome for an empty text or one holding only skipped lines.
    if (!haveHeader)
        result.error = source + ": no header line";
    return result;
}

// The order a database's records are kept in once its maintenance window
// has had it.
void PutInStorageOrder(MaltTable& table) { SortMaltStorageOrder(table); }
void PutInStorageOrder(HopTable& table) { SortHopStorageOrder(table); }
void PutInStorageOrder(YeastTable& table) { SortYeastStorageOrder(table); }
void PutInStorageOrder(WaterProfileTable& table) { SortWaterProfileStorageOrder(table); }
void PutInStorageOrder(ExtraTable& table) { SortExtraStorageOrder(table); }
void PutInStorageOrder(StyleTable& table) { SortStyleStorageOrder(table); }

// Turns a parse into file bytes, or copies the parse's error into the result.
template <typename Record>
DefaultDatabaseFile Build(const ParsedDefaultData<Record>& parsed)
{
    DefaultDatabaseFile file;
    if (!parsed.Ok()) {
        file.error = parsed.error;
        return file;
    }
    // TableOf gives null only for more than kDatabaseRecordLimit records.
    const std::unique_ptr<DatabaseTable<Record>> table = TableOf(parsed.records);
    if (!table) {
        file.error = "too many records";
        return file;
    }
    // The file holds the table as the program reads it, not the source's
    // figures: a read works some out again (a malt's yields from its
    // potential), and a folder made from the source figures would see
    // them change at the first save, which no brewer asked for. For the
    // same reason the records are in the order the maintenance window
    // keeps them in.
    const std::vector<uint8_t> sourceBytes = EncodeDatabaseFile(*table);
    auto read = std::make_unique<DatabaseTable<Record>>();
    // The bytes were just encoded from a whole table, so the read takes the count and every slot.
    // An empty file name is passed because a problem text would not be used here.
    ReadDatabaseBytes(std::span<const uint8_t>(sourceBytes), *read, {});
    PutInStorageOrder(*read);
    file.bytes = EncodeDatabaseFile(*read);
    // The count after the read and sort, which is the record count of the bytes written.
    file.records = read->count;
    return file;
}

}  // namespace

// Built during static initialisation, which triggers the column lists' first construction. Each
// name list follows its column list's order.
const std::vector<std::string_view> kMaltDataColumns = NamesOf(MaltColumns());
const std::vector<std::string_view> kHopDataColumns = NamesOf(HopColumns());
const std::vector<std::string_view> kYeastDataColumns = NamesOf(YeastColumns());
const std::vector<std::string_view> kWaterProfileDataColumns = NamesOf(WaterProfileColumns());
const std::vector<std::string_view> kExtraDataColumns = NamesOf(ExtraColumns());
const std::vector<std::string_view> kStyleDataColumns = NamesOf(StyleColumns());

ParsedDefaultData<MaltRecord> ParseMaltData(std::string_view text, std::string_view sourceName)
{
    return Parse(text, sourceName, MaltColumns());
}

ParsedDefaultData<HopRecord> ParseHopData(std::string_view text, std::string_view sourceName)
{
    return Parse(text, sourceName, HopColumns());
}

ParsedDefaultData<YeastRecord> ParseYeastData(std::string_view text, std::string_view sourceName)
{
    return Parse(text, sourceName, YeastColumns());
}

ParsedDefaultData<WaterProfileRecord> ParseWaterProfileData(std::string_view text, std::string_view sourceName)
{
    return Parse(text, sourceName, WaterProfileColumns());
}

ParsedDefaultData<ExtraRecord> ParseExtraData(std::string_view text, std::string_view sourceName)
{
    return Parse(text, sourceName, ExtraColumns());
}

ParsedDefaultData<StyleRecord> ParseStyleData(std::string_view text, std::string_view sourceName)
{
    return Parse(text, sourceName, StyleColumns());
}

// Records fill slots 0 to n - 1, and the slots after them stay zero from value-initialisation. An
// empty vector gives a table with count 0, and more than 999 records give null.
template <typename Record>
std::unique_ptr<DatabaseTable<Record>> TableOf(const std::vector<Record>& records)
{
    if (records.size() > static_cast<std::size_t>(kDatabaseRecordLimit))
        return nullptr;
    auto table = std::make_unique<DatabaseTable<Record>>();
    std::copy(records.begin(), records.end(), table->slots.begin());
    table->count = static_cast<int32_t>(records.size());
    return table;
}

// Explicit instantiations, so other files can call the template for each of the six record types.
template std::unique_ptr<MaltTable> TableOf(const std::vector<MaltRecord>&);
template std::unique_ptr<HopTable> TableOf(const std::vector<HopRecord>&);
template std::unique_ptr<YeastTable> TableOf(const std::vector<YeastRecord>&);
template std::unique_ptr<WaterProfileTable> TableOf(const std::vector<WaterProfileRecord>&);
template std::unique_ptr<ExtraTable> TableOf(const std::vector<ExtraRecord>&);
template std::unique_ptr<StyleTable> TableOf(const std::vector<StyleRecord>&);

DefaultDatabaseFile BuildDefaultDatabaseFile(DefaultDatabase which, std::string_view text,
                                             std::string_view sourceName)
{
    // Both style guides share StyleRecord and one column list, so their sources parse the same
    // way; which one is meant does not change the bytes.
    switch (which) {
    case DefaultDatabase::Malts: return Build(ParseMaltData(text, sourceName));
    case DefaultDatabase::Hops: return Build(ParseHopData(text, sourceName));
    case DefaultDatabase::Yeasts: return Build(ParseYeastData(text, sourceName));
    case DefaultDatabase::WaterProfiles: return Build(ParseWaterProfileData(text, sourceName));
    case DefaultDatabase::Extras: return Build(ParseExtraData(text, sourceName));
    case DefaultDatabase::AhaStyles:
    case DefaultDatabase::BjcpStyles: return Build(ParseStyleData(text, sourceName));
    }
    // Reached only for a value outside the listed enumerators, since every case returns.
    DefaultDatabaseFile file;
    file.error = std::string(sourceName) + ": unknown database";
    return file;
}

DefaultDatabaseFile BuildDefaultDatabaseFile(const DefaultDatabaseSource& source, const std::string& dataFolder)
{
    // The source file name is joined to the data folder. That full path then names the source in
    // every error, including parse errors.
    const std::string path = JoinPath(dataFolder, source.sourceFileName);
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
    if (!bytes) {
        DefaultDatabaseFile file;
        file.error = "cannot read " + path;
        return file;
    }
    // The file's bytes are taken as text with no conversion; ParseText expects them to be UTF-8.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return BuildDefaultDatabaseFile(source.which, text, path);
}

}  // namespace kettrel
