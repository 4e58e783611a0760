/*
 * Creates a uniquely named scratch folder with mkdtemp under a chosen parent, and removes it and
 * everything in it when the object is destroyed.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace kettrel::testing {

std::filesystem::path MemoryFolderParent()
{
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    // /dev/shm is used only if this process can write to it and enter it.
    if (std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK | X_OK) == 0)
        return shm;
    return std::filesystem::temp_directory_path();
}

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}

TempFolder::TempFolder(const std::filesystem::path& parent)
{
    std::string pattern = (parent / "kettrel-test-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable, nul-ended copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data()))
        throw std::runtime_error("cannot create a scratch folder");
    path_ = buf.data();
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // The error_code form of remove_all keeps a failed removal from throwing out of the
    // destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace kettrel::testing
