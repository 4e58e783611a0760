#include "recipe/efficiency_warning.h"

#include "base/prompts.h"
#include "model/current_recipe.h"
#include "model/settings.h"

namespace kettrel {

namespace {

bool IsMethodTwo(uint8_t method)
{
    return method >= 2;
}

const char* const kMethodOneText = "(by maximum potential of grain)";
const char* const kMethodTwoText = "(by grain weight and sucrose potential)";

std::string LoadNotice(const char* documentKind, uint8_t documentMethod, uint8_t systemMethod)
{
    if (IsMethodTwo(documentMethod) == IsMethodTwo(systemMethod))
        return {};
    const char* methodOne = kMethodOneText;
    const char* methodTwo = kMethodTwoText;
    const bool documentIsOne = !IsMethodTwo(documentMethod);
    std::string text = "The ";
    text += documentKind;
    text += " you are about to load was created using a different method for calculating efficiency ";
    text += documentIsOne ? methodOne : methodTwo;
    text += " than your current system ";
    text += documentIsOne ? methodTwo : methodOne;
    text +=
        ".\n\nPlease be aware of this difference and that the predicted gravity here may be different than what "
        "the author targeted. Note also that as the gravity numbers generated will be different, predicted IBU "
        "values will also be different. To see the author's intended targets, you must first switch the "
        "efficiency calculation type within the System Settings, Mash Section, and then reload the recipe.\n\n"
        "Please see the help section for a detailed description of the 2 different efficiency calculations.";
    if (documentMethod <= 1)
        text += "\n\nThe recipe was created with Method #1";
    else if (documentMethod <= 3)
        text += "\n\nThe recipe was created with Method #2";
    return text;
}

void ShowNotice(const std::string& text, Prompts& prompts)
{
    if (!text.empty())
        prompts.Message(text, "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace

std::string RecipeEfficiencyMethodLoadNotice(uint8_t documentMethod, uint8_t systemMethod)
{
    return LoadNotice("recipe", documentMethod, systemMethod);
}

std::string SessionEfficiencyMethodLoadNotice(uint8_t documentMethod, uint8_t systemMethod)
{
    return LoadNotice("brewing session", documentMethod, systemMethod);
}

void WarnRecipeEfficiencyMethodOnLoad(const CurrentRecipe& recipe, const LiveSettings& live, Prompts& prompts)
{
    ShowNotice(RecipeEfficiencyMethodLoadNotice(recipe.efficiencyMethod, live.efficiencyMethod), prompts);
}

void WarnSessionEfficiencyMethodOnLoad(const CurrentRecipe& recipe, const LiveSettings& live, Prompts& prompts)
{
    ShowNotice(SessionEfficiencyMethodLoadNotice(recipe.efficiencyMethod, live.efficiencyMethod), prompts);
}

std::string RecipeEfficiencyMethodSaveQuestion(uint8_t documentMethod, uint8_t systemMethod)
{
    if (IsMethodTwo(documentMethod) == IsMethodTwo(systemMethod))
        return {};
    const bool documentIsOne = !IsMethodTwo(documentMethod);
    std::string text =
        "The recipe you are about to save was created using a different method for calculating efficiency ";
    text += documentIsOne ? kMethodOneText : kMethodTwoText;
    text += " than your current system ";
    text += documentIsOne ? kMethodTwoText : kMethodOneText;
    text +=
        ".\n\nPlease be aware of this difference and that the predicted gravity here may be different than what "
        "the author targeted.\n\nDo you want to reset the recipe using your current Efficiency Method?\n";
    return text;
}

void WarnRecipeEfficiencyMethodOnSave(CurrentRecipe& recipe, const LiveSettings& live, Prompts& prompts)
{
    const std::string question = RecipeEfficiencyMethodSaveQuestion(recipe.efficiencyMethod, live.efficiencyMethod);
    if (question.empty())
        return;
    if (prompts.Message(question, "Kettrel", MessageButtons::YesNo, MessageIcon::Information) == MessageAnswer::Yes)
        recipe.efficiencyMethod = live.efficiencyMethod;
}

}  // namespace kettrel
