#pragma once
// Shared by the fuzz targets of the system-file readers: a scratch program
// folder for the whole run, the input written into it as a named file, and
// prompts that answer every question silently.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "base/file_io.h"
#include "base/prompts.h"

namespace kettrel::fuzz {

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kettrel-fuzz-XXXXXX").string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (!::mkdtemp(buf.data()))
            std::abort();
        path_ = std::string(buf.data()) + "/";
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The program folder, ending in '/'.
    const std::string& Path() const { return path_; }

    // Puts the input into the folder under `name`, replacing what was there.
    // A plain write: a scratch file needs no safe save, and a sync to disk for
    // every input would make the run crawl.
    void Put(const std::string& name, const uint8_t* data, size_t size) const
    {
        const int fd = ::open(JoinPath(path_, name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            std::abort();
        const bool written = size == 0 || ::write(fd, data, size) == static_cast<ssize_t>(size);
        if (::close(fd) != 0 || !written)
            std::abort();
    }

private:
    std::string path_;
};

// One folder for the whole fuzzing run.
inline const ScratchFolder& Scratch()
{
    static const ScratchFolder folder;
    return folder;
}

class SilentPrompts : public Prompts {
public:
    MessageAnswer Message(const std::string&, const std::string&, MessageButtons, MessageIcon) override
    {
        return MessageAnswer::Ok;
    }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> BrowseFolder(const std::string&, const std::string&) override { return std::nullopt; }
    std::optional<uint32_t> ChooseColour(uint32_t) override { return std::nullopt; }
    std::optional<PrintPageSetup> ChoosePageSetup(const PrintPageSetup&) override { return std::nullopt; }
    void RequestQuit() override {}
};

}  // namespace kettrel::fuzz
