#include "databases/sort_state_files.h"

#include <optional>

#include "base/file_io.h"

namespace kettrel {

namespace {

const char* FileNameOf(DatabaseList list, const char* maintenance, const char* pick)
{
    return list == DatabaseList::Pick ? pick : maintenance;
}

template <std::size_t Columns>
bool Load(const std::string& folder, const char* name, DatabaseSortState<Columns>& state)
{
    // Enough to hold the state; anything past it is never looked at.
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(JoinPath(folder, name), Columns + 1);
    if (!bytes)
        return false;
    DecodeSortState(std::span<const uint8_t>(*bytes), state);
    return true;
}

template <std::size_t Columns>
bool Save(const std::string& folder, const char* name, const DatabaseSortState<Columns>& state)
{
    const std::vector<uint8_t> bytes = EncodeSortState(state);
    return WriteFileSafely(JoinPath(folder, name), bytes);
}

}  // namespace

template <std::size_t Columns>
std::vector<uint8_t> EncodeSortState(const DatabaseSortState<Columns>& state)
{
    std::vector<uint8_t> bytes(state.directions.begin(), state.directions.end());
    bytes.push_back(state.currentColumn);
    return bytes;
}

template <std::size_t Columns>
void DecodeSortState(std::span<const uint8_t> bytes, DatabaseSortState<Columns>& state)
{
    for (std::size_t i = 0; i < Columns && i < bytes.size(); ++i)
        state.directions[i] = bytes[i];
    if (bytes.size() > Columns) {
        // A column the list does not have would open the list unsorted and
        // empty, as if the database had no records.
        const uint8_t column = bytes[Columns];
        state.currentColumn = column < Columns ? column : 0;
    }
}

#define KETTREL_SORT_STATE_INSTANCES(Columns)                                               \
    template std::vector<uint8_t> EncodeSortState(const DatabaseSortState<Columns>&);      \
    template void DecodeSortState(std::span<const uint8_t>, DatabaseSortState<Columns>&);

KETTREL_SORT_STATE_INSTANCES(4)
KETTREL_SORT_STATE_INSTANCES(5)
KETTREL_SORT_STATE_INSTANCES(6)
KETTREL_SORT_STATE_INSTANCES(7)

#undef KETTREL_SORT_STATE_INSTANCES

bool LoadMaltSortState(const std::string& folder, DatabaseList list, MaltSortStateRecord& state)
{
    return Load(folder, FileNameOf(list, kMaltSortStateFileName, kMaltPickSortStateFileName), state);
}

bool LoadHopSortState(const std::string& folder, DatabaseList list, HopSortStateRecord& state)
{
    return Load(folder, FileNameOf(list, kHopSortStateFileName, kHopPickSortStateFileName), state);
}

bool LoadYeastSortState(const std::string& folder, DatabaseList list, YeastSortStateRecord& state)
{
    return Load(folder, FileNameOf(list, kYeastSortStateFileName, kYeastPickSortStateFileName), state);
}

bool LoadWaterProfileSortState(const std::string& folder, DatabaseList list, WaterProfileSortStateRecord& state)
{
    return Load(folder, FileNameOf(list, kWaterProfileSortStateFileName, kWaterProfilePickSortStateFileName),
                state);
}

bool LoadExtraSortState(const std::string& folder, DatabaseList list, ExtraSortStateRecord& state)
{
    return Load(folder, FileNameOf(list, kExtraSortStateFileName, kExtraPickSortStateFileName), state);
}

bool LoadStyleSortState(const std::string& folder, DatabaseList list, StyleSortStateRecord& state)
{
    return Load(folder, FileNameOf(list, kStyleSortStateFileName, kStylePickSortStateFileName), state);
}

bool SaveMaltSortState(const std::string& folder, DatabaseList list, const MaltSortStateRecord& state)
{
    return Save(folder, FileNameOf(list, kMaltSortStateFileName, kMaltPickSortStateFileName), state);
}

bool SaveHopSortState(const std::string& folder, DatabaseList list, const HopSortStateRecord& state)
{
    return Save(folder, FileNameOf(list, kHopSortStateFileName, kHopPickSortStateFileName), state);
}

bool SaveYeastSortState(const std::string& folder, DatabaseList list, const YeastSortStateRecord& state)
{
    return Save(folder, FileNameOf(list, kYeastSortStateFileName, kYeastPickSortStateFileName), state);
}

bool SaveWaterProfileSortState(const std::string& folder, DatabaseList list, const WaterProfileSortStateRecord& state)
{
    return Save(folder, FileNameOf(list, kWaterProfileSortStateFileName, kWaterProfilePickSortStateFileName),
                state);
}

bool SaveExtraSortState(const std::string& folder, DatabaseList list, const ExtraSortStateRecord& state)
{
    return Save(folder, FileNameOf(list, kExtraSortStateFileName, kExtraPickSortStateFileName), state);
}

bool SaveStyleSortState(const std::string& folder, DatabaseList list, const StyleSortStateRecord& state)
{
    return Save(folder, FileNameOf(list, kStyleSortStateFileName, kStylePickSortStateFileName), state);
}

}  // namespace kettrel
