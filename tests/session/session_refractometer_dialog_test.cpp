// The session's refractometer dialogs as windows: each template binds to its
// form, OK writes the session and Cancel nothing, and a session saved while
// the fermentation page's dialog holds its gravities in Plato is written with
// its gravities.

#include "session/session_refractometer_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>

#include "base/numeric.h"
#include "mash/session_water_following.h"
#include "mash/simple_mash.h"
#include "mash/simple_mash_form.h"
#include "mash/simple_mash_window.h"
#include "model/grain_bill.h"
#include "model/document_files.h"
#include "model/gravity.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "session/session_save.h"
#include "session/session_window.h"
#include "support/temp_folder.h"
#include "support/refractometer_calibration.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using Kind = SessionRefractometerDialog;
using Wort = RefractWortGravityForm::Ctrl;
using Fermenting = RefractFermentingGravityForm::Ctrl;
using Alcohol = RefractAlcoholForm::Ctrl;

// A window fixture with the default refractometer calibration and four known session gravities, so
// each dialog opens on fixed values.
class SessionRefractometerDialogTest : public WindowTest {
protected:
    SessionRefractometerDialogTest()
    {
        UseDefaultRefractometerCalibration(state.liveSettings);
        state.session.runningsStoppedAt = 1.010f;
        state.session.recordedOg = 1.048f;
        state.session.measuredOg = 1.050f;
        state.session.measuredFg = 1.012f;
    }
    int Run(Kind kind)
    {
        // Only the state and the prompts are filled in; the other context parts are null or empty.
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        return RunSessionRefractometerDialog(context, kind);
    }
};

TEST_F(SessionRefractometerDialogTest, EachDialogOpensWithItsTitleAndEndsWithOkOrCancel)
{
    // The Brix control's id depends on the form: the wort forms share one, and the fermenting and
    // alcohol forms have their own.
    const struct {
        Kind kind;
        const char* title;
        int brix;
    } cases[] = {
        {Kind::Runnings, "Refractometer - Runnings Stopped At SG", Wort::Brix},
        {Kind::EfficiencyOg, "Refractometer - Recorded Efficiency OG", Wort::Brix},
        {Kind::OriginalGravity, "Refractometer - Recorded Original Gravity", Wort::Brix},
        {Kind::FinishingGravity, "Refractometer - Recorded Finishing Gravity", Fermenting::Brix},
        {Kind::Alcohol, "Refractometer - %Alcohol, OG, Residual Extract", Alcohol::Brix},
    };
    for (const auto& c : cases) {
        // The handler is registered before Run, and it acts on the modal dialog once it shows.
        ExpectModal([&](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle().toStdString(), c.title);
            ReplaceText(dialog, c.brix, "9.00");
            // A Brix is typed before Cancel, so the check below shows that Cancel drops an edited
            // reading.
            Click(dialog, RefractometerForm::kCancel);
        });
        const CurrentSession before = state.session;
        // Cancel returns 0, and each of the four gravities keeps its value exactly.
        EXPECT_EQ(Run(c.kind), 0) << c.title;
        EXPECT_EQ(state.session.measuredOg, before.measuredOg);
        EXPECT_EQ(state.session.measuredFg, before.measuredFg);
        EXPECT_EQ(state.session.runningsStoppedAt, before.runningsStoppedAt);
        EXPECT_EQ(state.session.recordedOg, before.recordedOg);
    }

    ExpectModal([](QWidget* dialog) {
        // The results cannot be typed into.
        auto* sg = qobject_cast<QLineEdit*>(FindControl(dialog, Wort::Sg));
        ASSERT_NE(sg, nullptr);
        EXPECT_TRUE(sg->isReadOnly());
        ReplaceText(dialog, Wort::Brix, "12.48");
        // Under the default calibration a raw 12.48 Brix reads as 12.000 true Brix.
        EXPECT_EQ(ControlText(dialog, Wort::TrueBrix), "12.000");
        Click(dialog, Wort::Ok);
    });
    // OK returns 1.
    EXPECT_EQ(Run(Kind::Runnings), 1);
    // Compared at five decimals, the precision the dialog shows.
    EXPECT_EQ(Format("%.5f", static_cast<double>(state.session.runningsStoppedAt)),
              Format("%.5f", static_cast<double>(PlatoToSg(12.0f))));
    // A nonzero net reading in the memo is what lets the next opening show the raw reading again.
    EXPECT_NE(state.session.runningsRefractMemo.netZeiss, 0.0f);

    // Reopened, it shows the reading taken.
    ExpectModal([](QWidget* dialog) {
        // The raw 12.48 comes back, not a value worked out again from the stored gravity.
        EXPECT_EQ(ControlText(dialog, Wort::Brix), "12.48");
        Click(dialog, Wort::Ok);
    });
    EXPECT_EQ(Run(Kind::Runnings), 1);
}

