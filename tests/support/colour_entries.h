#pragma once
// Beer-colour tables made for tests and the checks that compare them.

#include <cstddef>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "model/colour_table.h"

namespace kettrel::testing {

// A table whose every field says which entry it belongs to.
inline ColorEntries NumberedEntries()
{
    ColorEntries entries{};
    for (int i = 0; i < kColorEntryCount; ++i) {
        ColorRecord& r = entries[static_cast<std::size_t>(i)];
        r.srm = static_cast<float>(i) * 0.25f + 0.125f;
        r.red = i;
        r.green = 1000 + i;
        r.blue = -i;
        r.alpha = 2000 + i;
    }
    return entries;
}

// Fillers no reader or writer would produce, to see whether they are kept.
inline void MarkFillers(ColorEntries& entries)
{
    for (ColorRecord& r : entries) {
        r.filler8 = -7;
        r.filler16 = 7;
        r.filler21 = -7.5f;
        r.filler29 = 77;
    }
}

inline void ExpectColour(const ColorRecord& r, float srm, int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    EXPECT_EQ(r.srm, srm);
    EXPECT_EQ(r.red, red);
    EXPECT_EQ(r.green, green);
    EXPECT_EQ(r.blue, blue);
    EXPECT_EQ(r.alpha, alpha);
}

inline void ExpectSameColours(const ColorEntries& got, const ColorEntries& want)
{
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const ColorRecord& w = want[i];
        ExpectColour(got[i], w.srm, w.red, w.green, w.blue, w.alpha);
    }
}

}  // namespace kettrel::testing
