#pragma once
// The notices shown when a recipe or brewing session read from a file was
// made with the other efficiency method than the one the settings use: 0 and
// 1 are method #1 (by maximum potential of grain), 2 and above method #2 (by
// grain weight and sucrose potential).

#include <cstdint>
#include <string>

namespace kettrel {

struct CurrentRecipe;
struct LiveSettings;
class Prompts;

// The notice's text when the document's method and the system's differ;
// empty when they agree.
std::string RecipeEfficiencyMethodLoadNotice(uint8_t documentMethod, uint8_t systemMethod);
std::string SessionEfficiencyMethodLoadNotice(uint8_t documentMethod, uint8_t systemMethod);

// Shows the notice (caption "Kettrel", exclamation icon, OK) for the recipe
// or session just read, when the methods differ. Changes nothing.
void WarnRecipeEfficiencyMethodOnLoad(const CurrentRecipe& recipe, const LiveSettings& live, Prompts& prompts);
void WarnSessionEfficiencyMethodOnLoad(const CurrentRecipe& recipe, const LiveSettings& live, Prompts& prompts);

// The question before a recipe is saved when its method and the system's
// differ (caption "Kettrel", information icon, Yes and No); empty when they
// agree. Yes makes the recipe's method the system's; nothing is recomputed.
std::string RecipeEfficiencyMethodSaveQuestion(uint8_t documentMethod, uint8_t systemMethod);
void WarnRecipeEfficiencyMethodOnSave(CurrentRecipe& recipe, const LiveSettings& live, Prompts& prompts);
// The same before a brewing session is saved.
std::string SessionEfficiencyMethodSaveQuestion(uint8_t documentMethod, uint8_t systemMethod);
void WarnSessionEfficiencyMethodOnSave(CurrentRecipe& recipe, const LiveSettings& live, Prompts& prompts);

// The notice when a recipe picked into a brewing session was made with the
// other method (caption "Kettrel", exclamation icon, OK); empty when they
// agree. Changes nothing.
std::string PickedRecipeEfficiencyMethodNotice(uint8_t recipeMethod, uint8_t systemMethod);
void WarnPickedRecipeEfficiencyMethod(const CurrentRecipe& recipe, const LiveSettings& live, Prompts& prompts);

}  // namespace kettrel
