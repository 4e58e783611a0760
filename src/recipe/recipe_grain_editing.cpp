#include "recipe/recipe_form.h"

// The recipe form's grain bill: the grain commands (add from the malt pick,
// delete, edit a line, weight steps, a line's contribution) and the
// recomputation that follows every grain change.

#include <algorithm>
#include <optional>

#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/settings.h"
#include "recipe/ingredient_lines.h"
#include "recipe/recipe_list_rows.h"
#include "recipe/recipe_recompute.h"

namespace kettrel {

using C = RecipeForm::Ctrl;

bool RecipeForm::GrainCommand(int ctrl, FormUpdate& u)
{
    switch (ctrl) {
    case C::GrainNew:
        NewGrain(u);
        return true;
    case C::GrainDelete:
        DeleteGrain(u);
        return true;
    case C::GrainEdit:
        EditGrain(u);
        return true;
    case C::GrainMore:
        StepGrainWeight(1, u);
        return true;
    case C::GrainLess:
        StepGrainWeight(-1, u);
        return true;
    case C::GrainPercent:
        // The selected line's contribution; nothing is recomputed.
        if (const std::optional<int32_t> row = SelectedEntry(state_.grainSelectedRow, recipe_.grainCount))
            ports_.ShowGrainDetail(*row);
        return true;
    default:
        return false;
    }
}

void RecipeForm::NewGrain(FormUpdate& u)
{
    if (recipe_.grainCount >= kRecipeListCapacity)
        return;
    const std::optional<MaltRecord> malt = ports_.PickMalt();
    if (!malt)
        return;
    RecipeGrainEntry entry;
    entry.malt = *malt;
    // The increment is in pounds whatever unit the weights are shown in.
    entry.weight = parts_.live.grainIncrement;
    entry.pointsContribution = 0.0f;
    const int32_t row = InsertionRow(state_.grainSelectedRow, recipe_.grainCount);
    if (!InsertGrainEntry(recipe_, row, entry))
        return;
    state_.grainSelectedRow = row;
    RecomputeGrains(false, u);
}

void RecipeForm::DeleteGrain(FormUpdate& u)
{
    const std::optional<int32_t> row = SelectedEntry(state_.grainSelectedRow, recipe_.grainCount);
    if (!row || !RemoveGrainEntry(recipe_, *row))
        return;
    state_.grainSelectedRow = std::max(*row - 1, 0);
    RecomputeGrains(false, u);
}

void RecipeForm::EditGrain(FormUpdate& u)
{
    const std::optional<int32_t> row = SelectedEntry(state_.grainSelectedRow, recipe_.grainCount);
    if (!row)
        return;
    RecipeGrainEntry copy = recipe_.grains[static_cast<std::size_t>(*row)];
    if (!ports_.EditGrainLine(copy))
        return;
    recipe_.grains[static_cast<std::size_t>(*row)] = copy;
    RecomputeGrains(true, u);
}

void RecipeForm::StepGrainWeight(int direction, FormUpdate& u)
{
    const std::optional<int32_t> row = SelectedEntry(state_.grainSelectedRow, recipe_.grainCount);
    if (!row)
        return;
    RecipeGrainEntry& grain = recipe_.grains[static_cast<std::size_t>(*row)];
    const float increment = parts_.live.grainIncrement;
    // The step down never takes a weight to 0: Del removes an item.
    if (direction < 0 && !(grain.weight > increment))
        return;
    grain.weight = direction > 0 ? grain.weight + increment : grain.weight - increment;
    grain.pointsContribution = 0.0f;
    RecomputeGrains(true, u);
}

void RecipeForm::RecomputeGrains(bool totalFirst, FormUpdate& u)
{
    if (totalFirst)
        TotalGrainWeight(recipe_);
    FillGrains(u, true);
    ShowGrainWeight(u);
    RecomputeIbu(u);
    // The new gravity changed every hop's bitterness, so its lines too.
    if (recipe_.hopCount > 0) {
        FillHops(u);
        u.SelectRow(C::HopList, state_.hopSelectedRow);
    }
    UpdateColour(u);
    // A weight step or an edit can make the bill mashable or not, so the
    // mash button follows every change, not only New and Del.
    EnableIngredientButtons(u);
    EnableMashSchedule(u);
    RederiveMash();
}

}  // namespace kettrel
