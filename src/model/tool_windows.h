#pragma once
// The windows the main window opens and keeps track of: the command
// identifiers of its menu and launch pad, the ordered list of modeless window
// slots, the modeless tools with their open flags and "closed" notices, and
// the modal dialogs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kettrel {

// ---------------------------------------------------------------------------
// Command identifiers of the main window: menu items and launch-pad pictures
// send them, and so may other windows (the alcohol calculator sends
// kCmdRefractometerAlcohol).

inline constexpr uint16_t kCmdExit = 999;
inline constexpr uint16_t kCmdAbout = 1036;
inline constexpr uint16_t kCmdHelpContents = 1052;
inline constexpr uint16_t kCmdSystemSettings = 40001;
inline constexpr uint16_t kCmdNewRecipe = 40003;
inline constexpr uint16_t kCmdOpenRecipe = 40004;
inline constexpr uint16_t kCmdNewSession = 40005;
inline constexpr uint16_t kCmdOpenSession = 40006;
inline constexpr uint16_t kCmdUnits = 40007;
inline constexpr uint16_t kCmdHopAgeing = 40008;
inline constexpr uint16_t kCmdWaterProfile = 40011;
inline constexpr uint16_t kCmdStrikeTemperature = 40012;
inline constexpr uint16_t kCmdMashDesigner = 40013;
inline constexpr uint16_t kCmdWaterNeeded = 40014;
inline constexpr uint16_t kCmdStyleDatabase = 40015;
inline constexpr uint16_t kCmdMaltDatabase = 40016;
inline constexpr uint16_t kCmdHopDatabase = 40017;
inline constexpr uint16_t kCmdYeastDatabase = 40018;
inline constexpr uint16_t kCmdWaterDatabase = 40019;
inline constexpr uint16_t kCmdExtraDatabase = 40020;
inline constexpr uint16_t kCmdHopIbu = 40021;
inline constexpr uint16_t kCmdCarbonation = 40022;
inline constexpr uint16_t kCmdHydrometer = 40032;
inline constexpr uint16_t kCmdTutorials = 40033;
inline constexpr uint16_t kCmdAlcohol = 40034;
inline constexpr uint16_t kCmdTimeLine = 40035;
inline constexpr uint16_t kCmdDilution = 40040;
inline constexpr uint16_t kCmdBoilOff = 40041;
inline constexpr uint16_t kCmdDateCalculator = 40042;
inline constexpr uint16_t kCmdRefractometerWort = 40045;
inline constexpr uint16_t kCmdRefractometerFermenting = 40046;
inline constexpr uint16_t kCmdRefractometerAlcohol = 40047;
inline constexpr uint16_t kCmdRefractometerCalibration = 40048;
inline constexpr uint16_t kCmdRefractometerOverview = 40049;

// "Closed" notices: a modeless tool sends its notice to the main window
// while it closes. Identifiers from 6000 to 6024 that no tool sends are
// ignored.
inline constexpr uint16_t kFirstClosedNotice = 6000;
inline constexpr uint16_t kLastClosedNotice = 6024;

// ---------------------------------------------------------------------------
// The modeless window slots, in the fixed order in which open windows take
// keyboard input when two could claim it. A slot belongs to one window (or
// to two templates that are never open together). Each window's creator
// stores the window in its slot.

