#include "databases/exchange_files.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "base/prompts.h"
#include "base/text_encoding.h"
#include "databases/finalize_record.h"
#include "model/database_records.h"
#include "model/file_dialogs.h"
#include "model/system_files.h"

namespace kettrel {

const char* const kConfirmReplaceNote =
    "The supplier of this database may have corrected the item since (bad data or spelling errors).";

namespace {

constexpr const char* kImportedText = "Data Successfully Imported!";
constexpr const char* kCaption = "Kettrel";

template <std::size_t N, std::size_t M>
bool SameText(const FixedText<N>& a, const FixedText<M>& b)
{
    return TextOf(a) == TextOf(b);
}

// The entry's line of the question: its key texts, a line break and the
// already-exists text.
std::string EntryLine(std::string_view first, std::string_view second, const char* alreadyExists)
{
    std::string line(first);
    line += ' ';
    line += second;
    line += '\n';
    line += alreadyExists;
    return line;
}

// What each database's import does differently.
template <typename Record>
struct ExchangeKind;

template <>
struct ExchangeKind<MaltRecord> {
    static constexpr std::size_t kSize = kMaltRecordSize;
    static FileKind ImportKind(StyleSet) { return FileKind::MaltExchange; }
    static constexpr const char* kQuestion =
        "Replacing the item will NOT overwrite your existing inventory amounts, Gravity or Color settings.\n\n"
        "Do you wish to replace this item?";
    static constexpr const char* kFull = "The Malt Database is Full!";
    static void Encode(const MaltRecord& r, ByteWriter& out) { EncodeMaltRecord(r, out); }
    static MaltRecord Decode(ByteReader& in) { return DecodeDatabaseMaltRecord(in); }
    static bool SameKey(const MaltRecord& a, const MaltRecord& b)
    {
        return SameText(a.name, b.name) && SameText(a.origin, b.origin);
    }
    static std::string Message(const MaltRecord& r)
    {
        return EntryLine(TextOf(r.name), TextOf(r.origin), "This Malt type already exists in the database!");
    }
    static void Keep(const MaltRecord& existing, MaltRecord& imported)
    {
        imported.stock = existing.stock;
        imported.potential = existing.potential;
        imported.color = existing.color;
    }
    static void ClearStock(MaltRecord& r) { r.stock = 0.0f; }
    static const char* FileName(StyleSet) { return kMaltExchangeFileName; }
    static FileSave Save(Database<MaltRecord>& d, const std::string& folder, StyleSet)
    {
        return SaveMaltDatabase(d, folder);
    }
    static std::string DatabaseFileName(StyleSet) { return kMaltDatabaseFileName; }
};

template <>
struct ExchangeKind<HopRecord> {
    static constexpr std::size_t kSize = kHopRecordSize;
    static FileKind ImportKind(StyleSet) { return FileKind::HopExchange; }
    static constexpr const char* kQuestion =
        "Replacing the item will NOT overwrite your existing inventory amounts or Alpha/Beta acid levels.\n\n"
        "Do you wish to replace this item?";
    static constexpr const char* kFull = "The Hop Database is Full!";
    static void Encode(const HopRecord& r, ByteWriter& out) { EncodeHopRecord(r, out); }
    static HopRecord Decode(ByteReader& in) { return DecodeDatabaseHopRecord(in); }
    static bool SameKey(const HopRecord& a, const HopRecord& b)
    {
        return SameText(a.name, b.name) && SameText(a.origin, b.origin);
    }
    static std::string Message(const HopRecord& r)
    {
        return EntryLine(TextOf(r.name), TextOf(r.origin), "This Hop type already exists in the database!");
    }
    static void Keep(const HopRecord& existing, HopRecord& imported)
    {
        imported.stock = existing.stock;
        imported.alpha = existing.alpha;
        imported.beta = existing.beta;
    }
    static void ClearStock(HopRecord& r) { r.stock = 0.0f; }
    static const char* FileName(StyleSet) { return kHopExchangeFileName; }
    static FileSave Save(Database<HopRecord>& d, const std::string& folder, StyleSet)
    {
        return SaveHopDatabase(d, folder);
    }
    static std::string DatabaseFileName(StyleSet) { return kHopDatabaseFileName; }
};

template <>
struct ExchangeKind<YeastRecord> {
    static constexpr std::size_t kSize = kYeastRecordSize;
    static FileKind ImportKind(StyleSet) { return FileKind::YeastExchange; }
    static constexpr const char* kQuestion =
        "Replacing the item will NOT overwrite your existing inventory amounts.\n\n"
        "Do you wish to replace this item?";
    static constexpr const char* kFull = "The Yeast Database is Full!";
    static void Encode(const YeastRecord& r, ByteWriter& out) { EncodeYeastRecord(r, out); }
    static YeastRecord Decode(ByteReader& in) { return DecodeDatabaseYeastRecord(in); }
    static bool SameKey(const YeastRecord& a, const YeastRecord& b)
    {
        return SameText(a.name, b.name) && SameText(a.catalogNumber, b.catalogNumber) && SameText(a.lab, b.lab);
    }
    static std::string Message(const YeastRecord& r)
    {
        return EntryLine(TextOf(r.lab), TextOf(r.name), "This Yeast type already exists in the database!");
    }
    static void Keep(const YeastRecord& existing, YeastRecord& imported) { imported.stock = existing.stock; }
    static void ClearStock(YeastRecord& r) { r.stock = 0.0f; }
    static const char* FileName(StyleSet) { return kYeastExchangeFileName; }
    static FileSave Save(Database<YeastRecord>& d, const std::string& folder, StyleSet)
    {
        return SaveYeastDatabase(d, folder);
    }
    static std::string DatabaseFileName(StyleSet) { return kYeastDatabaseFileName; }
};

template <>
struct ExchangeKind<WaterProfileRecord> {
    static constexpr std::size_t kSize = kWaterProfileRecordSize;
    static FileKind ImportKind(StyleSet) { return FileKind::WaterProfileExchange; }
    static constexpr const char* kQuestion = "\n\nDo you wish to replace this item?";
    static constexpr const char* kFull = "The Water Database is Full!";
    static void Encode(const WaterProfileRecord& r, ByteWriter& out) { EncodeWaterProfileRecord(r, out); }
    static WaterProfileRecord Decode(ByteReader& in) { return DecodeDatabaseWaterProfileRecord(in); }
    static bool SameKey(const WaterProfileRecord& a, const WaterProfileRecord& b)
    {
        return SameText(a.name, b.name);
    }
    static std::string Message(const WaterProfileRecord& r)
    {
        std::string line(TextOf(r.name));
        line += "\nThis Water type already exists in the database!";
        return line;
    }
    static void Keep(const WaterProfileRecord&, WaterProfileRecord&) {}
    static void ClearStock(WaterProfileRecord&) {}  // water profiles keep no stock
    static const char* FileName(StyleSet) { return kWaterProfileExchangeFileName; }
    static FileSave Save(Database<WaterProfileRecord>& d, const std::string& folder, StyleSet)
    {
        return SaveWaterProfileDatabase(d, folder);
    }
    static std::string DatabaseFileName(StyleSet) { return kWaterProfileDatabaseFileName; }
};

template <>
struct ExchangeKind<ExtraRecord> {
    static constexpr std::size_t kSize = kExtraRecordSize;
    static FileKind ImportKind(StyleSet) { return FileKind::ExtraExchange; }
    static constexpr const char* kQuestion =
        "Replacing the item will NOT overwrite your existing inventory amounts.\n\n"
        "Do you wish to replace this item?";
    static constexpr const char* kFull = "The Extra Ingredient Database is Full!";
    static void Encode(const ExtraRecord& r, ByteWriter& out) { EncodeExtraRecord(r, out); }
    static ExtraRecord Decode(ByteReader& in) { return DecodeDatabaseExtraRecord(in); }
    static bool SameKey(const ExtraRecord& a, const ExtraRecord& b)
    {
        return SameText(a.name, b.name) && a.type == b.type;
    }
    static std::string Message(const ExtraRecord& r)
    {
        std::string line(TextOf(r.name));
        line += " \nThis extra type already exists in the database!";
        return line;
    }
    static void Keep(const ExtraRecord& existing, ExtraRecord& imported) { imported.stock = existing.stock; }
    static void ClearStock(ExtraRecord& r) { r.stock = 0.0f; }
    static const char* FileName(StyleSet) { return kExtraExchangeFileName; }
    static FileSave Save(Database<ExtraRecord>& d, const std::string& folder, StyleSet)
    {
        return SaveExtraDatabase(d, folder);
    }
    static std::string DatabaseFileName(StyleSet) { return kExtraDatabaseFileName; }
};

template <>
struct ExchangeKind<StyleRecord> {
    static constexpr std::size_t kSize = kStyleRecordSize;
    static FileKind ImportKind(StyleSet set)
    {
        return set == StyleSet::Bjcp ? FileKind::BjcpStyleExchange : FileKind::AhaStyleExchange;
    }
    static constexpr const char* kQuestion = "\n\nDo you wish to replace this item?";
    static constexpr const char* kFull = "The Style Database is Full!";
    static void Encode(const StyleRecord& r, ByteWriter& out) { EncodeStyleRecord(r, out); }
    static StyleRecord Decode(ByteReader& in) { return DecodeDatabaseStyleRecord(in); }
    static bool SameKey(const StyleRecord& a, const StyleRecord& b)
    {
        return SameText(a.styleName, b.styleName) && SameText(a.categoryName, b.categoryName) &&
               a.type == b.type;
    }
    static std::string Message(const StyleRecord& r)
    {
        return EntryLine(TextOf(r.styleName), TextOf(r.categoryName), "This Style already exists in the database!");
    }
    static void Keep(const StyleRecord&, StyleRecord&) {}
    static void ClearStock(StyleRecord&) {}  // styles keep no stock
    static const char* FileName(StyleSet set) { return StyleExchangeFileName(set); }
    static FileSave Save(Database<StyleRecord>& d, const std::string& folder, StyleSet set)
    {
        return SaveStyleDatabase(d, folder, set);
    }
    static std::string DatabaseFileName(StyleSet set) { return StyleDatabaseFileName(set); }
};

// Appends the bytes to the file. A write that fails is cut back to where the
// file ended, since a part of a record would shift every record appended
// after it. A read-only file is left as it is.
bool AppendToFile(const std::string& path, std::span<const uint8_t> bytes)
{
    if (IsReadOnlyFile(path))
        return false;
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f)
        return false;
    long before = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        before = std::ftell(f);
    bool ok = before >= 0 && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok && before >= 0) {
        std::error_code ec;
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(before), ec);
    }
    return ok;
}

