#pragma once
// The short edit dialog of one grain, extract or sugar line of a recipe,
// without its window: the weight (in pounds and ounces, or kilograms and
// grams), the extract potential, the colour, the moisture and the fine and
// coarse grind yields. The yields follow the potential and each other as in
// the malt entry dialog (databases/malt_entry.h); which of them can be
// edited follows the efficiency method, the line's type and the yield type
// of the settings.
//
// The form works on its own copy of the line: OK hands it back through
// Record(), Cancel drops it. A field the user did not change is stored as it
// was: no figure comes back rounded to the decimals it was shown with.

#include <span>
#include <string>

#include "databases/malt_entry.h"
#include "model/form.h"
#include "model/recipe_entries.h"

namespace kettrel {

class GrainEditForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Name = 9106;
        static constexpr int Note = 1576;
        static constexpr int WeightLabel = 1246;  // "Lbs:" or "kg:"
        static constexpr int OuncesLabel = 1247;  // "Oz:" or "g:"
        static constexpr int ColourLabel = 1449;
        static constexpr int PotentialLabel = 1455;
        static constexpr int Weight = 9112;  // pounds or kilograms
        static constexpr int Ounces = 9100;  // ounces or grams
        static constexpr int Potential = 9110;
        static constexpr int FineDry = MaltYieldFields::FineDry;
        static constexpr int CoarseDry = MaltYieldFields::CoarseDry;
        static constexpr int FineAsIs = MaltYieldFields::FineAsIs;
        static constexpr int CoarseAsIs = MaltYieldFields::CoarseAsIs;
        static constexpr int Moisture = MaltYieldFields::Moisture;
        static constexpr int Difference = MaltYieldFields::Difference;
        static constexpr int Colour = 9108;
        // The labels disabled with their fields carry the field's id + 20000.
        static constexpr int FineDryLabel = 24028;
        static constexpr int CoarseDryLabel = 24030;
        static constexpr int FineAsIsLabel = 24032;
        static constexpr int CoarseAsIsLabel = 24034;
        static constexpr int MoistureLabel = 24026;
        static constexpr int DifferenceLabel = 24036;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
    };

    GrainEditForm(const RecipeGrainEntry& entry, const LiveSettings& live);

    // The line as edited so far; after OK, as stored.
    const RecipeGrainEntry& Record() const { return entry_; }

    FormUpdate Open() override;
    // The yields when the user changed them (or the potential), the colour
    // back to SRM when its value moved from the one shown at opening.
    FormUpdate Ok() override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    void ShowLayout(FormUpdate& update);
    void YieldsChanged(int ctrl, FormUpdate& update);
    bool Disabled(int ctrl) const;

    RecipeGrainEntry entry_;
    MaltYields yields_;
    // The difference as its field edits it; yields_ keeps it exact.
    float difference_ = 0.0f;
    // Set once the potential, a yield or the difference changed.
    bool yieldsEdited_ = false;
    // The fields that show "N/A", by the layout chosen at opening.
    std::span<const int> disabled_;
    // The colour in its display unit, and as it opened.
    float colour_ = 0.0f;
    float colourAtOpening_ = 0.0f;
    std::string colourTextAtOpening_;
};

}  // namespace kettrel
