// Exporting a full recipe (25 grains, 25 hops, 25 extras, a 50-step mash,
// every section on) as an HTML page with its mash chart: the page built and
// written, the chart drawn off screen and saved as a JPEG file beside it.
// It must stay under 100 ms. Runs on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>

#include "base/byte_codec.h"
#include "model/system_files.h"
#include "output/html_theme.h"
#include "platform/application.h"
#include "platform/qimage_canvas.h"
#include "reports/recipe_html_export.h"
#include "reports/report_file_names.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "full_documents.h"

namespace kettrel {
namespace {

void BM_ExportRecipeHtml(benchmark::State& bench)
{
    static int argc = 1;
    static char name[] = "recipe_html_export_bench";
    static char* argv[] = {name, nullptr};
    ChooseDisplay(Display::Offscreen);
    static const std::unique_ptr<QApplication> app = StartApplication(argc, argv);
    PrepareApplication();

    const std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
    ProgramState& state = *owned;
    DefaultSystemSettings(state.settingsBlock);
    ApplySystemSettings(SystemSettingsPartsOf(state), true);
    state.liveSettings.usFluidUnits = 1;
    state.liveSettings.jpgQuality = 75;
    bench::FillRecipe(state);
    std::string note;
    while (note.size() < 3000)
        note += "Mash thin, sparge slow.\r\n";
    SetText(state.recipe.notes, note);
    SetText(state.recipe.awards, "Gold, Spring Fling 2004");
    for (uint8_t& option : state.recipePrintOptions.options)
        option = 1;
    for (const RecipePrintOption o : {kRecipeAsCompetitionForm, kRecipeAsCompetitionLabels, kRecipeExportToTextFile,
                                      kRecipeCopyToClipboard})
        state.recipePrintOptions.options[o] = 0;
    SetMintHtmlTheme(state.currentHtmlTheme);
    InitBuiltinColorTable(state.colorTable.entries);

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kettrel_html_bench";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "Full Recipe.html").string();
    state.mashJpgStem = ChartImageStem(path, "_mash");
    bench::SilentPrompts prompts;
    const RecipeReportSources sources{state.recipe, state.grainBillValues, state.recipePrintOptions,
                                      state.liveSettings, 1, 1, 10.0f};
    const RecipeChartSources charts{state.mash.charts.options, state.colorTable};
    const RecipeHtmlSources html{state.currentHtmlTheme,
                                 state.settingsBlock,
                                 state.session,
                                 state.competitionSettings,
                                 state.competitionEntry,
                                 state.mashJpgStem,
                                 state.liveSettings.jpgQuality,
                                 [](CanvasSize size) { return std::make_unique<HiddenSurfaceWindow>(size); },
                                 prompts};
    for (auto _ : bench) {
        const RecipeHtmlResult result = ExportRecipeHtml(sources, charts, html, kReportFromRecipeWindow, path);
        if (!result.written || result.imageFailed || result.mashJpgName.empty())
            bench.SkipWithError("the page or its chart was not written");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ExportRecipeHtml)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kettrel
