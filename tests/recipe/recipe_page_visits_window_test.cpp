// A recipe page opened and left without typing leaves the recipe as it was:
// a recipe edited on its pages and saved by the program, opened again from
// the main window, keeps its saved bytes after each page is opened and left
// (OK, Cancel or the close box) and saved again, and closes without asking
// to be saved. In US and metric units, with a simple and a step mash.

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
#include "model/document_files.h"
#include "model/tool_windows.h"
#include "platform/controls.h"
#include "recipe/colour_swatch_form.h"
#include "recipe/extras_page_form.h"
#include "recipe/pre_boil_form.h"
#include "recipe/recipe_form.h"
#include "recipe/yeast_water_page_form.h"
#include "support/document_visits_ui.h"
#include "support/main_window_tools_ui.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = RecipeForm::Ctrl;
using X = ExtrasPageForm::Ctrl;

// A page: its button on the recipe window, its title, its OK and Cancel (0:
// it has none, its close box stands for it) and whether it is modal over the
// window.
struct Page {
    const char* name;
    int button;
    const char* title;
    int ok;
    int cancel;
    bool modal;
};

constexpr const char* kSimpleMashTitle = "Recipe Formulation - Simple Mash Schedule";
constexpr int kCancel = 2;
constexpr int kCloseBox = 0;

std::vector<Page> PagesOf(const Brew& brew)
{
    return {
        {"Yeast and water", C::YeastAndWater, "Recipe Formulation - Yeast and Water", YeastWaterPageForm::Ctrl::Ok,
         kCancel, false},
        {"Extras and notes", C::ExtrasAndNotes, "Recipe Formulation - Extra Ingredients and Notes", X::Ok, kCancel, false},
        brew.stepMash
            ? Page{"Step mash", C::MashSchedule, StepMashForm::kRecipeTitle, StepMashForm::Ctrl::Ok, kCancel, false}
            : Page{"Simple mash", C::MashSchedule, kSimpleMashTitle, SimpleMashForm::Ctrl::Ok, kCancel, false},
        {"Pre-boil", C::PreBoil, "Pre-Boil Calculator", PreBoilForm::Ctrl::Ok, kCancel, true},
        {"Colour swatch", C::SwatchButton, "Color Swatch Detail", ColourSwatchForm::Ctrl::Ok, kCloseBox, false},
    };
}

class RecipePageVisitTest : public MainWindowToolTest, public ::testing::WithParamInterface<Brew> {
protected:
    RecipePageVisitTest()
    {
        const Brew brew = GetParam();
        window = MakeMainWindow([&brew](SettingsBlock& block) { UseUnits(block, brew.units); });
        const auto recipe = BurtonPaleAle(brew.stepMash, state.liveSettings.efficiencyMethod);
        EXPECT_TRUE(WriteFileSafely(path, EncodeRecipeFile(*recipe)));
    }

    static QWidget* OpenPage(QWidget* recipe, const Page& page)
    {
        Click(recipe, page.button);
        return OnlyWindowTitled(page.title);
    }
    void Visit(QWidget* recipe, const Page& page, int button)
    {
        if (page.modal) {
            bool shown = false;
            ExpectModal([&](QWidget* dialog) {
                shown = true;
                EXPECT_EQ(dialog->windowTitle(), page.title);
                LeaveWindow(dialog, button);
            });
            Click(recipe, page.button);
            EXPECT_TRUE(shown);
            return;
        }
        QWidget* shown = OpenPage(recipe, page);
        ASSERT_NE(shown, nullptr);
        LeaveWindow(shown, button);
    }

    // The brewer's notes and mash entered on the pages, then saved and the
    // window closed; the saved bytes.
    std::vector<uint8_t> EditAndSave()
    {
        QPointer<QWidget> recipe = OpenDocumentFile(*window, kCmdOpenRecipe, path);
        EXPECT_FALSE(recipe.isNull());
        if (recipe.isNull())
            return {};
        const std::vector<Page> pages = PagesOf(GetParam());
        QWidget* page = OpenPage(recipe, pages[1]);
        SetControlText(page, X::Notes, "Mash thin; the gypsum goes into the mash.\r\nDry hop if it tastes flat.");
        SetControlText(page, X::Awards, "Second, county show, pale ales");
        LeaveWindow(page, X::Ok);
        page = OpenPage(recipe, pages[2]);
        if (GetParam().stepMash)
            ReplaceText(page, StepMashForm::Ctrl::WaterQuarts, "13.5");
        else
            ReplaceText(page, SimpleMashForm::Ctrl::SaccharificationMinutes, "75");
        LeaveWindow(page, pages[2].ok);
        Click(recipe, C::Save);
        LeaveWindow(recipe, kCloseBox);
        EXPECT_TRUE(recipe.isNull());
        ExpectNothingAsked(prompts, "editing the recipe");

        auto read = std::make_unique<CurrentRecipe>();
        EXPECT_EQ(ReadRecipeFile(path, *read), DocumentRead::Read);
        EXPECT_NE(TextOf(read->notes).find("gypsum"), std::string::npos);
        if (GetParam().stepMash)
            EXPECT_FLOAT_EQ(read->simpleMash.doughInWater, 13.5f);
        else
            EXPECT_EQ(read->simpleMash.saccharificationRest.minutes, 75);
        return FileBytes(path);
    }

    // Opens the saved recipe as File Open does, visits every page left as
    // `leave` says, saving after each, and closes it: the file keeps its
    // bytes and nothing asks to be saved.
    void VisitEveryPage(Leave leave)
    {
        const std::vector<uint8_t> first = EditAndSave();
        ASSERT_FALSE(first.empty());
        QWidget* recipe = OpenDocumentFile(*window, kCmdOpenRecipe, path);
        ASSERT_NE(recipe, nullptr);
        const auto visit = [this, recipe, leave](const Page& page) {
            Visit(recipe, page, leave == Leave::CloseBox ? kCloseBox : leave == Leave::Ok ? page.ok : page.cancel);
        };
        ExpectVisitsKeepTheFile(recipe, C::Save, path, first, PagesOf(GetParam()), visit, prompts);
    }

    std::unique_ptr<MainWindow> window;
    const std::string path = folder.File("Burton Pale Ale.rec");
};

TEST_P(RecipePageVisitTest, EveryPageLeftWithOkKeepsTheSavedRecipe)
{
    VisitEveryPage(Leave::Ok);
}

TEST_P(RecipePageVisitTest, EveryPageLeftWithCancelKeepsTheSavedRecipe)
{
    VisitEveryPage(Leave::Cancel);
}

TEST_P(RecipePageVisitTest, EveryPageLeftByItsCloseBoxKeepsTheSavedRecipe)
{
    VisitEveryPage(Leave::CloseBox);
}

INSTANTIATE_TEST_SUITE_P(Brews, RecipePageVisitTest, ::testing::ValuesIn(kBrews),
                         [](const ::testing::TestParamInfo<Brew>& info) { return info.param.name; });

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
