// Opening the recipe window on a full recipe (25 grains, 25 hops, 25
// extras, a 50-step mash), from the main window's command to the painted
// window: the recipe prepared as Open Recipe leaves it, the window made, its
// form's opening shown, the window laid out and painted whole. It must stay
// under 50 ms. Runs on the offscreen platform, so no display is needed.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <memory>

#include "base/byte_codec.h"
#include "base/prompts.h"
#include "model/current_recipe.h"
#include "model/settings.h"
#include "platform/application.h"
#include "platform/window_context.h"
#include "recipe/recipe_window.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "full_documents.h"

namespace kettrel {
namespace {

using bench::FillRecipe;
using bench::SilentPrompts;

void BM_OpenRecipeWindow(benchmark::State& bench)
{
    static int argc = 1;
    static char name[] = "recipe_window_bench";
    static char* argv[] = {name, nullptr};
    ChooseDisplay(Display::Offscreen);
    static const std::unique_ptr<QApplication> app = StartApplication(argc, argv);
    PrepareApplication();

    const std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
    ProgramState& state = *owned;
    DefaultSystemSettings(state.settingsBlock);
    ApplySystemSettings(SystemSettingsPartsOf(state), true);
    state.liveSettings.usFluidUnits = 1;
    FillRecipe(state);
    const CurrentRecipe prepared = state.recipe;
    SilentPrompts prompts;
    for (auto _ : bench) {
        state.recipe = prepared;
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        QWidget* window = CreateRecipeWindow(context, {});
        window->show();
        benchmark::DoNotOptimize(window->grab());
        bench.PauseTiming();
        window->close();
        delete window;
        QCoreApplication::processEvents();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_OpenRecipeWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace kettrel
