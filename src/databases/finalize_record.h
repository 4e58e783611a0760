#pragma once
// The program folder's record of a finalizing (kt_finalize.jnl): the files a
// finalizing replaces together, the ingredient databases of the program
// folder and the session's brew file. A kill part way leaves the record, and
// until what it records is complete no brewing session is finalized and no
// file it names is saved, so that stock is never taken twice and no save is
// undone by a later completion.

#include <string>
#include <vector>

#include "base/file_set.h"

namespace kettrel {

class Prompts;

inline constexpr const char* kFinalizeJournalFileName = "kt_finalize.jnl";
std::string FinalizeJournalPath(const std::string& programFolder);

// Whether a finalizing writes the file: the malt, hop, extra or yeast
// database of the program folder (where a link there leads), or a brew file
// (a name ending in ".brw").
bool IsFinalizeTarget(const std::string& programFolder, const std::string& target);
FileSetTargetRule FinalizeTargetRule(const std::string& programFolder);

// Completes or undoes what the record tells of. A record that does not pass
// is set aside and the user told; one that cannot even be set aside is told
// of too. Files that still wait are left to the caller to tell of.
FileSetRecovery SettleFinalizeRecord(const std::string& programFolder, Prompts& prompts,
                                     FileSteps& steps = SystemFileSteps());

// What the user is told of files that wait to be put in place, after `lead`.
std::string FinalizeWaitingText(const std::vector<WaitingFile>& waiting,
                                const std::string& lead = "A finalizing is not complete yet.");

// Before the database or brew file at `path` is read or saved: the record
// settled, true when nothing it records waits for that file; false, with the
// user told which files wait, when the file must not be read or saved yet.
bool FinalizeRecordLetsSave(const std::string& programFolder, const std::string& path, Prompts& prompts);

// The start's part: completes (or undoes) a finalizing that a kill
// interrupted, and tells of files that still wait. False when some do, or
// the record is in the way.
bool CompleteInterruptedFinalizing(const std::string& programFolder, Prompts& prompts,
                                   FileSteps& steps = SystemFileSteps());

}  // namespace kettrel
