#include "databases/extra_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "support/byte_layout.h"

namespace kettrel {
namespace {

using testing::TextField;

TEST(ExtraEntry, OkTakesATimeWithinItsBoundsAndKeepsLongUntouchedTexts)
{
    struct Case {
        const char* text;
        int32_t time;
    };
    const Case cases[] = {{"45", 45}, {"0", 0}, {"200", 200}, {"201", 15}, {"", 0}, {"15", 15}};
    for (const Case& c : cases) {
        ExtraRecord extra;
        extra.time = 15;
        ExtraEntryTexts fields;
        fields.time = {c.text, "15"};
        StoreExtraEntry(fields, extra);
        EXPECT_EQ(extra.time, c.time) << c.text;
    }

    // A time stored beyond 200 stays when its field was left alone.
    ExtraRecord old;
    old.time = 500;
    ExtraEntryTexts untouched;
    untouched.time = {"500", "500"};
    StoreExtraEntry(untouched, old);
    EXPECT_EQ(old.time, 500);

    ExtraRecord extra;
    const std::string longUse(120, 'u');
    extra.useIn = TextField<255>(longUse, 'x');
    ExtraEntryTexts fields;
    fields.useIn = {longUse, longUse};
    fields.comment = {std::string(300, 'c'), ""};
    fields.name = {std::string(60, 'n'), ""};
    StoreExtraEntry(fields, extra);
    EXPECT_EQ(TextOf(extra.useIn), longUse);
    EXPECT_EQ(TextOf(extra.comment), std::string(254, 'c'));
    EXPECT_EQ(TextOf(extra.name), std::string(54, 'n'));

    // An edited use is cut to 54, or kept at the length it had when longer.
    ExtraEntryTexts shortened;
    shortened.useIn = {std::string(70, 'v'), ""};
    StoreExtraEntry(shortened, extra);
    EXPECT_EQ(TextOf(extra.useIn), std::string(54, 'v'));
}

}  // namespace
}  // namespace kettrel
