#pragma once
// The short edit dialog of one hop line of a recipe, without its window: the
// amount (ounces and pounds, or grams and kilograms), the alpha acid used,
// the boil time with its codes ("Dry", "FWH", "MH") and the hop's form, with
// the line's bitterness shown as it follows each change. The second layout
// also shows the HBU and MBU of the amount.
//
// The form works on its own copy of the line; OK hands it back through
// Record(), Cancel drops it. To compute the bitterness it writes its values
// into the recipe's own line for a moment and computes that line: however
// the dialog ends (OK, Cancel or the form destroyed), the recipe's line is
// put back byte for byte as it was at opening.

#include <cstdint>

#include "model/bitterness.h"
#include "model/current_recipe.h"
#include "model/form.h"

namespace kettrel {

class Prompts;

class HopEditForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Name = 9106;
        static constexpr int OuncesLabel = 1246;  // "Oz" or "g"
        static constexpr int PoundsLabel = 1247;  // "Lbs" or "kg"
        static constexpr int Ounces = 9100;       // ounces or grams
        static constexpr int Pounds = 9112;       // pounds or kilograms
        static constexpr int Alpha = 9105;
        static constexpr int Time = 9103;
        static constexpr int Whole = 1199;
        static constexpr int Plug = 1200;
        static constexpr int Pellet = 1202;
        static constexpr int Revert = 1319;
        static constexpr int RevertText = 1320;
        static constexpr int Hbu = 9107;  // the HBU layout only
        static constexpr int Mbu = 9108;  // the HBU layout only
        static constexpr int Ibu = 1497;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
    };

    // `recipe` holds the line at `index` whose copy `entry` is. `withHbu`:
    // the layout with the HBU and MBU fields.
    HopEditForm(const RecipeHopEntry& entry, CurrentRecipe& recipe, int32_t index, const IbuRecipeContext& bitterness,
                bool withHbu, Prompts& prompts);
    ~HopEditForm() override;

    // The line as edited so far; after OK, as stored.
    const RecipeHopEntry& Record() const { return entry_; }

    FormUpdate Open() override;
    FormUpdate Spun(int ctrl, int direction) override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Ok() override;
    FormUpdate Cancel() override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;
    void TextChanged(int ctrl, Cause cause, FormUpdate& update) override;

private:
    // The recipe's line, or none when the index is outside the hop list.
    RecipeHopEntry* LiveLine();
    void PutBackLiveLine();
    // The end of every change: the bitterness of the edited line, shown.
    void ShowBitterness(FormUpdate& update);
    void ShowHbu(FormUpdate& update);
    void ShowRevert(FormUpdate& update);
    void ShowTime(FormUpdate& update);
    // A typed time; false when the text stands for no time.
    bool TakeTypedTime(FormUpdate& update, bool left);

    RecipeHopEntry entry_;
    CurrentRecipe& recipe_;
    int32_t index_;
    RecipeHopEntry opening_{};
    const IbuRecipeContext& bitterness_;
    bool withHbu_;
    Prompts& prompts_;
    uint8_t form_ = 0;
    // The time field is typed in; the boil time before the typing began.
    bool timeTyping_ = false;
    int16_t timeBeforeTyping_ = 0;
    bool restored_ = false;
};

}  // namespace kettrel
