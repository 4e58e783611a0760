// Opening a full brewing session (25 grains, 25 hops, 25 extras, a 50-step
// mash) from the main window: its file read as Open Session reads it, the
// window made, its form's opening shown (gravity, bitterness, colour, the
// mash, the water figures and the snapshots), the window laid out and
// painted whole. It must stay under 50 ms. Runs on the offscreen platform,
// so no display is needed.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <string>

#include "base/clock.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "platform/application.h"
#include "platform/window_context.h"
#include "session/session_window.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "bench_folder.h"
#include "full_documents.h"

namespace kettrel {
namespace {

using bench::FillRecipe;
using bench::ProgramFolder;
using bench::SilentPrompts;

void BM_OpenSessionWindow(benchmark::State& bench)
{
    static int argc = 1;
    static char name[] = "session_window_bench";
    static char* argv[] = {name, nullptr};
    ChooseDisplay(Display::Offscreen);
    static const std::unique_ptr<QApplication> app = StartApplication(argc, argv);
    PrepareApplication();

    const ProgramFolder folder;
    const std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
    ProgramState& state = *owned;
    state.programFolder = folder.Path();
    DefaultSystemSettings(state.settingsBlock);
    ApplySystemSettings(SystemSettingsPartsOf(state), true);
    SilentPrompts prompts;
    NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
               state.liveSettings);
    FillRecipe(state);
    state.session.brewDay = 5;
    state.session.brewMonth = 3;
    state.session.brewYear = 2005;
    state.session.measuredOg = 1.052f;
    state.session.measuredFg = 1.012f;
    state.session.recordedVolume = 5.5f;
    state.session.recordedOg = 1.048f;
    const std::string path = folder.Path() + "full.brw";
    if (!WriteSessionFile(path, state.recipe, state.session, prompts))
        bench.SkipWithError("the session file could not be written");

    for (auto _ : bench) {
        NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
                   state.liveSettings);
        ReadSessionFile(path, state.recipe, state.session, state.settingsBlock);
        state.session.filePath = path;
        state.recipe.documentOpenedFromFile = 1;
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        QWidget* window = CreateSessionWindow(context, {}, SystemClock());
        window->show();
        benchmark::DoNotOptimize(window->grab());
        bench.PauseTiming();
        window->close();
        delete window;
        QCoreApplication::processEvents();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSessionWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace kettrel