// The style set names only the style files.
template <typename Record>
bool Export(const ProgramFolders& folders, const Record& record, StyleSet set = StyleSet::Aha)
{
    using Kind = ExchangeKind<Record>;
    const std::optional<std::string> path = PathInCurrentFolder(folders, Kind::FileName(set));
    if (!path)
        return false;
    std::vector<uint8_t> bytes;
    bytes.reserve(Kind::kSize);
    ByteWriter out(bytes);
    Kind::Encode(record, out);
    return AppendToFile(*path, bytes);
}

template <typename Record>
std::optional<std::string> ChooseImportFile(ProgramFolders& folders, Prompts& prompts, StyleSet set = StyleSet::Aha)
{
    return OpenFileDialog(folders, prompts, ExchangeKind<Record>::ImportKind(set));
}

template <typename Record>
int32_t FindRecord(const DatabaseTable<Record>& table, const Record& record)
{
    const std::span<const Record> used = table.Used();
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (ExchangeKind<Record>::SameKey(used[i], record))
            return static_cast<int32_t>(i);
    }
    return -1;
}

// Hands out the whole records of an exchange file one at a time.
class RecordReader {
public:
    virtual bool Next(std::span<uint8_t> record) = 0;

protected:
    ~RecordReader() = default;
};

class BytesReader final : public RecordReader {
public:
    explicit BytesReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    bool Next(std::span<uint8_t> record) override
    {
        if (bytes_.size() - pos_ < record.size())
            return false;
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), record.size(), record.begin());
        pos_ += record.size();
        return true;
    }

