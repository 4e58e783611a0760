// Every printout of the program on Letter and A4 paper, upright and turned:
// whatever it draws (text runs as wide as the printer measures them, lines,
// rectangles, bitmaps and chart drawings) stays inside the printable area.
// Printed with texts as long as their fields take, every word stays on the
// paper, no text runs over another and list columns stay under their
// headings.

#include <algorithm>
#include <cctype>
#include <map>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "calculators/alcohol_calculator.h"
#include "calculators/boil_off_calculator_form.h"
#include "calculators/carbonation_calculator_form.h"
#include "calculators/dilution_calculator_form.h"
#include "calculators/ibu_calculator_form.h"
#include "calculators/refractometer_tools.h"
#include "calculators/time_line.h"
#include "calculators/units_calculator.h"
#include "databases/database_printouts.h"
#include "databases/database_tables.h"
#include "databases/default_data.h"
#include "mash/mash_chart.h"
#include "mash/mash_chart_print.h"
#include "mash/mash_chart_test_support.h"
#include "mash/hydrometer_form.h"
#include "mash/mash_details_print.h"
#include "mash/mash_state.h"
#include "mash/mash_test_support.h"
#include "mash/simple_mash_chart.h"
#include "mash/step_mash_chart.h"
#include "mash/strike_water_form.h"
#include "model/colour_table.h"
#include "model/current_recipe.h"
#include "model/hop_ageing.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "recipe/hop_ageing_chart.h"
#include "recipe/pre_boil_form.h"
#include "reports/competition_form_printout.h"
#include "reports/competition_labels.h"
#include "reports/recipe_printout.h"
#include "reports/session_analysis_printouts.h"
#include "reports/session_detail_printouts.h"
#include "reports/session_printout.h"
#include "session/session_notes_form.h"
#include "session/session_pre_boil_form.h"
#include "shell/program_state.h"
#include "support/competition_fixtures.h"
#include "support/default_databases.h"
#include "support/paper_sheets.h"
#include "support/recording_print_device.h"
#include "support/report_fixtures.h"
#include "support/temp_folder.h"
#include "support/water_usage_examples.h"
#include "water/water_adjustment.h"
#include "water/water_chart.h"
#include "water/water_needed_form.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::CanvasOp;
using testing::RecordedDrawing;
using testing::RecordedPage;
using testing::RecordingPrinterChooser;
using testing::RecordingPrintDevice;

using testing::Paper;
using testing::Papers;

// ---- What lies outside ------------------------------------------------------

// Finds what a recording draws outside the printable area of its page.
class PageBounds {
public:
    // The measuring device is built over unused_ and the page metrics, so text is sized as the
    // printouts size it. unused_ is declared after page_ and before measure_, so it already exists
    // when measure_ is constructed, and nothing in this class reads what it records.
    explicit PageBounds(const PrintPageMetrics& page) : page_(page), measure_(unused_, page) {}

    // Walks every document and page of the recording and returns one message per drawn item that
    // leaves the printable area. outside_ is moved out, so each instance answers once. The tests
    // build a fresh PageBounds for each recording.
    std::vector<std::string> Outside(const testing::PrintRecording& recording)
    {
        for (const testing::RecordedDocument& document : recording.documents) {
            for (std::size_t i = 0; i < document.pages.size(); ++i) {
                // Page numbers restart at 1 in each document, so a message names a page within its
                // own document, not within the whole recording.
                pageNumber_ = static_cast<int>(i) + 1;
                Check(document.pages[i]);
            }
        }
        return std::move(outside_);
    }

private:
    // Turns each recorded item of the page into a box that Box tests. Texts, lines, rectangles and
    // bitmaps are checked first, then chart drawings, and all findings go into the same list.
    void Check(const RecordedPage& page)
    {
        for (const testing::RecordedText& t : page.texts) {
            // The text's x and y are its top-left corner. Its width comes from the printer's
            // measure of that font and string, and its height from the font's metrics. A run at
            // (100, 200), measured 300 wide and 40 tall, is checked as the box (100, 200) to (400,
            // 240).
            Box("text \"" + t.text + "\"", t.x, t.y, t.x + measure_.TextWidth(t.font, t.text),
                t.y + measure_.TextMetrics(t.font).height);
        }
        // A line may be recorded from either end, so min and max of the endpoints give the same
        // box for (50, 10)–(5, 80) as for (5, 80)–(50, 10).
        for (const testing::RecordedLine& l : page.lines)
            Box("line", std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2), std::max(l.y1, l.y2));
        for (const testing::RecordedRectangle& r : page.rectangles)
            Box("rectangle", r.left, r.top, r.right, r.bottom);
        for (const testing::RecordedBitmap& b : page.bitmaps)
            Box("bitmap", b.x, b.y, b.x + b.width, b.y + b.height);
        for (const RecordedDrawing& d : page.drawings)
            CheckDrawing(d);
    }

    // Chart drawings keep their own point lists. A drawing with no points has nothing to place and
    // is skipped before any point is read.
    void CheckDrawing(const RecordedDrawing& d)
    {
        if (d.points.empty())
            return;
        if (d.op == CanvasOp::Text) {
            // Rebuilds a PrintFont from the drawing's recorded face, height, width, weight and
            // italic flag, with the last member false, so that measure_ can give the run's width.
            const PrintFont font{d.font.face, d.font.height, d.font.width, d.font.weight, d.font.italic, false};
            const CanvasPoint at = d.points[0];
            Box("chart text \"" + d.text + "\"", at.x, at.y, at.x + measure_.TextWidth(font, d.text),
                at.y + d.font.height);
            return;
        }
        // points[0] is the corner and points[1] is read as the extent. Points (10, 20) and (50,
        // 30) give the box (10, 20) to (60, 50).
        if (d.op == CanvasOp::DrawPixels) {
            Box("pixels", d.points[0].x, d.points[0].y, d.points[0].x + d.points[1].x, d.points[0].y + d.points[1].y);
            return;
        }
        // Any other operation is boxed by the extremes of all its points. The points (5, 40), (90,
        // 10) and (30, 70) give (5, 10) to (90, 70).
        int32_t left = d.points[0].x, right = left, top = d.points[0].y, bottom = top;
        for (const CanvasPoint& p : d.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        Box("chart drawing", left, top, right, bottom);
    }

    // Right and bottom lie just outside what is drawn.
    void Box(const std::string& what, int64_t left, int64_t top, int64_t right, int64_t bottom)
    {
        // The printable area starts at (0, 0), and the right and bottom edges may equal its size.
        // With a printable width of 2400, a box ending at 2400 passes and one ending at 2401 is
        // reported. The int64_t parameters keep sums of int32 coordinates from overflowing.
        if (left >= 0 && top >= 0 && right <= page_.printableWidth && bottom <= page_.printableHeight)
            return;
        // The message reads like "page 2: line from (-5, 10) to (300, 10)", so the failure output
        // shows the page and the exact offending box.
        outside_.push_back("page " + std::to_string(pageNumber_) + ": " + what + " from (" + std::to_string(left) +
                           ", " + std::to_string(top) + ") to (" + std::to_string(right) + ", " +
                           std::to_string(bottom) + ")");
    }

    // Only printableWidth and printableHeight are read from this copy of the metrics.
    PrintPageMetrics page_;
    testing::PrintRecording unused_;
    // The printer's own measure of text, as the printouts lay it out.
    RecordingPrintDevice measure_;
    // Set by Outside before each page is checked, and read by Box when it writes a message.
    int pageNumber_ = 0;
    // Collects the messages in the order found: by document, then page, then item kind.
    std::vector<std::string> outside_;
};

// ---- The printouts ------------------------------------------------------------

using Printout = std::function<void(PrintState& print, PrinterChooser& printers)>;

// The name goes into SCOPED_TRACE. print runs one whole print job against the print state and
// printer chooser it is handed.
struct NamedPrintout {
    const char* name;
    Printout print;
};

// The default databases a new program folder gets, read once.
struct DefaultTables {
    // Each table is reached through a unique_ptr. The session inventory printout passes their raw
    // pointers, taken with get(), into its InventoryStock.
    std::unique_ptr<MaltTable> malts = std::make_unique<MaltTable>();
    std::unique_ptr<HopTable> hops = std::make_unique<HopTable>();
    std::unique_ptr<YeastTable> yeasts = std::make_unique<YeastTable>();
    std::unique_ptr<WaterProfileTable> waters = std::make_unique<WaterProfileTable>();
    std::unique_ptr<ExtraTable> extras = std::make_unique<ExtraTable>();
    std::unique_ptr<StyleTable> bjcpStyles = std::make_unique<StyleTable>();

