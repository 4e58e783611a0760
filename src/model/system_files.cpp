#include "model/system_files.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "base/field_codec.h"
#include "base/file_io.h"
#include "model/settings.h"

namespace kettrel {

namespace {

constexpr auto kCompetitionFields = [](auto& io, auto& r) {
    io(r.address);
    io(r.daytimePhone);
    io(r.eveningPhone);
    io(r.emailAddress);
    io(r.brewClub);
};
static_assert(FieldsSize<CompetitionSettings>(kCompetitionFields) == kCompetitionSettingsSize);

template <class Io, class Rect>
constexpr void RectFields(Io& io, Rect& r)
{
    io(r.left);
    io(r.top);
    io(r.right);
    io(r.bottom);
}

constexpr auto kMainWindowFields = [](auto& io, auto& r) {
    RectFields(io, r.rect);
    io(r.maximised);
};
static_assert(FieldsSize<MainWindowPlacement>(kMainWindowFields) == kMainWindowPlacementSize);

constexpr auto kWindowTableFields = [](auto& io, auto& r) {
    for (auto& slot : r.slots)
        RectFields(io, slot);
};
static_assert(FieldsSize<WindowPositionTable>(kWindowTableFields) == kWindowPositionTableSize);

constexpr auto kReminderFields = [](auto& io, auto& r) {
    io(r.mashJpg);
    io(r.waterJpg);
    io(r.folderTracking);
};
static_assert(FieldsSize<ReminderFlags>(kReminderFields) == kReminderFlagsSize);

constexpr auto kSessionPrintFields = [](auto& io, auto& r) {
    io(r.options);
    io(r.graphScaleCopy);
    io(r.labelsLayoutInUse);
    io(r.pageClosedMarks);
    io(r.reserved47);
    io(r.graphScale);
};
static_assert(FieldsSize<SessionPrintOptions>(kSessionPrintFields) == kPrintOptionsSize);

constexpr auto kRecipePrintFields = [](auto& io, auto& r) {
    io(r.options);
    io(r.grainListView);
    io(r.gravityLockEfficiency);
    io(r.swatchAlpha);
    io(r.graphScale);
};
static_assert(FieldsSize<RecipePrintOptions>(kRecipePrintFields) == kPrintOptionsSize);

// Up to `size` bytes from the start of the file, or nothing when it cannot be
// read. A longer file gives its first `size` bytes, as a fixed-size read does.
std::optional<std::vector<uint8_t>> ReadUpTo(const std::string& path, std::size_t size)
{
    auto bytes = ReadWholeFile(path, size);
    if (bytes && bytes->size() > size)
        bytes->resize(size);
    return bytes;
}

// A record file of the program folder read over the record; false, with the
// record untouched, when the file cannot be read.
template <class Record, class FieldList>
bool ReadRecordFile(const std::string& programFolder, const char* name, std::size_t size, Record& record,
                    FieldList fields)
{
    const auto bytes = ReadProgramFile(programFolder, name, size);
    if (bytes)
        OverlayFields(record, size, *bytes, fields);
    return bytes.has_value();
}

// Both exports at once make no sense; a file that asks for both gets neither.
void DropConflictingExports(std::array<uint8_t, kPrintOptionFlagCount>& options, std::size_t html,
                            std::size_t clipboard)
{
    if (options[html] != 0 && options[clipboard] != 0) {
        options[html] = 0;
        options[clipboard] = 0;
    }
}

}  // namespace

// --- files of the program folder -------------------------------------------

std::optional<std::vector<uint8_t>> ReadProgramFile(const std::string& programFolder, const char* name,
                                                    std::size_t size)
{
    return ReadUpTo(JoinPath(programFolder, name), size);
}

bool WriteProgramFile(const std::string& programFolder, const char* name, std::span<const uint8_t> bytes)
{
    return WriteFileSafely(JoinPath(programFolder, name), bytes);
}

// --- record codecs ---------------------------------------------------------

std::vector<uint8_t> EncodeCompetitionSettings(const CompetitionSettings& record)
{
    return EncodeFields(record, kCompetitionSettingsSize, kCompetitionFields);
}

void OverlayCompetitionSettings(CompetitionSettings& record, std::span<const uint8_t> bytes)
{
    OverlayFields(record, kCompetitionSettingsSize, bytes, kCompetitionFields);
}

std::vector<uint8_t> EncodeDefaultFolders(const DefaultFolders& record)
{
    std::vector<uint8_t> out;
    out.reserve(kDefaultFoldersSize);
    FieldEncoder io(out);
    for (const auto& folder : record.folders)
        io(folder);
    out[kTrackFlagOffset] = record.trackFolders;
    return out;
}

std::string_view DefaultFolderPath(const DefaultFolders& record, std::size_t index)
{
    if (index >= kDefaultFolderCount)
        return {};
    std::string_view path = TextOf(record.folders[index]);
    if (index == kRecipeFolder && path.size() > kTrackFlagOffset)
        path = path.substr(0, kTrackFlagOffset);
    return path;
}

void SetDefaultFolderPath(DefaultFolders& record, std::size_t index, std::string_view path)
{
    if (index >= kDefaultFolderCount)
        return;
    auto& field = record.folders[index];
    if (index == kRecipeFolder) {
        // Byte 1023 belongs to the tracking flag in the file.
        const std::size_t len = std::min(path.size(), kTrackFlagOffset - 1);
        std::memcpy(field.data(), path.data(), len);
        field[len] = '\0';
        return;
    }
    SetText(field, path);
}

void FillEmptyDefaultFolders(DefaultFolders& record, const std::string& programFolder)
{
    static constexpr std::array<std::size_t, kDefaultFolderCount> kFillOrder = {
        kRecipeFolder,    kSessionFolder,    kMashScheduleFolder, kWaterProfileFolder,
        kTextExportFolder, kHtmlExportFolder, kJpgExportFolder,    kHtmlThemeFolder,
    };
    for (const std::size_t index : kFillOrder) {
        if (record.folders[index][0] == '\0')
            SetDefaultFolderPath(record, index, programFolder + kDefaultFolderNames[index]);
    }
}

std::vector<uint8_t> EncodeMainWindowPlacement(const MainWindowPlacement& record)
{
    return EncodeFields(record, kMainWindowPlacementSize, kMainWindowFields);
}

void OverlayMainWindowPlacement(MainWindowPlacement& record, std::span<const uint8_t> bytes)
{
    OverlayFields(record, kMainWindowPlacementSize, bytes, kMainWindowFields);
}

std::vector<uint8_t> EncodeWindowPositionTable(const WindowPositionTable& record)
{
    return EncodeFields(record, kWindowPositionTableSize, kWindowTableFields);
}

void OverlayWindowPositionTable(WindowPositionTable& record, std::span<const uint8_t> bytes)
{
    OverlayFields(record, kWindowPositionTableSize, bytes, kWindowTableFields);
}

std::vector<uint8_t> EncodeReminderFlags(const ReminderFlags& record)
{
    return EncodeFields(record, kReminderFlagsSize, kReminderFields);
}

void OverlayReminderFlags(ReminderFlags& record, std::span<const uint8_t> bytes)
{
    OverlayFields(record, kReminderFlagsSize, bytes, kReminderFields);
}

std::vector<uint8_t> EncodeSessionPrintOptions(const SessionPrintOptions& record)
{
    return EncodeFields(record, kPrintOptionsSize, kSessionPrintFields);
}

void OverlaySessionPrintOptions(SessionPrintOptions& record, std::span<const uint8_t> bytes)
{
    OverlayFields(record, kPrintOptionsSize, bytes, kSessionPrintFields);
}

std::vector<uint8_t> EncodeRecipePrintOptions(const RecipePrintOptions& record)
{
    return EncodeFields(record, kPrintOptionsSize, kRecipePrintFields);
}

void OverlayRecipePrintOptions(RecipePrintOptions& record, std::span<const uint8_t> bytes)
{
    OverlayFields(record, kPrintOptionsSize, bytes, kRecipePrintFields);
}

// --- user settings files ---------------------------------------------------

bool ExportSystemSettings(const SettingsBlock& block, const std::string& path)
{
    return WriteFileSafely(path, EncodeSettingsBlock(block));
}

bool ImportSystemSettings(SettingsBlock& block, const std::string& path)
{
    const auto bytes = ReadUpTo(path, kSettingsBlockSize);
    if (!bytes)
        return false;
    OverlaySettingsBlock(block, *bytes);
    return true;
}

// --- default folders -------------------------------------------------------

void LoadDefaultFolders(ProgramFolders& folders)
{
    DefaultFolders& record = folders.defaultFolders;
    for (auto& folder : record.folders)
        folder[0] = '\0';

    const auto bytes = ReadProgramFile(folders.programFolder, kDefaultFoldersFileName, kDefaultFoldersSize);
    if (!bytes)
        return;

    const std::size_t size = bytes->size();
    for (std::size_t i = 0; i < kDefaultFolderCount; ++i) {
        const std::size_t offset = i * kDefaultFolderFieldSize;
        if (offset >= size) {
            // A file that ends early leaves the later folders at the program
            // folder; the first four only stay empty.
            if (i >= kHtmlExportFolder)
                SetDefaultFolderPath(record, i, folders.programFolder);
            continue;
        }
        const std::size_t n = std::min(kDefaultFolderFieldSize, size - offset);
        std::memcpy(record.folders[i].data(), bytes->data() + offset, n);
    }
    if (TextOf(record.folders[kHtmlExportFolder]).size() < 2)
        SetDefaultFolderPath(record, kHtmlExportFolder, folders.programFolder);

    const uint8_t flag = static_cast<uint8_t>(record.folders[kRecipeFolder][kTrackFlagOffset]);
    record.trackFolders = flag > 1 ? 0 : flag;
}

bool SaveDefaultFolders(ProgramFolders& folders)
{
    if (folders.defaultFolders.trackFolders == 0)
        return true;
    return SaveDefaultFoldersAlways(folders);
}

bool SaveDefaultFoldersAlways(ProgramFolders& folders)
{
    DefaultFolders& record = folders.defaultFolders;
    record.folders[kRecipeFolder][kTrackFlagOffset] = static_cast<char>(record.trackFolders);
    return WriteProgramFile(folders.programFolder, kDefaultFoldersFileName, EncodeDefaultFolders(record));
}

// --- window positions ------------------------------------------------------

void LoadMainWindowPos(const std::string& programFolder, MainWindowPlacement& placement)
{
    ReadRecordFile(programFolder, kMainWindowPosFileName, kMainWindowPlacementSize, placement, kMainWindowFields);
}

bool SaveMainWindowPos(const std::string& programFolder, MainWindowPlacement& placement,
                       const WindowRect& currentRect)
{
    if (placement.minimised != 0)
        return true;
    placement.rect = currentRect;
    return WriteProgramFile(programFolder, kMainWindowPosFileName, EncodeMainWindowPlacement(placement));
}

void LoadGlobalWindowPositions(const std::string& programFolder, WindowPositionTable& positions)
{
    if (!ReadRecordFile(programFolder, kWindowPositionsFileName, kWindowPositionTableSize, positions,
                        kWindowTableFields))
        positions = WindowPositionTable{};
}

bool SaveGlobalWindowPositions(const std::string& programFolder, const WindowPositionTable& positions)
{
    return WriteProgramFile(programFolder, kWindowPositionsFileName, EncodeWindowPositionTable(positions));
}

// --- reminder flags --------------------------------------------------------

void LoadReminderFlags(const std::string& programFolder, ReminderFlags& flags)
{
    if (!ReadRecordFile(programFolder, kReminderFlagsFileName, kReminderFlagsSize, flags, kReminderFields))
        flags = ReminderFlags{};
}

bool SaveReminderFlags(const std::string& programFolder, const ReminderFlags& flags)
{
    return WriteProgramFile(programFolder, kReminderFlagsFileName, EncodeReminderFlags(flags));
}

// --- print options ---------------------------------------------------------

void LoadSessionPrintOptions(const std::string& programFolder, SessionPrintOptions& options, float printScale)
{
    if (!ReadRecordFile(programFolder, kSessionPrintOptionsFileName, kPrintOptionsSize, options,
                        kSessionPrintFields)) {
        options.graphScale = printScale;
        return;
    }
    DropConflictingExports(options.options, kSessionExportToHtmlFile, kSessionCopyToClipboard);
}

bool SaveSessionPrintOptions(const std::string& programFolder, const SessionPrintOptions& options)
{
    return WriteProgramFile(programFolder, kSessionPrintOptionsFileName, EncodeSessionPrintOptions(options));
}

void LoadRecipePrintOptions(const std::string& programFolder, RecipePrintOptions& options, float printScale)
{
    if (!ReadRecordFile(programFolder, kRecipePrintOptionsFileName, kPrintOptionsSize, options,
                        kRecipePrintFields)) {
        options.graphScale = printScale;
        return;
    }
    DropConflictingExports(options.options, kRecipeExportToHtmlFile, kRecipeCopyToClipboard);
}

bool SaveRecipePrintOptions(const std::string& programFolder, const RecipePrintOptions& options)
{
    return WriteProgramFile(programFolder, kRecipePrintOptionsFileName, EncodeRecipePrintOptions(options));
}

}  // namespace kettrel
