#pragma once
// For the window tests that open a document's windows and leave them
// without typing: the unit choices of the settings, a brewer's all-grain
// recipe to open, and the checks that a window is gone and that nothing
// asked to be saved.

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "mash/mash_test_support.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "model/mash_records.h"
#include "model/settings.h"
#include "platform/controls.h"
#include "support/recipe_builders.h"
#include "support/scripted_prompts.h"
#include "support/window_test_ui.h"

namespace kettrel::testing {

// The unit choices of the settings the windows show their figures in.
struct UnitSystem {
    const char* name;
    uint8_t usFluid;
    uint8_t fahrenheit;
    uint8_t pounds;
    uint8_t professional;
};

inline void UseUnits(SettingsBlock& block, const UnitSystem& units)
{
    block.usFluidUnits = units.usFluid;
    block.fahrenheit = units.fahrenheit;
    block.grainUnits = units.pounds;
    block.professionalMode = units.professional;
}

inline void PrintTo(const UnitSystem& units, std::ostream* out)
{
    *out << units.name;
}

// A document brewed in these units with a simple or a step mash.
struct Brew {
    const char* name;
    UnitSystem units;
    bool stepMash;
};

inline constexpr Brew kBrews[] = {
    {"USSimpleMash", {"US", 1, 1, 1, 0}, false},
    {"USStepMash", {"US", 1, 1, 1, 0}, true},
    {"MetricSimpleMash", {"Metric", 0, 0, 0, 0}, false},
    {"MetricStepMash", {"Metric", 0, 0, 0, 0}, true},
};

inline void PrintTo(const Brew& brew, std::ostream* out)
{
    *out << brew.name;
}

// How a window is left.
enum class Leave : uint8_t { Ok, Cancel, CloseBox };

// An all-grain pale ale for Burton water: 10 lb of malt, a bittering hop,
// a simple schedule of three rests and a step schedule of an infusion, a
// second infusion and a decoction, 12.5 qt to dough in; the brew's mash in
// use.
inline std::unique_ptr<CurrentRecipe> BurtonPaleAle(bool stepMash, uint8_t efficiencyMethod)
{
    auto recipe = std::make_unique<CurrentRecipe>();
    SetText(recipe->name, "Burton Pale Ale");
    recipe->recipeType = kRecipeAllGrain;
    recipe->batchSize = recipe->wortSize = 5.0f;
    recipe->boilMinutes = 60;
    recipe->efficiency = 0.75f;
    recipe->efficiencyMethod = efficiencyMethod;
    recipe->grains[0] = MakeGrain("Pale Malt", "UK", 9.0f, 1.037f, 3.0f);
    recipe->grains[1] = MakeGrain("Crystal 60", "US", 1.0f, 1.034f, 60.0f);
    recipe->grainCount = 2;
    recipe->hops[0] = MakeHop("Challenger", 1.5f, 60, 7.5f);
    recipe->hopCount = 1;
    SetText(recipe->water.name, "Burton");
    recipe->water.calcium = 275.0f;
    recipe->water.magnesium = 40.0f;
    recipe->water.sodium = 25.0f;
    recipe->water.sulfate = 610.0f;
    recipe->water.chloride = 35.0f;
    recipe->water.bicarbonate = 270.0f;
    SimpleMashRecord& simple = recipe->simpleMash;
    simple.mashType = SimpleMashType::MultiStep;
    simple.doughIn = {104, 10};
    simple.proteinRest = {122, 20};
    simple.saccharificationRest = {152, 60};
    simple.mashOut = {168, 10};
    simple.sparge = {170, 45};
    simple.doughInWater = 12.5f;
    recipe->useStepMash = stepMash ? 1 : 0;
    SetThreeStepMash(recipe->mash);
    recipe->mash.doughInWater = 12.5f;
    return recipe;
}

// A brewing session file of Burton Pale Ale brewed on 3/5/2005, finalized
// or not.
inline std::vector<uint8_t> BurtonPaleAleSessionBytes(uint8_t efficiencyMethod, bool finalized = false)
{
    auto recipe = BurtonPaleAle(false, efficiencyMethod);
    auto session = std::make_unique<CurrentSession>();
    session->brewDay = 5;
    session->brewMonth = 3;
    session->brewYear = 2005;
    session->inventoryFinalized = finalized ? 1 : 0;
    return EncodeSessionFile(*recipe, *session);
}

inline std::vector<uint8_t> FileBytes(const std::string& path)
{
    return ReadWholeFile(path).value_or(std::vector<uint8_t>{});
}

// Every name under a folder, its sub-folders' too.
inline std::set<std::string> NamesUnder(const std::string& top)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
        names.insert(std::filesystem::relative(entry.path(), top).string());
    return names;
}

