#pragma once
// Small databases for the pick tests: records made from a few fields, and a
// program folder holding them as database files.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "databases/database_tables.h"
#include "databases/default_data.h"
#include "support/temp_folder.h"

namespace kettrel::testing {

inline MaltRecord PickMalt(const char* name, const char* origin, uint8_t type, float potential, float colour,
                           float stock)
{
    MaltRecord m{};
    SetText(m.name, name);
    SetText(m.origin, origin);
    m.type = type;
    m.potential = potential;
    m.color = colour;
    m.stock = stock;
    m.coarseGrindYield = 1.0f;  // keeps the yields as they are on load
    return m;
}

inline HopRecord PickHop(const char* name, const char* origin, float alpha, uint8_t form, float stock)
{
    HopRecord h{};
    SetText(h.name, name);
    SetText(h.origin, origin);
    h.alpha = alpha;
    h.type = kHopTypeBittering;
    SetHopForm(h, form);
    h.stock = stock;
    return h;
}

inline YeastRecord PickYeast(const char* lab, const char* catalog, const char* name, uint8_t type, float stock)
{
    YeastRecord y{};
    SetText(y.lab, lab);
    SetText(y.catalogNumber, catalog);
    SetText(y.name, name);
    y.type = type;
    y.stock = stock;
    return y;
}

inline WaterProfileRecord PickWater(const char* name, float calcium, float sulfate)
{
    WaterProfileRecord w{};
    SetText(w.name, name);
    w.calcium = calcium;
    w.sulfate = sulfate;
    return w;
}

inline ExtraRecord PickExtra(const char* name, uint8_t type, float stock)
{
    ExtraRecord e{};
    SetText(e.name, name);
    e.type = type;
    e.stock = stock;
    return e;
}

inline StyleRecord PickStyle(int16_t number, const char* letter, const char* category, const char* name)
{
    StyleRecord s{};
    s.categoryNumber = number;
    SetText(s.subCategoryLetter, letter);
    SetText(s.categoryName, category);
    SetText(s.styleName, name);
    s.type = kStyleTypeAle;
    return s;
}

template <typename Record>
void WriteTable(const std::string& path, const std::vector<Record>& records)
{
    ASSERT_TRUE(WriteDatabaseFile(path, *TableOf(records)));
}

// Damages a database file as a cut copy does: its count stays, and only the
// first `records` records of `recordSize` bytes remain.
inline void CutDatabaseFile(const std::string& path, std::size_t recordSize, std::size_t records)
{
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
    ASSERT_TRUE(bytes.has_value()) << path;
    bytes->resize(kDatabaseCountSize + records * recordSize);
    ASSERT_TRUE(WriteFileSafely(path, *bytes));
}

// Names of a table's records in use, in table order, each followed by a blank.
template <typename Record>
std::string NamesOf(const DatabaseTable<Record>& table)
{
    std::string out;
    for (const Record& r : table.Used()) {
        if constexpr (std::is_same_v<Record, StyleRecord>)
            out += std::string(TextOf(r.styleName)) + " ";
        else
            out += std::string(TextOf(r.name)) + " ";
    }
    return out;
}

// The first field of each line (up to its first tab), each followed by a blank.
inline std::string FirstFields(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line.substr(0, line.find('\t')) + " ";
    return out;
}

}  // namespace kettrel::testing