    // Writes the default databases into a temporary folder and reads each file back with
    // ReadDatabaseFile. The printouts therefore see the records as loaded from the files a new
    // program folder gets.
    DefaultTables()
    {
        testing::TempFolder folder;
        testing::WriteDefaultDatabases(folder.Path());
        ReadDatabaseFile(folder.File(kMaltDatabaseFileName), *malts);
        ReadDatabaseFile(folder.File(kHopDatabaseFileName), *hops);
        ReadDatabaseFile(folder.File(kYeastDatabaseFileName), *yeasts);
        ReadDatabaseFile(folder.File(kWaterProfileDatabaseFileName), *waters);
        ReadDatabaseFile(folder.File(kExtraDatabaseFileName), *extras);
        ReadDatabaseFile(folder.File(kBjcpStyleDatabaseFileName), *bjcpStyles);
    }
};

// A function-local static, built on the first call and shared by every later call. The lambdas
// call Tables() when they run instead of holding a copy.
const DefaultTables& Tables()
{
    static const DefaultTables tables;
    return tables;
}

// Starts from the test mash settings and sets grainUnits and hopUnits to 1. Every printout that
// takes settings gets these, so all of them print in the same units.
LiveSettings American()
{
    LiveSettings live = testing::MashSettings();
    live.grainUnits = 1;
    live.hopUnits = 1;
    return live;
}

// Own water, target and additions with every salt listed.
WaterChemistry SaltedWork()
{
    // Sodium, sulfate and chloride are set on the target only (sulfate also on the adjusted
    // water), so the other fields of those columns stay as constructed.
    WaterChemistry work;
    SetText(work.yourWater.name, "Home Tap");
    SetText(work.target.name, "Burton On Trent");
    work.yourWater.calcium = 50.0f;
    work.target.calcium = 295.0f;
    work.yoursPlusAdditions.calcium = 180.0f;
    work.yourWater.magnesium = 10.0f;
    work.target.magnesium = 45.0f;
    work.yoursPlusAdditions.magnesium = 30.0f;
    work.target.sodium = 55.0f;
    work.target.sulfate = 725.0f;
    work.yoursPlusAdditions.sulfate = 400.0f;
    work.target.chloride = 25.0f;
    work.yourWater.bicarbonate = 120.0f;
    work.target.bicarbonate = 300.0f;
    // Seven amounts in order; the seventh is zero, so the printouts meet one salt with no addition
    // beside six with amounts.
    work.saltAmounts = {2.5f, 1.25f, 0.5f, 0.25f, 0.75f, 1.0f, 0.0f};
    return work;
}

HopAgeingChart Cascade()
{
    // The stored alpha is computed by HopAlphaAfterStorage from the same numbers the chart fields
    // hold: 7.5 start, 14 months, 50 storage factor, 20 °C and multiplier 1. The chart's figure
    // therefore matches its inputs.
    HopAgeingChart c;
    c.name = "Cascade";
    c.startAlpha = 7.5f;
    c.storageFactor = 50.0f;
    c.months = 14;
    c.tempF = 68.0f;
    c.tempC = 20.0f;
    c.storedIn = 1;
    c.storageMultiplier = 1.0f;
    // The Celsius temperature, 20, is what enters the alpha calculation; tempF only mirrors it.
    c.adjustedAlpha = HopAlphaAfterStorage(7.5f, 14, 50.0f, 20.0f, 1.0f);
    c.monthRange = HopMonthRange(14);
    // The screen layout is set last, after every field it could depend on is filled.
    SetHopChartScreenLayout(c);
    return c;
}

// Six steps of every heat type, 20 minutes each: the decoction row is the
// widest, six legend rows take room below a chart, and the last minute
// label, 120, falls on the plot's right edge.
template <typename Mash>
void StepsOfEveryHeat(Mash& mash)
{
    // Infusion heats steps 0, 2 and 5, direct heat steps 1 and 4, and decoction step 3. Each step
    // starts at the temperature the previous one ends at, rising from 104 to 168. The template
    // serves any mash with a steps array of MashStepRecord and a stepCount.
    mash.steps[0] = testing::MashStep("Dough In", kMashHeatInfusion, 104, 104, 120, 1.25f, 12.5f);
    mash.steps[1] = testing::MashStep("Acid Rest", kMashHeatDirect, 104, 113, 0);
    mash.steps[2] = testing::MashStep("Protein Rest", kMashHeatInfusion, 113, 122, 200, 1.5f, 2.5f);
    mash.steps[3] = testing::MashStep("Decoction", kMashHeatDecoction, 122, 145, 212, 1.0f, 9.0f);
    mash.steps[4] = testing::MashStep("Saccharification", kMashHeatDirect, 145, 158, 0);
    mash.steps[5] = testing::MashStep("Mash Out", kMashHeatInfusion, 158, 168, 200, 1.6f, 6.0f);
    // Only the six filled steps get their rest. first(6) requires the steps array to hold at least
    // six entries.
    for (MashStepRecord& step : std::span(mash.steps).first(6))
        step.restMinutes = 15;
    // The count tells the charts and detail printouts how many of the array's steps are in use.
    mash.stepCount = 6;
}

// Gets its chart options and View() from ChartFixture. The constructor turns both spike options
// on, gives the simple schedule a multi-step mash with four rests, and fills both the recipe and
// designer mashes with the same six steps.
struct MashCharts : testing::ChartFixture {
    SimpleMashSchedule schedule;
    SimpleMashInfusionSpikes spikes;
    RecipeMash mash;
    DesignerMash designer;

    MashCharts()
    {
        options.showDecoctionSpikes = 1;
        options.showInfusionSpikes = 1;
        schedule.mashType = SimpleMashType::MultiStep;
        schedule.doughIn = {104, 10};
        schedule.proteinRest = {122, 20};
        schedule.saccharificationRest = {152, 60};
        schedule.mashOut = {168, 10};
        StepsOfEveryHeat(mash);
        StepsOfEveryHeat(designer);
    }
    // The chart points at this fixture's schedule and spikes, so the fixture must outlive the
    // returned chart. Its scale is computed only after every member it reads is set.
    SimpleMashChart Simple()
    {
        SimpleMashChart chart;
        chart.view = View();
        chart.schedule = &schedule;
        chart.spikes = &spikes;
        chart.recipeName = "Summer Pale Ale";
        ComputeSimpleMashChartScale(chart);
        return chart;
    }
    StepMashChart Recipe()
    {
        // Built from the fixture's view and six-step recipe mash, with its scale computed before
        // it is handed to the print call.
        const StepMashChart chart = RecipeStepMashChart(View(), mash);
        ComputeStepMashChartScale(chart);
        return chart;
    }
    StepMashChart Designer()
    {
        // Built from the designer mash, which holds the same six steps as the recipe mash, so the
        // two charts differ only in their source.
        const StepMashChart chart = DesignerStepMashChart(View(), designer);
        ComputeStepMashChartScale(chart);
        return chart;
    }
};

std::vector<NamedPrintout> Charts()
{
    // Each lambda builds its own fixtures when run, so nothing carries over from one paper to the
    // next.
    return {
        {"water chart",
         [](PrintState& p, PrinterChooser& o) {
             WaterChartScale scale;
             PrintWaterChart(p, o, SaltedWork(), scale);
         }},
        {"hop ageing chart", [](PrintState& p, PrinterChooser& o) { PrintHopDegradationChart(p, o, Cascade()); }},
        {"simple mash chart",
         [](PrintState& p, PrinterChooser& o) {
             // f stays alive until the print call returns, which the simple chart needs because it
             // points into f.
             MashCharts f;
             PrintSimpleMashChart(p, o, f.Simple());
         }},
        {"recipe step mash chart",
         [](PrintState& p, PrinterChooser& o) {
             MashCharts f;
             PrintRecipeMashChart(p, o, f.Recipe());
         }},
        {"mash designer chart",
         [](PrintState& p, PrinterChooser& o) {
             MashCharts f;
             PrintDesignerMashChart(p, o, f.Designer());
         }},
    };
}