// The one visible window of this title (a failure when there is not one).
inline QWidget* OnlyWindowTitled(const char* title)
{
    const std::vector<QWidget*> windows = VisibleWindowsTitled(title);
    EXPECT_EQ(windows.size(), 1u) << title;
    return windows.size() == 1 ? windows[0] : nullptr;
}

// The window left by its button, or by its close box for 0; it is gone.
inline void LeaveWindow(QWidget* window, int button)
{
    QPointer<QWidget> gone = window;
    if (button == 0)
        window->close();
    else
        Click(window, button);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull() || !gone->isVisible());
}

// A document window's command as the brewer gives it: its File menu item,
// or its button when the menu has none.
inline void GiveCommand(QWidget* window, int ctrl)
{
    if (const auto* bar = window->findChild<QMenuBar*>()) {
        for (QAction* item : bar->actions().at(0)->menu()->actions()) {
            if (item->data().toInt() == ctrl) {
                item->trigger();
                return;
            }
        }
    }
    Click(window, ctrl);
}

// The one window a click on `button` of `window` shows.
inline QWidget* WindowOpenedBy(QWidget* window, int button)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    Click(window, button);
    QWidget* opened = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !before.contains(w)) {
            EXPECT_EQ(opened, nullptr) << "two windows opened";
            opened = w;
        }
    }
    return opened;
}

// A document command given while a page holds an edit, the page then left
// with OK or Cancel.
template <class PageEdit, class Command>
struct PageCommandCase {
    const PageEdit* page;
    Command command;
    Leave leave;
};

// Each of `commands` with `page`, left with OK and with Cancel.
template <class PageEdit, class Command>
void AddPageCommandCases(std::vector<PageCommandCase<PageEdit, Command>>& cases, const PageEdit& page,
                         std::initializer_list<Command> commands)
{
    for (const Command command : commands)
        for (const Leave leave : {Leave::Ok, Leave::Cancel})
            cases.push_back({&page, command, leave});
}

// "IngredientsSaveThenOk": a case's test name, from its page's and command's.
template <class Case, class NameOfCommand>
std::string PageCommandCaseName(const Case& c, NameOfCommand nameOf)
{
    return std::string(c.page->name) + nameOf(c.command) + (c.leave == Leave::Ok ? "ThenOk" : "ThenCancel");
}

// The command just given was refused with one message, which names the
// page's window by its title; the record of messages and any answers queued
// for the command are cleared.
inline void ExpectRefusedNamingPage(ScriptedPrompts& prompts, const QWidget* page)
{
    ASSERT_EQ(prompts.messages.size(), 1u);
    const std::string& text = prompts.messages[0].text;
    EXPECT_NE(text.find('"' + page->windowTitle().toStdString() + '"'), std::string::npos) << text;
    prompts.messages.clear();
    prompts.messageAnswers.clear();
    prompts.pathAnswers.clear();
}

// No message came up (a save question above all); the record is cleared.
inline void ExpectNothingAsked(ScriptedPrompts& prompts, const std::string& when)
{
    for (const RecordedMessage& message : prompts.messages)
        ADD_FAILURE() << when << ": " << message.text;
    prompts.messages.clear();
}

// The document window just opened from `path`, saved by its `save` button,
// saved again, and saved after each visit `visit(page)` to one of `pages`:
// the file keeps the bytes `first` every time. Then the window is closed,
// and nothing asks to be saved.
template <class Page, class Visit>
void ExpectVisitsKeepTheFile(QWidget* document, int save, const std::string& path,
                             const std::vector<uint8_t>& first, const std::vector<Page>& pages, Visit visit,
                             ScriptedPrompts& prompts)
{
    QPointer<QWidget> window = document;
    Click(window, save);
    EXPECT_TRUE(FileBytes(path) == first) << "opened and saved";
    Click(window, save);
    EXPECT_TRUE(FileBytes(path) == first) << "saved again";
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        visit(page);
        Click(window, save);
        EXPECT_TRUE(FileBytes(path) == first);
    }
    LeaveWindow(window, 0);
    EXPECT_TRUE(window.isNull());
    ExpectNothingAsked(prompts, "closing");
}

}  // namespace kettrel::testing
