#pragma once
// The default databases a new program folder gets, written into a test's
// folder from the data sources of the source tree.

#include <cstdint>
#include <string>

namespace kettrel::testing {

// The records of each database file, as written.
struct DefaultDatabaseCounts {
    int32_t malts = 0;
    int32_t hops = 0;
    int32_t yeasts = 0;
    int32_t waterProfiles = 0;
    int32_t extras = 0;
    int32_t ahaStyles = 0;
    int32_t bjcpStyles = 0;
};

// Writes every default database file into the folder; a source that cannot
// be built or a file that cannot be written fails the test.
DefaultDatabaseCounts WriteDefaultDatabases(const std::string& folder);

}  // namespace kettrel::testing
