#pragma once
// The program-wide state: the settings, the records of the system files, the
// working copies that tools keep for themselves, the print job state and the
// current recipe. One object owns it for the whole run and passes it, or the
// parts a function needs, by reference; a test makes a fresh one.

#include <cstdint>
#include <optional>
#include <string>

#include "base/prompts.h"
#include "calculators/alcohol_calculator.h"
#include "calculators/calculator_state.h"
#include "calculators/days_between_dates.h"
#include "calculators/refractometer_tools.h"
#include "calculators/time_line.h"
#include "calculators/units_calculator.h"
#include "databases/database_tables.h"
#include "databases/pick_state.h"
#include "mash/hydrometer_form.h"
#include "mash/mash_state.h"
#include "model/bitterness.h"
#include "model/colour_table.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/grain_bill.h"
#include "model/hop_ageing.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "model/tool_windows.h"
#include "output/html_theme.h"
#include "output/print_state.h"
#include "recipe/recipe_views.h"
#include "shell/system_settings.h"
#include "water/water_needed.h"
#include "water/water_work.h"

namespace kettrel {

// The state is made of parts; a function that needs only a part takes that
// part, and the whole state converts to it.
struct ProgramState : ProgramFolders {
    // The modeless windows the main window has open.
    OpenToolFlags openTools;
    // Read once at start-up: the colour of the active window's caption (a
    // colour word, 0x00BBGGRR) and the size of the usable screen.
    uint32_t captionAccentColour = 0;
    int32_t usableScreenWidth = 0;
    int32_t usableScreenHeight = 0;

    SettingsBlock settingsBlock;
    LiveSettings liveSettings;
    // Set once by LoadSystemFiles: the main settings file was read whole.
    // Until then, and after a failed read, the main file is never written.
    bool mainSettingsReadOk = false;

    CompetitionSettings competitionSettings;
    CompetitionEntry competitionEntry;
    MainWindowPlacement mainWindowPlacement;
    WindowPositionTable windowPositions;
    ReminderFlags reminderFlags;
    SessionPrintOptions sessionPrintOptions;
    RecipePrintOptions recipePrintOptions;
    // The paper and orientation last chosen for a printout to a PDF file,
    // offered again for the next one; kept for the run, never stored.
    std::optional<PrintPageSetup> pdfPageSetup;

    // Working copies that every apply resets and the tools then change.
    MashUnitSwitches mashUnitSwitches;
    WaterUnitSwitches waterUnitSwitches;

    // The hop the hop ageing dialog and the bitterness calculator work on,
    // kept for the run: each hop the main window's hop pick picks goes into
    // it and keeps the age and storage it holds (CompleteHopEntry), and the
    // recipe's windows age a hop line on it too. Its storage temperature
    // (degrees F) is the working temperature of the hop tools: every apply
    // of the settings resets it.
    RecipeHopEntry hopToolEntry{};
    // The hop ageing dialog's packaging multiplier, kept for the run.
    HopAgeingState hopAgeing;
    // The style set of the recipe or session being edited (0 AHA, 1 BJCP):
    // the style pick starts with it and sets it on Pick.
    int32_t currentStyleSetIsBjcp = 0;

    // The water-needed tool's record, stored as the default in
    // "WATER_USAGE.DAT"; all zeros until the first load.
    WaterUsageRecord defaultWaterUsage;
    // Whatever the last water-needed computation left, for whichever record;
    // readers compute first.
    WaterNeededResults waterNeededResults;
    // The water profile tool's work for the run; its window starts it afresh.
    WaterWorkState waterWork;

    // The beer-colour table every swatch looks its colour up in, with the
    // texts of the colour file it came from; LoadColorTable fills it.
    ColorTable colorTable;

    // The theme of the HTML exports, from "KetHTML.ktc" at start-up.
    HtmlThemeRecord currentHtmlTheme;

    // The inputs the dilution, boil-off and carbonation calculators keep for
    // the run.
    DilutionState dilution;
    BoilOffState boilOff;
    CarbonationInputs carbonation;
    // The brew-day time line of the run.
    TimeLineState timeLine;
    // The units calculator's values, from one opening to the next.
    UnitsCalculatorState unitsCalculator;

    // The alcohol and days-between-dates calculators' values for the run.
    AlcoholCalculatorState alcoholCalculator;
    DaysBetweenDatesState daysBetweenDates;
    // The refractometer calculators' values for the run.
    RefractometerToolsState refractometerTools;

    // The pick dialogs' filters and the hop pick's mode.
    PickDialogState pickDialogs;

    PrintState printState;
    // The chart images' stems of the last recipe or session HTML export (the
    // recipe has no water chart).
    std::string mashJpgStem;
    std::string waterJpgStem;
    CurrentRecipe recipe;
    // The recipe window's list views and save mode, kept for the run.
    RecipeWindowShared recipeWindow;
    // The recipe as last saved or opened, for the change test on closing.
    RecipeSnapshot recipeSnapshot;
    // Per-grain results of the last grain-bill computation, in step with the
    // current grain list.
    GrainBillValues grainBillValues;
    // The IBU calculator's inputs and result, and the factors of the last
    // bitterness computation. The recipe forms read the calculator's hop-bag
    // and filter flags and overwrite the factors too, so both live here.
    IbuCalculatorState ibuCalculatorState;
    IbuWorkFactors ibuWorkFactors;

    // While a session is open: its own fields (its recipe is `recipe` above)
    // and the session as last saved or opened, for the change test on
    // closing.
    CurrentSession session;
    SessionSnapshot sessionSnapshot;
    // The hydrometer correction's gravities and sample temperature, shared
    // by its calculator and the dialogs other windows open.
    HydrometerReading hydrometer;
    // 1 after the session window's Save As, 0 after its Save: the save
    // question of New, Open and closing saves as the last choice did. Kept
    // for the run.
    uint8_t sessionSaveAs = 0;
    // The mash windows' working state: the simple mash working copy, which
    // document owns the mash windows, the step-mash backup and the designer.
    MashState mash;

    // The water profiles stay loaded from start-up to exit: the water pick
    // dialog and the water chemistry windows read the live table directly.
    // The other databases are loaded by their users for as long as they need
    // them.
    WaterProfileDatabase waterProfiles;
    // The damaged database files the user has been told about this run.
    DatabaseProblemsReported databaseProblemsReported;
};

// The parts of the state the system settings are read into, put into effect
// in and written from.
inline SystemSettingsParts SystemSettingsPartsOf(ProgramState& s)
{
    return SystemSettingsParts{.folders = s,
                               .block = s.settingsBlock,
                               .live = s.liveSettings,
                               .competition = s.competitionSettings,
                               .mainSettingsReadOk = s.mainSettingsReadOk,
                               .recipe = s.recipe,
                               .hopToolEntry = s.hopToolEntry,
                               .mashUnitSwitches = s.mashUnitSwitches,
                               .waterUnitSwitches = s.waterUnitSwitches,
                               .waterWork = s.waterWork,
                               .strikeCalculator = s.mash.strikeCalculator,
                               .printState = s.printState};
}

}  // namespace kettrel
