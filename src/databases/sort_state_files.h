#pragma once
// The sort-state files: how each database list was last sorted, so that it
// opens the way the user left it. Every database has one file for its
// maintenance list and one for its pick list, in the program folder.
//
// A file is the sort state byte for byte, with nothing else: the direction
// byte of each column in column order, then the current column. A missing
// or unreadable file leaves the state as the caller set it (all zero: the
// first column, ascending), without a message; a short file replaces only the
// bytes it holds, and bytes past the state are ignored. A current column
// outside the list's columns (a damaged file) is taken as column 0, so the
// list still opens sorted and filled. Writes replace the file only once the
// new one is complete.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "databases/database_sort.h"

namespace kettrel {

inline constexpr const char* kMaltSortStateFileName = "msort1.srt";
inline constexpr const char* kMaltPickSortStateFileName = "msort2.srt";
inline constexpr const char* kHopSortStateFileName = "hsort1.srt";
inline constexpr const char* kHopPickSortStateFileName = "hsort2.srt";
inline constexpr const char* kYeastSortStateFileName = "ysort1.srt";
inline constexpr const char* kYeastPickSortStateFileName = "ysort2.srt";
inline constexpr const char* kWaterProfileSortStateFileName = "wsort1.srt";
inline constexpr const char* kWaterProfilePickSortStateFileName = "wsort2.srt";
inline constexpr const char* kExtraSortStateFileName = "esort1.srt";
inline constexpr const char* kExtraPickSortStateFileName = "esort2.srt";
inline constexpr const char* kStyleSortStateFileName = "ssort1.srt";
inline constexpr const char* kStylePickSortStateFileName = "ssort2.srt";

// The file's bytes: one per column, then the current column.
template <std::size_t Columns>
std::vector<uint8_t> EncodeSortState(const DatabaseSortState<Columns>& state);

// Takes the bytes a file holds into the state, in order, up to the state's
// size; the bytes missing from a short file keep their values.
template <std::size_t Columns>
void DecodeSortState(std::span<const uint8_t> bytes, DatabaseSortState<Columns>& state);

// Each load answers whether a file was read; without one the state is left
// as it was. Each save answers whether the file was written; a file that
// could not be written is left as it was. `programFolder` empty: the current
// folder.
bool LoadMaltSortState(const std::string& programFolder, DatabaseList list, MaltSortStateRecord& state);
bool LoadHopSortState(const std::string& programFolder, DatabaseList list, HopSortStateRecord& state);
bool LoadYeastSortState(const std::string& programFolder, DatabaseList list, YeastSortStateRecord& state);
bool LoadWaterProfileSortState(const std::string& programFolder, DatabaseList list,
                               WaterProfileSortStateRecord& state);
bool LoadExtraSortState(const std::string& programFolder, DatabaseList list, ExtraSortStateRecord& state);
bool LoadStyleSortState(const std::string& programFolder, DatabaseList list, StyleSortStateRecord& state);

// The state is written as given; a closing list passes SortStateAsShown of
// its state (database_sort.h).
bool SaveMaltSortState(const std::string& programFolder, DatabaseList list, const MaltSortStateRecord& state);
bool SaveHopSortState(const std::string& programFolder, DatabaseList list, const HopSortStateRecord& state);
bool SaveYeastSortState(const std::string& programFolder, DatabaseList list, const YeastSortStateRecord& state);
bool SaveWaterProfileSortState(const std::string& programFolder, DatabaseList list,
                               const WaterProfileSortStateRecord& state);
bool SaveExtraSortState(const std::string& programFolder, DatabaseList list, const ExtraSortStateRecord& state);
bool SaveStyleSortState(const std::string& programFolder, DatabaseList list, const StyleSortStateRecord& state);

}  // namespace kettrel