std::vector<NamedPrintout> MashDetails()
{
    // Titled by the schedule's owner, the recipe or the brewing session.
    auto steps = [](uint8_t ownerIsRecipe) -> Printout {
        // The final argument passed is ownerIsRecipe == 0, so steps(1) prints with false and
        // steps(0) prints with true.
        return [ownerIsRecipe](PrintState& p, PrinterChooser& o) {
            // A fresh recipe and mash state are built for every run of the printout.
            auto r = std::make_unique<CurrentRecipe>();
            auto state = std::make_unique<MashState>();
            r->mashedGrainWeight = 10.0f;
            SetText(r->mash.name, "Decoction Schedule");
            // 12.5 and 3.125 are the same water in quarts and gallons (12.5 / 4 = 3.125), just as
            // the designer below gives them.
            r->mash.doughInWater = 12.5f;
            r->mash.doughInGallons = 3.125f;
            r->mash.grainTemp = 68;
            r->mash.thermalMass = 0.3f;
            StepsOfEveryHeat(r->mash);
            PrintRecipeMashDetails(p, o, *r, *state, American(), ownerIsRecipe == 0);
        };
    };
    auto designer = [](PrintState& p, PrinterChooser& o) {
        auto state = std::make_unique<MashState>();
        // The designer mash lives inside the MashState, and the print call is handed the whole
        // state.
        DesignerMash& d = state->designerMash;
        SetText(d.name, "Designed Decoction");
        d.grainWeight = 10.0f;
        d.waterQuarts = 12.5f;
        d.waterGallons = 3.125f;
        d.grainTemp = 68;
        d.thermalMass = 0.3f;
        StepsOfEveryHeat(d);
        PrintDesignerMashDetails(p, o, *state, 1, 1, American());
    };
    return {{"recipe step mash details", steps(1)},
            {"session step mash details", steps(0)},
            {"mash designer details", designer}};
}

std::vector<NamedPrintout> DatabaseLists()
{
    // Every list prints all count records of its default table, read through Tables() each time
    // the printout runs.
    return {
        {"malt list",
         [](PrintState& p, PrinterChooser& o) {
             PrintMaltList(p, o, *Tables().malts, Tables().malts->count, 0, 1, American());
         }},
        {"hop list",
         [](PrintState& p, PrinterChooser& o) {
             PrintHopList(p, o, *Tables().hops, Tables().hops->count, 0, 1, American());
         }},
        {"yeast list",
         [](PrintState& p, PrinterChooser& o) {
             PrintYeastList(p, o, *Tables().yeasts, Tables().yeasts->count, 0, 1);
         }},
        {"extras list",
         [](PrintState& p, PrinterChooser& o) {
             PrintExtraList(p, o, *Tables().extras, Tables().extras->count, 0, 1);
         }},
        {"water profile list",
         [](PrintState& p, PrinterChooser& o) {
             PrintWaterProfileList(p, o, *Tables().waters, Tables().waters->count);
         }},
        {"style list",
         [](PrintState& p, PrinterChooser& o) {
             PrintStyleList(p, o, *Tables().bjcpStyles, Tables().bjcpStyles->count, American());
         }},
    };
}

// Every record of a default database, each a print job of its own.
template <typename Record, typename PrintOne>
Printout EachOf(const DatabaseTable<Record>& table, PrintOne printOne)
{
    // The table is captured by reference, so it must outlive the Printout; the default and filled
    // tables are function statics and do. A table whose Used() yields nothing prints no document,
    // which the tests' ASSERT on documents would catch.
    return [&table, printOne](PrintState& p, PrinterChooser& o) {
        for (const Record& record : table.Used())
            printOne(p, o, record);
    };
}

std::vector<NamedPrintout> DatabaseDetails()
{
    // t refers to the static tables, so the references EachOf keeps into it stay valid after this
    // function returns.
    const DefaultTables& t = Tables();
    return {
        {"malt detail",
         EachOf(*t.malts, [](PrintState& p, PrinterChooser& o, const MaltRecord& r) {
             PrintMaltDetail(p, o, r, American());
         })},
        {"hop detail",
         EachOf(*t.hops, [](PrintState& p, PrinterChooser& o, const HopRecord& r) { PrintHopDetail(p, o, r); })},
        {"yeast detail",
         EachOf(*t.yeasts, [](PrintState& p, PrinterChooser& o, const YeastRecord& r) { PrintYeastDetail(p, o, r); })},
        {"water profile detail", EachOf(*t.waters, [](PrintState& p, PrinterChooser& o, const WaterProfileRecord& r) {
             PrintWaterProfileDetail(p, o, r);
         })},
        {"extra detail",
         EachOf(*t.extras, [](PrintState& p, PrinterChooser& o, const ExtraRecord& r) { PrintExtraDetail(p, o, r); })},
        {"style detail", EachOf(*t.bjcpStyles, [](PrintState& p, PrinterChooser& o, const StyleRecord& r) {
             PrintStyleDetail(p, o, r, American());
         })},
    };
}

std::vector<NamedPrintout> Calculators()
{
    return {
        {"alcohol calculator",
         [](PrintState& p, PrinterChooser& o) {
             // Alcohol, boil-off, carbonation, refractometer, units and hydrometer printouts take
             // their states as literals or default-constructed values, so each run prints the same
             // figures.
             PrintAlcoholCalculator(p, o, American(), AlcoholCalculatorState{1.062f, 1.012f, 15.2f, 3.1f});
         }},
        {"boil-off calculator",
         [](PrintState& p, PrinterChooser& o) { PrintBoilOff(p, o, BoilOffState{}, 24.6f, 3.8f, American()); }},
        {"carbonation calculator",
         [](PrintState& p, PrinterChooser& o) { PrintCarbonationCalculator(p, o, CarbonationInputs{}, American()); }},
        {"dilution calculator",
         [](PrintState& p, PrinterChooser& o) {
             // The litres figure is derived from the same default state that is printed, so the
             // two agree.
             const DilutionState s;
             PrintDilution(p, o, s, LitresOf(s), American());
         }},
        {"IBU calculator",
         [](PrintState& p, PrinterChooser& o) {
             // The calculator state's ounces and the hop's amount are both 1.5, so the two inputs
             // describe the same addition.
             IbuCalculatorState state;
             state.batchSize = 5.0f;
             state.wortBoiled = 6.5f;
             state.ounces = 1.5f;
             IbuWorkFactors factors{0.77f, 1.038f, 1.0f, 1.0f, 1.0f, 0.25f};
             RecipeHopEntry hop;
             SetText(hop.hop.name, "Northern Brewer");
             hop.alphaUsed = 8.5f;
             hop.amount = 1.5f;
             hop.boilMinutes = 60;
             PrintIbuCalculator(p, o, state, factors, hop, American());
         }},
        {"refractometer wort gravity",
         [](PrintState& p, PrinterChooser& o) {
             // Only this refractometer printout is handed a session, so it is the one that prints
             // with the session's header lines.
             const RefractPrintSession session{"Kettrel Brewing Session", "Brewed 03/14/2004 - Summer Pale Ale"};
             PrintRefractWortGravity(p, o, American(), RefractWortValues{1.052f, 12.9f, {13.1f, 0.0f, 0.0f}}, &session);
         }},
        {"refractometer fermenting gravity",
         [](PrintState& p, PrinterChooser& o) {
             PrintRefractFermentingGravity(p, o, American(), RefractFermentingValues{});
         }},
        {"refractometer alcohol",
         [](PrintState& p, PrinterChooser& o) { PrintRefractAlcohol(p, o, American(), RefractAlcoholValues{}); }},
        {"time line",
         [](PrintState& p, PrinterChooser& o) {
             // Four entries, each with a comment of a different length. The longest, about the
             // sparge water heater, tests how wide a comment column can run.
             TimeLine line;
             const char* comments[] = {"Mash in at 152 F", "Start the recirculation and the sparge water heater",
                                       "Boil begins: add the bittering hops", "Flame out, whirlpool and chill"};
             line.count = 4;
             for (int32_t i = 0; i < line.count; ++i) {
                 // Stamps run 3690 seconds apart (an hour, a minute and a half): offsets 0, 3690,
                 // 7380 and 11070 from a fixed start, so every run prints the same distinct times.
                 line.entries[static_cast<std::size_t>(i)].stamp = 1700000000 + i * 3690;
                 SetText(line.entries[static_cast<std::size_t>(i)].comment, comments[i]);
             }
             PrintTimeLine(p, o, line);
         }},
        {"units conversions",
         [](PrintState& p, PrinterChooser& o) { PrintConversions(p, o, UnitsCalculatorState{}, American()); }},
        {"hydrometer correction",
         [](PrintState& p, PrinterChooser& o) {
             PrintHydrometerCorrection(p, o, American(), HydrometerReading{1.052f, 150.0f, 65.6f, 1.073f},
                                       HydrometerVariant::Calculator);
         }},
        {"strike water",
         [](PrintState& p, PrinterChooser& o) {
             PrintStrikeWaterCalculation(p, o, American(), 152.0f, 68.0f, 11.0f, 14.0f, 166.5f, 0.3f, true);
         }},
    };
}

