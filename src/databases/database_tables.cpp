#include "databases/database_tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

#include "base/byte_codec.h"
#include "base/file_bytes.h"
#include "base/file_io.h"
#include "base/numeric.h"
#include "base/prompts.h"
#include "model/database_records.h"
#include "model/extract_yield.h"
#include "model/grain_bill.h"
#include "model/units.h"

namespace kettrel {

static_assert(DatabaseFileSize<MaltRecord>() == 521004);
static_assert(DatabaseFileSize<HopRecord>() == 614004);
static_assert(DatabaseFileSize<YeastRecord>() == 468004);
static_assert(DatabaseFileSize<WaterProfileRecord>() == 222004);
static_assert(DatabaseFileSize<ExtraRecord>() == 577004);
static_assert(DatabaseFileSize<StyleRecord>() == 1031004);

namespace {

// The codec and size of each record type, for the file pattern they share.
template <typename Record>
struct RecordCodec;
template <>
struct RecordCodec<MaltRecord> {
    static constexpr std::size_t kSize = kMaltRecordSize;
    static void Encode(const MaltRecord& r, ByteWriter& out) { EncodeMaltRecord(r, out); }
    static MaltRecord Decode(ByteReader& in) { return DecodeDatabaseMaltRecord(in); }
    static MaltRecord DecodeAsStored(ByteReader& in) { return DecodeMaltRecord(in); }
};
template <>
struct RecordCodec<HopRecord> {
    static constexpr std::size_t kSize = kHopRecordSize;
    static void Encode(const HopRecord& r, ByteWriter& out) { EncodeHopRecord(r, out); }
    static HopRecord Decode(ByteReader& in) { return DecodeDatabaseHopRecord(in); }
    static HopRecord DecodeAsStored(ByteReader& in) { return DecodeHopRecord(in); }
};
template <>
struct RecordCodec<YeastRecord> {
    static constexpr std::size_t kSize = kYeastRecordSize;
    static void Encode(const YeastRecord& r, ByteWriter& out) { EncodeYeastRecord(r, out); }
    static YeastRecord Decode(ByteReader& in) { return DecodeDatabaseYeastRecord(in); }
    static YeastRecord DecodeAsStored(ByteReader& in) { return DecodeYeastRecord(in); }
};
template <>
struct RecordCodec<WaterProfileRecord> {
    static constexpr std::size_t kSize = kWaterProfileRecordSize;
    static void Encode(const WaterProfileRecord& r, ByteWriter& out) { EncodeWaterProfileRecord(r, out); }
    static WaterProfileRecord Decode(ByteReader& in) { return DecodeDatabaseWaterProfileRecord(in); }
    static WaterProfileRecord DecodeAsStored(ByteReader& in) { return DecodeWaterProfileRecord(in); }
};
template <>
struct RecordCodec<ExtraRecord> {
    static constexpr std::size_t kSize = kExtraRecordSize;
    static void Encode(const ExtraRecord& r, ByteWriter& out) { EncodeExtraRecord(r, out); }
    static ExtraRecord Decode(ByteReader& in) { return DecodeDatabaseExtraRecord(in); }
    static ExtraRecord DecodeAsStored(ByteReader& in) { return DecodeExtraRecord(in); }
};
template <>
struct RecordCodec<StyleRecord> {
    static constexpr std::size_t kSize = kStyleRecordSize;
    static void Encode(const StyleRecord& r, ByteWriter& out) { EncodeStyleRecord(r, out); }
    static StyleRecord Decode(ByteReader& in) { return DecodeDatabaseStyleRecord(in); }
    static StyleRecord DecodeAsStored(ByteReader& in) { return DecodeStyleRecord(in); }
};

std::string_view FileNameOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void AddProblem(std::string& problems, const std::string& sentence)
{
    if (!problems.empty())
        problems += ' ';
    problems += sentence;
}

// Exact equality with two NaNs equal, so that a record always equals its own
// copy and an untouched table never looks changed.
bool Same(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

template <std::size_t N>
bool Same(const FixedText<N>& a, const FixedText<N>& b)
{
    return TextOf(a) == TextOf(b);
}

// The slots a snapshot copies and a change test compares: all of them, but
// for the yeasts only those in use.
template <typename Record>
std::size_t ComparedSlots(const DatabaseTable<Record>& table)
{
    if constexpr (std::is_same_v<Record, YeastRecord>)
        return table.UsedCount();
    else
        return kDatabaseSlotCount;
}

template <typename Record>
bool RecordsEqual(const Record& a, const Record& b);
template <> bool RecordsEqual(const MaltRecord& a, const MaltRecord& b) { return MaltRecordsEqual(a, b); }
template <> bool RecordsEqual(const HopRecord& a, const HopRecord& b) { return HopRecordsEqual(a, b); }
template <> bool RecordsEqual(const YeastRecord& a, const YeastRecord& b) { return YeastRecordsEqual(a, b); }
template <>
bool RecordsEqual(const WaterProfileRecord& a, const WaterProfileRecord& b)
{
    return WaterProfileRecordsEqual(a, b);
}
template <> bool RecordsEqual(const ExtraRecord& a, const ExtraRecord& b) { return ExtraRecordsEqual(a, b); }
template <> bool RecordsEqual(const StyleRecord& a, const StyleRecord& b) { return StyleRecordsEqual(a, b); }

// ---------------------------------------------------------------- list lines

// The line's fields between its tabs; field n (from 1) is Field(n - 1), and
// a field the line does not have is empty.
class LineFields {
public:
    explicit LineFields(std::string_view line)
    {
        std::size_t start = 0;
        while (count_ < fields_.size()) {
            const std::size_t tab = line.find('\t', start);
            fields_[count_++] = line.substr(start, tab == std::string_view::npos ? line.npos : tab - start);
            if (tab == std::string_view::npos)
                break;
            start = tab + 1;
        }
    }
    std::string_view Field(std::size_t i) const { return i < count_ ? fields_[i] : std::string_view(); }

private:
    std::array<std::string_view, 8> fields_{};
    std::size_t count_ = 0;
};

// The decimal number at the start of a field, after blanks, as the C library
// reads it: the longest prefix that is a number, 0 when there is none.
double LeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    (void)end;
    // An overflowing number is out of range, not zero: keep it unmatchable.
    if (ec == std::errc::result_out_of_range)
        return HUGE_VAL;
    return ec == std::errc() ? value : 0.0;
}

// The index of a text in a list of names, or `otherwise`.
template <std::size_t N>
int Lookup(std::string_view text, const std::array<const char*, N>& names, int otherwise)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (text == names[i])
            return static_cast<int>(i);
    }
    return otherwise;
}

