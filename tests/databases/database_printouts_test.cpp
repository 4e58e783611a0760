/*
 * Tests the printouts of ingredient database records: details of one malt, hop, yeast, water
 * profile, extra or style, and lists of whole tables. Each printout runs against a
 * RecordingPrinterChooser, which records each page's text runs and rules instead of printing them.
 * Builder functions make records with fixed values, and TableOf loads them into a DatabaseTable.
 * Tests either compare the whole recorded log with a golden file under KETTREL_FIXTURES/printouts,
 * or rebuild printed lines with PageLines and check single lines, positions, fonts and page
 * breaks. Cases that build their own PrintState and chooser keep an earlier case's pages out of
 * the record.
 */
#include "databases/database_printouts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/numeric.h"
#include "model/extract_yield.h"
#include "model/settings.h"
#include "model/units.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::RecordedPage;
using testing::RecordingPrintDevice;
using testing::RecordingPrinterChooser;

// ---- Helpers -----------------------------------------------------------------

std::string Fixture(const std::string& name)
{
    // A missing golden file yields a marker text instead of stopping here, so the comparison in
    // ExpectGolden fails and its message names the file.
    const auto bytes = ReadWholeFile(std::string(KETTREL_FIXTURES) + "/printouts/" + name);
    if (!bytes)
        return "<missing fixture " + name + ">";
    return std::string(bytes->begin(), bytes->end());
}

// Compares a whole printout with its golden file; on a difference the actual
// printout is left next to the test run for comparing by eye.
void ExpectGolden(const RecordingPrinterChooser& printers, const std::string& name)
{
    // Problems reported by the recording device fail the test even when the log matches the golden
    // file.
    EXPECT_THAT(printers.recording.problems, IsEmpty());
    const std::string actual = printers.recording.Log();
    const std::string expected = Fixture(name);
    EXPECT_EQ(actual, expected) << "golden file " << name;
    if (actual != expected) {
        // The actual log is written in binary mode, so its line endings stay byte for byte as
        // recorded and can be diffed against the golden file.
        const std::string path = ::testing::TempDir() + name;
        std::ofstream(path, std::ios::binary) << actual;
        ADD_FAILURE() << "actual printout written to " << path;
    }
}

// Each page's printed lines: the runs at one height joined by tabs, blank
// lines left out. The title line carries its page number as a last field.
std::vector<std::vector<std::string>> PageLines(const RecordingPrinterChooser& printers)
{
    // The result holds one vector per recorded page, in page order, so tests can check page breaks
    // and the repeated headings on each page.
    std::vector<std::vector<std::string>> pages;
    for (const RecordedPage& page : printers.Pages()) {
        // A map keyed by y puts lines top to bottom whatever order the runs were drawn in. Runs at
        // one y join in drawing order; for example "Type:" and "Grain" at the same height become
        // "Type:\tGrain".
        std::map<int32_t, std::string> byHeight;
        for (const auto& text : page.texts) {
            // Empty runs and runs of only spaces are skipped, so spacer text adds no empty line
            // and no stray tab. A run such as "Amount " still counts because it has a non-space
            // character.
            if (text.text.find_first_not_of(' ') == std::string::npos)
                continue;
            std::string& line = byHeight[text.y];
            if (!line.empty())
                line += '\t';
            line += text.text;
        }
        std::vector<std::string> lines;
        for (auto& [y, line] : byHeight)
            lines.push_back(line);
        pages.push_back(std::move(lines));
    }
    return pages;
}

// All lines of all pages.
std::vector<std::string> AllLines(const RecordingPrinterChooser& printers)
{
    // Page boundaries are lost here, so the title line of every page appears among the lines.
    std::vector<std::string> all;
    for (const auto& page : PageLines(printers))
        all.insert(all.end(), page.begin(), page.end());
    return all;
}

// The lines of one printout run on a fresh printer.
std::vector<std::string> LinesOf(const std::function<void(PrintState&, PrinterChooser&)>& printout)
{
    // A fresh chooser and state make each call independent. Problems are checked here because the
    // fixture's TearDown only looks at its own printers member.
    RecordingPrinterChooser chooser;
    PrintState state;
    printout(state, chooser);
    EXPECT_THAT(chooser.recording.problems, IsEmpty());
    return AllLines(chooser);
}

// The settings of an American brewer: pounds, ounces, SG and SRM.
LiveSettings American()
{
    // Fields not set here keep LiveSettings' defaults. A 1 in these four fields is what the cases
    // below rely on for "Lbs", ounces and Fahrenheit output.
    LiveSettings live;
    live.grainUnits = 1;
    live.hopUnits = 1;
    live.usFluidUnits = 1;
    live.fahrenheit = 1;
    return live;
}

// ---- Records -------------------------------------------------------------------

MaltRecord Malt(const char* name, uint8_t type, float potential, float color, float stock)
{
    // Supplier, origin, mustMash and a moisture of 4 are the same for every malt. The moisture
    // shows up in details as "% Moisture Content:\t4.00".
    MaltRecord m;
    SetText(m.name, name);
    SetText(m.supplier, "Maltings");
    SetText(m.origin, "UK");
    m.type = type;
    m.mustMash = 1;
    m.potential = potential;
    m.color = color;
    m.moisture = 4.0f;
    m.stock = stock;
    RecomputeMaltYields(m);  // fine and coarse yields as a load leaves them
    return m;
}

MaltRecord PaleMalt()
{
    // Golden files and literal lines such as "Amount In Stock:\t12.50 Lbs" and "Diastic
    // Power:\t50.00" depend on these exact values.
    MaltRecord m = Malt("Pale Ale Malt", kMaltTypeGrain, 1.038f, 3.0f, 12.5f);
    m.maxInBatch = 100.0f;
    m.diastaticPower = 50.0f;
    m.protein = 10.5f;
    m.tsn = 4.2f;
    SetText(m.useFor, "Base malt of bitters and pale ales");
    SetText(m.comment, "Well modified");
    return m;
}

// Form and viability are set through SetHopForm and SetHopViability rather than written as fields,
// and every hop built here gets average viability.
HopRecord Hop(const char* name, const char* origin, uint8_t type, uint8_t form, float alpha, float stock)
{
    HopRecord h;
    SetText(h.name, name);
    SetText(h.origin, origin);
    h.type = type;
    SetHopForm(h, form);
    SetHopViability(h, kHopViabilityAverage);
    h.alpha = alpha;
    h.stock = stock;
    return h;
}

