#include "support/default_databases.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/file_io.h"
#include "databases/default_data.h"

namespace kettrel::testing {

namespace {

// Each file built once per test program: many window tests write every
// database into a fresh program folder, and under the sanitizers building
// the 4.5 MB of them took a quarter of those tests' time.
const DefaultDatabaseFile& BuiltFile(const DefaultDatabaseSource& source)
{
    static std::map<std::string, DefaultDatabaseFile> built;
    const auto [at, added] = built.try_emplace(source.databaseFileName);
    if (added)
        at->second = BuildDefaultDatabaseFile(source, std::string(KETTREL_FIXTURES) + "/../../resources/data");
    return at->second;
}

}  // namespace

DefaultDatabaseCounts WriteDefaultDatabases(const std::string& folder)
{
    DefaultDatabaseCounts written;
    for (const DefaultDatabaseSource& source : kDefaultDatabaseSources) {
        const DefaultDatabaseFile& file = BuiltFile(source);
        EXPECT_TRUE(file.error.empty()) << file.error;
        EXPECT_TRUE(WriteFileSafely(JoinPath(folder, source.databaseFileName), file.bytes)) << source.databaseFileName;
        int32_t* count = nullptr;
        switch (source.which) {
        case DefaultDatabase::Malts: count = &written.malts; break;
        case DefaultDatabase::Hops: count = &written.hops; break;
        case DefaultDatabase::Yeasts: count = &written.yeasts; break;
        case DefaultDatabase::WaterProfiles: count = &written.waterProfiles; break;
        case DefaultDatabase::Extras: count = &written.extras; break;
        case DefaultDatabase::AhaStyles: count = &written.ahaStyles; break;
        case DefaultDatabase::BjcpStyles: count = &written.bjcpStyles; break;
        }
        *count = file.records;
    }
    return written;
}

}  // namespace kettrel::testing
