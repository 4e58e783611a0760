#pragma once
// A session's ingredients against the stock kept in the malt, hop, extra and
// yeast databases: which database record stands for each ingredient, and the
// inventory analysis (what the recipe needs, what is in stock, what is still
// to be bought) as the lines of its report.
//
// One set of rules finds the record everywhere: finalizing the inventory,
// the inventory window and the session's reports. A record is the first in
// use, in table order, with
//   - a grain: the same name and origin, a potential equal by
//     GravitiesEqual and the same colour in whole SRM (truncated);
//   - a hop: the same name, origin and form (whole, plug, pellet);
//   - an extra: the same name and type;
//   - the yeast: the same name, lab, catalogue number, type and package.
// Names compare exactly, letter case included.
//
// Nothing here changes a table: the analysis keeps the stock it uses up in
// its own copy, so a report may run on any copy of the tables.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "databases/database_tables.h"
#include "model/ingredient_records.h"

namespace kettrel {

class Prompts;
struct CurrentRecipe;
struct DatabaseProblemsReported;
struct LiveSettings;
struct RecipeHopEntry;

// The index of the matching record among the records in use; -1 for none.
int32_t FindMaltInStock(const MaltTable& table, const MaltRecord& grain);
int32_t FindHopInStock(const HopTable& table, const HopRecord& hop);
int32_t FindExtraInStock(const ExtraTable& table, const ExtraRecord& extra);
int32_t FindYeastInStock(const YeastTable& table, const YeastRecord& yeast);

// The tables an analysis reads; a table that is absent counts as empty (a
// database that could not be read), so each of the kind is not found.
struct InventoryStock {
    const MaltTable* malts = nullptr;
    const HopTable* hops = nullptr;
    const ExtraTable* extras = nullptr;
    const YeastTable* yeasts = nullptr;
};

// One row of an analysis in the record units (pounds, ounces, the extra's
// measure, yeast packages): the recipe's amount, the stock of its record
// before this entry took from it, and what is still needed. Without a record
// (found false) the stock is 0 and the whole amount is needed.
struct InventoryRow {
    int32_t entry = 0;  // index in the recipe's list
    float recipe = 0;
    float stock = 0;
    float needed = 0;
    bool found = false;
};
struct InventoryRows {
    std::vector<InventoryRow> grains;
    std::vector<InventoryRow> hops;
    std::vector<InventoryRow> extras;
    InventoryRow yeast;
};
// Two entries of one ingredient share its stock: the second sees what the
// first left. The yeast needs a package only when none is in stock.
InventoryRows AnalyseInventory(const CurrentRecipe& recipe, const InventoryStock& stock);

// A hop as the analyses' rows name it: its name with its form (" - Whole",
// " - Plug", " - Pellet"; nothing for another form), and its origin cut to
// the 12 characters they show.
std::string InventoryHopName(const HopRecord& hop);
std::string_view InventoryHopOrigin(const HopRecord& hop);

// A hop amount in bittering units: ounces (HBU) or grams (MBU) times the
// entry's alpha acid percent.
float HopBitteringUnits(float ounces, const RecipeHopEntry& entry, const LiveSettings& live);

// The report, line by line: the title; for grains, hops and extras (each only
// when the recipe has some) and always for the yeast, a header and one row
// per ingredient: recipe amount, stock, amount needed, tab-separated, with
// "  *" at the end of a row whose ingredient has no record. Two entries of
// one ingredient share its stock: the second sees what the first left. With
// the bittering units shown (HBU or MBU by the setting), the hops once more
// in those units, starting again from the full stock. Grains show in pounds
// or kilograms, hops in the hop weight unit; extras in their own measure.
std::vector<std::string> BuildInventoryAnalysis(const CurrentRecipe& recipe, const InventoryStock& stock,
                                                const LiveSettings& live);

// The databases of the program folder that an analysis of the recipe reads,
// loaded for as long as this lives: only those of the kinds the recipe has
// (the yeasts always). A damaged file is reported once a run; what it holds
// validly is used.
class InventoryTables {
public:
    InventoryTables(const CurrentRecipe& recipe, const std::string& programFolder, DatabaseProblemsReported& reported,
                    Prompts& prompts);
    ~InventoryTables();
    InventoryTables(const InventoryTables&) = delete;
    InventoryTables& operator=(const InventoryTables&) = delete;

    InventoryStock Stock() const;

private:
    MaltDatabase malts_;
    HopDatabase hops_;
    ExtraDatabase extras_;
    YeastDatabase yeasts_;
};

}  // namespace kettrel