HopRecord Fuggle()
{
    // noble = 1 gives "Noble:\tYes", and the stock of 8 gives "8.00" in ounces. These values feed
    // both hop_detail.txt and hop_list.txt.
    HopRecord h = Hop("Fuggle", "UK", kHopTypeAroma, kHopFormWhole, 4.5f, 8.0f);
    h.noble = 1;
    h.beta = 2.25f;
    h.humulene = 40.0f;
    h.caryophyllene = 12.5f;
    h.cohumulone = 27.0f;
    h.myrcene = 45.0f;
    SetText(h.bestFor, "English ales");
    SetText(h.tastes, "Mild, woody");
    SetText(h.substitutes, "Willamette");
    return h;
}

YeastRecord Yeast(const char* lab, const char* catalog, const char* name, uint8_t type, uint8_t package, float stock)
{
    // Flocculation, attenuation and temperature keep their defaults, so list rows built with this
    // helper only differ in the fields set here.
    YeastRecord y;
    SetText(y.lab, lab);
    SetText(y.catalogNumber, catalog);
    SetText(y.name, name);
    y.type = type;
    y.package = package;
    y.stock = stock;
    return y;
}

YeastRecord LondonAle()
{
    // The detail prints the high attenuation first ("78  to  70"). 68 F prints with its Celsius
    // value: (68 - 32) x 5/9 = 20.0.
    YeastRecord y = Yeast("Wyeast", "1028", "London Ale", kYeastTypeAle, kYeastPackageLiquid, 2.0f);
    y.flocculation = kYeastFlocculationMedium;
    SetText(y.flavors, "Rich, minerally");
    SetText(y.comment, "Bold and crisp");
    y.attenuationLow = 70;
    y.attenuationHigh = 78;
    y.optimumTemp = 68.0f;
    return y;
}

WaterProfileRecord Water(const char* name, float calcium, float bicarbonate)
{
    // Only name, calcium and bicarbonate vary. The other ions are fixed, so a list row such as
    // "Water 70\t70.0\t11.0\t24.0\t280.0\t35.0\t100.0" differs from its neighbours only in Ca and
    // HCO3.
    WaterProfileRecord w;
    SetText(w.name, name);
    w.calcium = calcium;
    w.magnesium = 11.0f;
    w.sodium = 24.0f;
    w.sulfate = 280.0f;
    w.chloride = 35.0f;
    w.bicarbonate = bicarbonate;
    w.ph = 7.5f;
    return w;
}

ExtraRecord Extra(const char* name, uint8_t type, uint8_t measure, float stock)
{
    ExtraRecord e;
    SetText(e.name, name);
    e.type = type;
    e.measure = measure;
    e.stock = stock;
    return e;
}

ExtraRecord IrishMoss()
{
    // Time 15 with the minutes unit prints "For:\t15 Minutes", and the stock of 3 with the
    // teaspoon measure prints "3.00  Tsp".
    ExtraRecord e = Extra("Irish Moss", kExtraTypeFining, kExtraMeasureTeaspoon, 3.0f);
    SetText(e.useIn, "Clearing the boil");
    SetText(e.comment, "Rehydrate first");
    e.process = kExtraProcessBoil;
    e.time = 15;
    e.timeUnit = kExtraTimeMinutes;
    return e;
}

StyleRecord Style(int16_t number, char letter, const char* category, const char* name, uint8_t type)
{
    // Only the first byte of the sub-category is written. A '\0' letter gives a style with no
    // sub-category text, as one case in style_list.txt uses.
    StyleRecord s;
    s.categoryNumber = number;
    s.subCategoryLetter[0] = letter;
    SetText(s.categoryName, category);
    SetText(s.styleName, name);
    s.type = type;
    return s;
}

StyleRecord SpecialBitter()
{
    // The colour range is in SRM. With the EBC unit it prints as 7.88 and 27.58, that is 4 x 1.97
    // and 14 x 1.97.
    StyleRecord s = Style(8, 'B', "English Pale Ale", "Special Bitter", kStyleTypeAle);
    s.ogMin = 1.033f;
    s.ogMax = 1.040f;
    s.fgMin = 1.006f;
    s.fgMax = 1.012f;
    s.alcoholMin = 3.3f;
    s.alcoholMax = 4.5f;
    s.ibuMin = 25.0f;
    s.ibuMax = 40.0f;
    s.colorMin = 4.0f;
    s.colorMax = 14.0f;
    SetText(s.colorNote, "Gold to copper");
    SetText(s.maltNote, "Pale malt, some crystal");
    SetText(s.hopNote, "English hops");
    SetText(s.yeastNote, "English ale yeast");
    SetText(s.examples, "Fuller's London Pride");
    return s;
}

// The records are copied into the first slots and count is set to their number, while the later
// slots stay default. The caller keeps the record count within the table's slots, which the
// 1000-row list test shows to be 1000.
template <typename Record>
std::unique_ptr<DatabaseTable<Record>> TableOf(const std::vector<Record>& records)
{
    auto table = std::make_unique<DatabaseTable<Record>>();
    for (std::size_t i = 0; i < records.size(); ++i)
        table->slots[i] = records[i];
    table->count = static_cast<int32_t>(records.size());
    return table;
}

// live starts as American(), and tests change single fields of it before printing. TearDown checks
// only `printers`; cases with their own chooser are checked by LinesOf or ExpectGolden.
class DatabasePrintouts : public ::testing::Test {
protected:
    RecordingPrinterChooser printers;
    PrintState print;
    LiveSettings live = American();

    void TearDown() override { EXPECT_THAT(printers.recording.problems, IsEmpty()); }
};

// ---- Detail printouts --------------------------------------------------------

