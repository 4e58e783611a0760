// The boil-off calculator's state file ("boil.kts") as start-up reads it: a
// file of exactly the record's size whose figures are all numbers is taken,
// its minutes put into 1 to 500 and its method into 0 to 2, and every other
// byte writes back as it was; any other file leaves the values of the run as
// they were.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "calculators/calculator_state.h"
#include "fuzz_scratch.h"

namespace {

int32_t I32At(const uint8_t* data, std::size_t offset)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | data[offset + static_cast<std::size_t>(i)];
    return static_cast<int32_t>(v);
}

bool FiguresAreNumbers(const uint8_t* data)
{
    for (const std::size_t at : {0u, 4u, 8u, 16u, 20u}) {
        float figure = 0.0f;
        std::memcpy(&figure, data + at, 4);
        if (!std::isfinite(figure))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kBoilOffStateFileName, data, size);

    const BoilOffState before{7.0f, 1.044f, 1.5f, 75, 6.0f, 5.25f, 45, kEvaporationFreeForm};
    BoilOffState read = before;
    LoadBoilOffState(scratch.Path(), read);
    const std::vector<uint8_t> after = EncodeBoilOffState(read);
    if (size != kBoilOffStateSize || !FiguresAreNumbers(data)) {
        if (after != EncodeBoilOffState(before))
            std::abort();
        return 0;
    }
    // The values as they were, but for the minutes and the method.
    BoilOffState unclamped = read;
    unclamped.boilMinutes = I32At(data, 12);
    unclamped.rateMinutes = I32At(data, 24);
    unclamped.evaporationMethod = data[28];
    if (EncodeBoilOffState(unclamped) != std::vector<uint8_t>(data, data + size))
        std::abort();
    if (read.boilMinutes != std::clamp(unclamped.boilMinutes, 1, 500) ||
        read.rateMinutes != std::clamp(unclamped.rateMinutes, 1, 500) ||
        read.evaporationMethod != std::min<uint8_t>(unclamped.evaporationMethod, 2))
        std::abort();
    return 0;
}
