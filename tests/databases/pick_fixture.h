#pragma once
// Small databases for the pick tests: records made from a few fields, and a
// program folder holding them as database files.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "databases/database_tables.h"
#include "databases/default_data.h"
#include "databases/pick_logic.h"
#include "databases/sort_state_files.h"
#include "support/temp_folder.h"

namespace kettrel::testing {

inline MaltRecord PickMalt(const char* name, const char* origin, uint8_t type, float potential, float colour,
                           float stock)
{
    MaltRecord m{};
    SetText(m.name, name);
    SetText(m.origin, origin);
    m.type = type;
    m.potential = potential;
    m.color = colour;
    m.stock = stock;
    m.coarseGrindYield = 1.0f;  // keeps the yields as they are on load
    return m;
}

inline HopRecord PickHop(const char* name, const char* origin, float alpha, uint8_t form, float stock)
{
    HopRecord h{};
    SetText(h.name, name);
    SetText(h.origin, origin);
    h.alpha = alpha;
    h.type = kHopTypeBittering;
    SetHopForm(h, form);
    h.stock = stock;
    return h;
}

inline YeastRecord PickYeast(const char* lab, const char* catalog, const char* name, uint8_t type, float stock)
{
    YeastRecord y{};
    SetText(y.lab, lab);
    SetText(y.catalogNumber, catalog);
    SetText(y.name, name);
    y.type = type;
    y.stock = stock;
    return y;
}

inline WaterProfileRecord PickWater(const char* name, float calcium, float sulfate)
{
    WaterProfileRecord w{};
    SetText(w.name, name);
    w.calcium = calcium;
    w.sulfate = sulfate;
    return w;
}

inline ExtraRecord PickExtra(const char* name, uint8_t type, float stock)
{
    ExtraRecord e{};
    SetText(e.name, name);
    e.type = type;
    e.stock = stock;
    return e;
}

inline StyleRecord PickStyle(int16_t number, const char* letter, const char* category, const char* name)
{
    StyleRecord s{};
    s.categoryNumber = number;
    SetText(s.subCategoryLetter, letter);
    SetText(s.categoryName, category);
    SetText(s.styleName, name);
    s.type = kStyleTypeAle;
    return s;
}

template <typename Record>
void WriteTable(const std::string& path, const std::vector<Record>& records)
{
    ASSERT_TRUE(WriteDatabaseFile(path, *TableOf(records)));
}

// The six databases with names a brewer types into a list (both style sets).
// Listed as a list opens (by the first column: the name, a yeast's lab, a
// style's number), the line first selected is not the one a name finds,
// but for the yeasts, whose first line's name begins a later one's; a
// yeast's lab is no yeast's name, a style's number holds no name, and names
// share their starts. The water profiles are loaded into the live table too.
inline void WriteNamedDatabases(const TempFolder& folder, WaterProfileDatabase& waterProfiles)
{
    WriteTable(folder.File(kMaltDatabaseFileName),
               std::vector<MaltRecord>{PickMalt("2-Row Brewers Malt", "US", kMaltTypeGrain, 1.037f, 2, 10),
                                       PickMalt("Maris Light", "UK", kMaltTypeGrain, 1.038f, 3, 0),
                                       PickMalt("Maris Otter", "UK", kMaltTypeGrain, 1.038f, 3, 0),
                                       PickMalt("Munich", "DE", kMaltTypeGrain, 1.037f, 9, 0)});
    WriteTable(folder.File(kHopDatabaseFileName),
               std::vector<HopRecord>{PickHop("Cascade", "US", 5.5f, kHopFormPellet, 4),
                                      PickHop("East Kent Fuggle", "UK", 4.5f, kHopFormWhole, 0),
                                      PickHop("East Kent Goldings", "UK", 5.0f, kHopFormWhole, 0)});
    WriteTable(folder.File(kYeastDatabaseFileName),
               std::vector<YeastRecord>{PickYeast("Wyeast", "4021", "Pasteur Champagne", kYeastTypeChampagne, 0),
                                        PickYeast("White Labs", "WLP013", "London Ale", kYeastTypeAle, 0),
                                        PickYeast("Wyeast", "1968", "London ESB Ale", kYeastTypeAle, 0),
                                        PickYeast("Wyeast", "1318", "London Ale III", kYeastTypeAle, 0)});
    WriteTable(folder.File(kWaterProfileDatabaseFileName),
               std::vector<WaterProfileRecord>{PickWater("Burton Light", 100, 200), PickWater("Burton on Trent", 295, 725),
                                               PickWater("Dublin", 118, 54)});
    LoadWaterProfileDatabase(waterProfiles, folder.Path() + "/");
    WriteTable(folder.File(kExtraDatabaseFileName),
               std::vector<ExtraRecord>{PickExtra("Irish Coffee", kExtraTypeCoffee, 0),
                                        PickExtra("Irish Moss", kExtraTypeFining, 0),
                                        PickExtra("Orange Peel", kExtraTypeSpice, 0)});
    WriteTable(folder.File(kAhaStyleDatabaseFileName),
               std::vector<StyleRecord>{PickStyle(1, "a", "Light Lager", "Lite American Lager"),
                                        PickStyle(10, "a", "American Ale", "American Pale Ale"),
                                        PickStyle(10, "b", "American Ale", "American Amber Ale"),
                                        PickStyle(19, "c", "Strong Ale", "English-Style Barley Wine")});
    WriteTable(folder.File(kBjcpStyleDatabaseFileName),
               std::vector<StyleRecord>{PickStyle(1, "A", "Standard American Beer", "American Light Lager"),
                                        PickStyle(18, "B", "Pale American Ale", "American Pale Ale"),
                                        PickStyle(34, "C", "Specialty Beer", "Experimental Beer")});
}

// Removes every list's sort-state file, so that each list opens as at first.
inline void RemoveSortStateFiles(const TempFolder& folder)
{
    for (const char* name : {kMaltSortStateFileName, kMaltPickSortStateFileName, kHopSortStateFileName,
                             kHopPickSortStateFileName, kYeastSortStateFileName, kYeastPickSortStateFileName,
                             kWaterProfileSortStateFileName, kWaterProfilePickSortStateFileName,
                             kExtraSortStateFileName, kExtraPickSortStateFileName, kStyleSortStateFileName,
                             kStylePickSortStateFileName})
        std::filesystem::remove(folder.File(name));
}

// A name typed into a list of WriteNamedDatabases, as the list opens or
// after a click on a control that refills it (a filter, a heading, the
// style set; the same ids in the pick and the maintenance dialogs), and the
// record whose line it leaves selected (its name; empty: no line).
struct TypedName {
    PickKind kind;
    int clicked;  // 0: typed as the list opens
    const char* typed;
    const char* record;
};
inline constexpr TypedName kTypedNames[] = {
    {PickKind::Malt, 0, "Maris Otter", "Maris Otter"},
    {PickKind::Malt, 0, "maris light", "Maris Light"},
    {PickKind::Malt, 0, "Vienna", ""},
    {PickKind::Malt, 4105, "Maris Otter", "Maris Otter"},  // Grain
    {PickKind::Malt, 4105, "Vienna", ""},
    {PickKind::Hop, 0, "East Kent Goldings", "East Kent Goldings"},
    {PickKind::Hop, 0, "Nugget", ""},
    {PickKind::Hop, 1200, "East Kent Goldings", "East Kent Goldings"},  // Whole
    {PickKind::Hop, 1605, "Cascade", "Cascade"},  // the alpha heading
    {PickKind::Yeast, 0, "London Ale III", "London Ale III"},
    {PickKind::Yeast, 0, "London E", "London ESB Ale"},
    // On the line of that name as the list opens, not the next it begins.
    {PickKind::Yeast, 0, "London Ale", "London Ale"},
    {PickKind::Yeast, 0, "Wyeast", ""},  // a lab, not a yeast
    {PickKind::Yeast, 1380, "London ESB Ale", "London ESB Ale"},  // Ale
    {PickKind::WaterProfile, 0, "Burton on Trent", "Burton on Trent"},
    {PickKind::WaterProfile, 0, "Burton on Thames", ""},
    {PickKind::WaterProfile, 1616, "Burton on Trent", "Burton on Trent"},  // the calcium heading
    {PickKind::Extra, 0, "Irish Moss", "Irish Moss"},
    {PickKind::Extra, 0, "Lemon Peel", ""},
    {PickKind::Extra, 1624, "Irish Moss", "Irish Moss"},  // the name heading
    {PickKind::Style, 0, "American Pale Ale", "American Pale Ale"},
    {PickKind::Style, 0, "10-a", ""},  // a number, not a style
    {PickKind::Style, 0, "Strong Ale", ""},  // a category
    {PickKind::Style, 1200, "American Pale Ale", "American Pale Ale"},  // BJCP
};

// Hops whose names share their first letters, listed by name as a list
// opens: Amarillo, Cascade, Cascade (NZ), Centennial, Chinook.
inline void WriteHopsOfOneLetter(const TempFolder& folder)
{
    WriteTable(folder.File(kHopDatabaseFileName),
               std::vector<HopRecord>{PickHop("Chinook", "US", 13.0f, kHopFormPellet, 0),
                                      PickHop("Cascade (NZ)", "NZ", 7.0f, kHopFormPellet, 0),
                                      PickHop("Amarillo", "US", 9.0f, kHopFormPellet, 0),
                                      PickHop("Centennial", "US", 10.0f, kHopFormPellet, 0),
                                      PickHop("Cascade", "US", 5.5f, kHopFormPellet, 0)});
}

// Letters typed into the hop list of WriteHopsOfOneLetter as it opens, in
// bursts with a pause after each, and the hop whose line they leave
// selected. Typed in quick succession, letters name the first line, from the
// one selected when they began, whose name begins with them all; after a pause a letter
// looks on from the line after the one found, so one letter typed again
// steps through the lines it begins, round to the top.
struct TypedLetters {
    std::vector<const char*> bursts;
    const char* record;
};
// "C|Ch|": the bursts, each followed by its pause.
inline std::string TypedText(const TypedLetters& typed)
{
    std::string text;
    for (const char* burst : typed.bursts)
        text += std::string(burst) + "|";
    return text;
}
inline const std::vector<TypedLetters>& TypedLetterCases()
{
    static const std::vector<TypedLetters> cases = {
        {{"Casc"}, "Cascade"},
        {{"casc"}, "Cascade"},
        {{"Cascade ("}, "Cascade (NZ)"},
        {{"C", "C"}, "Cascade (NZ)"},
        {{"C", "C", "C"}, "Centennial"},
        {{"C", "Ch"}, "Chinook"},
        {{"C", "C", "C", "C", "C"}, "Cascade"},
        {{"Ce", "A"}, "Amarillo"},
        // Typed again on the line it names: the name stays there.
        {{"Casc", "Casc"}, "Cascade"},
        {{"Casc", "casc"}, "Cascade"},
        {{"Cascade (", "Cascade ("}, "Cascade (NZ)"},
    };
    return cases;
}

// Damages a database file as a cut copy does: its count stays, and only the
// first `records` records of `recordSize` bytes remain.
inline void CutDatabaseFile(const std::string& path, std::size_t recordSize, std::size_t records)
{
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
    ASSERT_TRUE(bytes.has_value()) << path;
    bytes->resize(kDatabaseCountSize + records * recordSize);
    ASSERT_TRUE(WriteFileSafely(path, *bytes));
}

// Names of a table's records in use, in table order, each followed by a blank.
template <typename Record>
std::string NamesOf(const DatabaseTable<Record>& table)
{
    std::string out;
    for (const Record& r : table.Used()) {
        if constexpr (std::is_same_v<Record, StyleRecord>)
            out += std::string(TextOf(r.styleName)) + " ";
        else
            out += std::string(TextOf(r.name)) + " ";
    }
    return out;
}

// The first field of each line (up to its first tab), each followed by a blank.
inline std::string FirstFields(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line.substr(0, line.find('\t')) + " ";
    return out;
}

}  // namespace kettrel::testing