TEST_F(DatabasePrintouts, DetailPrintoutsMatchTheirGoldenFiles)
{
    // Every case shares one lambda signature, and printouts that take no settings simply ignore
    // the LiveSettings argument.
    const struct {
        const char* golden;
        std::function<void(PrintState&, PrinterChooser&, const LiveSettings&)> print;
    } cases[] = {
        {"malt_detail.txt",
         [](PrintState& p, PrinterChooser& c, const LiveSettings& l) { PrintMaltDetail(p, c, PaleMalt(), l); }},
        {"hop_detail.txt",
         [](PrintState& p, PrinterChooser& c, const LiveSettings&) { PrintHopDetail(p, c, Fuggle()); }},
        {"yeast_detail.txt",
         [](PrintState& p, PrinterChooser& c, const LiveSettings&) { PrintYeastDetail(p, c, LondonAle()); }},
        {"water_detail.txt",
         [](PrintState& p, PrinterChooser& c, const LiveSettings&) {
             WaterProfileRecord burton = Water("Burton", 295.0f, 300.0f);
             SetText(burton.knownFor, "Pale ales");
             PrintWaterProfileDetail(p, c, burton);
         }},
        {"extra_detail.txt",
         [](PrintState& p, PrinterChooser& c, const LiveSettings&) { PrintExtraDetail(p, c, IrishMoss()); }},
        {"style_detail.txt",
         [](PrintState& p, PrinterChooser& c, const LiveSettings& l) { PrintStyleDetail(p, c, SpecialBitter(), l); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        // Each case gets a fresh chooser and state, so its golden log holds that printout alone
        // and the device check below concerns this job only.
        RecordingPrinterChooser chooser;
        PrintState state;
        c.print(state, chooser, live);
        ExpectGolden(chooser, c.golden);
        // The job is over and the printer released.
        EXPECT_EQ(state.device, nullptr);
    }
}

TEST_F(DatabasePrintouts, MaltDetailShowsPotentialColourAndStockInTheSettingsUnits)
{
    // The potential column follows potentialUnit. In SG, decimals are 3 plus sgPrecision (1.038,
    // 1.03800); the yield's decimals are 1 plus platoPrecision (82.2, 82.233). In points, 1.038
    // becomes (1.038 - 1) x 1000 = 38.000.
    const struct {
        uint8_t potentialUnit, sgPrecision, platoPrecision, colourUnit, grainUnits;
        const char* potential;
        const char* colour;
        const char* yield;
        const char* stock;
    } cases[] = {
        {0, 0, 0, 0, 1, "Potential (SG pppg):\t1.038", "SRM Color:\t3.00", "% Yield Fine Grind Dry Basis:\t82.2",
         "Amount In Stock:\t12.50 Lbs"},
        {0, 2, 1, 0, 1, "Potential (SG pppg):\t1.03800", "SRM Color:\t3.00", "% Yield Fine Grind Dry Basis:\t82.23",
         "Amount In Stock:\t12.50 Lbs"},
        {1, 0, 2, 1, 0, "Potential (Pts pppg):\t38.000", "EBC Color:\t5.91", "% Yield Fine Grind Dry Basis:\t82.233",
         "Amount In Stock:\t5.67 Kg"},
        {2, 0, 0, 0, 1, "Potential (IOB - HWE):\t317.4", "SRM Color:\t3.00", "% Yield Fine Grind Dry Basis:\t82.2",
         "Amount In Stock:\t12.50 Lbs"},
        {3, 0, 0, 0, 1, "Potential (Plato pppg):\t9.5", "SRM Color:\t3.00", "% Yield Fine Grind Dry Basis:\t82.2",
         "Amount In Stock:\t12.50 Lbs"},
        // Percent yield: the detail prints the gravity; the yields follow below.
        {4, 1, 0, 0, 1, "Potential (SG pppg):\t1.0380", "SRM Color:\t3.00", "% Yield Fine Grind Dry Basis:\t82.2",
         "Amount In Stock:\t12.50 Lbs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.potential);
        // The grain unit 0 case expects kilograms: 12.5 lb x 0.4536 = 5.67 Kg, while the colour in
        // EBC is 3 x 1.97 = 5.91.
        LiveSettings settings = American();
        settings.potentialUnit = c.potentialUnit;
        settings.sgPrecision = c.sgPrecision;
        settings.platoPrecision = c.platoPrecision;
        settings.colourUnit = c.colourUnit;
        settings.grainUnits = c.grainUnits;
        const auto lines =
            LinesOf([&](PrintState& p, PrinterChooser& o) { PrintMaltDetail(p, o, PaleMalt(), settings); });
        EXPECT_THAT(lines, Contains(c.potential));
        EXPECT_THAT(lines, Contains(c.colour));
        EXPECT_THAT(lines, Contains(c.yield));
        EXPECT_THAT(lines, Contains(c.stock));
    }
}

TEST_F(DatabasePrintouts, MaltDetailYieldsFollowMoistureAndTheGrindDifference)
{
    MaltRecord malt = PaleMalt();
    // The stored fine and coarse yields are set directly and not recomputed. Only their
    // difference, 80 - 77.5 = 2.50, reaches the printout.
    malt.moisture = 10.0f;
    malt.fineGrindYield = 80.0f;
    malt.coarseGrindYield = 77.5f;
    // Traced: fine dry 82.233 as is x 0.9 = 74.0; coarse dry 82.233 - 2.5 = 79.7; coarse as is
    // 79.733 x 0.9 = 71.8.
    PrintMaltDetail(print, printers, malt, live);
    // Fine dry basis from the potential (82.233); as is x 0.9; coarse 2.5 below.
    EXPECT_THAT(
        AllLines(printers),
        ::testing::IsSupersetOf({"% Moisture Content:\t10.00", "Fine-Coarse Difference:\t2.50",
                                 "% Yield Fine Grind Dry Basis:\t82.2", "% Yield Fine Grind As Is:\t74.0",
                                 "% Yield Coarse Grind Dry Basis:\t79.7", "% Yield Coarse Grind As Is:\t71.8"}));
}

TEST_F(DatabasePrintouts, MaltDetailOfExtractsAndSugarsHasNoYieldsAndNeverMustMash)
{
    // Malt() sets mustMash = 1 for every type, yet extract and sugar print "No". The printed line
    // therefore depends on the type, not only the stored flag.
    const struct {
        uint8_t type;
        const char* typeLine;
        const char* mustMash;
        bool yields;
    } cases[] = {
        {kMaltTypeGrain, "Type:\tGrain", "Must Mash:\tYes", true},
        {kMaltTypeExtract, "Type:\tExtract", "Must Mash:\tNo", false},
        {kMaltTypeSugar, "Type:\tSugar", "Must Mash:\tNo", false},
        {kMaltTypeOther, "Type:\tOther", "Must Mash:\tYes", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeLine);
        MaltRecord malt = PaleMalt();
        malt.type = c.type;
        const auto lines = LinesOf([&](PrintState& p, PrinterChooser& o) { PrintMaltDetail(p, o, malt, live); });
        EXPECT_THAT(lines, Contains(c.typeLine));
        EXPECT_THAT(lines, Contains(c.mustMash));
        // Counting the moisture line tells whether the yield block was printed: once for grain and
        // other, never for extract and sugar.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "% Moisture Content:\t4.00"), c.yields ? 1 : 0);
        // The figures carry the grain labels whatever the type.
        EXPECT_THAT(lines, Contains("Diastic Power:\t50.00"));
    }
}

TEST_F(DatabasePrintouts, LinesOfUnnamedValuesAreLeftOut)
{
    HopRecord hop = Fuggle();
    // A type and viability of 0 have no printed name, so their whole lines must vanish while named
    // lines such as Noble stay.
    hop.type = 0;
    SetHopViability(hop, 0);
    PrintHopDetail(print, printers, hop);
    const auto lines = AllLines(printers);
    EXPECT_THAT(lines, Contains("Name:\tFuggle"));
    EXPECT_THAT(lines, Contains("Noble:\tYes"));
    for (const std::string& line : lines) {
        EXPECT_NE(line.rfind("Type:", 0), 0u) << line;
        EXPECT_NE(line.rfind("Storage Viability:", 0), 0u) << line;
    }

    RecordingPrinterChooser chooser;
    YeastRecord yeast = LondonAle();
    // Type 9, package 3 and flocculation 3 have no names. ElementsAre pins the full yeast detail,
    // so these lines must be missing, not printed blank.
    yeast.type = 9;
    yeast.package = 3;
    yeast.flocculation = 3;
    PrintYeastDetail(print, chooser, yeast);
    const auto yeastLines = AllLines(chooser);
    EXPECT_THAT(yeastLines,
                ElementsAre("Kettrel Yeast Detail\tPage 1", "Lab:\tWyeast", "Catalog #:\t1028", "Name:\tLondon Ale",
                            "Flavors:\tRich, minerally", "Comments:\tBold and crisp", "Attenuation:\t78  to  70",
                            "Optimum Temp:\t68 F, 20.0 C", "Amount In Stock:\t2.00"));
}

TEST_F(DatabasePrintouts, HopDetailStockIsAlwaysOunces)
{
    // PrintHopDetail takes no settings, so these changes to live cannot reach it, and the stock
    // stays in ounces.
    live.hopUnits = 0;
    live.professionalMode = 1;
    PrintHopDetail(print, printers, Fuggle());
    EXPECT_THAT(AllLines(printers), Contains("Amount In Stock:\t8.00 Ounces"));
}

TEST_F(DatabasePrintouts, YeastDetailGivesTheAttenuationHighThenLow)
{
    PrintYeastDetail(print, printers, LondonAle());
    const RecordedPage& page = printers.Pages().at(0);
    // FindText gives the run with exactly this text, or null when no run has it.
    const auto* label = page.FindText("Attenuation:");
    const auto* range = page.FindText("78  to  70");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(range, nullptr);
    // Equal y means the label and its value sit on one printed line.
    EXPECT_EQ(label->y, range->y);
    // Stop 125 at the page scale 7.5, from the left margin 337.
    EXPECT_EQ(range->x, 337 + 937);
}

TEST_F(DatabasePrintouts, ExtraDetailUnitsFollowTheMeasure)
{
    // Measure numbers map as the cases show: 0 Ounces, 1 Grams, 3 Teaspoon, 5 Cup, 6 Units, and 7
    // unnamed. A timeUnit of 1 prints Minutes and 0 prints Days.
    const struct {
        uint8_t type;
        uint8_t measure;
        uint8_t timeUnit;
        const char* typeLine;
        const char* measureLine;
        const char* amount;
        const char* time;
    } cases[] = {
        {kExtraTypeFining, 3, 1, "Type:\tFining", "Default Measurement:\tTeaspoon", "Amount In Stock:\t3.00  Tsp",
         "For:\t15 Minutes"},
        {kExtraTypeSpice, 0, 0, "Type:\tSpice", "Default Measurement:\tOunces", "Amount In Stock:\t3.00  Ounces",
         "For:\t15 Days"},
        {kExtraTypeHerb, 1, 0, "Type:\tHerb", "Default Measurement:\tGrams", "Amount In Stock:\t3.00  Grams",
         "For:\t15 Days"},
        {kExtraTypeOther, 5, 0, "Type:\tOther", "Default Measurement:\tCup", "Amount In Stock:\t3.00  Cups",
         "For:\t15 Days"},
        {kExtraTypeCoffee, 6, 0, "Type:\tCoffee", "Default Measurement:\tUnits", "Amount In Stock:\t3.00  Units",
         "For:\t15 Days"},
        // An unnamed measure keeps the amount, without a unit.
        {kExtraTypeFruit, 7, 0, "Type:\tFruit", nullptr, "Amount In Stock:\t3.00 ", "For:\t15 Days"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeLine);
        ExtraRecord extra = IrishMoss();
        extra.type = c.type;
        extra.measure = c.measure;
        extra.timeUnit = c.timeUnit;
        const auto lines = LinesOf([&](PrintState& p, PrinterChooser& o) { PrintExtraDetail(p, o, extra); });
        EXPECT_THAT(lines, Contains(c.typeLine));
        EXPECT_THAT(lines, Contains(c.amount));
        EXPECT_THAT(lines, Contains(c.time));
        // A null measureLine means no "Default Measurement:" line may appear at all.
        if (c.measureLine)
            EXPECT_THAT(lines, Contains(c.measureLine));
        else
            EXPECT_THAT(lines, Not(Contains(::testing::StartsWith("Default Measurement:"))));
    }
}

TEST_F(DatabasePrintouts, StyleDetailFollowsTheStyleSetAndColourUnit)
{
    // Both settings change the printout: the BJCP set changes the title, and colour unit 1 prints
    // EBC.
    live.styleSetIsBjcp = 1;
    live.colourUnit = 1;
    StyleRecord style = SpecialBitter();
    style.type = kStyleTypeMixed;
    PrintStyleDetail(print, printers, style, live);
    const auto lines = AllLines(printers);
    EXPECT_EQ(lines.at(0), "Kettrel BJCP Style Detail\tPage 1");
    EXPECT_THAT(lines, Contains("Style Type:\tAle/Lager (mixed)"));
    EXPECT_THAT(lines, Contains("Color (EBC) Min-Max:\t7.88\t27.58"));
    // Gravities print as stored specific gravities.
    EXPECT_THAT(lines, Contains("OG (Balling) Min-Max:\t1.033\t1.040"));
}

TEST_F(DatabasePrintouts, StyleDetailTypeLines)
{
    const struct {
        uint8_t type;
        // Type 6 is past the named types, so the detail must print no type line.
        const char* line;  // none: no type line
    } cases[] = {
        {kStyleTypeAle, "Style Type:\tAle"},
        {kStyleTypeLager, "Style Type:\tLager"},
        {kStyleTypeCider, "Style Type:\tCider"},
        {kStyleTypeMead, "Style Type:\tMead"},
        {kStyleTypeSake, "Style Type:\tSake"},
        {kStyleTypeMixed, "Style Type:\tAle/Lager (mixed)"},
        {6, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        StyleRecord style = SpecialBitter();
        style.type = c.type;
        const auto lines = LinesOf([&](PrintState& p, PrinterChooser& o) { PrintStyleDetail(p, o, style, live); });
        if (c.line)
            EXPECT_THAT(lines, Contains(c.line));
        else
            EXPECT_THAT(lines, Not(Contains(::testing::StartsWith("Style Type:"))));
    }
}

TEST_F(DatabasePrintouts, StyleDetailReadsNoFurtherThanTheSubCategoryField)
{
    StyleRecord style = SpecialBitter();
    // A letter field with no terminator, followed by other bytes of the record.
    style.subCategoryLetter = {'B', 'x', 'y'};
    PrintStyleDetail(print, printers, style, live);
    EXPECT_THAT(AllLines(printers), Contains("Category:\t8 - Bxy"));
}

// ---- List printouts ----------------------------------------------------------

TEST_F(DatabasePrintouts, MaltListAcrossTwoPagesMatchesItsGoldenFile)
{
    // A landscape sheet holds fewer rows, so two pages stay short.
    printers.page = RecordingPrintDevice::LandscapePage();
    std::vector<MaltRecord> malts;
    for (int i = 1; i <= 40; ++i) {
        // The type cycles 2, 3, 4, 1 for i = 1, 2, 3, 4. The stock is i/4, so Malt 40 holds 10.00
        // and Malt 03 would hold 0.75.
        const uint8_t type = static_cast<uint8_t>(1 + i % 4);
        malts.push_back(Malt(Format("Malt %02d", i).c_str(), type, 1.030f + 0.0002f * static_cast<float>(i),
                             static_cast<float>(i), static_cast<float>(i) / 4.0f));
    }
    malts[2].stock = 0.0f;    // left out: nothing in stock
    malts[5].stock = -2.0f;   // printed: a negative stock is not "none"
    malts[7].type = 0;        // an empty slot
    malts[8].name[0] = '\0';  // an empty slot
    auto table = TableOf(malts);
    // The arguments after the count are in-stock-only 1 and filter 1, the whole list. That is why
    // the zero-stock Malt 03 is left out while the negative stock stays.
    PrintMaltList(print, printers, *table, table->count, 1, 1, live);
    ExpectGolden(printers, "malt_list_two_pages.txt");

    // Both heading lines and the rule open page 2 right after the running header.
    const auto pages = PageLines(printers);
    // Forty rows, less the three left out, fill exactly two landscape pages.
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_GE(pages[1].size(), 4u);
    EXPECT_EQ(pages[1][0], "Kettrel Malt List - All Malt\tPage 2");
    EXPECT_EQ(pages[1][1], "Gravity\tSRM\tMust\tLbs In");
    EXPECT_EQ(pages[1][2], "Type\tName\t(SG)\tColor\tMash?\tStock");
    // Page 2 must repeat the italic heading, then one rule, then the first row in plain type. The
    // y order of "Stock", the rule and the next run proves that sequence.
    const RecordedPage& second = printers.Pages().at(1);
    const auto stock =
        std::find_if(second.texts.begin(), second.texts.end(), [](const auto& t) { return t.text == "Stock"; });
    ASSERT_NE(stock, second.texts.end());
    ASSERT_NE(stock + 1, second.texts.end());
    EXPECT_TRUE(stock->font.italic);
    EXPECT_FALSE((stock + 1)->font.italic);
    ASSERT_EQ(second.lines.size(), 1u);
    EXPECT_LT(stock->y, second.lines[0].y1);
    EXPECT_LT(second.lines[0].y1, (stock + 1)->y);
}

TEST_F(DatabasePrintouts, OtherListsMatchTheirGoldenFiles)
{
    const struct {
        const char* golden;
        std::function<void(PrintState&, PrinterChooser&, const LiveSettings&)> print;
    } cases[] = {
        {"hop_list.txt",
         [](PrintState& p, PrinterChooser& c, const LiveSettings& l) {
             // Cascade's zero stock is still listed because in-stock-only is 0. Mystery has no
             // origin, type 0, form 5 and a negative stock, to exercise unnamed values in a list
             // row.
             auto t = TableOf<HopRecord>({Fuggle(), Hop("Cascade", "US", kHopTypeBoth, kHopFormPellet, 5.75f, 0.0f),
                                          Hop("Mystery", "", 0, 5, 3.0f, -1.0f)});
             PrintHopList(p, c, *t, t->count, 0, 1, l);
         }},
        {"yeast_list.txt",
         [](PrintState& p, PrinterChooser& c, const LiveSettings&) {
             auto t = TableOf<YeastRecord>(
                 {LondonAle(),
                  Yeast("White Labs", "WLP830", "German Lager", kYeastTypeLager, kYeastPackageLiquid, 1.0f),
                  Yeast("Lallemand", "EC-1118", "Prise de Mousse", kYeastTypeChampagne, kYeastPackageDry, 0.0f)});
             PrintYeastList(p, c, *t, t->count, 0, 1);
         }},
        {"extra_list.txt",
         [](PrintState& p, PrinterChooser& c, const LiveSettings&) {
             ExtraRecord coriander = Extra("Coriander", kExtraTypeSpice, kExtraMeasureGrams, 28.0f);
             SetText(coriander.useIn, "Witbier");
             auto t = TableOf<ExtraRecord>({IrishMoss(), coriander, Extra("Lactose", kExtraTypeOther, 2, 0.0f)});
             PrintExtraList(p, c, *t, t->count, 0, 1);
         }},
        {"water_list.txt",
         [](PrintState& p, PrinterChooser& c, const LiveSettings&) {
             auto t = TableOf<WaterProfileRecord>({Water("Burton", 295.0f, 300.0f), Water("Pilsen", 7.0f, 15.0f)});
             PrintWaterProfileList(p, c, *t, t->count);
         }},
        {"style_list.txt",
         [](PrintState& p, PrinterChooser& c, const LiveSettings& l) {
             // The second style has a '\0' letter and an empty name, and the third has type 9, so
             // the golden file covers list rows with missing parts.
             auto t = TableOf<StyleRecord>({SpecialBitter(), Style(1, '\0', "Light Lager", "", kStyleTypeLager),
                                            Style(24, 'C', "Mead", "Metheglin", 9)});
             PrintStyleList(p, c, *t, t->count, l);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        RecordingPrinterChooser chooser;
        PrintState state;
        c.print(state, chooser, live);
        ExpectGolden(chooser, c.golden);
    }
}

TEST_F(DatabasePrintouts, MaltListFiltersAndTitles)
{
    auto table = TableOf<MaltRecord>({Malt("Pale", kMaltTypeGrain, 1.037f, 3.0f, 1.0f),
                                      Malt("Light DME", kMaltTypeExtract, 1.044f, 4.0f, 0.0f),
                                      Malt("Corn Sugar", kMaltTypeSugar, 1.046f, 0.0f, 2.0f),
                                      Malt("Rice Hulls", kMaltTypeOther, 1.000f, 0.0f, -1.0f)});
    // Filter 1 lists all malts, 2 to 5 list one type each, and 0 and 6 print no title.
    // In-stock-only drops Light DME at 0 but keeps Rice Hulls at -1.
    const struct {
        int32_t filter;
        uint8_t inStockOnly;
        const char* title;  // none: no running header
        std::vector<std::string> names;
    } cases[] = {
        {1, 0, "Kettrel Malt List - All Malt", {"Pale", "Light DME", "Corn Sugar", "Rice Hulls"}},
        {1, 1, "Kettrel Malt List - All Malt", {"Pale", "Corn Sugar", "Rice Hulls"}},
        {2, 0, "Kettrel Malt List - Grain", {"Pale"}},
        {3, 0, "Kettrel Malt List - Extract", {"Light DME"}},
        {3, 1, "Kettrel Malt List - Extract", {}},
        {4, 0, "Kettrel Malt List - Sugar", {"Corn Sugar"}},
        {5, 0, "Kettrel Malt List - Other", {"Rice Hulls"}},
        {0, 0, nullptr, {}},
        {6, 0, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        RecordingPrinterChooser chooser;
        PrintState state;
        PrintMaltList(state, chooser, *table, table->count, c.inStockOnly, c.filter, live);
        const RecordedPage& page = chooser.Pages().at(0);
        std::vector<std::string> names;
        // A name is a run at the second stop, 75 x 7.5 = 562.5 truncated to 562, from the margin
        // 337. The italic test keeps the heading words at that stop out.
        for (const auto& text : page.texts) {
            // Names stand at the second stop: 75 x 7.5 from the margin.
            if (text.x == 337 + 562 && text.font.italic == false)
                names.push_back(text.text);
        }
        EXPECT_EQ(names, c.names);
        if (c.title)
            EXPECT_EQ(page.texts.at(0).text, c.title);
        else
            EXPECT_EQ(page.FindText("Page 1"), nullptr);
    }
}

TEST_F(DatabasePrintouts, MaltListInPercentYieldAndMetricUnits)
{
    MaltRecord pale = Malt("Pale", kMaltTypeGrain, 1.038f, 3.0f, 10.0f);
    MaltRecord sugar = Malt("Corn Sugar", kMaltTypeSugar, 1.046f, 0.0f, 1.0f);
    auto table = TableOf<MaltRecord>({pale, sugar});
    // potentialUnit 4 is percent yield, with EBC colour and metric grain units. The colour in the
    // list rounds to whole units: 3 x 1.97 = 5.91 prints as 6.
    live.potentialUnit = 4;
    live.colourUnit = 1;
    live.grainUnits = 0;
    PrintMaltList(print, printers, *table, table->count, 0, 1, live);
    const auto lines = AllLines(printers);
    // The expected yields come from the same conversion the printout uses, so this case checks the
    // layout and unit headings, not the yield figures.
    const double paleYield = PotentialToGravityDisplayRefrMalt(pale.potential, pale.moisture, pale.coarseGrindYield,
                                                               pale.type, pale.mustMash, live);
    const double sugarShown = PotentialToGravityDisplayRefrMalt(sugar.potential, sugar.moisture, sugar.coarseGrindYield,
                                                                sugar.type, sugar.mustMash, live);
    EXPECT_THAT(lines, ElementsAre("Kettrel Malt List - All Malt\tPage 1", "Gravity\tEBC\tMust\tKg In",
                                   "Type\tName\t(% YLD)\tColor\tMash?\tStock",
                                   Format("Grain\tPale\t%0.1f\t6\tYes\t4.54", paleYield),
                                   Format("Sugar\tCorn Sugar\t%0.1f\t0\tNo\t0.45", sugarShown)));
}

TEST_F(DatabasePrintouts, HopListStockFollowsTheHopUnits)
{
    auto table = TableOf<HopRecord>({Fuggle()});
    // Professional mode moves to the larger unit: 8 oz prints as 8/16 = 0.50 Lbs, and 226.8 g
    // prints as 0.23 kg. The gram figure is taken from OuncesToDisplayAs rather than written out.
    const struct {
        uint8_t hopUnits, professional;
        const char* heading;
        std::string stock;
    } cases[] = {
        {1, 0, "Primary\tOz In", "8.00"},
        {1, 1, "Primary\tLbs In", "0.50"},
        {0, 0, "Primary\tg In", Format("%0.2f", static_cast<double>(OuncesToDisplayAs(8.0f, 0, 0)))},
        {0, 1, "Primary\tkg In", "0.23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        LiveSettings settings = American();
        settings.hopUnits = c.hopUnits;
        settings.professionalMode = c.professional;
        const auto lines = LinesOf(
            [&](PrintState& p, PrinterChooser& o) { PrintHopList(p, o, *table, table->count, 0, 1, settings); });
        // Four lines: the title, two heading lines and the single Fuggle row.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[1], c.heading);
        EXPECT_EQ(lines[3], std::string("Fuggle\tUK\t4.50\tAroma\t") + c.stock + "\tWhole");
    }
}

TEST_F(DatabasePrintouts, ListFiltersOfHopsYeastsAndExtras)
{
    // Only Plug has zero stock, so it is the hop that the in-stock case must drop.
    auto hops = TableOf<HopRecord>({Hop("Whole", "US", 1, kHopFormWhole, 5.0f, 1.0f),
                                    Hop("Plug", "US", 1, kHopFormPlug, 5.0f, 0.0f),
                                    Hop("Pellet", "US", 1, kHopFormPellet, 5.0f, 1.0f)});
    auto yeasts = TableOf<YeastRecord>({Yeast("L", "1", "Ale", 0, 0, 1.0f), Yeast("L", "2", "Lager", 1, 0, 1.0f),
                                        Yeast("L", "3", "Wine", 2, 0, 0.0f), Yeast("L", "4", "Champagne", 3, 0, 1.0f)});
    auto extras =
        TableOf<ExtraRecord>({Extra("Spice", 0, 0, 1.0f), Extra("Fruit", 1, 0, 1.0f), Extra("Coffee", 2, 0, 1.0f),
                              Extra("Other", 3, 0, 1.0f), Extra("Fining", 4, 0, 0.0f), Extra("Herb", 5, 0, 1.0f)});
    // The title without its page number, and the rows after the headings.
    const auto printed = [](const std::vector<std::string>& lines, std::size_t skip) {
        // The title is cut at its first tab to drop "Page 1". Then the heading lines are skipped
        // so only the rows follow.
        std::vector<std::string> out{lines.at(0).substr(0, lines.at(0).find('\t'))};
        out.insert(out.end(), lines.begin() + static_cast<std::ptrdiff_t>(skip), lines.end());
        return out;
    };
    // The last two arguments of each list call are in-stock-only and the filter number. Yeast
    // filter 5 picks type 3 and filter 4 picks type 2; the wine case is left with a title only
    // because its one yeast has no stock.
    const struct {
        const char* name;
        std::function<void(PrintState&, PrinterChooser&)> print;
        std::size_t headingLines;
        std::vector<std::string> expected;
    } cases[] = {
        {"plug hops",
         [&](PrintState& p, PrinterChooser& c) { PrintHopList(p, c, *hops, 3, 0, 3, live); },
         3,
         {"Kettrel Hop List - Plug Hops", "Plug\tUS\t5.00\tBittering\t0.00\tPlug"}},
        {"hops in stock",
         [&](PrintState& p, PrinterChooser& c) { PrintHopList(p, c, *hops, 3, 1, 1, live); },
         3,
         {"Kettrel Hop List - All Hops", "Whole\tUS\t5.00\tBittering\t1.00\tWhole",
          "Pellet\tUS\t5.00\tBittering\t1.00\tPellet"}},
        {"champagne yeast",
         [&](PrintState& p, PrinterChooser& c) { PrintYeastList(p, c, *yeasts, 4, 0, 5); },
         3,
         {"Kettrel Yeast List - Champagne Yeast", "Chmpn\tL\t4\tChampagne\tDry\t1.00"}},
        {"wine yeast in stock",
         [&](PrintState& p, PrinterChooser& c) { PrintYeastList(p, c, *yeasts, 4, 1, 4); },
         3,
         {"Kettrel Yeast List - Wine Yeast"}},
        // The extra filters number fining before other.
        {"fining",
         [&](PrintState& p, PrinterChooser& c) { PrintExtraList(p, c, *extras, 6, 0, 5); },
         3,
         {"Kettrel Extra Ingredients - Fining", "Fining\tFining\t0.00 Oz"}},
        {"other extras",
         [&](PrintState& p, PrinterChooser& c) { PrintExtraList(p, c, *extras, 6, 0, 6); },
         3,
         {"Kettrel Extra Ingredients - Other Types", "Other\tOther\t1.00 Oz"}},
        {"herbs",
         [&](PrintState& p, PrinterChooser& c) { PrintExtraList(p, c, *extras, 6, 0, 7); },
         3,
         {"Kettrel Extra Ingredients - Herb", "Herb\tHerb\t1.00 Oz"}},
        {"extras beyond the filters",
         [&](PrintState& p, PrinterChooser& c) { PrintExtraList(p, c, *extras, 6, 0, 8); },
         2,
         {"Amount "}},
    };
    // With filter 8 the list prints no title. Its first line is then a heading beginning "Amount
    // ", so that case skips only two lines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printed(LinesOf(c.print), c.headingLines), c.expected);
    }
}

TEST_F(DatabasePrintouts, WaterListOverTwoPagesRepeatsItsHeadingToTheLastColumn)
{
    std::vector<WaterProfileRecord> profiles;
    // Seventy rows overflow one portrait page and land on exactly two.
    for (int i = 1; i <= 70; ++i)
        profiles.push_back(Water(Format("Water %02d", i).c_str(), static_cast<float>(i), 100.0f));
    auto table = TableOf(profiles);
    PrintWaterProfileList(print, printers, *table, table->count);
    const auto pages = PageLines(printers);
    ASSERT_EQ(pages.size(), 2u);
    std::size_t rows = 0;
    for (const auto& lines : pages) {
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[1], "Name\tCa\tMg\tNa\tSO4\tCl\tHCO3");
        rows += lines.size() - 2;
    }
    EXPECT_EQ(rows, 70u);
    for (const RecordedPage& page : printers.Pages()) {
        const auto* last = page.FindText("HCO3");
        ASSERT_NE(last, nullptr);
        // HCO3 sits at stop 525: 525 x 7.5 = 3937.5, truncated to 3937 from the margin.
        EXPECT_EQ(last->x, 337 + 3937);  // stop 525 x 7.5
        EXPECT_EQ(page.lines.size(), 1u);
    }
    EXPECT_EQ(pages[1].back(), "Water 70\t70.0\t11.0\t24.0\t280.0\t35.0\t100.0");
}

TEST_F(DatabasePrintouts, HeadingsRepeatWhenARowFillsAShortSheet)
{
    // At 300 units an inch the line grid reaches below the printable area, so
    // the page ends after a row rather than before the next one.
    PrintPageMetrics sheet = RecordingPrintDevice::PortraitPage();
    // 2400 x 3300 at 300 dpi is an 8 x 11 inch sheet, smaller in units than the recording device's
    // usual page, which is what moves the page break.
    sheet.printableWidth = sheet.physicalWidth = 2400;
    sheet.printableHeight = sheet.physicalHeight = 3300;
    sheet.dotsPerInchX = sheet.dotsPerInchY = 300;
    printers.page = sheet;
    std::vector<StyleRecord> styles;
    for (int i = 1; i <= 120; ++i)
        styles.push_back(Style(static_cast<int16_t>(i), 'A', "Category", "Style", kStyleTypeAle));
    auto table = TableOf(styles);
    PrintStyleList(print, printers, *table, table->count, live);
    const auto pages = PageLines(printers);
    ASSERT_GE(pages.size(), 3u);
    std::size_t rows = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(pages[i].size(), 2u);
        // Every page must carry its own number and the heading line, so no row may follow a break
        // without them.
        EXPECT_EQ(pages[i][0], Format("Kettrel Style List - AHA Styles\tPage %zu", i + 1));
        EXPECT_EQ(pages[i][1], "AHA#\tType\tCategory\tSub-Catergory");
        rows += pages[i].size() - 2;
    }
    EXPECT_EQ(rows, 120u);
}

TEST_F(DatabasePrintouts, ListsReadNoFurtherThanTheTable)
{
    auto table = TableOf<StyleRecord>({SpecialBitter()});
    // A count of 5000 is clipped to the table's 1000 slots, and the 999 default slots print as
    // rows too.
    PrintStyleList(print, printers, *table, 5000, live);
    const auto pages = PageLines(printers);
    // Every slot is printed, named or not: 1000 rows over many pages.
    std::size_t rows = 0;
    // Two lines per page are the title and heading, and the rest are rows.
    for (const auto& lines : pages)
        rows += lines.size() - 2;
    EXPECT_EQ(rows, 1000u);

    RecordingPrinterChooser chooser;
    // A negative count prints no rows but still the title and heading.
    PrintStyleList(print, chooser, *table, -3, live);
    EXPECT_THAT(AllLines(chooser),
                ElementsAre("Kettrel Style List - AHA Styles\tPage 1", "AHA#\tType\tCategory\tSub-Catergory"));
}

TEST_F(DatabasePrintouts, StyleListFollowsTheStyleSet)
{
    // Number 1 with letter 'a' prints as "01-a" in the BJCP set. The number is padded to two
    // digits and the letter keeps its case.
    auto table = TableOf<StyleRecord>({Style(1, 'a', "Lager", "Lite", kStyleTypeSake)});
    live.styleSetIsBjcp = 1;
    PrintStyleList(print, printers, *table, 1, live);
    EXPECT_THAT(AllLines(printers), ElementsAre("Kettrel Style List - BJCP Styles\tPage 1",
                                                "BJCP#\tType\tCategory\tSub-Catergory", "01-a\tSake\tLager\tLite"));
}

TEST_F(DatabasePrintouts, CancelledPrinterDialogPrintsNothing)
{
    auto malts = TableOf<MaltRecord>({PaleMalt()});
    auto hops = TableOf<HopRecord>({Fuggle()});
    auto yeasts = TableOf<YeastRecord>({LondonAle()});
    auto waters = TableOf<WaterProfileRecord>({Water("Burton", 295.0f, 300.0f)});
    auto extras = TableOf<ExtraRecord>({IrishMoss()});
    auto styles = TableOf<StyleRecord>({SpecialBitter()});
    // The cases cover each detail and list printout once, all with one record, so the only
    // difference is that the dialog is cancelled.
    const std::function<void(PrintState&, PrinterChooser&)> printouts[] = {
        [&](PrintState& p, PrinterChooser& c) { PrintMaltDetail(p, c, PaleMalt(), live); },
        [&](PrintState& p, PrinterChooser& c) { PrintHopDetail(p, c, Fuggle()); },
        [&](PrintState& p, PrinterChooser& c) { PrintYeastDetail(p, c, LondonAle()); },
        [&](PrintState& p, PrinterChooser& c) { PrintWaterProfileDetail(p, c, waters->slots[0]); },
        [&](PrintState& p, PrinterChooser& c) { PrintExtraDetail(p, c, IrishMoss()); },
        [&](PrintState& p, PrinterChooser& c) { PrintStyleDetail(p, c, SpecialBitter(), live); },
        [&](PrintState& p, PrinterChooser& c) { PrintMaltList(p, c, *malts, 1, 0, 1, live); },
        [&](PrintState& p, PrinterChooser& c) { PrintHopList(p, c, *hops, 1, 0, 1, live); },
        [&](PrintState& p, PrinterChooser& c) { PrintYeastList(p, c, *yeasts, 1, 0, 1); },
        [&](PrintState& p, PrinterChooser& c) { PrintExtraList(p, c, *extras, 1, 0, 1); },
        [&](PrintState& p, PrinterChooser& c) { PrintWaterProfileList(p, c, *waters, 1); },
        [&](PrintState& p, PrinterChooser& c) { PrintStyleList(p, c, *styles, 1, live); },
    };
    int i = 0;
    for (const auto& printout : printouts) {
        SCOPED_TRACE(i++);
        RecordingPrinterChooser chooser;
        // cancel makes the chooser's dialog report a cancel. The test then expects exactly one
        // dialog and no recorded document.
        chooser.cancel = true;
        PrintState state;
        // A header line set before the job must stay used after the cancel, which shows the
        // printouts leave header state alone until a printer is chosen.
        PrintSetHeaderLine(state, 0, "left from an earlier job");
        printout(state, chooser);
        EXPECT_EQ(chooser.dialogs, 1);
        EXPECT_THAT(chooser.recording.documents, IsEmpty());
        // Not even the header lines were touched.
        EXPECT_EQ(state.headerLines[0].used, 1);
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
