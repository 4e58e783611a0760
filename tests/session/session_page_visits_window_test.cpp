// A session page opened and left without typing leaves the session as it
// was: a session made through its pages and saved by the program, opened
// again from the main window, keeps its saved bytes after each page is
// opened and left (OK, Cancel or the close box) and saved again, and closes
// without asking to be saved. In US and metric units, with a simple and a
// step mash.

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "mash/simple_mash_form.h"
#include "mash/step_mash_form.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "model/tool_windows.h"
#include "platform/controls.h"
#include "recipe/recipe_form.h"
#include "session/bottling_page_form.h"
#include "session/session_efficiency_form.h"
#include "session/session_fermentation_form.h"
#include "session/session_form.h"
#include "session/session_inventory_form.h"
#include "session/session_notes_form.h"
#include "support/document_visits_ui.h"
#include "support/main_window_tools_ui.h"
#include "support/window_test_ui.h"
#include "water/session_water_chemistry_form.h"
#include "water/water_needed_form.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = SessionForm::Ctrl;
using W = SessionWaterChemistryForm::Ctrl;
using N = WaterNeededForm::Ctrl;
using F = SessionFermentationForm::Ctrl;
using E = SessionEfficiencyForm::Ctrl;
using B = BottlingPageForm::Ctrl;

// A page: its button on the session window, its title and its OK.
struct Page {
    const char* name;
    int button;
    const char* title;
    int ok;
};

constexpr const char* kSimpleMashTitle = "Brewing Session - Simple Mash Schedule and Infusion Specifics";
constexpr int kCancel = 2;

std::vector<Page> PagesOf(const Brew& brew)
{
    return {
        {"Ingredients", C::Ingredients, "Kettrel Brewing Session / Recipe Formulation and Modification",
         RecipeForm::Ctrl::Exit},
        brew.stepMash ? Page{"Step mash", C::MashSchedule, StepMashForm::kSessionTitle, StepMashForm::Ctrl::Ok}
                      : Page{"Simple mash", C::MashSchedule, kSimpleMashTitle, SimpleMashForm::Ctrl::Ok},
        {"Water needed", C::WaterNeeded, "Brewing Session - Water Needed", N::Ok},
        {"Water profile", C::WaterProfile, "Brewing Session - Water Profile Calculator", W::Ok},
        {"Efficiency", C::EfficiencyPage, "Efficiency Calculator", E::Ok},
        {"Fermentation", C::Fermentation, "Brewing Session - Fermentation Specifics", F::Ok},
        {"Bottling", C::Bottling, BottlingPageForm::kCaption, B::Ok},
        {"Notes", C::Notes, SessionNotesForm::kCaption, SessionNotesForm::Ctrl::Ok},
        {"Inventory", C::Inventory, SessionInventoryForm::kCaption, SessionInventoryForm::Ctrl::Ok},
    };
}

class SessionPageVisitTest : public MainWindowToolTest, public ::testing::WithParamInterface<Brew> {
protected:
    SessionPageVisitTest()
    {
        const Brew brew = GetParam();
        window = MakeMainWindow([&brew](SettingsBlock& block) { UseUnits(block, brew.units); });
        const auto recipe = BurtonPaleAle(brew.stepMash, state.liveSettings.efficiencyMethod);
        EXPECT_TRUE(WriteFileSafely(recipePath, EncodeRecipeFile(*recipe)));
    }

    QWidget* SessionWindow() { return window->WindowList().At(ModelessSlot::Batch1Dialog); }

    // Opens the page by its button; the page's window.
    static QWidget* OpenPage(QWidget* session, const Page& page)
    {
        Click(session, page.button);
        return OnlyWindowTitled(page.title);
    }

