#pragma once
// The extra entry dialog without its window: edits a copy of one
// extra-ingredient record (a new one or one from the table); OK stores what
// was changed, Cancel leaves the record as it was. The suggested time is a
// whole number of days or minutes, stepped by one.

#include <cstddef>
#include <cstdint>

#include "databases/entry_field_rules.h"
#include "model/ingredient_records.h"

namespace kettrel {

inline constexpr int32_t kExtraTimeMin = 0;
inline constexpr int32_t kExtraTimeMax = 200;

// Characters the text fields take. The use stays at 54, as the list lines
// that show it whole expect; a longer stored use is still kept whole.
inline constexpr std::size_t kExtraNameLimit = 54;
inline constexpr std::size_t kExtraUseLimit = 54;
inline constexpr std::size_t kExtraCommentLimit = 254;

class ExtraEntryForm final : public RecordEntryForm<ExtraRecord> {
public:
    struct Ctrl {
        static constexpr int Name = 5127;
        static constexpr int Time = 5212;
        static constexpr int Use = 5203;
        static constexpr int Comment = 5202;
        // Type
        static constexpr int Spice = 5216;
        static constexpr int Fruit = 5215;
        static constexpr int Coffee = 5214;
        static constexpr int Other = 5213;
        static constexpr int Fining = 5217;
        static constexpr int Herb = 5223;
        // Process
        static constexpr int Boil = 5210;
        static constexpr int Fermenter = 5209;
        static constexpr int Mash = 5222;
        // Time unit
        static constexpr int Days = 5208;
        static constexpr int Minutes = 5207;
        // Measure
        static constexpr int Ounces = 5206;
        static constexpr int Grams = 5205;
        static constexpr int Pounds = 5204;
        static constexpr int Teaspoon = 5218;
        static constexpr int Tablespoon = 5219;
        static constexpr int Cup = 5220;
        static constexpr int Units = 5221;
    };
    static constexpr int32_t kHelpTopic = 8013;

    ExtraEntryForm(const ExtraRecord& record, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    // The texts and the time (0 to 200).
    FormUpdate Ok() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

private:
};

}  // namespace kettrel