template <typename Record>
const DatabaseTable<Record>* SearchedTable(const Database<Record>& database, bool inPickCopy)
{
    return inPickCopy ? database.pick.get() : database.live.get();
}

template <typename Record, typename Match>
int32_t FindFirst(const DatabaseTable<Record>* table, Match match)
{
    if (!table)
        return -1;
    const std::span<const Record> used = table->Used();
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (match(used[i]))
            return static_cast<int32_t>(i);
    }
    return -1;
}

// A shown number is matched both by the rule of adding 0.5 and truncating and
// by the rounding of the "%.0f" that drew it, which sends halves to the even
// neighbour (2.5 is shown as "2"): a record must be found by its own line.
bool ShownWholeNumberMatches(float value, double shownText)
{
    const std::optional<int32_t> shown = TruncToInt32(shownText);
    if (!shown)
        return false;
    const double v = value;
    const std::optional<int32_t> byTruncation = TruncToInt32(v + 0.5);
    const std::optional<int32_t> byPrint = TruncToInt32(std::nearbyint(v));
    return (byTruncation && *byTruncation == *shown) || (byPrint && *byPrint == *shown);
}

// Alpha is matched exactly (the entry dialog keeps it to hundredths), or by
// the two decimals the line shows of it, so that an alpha with more decimals
// (from an import) still finds its record.
bool ShownAlphaMatches(float alpha, double shownText)
{
    const float shown = static_cast<float>(shownText);
    if (alpha == shown)
        return true;
    return static_cast<float>(LeadingNumber(Format("%.2f", static_cast<double>(alpha)))) == shown;
}

// A database file that is there but gave no bytes, and why, as its load and
// every save refused over it say it.
std::string UnreadableFileText(std::string_view fileName)
{
    return std::string(fileName) + " cannot be read (a folder is in its place, or you may not read the file)";
}

}  // namespace

