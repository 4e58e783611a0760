#include "shell/system_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/prompts.h"
#include "mash/mash_state.h"
#include "model/current_recipe.h"
#include "model/recipe_entries.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "output/print_state.h"
#include "water/water_work.h"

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

void LoadSystemFiles(const SystemSettingsParts& parts, Prompts& prompts)
{
    const std::string& folder = parts.folders.programFolder;
    const auto main = ReadProgramFile(folder, kMainSettingsFileName, kSettingsBlockSize);
    if (main)
        OverlaySettingsBlock(parts.block, *main);
    parts.mainSettingsReadOk = main && main->size() == kSettingsBlockSize;
    if (!parts.mainSettingsReadOk) {
        prompts.Message(BadMainSettingsText(folder, main), "Exit Message", MessageButtons::Ok, MessageIcon::None);
        prompts.RequestQuit();
    }

    const auto competition = ReadProgramFile(folder, kCompetitionSettingsFileName, kCompetitionSettingsSize);
    if (competition)
        OverlayCompetitionSettings(parts.competition, *competition);
}

bool ReloadMainSettings(const std::string& programFolder, SettingsBlock& block)
{
    return ImportSystemSettings(block, JoinPath(programFolder, kMainSettingsFileName));
}

bool SaveSystemFiles(const SystemSettingsParts& parts)
{
    const std::string& folder = parts.folders.programFolder;
    bool ok = true;
    if (parts.mainSettingsReadOk)
        ok = WriteProgramFile(folder, kMainSettingsFileName, EncodeSettingsBlock(parts.block));
    ok = WriteProgramFile(folder, kCompetitionSettingsFileName, EncodeCompetitionSettings(parts.competition)) && ok;
    return ok;
}

void ApplySystemSettings(const SystemSettingsParts& parts, bool copyScreenColours)
{
    const SettingsBlock& b = parts.block;
    ApplySettingsBlock(parts.block, parts.live, parts.recipe, copyScreenColours);
    parts.hopToolEntry.storageTemp = b.hopStorageTemp;

    parts.mashUnitSwitches.designerUsFluid = b.usFluidUnits;
    parts.mashUnitSwitches.designerFahrenheit = b.fahrenheit;
    parts.mashUnitSwitches.stepMashChartFahrenheit = b.fahrenheit;
    parts.mashUnitSwitches.simpleMashChartFahrenheit = b.fahrenheit;
    parts.waterUnitSwitches.waterNeededUsFluid = b.usFluidUnits;
    // The salt totals show grams for metric units, ounces for US ones.
    parts.waterWork.showGrams = b.usFluidUnits == 0 ? 1 : 0;
    parts.strikeCalculator.thermalMass = b.tunThermalMass;
}

bool CommitSystemSettings(const SystemSettingsParts& parts, bool save)
{
    parts.block.screenColours = parts.live.screenColours;
    // The files receive the block as the pages left it, before the repairs.
    const bool saved = !save || SaveSystemFiles(parts);

    CommitSettingsBlock(parts.block, parts.live, parts.recipe);
    parts.hopToolEntry.storageTemp = parts.block.hopStorageTemp;
    parts.strikeCalculator.thermalMass = parts.block.tunThermalMass;
    PrintSetScale(parts.printState, parts.live.printScale);
    return saved;
}

void RunStartupSettings(const SystemSettingsParts& parts, RecipePrintOptions& recipePrintOptions,
                        SessionPrintOptions& sessionPrintOptions, ReminderFlags& reminderFlags, Prompts& prompts)
{
    const std::string& folder = parts.folders.programFolder;
    parts.block = SettingsBlock{};
    LoadSystemFiles(parts, prompts);
    if (!ReloadMainSettings(folder, parts.block)) {
        DefaultSystemSettings(parts.block);
        SaveSystemFiles(parts);
    }
    LoadRecipePrintOptions(folder, recipePrintOptions, parts.live.printScale);
    LoadSessionPrintOptions(folder, sessionPrintOptions, parts.live.printScale);
    LoadReminderFlags(folder, reminderFlags);

    RepairStartupSettings(parts.block);
    ApplySystemSettings(parts, true);
    PrintSetScale(parts.printState, parts.live.printScale);
}

}  // namespace kettrel
