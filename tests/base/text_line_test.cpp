/*
 * Checks that ReadTextLine returns one line per call without its line feed, gives empty text once
 * the stream ends, and splits lines over 130 characters across calls.
 */
#include "base/text_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kettrel::KETTREL_UNITY_ID {
namespace {

TEST(ReadTextLine, ReadsLinesWithoutTheirLineFeedAndEmptyTextsPastTheEnd)
{
    std::istringstream in("ab\ncd");
    EXPECT_EQ(ReadTextLine(in), "ab");
    EXPECT_EQ(ReadTextLine(in), "cd");
    EXPECT_EQ(ReadTextLine(in), "");
    EXPECT_EQ(ReadTextLine(in), "");
}

TEST(ReadTextLine, LeavesTheRestOfALongLineForTheNextCall)
{
    const std::string longLine(135, 'x');
    std::istringstream in(longLine + "\nnext\n");
    // Of 135 characters, the first call takes 130 and leaves five for the next.
    EXPECT_EQ(ReadTextLine(in), std::string(130, 'x'));
    EXPECT_EQ(ReadTextLine(in), "xxxxx");
    EXPECT_EQ(ReadTextLine(in), "next");
}

TEST(ReadTextLine, ALineThatJustFitsTakesItsLineFeed)
{
    const std::string full(130, 'y');
    std::istringstream in(full + "\nnext");
    // At exactly 130 the line feed is consumed too, so no empty line follows.
    EXPECT_EQ(ReadTextLine(in), full);
    EXPECT_EQ(ReadTextLine(in), "next");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