private:
    std::span<const uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Streams the file rather than reading it whole: an exchange file has no
// size limit of its own.
class FileReader final : public RecordReader {
public:
    explicit FileReader(const std::string& path)
    {
        // Only a plain file: a device or pipe chosen by mistake could hand
        // out records without end. Read-only, so that an exchange file
        // received as read-only imports too.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec))
            file_ = std::fopen(path.c_str(), "rb");
    }
    ~FileReader()
    {
        if (file_)
            std::fclose(file_);
    }
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    bool Next(std::span<uint8_t> record) override
    {
        return file_ && std::fread(record.data(), 1, record.size(), file_) == record.size();
    }

private:
    std::FILE* file_ = nullptr;
};

template <typename Record>
ExchangeMergeResult Merge(RecordReader& reader, DatabaseTable<Record>& table, Prompts& prompts, Record& picked)
{
    using Kind = ExchangeKind<Record>;
    ExchangeMergeResult result;
    bool replaceAll = false;
    std::array<uint8_t, Kind::kSize> bytes{};
    while (reader.Next(bytes)) {
        ByteReader in(bytes);
        picked = Kind::Decode(in);
        const int32_t existing = FindRecord(table, picked);
        if (existing >= 0) {
            if (!replaceAll) {
                const ReplaceAnswer answer = ConfirmReplace(prompts, Kind::Message(picked), Kind::kQuestion);
                if (answer == ReplaceAnswer::Stop) {
                    result.stopped = true;
                    return result;
                }
                if (answer == ReplaceAnswer::Skip)
                    continue;
                replaceAll = answer == ReplaceAnswer::ReplaceAll;
            }
            Record& slot = table.slots[static_cast<std::size_t>(existing)];
            Kind::Keep(slot, picked);
            slot = picked;
            ++result.replaced;
            result.changed = true;
            continue;
        }
        Kind::ClearStock(picked);
        const std::size_t count = table.UsedCount();
        if (count < static_cast<std::size_t>(kDatabaseRecordLimit)) {
            table.slots[count] = picked;
            table.count = static_cast<int32_t>(count) + 1;
            ++result.added;
            result.changed = true;
        } else {
            prompts.Message(Kind::kFull, kCaption, MessageButtons::Ok, MessageIcon::Warning);
        }
    }
    return result;
}

