#pragma once
// The default databases that a new program folder gets, built from readable
// text sources (resources/data/ in the source tree).
//
// A source is plain text, one record a line, columns separated by tab
// characters. Its first line that is neither blank nor a comment ('#' first)
// is the header: the names of the record fields its columns hold, in any
// order, every field of the database's column list exactly once. Fields that
// no source gives (stock, the reserved fields, a water profile's carbonate)
// start at 0, as in a new record.
//
// Values: numbers in the program's internal units (SG, SRM, degrees F, ppm,
// percent); enumerations by their display text (or their stored number);
// texts in Windows-1252 within their field's byte limit. A line that does not
// fit is an error naming the source and its line: a folder is never made
// from half-read data.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "databases/database_tables.h"
#include "model/ingredient_records.h"

namespace kettrel {

template <typename Record>
struct ParsedDefaultData {
    std::vector<Record> records;  // in source order
    std::string error;            // empty when the whole source was taken
    bool Ok() const { return error.empty(); }
};

// `sourceName` names the source in the error text.
ParsedDefaultData<MaltRecord> ParseMaltData(std::string_view text, std::string_view sourceName);
ParsedDefaultData<HopRecord> ParseHopData(std::string_view text, std::string_view sourceName);
ParsedDefaultData<YeastRecord> ParseYeastData(std::string_view text, std::string_view sourceName);
ParsedDefaultData<WaterProfileRecord> ParseWaterProfileData(std::string_view text, std::string_view sourceName);
ParsedDefaultData<ExtraRecord> ParseExtraData(std::string_view text, std::string_view sourceName);
ParsedDefaultData<StyleRecord> ParseStyleData(std::string_view text, std::string_view sourceName);

// The header names each source must give, in the order the sources use.
extern const std::vector<std::string_view> kMaltDataColumns;
extern const std::vector<std::string_view> kHopDataColumns;
extern const std::vector<std::string_view> kYeastDataColumns;
extern const std::vector<std::string_view> kWaterProfileDataColumns;
extern const std::vector<std::string_view> kExtraDataColumns;
extern const std::vector<std::string_view> kStyleDataColumns;

// A table holding the records in slots 0 to n - 1 (the rest zero), or
// nothing when there are more than the 999 a database takes.
template <typename Record>
std::unique_ptr<DatabaseTable<Record>> TableOf(const std::vector<Record>& records);

enum class DefaultDatabase : uint8_t { Malts, Hops, Yeasts, WaterProfiles, Extras, AhaStyles, BjcpStyles };

struct DefaultDatabaseSource {
    DefaultDatabase which;
    const char* sourceFileName;    // in the data folder
    const char* databaseFileName;  // in the program folder
};

inline constexpr std::array<DefaultDatabaseSource, 7> kDefaultDatabaseSources = {{
    {DefaultDatabase::Malts, "malts.txt", kMaltDatabaseFileName},
    {DefaultDatabase::Hops, "hops.txt", kHopDatabaseFileName},
    {DefaultDatabase::Yeasts, "yeasts.txt", kYeastDatabaseFileName},
    {DefaultDatabase::WaterProfiles, "water_profiles.txt", kWaterProfileDatabaseFileName},
    {DefaultDatabase::Extras, "extras.txt", kExtraDatabaseFileName},
    {DefaultDatabase::AhaStyles, "styles_aha.txt", kAhaStyleDatabaseFileName},
    {DefaultDatabase::BjcpStyles, "styles_bjcp.txt", kBjcpStyleDatabaseFileName},
}};

struct DefaultDatabaseFile {
    std::vector<uint8_t> bytes;  // the whole database file
    int32_t records = 0;
    std::string error;  // empty on success
};

// Parses one source text into the bytes of its database file.
DefaultDatabaseFile BuildDefaultDatabaseFile(DefaultDatabase which, std::string_view text,
                                             std::string_view sourceName);
// The same, reading the source from the data folder.
DefaultDatabaseFile BuildDefaultDatabaseFile(const DefaultDatabaseSource& source, const std::string& dataFolder);

}  // namespace kettrel