// ---------------------------------------------------------------- files

const char* StyleDatabaseFileName(StyleSet set)
{
    return set == StyleSet::Bjcp ? kBjcpStyleDatabaseFileName : kAhaStyleDatabaseFileName;
}

std::string MaltDatabasePath(const std::string& folder) { return JoinPath(folder, kMaltDatabaseFileName); }
std::string HopDatabasePath(const std::string& folder) { return JoinPath(folder, kHopDatabaseFileName); }
std::string YeastDatabasePath(const std::string& folder) { return JoinPath(folder, kYeastDatabaseFileName); }
std::string WaterProfileDatabasePath(const std::string& folder)
{
    return JoinPath(folder, kWaterProfileDatabaseFileName);
}
std::string ExtraDatabasePath(const std::string& folder) { return JoinPath(folder, kExtraDatabaseFileName); }
std::string StyleDatabasePath(const std::string& folder, StyleSet set)
{
    return JoinPath(folder, StyleDatabaseFileName(set));
}

template <typename Record>
std::vector<uint8_t> EncodeDatabaseFile(const DatabaseTable<Record>& table)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(DatabaseFileSize<Record>());
    ByteWriter out(bytes);
    out.I32(table.count);
    for (const Record& record : table.slots)
        RecordCodec<Record>::Encode(record, out);
    return bytes;
}

template <typename Record>
DatabaseLoadResult DecodeDatabaseFile(std::span<const uint8_t> bytes, DatabaseTable<Record>& table,
                                      std::string_view fileName)
{
    constexpr std::size_t kRecordSize = RecordCodec<Record>::kSize;
    const std::string name(fileName);
    DatabaseLoadResult result;
    if (bytes.size() < kDatabaseCountSize) {
        table.count = 0;
        result.state = DatabaseFileState::Damaged;
        result.problem = name + " is too short to hold a database; nothing was loaded from it.";
        return result;
    }
    ByteReader in(bytes);
    const int32_t stored = in.I32();
    std::size_t whole = (bytes.size() - kDatabaseCountSize) / kRecordSize;
    if (whole > static_cast<std::size_t>(kDatabaseSlotCount))
        whole = kDatabaseSlotCount;
    const int32_t slotsHeld = static_cast<int32_t>(whole);
    table.count = stored < 0 ? 0 : stored > slotsHeld ? slotsHeld : stored;
    // The records in use come in with their figures held to their dialogs'
    // fields; the slots after them (records deleted earlier, which nothing
    // reads) keep their bytes for the next save.
    for (std::size_t i = 0; i < whole; ++i) {
        table.slots[i] = static_cast<int32_t>(i) < table.count ? RecordCodec<Record>::Decode(in)
                                                               : RecordCodec<Record>::DecodeAsStored(in);
    }

    if (bytes.size() < DatabaseFileSize<Record>())
        AddProblem(result.problem, name + " is incomplete: it holds " + std::to_string(whole) + " of its " +
                                       std::to_string(kDatabaseSlotCount) + " record slots.");
    if (table.count != stored)
        AddProblem(result.problem, name + " gives " + std::to_string(stored) +
                                       " records in use, which it cannot hold; " + std::to_string(table.count) +
                                       " were loaded.");
    if (bytes.size() > DatabaseFileSize<Record>())
        AddProblem(result.problem, name + " is longer than a database file; what follows its " +
                                       std::to_string(kDatabaseSlotCount) + " record slots was ignored.");
    if (!result.problem.empty())
        result.state = DatabaseFileState::Damaged;
    return result;
}

template <typename Record>
DatabaseLoadResult ReadDatabaseFile(const std::string& path, DatabaseTable<Record>& table, FileVersion* version)
{
    // Read-only: a file the user may not change is still a database to show.
    FileVersion read;
    const std::optional<FileBytes> bytes = ReadWholeFileBytes(path, DatabaseFileSize<Record>(), read);
    if (version)
        *version = read;
    if (!bytes) {
        table.count = 0;
        if (!FileExists(path))
            return DatabaseLoadResult{DatabaseFileState::Missing, {}};
        // Told apart from a missing file: what is there was never read, so a
        // caller must not save a table over it.
        return DatabaseLoadResult{DatabaseFileState::Unreadable,
                                  UnreadableFileText(FileNameOf(path)) +
                                      ": nothing was loaded from it, and nothing will be saved over it."};
    }
    return ReadDatabaseBytes(std::span<const uint8_t>(*bytes), table, FileNameOf(path));
}

