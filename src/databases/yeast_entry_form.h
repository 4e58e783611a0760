#pragma once
// The yeast entry dialog without its window: edits a copy of one yeast record
// (a new one or one from the table); OK stores what was changed, Cancel
// leaves the record as it was. The optimum temperature shows in twin
// Fahrenheit and Celsius fields that follow each other.

#include <cstdint>

#include "databases/entry_field_rules.h"
#include "model/ingredient_records.h"

namespace kettrel {

class YeastEntryForm final : public RecordEntryForm<YeastRecord> {
public:
    struct Ctrl {
        static constexpr int Name = 5108;
        static constexpr int Lab = 5109;
        static constexpr int Catalog = 5107;
        static constexpr int Flavors = 5101;
        static constexpr int Comment = 5100;
        static constexpr int AttenuationHigh = 5116;
        static constexpr int AttenuationLow = 5113;
        static constexpr int Fahrenheit = 5117;
        static constexpr int Celsius = 5121;
        // Type
        static constexpr int Ale = 5106;
        static constexpr int Lager = 5105;
        static constexpr int Wine = 5119;
        static constexpr int Champagne = 5120;
        // Package
        static constexpr int Dry = 5104;
        static constexpr int Liquid = 5103;
        static constexpr int Agar = 5102;
        // Flocculation
        static constexpr int High = 5110;
        static constexpr int Medium = 5111;
        static constexpr int Low = 5112;
    };
    static constexpr int32_t kHelpTopic = 8005;

    YeastEntryForm(const YeastRecord& record, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    // The texts; the attenuations (0 to 100) and the temperature are the
    // record's already.
    FormUpdate Ok() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    // Each temperature field shows the other's twin.
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    // The Celsius twin of the optimum temperature.
    float celsius_ = 0.0f;
};

}  // namespace kettrel
