#pragma once
// The step mash: the recipe's (and session's) schedule and the mash
// designer's, their set-up, backup and reference copies, the recalculation
// that derives every computed figure of a schedule, the totals and
// predicates the charts, printouts and water tools use, the list line of a
// step, and the mash schedule files (*.msh).
//
// The recalculation is the only writer of a step's computed fields: the
// first step's strike temperature, infusion and decoction amounts, ratios.
// A window calls it after every change and then shows the results: each
// step's line (FormatMashStepLine) and the volume it returns.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "mash/mash_state.h"
#include "model/current_recipe.h"
#include "model/mash_records.h"

namespace kettrel {

struct LiveSettings;
struct SettingsBlock;

// ---- Set-up, backup, reference copies -------------------------------------

// Repairs and derives the recipe's step mash when its editor opens. A grain
// temperature or thermal mass not above 0 takes the setting. With a ratio
// (quarts per pound, CurrentRecipe.mashWaterRatio) not above 0, existing
// grain and water give the ratio; otherwise the default ratio is taken.
// The water then follows the ratio (grain x ratio, in every unit system)
// unless the ratio is the water's own, which keeps the water
// (WaterFromRatioAtOpening); the gallons follow the water.
void DeriveRecipeMashWater(CurrentRecipe& recipe, float& ratio, const LiveSettings& live, const SettingsBlock& block);

// Starts the designer with an empty schedule of the default grain (1200 lb
// in professional mode, else 10 lb), grain temperature, thermal mass, unit
// and ratio settings, the water following the ratio in the designer's units.
// The name and the unit choice for the water stay as they were.
void ResetDesignerMash(DesignerMash& mash, const LiveSettings& live, const SettingsBlock& block);

// The step editor's Cancel copy, taken and given back field by field. Names
// travel as texts up to their terminator: the bytes after it stay as the
// receiving copy had them.
void BackupRecipeMash(const RecipeMash& mash, MashState& state);
void RestoreRecipeMash(const MashState& state, RecipeMash& mash);

void TakeDesignerMashSnapshot(const DesignerMash& mash, DesignerMashSnapshot& snapshot);
// True when the designer's schedule still matches its reference copy (step
// names and the fourth colour byte do not count).
bool DesignerMashUnchanged(const DesignerMash& mash, const DesignerMashSnapshot& snapshot);

// Same heat type, temperatures, times, ratio and amount (exact), and the same
// red, green and blue of both colours; the name does not count.
bool MashStepsEqual(const MashStepRecord& a, const MashStepRecord& b);

// ---- Recalculation ------------------------------------------------------------

// Recomputes every step of the recipe's step mash from its dough-in water, the
// recipe's mashed grain and the step temperatures: the first step is always
// the dough-in infusion (its strike temperature is 0 when there is no water
// or the water would have to be hotter than a mash field takes),
// later infusions add their water, decoctions get the mash to pull, direct
// heat changes nothing. Ratios are kept in the display unit of the fluid
// setting. With water and grain the mash volume becomes
// MashState.lastMashVolume and is returned for the window to show; without,
// nothing is returned (the window shows 0) and the last volume stays. When
// `owner` is the session, the session's water figures follow.
// No allocation: this runs after every edit.
std::optional<float> RecalcRecipeMash(CurrentRecipe& recipe, MashState& state, const LiveSettings& live,
                                      MashOwner& owner);

// The designer's twin: its own grain and water, ratios in the designer's
// units (usUnits 1 quarts per pound, 0 litres per kilogram), no session.
std::optional<float> RecalcDesignerMash(DesignerMash& mash, uint8_t usUnits, MashState& state,
                                        const LiveSettings& live);

// ---- Totals and predicates ------------------------------------------------------

// Quarts of water infused over the steps in use, the dough-in of the first
// step included; decoctions and direct heat add nothing. 0 without steps.
float SumRecipeMashInfusion(const RecipeMash& mash);
float SumDesignerMashInfusion(const DesignerMash& mash);
// The same over the first n steps (0 when the schedule has no steps).
float SumRecipeMashInfusionToStep(const RecipeMash& mash, int32_t n);
float SumDesignerMashInfusionToStep(const DesignerMash& mash, int32_t n);

// An infusion after the first step; a decoction anywhere in use.
bool RecipeMashHasInfusionStep(const RecipeMash& mash);
bool RecipeMashHasDecoctionStep(const RecipeMash& mash);
bool DesignerMashHasInfusionStep(const DesignerMash& mash);
bool DesignerMashHasDecoctionStep(const DesignerMash& mash);

// The step editors' list line of one step, tab-separated: name, ramp and
// rest minutes, start and stop temperature, then the heat type with its
// temperature, amount and ratio, temperatures in Fahrenheit or Celsius and
// water in the unit given (quarts or litres, gallons in professional mode).
std::string FormatMashStepLine(const MashStepRecord& step, uint8_t fahrenheit, uint8_t usFluid,
                               const LiveSettings& live);
// Tab stops of the step list, dialog units.
inline constexpr std::array<int, 8> kMashStepListTabStops = {88, 113, 138, 163, 195, 230, 260, 295};

// ---- Mash schedule files (*.msh) ------------------------------------------------

// A schedule file: no header, little-endian, all 50 slots whether in use or
// not, exactly this size.
inline constexpr std::size_t kMashScheduleFileSize = 14875;

struct MashScheduleFile {
    int32_t stepCount = 0;
    float grainWeight = 0;   // pounds
    int32_t grainTemp = 0;   // degrees F
    float doughInWater = 0;  // quarts
    float thermalMass = 0;
    std::array<MashStepRecord, kMaxMashSteps> steps{};
    FixedText<255> name{};
};

std::vector<uint8_t> EncodeMashScheduleFile(const MashScheduleFile& file);
// Nothing unless the bytes are exactly one file with a step count of 0 to 50.
// Every figure is held to what the step editor and the designer take (a
// float that is not a number reads as 0).
std::optional<MashScheduleFile> DecodeMashScheduleFile(std::span<const uint8_t> bytes);

// Writes the schedule (WriteFileSafely: with `expected`, only over that
// version of a file a window read; with `written`, the version written); a
// file that was there is unchanged unless it is Saved. The recipe's file
// carries the recipe's mashed grain and the dough-in water.
FileSave SaveRecipeMashFile(const std::string& path, const CurrentRecipe& recipe, const FileVersion* expected,
                            FileVersion* written);
FileSave SaveDesignerMashFile(const std::string& path, const DesignerMash& mash, const FileVersion* expected,
                              FileVersion* written);

enum class MashFileLoad {
    Loaded,
    NotFound,  // the file cannot be opened or read
    Damaged,   // wrong size or a step count outside 0 to 50
};

// Reads a schedule file. Only a file read whole and checked changes the
// schedule; otherwise it is left exactly as it was. A read-only file reads.
// Into the recipe: the steps, grain temperature and name; the recipe keeps its
// grain and water. Into the designer: its grain and water too (the designer
// sets the gallons itself). Either way the thermal mass becomes the settings'.
// `version`: the version of the file read.
MashFileLoad LoadRecipeMashFile(const std::string& path, RecipeMash& mash, const SettingsBlock& block,
                                FileVersion& version);
MashFileLoad LoadDesignerMashFile(const std::string& path, DesignerMash& mash, const SettingsBlock& block,
                                  FileVersion& version);

}  // namespace kettrel
