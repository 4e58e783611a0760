// A damaged recipe or session file whose window figures stand at the
// extremes of their types, opened as the program opens it and put through
// every output: the windows' figures, the text reports, the pages and the
// printouts. Each must show the figure the read held within its field, as
// a file holding that figure shows it, and nothing a brewer could not have
// typed or worked out.

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "output/print_state.h"
#include "recipe/recipe_form.h"
#include "reports/recipe_html_export.h"
#include "reports/recipe_output.h"
#include "reports/recipe_printout.h"
#include "reports/session_html_export.h"
#include "reports/session_output.h"
#include "reports/session_printout.h"
#include "reports/session_text_report.h"
#include "session/session_form.h"
#include "session/session_recompute.h"
#include "session/session_window.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "support/fake_clipboard.h"
#include "support/fake_clock.h"
#include "support/fake_recipe_ports.h"
#include "support/form_driver.h"
#include "support/golden_file.h"
#include "support/held_figures.h"
#include "support/kept_image_window.h"
#include "support/quiet_session_ports.h"
#include "support/recipe_html_fixtures.h"
#include "support/recording_print_device.h"
#include "support/report_fixtures.h"
#include "support/scripted_output_dialogs.h"
#include "support/scripted_prompts.h"
#include "support/shown_figures.h"
#include "support/temp_folder.h"
#include "support/test_names.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FiguresOutOfBounds;
using testing::FormShows;
using testing::HeldFigure;
using testing::PrintedTexts;
using testing::QuietSessionPorts;
using testing::HeldFigures;
using testing::RecipeAndSession;

// One output of an opened document: what it shows to the brewer (checked
// for figures out of bounds) and all of it (compared whole).
struct Output {
    // ShownAfter reads the ending of this name to tell a page or a printout from a text report.
    std::string name;
    // The brewer-facing text that FiguresOutOfBounds scans; for a printout, only its printed
    // texts.
    std::string shown;
    // Compared whole against the holding file's output; for a printout, the recording's full log.
    std::string whole;
};

// Joins every non-empty text drawn on the kept chart windows, one per line, in window order and
// then in drawing order.
std::string ChartTexts(const std::vector<std::unique_ptr<testing::KeptImageWindow>>& windows)
{
    std::string out;
    for (const auto& window : windows) {
        for (const testing::RecordedDrawing& drawing : window->drawings)
            out += drawing.text.empty() ? "" : drawing.text + "\n";
    }
    return out;
}

// Discards every water notice, so a SessionMashOwner can be built with no window listening.
class QuietWaterNotices final : public SessionWaterNotices {
public:
    void Notify(int32_t) override {}
    void WaterNeededChanged() override {}
};

// A program with the built-in settings (US home units, Fahrenheit) and the
// sample tun, which opens a file's bytes as its Open command and window do
// and writes every output of the document.
class Program {
public:
    // The tun's thermal mass is replaced before ApplySystemSettings, so the applied settings carry
    // the sample tun. All print sections are switched on, so every printout holds each of its
    // sections' figures to check.
    Program()
    {
        state_->programFolder = folder_.Path() + "/";
        DefaultSystemSettings(state_->settingsBlock);
        state_->settingsBlock.tunThermalMass = testing::kSampleTunThermalMass;
        ApplySystemSettings(SystemSettingsPartsOf(*state_), true);
        state_->recipePrintOptions = testing::AllSectionsOn();
        state_->sessionPrintOptions = testing::AllSessionSectionsOn();
        state_->currentHtmlTheme = testing::DistinctHtmlTheme();
        state_->colorTable = testing::OneColourTable();
    }

