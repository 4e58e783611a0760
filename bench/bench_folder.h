#pragma once
// A ready program folder for a benchmark: a scratch folder that the
// program-folder maker fills from the default data, removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <type_traits>

#include "shell/program_folder.h"

namespace kettrel::bench {

class ProgramFolder {
public:
    ProgramFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kettrel-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern + "/";
        if (!PrepareProgramFolder(path_, KETTREL_DATA_DIR).ok)
            std::abort();
    }
    ~ProgramFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // Ends in '/'.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Whether a save went through, whether it answers that alone or with why
// not: so that one bench source also builds against older commits, whose
// saves answered a bool, for runs paired with them (paired_bench.py).
template <typename Answer>
bool Saved(Answer answer)
{
    if constexpr (std::is_same_v<Answer, bool>)
        return answer;
    else
        return answer == Answer::Saved;
}

}  // namespace kettrel::bench
