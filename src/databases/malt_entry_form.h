#pragma once
// The malt entry dialog without its window: edits a copy of one malt record
// (a new one or one from the table); OK stores what was changed, Cancel
// leaves the record as it was. The potential, the colour and the extract
// yields show in the units of the settings; the yields follow the potential
// and each other while the user types, and the layout follows the malt's
// type (malt_entry.h).

#include <cstdint>
#include <string>

#include "databases/entry_field_rules.h"
#include "databases/malt_entry.h"
#include "model/ingredient_records.h"

namespace kettrel {

class MaltEntryForm final : public RecordEntryForm<MaltRecord> {
public:
    struct Ctrl {
        static constexpr int Name = 4025;
        static constexpr int Supplier = 4024;
        static constexpr int Origin = 4023;
        static constexpr int UseFor = 4000;
        static constexpr int Comment = 4001;
        static constexpr int Potential = 4019;
        static constexpr int PotentialLabel = 1455;
        static constexpr int Colour = 4017;
        static constexpr int ColourLabel = 41043;
        static constexpr int MaxInBatch = 4013;
        static constexpr int DiastaticPower = 4011;  // pH for extracts and sugars
        static constexpr int Protein = 4009;         // % nitrogen
        static constexpr int Tsn = 4007;             // % hop rate, % reducing sugar
        static constexpr int ByTypeLabels[3] = {4100, 4101, 4102};
        static constexpr int Moisture = MaltYieldFields::Moisture;
        static constexpr int FineDry = MaltYieldFields::FineDry;
        static constexpr int FineAsIs = MaltYieldFields::FineAsIs;
        static constexpr int CoarseDry = MaltYieldFields::CoarseDry;
        static constexpr int CoarseAsIs = MaltYieldFields::CoarseAsIs;
        static constexpr int Difference = MaltYieldFields::Difference;
        // Type
        static constexpr int Grain = 4022;
        static constexpr int Extract = 4021;
        static constexpr int Sugar = 4020;
        static constexpr int Other = 4002;
        // Must mash (or liquid and dry extract): label and pair.
        static constexpr int MustMashLabel = 4103;
        static constexpr int MustMashYes = 4005;
        static constexpr int MustMashNo = 4004;
    };
    static constexpr int32_t kHelpTopic = 8001;

    MaltEntryForm(const MaltRecord& record, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    // The texts; the colour back to SRM when its value moved from the one
    // shown at opening; the yields of the potential, the coarse one keeping
    // the working difference. The potential, moisture and four percent
    // fields are the record's already.
    FormUpdate Ok() override;
    // Prints with the working fine and coarse dry yields stored.
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    // The yields and the potential follow each other.
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    void ShowLayout(FormUpdate& update);
    void YieldsChanged(MaltYieldInput input, FormUpdate& update);

    MaltYields yields_;
    // The difference as its field edits it; yields_ keeps it exact.
    float difference_ = 0.0f;
    // The colour in its display unit, and as it opened.
    float colour_ = 0.0f;
    float colourAtOpening_ = 0.0f;
    std::string colourTextAtOpening_;
};

}  // namespace kettrel
