#include "model/grain_bill.h"
#include "model/numeric.h"

#include <gtest/gtest.h>

namespace kettrel {
namespace {

TEST(SucroseValue, FollowsTheWortStrength)
{
    EXPECT_EQ(Format("%.3f", SucroseValue(0.0)), "46.726");
    EXPECT_EQ(Format("%.3f", SucroseValue(8.0)), "46.252");
    EXPECT_EQ(Format("%.2f", SucrosePointsPerLbGal), "46.21");
}

}  // namespace
}  // namespace kettrel
