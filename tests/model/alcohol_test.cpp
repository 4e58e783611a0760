/*
 * Checks the alcohol figures worked out from an original and a final gravity. These are alcohol by
 * weight and by volume, and the apparent and real degree of fermentation. It also checks the real
 * extract, which is either handed back through an out parameter or supplied in place of the
 * computed one. Results are compared as formatted text at the decimals the program shows, so tiny
 * float differences cannot fail a case. A last test pins down the zero-gravity guards.
 */
#include "base/numeric.h"
#include "model/alcohol.h"
#include "model/gravity.h"

#include <gtest/gtest.h>

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// Figures are compared as the program shows them.
std::string Shown(float value, int decimals)
{
    // The number of decimals comes from the argument list through %.*f.
    return Format("%.*f", decimals, static_cast<double>(value));
}

TEST(Alcohol, ByWeightAndByVolume)
{
    struct Case {
        float og;
        float fg;
        const char* abw;
        const char* abv;
    };
    // Alcohol by volume is worked from the by-weight figure and the final gravity, so each row
    // checks the pair in that order.
    const Case cases[] = {
        {1.050f, 1.012f, "3.909", "5.001"},
        {1.050f, 1.000f, "5.196", "6.569"},    // the potential alcohol of a 1.050 wort
        {1.040f, 1.045f, "-0.499", "-0.659"},  // final above original: negative, not clamped
        {1.000f, 1.000f, "0.000", "0.000"},
    };
    for (const Case& c : cases) {
        const float abw = AlcoholByWeight(c.og, c.fg);
        EXPECT_EQ(Shown(abw, 3), c.abw) << c.og << "/" << c.fg;
        EXPECT_EQ(Shown(AlcoholByVolume(abw, c.fg), 3), c.abv) << c.og << "/" << c.fg;
    }
}

TEST(Alcohol, DegreesOfFermentation)
{
    struct Case {
        float og;
        float fg;
        const char* apparent;
        const char* real;
    };
    const Case cases[] = {
        {1.050f, 1.012f, "75.23", "62.60"},
        {1.050f, 1.000f, "100.00", nullptr},
        {1.040f, 1.045f, "0.00", "0.00"},  // final above original: clamped at 0
        {1.000f, 1.000f, "0.00", "0.00"},  // no original extract: no division
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shown(ApparentDegreeOfFermentation(c.og, c.fg), 2), c.apparent) << c.og << "/" << c.fg;
        if (c.real) {
            EXPECT_EQ(Shown(RealDegreeOfFermentation(c.og, c.fg), 2), c.real) << c.og << "/" << c.fg;
        }
    }
}

TEST(Alcohol, RealExtractIsHandedBackAndCanBeGiven)
{
    // Starting at -1 shows whether the call wrote the extract.
    float realExtract = -1.0f;
    const float degree = RealDegreeAndExtract(1.050f, 1.012f, realExtract);
    EXPECT_EQ(Shown(realExtract, 4), "4.8253");
    EXPECT_EQ(degree, RealDegreeOfFermentation(1.050f, 1.012f));
    EXPECT_EQ(RealDegreeFromExtract(1.050f, 1.012f, realExtract), degree);
    // A real extract from elsewhere (the refractometer) replaces the computed one.
    EXPECT_EQ(Shown(RealDegreeFromExtract(1.050f, 1.012f, 5.0f), 2), "61.21");
}

TEST(Alcohol, RealExtractIsHandedBackBeforeClampingAndWithoutOriginalExtract)
{
    float realExtract = -1.0f;
    EXPECT_EQ(RealDegreeAndExtract(1.040f, 1.045f, realExtract), 0.0f);
    // The extract is still written when the degree is clamped to 0, and it lies between the Plato
    // figures of the two gravities.
    EXPECT_GT(realExtract, SgToPlato(1.040f));
    EXPECT_LT(realExtract, SgToPlato(1.045f));

    realExtract = -1.0f;
    EXPECT_EQ(RealDegreeAndExtract(1.000f, 1.000f, realExtract), 0.0f);
    EXPECT_EQ(realExtract, 0.0f);
}

TEST(Alcohol, AZeroGravityGivesZeroAndLeavesTheOutValue)
{
    for (const auto& [og, fg] : {std::pair{0.0f, 1.012f}, std::pair{1.050f, 0.0f}, std::pair{0.0f, 0.0f}}) {
        EXPECT_EQ(AlcoholByWeight(og, fg), 0.0f);
        EXPECT_EQ(ApparentDegreeOfFermentation(og, fg), 0.0f);
        EXPECT_EQ(RealDegreeOfFermentation(og, fg), 0.0f);
        EXPECT_EQ(RealDegreeFromExtract(og, fg, 4.0f), 0.0f);
        // 123 marks the out value; with a zero gravity the call returns 0 without writing it.
        float realExtract = 123.0f;
        EXPECT_EQ(RealDegreeAndExtract(og, fg, realExtract), 0.0f);
        EXPECT_EQ(realExtract, 123.0f);
    }
    EXPECT_EQ(AlcoholByVolume(3.909f, 0.0f), 0.0f);
    EXPECT_EQ(AlcoholByVolume(0.0f, 1.012f), 0.0f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
