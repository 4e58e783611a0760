#pragma once
// Storing a double result into a single-precision field. A quotient over a
// zero volume or weight read from a file, or any other runaway value, must
// never reach a field as an infinity or NaN (a double beyond the f32 range
// would also become an infinity on storing): these helpers say "no result"
// instead. And a change test must still find such a figure equal to its
// copy.

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kettrel {

// x as f32, or nothing when x is not a number, infinite or beyond the f32 range.
inline std::optional<float> FiniteF32(double x)
{
    if (!std::isfinite(x) || std::fabs(x) > static_cast<double>(FLT_MAX))
        return std::nullopt;
    return static_cast<float>(x);
}

// x as f32, or 0 where FiniteF32 gives nothing.
inline float F32OrZero(double x)
{
    return FiniteF32(x).value_or(0.0f);
}

// a / b as f32, or nothing when b is 0 or the quotient is not a usable f32.
inline std::optional<float> QuotientF32(double a, double b)
{
    if (b == 0.0)
        return std::nullopt;
    return FiniteF32(a / b);
}

// Whether a change test counts two stored figures the same: equal, or the
// very same bytes, as they would be written. A figure that is not a number
// equals nothing, not even its own untouched copy.
inline bool SameFigure(float a, float b)
{
    return a == b || std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

template <std::size_t N>
bool SameFigure(const std::array<float, N>& a, const std::array<float, N>& b)
{
    for (std::size_t i = 0; i < N; ++i)
        if (!SameFigure(a[i], b[i]))
            return false;
    return true;
}

}  // namespace kettrel
