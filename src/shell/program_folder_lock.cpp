#include "shell/program_folder_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/file_io.h"
#include "base/prompts.h"

namespace kettrel {

const char* const kAlreadyRunningText =
    "Kettrel is already running in this program folder.\n\nOnly one copy of Kettrel can work in a program "
    "folder at a time, so that neither overwrites the settings and databases the other saves. Please switch to "
    "the copy that is running, or close it and start Kettrel again.";

ProgramFolderLock::~ProgramFolderLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FolderClaim ProgramFolderLock::Claim(const std::string& programFolder)
{
    if (fd_ >= 0)
        return FolderClaim::Held;
    // Read access is enough to lock, so a lock file the user made read-only
    // still serves. Not inherited by programs this one starts: a helper
    // outliving a crash must not keep the folder claimed.
    const std::string path = JoinPath(programFolder, kProgramLockFileName);
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return FolderClaim::Unavailable;
    // A lock of the open file itself, not of the process: a second open of
    // the same file, even in this process, does not share it.
    int locked = -1;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? FolderClaim::HeldByAnother : FolderClaim::Unavailable;
    }
    fd_ = fd;
    return FolderClaim::Held;
}

bool ClaimProgramFolder(ProgramFolderLock& lock, const std::string& programFolder, Prompts& prompts)
{
    if (lock.Claim(programFolder) != FolderClaim::HeldByAnother)
        return true;
    prompts.Message(kAlreadyRunningText, "Kettrel", MessageButtons::Ok, MessageIcon::Error);
    return false;
}

}  // namespace kettrel
