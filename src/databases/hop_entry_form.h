#pragma once
// The hop entry dialog without its window: edits a copy of one hop record (a
// new one or one from the table); OK stores what was changed, Cancel leaves
// the record as it was. The storage factor and the storage viability follow
// each other (hop_entry.h).

#include <cstdint>

#include "databases/entry_field_rules.h"
#include "databases/hop_entry.h"
#include "model/ingredient_records.h"

namespace kettrel {

class HopEntryForm final : public RecordEntryForm<HopRecord> {
public:
    struct Ctrl {
        static constexpr int Name = 3126;
        static constexpr int Origin = 3112;
        static constexpr int BestFor = 3111;
        static constexpr int Tastes = 3127;
        static constexpr int Substitutes = 3108;
        static constexpr int Alpha = 3125;
        static constexpr int Beta = 3123;
        static constexpr int Noble = 3121;
        static constexpr int Factor = 3114;
        static constexpr int Humulene = 3107;
        static constexpr int Cohumulone = 3103;
        static constexpr int Caryophyllene = 3105;
        static constexpr int Myrcene = 3101;
        // Form
        static constexpr int Whole = 3128;
        static constexpr int Plug = 3129;
        static constexpr int Pellet = 3130;
        // Type
        static constexpr int Bittering = 3120;
        static constexpr int Aroma = 3119;
        static constexpr int Both = 3118;
        // Storage viability
        static constexpr int Good = 3117;
        static constexpr int Average = 3116;
        static constexpr int Poor = 3115;
    };
    static constexpr int32_t kHelpTopic = 8003;

    HopEntryForm(const HopRecord& record, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    // The texts; the seven numbers (0 to 100 each) are the record's already,
    // and an alpha that moved (typed or stepped) is cut to hundredths.
    FormUpdate Ok() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    // A typed factor sets the viability by its value, a stepped one only
    // across a threshold.
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    void SetViability(uint8_t viability, FormUpdate& update);

    float alphaAtOpening_;
};

}  // namespace kettrel
