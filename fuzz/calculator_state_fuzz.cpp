// The dilution and boil-off calculators' state files ("dilute.kts",
// "boil.kts") as start-up reads them: the values a file holds whole are
// taken and write back as they were, and every other value keeps its
// built-in one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "calculators/calculator_state.h"
#include "fuzz_scratch.h"
#include "shell/program_state.h"

namespace {

using namespace kettrel;

// The fields are 4 bytes each but for the boil-off state's last one byte.
std::size_t WholeFieldBytes(std::size_t size, std::size_t recordSize)
{
    if (size >= recordSize)
        return recordSize;
    return size / 4 * 4;
}

// `loaded` encodes to the input's whole fields followed by the built-in
// record's bytes.
void RequireTaken(const std::vector<uint8_t>& loaded, const std::vector<uint8_t>& builtIn, const uint8_t* data,
                  size_t size)
{
    const std::size_t taken = WholeFieldBytes(size, loaded.size());
    if (loaded.size() != builtIn.size() || !std::equal(loaded.begin(), loaded.begin() + taken, data) ||
        !std::equal(loaded.begin() + taken, loaded.end(), builtIn.begin() + taken))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kDilutionStateFileName, data, size);
    scratch.Put(kBoilOffStateFileName, data, size);

    // The program state is large: made once, its two records reset per input.
    static const auto state = [] {
        auto s = std::make_unique<ProgramState>();
        s->programFolder = fuzz::Scratch().Path();
        return s;
    }();
    state->dilution = DilutionState{};
    state->boilOff = BoilOffState{};
    LoadDilutionState(*state);
    LoadBoilOffState(*state);
    RequireTaken(EncodeDilutionState(state->dilution), EncodeDilutionState(DilutionState{}), data, size);
    RequireTaken(EncodeBoilOffState(state->boilOff), EncodeBoilOffState(BoilOffState{}), data, size);
    return 0;
}
