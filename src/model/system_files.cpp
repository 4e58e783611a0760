#include "model/system_files.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "base/field_codec.h"
#include "base/file_io.h"
#include "base/prompts.h"
#include "model/settings.h"
#include "shell/program_state.h"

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
bool ReadRecordFile(const ProgramState& state, const char* name, std::size_t size, Record& record,
                    FieldList fields)
{
    const auto bytes = ReadProgramFile(state, name, size);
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

std::optional<std::vector<uint8_t>> ReadProgramFile(const ProgramState& state, const char* name, std::size_t size)
{
    return ReadUpTo(JoinPath(state.programFolder, name), size);
}

bool WriteProgramFile(const ProgramState& state, const char* name, std::span<const uint8_t> bytes)
{
    return WriteFileSafely(JoinPath(state.programFolder, name), bytes);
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

// --- main and competition settings -----------------------------------------

namespace {

// The exit message for a main settings file that could not be read whole:
// which file, what is wrong with it and how to get a good one back. `bytes`
// is what could be read, nothing when the file could not be opened.
std::string BadMainSettingsText(const ProgramState& state, const std::optional<std::vector<uint8_t>>& bytes)
{
    const std::string path = JoinPath(state.programFolder, kMainSettingsFileName);
    const std::string folder = state.programFolder.empty() ? std::string(".") : state.programFolder;
    const std::string prepare =
        "prepare the program folder again (scripts/run --prepare-only " + folder + "), which writes the default "
        "settings and keeps the files already there.";
    std::string text = "Bad Or Missing System File!\n\n";
    if (bytes) {
        text += "The settings file " + path + " is damaged: it holds " + std::to_string(bytes->size()) + " of its " +
                std::to_string(kSettingsBlockSize) + " bytes.\n\nRestore it from a backup, or delete it and " +
                prepare;
    } else if (FileExists(path)) {
        text += "The settings file " + path + " cannot be read.\n\nCheck that you may read it, or delete it and " +
                prepare;
    } else {
        text += "The settings file " + path + " is missing.\n\nTo make it again, " + prepare;
    }
    return text;
}

}  // namespace

void LoadSystemFiles(ProgramState& state, Prompts& prompts)
{
    const auto main = ReadProgramFile(state, kMainSettingsFileName, kSettingsBlockSize);
    if (main)
        OverlaySettingsBlock(state.settingsBlock, *main);
    state.mainSettingsReadOk = main && main->size() == kSettingsBlockSize;
    if (!state.mainSettingsReadOk) {
        prompts.Message(BadMainSettingsText(state, main), "Exit Message", MessageButtons::Ok, MessageIcon::None);
        prompts.RequestQuit();
    }

    ReadRecordFile(state, kCompetitionSettingsFileName, kCompetitionSettingsSize, state.competitionSettings,
                   kCompetitionFields);
}

bool ReloadMainSettings(ProgramState& state)
{
    return ImportSystemSettings(state, JoinPath(state.programFolder, kMainSettingsFileName));
}

bool SaveSystemFiles(const ProgramState& state)
{
    bool ok = true;
    if (state.mainSettingsReadOk)
        ok = WriteProgramFile(state, kMainSettingsFileName, EncodeSettingsBlock(state.settingsBlock));
    ok = WriteProgramFile(state, kCompetitionSettingsFileName, EncodeCompetitionSettings(state.competitionSettings)) &&
         ok;
    return ok;
}

bool ExportSystemSettings(const ProgramState& state, const std::string& path)
{
    return WriteFileSafely(path, EncodeSettingsBlock(state.settingsBlock));
}

bool ImportSystemSettings(ProgramState& state, const std::string& path)
{
    const auto bytes = ReadUpTo(path, kSettingsBlockSize);
    if (!bytes)
        return false;
    OverlaySettingsBlock(state.settingsBlock, *bytes);
    return true;
}

// --- default folders -------------------------------------------------------

void LoadDefaultFolders(ProgramState& state)
{
    DefaultFolders& record = state.defaultFolders;
    for (auto& folder : record.folders)
        folder[0] = '\0';

    const auto bytes = ReadProgramFile(state, kDefaultFoldersFileName, kDefaultFoldersSize);
    if (!bytes)
        return;

    const std::size_t size = bytes->size();
    for (std::size_t i = 0; i < kDefaultFolderCount; ++i) {
        const std::size_t offset = i * kDefaultFolderFieldSize;
        if (offset >= size) {
            // A file that ends early leaves the later folders at the program
            // folder; the first four only stay empty.
            if (i >= kHtmlExportFolder)
                SetDefaultFolderPath(record, i, state.programFolder);
            continue;
        }
        const std::size_t n = std::min(kDefaultFolderFieldSize, size - offset);
        std::memcpy(record.folders[i].data(), bytes->data() + offset, n);
    }
    if (TextOf(record.folders[kHtmlExportFolder]).size() < 2)
        SetDefaultFolderPath(record, kHtmlExportFolder, state.programFolder);

    const uint8_t flag = static_cast<uint8_t>(record.folders[kRecipeFolder][kTrackFlagOffset]);
    record.trackFolders = flag > 1 ? 0 : flag;
}

bool SaveDefaultFolders(ProgramState& state)
{
    if (state.defaultFolders.trackFolders == 0)
        return true;
    return SaveDefaultFoldersAlways(state);
}

bool SaveDefaultFoldersAlways(ProgramState& state)
{
    DefaultFolders& record = state.defaultFolders;
    record.folders[kRecipeFolder][kTrackFlagOffset] = static_cast<char>(record.trackFolders);
    return WriteProgramFile(state, kDefaultFoldersFileName, EncodeDefaultFolders(record));
}

// --- window positions ------------------------------------------------------

void LoadMainWindowPos(ProgramState& state)
{
    ReadRecordFile(state, kMainWindowPosFileName, kMainWindowPlacementSize, state.mainWindowPlacement,
                   kMainWindowFields);
}

bool SaveMainWindowPos(ProgramState& state, const WindowRect& currentRect)
{
    MainWindowPlacement& placement = state.mainWindowPlacement;
    if (placement.minimised != 0)
        return true;
    placement.rect = currentRect;
    return WriteProgramFile(state, kMainWindowPosFileName, EncodeMainWindowPlacement(placement));
}

void LoadGlobalWindowPositions(ProgramState& state)
{
    if (!ReadRecordFile(state, kWindowPositionsFileName, kWindowPositionTableSize, state.windowPositions,
                        kWindowTableFields))
        state.windowPositions = WindowPositionTable{};
}

bool SaveGlobalWindowPositions(const ProgramState& state)
{
    return WriteProgramFile(state, kWindowPositionsFileName, EncodeWindowPositionTable(state.windowPositions));
}

// --- reminder flags --------------------------------------------------------

void LoadReminderFlags(ProgramState& state)
{
    if (!ReadRecordFile(state, kReminderFlagsFileName, kReminderFlagsSize, state.reminderFlags, kReminderFields))
        state.reminderFlags = ReminderFlags{};
}

bool SaveReminderFlags(const ProgramState& state)
{
    return WriteProgramFile(state, kReminderFlagsFileName, EncodeReminderFlags(state.reminderFlags));
}

// --- print options ---------------------------------------------------------

void LoadSessionPrintOptions(ProgramState& state)
{
    SessionPrintOptions& record = state.sessionPrintOptions;
    if (!ReadRecordFile(state, kSessionPrintOptionsFileName, kPrintOptionsSize, record, kSessionPrintFields)) {
        record.graphScale = state.liveSettings.printScale;
        return;
    }
    DropConflictingExports(record.options, kSessionExportToHtmlFile, kSessionCopyToClipboard);
}

bool SaveSessionPrintOptions(const ProgramState& state)
{
    return WriteProgramFile(state, kSessionPrintOptionsFileName, EncodeSessionPrintOptions(state.sessionPrintOptions));
}

void LoadRecipePrintOptions(ProgramState& state)
{
    RecipePrintOptions& record = state.recipePrintOptions;
    if (!ReadRecordFile(state, kRecipePrintOptionsFileName, kPrintOptionsSize, record, kRecipePrintFields)) {
        record.graphScale = state.liveSettings.printScale;
        return;
    }
    DropConflictingExports(record.options, kRecipeExportToHtmlFile, kRecipeCopyToClipboard);
}

bool SaveRecipePrintOptions(const ProgramState& state)
{
    return WriteProgramFile(state, kRecipePrintOptionsFileName, EncodeRecipePrintOptions(state.recipePrintOptions));
}

}  // namespace kettrel
