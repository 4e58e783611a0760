#pragma once
// The rules of the extra entry dialog that need no window: the suggested
// time (a whole number of days or minutes, stepped by one), the text limits
// and what OK stores.

#include <cstddef>
#include <cstdint>

#include "databases/entry_field_rules.h"
#include "databases/ingredient_records.h"

namespace kettrel {

inline constexpr int32_t kExtraTimeMin = 0;
inline constexpr int32_t kExtraTimeMax = 200;
inline constexpr int32_t kExtraTimeStep = 1;
inline constexpr int32_t kExtraTimeReadLength = 10;
inline constexpr const char* kExtraTimeFormat = "%d";

// Characters the text fields take. The use stays at 54, as the list lines
// that show it whole expect; a longer stored use is still kept whole.
inline constexpr std::size_t kExtraNameLimit = 54;
inline constexpr std::size_t kExtraUseLimit = 54;
inline constexpr std::size_t kExtraCommentLimit = 254;

struct ExtraEntryTexts {
    EntryFieldText name, useIn, comment;
    EntryFieldText time;
};

// OK: the texts and the time (0 to 200). A field the user left alone keeps
// its stored value.
void StoreExtraEntry(const ExtraEntryTexts& fields, ExtraRecord& extra);

}  // namespace kettrel
