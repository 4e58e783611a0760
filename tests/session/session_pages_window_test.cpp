// The session's bottling, notes and inventory pages as windows: the session
// window's buttons open each once, the templates hold every control the
// forms name, the calculators open over the bottling page, and each page's
// closing reaches the session. The pages' rules are their forms' tests.

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "platform/controls.h"
#include "platform/tab_list_box.h"
#include "platform/window_context.h"
#include "recipe/style_guideline.h"
#include "session/bottling_carbonation_form.h"
#include "session/bottling_page_form.h"
#include "session/session_figures.h"
#include "session/session_form.h"
#include "session/session_inventory_form.h"
#include "session/session_notes_form.h"
#include "session/session_window.h"
#include "shell/system_settings.h"
#include "support/fake_clock.h"
#include "support/recipe_builders.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"
#include "water/session_water_chemistry_form.h"
#include "water/water_totals_form.h"

namespace kettrel::testing {
namespace {

using C = SessionForm::Ctrl;
using B = BottlingPageForm::Ctrl;
using N = SessionNotesForm::Ctrl;
using I = SessionInventoryForm::Ctrl;
using W = SessionWaterChemistryForm::Ctrl;
using T = WaterTotalsForm::Ctrl;

class SessionPagesTest : public WindowTest {
protected:
    SessionPagesTest()
    {
        state.programFolder = folder.Path() + "/";
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(state, true);
        clock.now = LocalDateTime{2005, 3, 15, 10, 0, 0, 2};
        NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
                   state.liveSettings, state.pickDialogs.pickedExtra);
        // A session as Open Session leaves it.
        SetText(state.recipe.name, "Pale Ale");
        state.recipe.batchSize = 5.0f;
        state.recipe.grainCount = 1;
        state.recipe.grains[0] = MakeGrain("Pale Malt", "UK", 9.0f);
        ResetBottlingDefaults(state.session, 5.0f);
        state.recipe.documentOpenedFromFile = 1;
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        window = CreateSessionWindow(context, {}, clock);
        window->show();
    }
    void TearDown() override
    {
        if (window != nullptr) {
            prompts.messageAnswers = {MessageAnswer::No};
            window->close();
        }
        WindowTest::TearDown();
    }

    // Opens the page by its button (twice: it opens once) and answers it.
    QWidget* OpenPage(int button, const char* title)
    {
        Click(window, button);
        Click(window, button);
        const std::vector<QWidget*> pages = VisibleWindowsTitled(title);
        EXPECT_EQ(pages.size(), 1u) << title;
        return pages.empty() ? nullptr : pages[0];
    }
    static void Gone(QPointer<QWidget>& page)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(page.isNull());
    }

    TempFolder folder;
    FakeClock clock;
    QPointer<QWidget> window;
};

TEST_F(SessionPagesTest, TheBottlingPageEditsTheRecordAndOnlyOkKeepsIt)
{
    QPointer<QWidget> page = OpenPage(C::Bottling, BottlingPageForm::kCaption);
    ASSERT_NE(page, nullptr);
    for (const int ctrl : {B::Name, B::BottlingDate, B::PickDate, B::Co2Volumes, B::Low, B::Medium, B::High,
                           B::FermentationTemp, B::FermentationTempUnit, B::Print, B::Help, B::Ok, B::Cancel,
                           kStyleCategoryId, kStyleNameId, kStyleAleRadioId, kStyleLagerRadioId, kStyleCiderRadioId,
                           kStyleMeadRadioId, kStyleMixedRadioId})
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    for (const BottlingPageForm::LineCtrls& l : BottlingPageForm::kLines) {
        for (const int ctrl : {l.inUse, l.amount, l.amountLabel, l.days, l.daysLabel, l.natural, l.forced,
                               l.naturalCalc, l.priming, l.primingLabel, l.liquid, l.liquidLabel, l.cornSugar,
                               l.dme, l.other, l.temperature, l.temperatureLabel, l.forcedCalc, l.pressure,
                               l.pressureLabel})
            EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    }
    EXPECT_EQ(ControlText(page, B::Name), "Pale Ale");
    EXPECT_FALSE(IsControlEnabled(page, B::Print));
    EXPECT_TRUE(IsControlChecked(page, B::Medium));

    const BottlingPageForm::LineCtrls& l = BottlingPageForm::kLines[0];
    EXPECT_FALSE(IsControlEnabled(page, l.naturalCalc));
    Click(page, l.inUse);
    EXPECT_EQ(state.session.bottling.bottledOn, 1);
    ASSERT_TRUE(IsControlEnabled(page, l.naturalCalc));
    ReplaceText(page, B::Co2Volumes, "2.70");
    EXPECT_TRUE(IsControlChecked(page, B::High));
    EXPECT_FALSE(IsControlChecked(page, B::Medium));
    ReplaceText(page, B::Co2Volumes, "2.3");

    std::string ounces;
    ExpectModal([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), NaturalCarbonationForm::kCaption);
        ounces = ControlText(dialog, NaturalCarbonationForm::Ctrl::Ounces);
        Click(dialog, NaturalCarbonationForm::Ctrl::Ok);
    });
    Click(page, l.naturalCalc);
    EXPECT_EQ(ounces, "  3.86");
    EXPECT_EQ(ControlText(page, l.priming), "  3.86");
    EXPECT_NEAR(state.session.bottling.primingOunces[0], 3.86f, 0.005f);

    // Cancel: the session's record as it was when the page opened.
    Click(page, B::Cancel);
    Gone(page);
    EXPECT_EQ(state.session.bottling.bottledOn, 0);
    EXPECT_EQ(state.session.bottling.primingOunces[0], 0.0f);

    // OK keeps the edits; the page opens again.
    page = OpenPage(C::Bottling, BottlingPageForm::kCaption);
    ASSERT_NE(page, nullptr);
    Click(page, BottlingPageForm::kLines[1].inUse);
    ExpectModal([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), ForcedCarbonationForm::kCaption);
        Click(dialog, ForcedCarbonationForm::Ctrl::Cancel);
    });
    Click(page, BottlingPageForm::kLines[1].forcedCalc);
    Click(page, B::Ok);
    Gone(page);
    EXPECT_EQ(state.session.bottling.keggedOn, 1);
    EXPECT_EQ(state.session.bottling.pressurePsi[1], 0.0f);

    // The close box counts as Cancel.
    page = OpenPage(C::Bottling, BottlingPageForm::kCaption);
    ASSERT_NE(page, nullptr);
    Click(page, BottlingPageForm::kLines[2].inUse);
    page->close();
    Gone(page);
    EXPECT_EQ(state.session.bottling.servingTanksOn, 0);
    EXPECT_EQ(state.session.bottling.keggedOn, 1);
}

