#include "base/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace kettrel::KETTREL_UNITY_ID {
namespace {

TEST(TextEncoding, EveryByteSurvivesARoundTripThroughUtf8)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(TextEncoding, MapsTheWindowsPunctuationAndLatinLetters)
{
    EXPECT_EQ(Cp1252ToUtf8("\x80 \x93" "Ale\x94 caf\xE9 \xB0" "F"), "\u20AC \u201CAle\u201D caf\u00E9 \u00B0F");
    EXPECT_EQ(Utf8ToCp1252("M\u00E4rzen \u2013 10 \u00B0P \u2122"), "M\xE4rzen \x96 10 \xB0P \x99");
    EXPECT_EQ(UnicodeOf1252(0x81), U'\u0081');  // unassigned: kept as its C1 control
}

TEST(TextEncoding, UnmappableAndMalformedInputBecomesQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1252("\u4E2D x \U0001F37A"), "? x ?");  // no byte for them
    EXPECT_EQ(Utf8ToCp1252("\u0080"), "?");                   // a C1 control that 1252 uses for the euro
    EXPECT_EQ(Utf8ToCp1252("a\x80" "b"), "a?b");              // stray continuation byte
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");                   // cut sequence
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");                // overlong '/'
    EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "???");           // a surrogate
}

TEST(TextEncoding, CompareIgnoringCaseFoldsAccentedLetters)
{
    EXPECT_TRUE(EqualIgnoringCase1252("Pale ALE\t1.050", "pale ale\t1.050"));
    EXPECT_TRUE(EqualIgnoringCase1252("M\xC4RZEN \x8A\x8C\x8E\x9F", "m\xE4rzen \x9A\x9C\x9E\xFF"));
    EXPECT_FALSE(EqualIgnoringCase1252("\xD7", "\xF7"));  // multiplication and division signs are not letters
    EXPECT_FALSE(EqualIgnoringCase1252("Pale", "Pale "));
    EXPECT_FALSE(EqualIgnoringCase1252("[", "{"));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
