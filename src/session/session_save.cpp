#include "session/session_save.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "base/file_io.h"
#include "base/file_set.h"
#include "base/file_names.h"
#include "base/numeric.h"
#include "base/prompts.h"
#include "databases/database_tables.h"
#include "databases/finalize_record.h"
#include "mash/step_mash.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "model/file_dialogs.h"
#include "model/gravity.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "model/water_usage.h"
#include "model/window_file.h"
#include "recipe/recipe_snapshot.h"
#include "session/session_figures.h"
#include "session/session_inventory.h"

namespace kettrel {

const char* const kSessionBadFileNameText =
    "The Recipe Name within the Brewing Session contains invalid characters used to build the filename!\n"
    "Invalid characters include  \\   /   :   |   *\n\n"
    "Recipe names must not contain these characters.\n"
    "Please delete them (from the Edit Ingredients dialog) before saving the brewing session.";

namespace {

constexpr const char* kFinalizeWaitQuestion =
    "Some ingredients were not found or there is not enough in stock to complete the session.\n\n"
    "Do you want to wait until you have a chance to update inventories before finalizing this brewing session?";

// What finalizing did to one database.
struct StockUse {
    bool touched = false;  // a record matched: the database is saved
    bool short_ = false;   // an ingredient had no record, or its record no stock
};

// The record at an index FindMaltInStock and the others answered.
template <typename Record>
Record* InStock(DatabaseTable<Record>& table, int32_t index)
{
    return index < 0 ? nullptr : &table.Used()[static_cast<std::size_t>(index)];
}

// Takes the amount out of the record's stock, never below 0. A record with
// nothing in stock keeps it and makes the database short.
template <typename Record>
void TakeFromStock(Record* record, float amount, StockUse& use)
{
    if (record == nullptr) {
        use.short_ = true;
        return;
    }
    use.touched = true;
    if (!(record->stock > 0.0f)) {
        use.short_ = true;
        return;
    }
    const float left = record->stock - amount;
    // Not a number (a damaged amount) counts as nothing left, like a negative.
    record->stock = left >= 0.0f ? left : 0.0f;
}

// A database that did not load whole is not saved over: its file would lose
// what could not be read (records past a cut, slots past a bounded count), and
// an unreadable one would subtract nothing. True, with the problem told, when
// finalizing must stop.
bool RefuseDamagedDatabase(const DatabaseLoadResult& load, Prompts& prompts)
{
    if (load.state != DatabaseFileState::Damaged && load.state != DatabaseFileState::Unreadable)
        return false;
    prompts.Message(load.problem +
                        "\n\nThis brewing session has not been finalized and no database was changed. Repair or "
                        "restore the file, then finalize again.",
                    "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
    return true;
}

// The record of the finalizing could not be written: nothing else was.
std::string FinalizeRecordFailureText(const std::string& folder)
{
    return "The record of finalizing, " + std::string(kFinalizeJournalFileName) +
           ", could not be written in the program folder, so no ingredient database was changed and this brewing "
           "session has not been finalized.\n\nMake " +
           FinalizeJournalPath(folder) +
           " writable (it must be a file; make room on the disk if it is full), then finalize again.";
}

// The session's file is not the version the window holds: a newer one,
// perhaps finalized already, would be overwritten with this older copy.
std::string SessionChangedSinceReadText(const std::string& path)
{
    return "This brewing session's file (" + FileNameOfPath(path) +
           ") has changed since this window read it: a finalizing or another window saved a newer version, which "
           "may be finalized already. This brewing session has not been finalized and no stock was taken.\n\n"
           "Close the session without saving and open its file again; finalize it then if it is not marked as "
           "finalized.";
}

// The session's own file was finalized behind this window.
std::string SessionFinalizedSinceReadText(const std::string& path)
{
    return "This brewing session's file (" + FileNameOfPath(path) +
           ") has been finalized since this window read it: a finalizing in another window or another program "
           "took its ingredients from the stock and marked the file. It was not saved over, since this window's "
           "copy is not finalized and would take that mark off the file.\n\nClose the session without saving "
           "and open its file again; make your changes there.";
}

// Files changed by someone else between their read and their replacement.
std::string FinalizeChangedText(const std::vector<std::string>& changed)
{
    std::string names;
    for (const std::string& name : changed)
        names += (names.empty() ? "" : ", ") + name;
    return "Some files changed while this brewing session was being finalized, so no ingredient database was "
           "changed and this brewing session has not been finalized.\n\nChanged: " +
           names + "\n\nFinalize again.";
}

std::string FinalizeUnfinishedText(const std::vector<WaitingFile>& waiting)
{
    return FinalizeWaitingText(
        waiting, "This brewing session has been finalized, but not every file could be put in place yet.");
}

// The two commands that write the session's own file where this window
// read it, in the words that tell the brewer that file or its folder is gone.
enum class OwnFileWrite { Save, Finalize };

// The session's file is no longer where this window read or saved it:
// moved, renamed or deleted meanwhile. Writing it there again would leave a
// copy the brewer moved or renamed beside it, a second file of one session
// that could be finalized again. The words hold for both commands and do not
// guess whether that copy was finalized where it is now. A session
// finalized already is finalized by neither copy again: only the second
// file is said.
std::string SessionFileGoneQuestion(const std::string& name, const std::string& folder, OwnFileWrite command,
                                    bool finalized)
{
    const bool save = command == OwnFileWrite::Save;
    const std::string copies =
        finalized ? " If it was moved or renamed, there would then be two files of this brewing session. To keep "
                    "one file, answer No and save the session with Save As onto the file where it is now."
                  : " If it was moved or renamed, there would then be two files of this brewing session, and each "
                    "of them takes the ingredients from the stock when it is finalized. To keep one file, answer "
                    "No, save the session with Save As onto the file where it is now, and finalize only that "
                    "file; if it has been finalized there already, close this window without saving and open "
                    "that file instead.";
    return "This brewing session's file, \"" + name + "\", is no longer in its folder, " + folder +
           ": it was moved, renamed or deleted since this window read or saved it.\n\n" +
           (save ? "Saving writes the file there again." : "Finalizing writes the finalized session there again.") +
           copies + "\n\n" +
           (save ? "Save this brewing session in " : "Finalize this brewing session and write its file in ") +
           folder + " again?";
}

// The session file's folder is gone.
std::string SessionFolderGoneText(const std::string& name, const std::string& folder, OwnFileWrite command)
{
    const bool save = command == OwnFileWrite::Save;
    return "This brewing session's folder, " + folder +
           ", is gone: it was moved, renamed or deleted, or its drive removed, since this window read or saved the "
           "file \"" +
           name + "\". " +
           (save ? "This brewing session has not been saved.\n\nIf the folder was moved or renamed, save the "
                   "session with Save As onto its file where it is now; if its drive was removed, put it back and "
                   "save again. Otherwise save the session elsewhere with Save As."
                 : "This brewing session has not been finalized and no stock was taken.\n\nIf the folder was "
                   "moved or renamed, close this window and finalize the session from its file where it is now; if "
                   "its drive was removed, put it back and finalize again. Otherwise save the session elsewhere "
                   "with Save As, then finalize it.");
}

// Where the session's own file stands against the path this window read it
// from.
enum class OwnFileState {
    There,       // or cannot be looked at (a folder that may not be searched):
                 // left to the write, which tells why it fails
    FileGone,    // moved, renamed or deleted since
    FolderGone,  // its folder too (moved, renamed, deleted, a drive pulled out)
};

// One look at the file, a second at its folder only when the file is not
// found.
OwnFileState OwnFileStateOf(const std::string& path)
{
    const std::string target = SaveTargetOf(path);
    std::error_code error;
    if (std::filesystem::status(target, error).type() != std::filesystem::file_type::not_found)
        return OwnFileState::There;
    return std::filesystem::status(FolderOfPath(target), error).type() == std::filesystem::file_type::not_found
               ? OwnFileState::FolderGone
               : OwnFileState::FileGone;
}

// Tells why a save or finalizing into a folder that is gone was refused.
// Neither command makes the folder again: it may be the empty mount point
// of a drive pulled out.
void TellFolderGone(const std::string& path, Prompts& prompts, OwnFileWrite command)
{
    const std::string target = SaveTargetOf(path);
    prompts.Message(SessionFolderGoneText(FileNameOfPath(target), FolderOfPath(target), command), "Kettrel",
                    MessageButtons::Ok, MessageIcon::Warning);
}

// A save or finalizing writes the session's file where this window read it,
// even when it is no longer there; a copy the brewer moved, or kept under
// another name, would then stay beside it, to take the stock again if
// finalized. So a file gone since is asked about first (No the default),
// before anything is written. False when the brewer answered No.
bool GoneSessionFileAgreed(const CurrentSession& session, const std::string& path, Prompts& prompts,
                           OwnFileWrite command)
{
    const std::string target = SaveTargetOf(path);
    return prompts.Message(SessionFileGoneQuestion(FileNameOfPath(target), FolderOfPath(target), command,
                                                   session.inventoryFinalized != 0),
                           "Kettrel", MessageButtons::YesNoDefaultNo, MessageIcon::Warning) == MessageAnswer::Yes;
}

constexpr const char* kSessionFileNameText =
    "This brewing session's file is not named as a brew file (*.brw), so it cannot be finalized safely. Save "
    "the session as a brew file, then finalize again.";

// A session file saved without the brew file extension (older versions kept
// a name with a dot, "St. Bernardus Abt 12", as it was) is renamed to its
// name with ".brw" before finalizing touches anything: the record of a
// finalizing only ever puts brew files in place, and a renamed file leaves
// no unmarked copy behind under the old name. False, with the user told,
// when the session must not be finalized now; the path is then unchanged.
bool NamedAsBrewFile(const std::string& programFolder, CurrentSession& session, Prompts& prompts,
                     FileSteps& steps)
{
    const std::string& path = session.filePath;
    if (SaveTargetOf(path) != path) {
        // A link to a file of another name: renaming the link would not rename the file.
        prompts.Message(kSessionFileNameText, "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    const std::string brewPath = WithSaveExtension(path, FileKindInfoOf(FileKind::Session).extension);
    const std::string name = FileNameOfPath(path);
    const std::string brewName = FileNameOfPath(brewPath);
    if (prompts.Message("This brewing session's file, \"" + name +
                            "\", is not named as a brew file (*.brw), so it cannot be finalized as it is. Kettrel "
                            "will first rename it to \"" +
                            brewName + "\" in the same folder, where the brew file dialogs list it.\n\nRename "
                                       "the file and finalize the session?",
                        "Kettrel", MessageButtons::OkCancel, MessageIcon::Question) != MessageAnswer::Ok)
        return false;
    if (!FinalizeRecordLetsSave(programFolder, brewPath, prompts))
        return false;
    if (FileExists(brewPath)) {
        prompts.Message("This brewing session's file, \"" + name + "\", cannot be renamed to \"" + brewName +
                            "\" for finalizing: a file of that name is already there. Save the session as a "
                            "brew file under another name (Save As), then finalize again.",
                        "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    // A file gone since it was read leaves nothing to rename: the finalizing
    // writes the session under the new name.
    if (FileExists(path) && !steps.Rename(path, brewPath)) {
        prompts.Message("This brewing session's file, \"" + name + "\", could not be renamed to \"" + brewName +
                            "\", so it has not been finalized. Make its folder writable, then finalize again.",
                        "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    steps.SyncFolder(FolderOfPath(brewPath));
    session.filePath = brewPath;
    return true;
}

// An earlier finalizing is completed before any database is read, or this
// one waits for it: the stock it took must not be taken again. False, with
// the user told, when this one must not go on; also when the session's own
// file (`sessionTarget`, empty when it is not written) was just put in place
// by it: the session was read before it was finalized, and is marked now.
bool EarlierFinalizingSettled(const std::string& folder, const std::string& sessionTarget, CurrentSession& session,
                              Prompts& prompts, FileSteps& steps)
{
    const FileSetRecovery earlier = SettleFinalizeRecord(folder, prompts, steps);
    if (earlier.state == FileSetRecordState::Waiting) {
        prompts.Message(FinalizeWaitingText(earlier.waiting), "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    if (earlier.state != FileSetRecordState::None && earlier.state != FileSetRecordState::Finished)
        return false;  // told
    if (sessionTarget.empty() ||
        std::find(earlier.placed.begin(), earlier.placed.end(), sessionTarget) == earlier.placed.end())
        return true;
    session.inventoryFinalized = 1;
    prompts.Message("This brewing session's file (" + FileNameOfPath(session.filePath) +
                        ") has just been put in place by a finalizing that had not been completed, so its "
                        "ingredients have already been taken from the stock. The session is now marked as finalized.",
                    "Kettrel", MessageButtons::Ok, MessageIcon::Information);
    return false;
}

// A file finalizing writes: the name its report gives it, and its new bytes.
struct FinalizeOutput {
    std::string name;
    std::string path;
    std::vector<uint8_t> bytes;
    // The version the bytes were made from.
    const FileVersion* read = nullptr;
};

// What to do about what stands in the way of one file.
std::string ObstacleText(const FileObstacle& obstacle, const std::string& target)
{
    switch (obstacle.kind) {
    case FileObstacle::Kind::FolderAtWaitingName:
        return "A folder is in the way: " + obstacle.path + ". Kettrel keeps the new version of " +
               FileNameOfPath(target) + " under that name until it is put in place. Move that folder away";
    case FileObstacle::Kind::OthersFileInSharedFolder:
        return "The file can be written, but it belongs to another user, and its folder, " +
               FolderOfPath(obstacle.path) +
               ", is shared: only a file's owner may replace a file there. Have the file's owner (or an "
               "administrator) make it yours, or copy it into a folder of your own and use the copy";
    case FileObstacle::Kind::AppendOnly:
        return "The file " + obstacle.path +
               " is marked append-only (lsattr shows an a), so it can be added to but not replaced. Have an "
               "administrator remove the mark (chattr -a)";
    case FileObstacle::Kind::Immutable:
        return "The file " + obstacle.path +
               " is marked immutable (lsattr shows an i), so nobody can change or replace it, nor make it "
               "writable, while the mark is on. Have an administrator remove the mark (chattr -i)";
    }
    return {};
}

// The files a finalizing could not save, named in its report, with what
// stands in the way of each where that is known.
std::string FinalizeSaveFailureText(const std::vector<FinalizeOutput>& outputs, const FileSetOutcome& outcome)
{
    std::string names;
    std::vector<std::string> paragraphs;
    for (const std::size_t index : outcome.refused) {
        const auto obstacle = std::find_if(outcome.obstacles.begin(), outcome.obstacles.end(),
                                           [&](const FileObstacle& o) { return o.change == index; });
        if (obstacle != outcome.obstacles.end()) {
            paragraphs.push_back("Not saved: " + outputs[index].name + "\n\n" +
                                 ObstacleText(*obstacle, outputs[index].path));
            continue;
        }
        if (!names.empty())
            names += ", ";
        names += outputs[index].name;
    }
    if (!names.empty())
        paragraphs.insert(paragraphs.begin(), "Not saved: " + names +
                                                  "\n\nMake the files writable (and make room on the disk if it is "
                                                  "full)");
    std::string text = "Some files could not be saved, so no ingredient database was changed and this brewing "
                       "session has not been finalized.";
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
        text += (i == 0 ? "\n\n" : ".\n\n") + paragraphs[i];
    return text + ", then finalize again.";
}

// The session's water figures as a save brings them up to date, so that the
// file and the snapshots taken after it hold the same.
void BringSessionWaterUpToDate(const SessionDocumentParts& parts)
{
    LoadWaterUsage(parts.folders.programFolder, parts.defaultWaterUsage);
    ComputeSessionWater(parts);
}

// The session is what its file now holds: it counts as unchanged.
void SessionWritten(const SessionDocumentParts& parts, MashOwner& owner)
{
    TakeRecipeSnapshot(parts.recipe, parts.recipeSnapshot, parts.mash, parts.session.spikes, parts.live, owner);
    RecalcRecipeMash(parts.recipe, parts.mash, parts.live, owner);
    TakeSessionSnapshot(parts);
}

}  // namespace

std::string SessionDateText(const SettingsBlock& block, int32_t day, int32_t month, int32_t year)
{
    return SessionDateText(block.dateFormat, day, month, year);
}

std::string SessionDateText(uint8_t dateFormat, int32_t day, int32_t month, int32_t year)
{
    switch (dateFormat) {
    case 0: return Format("%02d-%02d-%d", month, day, year);
    case 1: return Format("%d-%02d-%02d", year, month, day);
    case 2: return FormatDateMonthName(day, month, year);
    default: return std::string();
    }
}

std::string DefaultSessionFileName(const CurrentRecipe& recipe, const CurrentSession& session,
                                   const SettingsBlock& block)
{
    const std::string date = SessionDateText(block, session.brewDay, session.brewMonth, session.brewYear);
    const std::string name(TextOf(recipe.name));
    if (name.empty())
        return date;
    return block.nameBeforeDate != 0 ? name + "_" + date : date + "_" + name;
}

SessionSaveResult SaveSessionCommand(const SessionDocumentParts& parts, Prompts& prompts, bool saveAs,
                                     MashOwner& owner)
{
    CurrentSession& session = parts.session;
    const std::string pathAtStart = session.filePath;
    if (session.filePath.empty()) {
        if (HasBadFileNameChars(TextOf(parts.recipe.name))) {
            prompts.Message(kSessionBadFileNameText, "Kettrel Warning", MessageButtons::Ok, MessageIcon::Error);
            return SessionSaveResult::BadRecipeName;
        }
        session.filePath = DefaultSessionFileName(parts.recipe, session, parts.block);
    }

    // The file this session was read from or last saved to: a save over it
    // replaces only that version, or, chosen in the dialog, one the brewer
    // was told has changed since.
    const WindowFile own{pathAtStart, session.fileVersion};
    std::string toldChanged;
    if (saveAs || pathAtStart.empty()) {
        toldChanged = own.ChangedSinceRead();
        const std::optional<std::string> chosen =
            SaveSessionFileDialog(parts.folders, prompts, session.filePath, toldChanged);
        if (!chosen) {
            session.filePath = pathAtStart;
            return SessionSaveResult::Cancelled;
        }
        session.filePath = *chosen;
    }

    // A finalizing that still has this file waiting would put its own
    // version over this save later.
    if (!FinalizeRecordLetsSave(parts.folders.programFolder, session.filePath, prompts)) {
        session.filePath = pathAtStart;
        return SessionSaveResult::WriteFailed;
    }
    // Its own file written again, by Save or by a save dialog that proposed
    // it: when the file this window read or saved is gone since, a copy
    // moved elsewhere could be finalized beside the one written here. The
    // rule follows the file written, not the command; another name chosen
    // in the dialog is the brewer's own choice.
    if (!pathAtStart.empty() && session.fileVersion.exists &&
        (session.filePath == pathAtStart || SameFile(session.filePath, pathAtStart))) {
        switch (OwnFileStateOf(pathAtStart)) {
        case OwnFileState::There: break;
        case OwnFileState::FileGone:
            if (!GoneSessionFileAgreed(session, pathAtStart, prompts, OwnFileWrite::Save)) {
                session.filePath = pathAtStart;
                return SessionSaveResult::Cancelled;
            }
            break;
        case OwnFileState::FolderGone:
            TellFolderGone(pathAtStart, prompts, OwnFileWrite::Save);
            session.filePath = pathAtStart;
            return SessionSaveResult::WriteFailed;
        }
    }
    // Over its own file only while that is the version this session was
    // read from or last saved to: a finalizing put in place since (a
    // finalized session) or another window's save is not undone unasked.
    const FileVersion* expected = own.Expected(session.filePath, toldChanged);
    // Nor is a finalized mark ever taken off by an unfinalized copy, not
    // even over a file the brewer was told had changed: its next finalizing
    // would take the stock again. What was found unfinalized is the version
    // the write must still find there.
    FileVersion found;
    if (session.inventoryFinalized == 0 && SameFile(session.filePath, pathAtStart)) {
        if (SessionFileFinalized(SaveTargetOf(session.filePath), found)) {
            prompts.Message(SessionFinalizedSinceReadText(session.filePath), "Kettrel", MessageButtons::Ok,
                            MessageIcon::Warning);
            session.filePath = pathAtStart;
            return SessionSaveResult::WriteFailed;
        }
        if (expected == nullptr)
            expected = &found;
    }
    // The file keeps the water figures of the session as it is now, the same
    // the snapshot below takes.
    BringSessionWaterUpToDate(parts);
    // A failed write leaves everything as it was: the path and version, and
    // the snapshots that keep the session counted as changed, so closing
    // still asks.
    if (!WriteSessionFile(session.filePath, parts.recipe, session, prompts, expected)) {
        session.filePath = pathAtStart;
        return SessionSaveResult::WriteFailed;
    }
    SessionWritten(parts, owner);
    return SessionSaveResult::Saved;
}

bool FinalizeSessionInventory(const SessionDocumentParts& parts, MashOwner& owner, Prompts& prompts, FileSteps& steps)
{
    const CurrentRecipe& recipe = parts.recipe;
    CurrentSession& session = parts.session;
    const std::string& folder = parts.folders.programFolder;
    const bool writeSession = recipe.documentOpenedFromFile != 0 && !session.filePath.empty();
    const OwnFileState own = writeSession ? OwnFileStateOf(session.filePath) : OwnFileState::There;
    const bool folderGone = own == OwnFileState::FolderGone;
    if (own == OwnFileState::FileGone &&
        !GoneSessionFileAgreed(session, session.filePath, prompts, OwnFileWrite::Finalize))
        return false;
    if (writeSession && !folderGone && !IsFinalizeTarget(folder, SaveTargetOf(session.filePath)) &&
        !NamedAsBrewFile(folder, session, prompts, steps))
        return false;
    const std::string sessionTarget = writeSession ? SaveTargetOf(session.filePath) : std::string();
    // An earlier finalizing still waiting for that folder says so first: its
    // words tell the brewer not to finalize this session again.
    if (!EarlierFinalizingSettled(folder, sessionTarget, session, prompts, steps))
        return false;
    if (folderGone) {
        TellFolderGone(session.filePath, prompts, OwnFileWrite::Finalize);
        return false;
    }
    // A file moved away or deleted since holds nothing to lose: the brewer
    // agreed above that the finalizing writes it again.
    if (writeSession && !LosesNothingOver(sessionTarget, session.fileVersion)) {
        prompts.Message(SessionChangedSinceReadText(session.filePath), "Kettrel", MessageButtons::Ok,
                        MessageIcon::Warning);
        return false;
    }
    // Loaded for this command only; released when it returns.
    MaltDatabase malts;
    HopDatabase hops;
    ExtraDatabase extras;
    YeastDatabase yeasts;
    StockUse maltUse;
    StockUse hopUse;
    StockUse extraUse;
    StockUse yeastUse;

    const std::span<const RecipeGrainEntry> grains = ListInUse(recipe.grains, recipe.grainCount);
    if (!grains.empty()) {
        if (RefuseDamagedDatabase(LoadMaltDatabase(malts, folder), prompts))
            return false;
        for (const RecipeGrainEntry& grain : grains) {
            MaltRecord* record = InStock(*malts.live, FindMaltInStock(*malts.live, grain.malt));
            TakeFromStock(record, grain.weight, maltUse);
        }
    }

    const std::span<const RecipeHopEntry> hopEntries = ListInUse(recipe.hops, recipe.hopCount);
    if (!hopEntries.empty()) {
        if (RefuseDamagedDatabase(LoadHopDatabase(hops, folder), prompts))
            return false;
        for (const RecipeHopEntry& entry : hopEntries) {
            HopRecord* record = InStock(*hops.live, FindHopInStock(*hops.live, entry.hop));
            TakeFromStock(record, entry.amount, hopUse);
        }
    }

    const std::span<const RecipeExtraEntry> extraEntries = ListInUse(recipe.extras, recipe.extraCount);
    if (!extraEntries.empty()) {
        if (RefuseDamagedDatabase(LoadExtraDatabase(extras, folder), prompts))
            return false;
        for (const RecipeExtraEntry& entry : extraEntries) {
            ExtraRecord* record = InStock(*extras.live, FindExtraInStock(*extras.live, entry.extra));
            TakeFromStock(record, entry.amount, extraUse);
        }
    }

    if (RefuseDamagedDatabase(LoadYeastDatabase(yeasts, folder), prompts))
        return false;
    YeastRecord* yeast = InStock(*yeasts.live, FindYeastInStock(*yeasts.live, recipe.yeast));
    TakeFromStock(yeast, 1.0f, yeastUse);

    if (maltUse.short_ || hopUse.short_ || extraUse.short_ || yeastUse.short_) {
        if (prompts.Message(kFinalizeWaitQuestion, "Kettrel", MessageButtons::YesNo, MessageIcon::Question) ==
            MessageAnswer::Yes)
            return false;
    }

    // Every database a record matched, and the session's own file when it was
    // read from one, saved all together or not at all: a database saved
    // without the others, or without the session's mark, would have the
    // amounts taken off again by the next finalizing.
    // Each replaces only the version read above: a save between the read
    // and the replacement is not undone.
    std::vector<FinalizeOutput> outputs;
    if (maltUse.touched)
        outputs.push_back({"Malt Database (MALT.DAT)", MaltDatabasePath(folder), EncodeDatabaseFile(*malts.live),
                           &malts.fileVersion});
    if (hopUse.touched)
        outputs.push_back({"Hop Database (HOPS.DAT)", HopDatabasePath(folder), EncodeDatabaseFile(*hops.live),
                           &hops.fileVersion});
    if (extraUse.touched)
        outputs.push_back({"Extra Ingredient Database (EXTRA.DAT)", ExtraDatabasePath(folder),
                           EncodeDatabaseFile(*extras.live), &extras.fileVersion});
    if (yeastUse.touched)
        outputs.push_back({"Yeast Database (YEAST.DAT)", YeastDatabasePath(folder), EncodeDatabaseFile(*yeasts.live),
                           &yeasts.fileVersion});

    const SessionExtensionRecord extensionBefore = session.extension;
    session.inventoryFinalized = 1;
    if (writeSession) {
        BringSessionWaterUpToDate(parts);
        CopySessionValuesToExtension(session, session.extension);
        outputs.push_back({"Brewing Session File (" + FileNameOfPath(session.filePath) + ")", session.filePath,
                           EncodeSessionFile(recipe, session), &session.fileVersion});
    }

    std::vector<FileChange> changes;
    for (const FinalizeOutput& output : outputs)
        changes.push_back({output.path, output.bytes, output.read});
    const FileSetOutcome outcome =
        ReplaceFilesTogether(FinalizeJournalPath(folder), changes, FinalizeTargetRule(folder), steps);
    if (outcome.result == FileSetResult::NotReplaced) {
        session.inventoryFinalized = 0;
        session.extension = extensionBefore;
        std::vector<std::string> changed;
        for (const std::size_t index : outcome.changed)
            changed.push_back(outputs[index].name);
        prompts.Message(outcome.recordRefused    ? FinalizeRecordFailureText(folder)
                        : !outcome.refused.empty() ? FinalizeSaveFailureText(outputs, outcome)
                                                   : FinalizeChangedText(changed),
                        "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    // The file now holds the session as it is, so closing it asks nothing.
    if (writeSession) {
        session.fileVersion = outcome.written.back();
        SessionWritten(parts, owner);
    }
    if (outcome.result == FileSetResult::Unfinished)
        prompts.Message(FinalizeUnfinishedText(outcome.waiting), "Kettrel", MessageButtons::Ok,
                        MessageIcon::Warning);
    return true;
}

}  // namespace kettrel
