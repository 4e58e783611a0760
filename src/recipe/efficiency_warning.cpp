/*
 * Builds the texts about efficiency methods and shows them through Prompts. Methods are compared
 * only by class, through IsMethodTwo, so a document and a system that differ only within one class
 * need no text. A differing pair yields a text and an agreeing pair an empty string, which the
 * Show and Ask helpers take to mean "do nothing". The load and pick notices are shown with OK and
 * change nothing. The save question asks Yes or No and, on Yes, only copies the system's method
 * into the recipe. Each Recipe/Session pair differs only in its subject words.
 */
#include "recipe/efficiency_warning.h"

#include "base/prompts.h"
#include "model/current_recipe.h"
#include "model/settings.h"

namespace kettrel {

namespace {

bool IsMethodTwo(uint8_t method)
{
    // Values 0 and 1 are method #1, and every value from 2 up is method #2. So 2 and 3 compare
    // equal, while 1 and 2 do not.
    return method >= 2;
}

const char* const kMethodOneText = "(by maximum potential of grain)";
const char* const kMethodTwoText = "(by grain weight and sucrose potential)";

// "The <subject> was created using a different method ... (the two methods)."
std::string MethodDifference(const char* subject, bool documentIsOne)
{
    std::string text = "The ";
    text += subject;
    text += " was created using a different method for calculating efficiency ";
    // `documentIsOne` orders the two method texts. A document on 1 with the system on 2 reads "(by
    // maximum potential of grain) than your current system (by grain weight and sucrose
    // potential)".
    text += documentIsOne ? kMethodOneText : kMethodTwoText;
    text += " than your current system ";
    text += documentIsOne ? kMethodTwoText : kMethodOneText;
    text += ".\n\nPlease be aware of this difference and that the predicted gravity here may be different than what "
            "the author targeted.";
    return text;
}

// The notice after a document was read: the difference, and how to see what
// its author meant.
std::string ReadNotice(const char* subject, uint8_t documentMethod, uint8_t systemMethod)
{
    // Agreeing classes return an empty text, and ShowNotice then shows no box.
    if (IsMethodTwo(documentMethod) == IsMethodTwo(systemMethod))
        return {};
    // The text states the document's own class, so it is the negation of IsMethodTwo.
    std::string text = MethodDifference(subject, !IsMethodTwo(documentMethod));
    text +=
        " Note also that as the gravity numbers generated will be different, predicted IBU values will also be "
        "different. To see the author's intended targets, you must first switch the efficiency calculation type "
        "within the System Settings, Mash Section, and then reload the recipe.\n\n"
        "Please see the help section for a detailed description of the 2 different efficiency calculations.";
    return text;
}

std::string LoadNotice(const char* subject, uint8_t documentMethod, uint8_t systemMethod)
{
    std::string text = ReadNotice(subject, documentMethod, systemMethod);
    // No method line is added to an empty notice.
    if (text.empty())
        return text;
    // 0 and 1 name method #1, and 2 and 3 method #2. A document method above 3 still differs as
    // class two but gets no such line.
    if (documentMethod <= 1)
        text += "\n\nThe recipe was created with Method #1";
    else if (documentMethod <= 3)
        text += "\n\nThe recipe was created with Method #2";
    return text;
}

std::string SaveQuestion(const char* subject, uint8_t documentMethod, uint8_t systemMethod)
{
    // The same class test as ReadNotice. The save text ends in the reset question instead of the
    // advice on reloading.
    if (IsMethodTwo(documentMethod) == IsMethodTwo(systemMethod))
        return {};
    return MethodDifference(subject, !IsMethodTwo(documentMethod)) +
           "\n\nDo you want to reset the recipe using your current Efficiency Method?\n";
}

void AskToReset(const std::string& question, CurrentRecipe& recipe, const LiveSettings& live, Prompts& prompts)
{
    // An empty question means the methods agree: no box, and the recipe is untouched.
    if (question.empty())
        return;
    // Only Yes changes the recipe, and then only its efficiencyMethod field. The recipe's numbers
    // are not recomputed here.
    if (prompts.Message(question, "Kettrel", MessageButtons::YesNo, MessageIcon::Information) == MessageAnswer::Yes)
        recipe.efficiencyMethod = live.efficiencyMethod;
}

void ShowNotice(const std::string& text, Prompts& prompts)
{
    if (!text.empty())
        prompts.Message(text, "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace

std::string RecipeEfficiencyMethodLoadNotice(uint8_t documentMethod, uint8_t systemMethod)
{
    // Only the subject words differ from the session's notice.
    return LoadNotice("recipe you are about to load", documentMethod, systemMethod);
}

std::string SessionEfficiencyMethodLoadNotice(uint8_t documentMethod, uint8_t systemMethod)
{
    return LoadNotice("brewing session you are about to load", documentMethod, systemMethod);
}

void WarnRecipeEfficiencyMethodOnLoad(const CurrentRecipe& recipe, const LiveSettings& live, Prompts& prompts)
{
    // The document's method is read from the recipe already loaded and compared with the live
    // settings.
    ShowNotice(RecipeEfficiencyMethodLoadNotice(recipe.efficiencyMethod, live.efficiencyMethod), prompts);
}

void WarnSessionEfficiencyMethodOnLoad(const CurrentRecipe& recipe, const LiveSettings& live, Prompts& prompts)
{
    ShowNotice(SessionEfficiencyMethodLoadNotice(recipe.efficiencyMethod, live.efficiencyMethod), prompts);
}

std::string RecipeEfficiencyMethodSaveQuestion(uint8_t documentMethod, uint8_t systemMethod)
{
    return SaveQuestion("recipe you are about to save", documentMethod, systemMethod);
}

std::string SessionEfficiencyMethodSaveQuestion(uint8_t documentMethod, uint8_t systemMethod)
{
    return SaveQuestion("brewing session you are about to save", documentMethod, systemMethod);
}

void WarnRecipeEfficiencyMethodOnSave(CurrentRecipe& recipe, const LiveSettings& live, Prompts& prompts)
{
    // The question is built from the recipe's current method, and AskToReset may overwrite that
    // same method.
    AskToReset(RecipeEfficiencyMethodSaveQuestion(recipe.efficiencyMethod, live.efficiencyMethod), recipe, live,
               prompts);
}

void WarnSessionEfficiencyMethodOnSave(CurrentRecipe& recipe, const LiveSettings& live, Prompts& prompts)
{
    AskToReset(SessionEfficiencyMethodSaveQuestion(recipe.efficiencyMethod, live.efficiencyMethod), recipe, live,
               prompts);
}

std::string PickedRecipeEfficiencyMethodNotice(uint8_t recipeMethod, uint8_t systemMethod)
{
    // Uses ReadNotice, not LoadNotice, so a picked recipe's notice has no "created with Method #"
    // line.
    return ReadNotice("recipe you have chosen", recipeMethod, systemMethod);
}

void WarnPickedRecipeEfficiencyMethod(const CurrentRecipe& recipe, const LiveSettings& live, Prompts& prompts)
{
    ShowNotice(PickedRecipeEfficiencyMethodNotice(recipe.efficiencyMethod, live.efficiencyMethod), prompts);
}

}  // namespace kettrel
