#pragma once
// One running copy per program folder. Two copies working in one folder
// would each save their settings, window positions and databases over the
// other's; the second copy is therefore refused at start.
//
// The claim is an advisory lock on the file "Kettrel.lock" in the program
// folder, held for as long as the process lives. The system drops it when
// the process ends in any way, so a crashed run never leaves the folder
// claimed; the file itself stays and means nothing without the lock.

#include <string>

namespace kettrel {

class Prompts;

inline constexpr const char* kProgramLockFileName = "Kettrel.lock";

// Caption "Kettrel", error icon, OK.
extern const char* const kAlreadyRunningText;

enum class FolderClaim {
    Held,           // this copy holds the folder
    HeldByAnother,  // another running copy holds it
    Unavailable,    // no lock could be made (a read-only folder, say)
};

class ProgramFolderLock {
public:
    ProgramFolderLock() = default;
    // Releases the claim.
    ~ProgramFolderLock();
    ProgramFolderLock(const ProgramFolderLock&) = delete;
    ProgramFolderLock& operator=(const ProgramFolderLock&) = delete;

    // Claims the folder (ending in '/', or empty for the current folder)
    // without waiting. A lock already held by this object is kept.
    FolderClaim Claim(const std::string& programFolder);

private:
    int fd_ = -1;
};

// The start's check: true when this copy may run. When another copy holds
// the folder the user is told so and the answer is false. A folder that
// cannot be locked is not refused: nothing can be saved in it either.
bool ClaimProgramFolder(ProgramFolderLock& lock, const std::string& programFolder, Prompts& prompts);

}  // namespace kettrel
