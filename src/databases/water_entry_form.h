#pragma once
// The water profile entry dialog without its window: edits a copy of one
// water profile; OK stores what was changed, Cancel leaves the profile as it
// was. Three small calculators fill the bicarbonate and pH, the calcium or
// the magnesium from figures given as calcium carbonate, and "Calc" finds the
// pH of the profile's bicarbonate. The carbonate and the reserved fields are
// never touched.

#include <cstdint>

#include "databases/entry_field_rules.h"
#include "model/ingredient_records.h"

namespace kettrel {

// The calculator dialogs, which the window runs over itself. Each answers
// true when it ended with OK, having set what it hands back.
class WaterProfileCalculators {
public:
    virtual ~WaterProfileCalculators() = default;
    // Starts from the pH; hands back the bicarbonate and the pH.
    virtual bool Alkalinity(float& bicarbonate, float& ph) = 0;
    virtual bool CalciumHardness(float& calcium) = 0;
    virtual bool MagnesiumHardness(float& magnesium) = 0;
};

class WaterProfileEntryForm final : public RecordEntryForm<WaterProfileRecord> {
public:
    struct Ctrl {
        static constexpr int Name = 2000;
        static constexpr int Calcium = 2010;
        static constexpr int Magnesium = 2009;
        static constexpr int Sodium = 2008;
        static constexpr int Sulfate = 2007;
        static constexpr int Chloride = 2006;
        static constexpr int Bicarbonate = 2013;
        static constexpr int Ph = 2014;
        static constexpr int KnownFor = 2016;
        static constexpr int AlkalinityCalculator = 1498;
        static constexpr int CalciumHardness = 1500;
        static constexpr int MagnesiumHardness = 1499;
        static constexpr int Calc = 1503;
    };
    static constexpr int32_t kHelpTopic = 8009;

    WaterProfileEntryForm(const WaterProfileRecord& record, const LiveSettings& live,
                          WaterProfileCalculators& calculators);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    // The texts; the seven figures (each 0 to 2000) are the profile's already.
    FormUpdate Ok() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

private:
    WaterProfileCalculators& calculators_;
};

}  // namespace kettrel
