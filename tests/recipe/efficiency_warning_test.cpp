/*
 * Checks the notices shown when a recipe or brewing session saved under one efficiency method is
 * loaded into a system set to another. RecipeEfficiencyMethodLoadNotice and
 * SessionEfficiencyMethodLoadNotice return the text, or an empty string when no notice is due.
 * WarnRecipeEfficiencyMethodOnLoad and WarnSessionEfficiencyMethodOnLoad hand a non-empty text to
 * a prompt object; here that is ScriptedPrompts, which records each message so its caption,
 * buttons, icon and text can be checked.
 */
#include "recipe/efficiency_warning.h"

#include <gtest/gtest.h>

#include "model/current_recipe.h"
#include "model/settings.h"
#include "support/scripted_prompts.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

TEST(EfficiencyWarningTest, ShownOnlyWhenOneMethodIsTheFirstAndTheOtherTheSecond)
{
    struct Case {
        uint8_t document, system;
        bool shown;
    };
    // The cases sort the values into two sides: 0 and 1 on one, 2 and 3 on the other. A notice
    // appears only when document and system fall on different sides, so 1 against 3 gives one and
    // 2 against 3 does not. The value 7 sides with 2 and 3: shown against 0, not against 2.
    for (const Case c : {Case{0, 0, false}, Case{0, 1, false}, Case{1, 0, false}, Case{2, 3, false},
                         Case{3, 2, false}, Case{0, 2, true}, Case{1, 3, true}, Case{2, 0, true}, Case{3, 1, true},
                         Case{7, 0, true}, Case{7, 2, false}}) {
        EXPECT_EQ(!RecipeEfficiencyMethodLoadNotice(c.document, c.system).empty(), c.shown)
            << int(c.document) << " " << int(c.system);
    }
}

TEST(EfficiencyWarningTest, TextsNameTheMethodsInTheRightOrder)
{
    // Document 1 against system 2. The text names the document's method (maximum potential of
    // grain) before the system's, then ends with the document's method number.
    const std::string recipe = RecipeEfficiencyMethodLoadNotice(1, 2);
    EXPECT_TRUE(recipe.starts_with(
        "The recipe you are about to load was created using a different method for calculating efficiency (by "
        "maximum potential of grain) than your current system (by grain weight and sucrose potential).\n\nPlease "
        "be aware"));
    EXPECT_TRUE(recipe.ends_with("description of the 2 different efficiency calculations.\n\nThe recipe was "
                                 "created with Method #1"));

    // The session text has its own opening, but it ends with the same "The recipe was created"
    // sentence. Document value 3 is reported as Method #2.
    const std::string session = SessionEfficiencyMethodLoadNotice(3, 0);
    EXPECT_TRUE(session.starts_with(
        "The brewing session you are about to load was created using a different method for calculating "
        "efficiency (by grain weight and sucrose potential) than your current system (by maximum potential of "
        "grain)."));
    EXPECT_TRUE(session.ends_with("\n\nThe recipe was created with Method #2"));

    // A method value beyond the known ones names no method.
    EXPECT_TRUE(RecipeEfficiencyMethodLoadNotice(9, 1).ends_with("efficiency calculations."));
}

TEST(EfficiencyWarningTest, WarningIsAnExclamationBoxThatChangesNothing)
{
    auto recipe = std::make_unique<CurrentRecipe>();
    recipe->efficiencyMethod = 2;
    LiveSettings live;
    live.efficiencyMethod = 0;
    testing::ScriptedPrompts prompts;
    // Recipe 2 against system 0 is a cross-side pair, so each Warn call adds one message. Neither
    // call writes to the recipe, so its method stays 2.
    WarnRecipeEfficiencyMethodOnLoad(*recipe, live, prompts);
    WarnSessionEfficiencyMethodOnLoad(*recipe, live, prompts);
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(prompts.messages[1].text.starts_with("The brewing session"));
    EXPECT_EQ(recipe->efficiencyMethod, 2);

    // System 3 is on the recipe's side, so the count stays at 2.
    live.efficiencyMethod = 3;
    WarnRecipeEfficiencyMethodOnLoad(*recipe, live, prompts);
    EXPECT_EQ(prompts.messages.size(), 2u);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