std::vector<NamedPrintout> Water()
{
    return {
        {"water adjustment",
         [](PrintState& p, PrinterChooser& o) {
             // The four volumes come in pairs that agree in gallons and quarts: 5 and 20, then 4
             // and 16.
             PrintWaterAdjustment(p, o, SaltedWork(), WaterWorkVolumes{5.0f, 20.0f, 4.0f, 16.0f}, false, American());
         }},
        {"session water adjustment",
         [](PrintState& p, PrinterChooser& o) {
             CurrentSession session;
             // The sparge volume is given in both gallons and quarts (4 × 4 = 16), matching each
             // other.
             session.spargeGallons = 4.0f;
             session.spargeQuarts = 16.0f;
             PrintSessionWaterAdjustment(p, o, SaltedWork(), 3.5f, session, false, American());
         }},
        {"regional matching", [](PrintState& p, PrinterChooser& o) { PrintRegionalMatching(p, o, SaltedWork()); }},
        {"session regional matching",
         [](PrintState& p, PrinterChooser& o) { PrintSessionRegionalMatching(p, o, SaltedWork()); }},
        {"water needed",
         [](PrintState& p, PrinterChooser& o) {
             // The print is handed references into the program state's settings, results and
             // recipe. The state is held in this lambda until the call returns.
             auto state = std::make_unique<ProgramState>();
             state->liveSettings = American();
             state->recipe.recipeType = kRecipeAllGrain;
             // A local copy of the example brew record is what the printout reads.
             WaterUsageRecord record = testing::ExampleBrew();
             PrintWaterNeeded(p, o, {state->liveSettings, state->waterNeededResults, state->recipe}, record, 1);
         }},
        {"session water needed",
         [](PrintState& p, PrinterChooser& o) {
             auto state = std::make_unique<ProgramState>();
             state->liveSettings = American();
             state->recipe.recipeType = kRecipeAllGrain;
             // The session's water usage is both stored in the state and passed separately, and
             // they are the same record.
             state->session.waterUsage = testing::ExampleBrew();
             PrintSessionWaterNeeded(p, o, {state->liveSettings, state->waterNeededResults, state->recipe},
                                     state->session.waterUsage);
         }},
    };
}

// The report fixtures with every section and both charts on, the charts
// filled and with their spikes.
testing::RecipeReportFixture WithCharts(testing::RecipeReportFixture f)
{
    // Takes the fixture by value, turns on the mash graph, notes and awards, solid fill and both
    // spike options, and returns the changed copy. The caller's fixture is left untouched.
    for (const RecipePrintOption o : {kRecipeMashGraph, kRecipeNotesAndAwards, kRecipeSolidFill,
                                      kRecipeDecoctionSpikes, kRecipeInfusionSpikes})
        f.options.options[o] = 1;
    return f;
}

testing::SessionReportFixture SessionOf(testing::RecipeReportFixture base)
{
    // Starts from the home simple-mash session and puts the given recipe fixture in place of its
    // own. Only the session fixture's recipe notes are put back into the new recipe.
    testing::SessionReportFixture f = testing::UsHomeSimpleMashSession();
    const testing::RecipeReportFixture own = f.base;
    f.base = std::move(base);
    f.base.recipe.notes = own.recipe.notes;
    // Every session option is turned on, then the five listed ones are turned off again, so only
    // those five stay out of the printout.
    f.options.options.fill(1);
    for (const SessionPrintOption o : {kSessionAsCompetitionForm, kSessionExportToTextFile,
                                       kSessionAsCompetitionLabels, kSessionExportToHtmlFile, kSessionCopyToClipboard})
        f.options.options[o] = 0;
    f.options.graphScale = 1.0f;
    // The session's working simple mash is copied from the new recipe, so session and recipe mash
    // sections print the same schedule.
    f.workingSimpleMash = f.base.recipe.simpleMash;
    return f;
}

// Holds default chart options and the built-in colour table, which the constructor fills. Each
// print lambda declares one and keeps it until the report call returns.
struct ReportCharts {
    MashChartOptions chartOptions;
    ColorTable colours;
    ReportCharts() { InitBuiltinColorTable(colours.entries); }
    RecipeChartSources Sources() const { return RecipeChartSources{chartOptions, colours}; }
};

Printout RecipePrintout(testing::RecipeReportFixture (*make)())
{
    // Each run builds a fresh fixture through make, so papers never share state. Scale is set
    // before PrintBegin and headers are cleared after it, then the recipe is printed. If
    // PrintBegin answers 0, nothing further is printed.
    return [make](PrintState& p, PrinterChooser& o) {
        testing::RecipeReportFixture f = WithCharts(make());
        const ReportCharts charts;
        PrintSetScale(p, f.options.graphScale);
        if (PrintBegin(p, o) == 0)
            return;
        PrintClearHeaders(p);
        PrintRecipe(f.Sources(), charts.Sources(), p, kReportFromRecipeWindow);
    };
}

Printout SessionPrintout(testing::RecipeReportFixture (*make)())
{
    return [make](PrintState& p, PrinterChooser& o) {
        // The session fixture wraps the recipe fixture with charts on, then printing follows the
        // same begin sequence as the recipe printout.
        testing::SessionReportFixture f = SessionOf(WithCharts(make()));
        const ReportCharts charts;
        PrintSetScale(p, f.options.graphScale);
        if (PrintBegin(p, o) == 0)
            return;
        PrintClearHeaders(p);
        PrintSession(f.Sources(), charts.Sources(), p);
    };
}

std::vector<NamedPrintout> Reports()
{
    return {
        {"recipe printout, simple mash", RecipePrintout(testing::UsHomeAllGrain)},
        {"recipe printout, step mash", RecipePrintout(testing::MetricProStepMash)},
        {"recipe printout, extract", RecipePrintout(testing::ExtractWithEmptyLists)},
        {"session printout, simple mash", SessionPrintout(testing::UsHomeAllGrain)},
        {"session printout, step mash", SessionPrintout(testing::MetricProStepMash)},
        {"recipe competition form",
         [](PrintState& p, PrinterChooser& o) {
             // The competition forms get the print state and chooser through FormPrintPorts with
             // scale 1.0 and are not preceded by PrintBegin here.
             testing::RecipeReportFixture f = WithCharts(testing::MetricProStepMash());
             const testing::CompetitionFixture competition = testing::SpringFling();
             const CurrentSession session = testing::SimpleSession();
             const ReportCharts charts;
             // The competition details are tied to a session through Sources(session); the recipe
             // form uses the simple test session.
             PrintRecipeCompetitionForm(f.Sources(), charts.Sources(), competition.Sources(session),
                                        FormPrintPorts{p, o, 1.0f}, kReportFromRecipeWindow);
         }},
        {"session competition form",
         [](PrintState& p, PrinterChooser& o) {
             testing::SessionReportFixture f = SessionOf(WithCharts(testing::UsHomeAllGrain()));
             const testing::CompetitionFixture competition = testing::SpringFling();
             const ReportCharts charts;
             // The session form ties the competition to the fixture's own session rather than a
             // separate one.
             PrintSessionCompetitionForm(f.Sources(), charts.Sources(), competition.Sources(f.session),
                                         FormPrintPorts{p, o, 1.0f});
         }},
        {"competition labels",
         [](PrintState& p, PrinterChooser& o) {
             // The labels take the plain fixture, with no chart options turned on.
             const testing::RecipeReportFixture f = testing::UsHomeAllGrain();
             const testing::CompetitionFixture competition = testing::SpringFling();
             const CurrentSession session = testing::SimpleSession();
             PrintCompetitionLabels(f.recipe, competition.Sources(session), LabelsOf{true, 0}, p, o, 1.0f);
         }},
    };
}

