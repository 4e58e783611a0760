#pragma once
// Shared by the fuzz targets of the system-file readers: a scratch program
// folder for the whole run, the input written into it as a named file, and
// prompts that answer every question silently.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/file_io.h"
#include "shell/prompts.h"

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
    void Put(const std::string& name, const uint8_t* data, size_t size) const
    {
        if (!WriteFileSafely(JoinPath(path_, name), std::span<const uint8_t>(data, size)))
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
    void RequestQuit() override {}
};

}  // namespace kettrel::fuzz