TEST_F(SessionPagesTest, TheNotesPageKeepsLineBreaksAsCrLf)
{
    SetText(state.session.notes.slots[1], "Day one\r\nDay two");
    QPointer<QWidget> page = OpenPage(C::Notes, SessionNotesForm::kCaption);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlText(page, N::Name), "Pale Ale");
    EXPECT_FALSE(IsControlEnabled(page, N::Print));
    EXPECT_EQ(ControlText(page, N::FermentationNotes), "Day one\r\nDay two");
    SetControlText(page, N::TastingNotes, "Malty\r\nDry");
    EXPECT_EQ(TextOf(state.session.notes.slots[2]), "");
    Click(page, N::Ok);
    Gone(page);
    EXPECT_EQ(TextOf(state.session.notes.slots[2]), "Malty\r\nDry");

    page = OpenPage(C::Notes, SessionNotesForm::kCaption);
    ASSERT_NE(page, nullptr);
    SetControlText(page, N::TastingNotes, "Changed");
    Click(page, N::Cancel);
    Gone(page);
    EXPECT_EQ(TextOf(state.session.notes.slots[2]), "Malty\r\nDry");
}

TEST_F(SessionPagesTest, TheInventoryWindowShowsTheAnalysisOnce)
{
    QPointer<QWidget> page = OpenPage(C::Inventory, SessionInventoryForm::kCaption);
    ASSERT_NE(page, nullptr);
    auto* list = FindControl<TabListBox>(page, I::List);
    ASSERT_NE(list, nullptr);
    // No database files: everything is to be bought.
    ASSERT_GE(list->LineCount(), 6);
    EXPECT_EQ(list->Line(0), "Inventory Analysis For Brewing Session");
    EXPECT_EQ(list->Line(5), "Pale Malt - UK\t   9.00\t   0.00\t   9.00  *");
    EXPECT_EQ(list->TabStops(), (std::vector<int>{170, 220, 270, 245}));
    EXPECT_FALSE(IsControlEnabled(page, I::Print));
    Click(page, I::Ok);
    Gone(page);
    page = OpenPage(C::Inventory, SessionInventoryForm::kCaption);
    ASSERT_NE(page, nullptr);
    page->close();
    Gone(page);
}

TEST_F(SessionPagesTest, TheWaterProfilePageWorksOnTheSessionsWater)
{
    SetText(state.recipe.water.name, "Burton");
    state.recipe.water.calcium = 275.0f;
    state.recipe.mash.doughInWater = 12.0f;
    state.session.waterUsage.spargeAmount = 4.0f;
    QPointer<QWidget> page = OpenPage(C::WaterProfile, "Brewing Session - Water Profile Calculator");
    ASSERT_NE(page, nullptr);
    for (const int ctrl : {W::PickOwn, W::Name, W::Dilution, W::Gypsum, W::BakingSoda, W::Ph, W::Calc, W::Totals,
                           W::Load, W::Save, W::Reset, W::Graph, W::Print, W::Help, W::Ok, W::Cancel})
        EXPECT_NE(FindControlIfAny(page, ctrl), nullptr) << ctrl;
    EXPECT_EQ(ControlText(page, W::Name), "Burton");
    EXPECT_EQ(ControlText(page, 1073), "275.0");
    ReplaceText(page, W::Gypsum, "1.00");
    EXPECT_EQ(ControlText(page, 1114), "61.5");

    // The salt totals over the session's mash and sparge water.
    ExpectModal([](QWidget* totals) {
        EXPECT_EQ(totals->windowTitle(), "Brewing Session Water and Salt Totals");
        EXPECT_EQ(ControlText(totals, T::MashFirst), "3.00");
        EXPECT_EQ(ControlText(totals, T::SpargeSecond), "16.00");
        EXPECT_EQ(ControlText(totals, WaterTotalsForm::kMashQuantities[0]), "3.00");
        Click(totals, T::Ok);
    });
    state.waterWork.showGrams = 1;
    Click(page, W::Totals);
    EXPECT_EQ(PendingModals(), 0);

    // Cancel puts the session's salts back.
    Click(page, W::Cancel);
    Gone(page);
    EXPECT_EQ(state.session.waterWork.saltAmounts[kSaltGypsum], 0.0f);
    page = OpenPage(C::WaterProfile, "Brewing Session - Water Profile Calculator");
    ASSERT_NE(page, nullptr);
    ReplaceText(page, W::Gypsum, "2.00");
    Click(page, W::Ok);
    Gone(page);
    EXPECT_EQ(state.session.waterWork.saltAmounts[kSaltGypsum], 2.0f);
}

}  // namespace
}  // namespace kettrel::testing