std::vector<NamedPrintout> SessionPages()
{
    return {
        {"fermentation details",
         [](PrintState& p, PrinterChooser& o) {
             // Each session page builds a fresh session fixture when it runs, so pages never see
             // each other's changes.
             testing::SessionReportFixture f = testing::UsHomeSimpleMashSession();
             PrintFermentationDetails(p, o, f.base.recipe, f.session, f.session.fermentation, f.base.live);
         }},
        {"bottling details",
         [](PrintState& p, PrinterChooser& o) {
             testing::SessionReportFixture f = testing::UsHomeSimpleMashSession();
             PrintBottlingDetails(p, o, f.base.recipe, f.session, f.session.bottling, f.base.live);
         }},
        {"session notes",
         [](PrintState& p, PrinterChooser& o) {
             testing::SessionReportFixture f = testing::UsHomeSimpleMashSession();
             PrintSessionNotes(p, o, f.base.recipe, f.session, f.session.notes, f.base.live);
         }},
        {"session mash details",
         [](PrintState& p, PrinterChooser& o) {
             testing::SessionReportFixture f = testing::UsHomeSimpleMashSession();
             PrintMashDetails(p, o, f.base.recipe, f.base.recipe.simpleMash, f.session, kMashDetailsFromSession,
                              f.base.live);
         }},
        {"session inventory",
         [](PrintState& p, PrinterChooser& o) {
             testing::SessionReportFixture f = testing::UsHomeSimpleMashSession();
             const DefaultTables& t = Tables();
             // The stock refers to the static default tables through raw pointers, which stay
             // valid for the whole test run.
             const InventoryStock stock{t.malts.get(), t.hops.get(), t.extras.get(), t.yeasts.get()};
             // HBU display is switched on only for the inventory page.
             f.base.live.showHbu = 1;
             PrintSessionInventory(p, o, f.base.recipe, f.session, stock, f.base.live);
         }},
        {"mash efficiency",
         [](PrintState& p, PrinterChooser& o) {
             testing::SessionReportFixture f = testing::UsHomeSimpleMashSession();
             // Efficiency is printed with default-constructed water results; nothing computes them
             // first.
             WaterNeededResults results;
             PrintMashEfficiency(p, o, f.base.recipe, f.session, results, f.base.live);
         }},
        {"pre-boil",
         [](PrintState& p, PrinterChooser& o) {
             testing::RecipeReportFixture f = testing::UsHomeAllGrain();
             // The pre-boil page uses the plain recipe fixture and its evaporation rate, not a
             // session.
             PrintPreBoilCalculation(p, o, f.recipe, f.live, f.evaporationRate);
         }},
        {"session pre-boil",
         [](PrintState& p, PrinterChooser& o) {
             testing::SessionReportFixture f = testing::UsHomeSimpleMashSession();
             WaterNeededResults results;
             PrintSessionPreBoilCalculation(p, o, f.base.recipe, f.session, results, f.base.live);
         }},
    };
}

