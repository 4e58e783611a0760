// The session's pre-boil calculator as a window: the ingredient page's
// "Pre-Boil" button opens it over a loaded session with the session's
// figures, and a change the mash page makes to the session's water while it
// is open reaches it.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>

#include "base/byte_codec.h"
#include "mash/simple_mash.h"
#include "mash/simple_mash_form.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "recipe/recipe_form.h"
#include "session/session_form.h"
#include "session/session_pre_boil_form.h"
#include "session/session_window.h"
#include "shell/system_settings.h"
#include "support/fake_clock.h"
#include "support/recipe_builders.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using P = SessionPreBoilForm::Ctrl;

class SessionPreBoilDialogTest : public WindowTest {
protected:
    SessionPreBoilDialogTest()
    {
        state.programFolder = folder.Path() + "/";
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        state.liveSettings.usFluidUnits = 1;
        state.liveSettings.professionalMode = 0;
        state.liveSettings.wortSizeEqualsBatchSize = 1;
        state.liveSettings.evaporationAsVolume = 0;
        state.liveSettings.grainAbsorption = 0.12f;
        clock.now = LocalDateTime{2005, 3, 15, 10, 0, 0, 2};
        NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
                   state.liveSettings);
        // A session as Open Session leaves it: 5 gallons from 10 lb of
        // grain, a 60-minute boil at 10 % an hour.
        SetText(state.recipe.name, "Pale Ale");
        state.recipe.batchSize = 5.0f;
        state.recipe.boilMinutes = 60;
        state.recipe.grainCount = 1;
        state.recipe.grains[0] = MakeGrain("Pale Malt", "UK", 10.0f);
        state.recipe.simpleMash.doughInWater = 12.0f;
        state.recipe.documentOpenedFromFile = 1;
        WaterUsageRecord& usage = state.session.waterUsage;
        usage.evaporationRate = 10.0f;
        usage.spargeAmount = 4.0f;
        usage.spargeDeadspace = 0.5f;
        usage.topUpWater = 0.5f;
        usage.lauterLosses = 0.3f;
    }

    TempFolder folder;
    FakeClock clock;
};

TEST_F(SessionPreBoilDialogTest, ThePagesPreBoilButtonShowsTheSessionsFiguresAndFollowsItsWater)
{
    const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
    QPointer<QWidget> window = CreateSessionWindow(context, [] {}, clock);
    window->show();
    Click(window, SessionForm::Ctrl::Ingredients);
    const std::vector<QWidget*> pages =
        VisibleWindowsTitled("Kettrel Brewing Session / Recipe Formulation and Modification");
    ASSERT_EQ(pages.size(), 1u);
    QWidget* page = pages[0];
    ASSERT_TRUE(IsControlEnabled(page, RecipeForm::Ctrl::PreBoil));

    // The mash water comes from the mash before the dialog opens: a 3-gallon
    // dough-in on 10 lb holding 1.2 gallons leaves 5.5 gallons for the kettle.
    state.recipe.mash.doughInWater = 12.0f;
    state.session.waterUsage.mashWater = 0.0f;
    bool shown = false;
    ExpectModal([&](QWidget* dialog) {
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "Pre-Boil Calculator");
        EXPECT_EQ(dialog->parentWidget(), page);
        EXPECT_EQ(ControlText(dialog, P::EndSize), "5.0");
        EXPECT_EQ(ControlText(dialog, P::PreBoilSize), "5.56");
        EXPECT_EQ(ControlText(dialog, P::WaterNeededSize), "5.50");
        // The page has worked the recipe's gravity out from its grain; the
        // same extract in more wort reads lower.
        const double endSg = std::stod(ControlText(dialog, P::EndSg));
        EXPECT_GT(endSg, 1.0);
        EXPECT_LT(std::stod(ControlText(dialog, P::PreBoilSg)), endSg);
        EXPECT_LT(std::stod(ControlText(dialog, P::WaterNeededSg)), endSg);
        EXPECT_EQ(ControlText(dialog, P::WaterNeededSizeUnitLabel), "Gal");
        for (const int ctrl : {P::EndSize, P::PreBoilSize, P::WaterNeededSize, P::WaterNeededPlato}) {
            auto* edit = qobject_cast<QLineEdit*>(FindControlIfAny(dialog, ctrl));
            ASSERT_NE(edit, nullptr) << ctrl;
            EXPECT_TRUE(edit->isReadOnly()) << ctrl;
        }

        // The session's mash page, open beside the calculator, takes 4
        // gallons of dough-in water: the session's water-needed figures
        // tell the open calculator.
        Click(window, SessionForm::Ctrl::MashSchedule);
        QWidget* mash = VisibleWindowsTitled("Brewing Session - Simple Mash Schedule and Infusion Specifics").at(0);
        ReplaceText(mash, SimpleMashForm::Ctrl::Water, "16");
        EXPECT_EQ(ControlText(dialog, P::WaterNeededSize), "6.50");
        Click(mash, SimpleMashForm::Ctrl::Ok);
        Click(dialog, P::Ok);
    });
    Click(page, RecipeForm::Ctrl::PreBoil);
    EXPECT_TRUE(shown);

    Click(page, RecipeForm::Ctrl::CancelButton);
    prompts.messageAnswers = {MessageAnswer::No};
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
