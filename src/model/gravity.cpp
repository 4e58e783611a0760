#include "model/gravity.h"

#include "base/numeric.h"

#include <cmath>

namespace kettrel {

namespace {

// The Plato fits switch at SG 1.08 (19.331 degrees Plato). The comparisons
// are made against the single-precision boundary so that a gravity rounded
// to 1.08000 still counts as the low range.
constexpr float kSgRangeBoundary = 1.08f;
constexpr float kPlatoRangeBoundary = 19.331f;

double LowRangePlato(double x)
{
    return 135.997 * x * x * x - 630.272 * x * x + 1111.14 * x - 616.868;
}

double HighRangePlato(double x)
{
    return 112.53669 * x * x * x - 532.38466 * x * x + 980.81714 * x - 560.74186;
}

}  // namespace

float RoundToDecimals(float x, uint8_t n)
{
    // 0.12 of one unit of the n-th decimal, and 10^n.
    static constexpr double kNudge[7] = {0.0, 0.012, 0.0012, 0.00012, 0.000012, 0.0000012, 0.00000012};
    static constexpr double kScale[7] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};
    if (n < 1 || n > 6)
        return x;
    const std::optional<int32_t> units = TruncToInt32((static_cast<double>(x) + kNudge[n]) * kScale[n]);
    if (!units)
        return x;
    const float stored = static_cast<float>(*units);
    return static_cast<float>(static_cast<double>(stored) / kScale[n]);
}

double TruncateTo5Decimals(float x)
{
    const std::optional<int32_t> m = TruncToInt32((static_cast<double>(x) + 0.000009) * 100000.0);
    if (!m)
        return x;
    const float stored = static_cast<float>(*m);
    return static_cast<double>(stored) / 100000.0;
}

float SgToPlato(float sg)
{
    // The cubic climbs to billions of degrees beyond the gravities a field
    // takes (a grain bill of tonnes in a few gallons works one out): such a
    // gravity shows the degrees of the highest. A NaN stays as it is.
    const float x = RoundToDecimals(sg > kGravityFieldMax ? kGravityFieldMax : sg, 5);
    // A NaN fails the "above" test and takes the low range; the clamp below
    // turns its result into 0.
    double plato = (x > kSgRangeBoundary) ? HighRangePlato(x) : LowRangePlato(x);
    if (!(plato >= 0.0))
        plato = 0.0;
    return RoundToDecimals(static_cast<float>(plato), 3);
}

float PlatoToSg(float plato)
{
    double sg = 1.0;
    const float x = RoundToDecimals(plato, 3);
    if (x <= kPlatoRangeBoundary) {
        // Closed-form inverse of the low cubic. A negative or invalid radicand
        // has no usable cube root here: the gravity stays 1.0.
        const double p = x;
        const double radicand = 499370.0 * std::sqrt(p * p - 193.789 * p + 12219.5) + 499370.0 * p - 4.83861e7;
        if (radicand >= 0.0) {
            const double t = std::cbrt(radicand);
            if (t != 0.0)
                sg = 1.54482 - 173.22 / t + 0.00194539 * t;
        }
    } else if (x > kPlatoRangeBoundary) {
        sg = SolveCubic(x, -560.74186, 980.81714, -532.38466, 112.53669);
    }
    if (!(sg >= 1.0))
        sg = 1.0;
    return RoundToDecimals(static_cast<float>(sg), 5);
}

double SolveCubic(double target, double c0, double c1, double c2, double c3)
{
    const double b = c2 / c3;
    const double c = c1 / c3;
    const double d = (c0 - target) / c3;
    const double e = (3.0 * c - b * b) / 3.0;
    const double f = (2.0 * b * b * b - 9.0 * c2 * c1 / (c3 * c3) + 27.0 * d) / 27.0;
    const double D = std::sqrt(f * f / 4.0 + e * e * e / 27.0);
    const double u = std::cbrt(-f / 2.0 + D);
    const double v = std::cbrt(-f / 2.0 - D);  // cbrt keeps the sign of a negative w
    return u + v - c2 / (3.0 * c3);
}

float SgToPlatoRaw(float sg)
{
    return static_cast<float>(LowRangePlato(sg));
}

namespace {

// Gravity points in rounded tenths. Each step is stored as f32: those steps
// decide the borderline matches.
std::optional<float> RoundedTenthsOfPoints(float sg)
{
    float points = static_cast<float>((static_cast<double>(sg) - 1.0) * 1000.0);
    points = static_cast<float>(static_cast<double>(points) * 100.0);
    points = static_cast<float>(static_cast<double>(points) / 10.0);
    const std::optional<int32_t> rounded = TruncToInt32(static_cast<double>(points) + 0.5);
    if (!rounded)
        return std::nullopt;
    return static_cast<float>(*rounded);
}

}  // namespace

bool GravitiesEqual(float a, float b)
{
    const std::optional<float> pa = RoundedTenthsOfPoints(a);
    const std::optional<float> pb = RoundedTenthsOfPoints(b);
    if (!pa || !pb)
        return false;
    return std::fabs(static_cast<double>(*pa) - static_cast<double>(*pb)) < 10.0;
}

bool FloatsNear(float a, float b)
{
    return std::fabs(static_cast<double>(a) - static_cast<double>(b)) < 0.99;
}

uint8_t PackNibbles(uint8_t low, uint8_t high)
{
    return static_cast<uint8_t>((low & 0x0F) + ((high * 16) & 0xFF));
}

uint8_t MergeNibbles(uint8_t a, uint8_t b)
{
    return static_cast<uint8_t>((a & 0xF0) + (b & 0x0F));
}

}  // namespace kettrel