    // The brewer's session: a new session brewing the recipe, with salts,
    // water, mash, efficiency, fermentation, bottling and notes entered on
    // their pages, saved as a new file and closed. The saved bytes.
    std::vector<uint8_t> MakeSession()
    {
        Trigger(*window, kCmdNewSession);
        QPointer<QWidget> session = SessionWindow();
        EXPECT_FALSE(session.isNull());
        if (session.isNull())
            return {};
        prompts.pathAnswers = {recipePath};
        Click(session, C::PickRecipe);
        ReplaceText(session, C::HeadBrewer, "Ann");
        const std::vector<Page> pages = PagesOf(GetParam());

        QWidget* page = OpenPage(session, pages[3]);
        ReplaceText(page, W::Gypsum, "1.50");
        ReplaceText(page, W::CalciumChloride, "0.75");
        ReplaceText(page, W::Epsom, "0.35");
        ReplaceText(page, W::Dilution, "0.25");
        Click(page, W::Calc);
        LeaveWindow(page, W::Ok);

        // The sparge water typed after the salts.
        page = OpenPage(session, pages[2]);
        ReplaceText(page, N::SpargeAmount, "4.5");
        ReplaceText(page, N::LauterLosses, "0.25");
        ReplaceText(page, N::KettleDeadspace, "0.5");
        ReplaceText(page, N::ChillerLoss, "0.3");
        LeaveWindow(page, N::Ok);

        page = OpenPage(session, pages[1]);
        // The heat by infusion, chosen from the keyboard.
        if (!GetParam().stepMash)
            PressKey(page, SimpleMashForm::Ctrl::Infusion, Qt::Key_Space);
        ReplaceText(page, SimpleMashForm::Ctrl::WortPh, "5.3");
        LeaveWindow(page, pages[1].ok);

        page = OpenPage(session, pages[4]);
        ReplaceText(page, E::RecordedVolume, "5.25");
        ReplaceText(page, E::RecordedOg, "1.052");
        LeaveWindow(page, E::Ok);

        page = OpenPage(session, pages[5]);
        ReplaceText(page, F::LagTime, "14");
        ReplaceText(page, F::PrimaryDays, "7");
        ReplaceText(page, F::SecondaryDays, "14");
        ReplaceText(page, F::Fg, "1.013");
        LeaveWindow(page, F::Ok);

        page = OpenPage(session, pages[6]);
        Click(page, BottlingPageForm::kLines[0].inUse);
        ReplaceText(page, B::Co2Volumes, "2.4");
        LeaveWindow(page, B::Ok);

        page = OpenPage(session, pages[7]);
        SetControlText(page, SessionNotesForm::Ctrl::TastingNotes,
                       "Dry, minerally finish; the gypsum shows.\r\nClear after two weeks in the bottle.");
        LeaveWindow(page, SessionNotesForm::Ctrl::Ok);

        prompts.pathAnswers = {sessionPath};
        Click(session, C::Save);
        LeaveWindow(session, 0);
        EXPECT_TRUE(session.isNull());
        ExpectNothingAsked(prompts, "making the session");
        ExpectTheEntriesSaved();
        return FileBytes(sessionPath);
    }

    // The file holds what was entered on the pages.
    void ExpectTheEntriesSaved()
    {
        auto recipe = std::make_unique<CurrentRecipe>();
        auto session = std::make_unique<CurrentSession>();
        ASSERT_EQ(ReadSessionFile(sessionPath, *recipe, *session, state.settingsBlock), DocumentRead::Read);
        EXPECT_EQ(TextOf(recipe->name), "Burton Pale Ale");
        EXPECT_EQ(TextOf(session->headBrewer), "Ann");
        EXPECT_FLOAT_EQ(session->waterWork.saltAmounts[kSaltGypsum], 1.5f);
        EXPECT_FLOAT_EQ(session->waterWork.saltAmounts[kSaltCalciumChloride], 0.75f);
        EXPECT_FLOAT_EQ(session->waterWork.dilution, 0.25f);
        EXPECT_NE(session->waterWork.saltContributions[kSaltGypsum].calcium, 0.0f);
        EXPECT_NE(session->waterUsage.spargeAmount, 0.0f);
        EXPECT_NE(session->waterUsage.lauterLosses, 0.0f);
        // The sparge water typed after the water profile page was left.
        EXPECT_FLOAT_EQ(session->spargeQuarts, session->waterUsage.spargeAmount * 4.0f);
        EXPECT_EQ(session->spikes.spikesOn, GetParam().stepMash ? 0 : 1);
        EXPECT_FLOAT_EQ(session->wortPh, 5.3f);
        EXPECT_NE(session->recordedVolume, 0.0f);
        EXPECT_EQ(session->fermentation.lagHours, 14);
        EXPECT_EQ(session->fermentation.primaryDays, 7);
        EXPECT_EQ(session->bottling.bottledOn, 1);
        EXPECT_NE(TextOf(session->notes.slots[2]).find("gypsum"), std::string::npos);
    }

    // Opens the saved session as File Open does, visits every page left as
    // `leave` says, saving after each, and closes it: the file keeps its
    // bytes and nothing asks to be saved.
    void VisitEveryPage(Leave leave)
    {
        const std::vector<uint8_t> first = MakeSession();
        ASSERT_FALSE(first.empty());
        QWidget* session = OpenDocumentFile(*window, kCmdOpenSession, sessionPath);
        ASSERT_NE(session, nullptr);
        const auto visit = [session, leave](const Page& page) {
            QWidget* shown = OpenPage(session, page);
            ASSERT_NE(shown, nullptr);
            LeaveWindow(shown, leave == Leave::CloseBox ? 0 : leave == Leave::Ok ? page.ok : kCancel);
        };
        ExpectVisitsKeepTheFile(session, C::Save, sessionPath, first, PagesOf(GetParam()), visit, prompts);
    }

    std::unique_ptr<MainWindow> window;
    const std::string recipePath = folder.File("Burton Pale Ale.rec");
    const std::string sessionPath = folder.File("Burton Pale Ale.brw");
};

TEST_P(SessionPageVisitTest, EveryPageLeftWithOkKeepsTheSavedSession)
{
    VisitEveryPage(Leave::Ok);
}

TEST_P(SessionPageVisitTest, EveryPageLeftWithCancelKeepsTheSavedSession)
{
    VisitEveryPage(Leave::Cancel);
}

TEST_P(SessionPageVisitTest, EveryPageLeftByItsCloseBoxKeepsTheSavedSession)
{
    VisitEveryPage(Leave::CloseBox);
}

INSTANTIATE_TEST_SUITE_P(Brews, SessionPageVisitTest, ::testing::ValuesIn(kBrews),
                         [](const ::testing::TestParamInfo<Brew>& info) { return info.param.name; });

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
