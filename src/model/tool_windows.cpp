/*
 * Answers the main window's lookups about its windows from fixed tables: template names of slots
 * and modal dialogs, each main tool's template, slot, opening command and closed notices, and
 * which tool or modal dialog a command or notice belongs to. Lookups by enum value index the
 * arrays directly, so each table must stay in its enum's order; lookups by command or notice scan
 * the tool table and return the first match.
 */
#include "model/tool_windows.h"

#include <algorithm>

namespace kettrel {

namespace {

// Indexed by ModelessSlot. WATERGRAPHDIALOG appears twice because the session water page and the
// water profile tool each have their own slot.
constexpr std::array<std::string_view, kModelessSlotCount> kSlotTemplates = {
    "RECIPEDIALOG",
    "BATCH1DIALOG",
    "BATCHRECIPEDIALOG",
    "BATCHYEASTINFO",
    "BATCHEFFDIALOG",
    "MASHENTRYDIALOG1 / BATCHSTEPMASHDETAIL",
    "BATCH4DIALOG",
    "BATCHEXTRADIALOG",
    "BATCHBOTTLINGINFO",
    "BATCHNOTESDIALOG",
    "BATCHINVENTORY",
    "BATCHWATERNEEDSDIALOG",
    "BATCHCHEMICALDIALOG",
    "WATERGRAPHDIALOG",
    "BATCHDETAILMASHGRAPHDIALOG",
    "BATCHMASHGRAPHDIALOG",
    "RECIPE4DIALOG",
    "RECIPEEXTRADIALOG",
    "MASHENTRYDIALOG / RECIPESTEPMASHDETAIL",
    "WATERNEEDSDIALOG",
    "CHEMICALDIALOG",
    "METRICDIALOG",
    "WATERCALCDIALOG2",
    "STEPMASHDETAIL",
    "NATURALCARBCALCULATE",
    "TIMESHEETDIALOG",
    "DILUTIONDIALOG",
    "DATECALC",
    "BOILDIALOG",
    "ALCOHOLDIALOG",
    "REFRACTOMETERDIALOG0",
    "REFRACTOMETERDIALOG1",
    "REFRACTOMETERDIALOG2",
    "REFRACTOMETERDIALOG3",
    "HYDROMETERDIALOG",
    "WATERGRAPHDIALOG",
    "MASHGRAPHDIALOG",
    "COLORSWATCHDIALOG",
    "COLORUTILITYDIALOG",
};
// Breaks the build unless ColorUtility, the last slot, sits at index kModelessSlotCount - 1, so a
// new slot needs both a higher count and a template here.
static_assert(static_cast<std::size_t>(ModelessSlot::ColorUtility) + 1 == kModelessSlotCount);

// Indexed by MainTool. Only the hydrometer and the alcohol tool send two closed notices; every
// other entry pads its second notice with 0.
constexpr std::array<MainToolInfo, kMainToolCount> kTools = {{
    {MainTool::Recipe, "RECIPEDIALOG", ModelessSlot::RecipeDialog, kCmdNewRecipe, {6000, 0}},
    {MainTool::Session, "BATCH1DIALOG", ModelessSlot::Batch1Dialog, kCmdNewSession, {6001, 0}},
    {MainTool::WaterNeeded, "WATERNEEDSDIALOG", ModelessSlot::WaterNeedsDialog, kCmdWaterNeeded, {6002, 0}},
    {MainTool::WaterProfile, "CHEMICALDIALOG", ModelessSlot::ChemicalDialog, kCmdWaterProfile, {6003, 0}},
    {MainTool::Units, "METRICDIALOG", ModelessSlot::MetricDialog, kCmdUnits, {6004, 0}},
    {MainTool::StrikeTemperature, "WATERCALCDIALOG2", ModelessSlot::WaterCalcDialog2, kCmdStrikeTemperature,
     {6006, 0}},
    {MainTool::MashDesigner, "STEPMASHDETAIL", ModelessSlot::StepMashDetail, kCmdMashDesigner, {6007, 0}},
    {MainTool::Carbonation, "NATURALCARBCALCULATE", ModelessSlot::NaturalCarbCalculate, kCmdCarbonation,
     {6008, 0}},
    {MainTool::Hydrometer, "HYDROMETERDIALOG", ModelessSlot::HydrometerDialog, kCmdHydrometer, {6011, 6012}},
    {MainTool::Alcohol, "ALCOHOLDIALOG", ModelessSlot::AlcoholDialog, kCmdAlcohol, {6013, 6014}},
    {MainTool::TimeLine, "TIMESHEETDIALOG", ModelessSlot::TimeSheetDialog, kCmdTimeLine, {6015, 0}},
    {MainTool::Dilution, "DILUTIONDIALOG", ModelessSlot::DilutionDialog, kCmdDilution, {6016, 0}},
    {MainTool::BoilOff, "BOILDIALOG", ModelessSlot::BoilDialog, kCmdBoilOff, {6017, 0}},
    {MainTool::DateCalculator, "DATECALC", ModelessSlot::DateCalc, kCmdDateCalculator, {6018, 0}},
    {MainTool::RefractometerWort, "REFRACTOMETERDIALOG1", ModelessSlot::RefractometerDialog1,
     kCmdRefractometerWort, {6021, 0}},
    {MainTool::RefractometerFermenting, "REFRACTOMETERDIALOG2", ModelessSlot::RefractometerDialog2,
     kCmdRefractometerFermenting, {6022, 0}},
    {MainTool::RefractometerAlcohol, "REFRACTOMETERDIALOG3", ModelessSlot::RefractometerDialog3,
     kCmdRefractometerAlcohol, {6023, 0}},
    {MainTool::RefractometerCalibration, "REFRACTOMETERDIALOG0", ModelessSlot::RefractometerDialog0,
     kCmdRefractometerCalibration, {6024, 0}},
}};

// Checks at compile time that entry i describes tool i, which MainToolInfoOf depends on when it
// indexes kTools by the enum value.
constexpr bool ToolsInEnumOrder()
{
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        if (static_cast<std::size_t>(kTools[i].tool) != i)
            return false;
    }
    return true;
}
static_assert(ToolsInEnumOrder());

// Indexed by MainModal; HOPCHOOSEDIALOG sits at both HopPick and HopAgeingPick because both hop
// commands run that template.
constexpr std::array<const char*, kMainModalCount> kModalTemplates = {
    "SYSTEMDEFAULTDIALOG", "STYLETYPEDIALOG", "MALTSTYPEDIALOG", "HOPTYPEDIALOG", "YEASTTYPEDIALOG",
    "WATERTYPEDIALOG",     "EXTRATYPEDIALOG", "HOPCHOOSEDIALOG", "ABOUTDIALOG",         "HOPCHOOSEDIALOG",
};

}  // namespace

