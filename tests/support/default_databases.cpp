#include "support/default_databases.h"

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "databases/default_data.h"

namespace kettrel::testing {

DefaultDatabaseCounts WriteDefaultDatabases(const std::string& folder)
{
    const std::string dataFolder = std::string(KETTREL_FIXTURES) + "/../../resources/data";
    DefaultDatabaseCounts written;
    for (const DefaultDatabaseSource& source : kDefaultDatabaseSources) {
        const DefaultDatabaseFile file = BuildDefaultDatabaseFile(source, dataFolder);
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
