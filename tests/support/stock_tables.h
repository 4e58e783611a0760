#pragma once
// Ingredient tables for the tests of what reads the stock: a table holding
// the records given, in slot order.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "databases/database_tables.h"

namespace kettrel::testing {

template <typename Record>
std::unique_ptr<DatabaseTable<Record>> Table(std::vector<Record> records)
{
    auto table = std::make_unique<DatabaseTable<Record>>();
    table->count = static_cast<int32_t>(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        table->slots[i] = records[i];
    return table;
}

}  // namespace kettrel::testing
