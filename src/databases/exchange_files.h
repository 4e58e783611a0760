#pragma once
// Exchange files: how brewers pass database entries to each other. An
// exchange file is a plain run of whole records of one database, in the
// layout of the database files, with nothing before, between or after them;
// a trailing part of a record is ignored.
//
// Export appends one record to the database's exchange file in the current
// folder. Import merges a chosen exchange file into the live table: a record
// whose key is new is added (with no stock), one whose key exists replaces
// the entry after a question, keeping the entry's stock and the figures the
// brewer may have adjusted. The caller's `picked` record is the import's
// read buffer; afterwards it holds the last record read.
//
// Both work in the program's folders (model/system_files.h); the style files
// are those of the style set given, the live one.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "databases/database_tables.h"
#include "model/ingredient_records.h"

namespace kettrel {

class Prompts;
struct ProgramFolders;

inline constexpr const char* kMaltExchangeFileName = "Malt.mim";
inline constexpr const char* kHopExchangeFileName = "Hop.him";
inline constexpr const char* kYeastExchangeFileName = "Yeast.yim";
inline constexpr const char* kWaterProfileExchangeFileName = "Water.wim";
inline constexpr const char* kExtraExchangeFileName = "Extra.eim";
inline constexpr const char* kAhaStyleExchangeFileName = "Style.asim";
inline constexpr const char* kBjcpStyleExchangeFileName = "Style.bsim";
// The style exchange file follows the live style set, for export and import.
const char* StyleExchangeFileName(StyleSet set);

// ---------------------------------------------------------------------------
// The replacement question, asked for each imported record whose key exists.

enum class ReplaceAnswer : uint8_t {
    Replace = 1,
    ReplaceAll = 2,  // this one and every later existing entry, without asking
    Skip = 3,
    Stop = 4,  // end the import at once, without saving
};

inline constexpr const char* kConfirmReplaceCaption = "Confirm Database Item Replacement";
// The line between the entry and the question.
extern const char* const kConfirmReplaceNote;

// Asks with Yes, Yes to All, No and Cancel; no other way out. `message` names
// the entry (8-bit text, as the records hold it); `question` says what a
// replacement keeps and asks.
ReplaceAnswer ConfirmReplace(Prompts& prompts, const std::string& message, const std::string& question);

// ---------------------------------------------------------------------------
// Export: appends the record to the exchange file in the current folder.
// Nothing is said when the file cannot be written; false then, and a failed
// write is cut back so that no part of a record is left in the file.

bool ExportMaltRecord(const ProgramFolders& folders, const MaltRecord& record);
bool ExportHopRecord(const ProgramFolders& folders, const HopRecord& record);
bool ExportYeastRecord(const ProgramFolders& folders, const YeastRecord& record);
bool ExportWaterProfileRecord(const ProgramFolders& folders, const WaterProfileRecord& record);
bool ExportExtraRecord(const ProgramFolders& folders, const ExtraRecord& record);
bool ExportStyleRecord(const ProgramFolders& folders, StyleSet set, const StyleRecord& record);

// ---------------------------------------------------------------------------
// Choosing the file to import: an open dialog on the kind's pattern, starting
// in the program folder; it moves the current folder to the chosen file's.
// Nothing when cancelled.

std::optional<std::string> ChooseMaltImportFile(ProgramFolders& folders, Prompts& prompts);
std::optional<std::string> ChooseHopImportFile(ProgramFolders& folders, Prompts& prompts);
std::optional<std::string> ChooseYeastImportFile(ProgramFolders& folders, Prompts& prompts);
std::optional<std::string> ChooseWaterProfileImportFile(ProgramFolders& folders, Prompts& prompts);
std::optional<std::string> ChooseExtraImportFile(ProgramFolders& folders, Prompts& prompts);
std::optional<std::string> ChooseStyleImportFile(ProgramFolders& folders, StyleSet set, Prompts& prompts);

// ---------------------------------------------------------------------------
// The index of the first record in use whose key equals the record's, or -1.
// Texts compare exactly, case included. Keys: malts name and origin; hops
// name and origin; yeasts name, catalogue number and lab; water profiles
// name; extras name and type; styles style name, category name and type.

int32_t FindMaltRecord(const MaltTable& table, const MaltRecord& record);
int32_t FindHopRecord(const HopTable& table, const HopRecord& record);
int32_t FindYeastRecord(const YeastTable& table, const YeastRecord& record);
int32_t FindWaterProfileRecord(const WaterProfileTable& table, const WaterProfileRecord& record);
int32_t FindExtraRecord(const ExtraTable& table, const ExtraRecord& record);
int32_t FindStyleRecord(const StyleTable& table, const StyleRecord& record);

// ---------------------------------------------------------------------------
// Import, for the maintenance dialogs (their live table loaded). Asks for the
// file, merges it (see MergeExchangeRecords) and, when anything was added or
// replaced, saves the table and says "Data Successfully Imported!". A failed
// save is reported instead, and the table keeps the imported records.
//
// A chosen name that names no file, or a file that cannot be read, is
// reported and imports nothing.
//
// True when records were added or replaced and the import ran to its end:
// the dialog rebuilds its list. False for a cancelled dialog, a file that
// cannot be read, nothing changed, or the user's Cancel at a question (which
// leaves what was already merged in the live table, unsaved).

bool ImportMaltRecords(ProgramFolders& folders, Prompts& prompts, MaltDatabase& database, MaltRecord& picked);
bool ImportHopRecords(ProgramFolders& folders, Prompts& prompts, HopDatabase& database, HopRecord& picked);
bool ImportYeastRecords(ProgramFolders& folders, Prompts& prompts, YeastDatabase& database, YeastRecord& picked);
bool ImportWaterProfileRecords(ProgramFolders& folders, Prompts& prompts, WaterProfileDatabase& database,
                               WaterProfileRecord& picked);
bool ImportExtraRecords(ProgramFolders& folders, Prompts& prompts, ExtraDatabase& database, ExtraRecord& picked);
// Into the style set in effect, whose file the table came from.
bool ImportStyleRecords(ProgramFolders& folders, StyleSet set, Prompts& prompts, StyleDatabase& database,
                        StyleRecord& picked);

// ---------------------------------------------------------------------------
// The merge under every import, over the bytes of an exchange file.

struct ExchangeMergeResult {
    bool changed = false;  // a record was added or replaced
    bool stopped = false;  // the user chose Cancel at a question
    int32_t added = 0;
    int32_t replaced = 0;
};

// Takes the whole records of `bytes` in turn into `picked`. One whose key
// exists asks (unless "Yes to All" was chosen before) and on Yes keeps the
// entry's stock and adjusted figures and replaces it; a new one gets stock 0
// and is appended while the table holds fewer than 999 records, else the
// database's "full" message is shown and the record dropped.
template <typename Record>
ExchangeMergeResult MergeExchangeRecords(std::span<const uint8_t> bytes, DatabaseTable<Record>& table,
                                         Prompts& prompts, Record& picked);

}  // namespace kettrel
