#pragma once
// Marks a file append-only or immutable for a test, as chattr does.

#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kettrel::testing {

// Sets `mark` (FS_APPEND_FL, FS_IMMUTABLE_FL) on the file, or takes it off;
// false where the file system keeps no such mark or the process may not set
// it (it takes root).
inline bool SetFileMark(const std::string& path, int mark, bool on)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool set = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | mark : flags & ~mark;
    set = set && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    return set;
}

}  // namespace kettrel::testing
