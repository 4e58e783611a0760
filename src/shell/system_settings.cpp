#include "shell/system_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/prompts.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "output/print_state.h"
#include "shell/program_state.h"

namespace kettrel {

namespace {

// The exit message for a main settings file that could not be read whole:
// which file, what is wrong with it and how to get a good one back. `bytes`
// is what could be read, nothing when the file could not be opened.
std::string BadMainSettingsText(const std::string& programFolder, const std::optional<std::vector<uint8_t>>& bytes)
{
    const std::string path = JoinPath(programFolder, kMainSettingsFileName);
    const std::string folder = programFolder.empty() ? std::string(".") : programFolder;
    const std::string prepare =
        "prepare the program folder again (scripts/run --prepare-only " + folder + "), which writes the default "
        "settings and keeps the files already there.";
    std::string text = "Bad Or Missing System File!\n\n";
    if (bytes) {
        text += "The settings file " + path + " is damaged: it holds " + std::to_string(bytes->size()) + " of its " +
                std::to_string(kSettingsBlockSize) + " bytes.\n\nRestore it from a backup, or delete it and " +
                prepare;
    } else if (FileExists(path)) {
        text += "The settings file " + path + " cannot be read.\n\nCheck that you may read it, or delete it and " +
                prepare;
    } else {
        text += "The settings file " + path + " is missing.\n\nTo make it again, " + prepare;
    }
    return text;
}

}  // namespace

void LoadSystemFiles(ProgramState& state, Prompts& prompts)
{
    const auto main = ReadProgramFile(state.programFolder, kMainSettingsFileName, kSettingsBlockSize);
    if (main)
        OverlaySettingsBlock(state.settingsBlock, *main);
    state.mainSettingsReadOk = main && main->size() == kSettingsBlockSize;
    if (!state.mainSettingsReadOk) {
        prompts.Message(BadMainSettingsText(state.programFolder, main), "Exit Message", MessageButtons::Ok, MessageIcon::None);
        prompts.RequestQuit();
    }

    const auto competition =
        ReadProgramFile(state.programFolder, kCompetitionSettingsFileName, kCompetitionSettingsSize);
    if (competition)
        OverlayCompetitionSettings(state.competitionSettings, *competition);
}

bool ReloadMainSettings(ProgramState& state)
{
    return ImportSystemSettings(state.settingsBlock, JoinPath(state.programFolder, kMainSettingsFileName));
}

bool SaveSystemFiles(const ProgramState& state)
{
    bool ok = true;
    if (state.mainSettingsReadOk)
        ok = WriteProgramFile(state.programFolder, kMainSettingsFileName, EncodeSettingsBlock(state.settingsBlock));
    ok = WriteProgramFile(state.programFolder, kCompetitionSettingsFileName,
                          EncodeCompetitionSettings(state.competitionSettings)) &&
         ok;
    return ok;
}

void ApplySystemSettings(ProgramState& state, bool copyScreenColours)
{
    const SettingsBlock& b = state.settingsBlock;
    ApplySettingsBlock(state.settingsBlock, state.liveSettings, state.recipe, copyScreenColours);
    state.hopToolEntry.storageTemp = b.hopStorageTemp;

    state.mashUnitSwitches.designerUsFluid = b.usFluidUnits;
    state.mashUnitSwitches.designerFahrenheit = b.fahrenheit;
    state.mashUnitSwitches.stepMashChartFahrenheit = b.fahrenheit;
    state.mashUnitSwitches.simpleMashChartFahrenheit = b.fahrenheit;
    state.waterUnitSwitches.waterNeededUsFluid = b.usFluidUnits;
    // The salt totals show grams for metric units, ounces for US ones.
    state.waterWork.showGrams = b.usFluidUnits == 0 ? 1 : 0;
    state.mash.strikeCalculator.thermalMass = b.tunThermalMass;
}

bool CommitSystemSettings(ProgramState& state, bool save)
{
    state.settingsBlock.screenColours = state.liveSettings.screenColours;
    // The files receive the block as the pages left it, before the repairs.
    const bool saved = !save || SaveSystemFiles(state);

    CommitSettingsBlock(state.settingsBlock, state.liveSettings, state.recipe);
    state.hopToolEntry.storageTemp = state.settingsBlock.hopStorageTemp;
    state.mash.strikeCalculator.thermalMass = state.settingsBlock.tunThermalMass;
    PrintSetScale(state.printState, state.liveSettings.printScale);
    return saved;
}

void RunStartupSettings(ProgramState& state, Prompts& prompts)
{
    state.settingsBlock = SettingsBlock{};
    LoadSystemFiles(state, prompts);
    if (!ReloadMainSettings(state)) {
        DefaultSystemSettings(state.settingsBlock);
        SaveSystemFiles(state);
    }
    LoadRecipePrintOptions(state.programFolder, state.recipePrintOptions, state.liveSettings.printScale);
    LoadSessionPrintOptions(state.programFolder, state.sessionPrintOptions, state.liveSettings.printScale);
    LoadReminderFlags(state.programFolder, state.reminderFlags);

    RepairStartupSettings(state.settingsBlock);
    ApplySystemSettings(state, true);
    PrintSetScale(state.printState, state.liveSettings.printScale);
}

}  // namespace kettrel
