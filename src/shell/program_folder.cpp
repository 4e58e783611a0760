#include "shell/program_folder.h"

#include <filesystem>
#include <system_error>

#include "base/file_io.h"
#include "databases/default_data.h"
#include "model/colour_table.h"
#include "model/settings.h"
#include "model/system_files.h"

namespace kettrel {

namespace {

bool EnsureFolder(const std::filesystem::path& path, PrepareResult& result)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return true;
    if (!std::filesystem::create_directories(path, ec)) {
        result.ok = false;
        result.error = "cannot create the folder " + path.string() + (ec ? ": " + ec.message() : "");
        return false;
    }
    result.created.push_back(path.string());
    return true;
}

bool EnsureFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, PrepareResult& result)
{
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        return true;
    if (!WriteFileSafely(path.string(), bytes)) {
        result.ok = false;
        result.error = "cannot write " + path.string();
        return false;
    }
    result.created.push_back(path.string());
    return true;
}

// A database file is built from its source only when it is missing, so a
// folder that has all seven never needs the sources.
bool EnsureDatabaseFile(const std::filesystem::path& root, const DefaultDatabaseSource& source,
                        const std::string& dataFolder, PrepareResult& result)
{
    const std::filesystem::path path = root / source.databaseFileName;
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        return true;
    const DefaultDatabaseFile file = BuildDefaultDatabaseFile(source, dataFolder);
    if (!file.error.empty()) {
        result.ok = false;
        result.error = file.error;
        return false;
    }
    return EnsureFile(path, file.bytes, result);
}

// The built-in colour table as the default colour file, with the texts the
// program gives its own table. The fillers mean nothing; a fixed seed makes
// every new folder's file the same.
std::vector<uint8_t> DefaultColorFileBytes()
{
    ColorEntries entries{};
    InitBuiltinColorTable(entries);
    return EncodeColorFile("Kettrel", "1.0", "", entries, 1);
}

}  // namespace

PrepareResult PrepareProgramFolder(const std::string& folder, const std::string& dataFolder)
{
    PrepareResult result;
    const std::filesystem::path root(folder);
    if (!EnsureFolder(root, result))
        return result;
    for (const char* name : kDefaultFolderNames) {
        if (!EnsureFolder(root / name, result))
            return result;
    }
    if (!EnsureFile(root / kMainSettingsFileName, DefaultMainSettingsBytes(), result))
        return result;
    if (!EnsureFile(root / kDefaultColorFileName, DefaultColorFileBytes(), result))
        return result;
    for (const DefaultDatabaseSource& source : kDefaultDatabaseSources) {
        if (!EnsureDatabaseFile(root, source, dataFolder, result))
            return result;
    }
    return result;
}

}  // namespace kettrel