template <typename Record>
DatabaseLoadResult ReadDatabaseBytes(std::span<const uint8_t> bytes, DatabaseTable<Record>& table,
                                     std::string_view fileName)
{
    DatabaseLoadResult result = DecodeDatabaseFile(bytes, table, fileName);
    if constexpr (std::is_same_v<Record, MaltRecord>)
        RecomputeMaltYields(table);
    return result;
}

template <typename Record>
bool WriteDatabaseFile(const std::string& path, const DatabaseTable<Record>& table)
{
    const std::vector<uint8_t> bytes = EncodeDatabaseFile(table);
    return WriteFileSafely(path, bytes);
}

void RecomputeMaltYields(MaltTable& table)
{
    for (MaltRecord& malt : table.Used())
        RecomputeMaltYields(malt);
}

// ---------------------------------------------------------------- databases

template <typename Record>
void AllocateDatabase(Database<Record>& database)
{
    database.live = std::make_unique<DatabaseTable<Record>>();
    database.snapshot = std::make_unique<DatabaseTable<Record>>();
}

template <typename Record>
void FreeDatabase(Database<Record>& database)
{
    database.live.reset();
    database.snapshot.reset();
}

template <typename Record>
void AllocatePickDatabase(Database<Record>& database)
{
    database.pick = std::make_unique<DatabaseTable<Record>>();
}

template <typename Record>
void FreePickDatabase(Database<Record>& database)
{
    database.pick.reset();
}

std::string DatabaseChangedSinceReadText(std::string_view fileName)
{
    return std::string(fileName) +
           " has changed since this window read it: a finalizing or another window saved it meanwhile, and "
           "saving this list over it would undo that.";
}

std::string DatabaseUnreadableSaveText(std::string_view fileName, bool loadedUnreadable)
{
    // A list read from the file before holds what it read: only the file
    // is in the way.
    if (!loadedUnreadable)
        return UnreadableFileText(fileName) + ": nothing was saved over it.";
    const std::string name(fileName);
    return name + " cannot be read, so this list, which holds nothing of it, was not saved over it: that would "
                  "replace the whole database.\n\nMake " +
           name + " a file you may read (or put the database file back where a folder now stands), then open the "
                  "database again.";
}

void ReportDatabaseLoad(const DatabaseLoadResult& result, DatabaseProblemsReported& reported, Prompts& prompts)
{
    if (result.state != DatabaseFileState::Damaged && result.state != DatabaseFileState::Unreadable)
        return;
    if (std::find(reported.problems.begin(), reported.problems.end(), result.problem) != reported.problems.end())
        return;
    // Refused under another window's dialog, it is told at the next load.
    if (prompts.Tell(result.problem, "Kettrel", MessageIcon::Warning))
        reported.problems.push_back(result.problem);
}

template <typename Record>
DatabaseLoadResult LoadDatabase(Database<Record>& database, const std::string& path)
{
    if (!database.live)
        database.live = std::make_unique<DatabaseTable<Record>>();
    database.versionPath = path;
    DatabaseLoadResult result = ReadDatabaseFile(path, *database.live, &database.fileVersion);
    database.unreadable = result.state == DatabaseFileState::Unreadable;
    return result;
}

template <typename Record>
DatabaseLoadResult LoadPickDatabase(Database<Record>& database, const std::string& path)
{
    if (!database.pick)
        database.pick = std::make_unique<DatabaseTable<Record>>();
    return ReadDatabaseFile(path, *database.pick);
}

template <typename Record>
FileSave SaveDatabase(Database<Record>& database, const std::string& path)
{
    if (!database.live)
        return FileSave::NotWritten;
    const bool readFrom = !database.versionPath.empty() && SaveTargetOf(path) == SaveTargetOf(database.versionPath);
    // Nothing is saved over a file that cannot be read: a list loaded from
    // it holds nothing of it (saved over it, it would replace the whole
    // database), and one read before it became so cannot know what stands
    // there now.
    if (readFrom && IsUnreadableFile(path))
        return FileSave::Unreadable;
    FileVersion written;
    const FileSave saved = WriteFileSafely(path, EncodeDatabaseFile(*database.live),
                                           readFrom ? &database.fileVersion : nullptr, &written);
    if (saved == FileSave::Saved) {
        database.versionPath = path;
        database.fileVersion = written;
        database.unreadable = false;
    }
    return saved;
}

