// Exporting a full session (25 grains, hops and extras, a 50-step mash,
// every section on) as an HTML page with its mash chart and water chart:
// the page built and written, both charts drawn off screen and saved as
// JPEG files beside it. It must stay under 100 ms. Runs on the offscreen
// platform.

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
#include "reports/report_file_names.h"
#include "reports/session_html_export.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "full_documents.h"

namespace kettrel {
namespace {

// Each call sets up one full session in memory, then times WriteSessionHtml, which builds the page
// and draws and saves both charts, over and over to the same path.
void BM_ExportSessionHtml(benchmark::State& bench)
{
    // The argument count and list are static because the application, made once, keeps referring
    // to them for as long as it lives.
    static int argc = 1;
    static char name[] = "session_html_export_bench";
    static char* argv[] = {name, nullptr};
    ChooseDisplay(Display::Offscreen);
    // Made only on the first call and kept afterwards, so later runs of this function reuse the
    // same application.
    static const std::unique_ptr<QApplication> app = StartApplication(argc, argv);
    PrepareApplication();

    // Held on the heap because the program state is large.
    const std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
    ProgramState& state = *owned;
    DefaultSystemSettings(state.settingsBlock);
    ApplySystemSettings(SystemSettingsPartsOf(state), true);
    state.liveSettings.usFluidUnits = 1;
    state.liveSettings.jpgQuality = 75;
    bench::FillRecipe(state);
    // Every print option is turned on, then the competition form and labels, the text file export
    // and the clipboard copy are turned off, leaving every section the HTML page can show.
    state.sessionPrintOptions.options.fill(1);
    for (const SessionPrintOption o : {kSessionAsCompetitionForm, kSessionAsCompetitionLabels,
                                       kSessionExportToTextFile, kSessionCopyToClipboard})
        state.sessionPrintOptions.options[o] = 0;
    CurrentSession& s = state.session;
    SetText(s.waterWork.yourWater.name, "Home Tap");
    s.waterWork.saltAmounts[kSaltGypsum] = 1.0f;
    s.waterUsage.spargeAmount = 4.0f;
    s.recordedVolume = 5.0f;
    s.measuredOg = 1.050f;
    s.measuredFg = 1.012f;
    SetMintHtmlTheme(state.currentHtmlTheme);
    InitBuiltinColorTable(state.colorTable.entries);

    // A scratch folder in the system temp directory; it is removed with all it holds once the
    // timed loop ends.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kettrel_session_html_bench";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "Full Session.html").string();
    // Both stems come from the page's path, so the mash and water JPEGs are written beside the
    // page.
    state.mashJpgStem = ChartImageStem(path, "_mash");
    state.waterJpgStem = ChartImageStem(path, "_water");
    bench::SilentPrompts prompts;
    // Given a default-constructed stock, unlike the text report benchmark, which loads inventory
    // tables from the program folder each time.
    const SessionReportSources sources{state.recipe,
                                       state.session,
                                       state.grainBillValues,
                                       state.sessionPrintOptions,
                                       state.liveSettings,
                                       1,
                                       1,
                                       state.waterNeededResults,
                                       state.mash.simpleMashWorkingCopy,
                                       InventoryStock{}};
    const SessionHtmlSources html{state.currentHtmlTheme,
                                  state.colorTable,
                                  state.competitionSettings,
                                  state.competitionEntry,
                                  state.mashJpgStem,
                                  state.waterJpgStem,
                                  state.liveSettings.jpgQuality,
                                  [](CanvasSize size) { return std::make_unique<HiddenSurfaceWindow>(size); },
                                  prompts};
    for (auto _ : bench) {
        const SessionHtmlResult result = WriteSessionHtml(sources, html, path);
        // If either chart is missing, the benchmark is reported as failed rather than timing a
        // partial export.
        if (!result.MashChartWritten() || !result.WaterChartWritten())
            bench.SkipWithError("the page or a chart was not written");
    }
    std::filesystem::remove_all(folder);
}
// Timings are shown in milliseconds, the unit of the page's 100 ms limit.
BENCHMARK(BM_ExportSessionHtml)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kettrel