enum class ModelessSlot : uint8_t {
    RecipeDialog,            // RECIPEDIALOG
    Batch1Dialog,            // BATCH1DIALOG, the session window
    BatchRecipeDialog,
    BatchYeastInfo,
    BatchEffDialog,
    BatchMashPage,           // MASHENTRYDIALOG1 or BATCHSTEPMASHDETAIL
    Batch4Dialog,
    BatchExtraDialog,
    BatchBottlingInfo,
    BatchNotesDialog,
    BatchInventory,
    BatchWaterNeedsDialog,
    BatchChemicalDialog,
    BatchWaterGraph,         // WATERGRAPHDIALOG of the session water page
    BatchDetailMashGraph,
    BatchMashGraph,          // the mash designer's chart
    Recipe4Dialog,
    RecipeExtraDialog,
    RecipeMashPage,          // MASHENTRYDIALOG or RECIPESTEPMASHDETAIL
    WaterNeedsDialog,
    ChemicalDialog,
    MetricDialog,
    WaterCalcDialog2,
    StepMashDetail,
    NaturalCarbCalculate,
    TimeSheetDialog,
    DilutionDialog,
    DateCalc,
    BoilDialog,
    AlcoholDialog,
    RefractometerDialog0,
    RefractometerDialog1,
    RefractometerDialog2,
    RefractometerDialog3,
    HydrometerDialog,
    WaterGraph,              // WATERGRAPHDIALOG of the water profile tool
    MashGraph,
    ColorSwatch,             // whichever window opened it
    ColorUtility,
};
inline constexpr std::size_t kModelessSlotCount = 39;

// The template (or templates) a slot serves, for messages and tests.
std::string_view ModelessSlotTemplate(ModelessSlot slot);

// ---------------------------------------------------------------------------
// The modeless windows the main window opens itself, each with an open flag.

enum class MainTool : uint8_t {
    Recipe,
    Session,
    WaterNeeded,
    WaterProfile,
    Units,
    StrikeTemperature,
    MashDesigner,
    Carbonation,
    Hydrometer,
    Alcohol,
    TimeLine,
    Dilution,
    BoilOff,
    DateCalculator,
    RefractometerWort,
    RefractometerFermenting,
    RefractometerAlcohol,
    RefractometerCalibration,
};
inline constexpr std::size_t kMainToolCount = 18;

struct MainToolInfo {
    MainTool tool;
    const char* templateName;
    ModelessSlot slot;
    uint16_t command;  // the command that opens it; the recipe and session have two
    // Its closed notices (the second 0 when it has one).
    std::array<uint16_t, 2> closedNotices;
};

const MainToolInfo& MainToolInfoOf(MainTool tool);
// Every tool, in the order of MainTool.
const std::array<MainToolInfo, kMainToolCount>& MainTools();

// The tool whose window a command opens (the recipe for New and Open recipe,
// the session for New and Open session); nothing for other commands.
std::optional<MainTool> ToolOfCommand(uint16_t command);
// The tool that sends a closed notice; nothing for other identifiers.
std::optional<MainTool> ToolOfClosedNotice(uint16_t notice);

// One byte per tool: 1 while its window is open. The commands set a flag
// when they create the window; the tool's closed notice and the shutdown
// clear it.
struct OpenToolFlags {
    std::array<uint8_t, kMainToolCount> open{};

    bool IsOpen(MainTool tool) const { return open[static_cast<std::size_t>(tool)] != 0; }
    void Set(MainTool tool, bool isOpen) { open[static_cast<std::size_t>(tool)] = isOpen ? 1 : 0; }
    bool AnyOpen() const;
    void ClearAll() { open.fill(0); }
};

// ---------------------------------------------------------------------------
// The modal dialogs the main window runs. They have no open flag.

enum class MainModal : uint8_t {
    SystemSettings,  // SYSTEMDEFAULTDIALOG
    StyleDatabase,   // STYLETYPEDIALOG
    MaltDatabase,    // MALTSTYPEDIALOG
    HopDatabase,     // HOPTYPEDIALOG
    YeastDatabase,   // YEASTTYPEDIALOG
    WaterDatabase,   // WATERTYPEDIALOG
    ExtraDatabase,   // EXTRATYPEDIALOG
    HopPick,         // HOPCHOOSEDIALOG for the bitterness calculator
    About,           // ABOUTDIALOG
    HopAgeingPick,   // HOPCHOOSEDIALOG for the hop ageing dialog
};
inline constexpr std::size_t kMainModalCount = 10;

const char* MainModalTemplate(MainModal dialog);

// The modal dialog a command runs (both hop commands run the hop pick, each
// for its own tool); nothing for other commands.
std::optional<MainModal> ModalOfCommand(uint16_t command);

}  // namespace kettrel