std::vector<NamedPrintout> AllPrintouts()
{
    std::vector<NamedPrintout> all;
    // Groups are appended in this order, so the trace names printouts in a steady sequence from
    // chart to session page.
    for (auto group : {Charts(), MashDetails(), DatabaseLists(), DatabaseDetails(), Calculators(), Water(), Reports(),
                       SessionPages()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

TEST(PrintoutsOnPaper, EveryPrintoutStaysInsideThePrintableArea)
{
    // Every printout is run once per paper from Papers(), each time with a fresh chooser set to
    // that paper's metrics and a fresh PrintState.
    for (const NamedPrintout& printout : AllPrintouts()) {
        for (const Paper& paper : Papers()) {
            SCOPED_TRACE(std::string(printout.name) + " on " + paper.name);
            RecordingPrinterChooser printers;
            printers.page = paper.page;
            PrintState print;
            printout.print(print, printers);
            // An ASSERT stops the whole test at the first printout that records no document, so
            // later printouts are not checked in that run.
            ASSERT_FALSE(printers.recording.documents.empty());
            // Every recorded document must have been ended and hold at least one page.
            for (const testing::RecordedDocument& document : printers.recording.documents) {
                EXPECT_TRUE(document.ended);
                EXPECT_FALSE(document.pages.empty());
            }
            // problems holds what the recording device flagged during the job; any entry fails the
            // printout.
            EXPECT_TRUE(printers.recording.problems.empty());
            const std::vector<std::string> outside = PageBounds(paper.page).Outside(printers.recording);
            std::string listed;
            // At most eight messages are listed, while the stream reports the full count.
            for (std::size_t i = 0; i < outside.size() && i < 8; ++i)
                listed += "\n  " + outside[i];
            EXPECT_TRUE(outside.empty()) << outside.size() << " drawn outside:" << listed;
        }
    }
}

// ---- Texts as long as their fields take -----------------------------------------

// Ordinary words of a brewer's notes; none longer than twelve letters, so
// that a field can always be filled to its last character.
constexpr const char* kWords[] = {
    "Crisp",    "malty",   "finish",  "with",      "a",         "gentle",   "floral",   "aroma",   "and",
    "notes",    "of",      "citrus",  "peel,",     "pine",      "resin",    "honey.",   "Brewed",  "for",
    "pale",     "ales",    "bitters", "and",       "lagers",    "that",     "need",     "clean",   "bitterness;",
    "ferments", "dry",     "at",      "cellar",    "warmth,",   "clears",   "quickly",  "after",   "three",
    "weeks.",   "Mash",    "thin",    "sparge",    "slowly",    "under",    "steady",   "heat",    "then",
    "boil",     "hard",    "before",  "adding",    "late",      "kettle",   "hops.",    "Biscuit", "toffee",
    "bread",    "crust",   "flavours", "balance",  "earthy",    "spicy",    "grassy",   "tones.",  "Smooth",
};
// A word of each length from one letter to twelve, to close a field.
constexpr const char* kClosingWords[] = {"a",     "an",      "ale",      "malt",      "hops",       "yeast",
                                         "barley", "brewing", "aromatic", "fermented", "caramelized",
                                         "conditioning"};

// A text of exactly `length` characters: words from the list (starting at
// `seed`) with a blank between them.
std::string Sentence(std::size_t length, std::size_t seed)
{
    std::string text;
    // Words are taken in turn from kWords, starting at seed and wrapping around, while the next
    // word and its blank still fit. The first word that does not fit ends the loop, even if a
    // shorter later one would. Because text grows each pass, the loop always ends.
    for (std::size_t i = seed;; ++i) {
        const std::string word = kWords[i % std::size(kWords)];
        const std::size_t needed = (text.empty() ? 0 : 1) + word.size();
        if (text.size() + needed > length)
            break;
        if (!text.empty())
            text += ' ';
        text += word;
    }
    // What remains is closed with a period for one character, or a blank and a closing word for
    // more. Sentence(10, 0) takes "Crisp", cannot add " malty" (11 > 10), has 5 left, and adds "
    // malt", giving "Crisp malt". Sentence(0, seed) is empty.
    const std::size_t left = length - text.size();
    if (left == 1)
        text += '.';
    else if (left > 1)
        text += std::string(" ") + kClosingWords[left - 2];
    return text;
}

// Fills the field to its capacity and answers the text.
template <std::size_t N>
std::string Fill(FixedText<N>& field, std::size_t seed)
{
    // The text is N - 1 characters long for a FixedText<N>. The returned string is what the tests
    // later look for on the paper, and the seed picks the starting word, so fields with different
    // seeds read differently.
    const std::string text = Sentence(N - 1, seed);
    SetText(field, text);
    return text;
}

// Begins with ten wide W's, so it takes far more width than ordinary letters of the same count.
constexpr char kLongHopName[] = "WWWWWWWWWW Extremely Long Hop Variety Name For Testing";

// A printout of filled fixtures with the field texts it prints.
struct FilledPrintout {
    std::string name;
    Printout print;
    // Every word of each text must appear on the paper in order. An empty list leaves only the
    // bounds and overlap checks.
    std::vector<std::string> fields;
    // A list: its rows stand under its column headings.
    bool underHeadings = false;
};

// Tables of a few records each, every text field full.
struct FilledTables {
    std::unique_ptr<MaltTable> malts = std::make_unique<MaltTable>();
    std::unique_ptr<HopTable> hops = std::make_unique<HopTable>();
    std::unique_ptr<YeastTable> yeasts = std::make_unique<YeastTable>();
    std::unique_ptr<WaterProfileTable> waters = std::make_unique<WaterProfileTable>();
    std::unique_ptr<ExtraTable> extras = std::make_unique<ExtraTable>();
    std::unique_ptr<StyleTable> styles = std::make_unique<StyleTable>();
    // Per record, the fields its list row and its detail print.
    std::vector<std::vector<std::string>> maltList, maltDetail, hopList, hopDetail, yeastList, yeastDetail,
        waterList, waterDetail, extraList, extraDetail, styleList, styleDetail;

    FilledTables()
    {
        // Three records per table, with seeds 0, 7 and 14. Each field adds its own offset to the
        // record's seed, so neighbouring fields start at different words.
        constexpr int kRecords = 3;
        for (int i = 0; i < kRecords; ++i) {
            const std::size_t seed = static_cast<std::size_t>(i) * 7;
            MaltRecord& m = malts->slots[static_cast<std::size_t>(i)];
            // Malt and hop types run 1 to 3, while yeast, extra and style types run 0 to 2.
            m.type = static_cast<uint8_t>(1 + i);
            m.potential = 1.036f;
            m.color = 3.5f;
            m.stock = 12.5f;
            const std::string maltName = Fill(m.name, seed);
            maltList.push_back({maltName});
            maltDetail.push_back({maltName, Fill(m.supplier, seed + 1), Fill(m.origin, seed + 2),
                                  Fill(m.useFor, seed + 3), Fill(m.comment, seed + 4)});

            HopRecord& h = hops->slots[static_cast<std::size_t>(i)];
            h.type = static_cast<uint8_t>(1 + i);
            h.alpha = 12.75f;
            h.stock = 16.0f;
            h.viabilityAndForm = static_cast<uint8_t>(0x21);
            std::string hopName = Fill(h.name, seed);
            // The first hop's filled name is replaced by the long name, and hopName is updated, so
            // the list and detail checks look for the long name.
            if (i == 0) {
                hopName = kLongHopName;
                SetText(h.name, hopName);
            }
            const std::string origin = Fill(h.origin, seed + 1);
            hopList.push_back({hopName, origin});
            hopDetail.push_back({hopName, origin, Fill(h.bestFor, seed + 2), Fill(h.tastes, seed + 3),
                                 Fill(h.substitutes, seed + 4)});

            YeastRecord& y = yeasts->slots[static_cast<std::size_t>(i)];
            y.type = static_cast<uint8_t>(i);
            y.package = 1;
            y.stock = 2.0f;
            y.attenuationLow = 70;
            y.attenuationHigh = 78;
            y.optimumTemp = 68.0f;
            // Lab, catalogue number and name make up the list row. The detail adds flavours and
            // comment after them.
            const std::vector<std::string> yeastNames = {Fill(y.lab, seed), Fill(y.catalogNumber, seed + 1),
                                                         Fill(y.name, seed + 2)};
            yeastList.push_back(yeastNames);
            yeastDetail.push_back(yeastNames);
            yeastDetail.back().push_back(Fill(y.flavors, seed + 3));
            yeastDetail.back().push_back(Fill(y.comment, seed + 4));

            WaterProfileRecord& w = waters->slots[static_cast<std::size_t>(i)];
            w.calcium = 295.0f;
            const std::string waterName = Fill(w.name, seed);
            waterList.push_back({waterName});
            waterDetail.push_back({waterName, Fill(w.knownFor, seed + 1)});

            ExtraRecord& e = extras->slots[static_cast<std::size_t>(i)];
            e.type = static_cast<uint8_t>(i);
            e.measure = 1;
            e.stock = 250.0f;
            const std::string extraName = Fill(e.name, seed);
            const std::string useIn = Fill(e.useIn, seed + 1);
            extraList.push_back({extraName, useIn});
            extraDetail.push_back({extraName, useIn, Fill(e.comment, seed + 2)});

            StyleRecord& st = styles->slots[static_cast<std::size_t>(i)];
            st.categoryNumber = 10 + i;
            // Styles get categories 10 to 12 and sub-category letters A to C.
            st.subCategoryLetter[0] = static_cast<char>('A' + i);
            st.type = static_cast<uint8_t>(i);
            const std::string category = Fill(st.categoryName, seed);
            const std::string style = Fill(st.styleName, seed + 1);
            styleList.push_back({category, style});
            styleDetail.push_back({category, style, Fill(st.colorNote, seed + 2), Fill(st.maltNote, seed + 3),
                                   Fill(st.hopNote, seed + 4), Fill(st.yeastNote, seed + 5),
                                   Fill(st.examples, seed + 6)});
        }
        // Counts are set after every slot is filled. The list printouts below pass 3 directly as
        // the number of records.
        malts->count = hops->count = yeasts->count = waters->count = extras->count = styles->count = kRecords;
    }
};

const FilledTables& Filled()
{
    // Built once on first use and shared by every filled printout and field list.
    static const FilledTables tables;
    return tables;
}

std::vector<std::string> Joined(const std::vector<std::vector<std::string>>& perRecord)
{
    // Flattens the per-record lists in record order. MissingFields only asks that each text appear
    // somewhere, so the order does not matter to the check.
    std::vector<std::string> all;
    for (const auto& fields : perRecord)
        all.insert(all.end(), fields.begin(), fields.end());
    return all;
}

std::vector<FilledPrintout> FilledDatabasePrintouts()
{
    const FilledTables& t = Filled();
    // List printouts carry underHeadings true and also get the column check. Detail printouts
    // leave it false. The lambdas reach the tables through Filled(), the same static t refers to.
    return {
        {"malt list",
         [](PrintState& p, PrinterChooser& o) { PrintMaltList(p, o, *Filled().malts, 3, 0, 1, American()); },
         Joined(t.maltList), true},
        {"hop list", [](PrintState& p, PrinterChooser& o) { PrintHopList(p, o, *Filled().hops, 3, 0, 1, American()); },
         Joined(t.hopList), true},
        {"yeast list", [](PrintState& p, PrinterChooser& o) { PrintYeastList(p, o, *Filled().yeasts, 3, 0, 1); },
         Joined(t.yeastList), true},
        {"extras list", [](PrintState& p, PrinterChooser& o) { PrintExtraList(p, o, *Filled().extras, 3, 0, 1); },
         Joined(t.extraList), true},
        {"water profile list",
         [](PrintState& p, PrinterChooser& o) { PrintWaterProfileList(p, o, *Filled().waters, 3); },
         Joined(t.waterList), true},
        {"style list",
         [](PrintState& p, PrinterChooser& o) { PrintStyleList(p, o, *Filled().styles, 3, American()); },
         Joined(t.styleList), true},
        {"malt detail", EachOf(*t.malts, [](PrintState& p, PrinterChooser& o, const MaltRecord& r) {
             PrintMaltDetail(p, o, r, American());
         }),
         Joined(t.maltDetail)},
        {"hop detail",
         EachOf(*t.hops, [](PrintState& p, PrinterChooser& o, const HopRecord& r) { PrintHopDetail(p, o, r); }),
         Joined(t.hopDetail)},
        {"yeast detail",
         EachOf(*t.yeasts, [](PrintState& p, PrinterChooser& o, const YeastRecord& r) { PrintYeastDetail(p, o, r); }),
         Joined(t.yeastDetail)},
        {"water profile detail", EachOf(*t.waters, [](PrintState& p, PrinterChooser& o, const WaterProfileRecord& r) {
             PrintWaterProfileDetail(p, o, r);
         }),
         Joined(t.waterDetail)},
        {"extra detail",
         EachOf(*t.extras, [](PrintState& p, PrinterChooser& o, const ExtraRecord& r) { PrintExtraDetail(p, o, r); }),
         Joined(t.extraDetail)},
        {"style detail", EachOf(*t.styles, [](PrintState& p, PrinterChooser& o, const StyleRecord& r) {
             PrintStyleDetail(p, o, r, American());
         }),
         Joined(t.styleDetail)},
    };
}

// A recipe with an 85-character name (the whole field, as a file may hold
// it) and every ingredient, note and award text full.
struct FilledRecipe {
    testing::RecipeReportFixture fixture;
    std::vector<std::string> fields;

    // WithCharts turns on the chart and notes options before any field is filled.
    explicit FilledRecipe(testing::RecipeReportFixture base) : fixture(WithCharts(std::move(base)))
    {
        CurrentRecipe& r = fixture.recipe;
        const std::string name = Sentence(r.name.size(), 3);
        // The name is copied byte by byte, not through SetText, so every character of the array
        // holds text.
        std::copy(name.begin(), name.end(), r.name.begin());
        fields.push_back(name);
        // Only the grains, hops and extras in use are filled. The seed is the number of fields so
        // far, so the name is seed 3, the first grain seed 1, the next seed 2, and so on.
        for (RecipeGrainEntry& g : std::span(r.grains).first(static_cast<std::size_t>(r.grainCount)))
            fields.push_back(Fill(g.malt.name, fields.size()));
        for (RecipeHopEntry& h : std::span(r.hops).first(static_cast<std::size_t>(r.hopCount)))
            fields.push_back(Fill(h.hop.name, fields.size()));
        for (RecipeExtraEntry& e : std::span(r.extras).first(static_cast<std::size_t>(r.extraCount)))
            fields.push_back(Fill(e.extra.name, fields.size()));
        // Notes and awards use fixed seeds 11 and 12, apart from the ingredient seeds.
        fields.push_back(Fill(r.notes, 11));
        fields.push_back(Fill(r.awards, 12));
    }
};

Printout FilledRecipePrintout(testing::RecipeReportFixture (*make)())
{
    // Follows the same begin, header and print sequence as RecipePrintout, but over the filled
    // fixture, rebuilt on every run.
    return [make](PrintState& p, PrinterChooser& o) {
        FilledRecipe f(make());
        const ReportCharts charts;
        PrintSetScale(p, f.fixture.options.graphScale);
        if (PrintBegin(p, o) == 0)
            return;
        PrintClearHeaders(p);
        PrintRecipe(f.fixture.Sources(), charts.Sources(), p, kReportFromRecipeWindow);
    };
}

// The session of a filled recipe, its brewers and notes full too.
struct FilledSession {
    testing::SessionReportFixture fixture;
    std::vector<std::string> fields;

    explicit FilledSession(testing::RecipeReportFixture (*make)())
    {
        FilledRecipe recipe(make());
        // SessionOf puts the session fixture's own notes back into the recipe, which would drop
        // the filled notes. The next statement restores them.
        fixture = SessionOf(recipe.fixture);
        fields = recipe.fields;
        // The session keeps its recipe's notes full as well.
        fixture.base.recipe.notes = recipe.fixture.recipe.notes;
        CurrentSession& s = fixture.session;
        // Head and assistant brewer use seeds 21 and 22. The notes continue from 23.
        fields.push_back(Fill(s.headBrewer, 21));
        fields.push_back(Fill(s.assistantBrewer, 22));
        // As long as the notes page takes them.
        for (int i = 0; i < kSessionNoteSlots - 1; ++i) {
            // Only kSessionNoteSlots - 1 slots are filled, and the last keeps whatever the fixture
            // holds. The note texts are pushed last into fields, which FilledSessionPages relies
            // on when it takes the tail.
            fields.push_back(Sentence(SessionNotesForm::kNoteCharacters, 23 + static_cast<std::size_t>(i)));
            SetText(s.notes.slots[static_cast<std::size_t>(i)], fields.back());
        }
    }
};

std::vector<FilledPrintout> FilledReports()
{
    std::vector<FilledPrintout> out;
    using Make = testing::RecipeReportFixture (*)();
    // Both fixture makers are run through the recipe printout and the session printout, giving
    // four filled reports.
    const std::pair<const char*, Make> kinds[] = {{"simple mash", testing::UsHomeAllGrain},
                                                  {"step mash", testing::MetricProStepMash}};
    for (const auto& [name, make] : kinds) {
        // The field texts come from a separate FilledRecipe. Its construction is deterministic, so
        // they match what the print lambda builds for itself.
        out.push_back({std::string("recipe printout, ") + name, FilledRecipePrintout(make),
                       FilledRecipe(make()).fields});
        out.push_back({std::string("session printout, ") + name,
                       [make = make](PrintState& p, PrinterChooser& o) {
                           FilledSession f(make);
                           const ReportCharts charts;
                           PrintSetScale(p, f.fixture.options.graphScale);
                           if (PrintBegin(p, o) == 0)
                               return;
                           PrintClearHeaders(p);
                           PrintSession(f.fixture.Sources(), charts.Sources(), p);
                       },
                       FilledSession(make).fields});
    }
    return out;
}

// The brewer's competition details, every field full.
std::pair<testing::CompetitionFixture, std::vector<std::string>> FilledCompetition()
{
    testing::CompetitionFixture f = testing::SpringFling();
    CompetitionSettings& c = f.competition;
    // Address, both phones, email and club get seeds 31 to 35. The returned fixture carries the
    // filled competition settings by value.
    std::vector<std::string> fields = {Fill(c.address, 31), Fill(c.daytimePhone, 32), Fill(c.eveningPhone, 33),
                                       Fill(c.emailAddress, 34), Fill(c.brewClub, 35)};
    return {f, fields};
}

// The session pages with the brewers, notes and the recipe name full.
std::vector<FilledPrintout> FilledSessionPages()
{
    // Wraps a print call into a Printout that builds a fresh filled session on every run and hands
    // it the fixture.
    auto filled = [](auto print) {
        return [print](PrintState& p, PrinterChooser& o) {
            FilledSession f(testing::UsHomeAllGrain);
            print(p, o, f.fixture);
        };
    };
    // The fields are built once here from an identical FilledSession, so they match what each run
    // prints.
    const std::vector<std::string> fields = FilledSession(testing::UsHomeAllGrain).fields;
    // The notes are the last kSessionNoteSlots - 1 fields, because FilledSession pushes them after
    // every other text.
    const std::vector<std::string> notes(fields.end() - (kSessionNoteSlots - 1), fields.end());
    return {
        {"filled session notes",
         filled([](PrintState& p, PrinterChooser& o, testing::SessionReportFixture& f) {
             PrintSessionNotes(p, o, f.base.recipe, f.session, f.session.notes, f.base.live);
         }),
         notes},
        {"filled fermentation details",
         filled([](PrintState& p, PrinterChooser& o, testing::SessionReportFixture& f) {
             PrintFermentationDetails(p, o, f.base.recipe, f.session, f.session.fermentation, f.base.live);
         }),
         {}},
        {"filled competition labels",
         filled([](PrintState& p, PrinterChooser& o, testing::SessionReportFixture& f) {
             // FilledCompetition is called once for printing and once for the field list. Its
             // fixed seeds make both texts the same.
             const testing::CompetitionFixture competition = FilledCompetition().first;
             PrintCompetitionLabels(f.base.recipe, competition.Sources(f.session), LabelsOf{true, 0}, p, o, 1.0f);
         }),
         FilledCompetition().second},
    };
}

// ---- What a filled printout must keep -----------------------------------------------

using PageText = testing::PageTextBox;

// Gives one list of text boxes per page, across all documents in recording order. Boxes are
// measured by a device built over the same paper as the printout.
std::vector<std::vector<PageText>> TextsOfPages(const testing::PrintRecording& recording,
                                                const PrintPageMetrics& paper)
{
    testing::PrintRecording unused;
    RecordingPrintDevice measure(unused, paper);
    std::vector<std::vector<PageText>> pages;
    for (const testing::RecordedDocument& document : recording.documents)
        for (const RecordedPage& page : document.pages)
            pages.push_back(testing::PageTextBoxes(page, measure));
    return pages;
}

// Text runs drawn over each other. The top eighth of a character cell is the
// room a font keeps above its tallest letters: the lines of a text block sit
// that much closer than their cells on some sheets, so runs overlap only
// where their cells share more than an eighth of their height.
std::vector<std::string> Overlaps(const std::vector<std::vector<PageText>>& pages)
{
    std::vector<std::string> found;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const std::vector<PageText>& texts = pages[n];
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Each pair of runs on a page is tested once (j > i).
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const PageText& a = texts[i];
                const PageText& b = texts[j];
                // across and down are how far the two boxes share width and height. Touching edges
                // give 0, and 0 is not an overlap.
                const int64_t across = std::min(a.right, b.right) - std::max(a.left, b.left);
                const int64_t down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
                // Two runs 40 units tall get a slack of 5. If one spans 0–40 and the other 36–76,
                // down is 4 and they pass. If the other starts at 30, down is 10 and they are
                // reported, provided across > 0.
                const int64_t slack = std::min(a.bottom - a.top, b.bottom - b.top) / 8;
                if (across > 0 && down > slack)
                    found.push_back("page " + std::to_string(n + 1) + ": \"" + a.text + "\" at (" +
                                    std::to_string(a.left) + ", " + std::to_string(a.top) + ") and \"" + b.text +
                                    "\" at (" + std::to_string(b.left) + ", " + std::to_string(b.top) + ")");
            }
        }
    }
    return found;
}