template <typename Record>
bool Import(ProgramFolders& folders, Prompts& prompts, Database<Record>& database, Record& picked,
            StyleSet set = StyleSet::Aha)
{
    using Kind = ExchangeKind<Record>;
    if (!database.live)
        return false;
    const std::optional<std::string> path = ChooseImportFile<Record>(folders, prompts, set);
    if (!path)
        return false;
    FileReader reader(*path);
    if (!reader.IsOpen()) {
        // The dialog takes a typed name that names no file.
        const char* why = FileExists(*path) ? " cannot be read" : " does not exist";
        prompts.Message("The file " + *path + why + ", so nothing was imported.", kCaption, MessageButtons::Ok,
                        MessageIcon::Warning);
        return false;
    }
    const ExchangeMergeResult merged = Merge(reader, *database.live, prompts, picked);
    if (merged.stopped || !merged.changed)
        return false;
    // The imported items stay in the list when a finalizing still has the
    // file waiting (the user is told).
    if (!FinalizeRecordLetsSave(folders.programFolder, JoinPath(folders.programFolder, Kind::DatabaseFileName(set)),
                                prompts))
        return true;
    const FileSave saved = Kind::Save(database, folders.programFolder, set);
    if (saved == FileSave::Saved) {
        prompts.Message(kImportedText, kCaption, MessageButtons::Ok, MessageIcon::Warning);
    } else if (saved == FileSave::ChangedSinceRead) {
        prompts.Message("The imported data could not be saved: " +
                            DatabaseChangedSinceReadText(Kind::DatabaseFileName(set)) +
                            "\n\nThe imported items are kept in the list, but cannot be saved over the newer file: "
                            "leave the database answering No, open it again and import again.",
                        kCaption, MessageButtons::Ok, MessageIcon::Warning);
    } else if (saved == FileSave::Unreadable) {
        prompts.Message("The imported data could not be saved: " +
                            DatabaseUnreadableSaveText(Kind::DatabaseFileName(set), database.unreadable),
                        kCaption, MessageButtons::Ok, MessageIcon::Warning);
    } else {
        prompts.Message("The imported data could not be saved: " + Kind::DatabaseFileName(set) +
                            " could not be written.\n\nThe imported items are kept in the list; "
                            "save the database again before leaving it.",
                        kCaption, MessageButtons::Ok, MessageIcon::Warning);
    }
    return true;
}

}  // namespace

const char* StyleExchangeFileName(StyleSet set)
{
    return set == StyleSet::Bjcp ? kBjcpStyleExchangeFileName : kAhaStyleExchangeFileName;
}

ReplaceAnswer ConfirmReplace(Prompts& prompts, const std::string& message, const std::string& question)
{
    // The entry, the note and the question, one paragraph each; a question
    // that brings its own blank lines gets no more.
    std::string text = Cp1252ToUtf8(message);
    text += "\n\n";
    text += kConfirmReplaceNote;
    if (question.empty() || question.front() != '\n')
        text += "\n\n";
    text += question;
    switch (prompts.Message(text, kConfirmReplaceCaption, MessageButtons::YesYesToAllNoCancel, MessageIcon::None)) {
    case MessageAnswer::Yes: return ReplaceAnswer::Replace;
    case MessageAnswer::YesToAll: return ReplaceAnswer::ReplaceAll;
    case MessageAnswer::No: return ReplaceAnswer::Skip;
    default: return ReplaceAnswer::Stop;
    }
}

