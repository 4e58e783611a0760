// The dilution calculator's state file ("dilute.kts") as start-up reads it:
// a file of exactly the record's size whose figures (seven floats) are all
// numbers is taken and writes back byte for byte; any other leaves the
// values of the run as they were.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "calculators/calculator_state.h"
#include "fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kDilutionStateFileName, data, size);

    const DilutionState before{6.5f, 1.072f, 2.25f, 4.0f, 1.040f, 3.0f, 1.010f};
    DilutionState read = before;
    LoadDilutionState(scratch.Path(), read);
    const std::vector<uint8_t> after = EncodeDilutionState(read);
    bool taken = size == kDilutionStateSize;
    for (std::size_t at = 0; taken && at < size; at += 4) {
        float figure = 0.0f;
        std::memcpy(&figure, data + at, 4);
        taken = std::isfinite(figure);
    }
    const std::vector<uint8_t> expected =
        taken ? std::vector<uint8_t>(data, data + size) : EncodeDilutionState(before);
    if (after != expected)
        std::abort();
    return 0;
}
