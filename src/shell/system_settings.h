#pragma once
// The system settings: reading them at start-up, putting them into effect,
// and committing what the settings dialog changed.

#include <string>

namespace kettrel {

class Prompts;
struct CompetitionSettings;
struct CurrentRecipe;
struct LiveSettings;
struct MashUnitSwitches;
struct PrintState;
struct ProgramFolders;
struct RecipeHopEntry;
struct RecipePrintOptions;
struct ReminderFlags;
struct SessionPrintOptions;
struct SettingsBlock;
struct StrikeCalculatorState;
struct WaterUnitSwitches;
struct WaterWorkState;

// What the system settings are read into, put into effect in and written
// from.
struct SystemSettingsParts {
    // The program folder holds the system files; the default folders are
    // saved with the default settings and restored with them on Cancel.
    ProgramFolders& folders;
    SettingsBlock& block;
    LiveSettings& live;
    CompetitionSettings& competition;
    // Set by LoadSystemFiles: the main settings file was read whole. Until
    // then, and after a failed read, the main file is never written.
    bool& mainSettingsReadOk;
    // What follows the settings: the recipe's step-mash flag, the tools'
    // working copies that every apply resets, and the print scale.
    CurrentRecipe& recipe;
    RecipeHopEntry& hopToolEntry;
    MashUnitSwitches& mashUnitSwitches;
    WaterUnitSwitches& waterUnitSwitches;
    WaterWorkState& waterWork;
    StrikeCalculatorState& strikeCalculator;
    PrintState& printState;
};

// Reads the main settings into the block and the competition settings. A main
// file that is missing or shorter than the block shows "Bad Or Missing System
// File!" (caption "Exit Message"), followed by the file's path, what is wrong
// with it and how to get a good one back, and asks the program to end; the
// block keeps the bytes that came. Sets parts.mainSettingsReadOk.
void LoadSystemFiles(const SystemSettingsParts& parts, Prompts& prompts);
// Reads up to a block's worth of the main settings file; false when it cannot
// be opened.
bool ReloadMainSettings(const std::string& programFolder, SettingsBlock& block);
// Writes the main settings file (only when it was read whole at start-up, so a
// run that failed to read it never creates or replaces it), then the
// competition settings. True when every file due was written.
bool SaveSystemFiles(const SystemSettingsParts& parts);

// Fills the live settings from the block with their repairs (some written back
// into the block), and resets the tools' working copies: the unit switches, the
// hop ageing storage temperature and the recipe's step-mash flag. With
// copyScreenColours the 14 screen colours are first copied from the block.
void ApplySystemSettings(const SystemSettingsParts& parts, bool copyScreenColours);

// Copies the live screen colours into the block, writes the system files when
// `save` is set (the block as it stands, before the repairs below), then fills
// the live settings like ApplySystemSettings, except that the float repairs of
// sizes and increments wait for the next apply, only the theme chosen changes,
// the print scale goes to the print job state, and the unit switches stay as
// the tools left them. False when a save was asked for and a file could not
// be written (the settings are committed in memory all the same).
bool CommitSystemSettings(const SystemSettingsParts& parts, bool save);

// The settings part of start-up, run while the main window is created, after
// the default folders and window positions are read: clears the block, reads
// the main and competition settings (with "Bad Or Missing System File!" and a
// quit request when the main file is missing or short), falls back to the
// built-in settings when the main file cannot be opened, reads the print
// options and reminder flags, repairs six floats of the block, applies the
// settings with their screen colours and hands the print scale to the print
// job state.
void RunStartupSettings(const SystemSettingsParts& parts, RecipePrintOptions& recipePrintOptions,
                        SessionPrintOptions& sessionPrintOptions, ReminderFlags& reminderFlags, Prompts& prompts);

}  // namespace kettrel