    std::vector<Output> OpenRecipe(const std::vector<uint8_t>& file)
    {
        ProgramState& s = *state_;
        // The recipe and its snapshot are reset before the decode writes into them, and the decode
        // must succeed for the damaged file just as for the holding one.
        NewRecipe(s.recipe, s.recipeSnapshot, s.settingsBlock, s.liveSettings);
        EXPECT_TRUE(DecodeRecipeFile(file, s.recipe));
        s.recipe.filePath = folder_.File("damaged.rec");
        // Marked as opened from a file, with a path in the temporary folder.
        s.recipe.documentOpenedFromFile = 1;
        testing::FakeRecipePorts ports(s);
        // The form is built over the program state's parts, so what the window shows is worked out
        // from the decoded recipe.
        RecipeForm form(RecipeDocumentParts{s.recipe, s.recipeSnapshot, s.grainBillValues, s.mash, s.session.spikes,
                                            s.settingsBlock, s.liveSettings, s.colorTable, s.pickDialogs,
                                            s.ibuCalculatorState, s.ibuWorkFactors, s.currentStyleSetIsBjcp,
                                            s.recipeWindow},
                        prompts_, ports);
        testing::FormDriver window(form);
        std::vector<Output> outputs;
        const std::string shown = FormShows(window);
        // For a window, what it shows is also what is compared.
        outputs.push_back({"recipe window", shown, shown});
        // The outputs follow the window's, in the same order for every file, since
        // ExpectOutputsShowTheHeldFigure compares them by index.
        AddRecipeOutputs(outputs);
        return outputs;
    }

    // Like OpenRecipe, but for a session file, whose form also needs a water-notice sink, a mash
    // owner and a clock.
    std::vector<Output> OpenSession(const std::vector<uint8_t>& file)
    {
        ProgramState& s = *state_;
        NewSession(s.recipe, s.recipeSnapshot, s.session, s.sessionSnapshot, s.settingsBlock, s.liveSettings);
        // A session file carries the recipe, the session and the settings block, all decoded over
        // a new session's values.
        EXPECT_TRUE(DecodeSessionFile(file, s.recipe, s.session, s.settingsBlock));
        s.session.filePath = folder_.File("damaged.brw");
        s.recipe.documentOpenedFromFile = 1;
        QuietSessionPorts ports;
        QuietWaterNotices notices;
        SessionMashOwner owner(SessionDocumentPartsOf(s), notices);
        // A fixed day, so anything worked out from today comes out the same for the damaged file
        // and the holding one.
        testing::FakeClock clock(2005, 3, 15);
        SessionForm form(SessionFormPartsOf(s), prompts_, ports, owner, clock);
        testing::FormDriver window(form);
        std::vector<Output> outputs;
        const std::string shown = FormShows(window);
        outputs.push_back({"session window", shown, shown});
        AddSessionOutputs(outputs);
        return outputs;
    }

    ProgramState& State() { return *state_; }

private:
    // Runs PrintOrExportRecipe three times: the clipboard first, then an HTML file, then the
    // printout. Each run is recorded as an output in that order.
    void AddRecipeOutputs(std::vector<Output>& outputs)
    {
        ProgramState& s = *state_;
        const RecipeChartSources charts{s.mash.charts.options, s.colorTable};
        testing::RecordingPrinterChooser printers;
        testing::FakeClipboard clipboard;
        // Chart windows created while the page is written stay here, so their drawn texts can
        // still be read after the writer drops its Relay.
        std::vector<std::unique_ptr<testing::KeptImageWindow>> chartWindows;
        RecipeOutputParts parts{RecipeReportSources{s.recipe, s.grainBillValues, s.recipePrintOptions,
                                                    s.liveSettings, s.recipeWindow.grainListView,
                                                    s.recipeWindow.hopBitternessView,
                                                    s.defaultWaterUsage.evaporationRate},
                                s,
                                prompts_,
                                &clipboard,
                                s.printState,
                                printers,
                                s.liveSettings.printScale,
                                s.mashJpgStem};
        RecipeOutputWriters writers;
        // PrintOrExportRecipe reaches the printer and the page only through these closures, which
        // capture the program state by reference.
        writers.printout = [&](uint8_t from) { PrintRecipe(parts.sources, charts, s.printState, from); };
        writers.html = [&](uint8_t from, const std::string& path) {
            const RecipeHtmlSources html{s.currentHtmlTheme,
                                         s.settingsBlock,
                                         s.session,
                                         s.competitionSettings,
                                         s.competitionEntry,
                                         kNoImage,
                                         s.liveSettings.jpgQuality,
                                         [&](CanvasSize size) {
                                             // Each chart the page asks for gets a new kept
                                             // window, and the writer receives only a Relay to it.
                                             chartWindows.push_back(std::make_unique<testing::KeptImageWindow>(size));
                                             return std::make_unique<Relay>(*chartWindows.back());
                                         },
                                         prompts_};
            ExportRecipeHtml(parts.sources, charts, html, from, path);
        };
        testing::ScriptedOutputDialogs<RecipePrintOptions> dialogs(s.recipePrintOptions);
        const auto run = [&](RecipePrintOption chosen) {
            testing::Output(s.recipePrintOptions, chosen);
            PrintOrExportRecipe(parts, dialogs, writers, kReportFromRecipeWindow);
        };
        run(kRecipeCopyToClipboard);
        outputs.push_back({"recipe text report", clipboard.text, clipboard.text});
        const std::string page = folder_.File("recipe.html");
        // Answers the save prompt with the page's path before the HTML run asks for one.
        prompts_.pathAnswers = {page};
        run(kRecipeExportToHtmlFile);
        const std::string html = testing::ReadFileText(page);
        outputs.push_back({"recipe page", html, html});
        // Read after the HTML run, because the charts are drawn while the page is written.
        const std::string chart = ChartTexts(chartWindows);
        outputs.push_back({"recipe page's chart", chart, chart});
        run(kRecipeMashSchedule);
        // The printout's shown part is its printed texts; its whole part is the full recording
        // log.
        outputs.push_back({"recipe printout", PrintedTexts(printers.recording), printers.recording.Log()});
    }

