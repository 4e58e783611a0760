#include "databases/finalize_record.h"

#include <algorithm>
#include <cctype>

#include "base/prompts.h"
#include "databases/database_tables.h"

namespace kettrel {

namespace {

bool EndsWithBrw(const std::string& name)
{
    if (name.size() <= 4)
        return false;
    std::string end = name.substr(name.size() - 4);
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
    return end == ".brw";
}

void TellRecordProblem(const FileSetRecovery& recovery, const std::string& programFolder, Prompts& prompts)
{
    const std::string record = FinalizeJournalPath(programFolder);
    if (recovery.state == FileSetRecordState::SetAside) {
        prompts.Message("The record of an interrupted finalizing, " + std::string(kFinalizeJournalFileName) +
                            " in the program folder, is damaged or names files a finalizing does not write, so "
                            "Kettrel did not act on it and changed no file. It was set aside as " +
                            FileNameOfPath(recovery.setAsidePath) +
                            ".\n\nCheck the stock of the ingredient databases, and whether the brewing session you "
                            "finalized last is marked as finalized, before you finalize again.",
                        "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
    } else if (recovery.state == FileSetRecordState::Stuck) {
        prompts.Message("The record of finalizing, " + std::string(kFinalizeJournalFileName) +
                            ", cannot be read, removed or moved out of the way, so no brewing session can be "
                            "finalized.\n\nMove " + record + " away, then finalize again.",
                        "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
    }
}

}  // namespace

std::string FinalizeJournalPath(const std::string& programFolder)
{
    return JoinPath(programFolder, kFinalizeJournalFileName);
}

bool IsFinalizeTarget(const std::string& programFolder, const std::string& target)
{
    for (const std::string& database : {MaltDatabasePath(programFolder), HopDatabasePath(programFolder),
                                        ExtraDatabasePath(programFolder), YeastDatabasePath(programFolder)}) {
        if (target == SaveTargetOf(database))
            return true;
    }
    return EndsWithBrw(FileNameOfPath(target));
}

FileSetTargetRule FinalizeTargetRule(const std::string& programFolder)
{
    return [programFolder](const std::string& target) { return IsFinalizeTarget(programFolder, target); };
}

FileSetRecovery SettleFinalizeRecord(const std::string& programFolder, Prompts& prompts, FileSteps& steps)
{
    const FileSetRecovery recovery =
        RecoverFileSet(FinalizeJournalPath(programFolder), FinalizeTargetRule(programFolder), steps);
    TellRecordProblem(recovery, programFolder, prompts);
    return recovery;
}

std::string FinalizeWaitingText(const std::vector<WaitingFile>& waiting, const std::string& lead)
{
    std::string files;
    for (const WaitingFile& file : waiting)
        files += "    " + FileNameOfPath(file.target) + " in " + FolderOfPath(file.target) + "\n";
    return lead + " These files wait to be put in place:\n\n" + files +
           "\nKettrel puts them in place as soon as it can reach them: when it starts, before a brewing session "
           "is finalized and before one of these files is saved. Until then no brewing session can be finalized "
           "and these files are not saved.\n\nIf a folder is gone for good, delete " +
           std::string(kFinalizeJournalFileName) +
           " in the program folder; the stock stays as it is, so do not finalize that brewing session again.";
}

bool FinalizeRecordLetsSave(const std::string& programFolder, const std::string& path, Prompts& prompts)
{
    const FileSetRecovery recovery = SettleFinalizeRecord(programFolder, prompts);
    const std::string target = SaveTargetOf(path);
    const bool waits = std::any_of(recovery.waiting.begin(), recovery.waiting.end(),
                                   [&](const WaitingFile& file) { return file.target == target; });
    if (waits)
        prompts.Message(FinalizeWaitingText(recovery.waiting), "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
    return !waits;
}

bool CompleteInterruptedFinalizing(const std::string& programFolder, Prompts& prompts, FileSteps& steps)
{
    const FileSetRecovery recovery = SettleFinalizeRecord(programFolder, prompts, steps);
    if (recovery.state == FileSetRecordState::Waiting)
        prompts.Message(FinalizeWaitingText(recovery.waiting), "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
    return recovery.state == FileSetRecordState::None || recovery.state == FileSetRecordState::Finished;
}

}  // namespace kettrel
