// A sort-state file through the readers of all six databases, both lists;
// whatever it holds, the state read names a column of its list, survives a
// write and a read unchanged, and its heading click sorts a small table.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "databases/database_sort.h"
#include "databases/sort_state_files.h"
#include "fuzz_scratch.h"

namespace {

template <std::size_t Columns, typename Load, typename Save>
kettrel::DatabaseSortState<Columns> Check(kettrel::DatabaseSortState<Columns> state, kettrel::DatabaseList list,
                                          Load load, Save save)
{
    using namespace kettrel;
    const std::string& folder = fuzz::Scratch().Path();
    load(folder, list, state);
    if (state.currentColumn >= Columns)
        __builtin_trap();  // a damaged column byte is never taken
    if (!save(folder, list, state))
        __builtin_trap();
    DatabaseSortState<Columns> again;
    if (!load(folder, list, again) || !(again == state))
        __builtin_trap();
    return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    static const char* const kNames[] = {
        kMaltSortStateFileName,  kMaltPickSortStateFileName,  kHopSortStateFileName,
        kHopPickSortStateFileName, kYeastSortStateFileName,   kYeastPickSortStateFileName,
        kWaterProfileSortStateFileName, kWaterProfilePickSortStateFileName, kExtraSortStateFileName,
        kExtraPickSortStateFileName, kStyleSortStateFileName, kStylePickSortStateFileName};
    for (const char* name : kNames)
        scratch.Put(name, data, size);

    // A few records per table, so that every click really sorts.
    static auto malts = std::make_unique<MaltTable>();
    static auto hops = std::make_unique<HopTable>();
    static auto styles = std::make_unique<StyleTable>();
    malts->count = hops->count = styles->count = 3;
    for (int i = 0; i < 3; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        malts->slots[slot].color = static_cast<float>(size % (i + 2));
        hops->slots[slot].stock = static_cast<float>(i);
        styles->slots[slot].categoryNumber = static_cast<int16_t>(size % 7 - i);
    }

    for (const DatabaseList list : {DatabaseList::Maintenance, DatabaseList::Pick}) {
        MaltSortStateRecord malt = Check(MaltSortStateRecord{}, list, LoadMaltSortState, SaveMaltSortState);
        if (!MaltHeadingClick(malt, malt.currentColumn, *malts))
            __builtin_trap();
        HopSortStateRecord hop = Check(HopSortStateRecord{}, list, LoadHopSortState, SaveHopSortState);
        if (!HopHeadingClick(hop, hop.currentColumn, *hops, list))
            __builtin_trap();
        Check(YeastSortStateRecord{}, list, LoadYeastSortState, SaveYeastSortState);
        Check(WaterProfileSortStateRecord{}, list, LoadWaterProfileSortState, SaveWaterProfileSortState);
        Check(ExtraSortStateRecord{}, list, LoadExtraSortState, SaveExtraSortState);
        StyleSortStateRecord style = Check(StyleSortStateRecord{}, list, LoadStyleSortState, SaveStyleSortState);
        if (!StyleHeadingClick(style, style.currentColumn, *styles))
            __builtin_trap();
    }
    return 0;
}