// The words of a text, without the marks around them.
std::vector<std::string> WordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        // Any character that is not a letter or digit ends a word, so "peel," gives "peel" and
        // "honey. Brewed" gives "honey" and "Brewed". The cast to unsigned char keeps isalnum
        // defined for bytes above 127.
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

// Fields whose words are not all on the paper, in their order. A field
// wrapped over lines stands at one x on each, so the words are read per x,
// down the pages.
std::vector<std::string> MissingFields(const std::vector<std::vector<PageText>>& pages,
                                       const std::vector<std::string>& fields)
{
    // Columns are keyed by each run's exact left x. Words from every page are appended in page
    // order, so a field wrapped onto a following page still reads as one sequence.
    std::map<int64_t, std::vector<std::string>> byX;
    for (const std::vector<PageText>& page : pages) {
        std::vector<PageText> sorted = page;
        // The stable sort orders runs by top, and runs with equal tops keep their drawing order,
        // so words on one line stay in sequence.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const PageText& a, const PageText& b) { return a.top < b.top; });
        for (const PageText& t : sorted) {
            const std::vector<std::string> words = WordsOf(t.text);
            std::vector<std::string>& column = byX[t.left];
            column.insert(column.end(), words.begin(), words.end());
        }
    }
    std::vector<std::string> missing;
    for (const std::string& field : fields) {
        const std::vector<std::string> words = WordsOf(field);
        // A field is found when its words appear, contiguous and in order, in one column. An empty
        // word list matches any column that holds a word.
        const bool found = std::any_of(byX.begin(), byX.end(), [&](const auto& column) {
            return std::search(column.second.begin(), column.second.end(), words.begin(), words.end()) !=
                   column.second.end();
        });
        if (!found)
            missing.push_back(field.size() > 120 ? field.substr(0, 120) + "..." : field);
    }
    return missing;
}