    // The session's counterpart: the clipboard text, the HTML page and its charts, then the
    // printout, each run through PrintOrExportSession.
    void AddSessionOutputs(std::vector<Output>& outputs)
    {
        ProgramState& s = *state_;
        const RecipeChartSources charts{s.mash.charts.options, s.colorTable};
        testing::RecordingPrinterChooser printers;
        testing::FakeClipboard clipboard;
        std::vector<std::unique_ptr<testing::KeptImageWindow>> chartWindows;
        SessionOutputParts parts{s.recipe,
                                 s.session,
                                 s.grainBillValues,
                                 s.mash.simpleMashWorkingCopy,
                                 s.sessionPrintOptions,
                                 s.settingsBlock,
                                 s.liveSettings,
                                 ReportOutputPorts{s, prompts_, s.printState, printers, s.liveSettings.printScale},
                                 s.mashJpgStem,
                                 s.waterJpgStem};
        // As the program's writers read the session: no stock tables.
        const auto sources = [&] {
            // Built afresh on every call, so each writer reads the program state as it stands at
            // that run.
            return SessionReportSources{s.recipe,
                                        s.session,
                                        s.grainBillValues,
                                        s.sessionPrintOptions,
                                        s.liveSettings,
                                        s.recipeWindow.grainListView,
                                        s.recipeWindow.hopBitternessView,
                                        s.waterNeededResults,
                                        s.mash.simpleMashWorkingCopy,
                                        InventoryStock{}};
        };
        ReportOutputWriters writers;
        writers.text = [&](const std::string& path, uint8_t destination) {
            WriteSessionTextReport(sources(), path, destination, &clipboard, prompts_);
        };
        writers.printout = [&] { PrintSession(sources(), charts, s.printState); };
        writers.html = [&](const std::string& path) {
            const SessionHtmlSources html{s.currentHtmlTheme,
                                          s.colorTable,
                                          s.competitionSettings,
                                          s.competitionEntry,
                                          kNoImage,
                                          kNoImage,
                                          s.liveSettings.jpgQuality,
                                          [&](CanvasSize size) {
                                              chartWindows.push_back(
                                                  std::make_unique<testing::KeptImageWindow>(size));
                                              return std::make_unique<Relay>(*chartWindows.back());
                                          },
                                          prompts_};
            WriteSessionHtml(sources(), html, path);
        };
        testing::ScriptedOutputDialogs<SessionPrintOptions> dialogs(s.sessionPrintOptions);
        const auto run = [&](SessionPrintOption chosen) {
            SessionPrintOptions& o = s.sessionPrintOptions;
            // For a chosen export, exactly one of the three options is on. For
            // kSessionMashSchedule all three are off, and the run's result is taken from the
            // printer's recording.
            for (const SessionPrintOption output :
                 {kSessionExportToTextFile, kSessionExportToHtmlFile, kSessionCopyToClipboard})
                o.options[output] = output == chosen ? 1 : 0;
            PrintOrExportSession(parts, dialogs, writers);
        };
        run(kSessionCopyToClipboard);
        outputs.push_back({"session text report", clipboard.text, clipboard.text});
        const std::string page = folder_.File("session.html");
        // Answers the path prompt before the HTML run.
        prompts_.pathAnswers = {page};
        run(kSessionExportToHtmlFile);
        const std::string html = testing::ReadFileText(page);
        outputs.push_back({"session page", html, html});
        const std::string chart = ChartTexts(chartWindows);
        outputs.push_back({"session page's charts", chart, chart});
        run(kSessionMashSchedule);
        outputs.push_back({"session printout", PrintedTexts(printers.recording), printers.recording.Log()});
    }

