#include "session/session_save.h"

#include <optional>
#include <span>
#include <vector>

#include "base/file_names.h"
#include "base/numeric.h"
#include "base/prompts.h"
#include "databases/database_tables.h"
#include "mash/step_mash.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "model/file_dialogs.h"
#include "model/gravity.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "model/water_usage.h"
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

// One database's part in the report of a failed finalizing.
struct SavedDatabase {
    const char* name;
    bool saved;
};

std::string FinalizeSaveFailureText(const std::vector<SavedDatabase>& databases)
{
    std::string notSaved;
    std::string saved;
    for (const SavedDatabase& database : databases) {
        std::string& list = database.saved ? saved : notSaved;
        if (!list.empty())
            list += ", ";
        list += database.name;
    }
    if (saved.empty())
        saved = "none";
    return "Some ingredient databases could not be saved, so this brewing session has not been finalized.\n\n"
           "Not saved: " +
           notSaved + "\nSaved, with this session's amounts subtracted: " + saved +
           "\n\nFinalizing again will subtract the amounts from the saved databases once more.";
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

    if (saveAs || pathAtStart.empty()) {
        const std::optional<std::string> chosen = SaveSessionFileDialog(parts.folders, prompts, session.filePath);
        if (!chosen) {
            session.filePath = pathAtStart;
            return SessionSaveResult::Cancelled;
        }
        session.filePath = *chosen;
    }

    // The file keeps the water figures of the session as it is now, the same
    // the snapshot below takes.
    LoadWaterUsage(parts.folders.programFolder, parts.defaultWaterUsage);
    ComputeSessionWater(parts);
    // A failed write leaves everything as it was: the path, and the snapshots
    // that keep the session counted as changed, so closing still asks.
    if (!WriteSessionFile(session.filePath, parts.recipe, session, prompts)) {
        session.filePath = pathAtStart;
        return SessionSaveResult::WriteFailed;
    }
    TakeRecipeSnapshot(parts.recipe, parts.recipeSnapshot, parts.mash, session.spikes, parts.live, owner);
    RecalcRecipeMash(parts.recipe, parts.mash, parts.live, owner);
    TakeSessionSnapshot(parts);
    return SessionSaveResult::Saved;
}

bool FinalizeSessionInventory(const SessionDocumentParts& parts, Prompts& prompts)
{
    const CurrentRecipe& recipe = parts.recipe;
    const std::string& folder = parts.folders.programFolder;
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

    std::vector<SavedDatabase> saves;
    if (maltUse.touched)
        saves.push_back({"Malt Database (MALT.DAT)", SaveMaltDatabase(malts, folder)});
    if (hopUse.touched)
        saves.push_back({"Hop Database (HOPS.DAT)", SaveHopDatabase(hops, folder)});
    if (extraUse.touched)
        saves.push_back({"Extra Ingredient Database (EXTRA.DAT)", SaveExtraDatabase(extras, folder)});
    if (yeastUse.touched)
        saves.push_back({"Yeast Database (YEAST.DAT)", SaveYeastDatabase(yeasts, folder)});
    for (const SavedDatabase& save : saves) {
        if (!save.saved) {
            prompts.Message(FinalizeSaveFailureText(saves), "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
            return false;
        }
    }

    CurrentSession& session = parts.session;
    session.inventoryFinalized = 1;
    // The file records the finalizing at once; a failed write shows its own
    // message, and the databases are saved either way.
    if (recipe.documentOpenedFromFile != 0 && !session.filePath.empty())
        WriteSessionFile(session.filePath, recipe, session, prompts);
    return true;
}

}  // namespace kettrel