std::string_view ModelessSlotTemplate(ModelessSlot slot)
{
    const auto i = static_cast<std::size_t>(slot);
    // A value past the table, such as one cast from a raw byte, gives an empty view instead of a
    // read past the array.
    return i < kSlotTemplates.size() ? kSlotTemplates[i] : std::string_view{};
}

const MainToolInfo& MainToolInfoOf(MainTool tool)
{
    // No range check: tool must be one of the enumerators, each of which has an entry.
    return kTools[static_cast<std::size_t>(tool)];
}

const std::array<MainToolInfo, kMainToolCount>& MainTools()
{
    return kTools;
}

std::optional<MainTool> ToolOfCommand(uint16_t command)
{
    // kTools holds only the New commands, so the two Open commands are mapped first; e.g.
    // kCmdOpenSession (40006) gives Session, while kCmdNewSession (40005) is found by the loop.
    if (command == kCmdOpenRecipe)
        return MainTool::Recipe;
    if (command == kCmdOpenSession)
        return MainTool::Session;
    for (const MainToolInfo& info : kTools) {
        if (info.command == command)
            return info.tool;
    }
    return std::nullopt;
}

std::optional<MainTool> ToolOfClosedNotice(uint16_t notice)
{
    // Without this test, 0 would match the padding of the first single-notice entry and report
    // Recipe. A real notice such as 6012 is checked against both slots and finds Hydrometer.
    if (notice == 0)
        return std::nullopt;
    for (const MainToolInfo& info : kTools) {
        if (std::find(info.closedNotices.begin(), info.closedNotices.end(), notice) != info.closedNotices.end())
            return info.tool;
    }
    return std::nullopt;
}

bool OpenToolFlags::AnyOpen() const
{
    // All zero, as after ClearAll, gives false.
    return std::any_of(open.begin(), open.end(), [](uint8_t flag) { return flag != 0; });
}

const char* MainModalTemplate(MainModal dialog)
{
    const auto i = static_cast<std::size_t>(dialog);
    // Out-of-range values give an empty string instead of a read past the array.
    return i < kModalTemplates.size() ? kModalTemplates[i] : "";
}

std::optional<MainModal> ModalOfCommand(uint16_t command)
{
    // The two hop commands give different MainModal values that share one template, so the caller
    // can tell which tool the pick serves.
    switch (command) {
    case kCmdSystemSettings: return MainModal::SystemSettings;
    case kCmdStyleDatabase: return MainModal::StyleDatabase;
    case kCmdMaltDatabase: return MainModal::MaltDatabase;
    case kCmdHopDatabase: return MainModal::HopDatabase;
    case kCmdYeastDatabase: return MainModal::YeastDatabase;
    case kCmdWaterDatabase: return MainModal::WaterDatabase;
    case kCmdExtraDatabase: return MainModal::ExtraDatabase;
    case kCmdHopAgeing: return MainModal::HopAgeingPick;
    case kCmdHopIbu: return MainModal::HopPick;
    case kCmdAbout: return MainModal::About;
    default: return std::nullopt;
    }
}

}  // namespace kettrel