bool ExportMaltRecord(const ProgramFolders& folders, const MaltRecord& record) { return Export(folders, record); }
bool ExportHopRecord(const ProgramFolders& folders, const HopRecord& record) { return Export(folders, record); }
bool ExportYeastRecord(const ProgramFolders& folders, const YeastRecord& record) { return Export(folders, record); }
bool ExportWaterProfileRecord(const ProgramFolders& folders, const WaterProfileRecord& record)
{
    return Export(folders, record);
}
bool ExportExtraRecord(const ProgramFolders& folders, const ExtraRecord& record) { return Export(folders, record); }
bool ExportStyleRecord(const ProgramFolders& folders, StyleSet set, const StyleRecord& record)
{
    return Export(folders, record, set);
}

std::optional<std::string> ChooseMaltImportFile(ProgramFolders& folders, Prompts& prompts)
{
    return ChooseImportFile<MaltRecord>(folders, prompts);
}
std::optional<std::string> ChooseHopImportFile(ProgramFolders& folders, Prompts& prompts)
{
    return ChooseImportFile<HopRecord>(folders, prompts);
}
std::optional<std::string> ChooseYeastImportFile(ProgramFolders& folders, Prompts& prompts)
{
    return ChooseImportFile<YeastRecord>(folders, prompts);
}
std::optional<std::string> ChooseWaterProfileImportFile(ProgramFolders& folders, Prompts& prompts)
{
    return ChooseImportFile<WaterProfileRecord>(folders, prompts);
}
std::optional<std::string> ChooseExtraImportFile(ProgramFolders& folders, Prompts& prompts)
{
    return ChooseImportFile<ExtraRecord>(folders, prompts);
}
std::optional<std::string> ChooseStyleImportFile(ProgramFolders& folders, StyleSet set, Prompts& prompts)
{
    return ChooseImportFile<StyleRecord>(folders, prompts, set);
}

int32_t FindMaltRecord(const MaltTable& table, const MaltRecord& record) { return FindRecord(table, record); }
int32_t FindHopRecord(const HopTable& table, const HopRecord& record) { return FindRecord(table, record); }
int32_t FindYeastRecord(const YeastTable& table, const YeastRecord& record) { return FindRecord(table, record); }
int32_t FindWaterProfileRecord(const WaterProfileTable& table, const WaterProfileRecord& record)
{
    return FindRecord(table, record);
}
int32_t FindExtraRecord(const ExtraTable& table, const ExtraRecord& record) { return FindRecord(table, record); }
int32_t FindStyleRecord(const StyleTable& table, const StyleRecord& record) { return FindRecord(table, record); }

bool ImportMaltRecords(ProgramFolders& folders, Prompts& prompts, MaltDatabase& database, MaltRecord& picked)
{
    return Import(folders, prompts, database, picked);
}
bool ImportHopRecords(ProgramFolders& folders, Prompts& prompts, HopDatabase& database, HopRecord& picked)
{
    return Import(folders, prompts, database, picked);
}
bool ImportYeastRecords(ProgramFolders& folders, Prompts& prompts, YeastDatabase& database, YeastRecord& picked)
{
    return Import(folders, prompts, database, picked);
}
bool ImportWaterProfileRecords(ProgramFolders& folders, Prompts& prompts, WaterProfileDatabase& database,
                               WaterProfileRecord& picked)
{
    return Import(folders, prompts, database, picked);
}
bool ImportExtraRecords(ProgramFolders& folders, Prompts& prompts, ExtraDatabase& database, ExtraRecord& picked)
{
    return Import(folders, prompts, database, picked);
}
bool ImportStyleRecords(ProgramFolders& folders, StyleSet set, Prompts& prompts, StyleDatabase& database,
                        StyleRecord& picked)
{
    return Import(folders, prompts, database, picked, set);
}

template <typename Record>
ExchangeMergeResult MergeExchangeRecords(std::span<const uint8_t> bytes, DatabaseTable<Record>& table,
                                         Prompts& prompts, Record& picked)
{
    BytesReader reader(bytes);
    return Merge(reader, table, prompts, picked);
}

template ExchangeMergeResult MergeExchangeRecords(std::span<const uint8_t>, MaltTable&, Prompts&, MaltRecord&);
template ExchangeMergeResult MergeExchangeRecords(std::span<const uint8_t>, HopTable&, Prompts&, HopRecord&);
template ExchangeMergeResult MergeExchangeRecords(std::span<const uint8_t>, YeastTable&, Prompts&, YeastRecord&);
template ExchangeMergeResult MergeExchangeRecords(std::span<const uint8_t>, WaterProfileTable&, Prompts&,
                                                  WaterProfileRecord&);
template ExchangeMergeResult MergeExchangeRecords(std::span<const uint8_t>, ExtraTable&, Prompts&, ExtraRecord&);
template ExchangeMergeResult MergeExchangeRecords(std::span<const uint8_t>, StyleTable&, Prompts&, StyleRecord&);

}  // namespace kettrel
