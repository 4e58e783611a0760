// The dilution calculator's state file ("dilute.kts") as start-up reads it:
// a file of exactly the record's size whose figures (seven floats) are all
// numbers is taken and writes back byte for byte; any other leaves the
// values of the run as they were.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "calculators/calculator_state.h"
#include "fuzz_scratch.h"
#include "shell/program_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kDilutionStateFileName, data, size);

    // The program state is large: made once, its record reset per input.
    static const auto state = [] {
        auto s = std::make_unique<ProgramState>();
        s->programFolder = fuzz::Scratch().Path();
        return s;
    }();
    const DilutionState before{6.5f, 1.072f, 2.25f, 4.0f, 1.040f, 3.0f, 1.010f};
    state->dilution = before;
    LoadDilutionState(*state);
    const std::vector<uint8_t> after = EncodeDilutionState(state->dilution);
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
