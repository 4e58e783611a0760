/*
 * Prints detail sheets and lists for the six databases through the print-job calls. Every printout
 * goes through RunPrintout, which opens the job, sets the title as the running header, runs a body
 * lambda and then closes the job; nothing is printed when PrintBegin returns 0. A detail sheet
 * writes labelled lines at one tab stop per sheet and converts figures to the units chosen in
 * LiveSettings. A list describes its columns in a ListLayout and gives PrintList a predicate and a
 * row builder. PrintList then walks the table's slots, repeats the headings on each new page and
 * prints one tab-separated row for each accepted record. Enumerated bytes become text through
 * std::array name tables, where an empty or out-of-range entry means there is no name.
 */
#include "databases/database_printouts.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/numeric.h"
#include "databases/list_lines.h"
#include "model/extract_yield.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/units.h"
#include "output/print_state.h"
#include "output/printing.h"

namespace kettrel {

namespace {

using Stops = std::array<int32_t, 8>;

// The texts of an enumerated byte, by value; an empty text names nothing.
template <std::size_t N>
std::optional<std::string_view> NameOf(const std::array<std::string_view, N>& names, std::size_t value)
{
    // Out-of-range values and empty entries both give nullopt. With {"", "Grain", ...}, both type
    // 0 and type 7 yield no name.
    if (value >= N || names[value].empty())
        return std::nullopt;
    return names[value];
}

// One printed line with a single tab stop.
void Line(PrintState& print, int32_t stop, std::string_view text)
{
    // Stops{stop} fills element 0 and zero-initialises the other seven. Only one stop is passed as
    // in use, so the text's tab lands on it.
    PrintColumns(print, 1, Stops{stop}, text);
}

// "Label:\t" and a text field.
void TextLine(PrintState& print, int32_t stop, std::string_view label, std::string_view text)
{
    // Label and field are joined into one string so that the single tab puts the field at the
    // stop.
    std::string line(label);
    line += '\t';
    line += text;
    Line(print, stop, line);
}

// "Label:\t" and the name of an enumerated byte; no line for a value without one.
template <std::size_t N>
void ChosenLine(PrintState& print, int32_t stop, std::string_view label, const std::array<std::string_view, N>& names,
                std::size_t value)
{
    // An unnamed value prints no line at all, not even the label, so a malt of type 0 has no Type
    // line.
    if (const auto name = NameOf(names, value))
        TextLine(print, stop, label, *name);
}

void Blanks(PrintState& print, int count)
{
    PrintLine(print, count);
}

// The frame of every printout: the job, its title as the running header
// (none leaves the header empty), the body, and the job's end.
template <typename Body>
void RunPrintout(PrintState& print, PrinterChooser& printers, std::optional<std::string_view> title, Body body)
{
    // When PrintBegin returns zero, none of the closing calls below run and the body never runs
    // either.
    if (PrintBegin(print, printers) == 0)
        return;
    PrintStartDocument(print);
    // Headers are cleared before the title goes in, so a printout with no title prints with an
    // empty header.
    PrintClearHeaders(print);
    if (title)
        PrintSetHeaderLine(print, 0, *title);
    body();
    // After the body, the closing steps run in this order: a final line, a new page, the end of
    // the document, and the end of the job.
    PrintLine(print, 1);
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
}

std::string Fixed(int decimals, double value)
{
    // The precision is passed as an argument to "%0.*f", so Fixed(2, 3.14159) gives "3.14".
    return Format("%0.*f", decimals, value);
}

// ---------------------------------------------------------------- lists

struct ListLayout {
    // The running header of the printout; nullopt leaves the header empty.
    std::optional<std::string_view> title;
    // How many of the eight stops the headings and the rows use.
    int stopCount = 0;
    Stops stops{};
    // Either heading may be absent, and PrintHeadings skips whichever one is.
    std::optional<std::string_view> upperHeading;
    std::optional<std::string_view> lowerHeading;
    // A blank line before the first headings; the hop list is the only one that clears it.
    bool leadingBlank = true;
};

void PrintHeadings(PrintState& print, const ListLayout& layout)
{
    // The upper heading prints before the lower one, each in font 1. The rule follows even when a
    // list has only one heading, as the water and style lists do.
    for (const auto& heading : {layout.upperHeading, layout.lowerHeading}) {
        if (!heading)
            continue;
        PrintSelectFont(print, 1);
        PrintColumns(print, layout.stopCount, layout.stops, *heading);
    }
    PrintRule(print);
}

// The records of slots 0 to count - 1 that `printed` accepts, one row each,
// with the headings again at the top of every new page.
template <typename Record, typename Printed, typename RowOf>
void PrintList(PrintState& print, PrinterChooser& printers, const ListLayout& layout,
               const DatabaseTable<Record>& table, int32_t count, Printed printed, RowOf rowOf)
{
    RunPrintout(print, printers, layout.title, [&] {
        if (layout.leadingBlank)
            Blanks(print, 1);
        PrintHeadings(print, layout);
        // The count is clamped so that slot reads stay within the table. A count of 0 or -1 prints
        // the headings only, and any count above kDatabaseSlotCount reads every slot.
        const std::size_t used = count <= 0                    ? 0
                                 : count >= kDatabaseSlotCount ? kDatabaseSlotCount
                                                               : static_cast<std::size_t>(count);
        for (std::size_t i = 0; i < used; ++i) {
            const Record& record = table.slots[i];
            // A rejected record takes no room and triggers no page check.
            if (!printed(record))
                continue;
            const std::string row = rowOf(record);
            // A row can also end its page itself where the printer's sheet is
            // shorter than the line grid; the next page gets its headings too.
            const bool pageEnded = PrintEnsureRoom(print, 2) != 0;
            // The headings are repeated when the room check ended a page, or when the print
            // position is 0 while the job has not failed.
            if (pageEnded || (print.position == 0 && !print.jobFailed)) {
                Blanks(print, 1);
                PrintHeadings(print, layout);
            }
            PrintColumns(print, layout.stopCount, layout.stops, row);
        }
    });
}

// Filter 1 to N names the title; anything else has none.
template <std::size_t N>
std::optional<std::string_view> TitleOfFilter(const std::array<std::string_view, N>& titles, int32_t filter)
{
    // Filter 1 picks titles[0], the "All" title. For example, malt filter 3 gives "Kettrel Malt
    // List - Extract", while filter 0 or 6 gives no title and leaves the header empty.
    if (filter < 1 || static_cast<std::size_t>(filter) > N)
        return std::nullopt;
    return titles[static_cast<std::size_t>(filter - 1)];
}

// A list row's field and its tab; "N/A" for a value without a name.
template <std::size_t N>
void AppendField(std::string& row, const std::array<std::string_view, N>& names, std::size_t value)
{
    // Every field, including an "N/A", ends with its tab, so the columns after it stay on their
    // stops. A row builder adds its last column without a tab.
    row += NameOf(names, value).value_or("N/A");
    row += '\t';
}

void AppendText(std::string& row, std::string_view text)
{
    row += text;
    row += '\t';
}

}  // namespace

// ---------------------------------------------------------------------------
// Details

void PrintMaltDetail(PrintState& print, PrinterChooser& printers, const MaltRecord& malt, const LiveSettings& live)
{
    RunPrintout(print, printers, "Kettrel Malt Detail", [&] {
        // Three stops: text fields at 125, single figures at 180, and the yield lines, which have
        // the longest labels, at 240.
        constexpr int32_t kText = 125;
        constexpr int32_t kFigure = 180;
        constexpr int32_t kYield = 240;
        static constexpr std::array<std::string_view, 5> kTypes = {"", "Grain", "Extract", "Sugar", "Other"};
        // Extracts and sugars print "No" for Must Mash whatever their stored flag holds.
        const bool extractOrSugar = malt.type == kMaltTypeExtract || malt.type == kMaltTypeSugar;

        TextLine(print, kText, "Name:", TextOf(malt.name));
        ChosenLine(print, kText, "Type:", kTypes, malt.type);
        TextLine(print, kText, "Supplier:", TextOf(malt.supplier));
        TextLine(print, kText, "Origin:", TextOf(malt.origin));
        TextLine(print, kText, "Must Mash:", malt.mustMash != 0 && !extractOrSugar ? "Yes" : "No");
        Blanks(print, 1);
        TextLine(print, kText, "Use For:", TextOf(malt.useFor));
        TextLine(print, kText, "Comment:", " " + std::string(TextOf(malt.comment)));
        Blanks(print, 2);

        // Percent yield shows the gravity here: the yields follow below.
        static constexpr std::array<std::string_view, 5> kPotentialLabels = {
            "Potential (SG pppg):", "Potential (Pts pppg):", "Potential (IOB - HWE):", "Potential (Plato pppg):",
            "Potential (SG pppg):"};
        // A potentialUnit above 4 has no label, so no potential line is printed. Unit 4 repeats
        // the SG label.
        if (const auto label = NameOf(kPotentialLabels, live.potentialUnit)) {
            // Units 0 and 4 use the SG decimals, and the other three units use the Plato decimals.
            const int decimals =
                live.potentialUnit == 0 || live.potentialUnit == 4 ? SgDecimals(live) : PlatoDecimals(live);
            TextLine(print, kFigure, *label, Fixed(decimals, PotentialToGravityDisplay(malt.potential, live)));
        }
        Line(print, kFigure, "(dry basis fine grind)");
        Blanks(print, 1);
        // With colourUnit 0, the stored colour prints unchanged as SRM. Any other unit converts it
        // through ColorToDisplay and labels it EBC.
        if (live.colourUnit == 0)
            TextLine(print, kFigure, "SRM Color:", Fixed(2, malt.color));
        else
            TextLine(print, kFigure, "EBC Color:", Fixed(2, ColorToDisplay(malt.color, live)));

        // Only grain and "other" malts get the moisture and yield block, since extracts and sugars
        // are not ground.
        if (malt.type == kMaltTypeGrain || malt.type == kMaltTypeOther) {
            const float difference = malt.fineGrindYield - malt.coarseGrindYield;
            Blanks(print, 1);
            TextLine(print, kFigure, "% Moisture Content:", Fixed(2, malt.moisture));
            TextLine(print, kFigure, "Fine-Coarse Difference:", Fixed(2, difference));
            Blanks(print, 1);
            const int decimals = PlatoDecimals(live);
            // The fine yield comes from the potential, not from fineGrindYield. The coarse yield
            // then subtracts the stored difference: a fine dry yield of 78.0 with yields of 80.0
            // and 77.5 stored gives a coarse dry yield of 75.5.
            const float fineDry = ExtractYieldPercent(malt.potential);
            const float coarseDry = fineDry - difference;
            TextLine(print, kYield, "% Yield Fine Grind Dry Basis:", Fixed(decimals, fineDry));
            TextLine(print, kYield,
                     "% Yield Fine Grind As Is:", Fixed(decimals, DryBasisToAsIs(fineDry, malt.moisture)));
            TextLine(print, kYield, "% Yield Coarse Grind Dry Basis:", Fixed(decimals, coarseDry));
            TextLine(print, kYield,
                     "% Yield Coarse Grind As Is:", Fixed(decimals, DryBasisToAsIs(coarseDry, malt.moisture)));
            Blanks(print, 1);
        }

        // The same labels for every type, though extracts and sugars keep
        // other figures in these fields.
        TextLine(print, kFigure, "Maximum % in Batch:", Fixed(2, malt.maxInBatch));
        TextLine(print, kFigure, "Diastic Power:", Fixed(2, malt.diastaticPower));
        TextLine(print, kFigure, "% Protein:", Fixed(2, malt.protein));
        TextLine(print, kFigure, "% TSN:", Fixed(2, malt.tsn));
        Blanks(print, 2);
        // Stock is held in pounds. When grainUnits is nonzero, pounds are printed; otherwise the
        // pounds are converted to kilograms through kGramsPerPound / 1000.
        const double pounds = malt.stock;
        if (live.grainUnits != 0)
            TextLine(print, kFigure, "Amount In Stock:", Fixed(2, pounds) + " Lbs");
        else
            TextLine(print, kFigure, "Amount In Stock:", Fixed(2, pounds * kGramsPerPound / 1000.0) + " Kg");
    });
}

void PrintHopDetail(PrintState& print, PrinterChooser& printers, const HopRecord& hop)
{
    RunPrintout(print, printers, "Kettrel Hop Detail", [&] {
        constexpr int32_t kStop = 155;
        // Entry 0 of both tables is empty, so type 0 and viability 0 print no line.
        static constexpr std::array<std::string_view, 4> kTypes = {"", "Bittering", "Aroma", "Bittering and Aroma"};
        static constexpr std::array<std::string_view, 4> kViabilities = {"", "Good", "Average", "Poor"};

        TextLine(print, kStop, "Name:", TextOf(hop.name));
        ChosenLine(print, kStop, "Type:", kTypes, hop.type);
        TextLine(print, kStop, "Noble:", hop.noble != 0 ? "Yes" : "No");
        Blanks(print, 1);
        TextLine(print, kStop, "Origin:", TextOf(hop.origin));
        TextLine(print, kStop, "Best For:", TextOf(hop.bestFor));
        TextLine(print, kStop, "Tastes:", TextOf(hop.tastes));
        TextLine(print, kStop, "Subsitutes:", TextOf(hop.substitutes));
        Blanks(print, 1);
        ChosenLine(print, kStop, "Storage Viability:", kViabilities, HopViability(hop));
        Blanks(print, 2);
        TextLine(print, kStop, "Alpha Acids:", Fixed(2, hop.alpha));
        TextLine(print, kStop, "Beta Acids:", Fixed(2, hop.beta));
        TextLine(print, kStop, "Humulene:", Fixed(2, hop.humulene));
        TextLine(print, kStop, "Caryophyllene:", Fixed(2, hop.caryophyllene));
        TextLine(print, kStop, "Cohumulone:", Fixed(2, hop.cohumulone));
        TextLine(print, kStop, "Myrcene:", Fixed(2, hop.myrcene));
        Blanks(print, 2);
        // The detail sheet always prints the stored stock as ounces, while the hop list converts
        // it through OuncesToDisplay.
        TextLine(print, kStop, "Amount In Stock:", Fixed(2, hop.stock) + " Ounces");
    });
}

void PrintYeastDetail(PrintState& print, PrinterChooser& printers, const YeastRecord& yeast)
{
    RunPrintout(print, printers, "Kettrel Yeast Detail", [&] {
        constexpr int32_t kStop = 125;
        // None of these tables has an empty entry, so value 0 names Ale, Dry or High. Only values
        // past the end of a table drop the line.
        static constexpr std::array<std::string_view, 4> kTypes = {"Ale", "Lager", "Wine", "Champagne"};
        static constexpr std::array<std::string_view, 3> kPackages = {"Dry", "Liquid", "Agar"};
        static constexpr std::array<std::string_view, 3> kFlocculations = {"High", "Medium", "Low"};

        TextLine(print, kStop, "Lab:", TextOf(yeast.lab));
        TextLine(print, kStop, "Catalog #:", TextOf(yeast.catalogNumber));
        TextLine(print, kStop, "Name:", TextOf(yeast.name));
        ChosenLine(print, kStop, "Type:", kTypes, yeast.type);
        ChosenLine(print, kStop, "Package Type:", kPackages, yeast.package);
        ChosenLine(print, kStop, "Flocculation:", kFlocculations, yeast.flocculation);
        Blanks(print, 1);
        TextLine(print, kStop, "Flavors:", TextOf(yeast.flavors));
        TextLine(print, kStop, "Comments:", TextOf(yeast.comment));
        Blanks(print, 1);
        // High first: the range reads from the strongest attenuation down.
        Line(print, kStop, Format("Attenuation:\t%d  to  %d", yeast.attenuationHigh, yeast.attenuationLow));
        const double fahrenheit = yeast.optimumTemp;
        // The optimum temperature is stored in Fahrenheit, and Celsius is derived from it: 68
        // prints as "68 F, 20.0 C".
        Line(print, kStop, Format("Optimum Temp:\t%0.0f F, %0.1f C", fahrenheit, (fahrenheit - 32.0) / 1.8));
        Blanks(print, 1);
        TextLine(print, kStop, "Amount In Stock:", Fixed(2, yeast.stock));
    });
}

void PrintWaterProfileDetail(PrintState& print, PrinterChooser& printers, const WaterProfileRecord& water)
{
    RunPrintout(print, printers, "Kettrel Water Detail", [&] {
        constexpr int32_t kStop = 175;
        Blanks(print, 1);
        TextLine(print, kStop, "Name:", TextOf(water.name));
        TextLine(print, kStop, "Known For:", TextOf(water.knownFor));
        Blanks(print, 1);
        // pH prints with two decimals, and each ion prints with one.
        TextLine(print, kStop, "PH:", Fixed(2, water.ph));
        TextLine(print, kStop, "Calcium (Ca):", Fixed(1, water.calcium));
        TextLine(print, kStop, "Magnesium (Mg):", Fixed(1, water.magnesium));
        TextLine(print, kStop, "Sodium (Na):", Fixed(1, water.sodium));
        TextLine(print, kStop, "Sulfate (SO4):", Fixed(1, water.sulfate));
        TextLine(print, kStop, "Chloride (CI):", Fixed(1, water.chloride));
        TextLine(print, kStop, "biCarbonate (HCO3):", Fixed(1, water.bicarbonate));
    });
}

void PrintExtraDetail(PrintState& print, PrinterChooser& printers, const ExtraRecord& extra)
{
    RunPrintout(print, printers, "Kettrel Extra Ingredient Detail", [&] {
        constexpr int32_t kText = 105;
        constexpr int32_t kAmount = 175;
        static constexpr std::array<std::string_view, 3> kProcesses = {"Boil", "Fermenter", "Mash"};
        static constexpr std::array<std::string_view, 2> kTimeUnits = {"Days", "Minutes"};
        static constexpr std::array<std::string_view, 7> kMeasures = {"Ounces",     "Grams", "Pounds", "Teaspoon",
                                                                      "Tablespoon", "Cup",   "Units"};
        static constexpr std::array<std::string_view, 7> kStockUnits = {"Ounces", "Grams", "Lbs",  "Tsp",
                                                                        "Tbsp",   "Cups",  "Units"};

        Blanks(print, 1);
        TextLine(print, kText, "Name:", TextOf(extra.name));
        // Type values above kExtraTypeHerb print no Type line.
        if (extra.type <= kExtraTypeHerb)
            TextLine(print, kText, "Type:", ExtraTypeText(extra.type));
        Blanks(print, 1);
        TextLine(print, kText, "Use In:", TextOf(extra.useIn));
        TextLine(print, kText, "Comment:", TextOf(extra.comment));
        Blanks(print, 1);
        ChosenLine(print, kText, "Process In:", kProcesses, extra.process);
        // The "For:" line appears only for a named time unit. A time of 30 with unit 1 prints "30
        // Minutes", and any unit above 1 drops the line.
        if (const auto unit = NameOf(kTimeUnits, extra.timeUnit))
            TextLine(print, kText, "For:", Format("%d ", extra.time) + std::string(*unit));
        Blanks(print, 1);
        ChosenLine(print, kAmount, "Default Measurement:", kMeasures, extra.measure);
        // An unnamed measure still shows the amount, without a unit.
        std::string amount = Fixed(2, extra.stock) + " ";
        // The amount already ends in a space, so a stock of 2 with measure 0 prints "2.00
        // Ounces". Measure 9 prints "2.00 " alone.
        if (const auto unit = NameOf(kStockUnits, extra.measure))
            amount += " " + std::string(*unit);
        TextLine(print, kAmount, "Amount In Stock:", amount);
    });
}

void PrintStyleDetail(PrintState& print, PrinterChooser& printers, const StyleRecord& style, const LiveSettings& live)
{
    // The style set picks the title before the job starts, and the list printout makes the same
    // choice.
    const bool bjcp = live.styleSetIsBjcp != 0;
    RunPrintout(print, printers, bjcp ? "Kettrel BJCP Style Detail" : "Kettrel AHA Style Detail", [&] {
        constexpr int32_t kText = 100;
        constexpr Stops kRange = {200, 300};
        static constexpr std::array<std::string_view, 6> kTypes = {"Ale",  "Lager", "Cider",
                                                                   "Mead", "Sake",  "Ale/Lager (mixed)"};
        // Each range prints as "label\tlow\thigh", with the two figures on the stops at 200 and
        // 300.
        const auto range = [&](std::string_view label, int decimals, double low, double high) {
            std::string line(label);
            line += '\t';
            line += Fixed(decimals, low);
            line += '\t';
            line += Fixed(decimals, high);
            PrintColumns(print, 2, kRange, line);
        };

        Blanks(print, 1);
        // Category 12 with sub-category "B" prints "12 - B".
        TextLine(print, kText,
                 "Category:", Format("%d - ", style.categoryNumber) + std::string(TextOf(style.subCategoryLetter)));
        TextLine(print, kText,
                 "Name:", std::string(TextOf(style.categoryName)) + " - " + std::string(TextOf(style.styleName)));
        Blanks(print, 1);
        ChosenLine(print, kText, "Style Type:", kTypes, style.type);
        TextLine(print, kText, "Color Note:", TextOf(style.colorNote));
        TextLine(print, kText, "Malt Note:", TextOf(style.maltNote));
        TextLine(print, kText, "Hop Note:", TextOf(style.hopNote));
        TextLine(print, kText, "Yeast Note:", TextOf(style.yeastNote));
        TextLine(print, kText, "Examples:", TextOf(style.examples));
        Blanks(print, 2);
        range("OG (Balling) Min-Max:", 3, style.ogMin, style.ogMax);
        range("FG (Balling) Min-Max:", 3, style.fgMin, style.fgMax);
        range("% Achohol Min-Max:", 2, style.alcoholMin, style.alcoholMax);
        range("IBUs Min-Max:", 2, style.ibuMin, style.ibuMax);
        // The colour range follows the same SRM/EBC choice as the malt sheet, converting both
        // ends.
        if (live.colourUnit == 0)
            range("Color (SRM) Min-Max:", 2, style.colorMin, style.colorMax);
        else
            range("Color (EBC) Min-Max:", 2, ColorToDisplay(style.colorMin, live),
                  ColorToDisplay(style.colorMax, live));
    });
}

// ---------------------------------------------------------------------------
// Lists

void PrintMaltList(PrintState& print, PrinterChooser& printers, const MaltTable& table, int32_t count,
                   uint8_t inStockOnly, int32_t filter, const LiveSettings& live)
{
    static constexpr std::array<std::string_view, 5> kTitles = {
        "Kettrel Malt List - All Malt", "Kettrel Malt List - Grain", "Kettrel Malt List - Extract",
        "Kettrel Malt List - Sugar", "Kettrel Malt List - Other"};
    // The lower heading is indexed by potentialUnit, so a unit above 4 leaves the list with only
    // the upper heading.
    static constexpr std::array<std::string_view, 5> kLowerHeadings = {
        "Type\tName\t(SG)\tColor\tMash?\tStock", "Type\tName\t(PTS)\tColor\tMash?\tStock",
        "Type\tName\t(IOB-HWE)\tColor\tMash?\tStock", "Type\tName\t(PLATO)\tColor\tMash?\tStock",
        "Type\tName\t(% YLD)\tColor\tMash?\tStock"};
    static constexpr std::array<std::string_view, 5> kTypes = {"", "Grain", "Extract", "Sugar", "Other"};
    const bool srm = live.colourUnit == 0;
    const bool pounds = live.grainUnits != 0;

    // The upper heading carries the colour scale and the stock unit, matching the converted
    // figures in the rows.
    const std::string_view upper = srm ? (pounds ? "\t\tGravity\tSRM\tMust\tLbs In" : "\t\tGravity\tSRM\tMust\tKg In")
                                       : (pounds ? "\t\tGravity\tEBC\tMust\tLbs In" : "\t\tGravity\tEBC\tMust\tKg In");
    // Five stops serve six columns: the type sits at the margin and each tab moves to the next
    // stop.
    const ListLayout layout{
        TitleOfFilter(kTitles, filter), 5, {75, 355, 420, 485, 545}, upper, NameOf(kLowerHeadings, live.potentialUnit)};

    // Here only unit 0 takes the SG decimals; unit 4 and the others take the Plato decimals.
    const int decimals = live.potentialUnit == 0 ? SgDecimals(live) : PlatoDecimals(live);
    PrintList(
        print, printers, layout, table, count,
        [&](const MaltRecord& malt) {
            // Slots with a blank name or type 0 are dropped before the filters are asked.
            return malt.name[0] != '\0' && malt.type != 0 && MaltShownByFilters(malt, filter, inStockOnly);
        },
        [&](const MaltRecord& malt) {
            std::string row;
            row.reserve(120);
            AppendField(row, kTypes, malt.type);
            AppendText(row, TextOf(malt.name));
            // Unlike the detail sheet, the list's potential also takes the moisture, the coarse
            // yield, the type and the mash flag.
            const float potential = PotentialToGravityDisplayRefrMalt(
                malt.potential, malt.moisture, malt.coarseGrindYield, malt.type, malt.mustMash, live);
            // The colour prints with no decimals, so 3.6 shows as "4".
            row += Format("%0.*f\t%0.0f\t", decimals, static_cast<double>(potential),
                          static_cast<double>(ColorToDisplay(malt.color, live)));
            const bool extractOrSugar = malt.type == kMaltTypeExtract || malt.type == kMaltTypeSugar;
            row += malt.mustMash != 0 && !extractOrSugar ? "Yes\t" : "No\t";
            const double stock = malt.stock;
            // The stock uses the same pounds-or-kilograms conversion as the detail sheet, to two
            // decimals.
            row += Fixed(2, pounds ? stock : stock * kGramsPerPound / 1000.0);
            return row;
        });
}

void PrintHopList(PrintState& print, PrinterChooser& printers, const HopTable& table, int32_t count,
                  uint8_t inStockOnly, int32_t filter, const LiveSettings& live)
{
    static constexpr std::array<std::string_view, 4> kTitles = {
        "Kettrel Hop List - All Hops", "Kettrel Hop List - Whole Hops", "Kettrel Hop List - Plug Hops",
        "Kettrel Hop List - Pellet Hops"};
    static constexpr std::array<std::string_view, 4> kTypes = {"", "Bittering", "Aroma", "Bitt/Aroma"};
    static constexpr std::array<std::string_view, 3> kForms = {"Whole", "Plug", "Pellet"};
    // hopUnits selects imperial or metric, and professional mode moves each to its larger unit:
    // Lbs or Oz, kg or g.
    const bool professional = live.professionalMode != 0;
    const std::string_view upper = live.hopUnits != 0
                                       ? (professional ? "\t\t\tPrimary\tLbs In" : "\t\t\tPrimary\tOz In")
                                       : (professional ? "\t\t\tPrimary\tkg In" : "\t\t\tPrimary\tg In");
    // The hop list alone starts without a blank line. The columns are drawn
    // together so that the form, the last, ends on the page: "Pellet" from
    // 540 ends at 582 of the 595 the margin leaves.
    const ListLayout layout{TitleOfFilter(kTitles, filter),          5,    {230, 345, 400, 480, 540}, upper,
                            "Name\tOrigin\tAlpha\tUse\tStock\tForm", false};

    // Only slots with a blank name are skipped here; the rest go to the hop filters.
    PrintList(
        print, printers, layout, table, count,
        [&](const HopRecord& hop) { return hop.name[0] != '\0' && HopShownByFilters(hop, filter, inStockOnly); },
        [&](const HopRecord& hop) {
            std::string row;
            row.reserve(120);
            AppendText(row, TextOf(hop.name));
            AppendText(row, TextOf(hop.origin));
            row += Format("%0.2f\t", static_cast<double>(hop.alpha));
            AppendField(row, kTypes, hop.type);
            // The stock is converted to the unit named in the upper heading.
            row += Format("%0.2f\t", static_cast<double>(OuncesToDisplay(hop.stock, live)));
            // The form is the last column and has no trailing tab; a form that is not 0 to 2
            // prints "N/A".
            row += NameOf(kForms, HopForm(hop)).value_or("N/A");
            return row;
        });
}

void PrintYeastList(PrintState& print, PrinterChooser& printers, const YeastTable& table, int32_t count,
                    uint8_t inStockOnly, int32_t filter)
{
    static constexpr std::array<std::string_view, 5> kTitles = {
        "Kettrel Yeast List - All Yeast", "Kettrel Yeast List - Ale Yeast", "Kettrel Yeast List - Lager Yeast",
        "Kettrel Yeast List - Wine Yeast", "Kettrel Yeast List - Champagne Yeast"};
    static constexpr std::array<std::string_view, 4> kTypes = {"Ale", "Lager", "Wine", "Chmpn"};

    // The second "Type" in the lower heading stands over the package column, which is built after
    // the name.
    const ListLayout layout{TitleOfFilter(kTitles, filter),
                            5,
                            {60, 175, 250, 485, 540},
                            "\t\t\t\t\tAmount",
                            "Type\tLAB\tCAT#\tName\tType\tIn Stock"};

    PrintList(
        print, printers, layout, table, count,
        [&](const YeastRecord& yeast) {
            return yeast.name[0] != '\0' && YeastShownByFilters(yeast, filter, inStockOnly);
        },
        [&](const YeastRecord& yeast) {
            std::string row;
            row.reserve(120);
            AppendField(row, kTypes, yeast.type);
            AppendText(row, TextOf(yeast.lab));
            AppendText(row, TextOf(yeast.catalogNumber));
            AppendText(row, TextOf(yeast.name));
            // The package column comes from YeastPackageText, not from a table in this file.
            AppendText(row, YeastPackageText(yeast.package));
            row += Fixed(2, yeast.stock);
            return row;
        });
}

void PrintExtraList(PrintState& print, PrinterChooser& printers, const ExtraTable& table, int32_t count,
                    uint8_t inStockOnly, int32_t filter)
{
    // Numbered as the filters are: fining before other.
    static constexpr std::array<std::string_view, 7> kTitles = {
        "Kettrel Extra Ingredients - All Types", "Kettrel Extra Ingredients - Spices",
        "Kettrel Extra Ingredients - Fruits",    "Kettrel Extra Ingredients - Coffee",
        "Kettrel Extra Ingredients - Fining",    "Kettrel Extra Ingredients - Other Types",
        "Kettrel Extra Ingredients - Herb"};
    // Each unit is appended straight after the amount with its own space, so a stock of 3 with
    // measure 4 prints "3.00 Tbsp". A measure above 6 adds no unit.
    static constexpr std::array<std::string_view, 7> kUnits = {" Oz",   " Gr",   " Lbs",  " Tsp",
                                                               " Tbsp", " Cups", " Units"};

    const ListLayout layout{
        TitleOfFilter(kTitles, filter), 3, {200, 265, 500}, "\t\t\tAmount ", "Name\tType\tUse In\tIn Stock"};

    PrintList(
        print, printers, layout, table, count,
        [&](const ExtraRecord& extra) {
            return extra.name[0] != '\0' && ExtraShownByFilters(extra, filter, inStockOnly);
        },
        [&](const ExtraRecord& extra) {
            std::string row;
            row.reserve(340);
            AppendText(row, TextOf(extra.name));
            AppendText(row, ExtraTypeText(extra.type));
            // Use In takes no trailing tab here, because the stock's Format string starts with
            // one.
            row += TextOf(extra.useIn);
            row += Format("\t%0.2f", static_cast<double>(extra.stock));
            row += NameOf(kUnits, extra.measure).value_or("");
            return row;
        });
}

void PrintWaterProfileList(PrintState& print, PrinterChooser& printers, const WaterProfileTable& table, int32_t count)
{
    // The water list has no filters and no upper heading, so every slot with a name is printed.
    const ListLayout layout{
        "Kettrel Water Profiles", 6, {200, 265, 330, 395, 460, 525}, std::nullopt, "Name\tCa\tMg\tNa\tSO4\tCl\tHCO3"};

    PrintList(
        print, printers, layout, table, count, [](const WaterProfileRecord& water) { return water.name[0] != '\0'; },
        [](const WaterProfileRecord& water) {
            std::string row;
            row.reserve(80);
            AppendText(row, TextOf(water.name));
            // The six ions print in the heading's order, Ca, Mg, Na, SO4, Cl, HCO3, each with one
            // decimal and a tab.
            for (const float ion :
                 {water.calcium, water.magnesium, water.sodium, water.sulfate, water.chloride, water.bicarbonate})
                row += Format("%0.1f\t", static_cast<double>(ion));
            return row;
        });
}

void PrintStyleList(PrintState& print, PrinterChooser& printers, const StyleTable& table, int32_t count,
                    const LiveSettings& live)
{
    const bool bjcp = live.styleSetIsBjcp != 0;
    const ListLayout layout{bjcp ? "Kettrel Style List - BJCP Styles" : "Kettrel Style List - AHA Styles",
                            3,
                            {55, 130, 355},
                            std::nullopt,
                            bjcp ? "BJCP#\tType\tCategory\tSub-Catergory" : "AHA#\tType\tCategory\tSub-Catergory"};

    // Every slot up to the count is a style, named or not.
    PrintList(
        print, printers, layout, table, count, [](const StyleRecord&) { return true; },
        [](const StyleRecord& style) {
            // The category is zero-padded to two digits. Category 5 with letter 'A' prints "05-A",
            // and a blank letter prints "05-".
            const char letter = style.subCategoryLetter[0];
            std::string row = letter != '\0' ? Format("%02d-%c\t", style.categoryNumber, letter)
                                             : Format("%02d-\t", style.categoryNumber);
            AppendText(row, StyleTypeText(style.type));
            AppendText(row, TextOf(style.categoryName));
            row += TextOf(style.styleName);
            return row;
        });
}

}  // namespace kettrel
