#pragma once
// A fresh scratch folder for one test, removed when the test ends.

#include <filesystem>
#include <string>

namespace kettrel::testing {

// A folder held in memory (no disk to wait for), or the usual temporary
// folder where the system has none.
std::filesystem::path MemoryFolderParent();

class TempFolder {
public:
    TempFolder();
    // In the folder given: a test that writes many files through careful
    // saves, each waiting for the disk, writes them in memory where the
    // system has a folder there (MemoryFolderParent).
    explicit TempFolder(const std::filesystem::path& parent);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace kettrel::testing
