// A water work file (*.wtr) as the water profile tool's Load reads it: a
// file is taken only at its one size with every value within its field, and
// then writes back byte for byte (the grams byte aside, which follows the
// settings); anything else leaves the open work as it was.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz_scratch.h"
#include "model/settings.h"
#include "water/water_work.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put("fuzz.wtr", data, size);

    // The open work: a salt, a water with bytes after its name, and a path.
    WaterWorkState open;
    open.work.saltAmounts[kSaltGypsum] = 1.5f;
    open.work.target.name.fill('t');
    SetText(open.work.target.name, "Burton");
    open.work.target.calcium = 275.0f;
    open.volumes = {5.0f, 20.0f, 3.0f, 12.0f};
    open.filePath = "open.wtr";
    const std::vector<uint8_t> before = EncodeWaterWorkFile(open.work, open.volumes, open.showGrams);

    LiveSettings live;
    live.usFluidUnits = 1;
    FileVersion version;
    const WaterWorkRead read = LoadWaterWork(scratch.Path() + "fuzz.wtr", open, live, version);
    // The file was just written, so it opens.
    if (read == WaterWorkRead::NotOpened)
        std::abort();
    if (read == WaterWorkRead::Refused) {
        if (EncodeWaterWorkFile(open.work, open.volumes, open.showGrams) != before || open.showGrams != 0)
            std::abort();
        return 0;
    }
    if (size != kWaterWorkFileSize || open.showGrams != 0 || data[2708] > 1)
        std::abort();
    if (EncodeWaterWorkFile(open.work, open.volumes, data[2708]) != std::vector<uint8_t>(data, data + size))
        std::abort();
    for (const float amount : open.work.saltAmounts) {
        if (!(amount >= 0.0f && amount <= kSaltAmountMax))
            std::abort();
    }
    if (!(open.work.dilution >= 0.0f && open.work.dilution <= 1.0f) || !std::isfinite(open.work.totals.ph))
        std::abort();
    // The sums of a taken work are numbers that a window can show.
    ComputeSaltContributions(open.work);
    SumWaterAdditions(open.work);
    ComputeWaterDifference(open.work);
    return 0;
}
