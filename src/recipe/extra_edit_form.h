#pragma once
// The short edit dialog of one extra-ingredient line of a recipe, without
// its window: the amount, in the measure of the line, and the time, in its
// days or minutes. The form works on its own copy of the line: OK hands it
// back through Record(), Cancel drops it.

#include "model/form.h"
#include "model/recipe_entries.h"

namespace kettrel {

class ExtraEditForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Name = 5305;
        static constexpr int Amount = 5304;
        static constexpr int Time = 5302;
        static constexpr int TimeUnitLabel = 5306;
        static constexpr int MeasureLabel = 5300;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
    };

    ExtraEditForm(const RecipeExtraEntry& entry, const LiveSettings& live);

    // The line as edited so far; after OK, as stored.
    const RecipeExtraEntry& Record() const { return entry_; }

    FormUpdate Open() override;

private:
    RecipeExtraEntry entry_;
};

}  // namespace kettrel
