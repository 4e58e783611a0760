#include "model/alcohol.h"

#include "model/gravity.h"

namespace kettrel {

namespace {

// Real extract from the original and apparent extracts (Plato), with the
// weighting q kept in single precision as the figures expect.
float RealExtract(float originalExtract, float apparentExtract)
{
    const float q = static_cast<float>(0.22 + 0.001 * originalExtract);
    return static_cast<float>((static_cast<double>(q) * originalExtract + apparentExtract) / (1.0 + q));
}

float RealDegree(float originalExtract, float realExtract)
{
    if (!(originalExtract > 0.0f))
        return 0.0f;
    const double oe = originalExtract;
    const double degree = (oe - realExtract) * 100.0 / oe * 1.0 / (1.0 - 0.005161 * realExtract);
    return degree < 0.0 ? 0.0f : static_cast<float>(degree);
}

}  // namespace

float AlcoholByWeight(float og, float fg)
{
    if (og == 0.0f || fg == 0.0f)
        return 0.0f;
    const float oe = SgToPlato(og);
    const float re = RealExtract(oe, SgToPlato(fg));
    return static_cast<float>((static_cast<double>(oe) - re) / (2.0665 - 0.010665 * oe));
}

float AlcoholByVolume(float alcoholByWeight, float fg)
{
    if (alcoholByWeight == 0.0f || fg == 0.0f)
        return 0.0f;
    return static_cast<float>(static_cast<double>(alcoholByWeight) * fg / 0.791);
}

float ApparentDegreeOfFermentation(float og, float fg)
{
    if (og == 0.0f || fg == 0.0f)
        return 0.0f;
    const double oe = SgToPlato(og);
    const double ae = SgToPlato(fg);
    if (!(oe > 0.0))
        return 0.0f;
    const double degree = (oe - ae) * 100.0 / oe;
    return degree < 0.0 ? 0.0f : static_cast<float>(degree);
}

float RealDegreeOfFermentation(float og, float fg)
{
    if (og == 0.0f || fg == 0.0f)
        return 0.0f;
    const float oe = SgToPlato(og);
    return RealDegree(oe, RealExtract(oe, SgToPlato(fg)));
}

float RealDegreeFromExtract(float og, float fg, float realExtract)
{
    if (og == 0.0f || fg == 0.0f)
        return 0.0f;
    return RealDegree(SgToPlato(og), realExtract);
}

float RealDegreeAndExtract(float og, float fg, float& realExtract)
{
    if (og == 0.0f || fg == 0.0f)
        return 0.0f;
    const float oe = SgToPlato(og);
    const float re = RealExtract(oe, SgToPlato(fg));
    realExtract = re;
    return RealDegree(oe, re);
}

}  // namespace kettrel
