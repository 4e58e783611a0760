#pragma once
// Small numeric helpers shared by all the arithmetic.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace kettrel {

// Truncation toward zero to a 32-bit integer, or nothing for a value that is
// not a number, infinite or outside the 32-bit range (where a plain cast
// would be undefined).
inline std::optional<int32_t> TruncToInt32(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    const double t = std::trunc(x);
    if (t < -2147483648.0 || t > 2147483647.0)
        return std::nullopt;
    return static_cast<int32_t>(t);
}

// printf-style formatting in the "C" locale (the program resets LC_NUMERIC to
// "C" at start-up; tests run in it). The formats are part of the output.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace kettrel