template <typename Record>
void SnapshotDatabase(Database<Record>& database)
{
    if (!database.snapshot)
        database.snapshot = std::make_unique<DatabaseTable<Record>>();
    if (!database.live) {
        database.snapshot->count = 0;
        return;
    }
    const DatabaseTable<Record>& live = *database.live;
    DatabaseTable<Record>& snapshot = *database.snapshot;
    snapshot.count = live.count;
    const std::size_t n = ComparedSlots(live);
    std::copy(live.slots.begin(), live.slots.begin() + static_cast<std::ptrdiff_t>(n), snapshot.slots.begin());
}

template <typename Record>
bool DatabaseUnchanged(const Database<Record>& database)
{
    const DatabaseTable<Record>* live = database.live.get();
    const DatabaseTable<Record>* snapshot = database.snapshot.get();
    const int32_t liveCount = live ? live->count : 0;
    const int32_t snapshotCount = snapshot ? snapshot->count : 0;
    if (liveCount != snapshotCount)
        return false;
    if (!live || !snapshot)
        return live == snapshot || liveCount == 0;
    const std::size_t n = ComparedSlots(*live);
    for (std::size_t i = 0; i < n; ++i) {
        if (!RecordsEqual(live->slots[i], snapshot->slots[i]))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- equality

bool MaltRecordsEqual(const MaltRecord& a, const MaltRecord& b)
{
    return Same(a.name, b.name) && Same(a.supplier, b.supplier) && Same(a.origin, b.origin) && a.type == b.type &&
           a.mustMash == b.mustMash && Same(a.potential, b.potential) && Same(a.color, b.color) &&
           Same(a.moisture, b.moisture) && Same(a.maxInBatch, b.maxInBatch) &&
           Same(a.diastaticPower, b.diastaticPower) && Same(a.protein, b.protein) && Same(a.tsn, b.tsn) &&
           Same(a.coarseGrindYield, b.coarseGrindYield) && Same(a.fineGrindYield, b.fineGrindYield) &&
           Same(a.useFor, b.useFor) && Same(a.comment, b.comment) && Same(a.reserved, b.reserved) &&
           Same(a.stock, b.stock);
}

bool HopRecordsEqual(const HopRecord& a, const HopRecord& b)
{
    return Same(a.name, b.name) && Same(a.alpha, b.alpha) && Same(a.beta, b.beta) && a.noble == b.noble &&
           Same(a.cohumulone, b.cohumulone) && Same(a.myrcene, b.myrcene) && Same(a.humulene, b.humulene) &&
           Same(a.caryophyllene, b.caryophyllene) && a.type == b.type &&
           a.viabilityAndForm == b.viabilityAndForm && Same(a.storageFactor, b.storageFactor) &&
           Same(a.tastes, b.tastes) && Same(a.origin, b.origin) && Same(a.bestFor, b.bestFor) &&
           Same(a.substitutes, b.substitutes) && Same(a.reserved, b.reserved) && Same(a.stock, b.stock);
}

bool YeastRecordsEqual(const YeastRecord& a, const YeastRecord& b)
{
    return Same(a.name, b.name) && Same(a.lab, b.lab) && Same(a.catalogNumber, b.catalogNumber) &&
           a.type == b.type && a.package == b.package && Same(a.flavors, b.flavors) && Same(a.comment, b.comment) &&
           Same(a.stock, b.stock) && a.attenuationLow == b.attenuationLow &&
           a.attenuationHigh == b.attenuationHigh && Same(a.optimumTemp, b.optimumTemp) &&
           a.flocculation == b.flocculation;
}

bool WaterProfileRecordsEqual(const WaterProfileRecord& a, const WaterProfileRecord& b)
{
    return Same(a.name, b.name) && Same(a.calcium, b.calcium) && Same(a.magnesium, b.magnesium) &&
           Same(a.sodium, b.sodium) && Same(a.carbonate, b.carbonate) && Same(a.sulfate, b.sulfate) &&
           Same(a.chloride, b.chloride) && Same(a.bicarbonate, b.bicarbonate) && Same(a.ph, b.ph) &&
           Same(a.knownFor, b.knownFor) &&
           Same(a.reserved1, b.reserved1) && Same(a.reserved2, b.reserved2);
}

bool ExtraRecordsEqual(const ExtraRecord& a, const ExtraRecord& b)
{
    return Same(a.name, b.name) && a.type == b.type && a.time == b.time && a.process == b.process &&
           a.timeUnit == b.timeUnit && a.measure == b.measure && Same(a.stock, b.stock) && Same(a.useIn, b.useIn) &&
           Same(a.comment, b.comment);
}

bool StyleRecordsEqual(const StyleRecord& a, const StyleRecord& b)
{
    return Same(a.categoryName, b.categoryName) && Same(a.styleName, b.styleName) && a.type == b.type &&
           Same(a.ogMin, b.ogMin) && Same(a.ogMax, b.ogMax) && Same(a.fgMin, b.fgMin) && Same(a.fgMax, b.fgMax) &&
           Same(a.alcoholMin, b.alcoholMin) && Same(a.alcoholMax, b.alcoholMax) && Same(a.ibuMin, b.ibuMin) &&
           Same(a.ibuMax, b.ibuMax) && Same(a.colorMin, b.colorMin) && Same(a.colorMax, b.colorMax) &&
           Same(a.colorNote, b.colorNote) &&
           Same(a.maltNote, b.maltNote) && Same(a.hopNote, b.hopNote) && Same(a.yeastNote, b.yeastNote) &&
           Same(a.examples, b.examples) && a.categoryNumber == b.categoryNumber &&
           Same(a.subCategoryLetter, b.subCategoryLetter);
}

// ---------------------------------------------------------------- list lines

int32_t FindMaltByListLine(const MaltDatabase& database, std::string_view line, bool inPickCopy,
                           const LiveSettings& live)
{
    if (line.empty())
        return -1;
    const LineFields fields(line);
    const std::string_view name = fields.Field(0);
    const std::string_view origin = fields.Field(1);
    const float potential = static_cast<float>(LeadingNumber(fields.Field(2)));
    const double colour = LeadingNumber(fields.Field(3));
    return FindFirst(SearchedTable(database, inPickCopy), [&](const MaltRecord& malt) {
        // The fine yield stands in for the coarse one: it is what makes a
        // coarse yield shown in percent map back to this potential.
        return TextOf(malt.name) == name && TextOf(malt.origin) == origin &&
               GravityMatchesDisplay(malt.potential, potential, malt.moisture, malt.fineGrindYield, malt.type,
                                     malt.mustMash, live) &&
               ShownWholeNumberMatches(ColorToDisplay(malt.color, live), colour);
    });
}

int32_t FindHopByListLine(const HopDatabase& database, std::string_view line, bool inPickCopy)
{
    if (line.empty())
        return -1;
    const LineFields fields(line);
    const std::string_view name = fields.Field(0);
    const std::string_view origin = fields.Field(1);
    const double alpha = LeadingNumber(fields.Field(2));
    // The form text is compared without its last character.
    std::string_view formText = fields.Field(5);
    if (!formText.empty())
        formText.remove_suffix(1);
    static constexpr std::array<const char*, 3> kForms = {"Whol", "Plu", "Pelle"};
    const int form = Lookup(formText, kForms, 0);
    return FindFirst(SearchedTable(database, inPickCopy), [&](const HopRecord& hop) {
        return TextOf(hop.name) == name && TextOf(hop.origin) == origin && HopForm(hop) == form &&
               ShownAlphaMatches(hop.alpha, alpha);
    });
}

int32_t FindYeastByListLine(const YeastDatabase& database, std::string_view line, bool inPickCopy)
{
    if (line.empty())
        return -1;
    const LineFields fields(line);
    const std::string_view lab = fields.Field(0);
    const std::string_view catalogNumber = fields.Field(1);
    const std::string_view name = fields.Field(2);
    static constexpr std::array<const char*, 4> kTypes = {"Ale", "Lager", "Wine", "Champagne"};
    static constexpr std::array<const char*, 3> kPackages = {"Dry", "Liquid", "Agar"};
    const int type = Lookup(fields.Field(3), kTypes, 0);
    const int package = Lookup(fields.Field(4), kPackages, 0);
    return FindFirst(SearchedTable(database, inPickCopy), [&](const YeastRecord& yeast) {
        return TextOf(yeast.name) == name && TextOf(yeast.catalogNumber) == catalogNumber &&
               TextOf(yeast.lab) == lab && yeast.type == type && yeast.package == package;
    });
}

int32_t FindWaterProfileByListLine(const WaterProfileDatabase& database, std::string_view line)
{
    if (line.empty())
        return -1;
    std::string_view name = line.substr(0, line.find('\t'));
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    return FindFirst(database.live.get(),
                     [&](const WaterProfileRecord& water) { return TextOf(water.name) == name; });
}

int32_t FindExtraByListLine(const ExtraDatabase& database, std::string_view line, bool inPickCopy)
{
    if (line.empty())
        return -1;
    const LineFields fields(line);
    const std::string_view name = fields.Field(0);
    static constexpr std::array<const char*, 6> kTypes = {"Spice", "Fruit", "Coffee", "Other", "Fining", "Herb"};
    const int type = Lookup(fields.Field(1), kTypes, 0);
    return FindFirst(SearchedTable(database, inPickCopy), [&](const ExtraRecord& extra) {
        return TextOf(extra.name) == name && extra.type == type;
    });
}

int32_t FindStyleByListLine(const StyleDatabase& database, std::string_view line, bool inPickCopy)
{
    if (line.empty())
        return -1;
    const LineFields fields(line);
    const std::string_view categoryName = fields.Field(1);
    const std::string_view styleName = fields.Field(2);
    static constexpr std::array<const char*, 6> kTypes = {"Ale", "Lager", "Cider", "Mead", "Sake", "Ale/Lager"};
    const int type = Lookup(fields.Field(3), kTypes, -1);
    if (type < 0)
        return -1;
    return FindFirst(SearchedTable(database, inPickCopy), [&](const StyleRecord& style) {
        return TextOf(style.styleName) == styleName && TextOf(style.categoryName) == categoryName &&
               style.type == type;
    });
}

// ---------------------------------------------------------------- instances

#define KETTREL_DATABASE_INSTANCES(Record)                                                                   \
    template std::vector<uint8_t> EncodeDatabaseFile(const DatabaseTable<Record>&);                         \
    template DatabaseLoadResult DecodeDatabaseFile(std::span<const uint8_t>, DatabaseTable<Record>&,        \
                                                   std::string_view);                                       \
    template DatabaseLoadResult ReadDatabaseBytes(std::span<const uint8_t>, DatabaseTable<Record>&,         \
                                                  std::string_view);                                        \
    template DatabaseLoadResult ReadDatabaseFile(const std::string&, DatabaseTable<Record>&, FileVersion*); \
    template bool WriteDatabaseFile(const std::string&, const DatabaseTable<Record>&);                      \
    template void AllocateDatabase(Database<Record>&);                                                       \
    template void FreeDatabase(Database<Record>&);                                                           \
    template void AllocatePickDatabase(Database<Record>&);                                                   \
    template void FreePickDatabase(Database<Record>&);                                                       \
    template DatabaseLoadResult LoadDatabase(Database<Record>&, const std::string&);                         \
    template DatabaseLoadResult LoadPickDatabase(Database<Record>&, const std::string&);                     \
    template FileSave SaveDatabase(Database<Record>&, const std::string&);                                   \
    template void SnapshotDatabase(Database<Record>&);                                                       \
    template bool DatabaseUnchanged(const Database<Record>&);

KETTREL_DATABASE_INSTANCES(MaltRecord)
KETTREL_DATABASE_INSTANCES(HopRecord)
KETTREL_DATABASE_INSTANCES(YeastRecord)
KETTREL_DATABASE_INSTANCES(WaterProfileRecord)
KETTREL_DATABASE_INSTANCES(ExtraRecord)
KETTREL_DATABASE_INSTANCES(StyleRecord)

#undef KETTREL_DATABASE_INSTANCES

}  // namespace kettrel
