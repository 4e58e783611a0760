#pragma once
// The style entry dialog without its window: edits a copy of one style
// record; OK stores what was changed, Cancel leaves the style as it was. The
// title and the colour unit follow the settings; the spun gravity ranges stay
// ordered.

#include <cstdint>
#include <string>

#include "databases/entry_field_rules.h"
#include "model/ingredient_records.h"

namespace kettrel {

class StyleEntryForm final : public RecordEntryForm<StyleRecord> {
public:
    struct Ctrl {
        static constexpr int CategoryNumber = 6134;
        static constexpr int Letter = 6136;
        static constexpr int CategoryName = 6131;
        static constexpr int StyleName = 6130;
        static constexpr int OgMin = 6125;
        static constexpr int OgMax = 6123;
        static constexpr int FgMin = 6121;
        static constexpr int FgMax = 6119;
        static constexpr int AlcoholMin = 6117;
        static constexpr int AlcoholMax = 6115;
        static constexpr int IbuMin = 6113;
        static constexpr int IbuMax = 6133;
        static constexpr int ColorMin = 6111;
        static constexpr int ColorMax = 6109;
        static constexpr int ColorLabel = 1452;
        static constexpr int ColorNote = 6107;
        static constexpr int MaltNote = 6106;
        static constexpr int HopNote = 6105;
        static constexpr int YeastNote = 6104;
        static constexpr int Examples = 6100;
        // Type; a Sake style (4) checks none.
        static constexpr int Ale = 6129;
        static constexpr int Lager = 6128;
        static constexpr int Cider = 6126;
        static constexpr int Mead = 6127;
        static constexpr int Mixed = 6137;
    };
    static constexpr int32_t kHelpTopic = 8011;

    StyleEntryForm(const StyleRecord& record, const LiveSettings& live);

    FormUpdate Open() override;
    // The category's arrows: a value below 1 becomes 1.
    FormUpdate Spun(int ctrl, int direction) override;
    FormUpdate Clicked(int ctrl) override;
    // The texts, the category (1 to 50) and the one-letter sub-category; a
    // colour goes back to SRM only when its value moved from the one shown
    // at opening, so a spin that came back leaves the stored colour exact.
    FormUpdate Ok() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    // A spun gravity keeps its range ordered.
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    struct Colour {
        float working = 0.0f;  // display unit
        float atOpening = 0.0f;
        std::string textAtOpening;
    };
    void StoreColour(const Colour& colour, float& srm) const;

    int32_t category_ = 0;
    Colour colorMin_;
    Colour colorMax_;
};

}  // namespace kettrel