    // The pages' charts are drawn, not saved: the figures a chart shows
    // are the texts drawn on it.
    inline static const std::string kNoImage;

    // A chart window the writer owns and drops, over one the test keeps.
    class Relay final : public SurfaceWindow {
    public:
        // Forwards each surface call to the kept window, so dropping the Relay leaves the kept
        // window and its drawings in place.
        explicit Relay(SurfaceWindow& kept) : kept_(kept) {}
        CanvasSize ClientSize() const override { return kept_.ClientSize(); }
        std::unique_ptr<PixelCanvas> CreatePixelCanvas(CanvasSize size) override
        {
            return kept_.CreatePixelCanvas(size);
        }
        Canvas* BeginWindowCanvas() override { return kept_.BeginWindowCanvas(); }
        void EndWindowCanvas() override { kept_.EndWindowCanvas(); }

    private:
        SurfaceWindow& kept_;
    };

    // Each Program writes its files under a temporary folder of its own.
    testing::TempFolder folder_{testing::MemoryFolderParent()};
    std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
    testing::ScriptedPrompts prompts_;
};

// The sample document, with its step mash or its simple mash in use, and
// the figure planted at `value`.
std::unique_ptr<RecipeAndSession> Planted(const HeldFigure& figure, double value, uint8_t useStepMash)
{
    // Both documents come from the same sample with the same arguments, so the damaged file and
    // the holding file differ only in the planted figure.
    auto doc = testing::SampleRecipeAndSession(2, 3, 1);
    doc->recipe.useStepMash = useStepMash;
    figure.set(*doc, value);
    return doc;
}

// Every output of the file, beside those of the file that holds the
// figure the read keeps.
void ExpectOutputsShowTheHeldFigure(const std::vector<Output>& damaged, const std::vector<Output>& held)
{
    // Both files must yield the same outputs in the same order, since outputs are paired by index.
    ASSERT_EQ(damaged.size(), held.size());
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(damaged[i].name);
        // An empty string means nothing in the shown text was out of bounds.
        EXPECT_EQ(FiguresOutOfBounds(damaged[i].shown), "");
        // An empty difference means the two outputs match; otherwise the first difference is
        // printed with the failure.
        EXPECT_TRUE(testing::FirstDifference(held[i].whole, damaged[i].whole).empty())
            << testing::FirstDifference(held[i].whole, damaged[i].whole);
    }
}

// The outputs of each file once: a whole number planted at INT_MIN and at
// -FLT_MAX is the same file.
class OpenedFiles {
public:
    const std::vector<Output>& Recipe(const std::vector<uint8_t>& file)
    {
        // try_emplace adds an empty entry only for bytes not seen before. That entry is then
        // filled by a fresh Program, so no state carries from one file to the next.
        const auto [at, added] = recipes_.try_emplace(file);
        if (added)
            at->second = Program().OpenRecipe(file);
        return at->second;
    }
    const std::vector<Output>& Session(const std::vector<uint8_t>& file)
    {
        const auto [at, added] = sessions_.try_emplace(file);
        if (added)
            at->second = Program().OpenSession(file);
        return at->second;
    }

private:
    // Keyed by the file's bytes, so extremes that encode to the same file are opened once.
    std::map<std::vector<uint8_t>, std::vector<Output>> recipes_;
    std::map<std::vector<uint8_t>, std::vector<Output>> sessions_;
};

