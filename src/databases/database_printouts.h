#pragma once
// The printouts of the six databases: one record in full (the detail
// printout, printed from the record's entry dialog) and the list of a table
// (printed from the maintenance dialog with its filters). Each runs a whole
// print job through the line printer of output/printing.h: it asks for a
// printer, prints, and ends the job; it does nothing at all when the printer
// dialog is cancelled. None of them changes the record, the table or the
// settings.
//
// Values follow the live settings where a printout shows them in the user's
// units (potential, colour, grain weight, hop weight, the style set); every
// other figure prints as stored. An enumerated byte outside its named values
// leaves its line out of a detail printout and prints "N/A" in a list row.

#include <cstdint>

#include "databases/database_tables.h"
#include "model/ingredient_records.h"

namespace kettrel {

struct LiveSettings;
struct PrintState;
class PrinterChooser;

// ---------------------------------------------------------------------------
// Detail printouts of one record.

// Potential in the potential unit, colour in the colour unit, stock in pounds
// or kilograms; grains and "other" malts add their moisture and yields.
void PrintMaltDetail(PrintState& print, PrinterChooser& printers, const MaltRecord& malt, const LiveSettings& live);
// The stock always in ounces.
void PrintHopDetail(PrintState& print, PrinterChooser& printers, const HopRecord& hop);
void PrintYeastDetail(PrintState& print, PrinterChooser& printers, const YeastRecord& yeast);
void PrintWaterProfileDetail(PrintState& print, PrinterChooser& printers, const WaterProfileRecord& water);
// The stock in the record's own measure.
void PrintExtraDetail(PrintState& print, PrinterChooser& printers, const ExtraRecord& extra);
// Titled by the style set in use; colours in SRM or EBC by the colour unit.
void PrintStyleDetail(PrintState& print, PrinterChooser& printers, const StyleRecord& style, const LiveSettings& live);

// ---------------------------------------------------------------------------
// List printouts of a table: records 0 to count - 1 in the table's order
// (the order the maintenance list shows), under column headings that repeat
// at the top of every page. Empty slots are skipped (no name; for malts also
// a type of 0). `count` is bounded to the table's slots.
//
// The malt, hop, yeast and extra lists take the maintenance dialog's filters
// as the list fills do (list_lines.h): with `inStockOnly` nonzero a record
// whose stock is exactly 0 is left out, and `filter` 1 prints every record,
// 2 onwards one type or form. The title names the filter; a filter outside
// the numbering prints no record and no title.

void PrintMaltList(PrintState& print, PrinterChooser& printers, const MaltTable& table, int32_t count,
                   uint8_t inStockOnly, int32_t filter, const LiveSettings& live);
void PrintHopList(PrintState& print, PrinterChooser& printers, const HopTable& table, int32_t count,
                  uint8_t inStockOnly, int32_t filter, const LiveSettings& live);
void PrintYeastList(PrintState& print, PrinterChooser& printers, const YeastTable& table, int32_t count,
                    uint8_t inStockOnly, int32_t filter);
void PrintExtraList(PrintState& print, PrinterChooser& printers, const ExtraTable& table, int32_t count,
                    uint8_t inStockOnly, int32_t filter);
void PrintWaterProfileList(PrintState& print, PrinterChooser& printers, const WaterProfileTable& table, int32_t count);
// Titled and headed by the style set in use.
void PrintStyleList(PrintState& print, PrinterChooser& printers, const StyleTable& table, int32_t count,
                    const LiveSettings& live);

}  // namespace kettrel
