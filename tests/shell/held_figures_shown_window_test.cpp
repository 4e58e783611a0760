// A damaged recipe or session file whose window figures stand at the
// extremes of their types, opened into the real windows: the recipe window
// with its pages and step mash editor, the session window with every page.
// Each shows what the windows of a file holding the figure the read keeps
// show, and nothing a brewer could not have typed or worked out.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/document_files.h"
#include "platform/window_context.h"
#include "recipe/recipe_form.h"
#include "recipe/recipe_window.h"
#include "session/session_form.h"
#include "session/session_window.h"
#include "shell/system_settings.h"
#include "support/fake_clock.h"
#include "support/golden_file.h"
#include "support/held_figures.h"
#include "support/shown_figures.h"
#include "support/temp_folder.h"
#include "support/test_names.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using R = RecipeForm::Ctrl;
using S = SessionForm::Ctrl;

// Every text of every visible window: its edits, labels, buttons, choices
// and list lines, window by window in the order of their texts.
std::string VisibleWindowsShow()
{
    std::vector<std::string> windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        std::string shown = "window " + top->windowTitle().toStdString() + "\n";
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(top))
                continue;
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                shown += edit->text().toStdString() + "\n";
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
                shown += plain->toPlainText().toStdString() + "\n";
            else if (auto* label = qobject_cast<QLabel*>(w))
                shown += label->text().toStdString() + "\n";
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                shown += button->text().toStdString() + "\n";
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                shown += combo->currentText().toStdString() + "\n";
            else if (auto* list = qobject_cast<QListWidget*>(w)) {
                for (int row = 0; row < list->count(); ++row)
                    shown += list->item(row)->text().toStdString() + "\n";
            }
        }
        windows.push_back(shown);
    }
    std::sort(windows.begin(), windows.end());
    return Joined(windows);
}

// A program with the built-in settings (US home units, Fahrenheit) and the
// sample tun, which opens a file as its Open command does and shows it.
class Program {
public:
    Program()
    {
        state_->programFolder = folder_.Path() + "/";
        DefaultSystemSettings(state_->settingsBlock);
        state_->settingsBlock.tunThermalMass = kSampleTunThermalMass;
        ApplySystemSettings(SystemSettingsPartsOf(*state_), true);
    }

    // The recipe window with its two pages and its step mash editor.
    std::string OpenRecipe(const std::vector<uint8_t>& file)
    {
        ProgramState& s = *state_;
        NewRecipe(s.recipe, s.recipeSnapshot, s.settingsBlock, s.liveSettings);
        EXPECT_TRUE(DecodeRecipeFile(file, s.recipe));
        s.recipe.documentOpenedFromFile = 1;
        QPointer<QWidget> window = CreateRecipeWindow(Context(), [] {});
        window->show();
        for (const int page : {R::YeastAndWater, R::ExtrasAndNotes, R::MashSchedule})
            Click(window, page);
        const std::string shown = VisibleWindowsShow();
        Close(window);
        return shown;
    }

    // The session window with every page it opens.
    std::string OpenSession(const std::vector<uint8_t>& file)
    {
        ProgramState& s = *state_;
        NewSession(s.recipe, s.recipeSnapshot, s.session, s.sessionSnapshot, s.settingsBlock, s.liveSettings);
        EXPECT_TRUE(DecodeSessionFile(file, s.recipe, s.session, s.settingsBlock));
        s.recipe.documentOpenedFromFile = 1;
        FakeClock clock(2005, 3, 15);
        QPointer<QWidget> window = CreateSessionWindow(Context(), {}, clock);
        window->show();
        for (const int page : {S::Ingredients, S::MashSchedule, S::WaterNeeded, S::WaterProfile, S::EfficiencyPage,
                               S::Fermentation, S::Bottling, S::Notes, S::Inventory})
            Click(window, page);
        const std::string shown = VisibleWindowsShow();
        Close(window);
        return shown;
    }

private:
    WindowContext Context() { return WindowContext{*state_, prompts_, nullptr, nullptr, nullptr, {}, nullptr}; }

    void Close(QPointer<QWidget>& window)
    {
        // The pages first, by their close boxes: the document waits for
        // them. (Whether the session asks to save what its pages worked out
        // on opening is no matter here.)
        std::vector<QPointer<QWidget>> pages;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window && w->isVisible())
                pages.emplace_back(w);
        for (const QPointer<QWidget>& page : pages)
            if (page != nullptr)
                page->close();
        prompts_.messageAnswers = {MessageAnswer::No};
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
        // The events the windows posted, which no event loop takes here: left
        // waiting, each new one is queued behind them all.
        QCoreApplication::sendPostedEvents();
    }

    TempFolder folder_;
    std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
    ScriptedPrompts prompts_;
};

void ExpectShowsTheHeldFigure(const std::string& damaged, const std::string& held)
{
    EXPECT_EQ(FiguresOutOfBounds(damaged), "");
    EXPECT_TRUE(FirstDifference(held, damaged).empty()) << FirstDifference(held, damaged);
}

class HeldFiguresShown : public WindowTest, public ::testing::WithParamInterface<std::size_t> {};

// Each figure at a low extreme and the next at a high one, by turns (a
// whole number planted at FLT_MAX is at INT_MAX): the windows open in a
// few milliseconds each, and the outputs' tests drive the same forms at
// every extreme. A test of its own for each figure, so that the test
// program's shards share them out.
TEST_P(HeldFiguresShown, EveryWindowOfADamagedFileShowsTheFigureHeldWithinItsField)
{
    const std::size_t row = GetParam();
    const std::vector<HeldFigure> figures = HeldFigures();
    const HeldFigure& figure = figures.at(row);
    const double extreme = row % 2 == 0 ? double{INT_MIN} : double{FLT_MAX};
    SCOPED_TRACE(std::string(figure.name) + " at " + std::to_string(extreme));
    auto damaged = SampleRecipeAndSession(2, 3, 1);
    figure.set(*damaged, extreme);
    auto held = SampleRecipeAndSession(2, 3, 1);
    figure.set(*held, std::clamp(figure.get(*damaged), figure.min, figure.max));
    if (!figure.sessionOnly) {
        ExpectShowsTheHeldFigure(Program().OpenRecipe(EncodeRecipeFile(damaged->recipe)),
                                 Program().OpenRecipe(EncodeRecipeFile(held->recipe)));
    }
    ExpectShowsTheHeldFigure(Program().OpenSession(EncodeSessionFile(damaged->recipe, damaged->session)),
                             Program().OpenSession(EncodeSessionFile(held->recipe, held->session)));
}

INSTANTIATE_TEST_SUITE_P(EveryHeldFigure, HeldFiguresShown, ::testing::Range<std::size_t>(0, HeldFigures().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return TestNameOf(HeldFigures().at(info.param).name);
                         });

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
