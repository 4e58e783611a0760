#pragma once
// The inputs that some calculators keep for the whole run: the dilution and
// boil-off calculators remember theirs across runs in small state files in the
// program folder ("Save As Default" writes them, start-up reads them), and
// the carbonation calculator starts from values the main window sets.
//
// The state files are the raw little-endian values in table order, with no
// header. A file that cannot be read, whose length is not the record's, or
// that holds a figure that is not a number (or is infinite), leaves the
// built-in values without a word: such a file is no state file of ours, and
// half of one would mix old and new values.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kettrel {

inline constexpr const char* kDilutionStateFileName = "dilute.kts";
inline constexpr const char* kBoilOffStateFileName = "boil.kts";

inline constexpr std::size_t kDilutionStateSize = 28;
inline constexpr std::size_t kBoilOffStateSize = 29;

// Volumes in US gallons, gravities as SG.
struct DilutionState {
    float wortGallons = 5.0f;          // wort before dilution with water
    float wortSg = 1.050f;
    float waterGallons = 1.0f;         // water added
    float firstWortGallons = 5.0f;     // blend of two worts
    float firstWortSg = 1.050f;
    float secondWortGallons = 1.0f;
    float secondWortSg = 1.0f;
};

// How the boil-off calculator finds the amount evaporated.
inline constexpr uint8_t kEvaporationByVolumePerHour = 0;
inline constexpr uint8_t kEvaporationByPercentPerHour = 1;
inline constexpr uint8_t kEvaporationFreeForm = 2;

inline constexpr int32_t kBoilMinutesMin = 1;
inline constexpr int32_t kBoilMinutesMax = 500;

struct BoilOffState {
    float wortGallons = 5.0f;          // before the boil
    float wortSg = 1.050f;
    float evaporatedGallons = 1.0f;
    int32_t boilMinutes = 60;          // 1 to 500
    float rateStartGallons = 5.0f;     // the evaporation-rate measurement
    float rateEndGallons = 4.0f;
    int32_t rateMinutes = 60;          // 1 to 500
    uint8_t evaporationMethod = kEvaporationByPercentPerHour;
};

// The carbonation calculator's inputs at the start of a run. The main window
// sets the beer volume by the brewer mode at start-up.
inline constexpr uint8_t kPrimingCornSugar = 1;
inline constexpr uint8_t kPrimingDryMaltExtract = 2;

struct CarbonationInputs {
    float beerGallons = 5.0f;
    float fermentationTempF = 68.0f;
    float desiredVolumes = 2.5f;       // volumes of CO2
    float forceTempF = 42.0f;
    uint8_t primingMedium = kPrimingCornSugar;
};

std::vector<uint8_t> EncodeDilutionState(const DilutionState& record);
// The record the bytes hold, or nothing when they are not exactly its size.
std::optional<DilutionState> DecodeDilutionState(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodeBoilOffState(const BoilOffState& record);
// As above; the minutes are put into 1 to 500 and a method no button stands
// for becomes the nearest one, so that the window always has a choice.
std::optional<BoilOffState> DecodeBoilOffState(std::span<const uint8_t> bytes);

// Read a state file of the program folder into the record, which keeps its
// values when the file is no state file of ours.
void LoadDilutionState(const std::string& programFolder, DilutionState& record);
void LoadBoilOffState(const std::string& programFolder, BoilOffState& record);
// Write a record to its file in the program folder through a temporary
// file; false when the file could not be written (the old one is then
// untouched), for the caller to report.
bool SaveDilutionState(const std::string& programFolder, const DilutionState& record);
bool SaveBoilOffState(const std::string& programFolder, const BoilOffState& record);

}  // namespace kettrel
