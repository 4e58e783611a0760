#include "recipe/recipe_form.h"

// The recipe form's hop schedule: the hop commands (add from the hop pick,
// delete, edit a line, ageing, amount and boil time steps), each keeping the
// totals by taking the hop's share out before the change and back after it.

#include <algorithm>
#include <optional>

#include "model/bitterness.h"
#include "model/current_recipe.h"
#include "model/settings.h"
#include "recipe/ingredient_lines.h"
#include "recipe/recipe_list_rows.h"
#include "recipe/recipe_recompute.h"

namespace kettrel {

using C = RecipeForm::Ctrl;

bool RecipeForm::HopCommand(int ctrl, FormUpdate& u)
{
    switch (ctrl) {
    case C::HopNew:
        NewHop(u);
        return true;
    case C::HopDelete:
        DeleteHop(u);
        return true;
    case C::HopEdit:
        EditHop(u);
        return true;
    case C::HopLoss:
        AgeHop(u);
        return true;
    case C::HopMore:
        StepHopAmount(1, u);
        return true;
    case C::HopLess:
        StepHopAmount(-1, u);
        return true;
    case C::HopMoreBoil:
        StepHopBoil(1, u);
        return true;
    case C::HopLessBoil:
        StepHopBoil(-1, u);
        return true;
    default:
        return false;
    }
}

void RecipeForm::NewHop(FormUpdate& u)
{
    if (recipe_.hopCount >= kRecipeListCapacity)
        return;
    const std::optional<HopRecord> hop = ports_.PickHop();
    if (!hop)
        return;
    RecipeHopEntry entry;
    entry.hop = *hop;
    entry.amount = parts_.live.hopIncrement;
    entry.alphaUsed = hop->alpha;
    entry.storageTemp = 20.0f;
    entry.ageMonths = 1;
    entry.storedIn = kHopStoredBarrier;
    // A full-length boil addition.
    entry.boilMinutes = static_cast<int16_t>(std::clamp(recipe_.boilMinutes, int32_t{-32768}, int32_t{32767}));
    const int32_t row = InsertionRow(state_.hopSelectedRow, recipe_.hopCount);
    if (!InsertHopEntry(recipe_, row, entry))
        return;
    state_.hopSelectedRow = row;
    // The calculator's hop bag and filter would also lessen the recipe's
    // bitterness by the Garetz formula.
    parts_.ibuCalculator.hopBag = 0;
    parts_.ibuCalculator.filtered = 0;
    PutHopBack(row, true, u);
    EnableIngredientButtons(u);
}

void RecipeForm::DeleteHop(FormUpdate& u)
{
    const std::optional<int32_t> row = SelectedEntry(state_.hopSelectedRow, recipe_.hopCount);
    if (!row || !RemoveHopEntry(recipe_, *row))
        return;
    state_.hopSelectedRow = std::max(*row - 1, 0);
    // Both totals are summed anew.
    RecomputeIbu(u);
    FillHops(u);
    u.SelectRow(C::HopList, state_.hopSelectedRow);
    ShowHopWeight(u);
    EnableIngredientButtons(u);
}

void RecipeForm::EditHop(FormUpdate& u)
{
    const std::optional<int32_t> row = SelectedEntry(state_.hopSelectedRow, recipe_.hopCount);
    if (!row)
        return;
    const auto i = static_cast<std::size_t>(*row);
    RecipeHopEntry copy = recipe_.hops[i];
    if (!ports_.EditHopLine(*row, copy))
        return;
    TakeHopOut(*row, true);
    recipe_.hops[i] = copy;
    PutHopBack(*row, true, u);
}

void RecipeForm::AgeHop(FormUpdate& u)
{
    const std::optional<int32_t> row = SelectedEntry(state_.hopSelectedRow, recipe_.hopCount);
    if (!row)
        return;
    const auto i = static_cast<std::size_t>(*row);
    RecipeHopEntry copy = recipe_.hops[i];
    // The hop is taken as stored at the temperature of the settings.
    copy.storageTemp = parts_.live.hopStorageTemp;
    if (!ports_.AgeHopLine(*row, copy))
        return;
    // The whole entry comes back; its amount is the line's.
    TakeHopOut(*row, false);
    copy.amount = recipe_.hops[i].amount;
    recipe_.hops[i] = copy;
    PutHopBack(*row, false, u);
}

void RecipeForm::StepHopAmount(int direction, FormUpdate& u)
{
    const std::optional<int32_t> row = SelectedEntry(state_.hopSelectedRow, recipe_.hopCount);
    if (!row)
        return;
    RecipeHopEntry& hop = recipe_.hops[static_cast<std::size_t>(*row)];
    const float increment = parts_.live.hopIncrement;
    // The step down never takes an amount to 0: Del removes a hop.
    if (direction < 0 && !(hop.amount > increment))
        return;
    const float step = direction > 0 ? increment : -increment;
    TakeHopOut(*row, false);
    hop.amount += step;
    recipe_.totalHopWeight += step;
    PutHopBack(*row, false, u);
    ShowHopWeight(u);
}

void RecipeForm::StepHopBoil(int direction, FormUpdate& u)
{
    const std::optional<int32_t> row = SelectedEntry(state_.hopSelectedRow, recipe_.hopCount);
    if (!row)
        return;
    RecipeHopEntry& hop = recipe_.hops[static_cast<std::size_t>(*row)];
    // Times run in 5-minute steps from -5 (dry hop) to the boil time R,
    // then R + 1 (first wort) and R + 2 (mash hop).
    const int32_t boil = recipe_.boilMinutes;
    const int32_t minutes = hop.boilMinutes;
    int32_t next = 0;
    if (direction > 0) {
        if (minutes + 5 > boil + 6)
            return;
        next = minutes + 5;
        if (next > boil)
            next = next == boil + 6 ? boil + 2 : boil + 1;
    } else {
        if (minutes < 0)
            return;
        if (minutes > boil)
            next = minutes == boil + 2 ? boil + 1 : boil;
        else
            next = minutes - 5;
    }
    TakeHopOut(*row, false);
    hop.boilMinutes = static_cast<int16_t>(std::clamp(next, int32_t{-32768}, int32_t{32767}));
    PutHopBack(*row, false, u);
}

void RecipeForm::TakeHopOut(int32_t row, bool withAmount)
{
    const RecipeHopEntry& hop = recipe_.hops[static_cast<std::size_t>(row)];
    recipe_.totalIbu -= hop.ibu;
    if (withAmount)
        recipe_.totalHopWeight -= hop.amount;
}

void RecipeForm::PutHopBack(int32_t row, bool withAmount, FormUpdate& u)
{
    const IbuRecipeContext context{parts_.live, parts_.grainBill, parts_.ibuCalculator, parts_.ibuFactors};
    IbuRecipeHop(recipe_, row, 0, RecipeSg(), context);
    const RecipeHopEntry& hop = recipe_.hops[static_cast<std::size_t>(row)];
    recipe_.totalIbu += hop.ibu;
    if (withAmount)
        recipe_.totalHopWeight += hop.amount;
    FillHops(u);
    u.SelectRow(C::HopList, row);
    ShowTotalIbu(u);
    if (withAmount)
        ShowHopWeight(u);
}

}  // namespace kettrel
