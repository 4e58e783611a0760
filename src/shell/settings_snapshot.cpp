/*
 * Holds the system settings dialog's commands apart from its widgets. TakeSettingsSnapshot copies
 * the block, the live screen colours, the competition record and the default folders.
 * RestoreSettingsSnapshot puts these back field by field through member-pointer tables and then
 * applies the block. OK, Save As Default, Load and Save To File go through CommitSystemSettings,
 * ApplySystemSettings and the import and export functions. A file that cannot be read or written
 * is reported through Prompts.
 */
#include "shell/settings_snapshot.h"

#include "base/prompts.h"
#include "model/file_dialogs.h"
#include "shell/system_settings.h"

namespace kettrel {

namespace {

using Block = SettingsBlock;

// The single-byte settings from the IBU formula to the printer bitmaps flag.
constexpr uint8_t Block::*kByteFields[] = {
    &Block::ibuFormula,        &Block::colourFormula,   &Block::stepMashByDefault,
    &Block::sessionDateTomorrow, &Block::wortSizeEqualsBatchSize, &Block::usFluidUnits,
    &Block::artworkTheme,      &Block::hopUnits,        &Block::grainUnits,
    &Block::evaporationAsVolume, &Block::professionalMode, &Block::styleSetIsBjcp,
    &Block::plugPelletUtilisation, &Block::dateFormat,  &Block::co2PressureUnits,
    &Block::colourUnit,        &Block::potentialUnit,   &Block::fahrenheit,
    &Block::showHbu,           &Block::hbuNotMbu,       &Block::toolButtonBitmaps,
    &Block::nameBeforeDate,    &Block::noPrinterHelpBitmaps,
};

// The 32-bit settings kept whole. The sucrose field lock and the reserved
// word are not settings the pages change, so they are left alone.
constexpr int32_t Block::*kWholeIntFields[] = {
    &Block::firstWortUtilisation, &Block::mashHopUtilisation,  &Block::grainListView,
    &Block::jpgQuality,           &Block::spikeLineThickness,  &Block::spikeLineSolid,
    &Block::swatchRedOffset,      &Block::swatchGreenOffset,   &Block::swatchBlueOffset,
    &Block::grainHeatCapacity,    &Block::rememberWindowPositions, &Block::decoctionThickRatio,
    &Block::decoctionMediumRatio, &Block::decoctionThinRatio,  &Block::swatchTransparencyMode,
    &Block::swatchAlpha,
};

// The 32-bit choices: only their low byte is a setting, and it comes back
// with the upper bytes clear.
constexpr int32_t Block::*kChoiceFields[] = {
    &Block::sgPrecision,       &Block::efficiencyMethodSetting, &Block::platoPrecision,
    &Block::actualExtractUnit, &Block::efficiencyMethodVariant, &Block::fgByMass,
    &Block::yieldType,
};

// Each float setting here is restored on Cancel. A setting missing from all four tables is not put
// back by RestoreBlockSettings.
constexpr float Block::*kFloatFields[] = {
    &Block::defaultEfficiency,   &Block::tunThermalMass,         &Block::hydrometerCalibrationTemp,
    &Block::grainIncrement,      &Block::hopIncrement,           &Block::kettleSizeFactor,
    &Block::defaultBatchSize,    &Block::defaultWortSize,        &Block::printScale,
    &Block::concentrationFactor, &Block::hopStorageTemp,         &Block::grainAbsorption,
    &Block::plugUtilisationIncrease, &Block::pelletUtilisationIncrease, &Block::coolingShrinkage,
    &Block::brixFactor,          &Block::zeissWaterReading,      &Block::brixWaterReading,
    &Block::riWater,             &Block::mashWaterPerGrain,      &Block::hardSucroseValue,
    &Block::sucrosePlato,        &Block::defaultGrainTemp,       &Block::dmeScalar,
    &Block::mashVolumeFactor,
};

void RestoreBlockSettings(Block& block, const Block& saved)
{
    block.brewerName = saved.brewerName;
    block.assistantBrewerName = saved.assistantBrewerName;
    for (auto field : kByteFields)
        block.*field = saved.*field;
    for (auto field : kWholeIntFields)
        block.*field = saved.*field;
    // Going through uint32_t keeps the mask well defined for negative values: a saved 0x00000102
    // comes back as 2, and a saved -1 as 255.
    for (auto field : kChoiceFields)
        block.*field = static_cast<int32_t>(static_cast<uint32_t>(saved.*field) & 0xFFu);
    for (auto field : kFloatFields)
        block.*field = saved.*field;
    // The block's colours are those last committed; a file loaded during the
    // visit must not leave its colours behind for a later "Save To File".
    block.screenColours = saved.screenColours;
}

constexpr const char* kDefaultsNotSaved =
    "Could not save the default settings!\n\nA settings file in the program folder could not be written.";

void ReportNotSaved(Prompts& prompts, const std::string& text)
{
    prompts.Message(text, "Kettrel Error", MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace

SettingsSnapshot TakeSettingsSnapshot(const SystemSettingsParts& parts)
{
    SettingsSnapshot snapshot;
    snapshot.block = parts.block;
    // The live colours are copied apart from the block because the colours page edits the live
    // ones; the block's own colours travel inside snapshot.block.
    snapshot.liveScreenColours = parts.live.screenColours;
    snapshot.competition = parts.competition;
    snapshot.folders = parts.folders.defaultFolders;
    return snapshot;
}

void RestoreSettingsSnapshot(const SystemSettingsParts& parts, const SettingsSnapshot& snapshot)
{
    // The block is restored first because the two live fields below are read from it, and it must
    // already hold the snapshot's values.
    RestoreBlockSettings(parts.block, snapshot.block);
    parts.competition = snapshot.competition;
    parts.folders.defaultFolders = snapshot.folders;
    parts.live.dateFormat = parts.block.dateFormat;
    parts.live.nameBeforeDate = parts.block.nameBeforeDate;

    // The live colours come from the snapshot, not from the restored block, so colour changes made
    // on the live side are undone before ApplySystemSettings runs.
    parts.live.screenColours = snapshot.liveScreenColours;
    ApplySystemSettings(parts, false);
}

void TakeBrewerNames(SettingsBlock& block, std::string_view brewerName, std::string_view assistantBrewerName)
{
    // Each name is cut to 252 characters: a 300-character name keeps its first 252, and a shorter
    // one is kept whole.
    SetText(block.brewerName, brewerName.substr(0, kBrewerNameChars));
    SetText(block.assistantBrewerName, assistantBrewerName.substr(0, kBrewerNameChars));
}

void AcceptSystemSettings(const SystemSettingsParts& parts, std::string_view brewerName,
                          std::string_view assistantBrewerName)
{
    // The names go into the block first, so the commit includes them.
    TakeBrewerNames(parts.block, brewerName, assistantBrewerName);
    CommitSystemSettings(parts, false);
}

bool SaveSettingsAsDefault(const SystemSettingsParts& parts, Prompts& prompts, std::string_view brewerName,
                           std::string_view assistantBrewerName)
{
    if (prompts.Message("Really Overwrite the Default Misc. System Settings?", "Kettrel", MessageButtons::YesNo,
                        MessageIcon::Question) != MessageAnswer::Yes)
        return false;
    TakeBrewerNames(parts.block, brewerName, assistantBrewerName);
    // Both writes are attempted even when the first fails, and one message covers either failure.
    // The result is still true because the user said Yes.
    const bool settingsSaved = CommitSystemSettings(parts, true);
    const bool foldersSaved = SaveDefaultFoldersAlways(parts.folders);
    if (!settingsSaved || !foldersSaved)
        ReportNotSaved(prompts, kDefaultsNotSaved);
    return true;
}

bool LoadSettingsFromFile(const SystemSettingsParts& parts, Prompts& prompts)
{
    const auto path = OpenSettingsFileDialog(parts.folders, prompts);
    // A cancelled dialog returns false before anything is read.
    if (!path)
        return false;
    // On a failed import, the block is not applied and no note is shown.
    if (!ImportSystemSettings(parts.block, *path)) {
        prompts.Message("Could not read settings file!\n\n" + *path, "Kettrel Error", MessageButtons::Ok,
                        MessageIcon::Warning);
        return false;
    }
    // The loaded block is applied with true, while the Cancel path passes false.
    ApplySystemSettings(parts, true);
    prompts.Message(kLoadedSettingsNote, "Kettrel", MessageButtons::Ok, MessageIcon::Information);
    return true;
}

bool SaveSettingsToFile(const SystemSettingsParts& parts, Prompts& prompts)
{
    const auto path = SaveSettingsFileDialog(parts.folders, prompts, "");
    if (!path)
        return false;
    if (!ExportSystemSettings(parts.block, *path)) {
        ReportNotSaved(prompts, "Could not write settings file!\n\n" + *path);
        return false;
    }
    // Because of &&, the commit runs only after a Yes, and the message appears only when that
    // commit fails. A No still returns true, since the file was written.
    if (prompts.Message("Do you also want to overwrite the Default System Settings with these settings?", "Kettrel",
                        MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes &&
        !CommitSystemSettings(parts, true))
        ReportNotSaved(prompts, kDefaultsNotSaved);
    return true;
}

}  // namespace kettrel
