#pragma once
// Where dialogs open: at their remembered position when the user wants
// positions remembered, else centred over the window that opened them and
// kept on the usable screen. The arithmetic lives here; the window layer
// reads the real geometry, calls these and moves the window.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "model/system_files.h"

namespace kettrel {

struct LiveSettings;
struct MainWindowPlacement;

// ---------------------------------------------------------------------------
// Position slots of WindowPositionTable, one per dialog (two or three for a
// dialog with several openers; the dialog picks by its opener). Slot 38 is
// shared by the session's step-mash chart and the style maintenance dialog.

inline constexpr std::size_t kSlotAlcoholDialog = 0;
inline constexpr std::size_t kSlotMetricDialog = 1;  // the resizable units calculator
inline constexpr std::size_t kSlotHopShortTimeDialog = 2;
inline constexpr std::size_t kSlotHopIbuFromWeightDialog = 3;  // both templates, with and without HBU
inline constexpr std::size_t kSlotChemicalDialog = 4;
inline constexpr std::size_t kSlotWaterNeedsDialog = 5;
inline constexpr std::size_t kSlotBoilDialog = 6;
inline constexpr std::size_t kSlotDilutionDialog = 7;
inline constexpr std::size_t kSlotWaterCalcDialog2 = 8;
inline constexpr std::size_t kSlotStepMashDetail = 9;  // the mash designer
inline constexpr std::size_t kSlotNaturalCarbCalculate = 10;
inline constexpr std::size_t kSlotHydrometerDialog = 11;
inline constexpr std::size_t kSlotRecipeDialog = 12;
inline constexpr std::size_t kSlotRecipeExtraDialog = 13;
inline constexpr std::size_t kSlotRecipe4Dialog = 14;
inline constexpr std::size_t kSlotSimpleMashPageRecipe = 15;
inline constexpr std::size_t kSlotRefractometerDialog0 = 16;
inline constexpr std::size_t kSlotRefractometerDialog1 = 17;
inline constexpr std::size_t kSlotRefractometerDialog2 = 18;
inline constexpr std::size_t kSlotRefractometerDialog3 = 19;
inline constexpr std::size_t kSlotBatch1Dialog = 20;
inline constexpr std::size_t kSlotBatchRecipeDialog = 21;
inline constexpr std::size_t kSlotBatchYeastInfo = 22;
inline constexpr std::size_t kSlotBatch4Dialog = 23;
inline constexpr std::size_t kSlotBatchExtraDialog = 24;
inline constexpr std::size_t kSlotBatchBottlingInfo = 25;
inline constexpr std::size_t kSlotBatchNotesDialog = 26;
inline constexpr std::size_t kSlotBatchEffDialog = 27;
inline constexpr std::size_t kSlotBatchInventory = 28;
inline constexpr std::size_t kSlotStepMashPageRecipe = 29;
inline constexpr std::size_t kSlotBatchWaterNeedsDialog = 30;
inline constexpr std::size_t kSlotBatchChemicalDialog = 31;
inline constexpr std::size_t kSlotMashGraphDialogRecipe = 32;
inline constexpr std::size_t kSlotMashGraphDialogSession = 33;
inline constexpr std::size_t kSlotSimpleMashPageSession = 34;
inline constexpr std::size_t kSlotBatchMashGraphDialog = 35;  // the designer's chart
inline constexpr std::size_t kSlotBatchDetailMashGraphDialogRecipe = 36;
inline constexpr std::size_t kSlotStepMashPageSession = 37;
inline constexpr std::size_t kSlotBatchDetailMashGraphDialogSession = 38;
inline constexpr std::size_t kSlotStyleTypeDialog = 38;
inline constexpr std::size_t kSlotMaltsTypeDialog = 39;
inline constexpr std::size_t kSlotHopTypeDialog = 40;
inline constexpr std::size_t kSlotYeastTypeDialog = 41;
inline constexpr std::size_t kSlotWaterTypeDialog = 42;
inline constexpr std::size_t kSlotExtraTypeDialog = 43;
inline constexpr std::size_t kSlotSystemDefaultDialog = 44;
inline constexpr std::size_t kSlotSystemCompDialog = 45;
inline constexpr std::size_t kSlotSystemMashDialog = 46;
inline constexpr std::size_t kSlotSystemEfficientDialog = 47;
inline constexpr std::size_t kSlotSystemEfficientDialogAdv = 48;
inline constexpr std::size_t kSlotSystemGaugeDialog = 49;
inline constexpr std::size_t kSlotSystemMeasureDialog = 50;
inline constexpr std::size_t kSlotSystemHopDialog = 51;
inline constexpr std::size_t kSlotSystemPrePrintDialog = 52;
inline constexpr std::size_t kSlotSystemColorCalibrate = 53;
inline constexpr std::size_t kSlotSystemColorDefaultDialog = 54;
inline constexpr std::size_t kSlotColorSwatchDialog = 55;
inline constexpr std::size_t kSlotColorUtilityDialog = 56;
inline constexpr std::size_t kSlotStyleEntryDialog = 57;
inline constexpr std::size_t kSlotMaltTypeEntryDialog = 58;
inline constexpr std::size_t kSlotHopTypeEntryDialog = 59;
inline constexpr std::size_t kSlotYeastTypeEntryDialog = 60;
inline constexpr std::size_t kSlotWaterTypeEntryDialog = 61;
inline constexpr std::size_t kSlotExtraEntryDialog = 62;
inline constexpr std::size_t kSlotStylePickFromRecipe = 63;
inline constexpr std::size_t kSlotStylePickOther = 64;
inline constexpr std::size_t kSlotMaltChooseFromRecipe = 65;
inline constexpr std::size_t kSlotMaltChooseOther = 66;
inline constexpr std::size_t kSlotHopChooseFromMainWindow = 67;
inline constexpr std::size_t kSlotHopChooseFromRecipe = 68;
inline constexpr std::size_t kSlotHopChooseOther = 69;
inline constexpr std::size_t kSlotExtraPickFromRecipe = 70;  // the recipe's extras page
inline constexpr std::size_t kSlotExtraPickOther = 71;
inline constexpr std::size_t kSlotYeastPickFromRecipe = 72;  // the recipe's yeast-and-water page
inline constexpr std::size_t kSlotYeastPickOther = 73;
inline constexpr std::size_t kSlotWaterPickFromRecipe = 74;  // the recipe's yeast-and-water page
inline constexpr std::size_t kSlotWaterPickOther = 75;
inline constexpr std::size_t kSlotMaltShortEditFromRecipe = 76;  // from the recipe window
inline constexpr std::size_t kSlotMaltShortEditOther = 77;
inline constexpr std::size_t kSlotHopShortEditFromRecipe = 78;  // both templates; from the recipe window
inline constexpr std::size_t kSlotHopShortEditOther = 79;
inline constexpr std::size_t kSlotExtraShortEditFromRecipe = 80;  // from the recipe's extras page
inline constexpr std::size_t kSlotExtraShortEditOther = 81;
inline constexpr std::size_t kSlotPreBoilDialog = 82;
inline constexpr std::size_t kSlotBatchPreBoilDialog = 83;
inline constexpr std::size_t kSlotWaterTotalsDialog = 84;
inline constexpr std::size_t kSlotBatchWaterTotalsDialog = 85;
inline constexpr std::size_t kSlotUserBottleDateDialog = 86;
inline constexpr std::size_t kSlotUserDateDialog = 87;
inline constexpr std::size_t kSlotBatchHydrometerDialog = 88;
inline constexpr std::size_t kSlotBatchYeastHydrometerFromDilution = 89;  // from the dilution calculator
inline constexpr std::size_t kSlotBatchYeastHydrometerEfficiency = 90;
inline constexpr std::size_t kSlotRefractometerRunnings = 91;
inline constexpr std::size_t kSlotRefractometerEfficiencyOg = 92;
inline constexpr std::size_t kSlotRefractometerOriginalGravity = 93;
inline constexpr std::size_t kSlotRefractometerDialog2_2 = 94;
inline constexpr std::size_t kSlotRefractometerDialog3_3 = 95;
inline constexpr std::size_t kSlotBatchYeastHydrometerFromBoilOff = 96;  // from the boil-off calculator
inline constexpr std::size_t kSlotBatchYeastHydrometerOther = 97;
inline constexpr std::size_t kSlotSystemFileDirs = 98;
inline constexpr std::size_t kSlotSystemBeerColor = 99;

// ---------------------------------------------------------------------------
// Placement arithmetic. Rectangles are screen pixels (left, top, right,
// bottom); the result is the new top-left corner, the size is never changed.

struct WindowPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const WindowPoint&, const WindowPoint&) = default;
};