// Each figure in a document with a step mash at every extreme, and in one
// with a simple mash (whose figures show only there, and which shows the
// step mash's by rules of its own) at a high and a low one. A test of its
// own for each figure: every one puts a dozen files through every output,
// which the test programs' shards then share out.
class HeldFigureOutputs : public ::testing::TestWithParam<std::size_t> {};

TEST_P(HeldFigureOutputs, EveryOutputOfADamagedFileShowsTheFigureHeldWithinItsField)
{
    struct Variant {
        uint8_t useStepMash;
        std::vector<double> extremes;
    };
    // The step mash is tried at all four extremes, the simple mash only at INT_MAX and -FLT_MAX.
    const Variant variants[] = {{1, {INT_MIN, INT_MAX, -FLT_MAX, FLT_MAX}}, {0, {INT_MAX, -FLT_MAX}}};
    const std::vector<HeldFigure> figures = HeldFigures();
    // at throws for an index past the list; the range instantiation only gives indices within it.
    const HeldFigure& figure = figures.at(GetParam());
    OpenedFiles files;
    for (const Variant& variant : variants) {
        for (const double extreme : variant.extremes) {
            SCOPED_TRACE(std::string(figure.name) + " at " + std::to_string(extreme) +
                         (variant.useStepMash != 0 ? ", step mash" : ", simple mash"));
            const auto damaged = Planted(figure, extreme, variant.useStepMash);
            // The figure read back from the planted document, clamped to the figure's bounds. For
            // example, if those bounds were 0 to 221, a planted INT_MAX would be held as 221, the
            // grain temperature the case table below expects.
            const double held = std::clamp(figure.get(*damaged), figure.min, figure.max);
            // A second document that holds that clamped value; the damaged file's outputs must
            // equal its outputs.
            const auto holding = Planted(figure, held, variant.useStepMash);
            // A figure only a session carries is checked through session files alone.
            if (!figure.sessionOnly) {
                ExpectOutputsShowTheHeldFigure(files.Recipe(EncodeRecipeFile(damaged->recipe)),
                                               files.Recipe(EncodeRecipeFile(holding->recipe)));
            }
            ExpectOutputsShowTheHeldFigure(files.Session(EncodeSessionFile(damaged->recipe, damaged->session)),
                                           files.Session(EncodeSessionFile(holding->recipe, holding->session)));
        }
    }
}

// One test per figure index, named after its figure, so each figure's files run as a test of their
// own.
INSTANTIATE_TEST_SUITE_P(EveryHeldFigure, HeldFigureOutputs, ::testing::Range<std::size_t>(0, HeldFigures().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return testing::TestNameOf(HeldFigures().at(info.param).name);
                         });

// The figure an output shows after its label: the rest of the line in a
// text report, the next cell of a page, the next text run of a printout.
std::string ShownAfter(const Output& output, const std::string& label)
{
    const std::string& text = output.shown;
    const auto trimmed = [](std::string s) {
        const std::size_t first = s.find_first_not_of(" \t\r\n");
        if (first == std::string::npos)
            return std::string();
        return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
    };
    // On a page the label ends a FONT run. The figure is the text of the FONT run inside the next
    // TD after it, up to its closing tag.
    if (output.name.ends_with("page")) {
        const std::size_t at = text.find(label + "</FONT>");
        if (at == std::string::npos)
            return "(no " + label + ")";
        const std::size_t start = text.find('>', text.find("<FONT", text.find("<TD", at))) + 1;
        return trimmed(text.substr(start, text.find("</FONT>", start) - start));
    }
    // In a printout the label is a text run of its own, so it must fill a whole line, and the
    // figure is the following line. In a text report the label starts a line, and the figure is
    // the rest of that line.
    const std::size_t at = output.name.ends_with("printout") ? text.find("\n" + label + "\n") + 1 : text.find("\n" + label) + 1;
    // A failed find gives npos, and npos + 1 wraps to 0.
    if (at == 0)
        return "(no " + label + ")";
    // Skips the label and, in a printout, also the line feed that ends it.
    const std::size_t start = at + label.size() + (output.name.ends_with("printout") ? 1 : 0);
    return trimmed(text.substr(start, text.find('\n', start) - start));
}