// The rows of a list that do not stand under their headings: the column
// headings are the italic line with the most runs; the first line of each
// row has a run under every heading, each from that heading's x to before
// the next heading's, and a line a long field goes on over holds runs only
// at headings' x.
std::vector<std::string> OutOfColumns(const testing::PrintRecording& recording, const PrintPageMetrics& paper)
{
    testing::PrintRecording unused;
    RecordingPrintDevice measure(unused, paper);
    std::vector<std::string> found;
    for (const testing::RecordedDocument& document : recording.documents) {
        for (const RecordedPage& page : document.pages) {
            std::map<int32_t, std::vector<const testing::RecordedText*>> italic, plain;
            // Runs are grouped by their y. Italic runs of weight 400 are candidates for the
            // heading line, and everything else counts as row text.
            for (const testing::RecordedText& t : page.texts) {
                // Runs of blanks only are ignored, so padding never counts as a row run.
                if (t.text.find_first_not_of(' ') == std::string::npos)
                    continue;
                (t.font.italic && t.font.weight == 400 ? italic : plain)[t.y].push_back(&t);
            }
            const std::vector<const testing::RecordedText*>* headings = nullptr;
            int32_t headingY = 0;
            // The heading line is the italic y with the most runs. Ties keep the topmost, since
            // the map goes up in y and only a strictly larger count replaces it.
            for (const auto& [y, runs] : italic) {
                if (!headings || runs.size() > headings->size()) {
                    headings = &runs;
                    headingY = y;
                }
            }
            // A page with no italic run has no headings and is not checked.
            if (!headings)
                continue;
            // Answers the index of the heading whose x equals the run's x exactly, or -1 when no
            // heading starts there.
            auto columnOf = [&](int32_t x) {
                for (std::size_t k = 0; k < headings->size(); ++k) {
                    if ((*headings)[k]->x == x)
                        return static_cast<int>(k);
                }
                return -1;
            };
            for (const auto& [y, runs] : plain) {
                // Runs on or above the heading line are not rows.
                if (y <= headingY)
                    continue;
                // A line with as many runs as headings is a row's first line, and its k-th run
                // must sit at the k-th heading in recorded order. Any other line only needs each
                // run at some heading's x.
                const bool firstLine = runs.size() == headings->size();
                for (std::size_t k = 0; k < runs.size(); ++k) {
                    const testing::RecordedText& run = *runs[k];
                    const int column = columnOf(run.x);
                    const bool right = column >= 0 && (!firstLine || column == static_cast<int>(k));
                    const int32_t end = run.x + measure.TextWidth(run.font, run.text);
                    // A run must end at or before the next heading's x, and the last column has no
                    // bound. With headings at 0, 500 and 1200, a run at 500 measuring 650 ends at
                    // 1150 and passes; one measuring 720 ends at 1220 and is reported.
                    const bool inside = column < 0 || static_cast<std::size_t>(column) + 1 == headings->size() ||
                                        end <= (*headings)[static_cast<std::size_t>(column) + 1]->x;
                    // A run at no heading's x counts as inside but not right, so it is still
                    // reported.
                    if (!right || !inside)
                        found.push_back("\"" + run.text + "\" at " + std::to_string(run.x));
                }
            }
        }
    }
    return found;
}

std::string Listed(const std::vector<std::string>& items)
{
    std::string out;
    // Lists at most six items; callers give the full count beside them.
    for (std::size_t i = 0; i < items.size() && i < 6; ++i)
        out += "\n  " + items[i];
    return out;
}

TEST(PrintoutsOnPaper, FullTextFieldsKeepEveryWordOnThePaperInItsColumn)
{
    // Filled database printouts come first, then filled reports and filled session pages. The
    // unfilled printouts are added after them with no fields.
    std::vector<FilledPrintout> all = FilledDatabasePrintouts();
    for (auto group : {FilledReports(), FilledSessionPages()})
        all.insert(all.end(), group.begin(), group.end());
    // The others print figures and the program's own texts.
    for (auto group : {Charts(), MashDetails(), Calculators(), Water(), Reports(), SessionPages()}) {
        for (NamedPrintout& printout : group)
            all.push_back({printout.name, std::move(printout.print), {}});
    }
    // Each printout on each paper is checked for bounds, overlapping text and missing field words,
    // and lists are also checked for columns. Ended documents and empty pages are not checked
    // here.
    for (const FilledPrintout& printout : all) {
        for (const Paper& paper : Papers()) {
            SCOPED_TRACE(printout.name + " on " + paper.name);
            RecordingPrinterChooser printers;
            printers.page = paper.page;
            PrintState print;
            printout.print(print, printers);
            ASSERT_FALSE(printers.recording.documents.empty());
            EXPECT_TRUE(printers.recording.problems.empty());
            const std::vector<std::string> outside = PageBounds(paper.page).Outside(printers.recording);
            EXPECT_TRUE(outside.empty()) << outside.size() << " drawn outside:" << Listed(outside);
            // Pages are numbered across the whole recording here, so overlap messages may name
            // page numbers that differ from the bounds messages, which restart in each document.
            const auto pages = TextsOfPages(printers.recording, paper.page);
            const std::vector<std::string> overlaps = Overlaps(pages);
            EXPECT_TRUE(overlaps.empty()) << overlaps.size() << " overlapping:" << Listed(overlaps);
            const std::vector<std::string> missing = MissingFields(pages, printout.fields);
            EXPECT_TRUE(missing.empty()) << missing.size() << " fields not whole on the paper:" << Listed(missing);
            if (printout.underHeadings) {
                const std::vector<std::string> astray = OutOfColumns(printers.recording, paper.page);
                EXPECT_TRUE(astray.empty()) << astray.size() << " out of their columns:" << Listed(astray);
            }
        }
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