struct PlacementEnvironment {
    // The area centred windows are kept in (left and top 0 on a plain screen).
    WindowRect usableScreen{};
    // Stands in for an owner that is not there: the main window's remembered
    // rectangle (MainWindowPlacement).
    WindowRect mainWindowRect{};
    // The live setting; positions are remembered and restored only when it is 1.
    int32_t rememberWindowPositions = 0;
};

PlacementEnvironment PlacementEnvironmentOf(const MainWindowPlacement& mainWindow, const LiveSettings& live,
                                           const WindowRect& usableScreen);

// True when the slot holds a position that PlaceWindow would restore: the
// setting is 1 and the slot's left is not 0 (a window remembered exactly at
// the screen's left edge is therefore centred).
bool HasRememberedPosition(const WindowPositionTable& positions, std::size_t slot,
                           int32_t rememberWindowPositions);

// Centred over the owner (or the main window rectangle when there is none),
// the halves truncated toward zero, then moved left and up so that it ends
// inside the usable screen, then right and down so that it starts inside it:
// a window larger than the screen is pinned to the top left.
WindowPoint CentreOverOwner(const WindowRect& window, const std::optional<WindowRect>& owner,
                            const PlacementEnvironment& env);

// The remembered top-left of the slot when there is one (restored as it was,
// without a screen check), else CentreOverOwner. The caller passes the
// window that opened the new one (the main window for the document windows
// and the settings), or the window's parent for the small dialogs that a
// page opens over itself.
WindowPoint PlaceWindow(const WindowRect& window, const std::optional<WindowRect>& owner, std::size_t slot,
                        const WindowPositionTable& positions, const PlacementEnvironment& env);

// Centred over the parent, or over the active window when there is no
// parent; nothing when neither exists (the window stays where it is).
std::optional<WindowPoint> CentreOverParentOrActive(const WindowRect& window,
                                                    const std::optional<WindowRect>& parent,
                                                    const std::optional<WindowRect>& activeWindow,
                                                    const PlacementEnvironment& env);

// Stores the window's screen rectangle in the slot when the setting is 1.
// True when it was stored. A slot outside the table is never written.
bool RememberWindowPos(WindowPositionTable& positions, std::size_t slot, const WindowRect& window,
                       int32_t rememberWindowPositions);

// ---------------------------------------------------------------------------
// Where the main window opens: at its remembered top left when enough of it
// shows there on one screen's usable area to be seen and taken hold of;
// otherwise (a damaged "KetWin.pos", or a screen that has gone since) centred
// on the first screen, so that the program is never invisible at start. With
// no screen known the remembered place stands.

// How much of the window must show, across and down (all of a smaller window).
inline constexpr int32_t kMainWindowMinimumShown = 48;

WindowPoint MainWindowStartPoint(const WindowRect& remembered, int32_t width, int32_t height,
                                 std::span<const WindowRect> screens);

}  // namespace kettrel