// Looks up a figure by its name; the expectation reports any name the list lacks.
const HeldFigure& FigureNamed(const std::vector<HeldFigure>& figures, const std::string& name)
{
    const auto it = std::find_if(figures.begin(), figures.end(), [&](const HeldFigure& f) { return f.name == name; });
    EXPECT_NE(it, figures.end()) << name;
    return *it;
}

// The faults a brewer saw: the grain temperature, the strike worked out
// from it for the dough-in rest, and the fermentation's lag, each as the
// outputs print them from a damaged file.
TEST(HeldFigureOutputs, TheGrainTemperatureItsStrikeAndTheLagOfADamagedFileShowWithinTheirFields)
{
    struct Case {
        const char* figure;
        double extreme;
        uint8_t useStepMash;
        const char* output;
        const char* label;
        const char* shows;
    };
    // The same held grain temperature prints with different precision per output. It is 221 F in
    // the session's text report and printout, and 221.00 F on the session page with a step mash
    // but 221 F with a simple mash.
    const Case cases[] = {
        {"grain temperature", INT_MAX, 1, "session text report", "Grain Temp:", "221 F"},
        {"grain temperature", INT_MAX, 1, "session printout", "Grain Temp:", "221 F"},
        {"grain temperature", INT_MAX, 1, "session page", "Grain Temp:", "221.00 F"},
        {"grain temperature", INT_MIN, 1, "session text report", "Grain Temp:", "0 F"},
        {"grain temperature", INT_MAX, 0, "session text report", "Grain Temp:", "221 F"},
        {"grain temperature", INT_MAX, 0, "session page", "Grain Temp:", "221 F"},
        {"grain temperature", INT_MAX, 1, "recipe text report", "Grain Temp:", "221.00 F"},
        {"grain temperature", INT_MIN, 1, "recipe printout", "Grain Temp:", "0.00 F"},
        {"grain temperature", INT_MIN, 1, "recipe page", "Grain Temp:", "0.00 F"},
        // The dough-in rest of 122 F over grain at 0 F: a strike of 171 F.
        {"grain temperature", INT_MIN, 1, "recipe text report", "Protein rest",
         "0      0    122       0   Infuse   171       12.50   0.60"},
        {"grain temperature", -FLT_MAX, 1, "session text report", "Protein rest",
         "0      0    122       0   Infuse   171       12.50   0.60"},
        {"lag hours", INT_MIN, 1, "session text report", "Lag Time:", "0.00 hours"},
        {"lag hours", FLT_MAX, 1, "session text report", "Lag Time:", "100000.00 hours"},
        {"lag hours", INT_MAX, 1, "session page", "Lag Time:", "100000.00 hours"},
    };
    const std::vector<HeldFigure> figures = HeldFigures();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.figure) + " at " + std::to_string(c.extreme) + " in the " + c.output);
        const auto damaged = Planted(FigureNamed(figures, c.figure), c.extreme, c.useStepMash);
        // The prefix of the output's name decides which kind of file is encoded and opened.
        const bool session = std::string(c.output).starts_with("session");
        // Each case opens its file once in a fresh Program, without the cache OpenedFiles keeps.
        const std::vector<Output> outputs = session
                                                ? Program().OpenSession(EncodeSessionFile(damaged->recipe, damaged->session))
                                                : Program().OpenRecipe(EncodeRecipeFile(damaged->recipe));
        const auto output = std::find_if(outputs.begin(), outputs.end(), [&](const Output& o) { return o.name == c.output; });
        ASSERT_NE(output, outputs.end());
        // ShownAfter returns "(no " and the label when the label is missing, so the failure names
        // what was not found.
        EXPECT_EQ(ShownAfter(*output, c.label), c.shows);
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
