// The default water-usage file, and the water-needed computation over whatever
// it held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz_scratch.h"
#include "shell/program_state.h"
#include "water/water_needed.h"

namespace {

class NullWindow : public kettrel::WaterNeededWindow {
public:
    void ShowFloat(int32_t, float, const char*) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kWaterUsageFileName, data, size);

    ProgramState state;
    state.programFolder = scratch.Path();
    LoadWaterUsage(state.programFolder, state.defaultWaterUsage);

    // The record holds exactly the file's leading bytes, the rest zero.
    const std::vector<uint8_t> image = EncodeWaterUsage(state.defaultWaterUsage);
    const size_t n = size < kWaterUsageSize ? size : kWaterUsageSize;
    if (image.size() != kWaterUsageSize || (n > 0 && std::memcmp(image.data(), data, n) != 0))
        std::abort();
    for (size_t i = n; i < kWaterUsageSize; ++i)
        if (image[i] != 0)
            std::abort();

    NullWindow window;
    for (uint8_t american = 0; american <= 1; ++american) {
        state.liveSettings.evaporationAsVolume = american;
        ComputeWaterNeeded({state.liveSettings, state.waterNeededResults, state.recipe}, &window, state.defaultWaterUsage, american, 1, 1, 1);
    }
    return 0;
}