TEST_F(SessionRefractometerDialogTest, ASaveWhileTheFinishingGravityDialogIsOpenWritesGravities)
{
    TempFolder folder;
    state.programFolder = folder.Path() + "/";
    // With a file path already set, the save writes without asking for a name.
    state.session.filePath = folder.File("session.kbs");
    ExpectModal([&](QWidget* dialog) {
        // The original gravity is given, not an entry.
        auto* og = qobject_cast<QLineEdit*>(FindControl(dialog, Fermenting::Og));
        ASSERT_NE(og, nullptr);
        EXPECT_TRUE(og->isReadOnly());
        // While this dialog runs, the session's finishing gravity is held in Plato.
        EXPECT_EQ(state.session.measuredFg, SgToPlato(1.012f));
        testing::SessionWaterFollowing session(state);
        // Saving from inside the handler runs the save while the gravities are held in Plato.
        EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(state), prompts, false, session),
                  SessionSaveResult::Saved);
        // The snapshot taken by the save holds the SG, not the Plato held meanwhile.
        EXPECT_EQ(state.sessionSnapshot.measuredFg, 1.012f);
        ReplaceText(dialog, Fermenting::Zeiss, "40.00");
        Click(dialog, Fermenting::Ok);
    });
    EXPECT_EQ(Run(Kind::FinishingGravity), 1);
    CurrentRecipe recipe;
    CurrentSession read;
    ASSERT_EQ(ReadSessionFile(state.session.filePath, recipe, read, state.settingsBlock), DocumentRead::Read);
    // The file was written before OK, so it holds the gravities from before the new reading.
    EXPECT_EQ(read.measuredFg, 1.012f);
    EXPECT_EQ(read.measuredOg, 1.050f);
    // After OK the session holds the new finishing gravity as SG.
    EXPECT_GT(state.session.measuredFg, 1.0f);
    EXPECT_LT(state.session.measuredFg, 1.012f);
    EXPECT_FALSE(state.session.gravitiesInPlato.fg);
}

TEST_F(SessionRefractometerDialogTest, TheMashPagesRefractometerReadsTheRunnings)
{
    // Starts a new session, then loads the simple mash working copy from the recipe, so the mash
    // page opens on that session's mash.
    NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
               state.liveSettings);
    LoadSimpleMashWorkingCopy(state.recipe.simpleMash, state.mash, state.recipe.mash);
    const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
    testing::SessionWaterFollowing session(state);
    // The last argument is the callback behind the page's refractometer button, run with the
    // context the page passes to it.
    QPointer<QWidget> page =
        CreateSimpleMashWindow(context, nullptr, session, false, nullptr, [](const WindowContext& over) {
            return RunSessionRefractometerDialog(over, Kind::Runnings);
        });
    page->show();
    using M = SimpleMashForm::Ctrl;
    ASSERT_TRUE(IsControlEnabled(page, M::Refractometer));
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Refractometer - Runnings Stopped At SG");
        // The dialog opens on the session's runnings gravity, shown to five decimals.
        EXPECT_EQ(ControlText(dialog, Wort::Sg), "1.01000");
        ReplaceText(dialog, Wort::Brix, "12.48");
        Click(dialog, Wort::Ok);
    });
    Click(page, M::Refractometer);
    EXPECT_EQ(Format("%.5f", static_cast<double>(state.session.runningsStoppedAt)),
              Format("%.5f", static_cast<double>(PlatoToSg(12.0f))));
    // The page shows the new runnings in Plato after the dialog closes.
    EXPECT_NE(ControlText(page, M::RunningsPlato).find("12.0"), std::string::npos);
    Click(page, M::Ok);
    // Lets the events queued by the page's OK be handled before the test ends.
    QApplication::processEvents();
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
