#pragma once
// The mash records a recipe holds: the simple mash schedule (seven fixed
// rests) and the step mash schedule (up to 50 steps). Both are stored byte for
// byte in recipe and session files, the steps also in mash schedule files.

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/byte_codec.h"

namespace kettrel {

inline constexpr std::size_t kSimpleMashRecordSize = 62;
inline constexpr std::size_t kMashStepRecordSize = 292;
inline constexpr int kMaxMashSteps = 50;

// Values of SimpleMashRecord.mashType. The windows set only SingleStep and
// MultiStep; the others arrive from files and are kept.
namespace SimpleMashType {
inline constexpr uint8_t PartialMash = 1;
inline constexpr uint8_t SingleStep = 2;
inline constexpr uint8_t MultiStep = 3;
inline constexpr uint8_t Decoction = 4;
}  // namespace SimpleMashType

// One rest of the simple schedule; 0 means "not set" for either value.
struct SimpleMashRest {
    int32_t temperatureF = 0;
    int32_t minutes = 0;
};

// A rest takes part in the schedule only when both values are set.
inline bool SimpleMashRestInUse(const SimpleMashRest& rest)
{
    return rest.temperatureF != 0 && rest.minutes != 0;
}

struct SimpleMashRecord {
    uint8_t mashType = 0;
    SimpleMashRest doughIn{};
    SimpleMashRest acidRest{};
    SimpleMashRest proteinRest{};
    SimpleMashRest intermediateRest{};
    SimpleMashRest saccharificationRest{};
    SimpleMashRest mashOut{};
    SimpleMashRest sparge{};
    float doughInWater = 0;  // quarts
    uint8_t reserved = 0;    // never interpreted; carried and compared
};

// Values of MashStepRecord.heatType.
inline constexpr uint8_t kMashHeatInfusion = 0;
inline constexpr uint8_t kMashHeatDirect = 1;
inline constexpr uint8_t kMashHeatDecoction = 2;

// Chart colours (0x00BBGGRR) of a fresh step slot: red ramp, yellow rest.
inline constexpr uint32_t kDefaultMashRampColor = 255;
inline constexpr uint32_t kDefaultMashRestColor = 65535;

struct MashStepRecord {
    FixedText<255> name{};
    uint8_t heatType = 0;
    int32_t startTemp = 0;    // degrees F
    int32_t stopTemp = 0;     // degrees F
    int32_t heatTemp = 0;     // infusion or decoction temperature; strike temperature for the first step
    int32_t restMinutes = 0;
    int32_t stepMinutes = 0;  // ramp minutes; a decoction's pull time
    // Infusion: water-to-grain ratio after the step, in the display unit of
    // the time it was computed. Decoction: thickness, quarts per pound.
    float ratio = 0;
    float amount = 0;         // quarts
    uint32_t rampColor = 0;
    uint32_t restColor = 0;
};

// The step mash of the current recipe (and session). Its grain is the
// recipe's mashed grain weight; it has none of its own.
struct RecipeMash {
    int32_t stepCount = 0;  // steps in use; a value read from a file may lie outside 0..50
    int32_t grainTemp = 0;  // degrees F
    float doughInWater = 0;    // quarts; the same water as the working simple mash's dough-in
    float doughInGallons = 0;  // doughInWater / 4, kept in step by every writer
    float thermalMass = 0;
    FixedText<255> name{};
    std::array<MashStepRecord, kMaxMashSteps> steps{};
};

// The part of RecipeMash that recipe and session files store, in their order:
// step count, grain temperature, thermal mass, all 50 step slots, name.
inline constexpr std::size_t kRecipeMashStoredSize = 4 + 4 + 4 + kMaxMashSteps * kMashStepRecordSize + 255;

// Encoders append exactly the record's size; decoders take exactly that many
// bytes, which the caller has checked are there.
void EncodeSimpleMashRecord(const SimpleMashRecord& mash, ByteWriter& out);
SimpleMashRecord DecodeSimpleMashRecord(ByteReader& in);
void EncodeMashStepRecord(const MashStepRecord& step, ByteWriter& out);
MashStepRecord DecodeMashStepRecord(ByteReader& in);
// Only the stored fields: the dough-in water and gallons are not in the
// files, so decoding keeps the values they have.
void EncodeRecipeMash(const RecipeMash& mash, ByteWriter& out);
void DecodeRecipeMash(ByteReader& in, RecipeMash& mash);

// Starts an empty schedule for a new recipe or session: no steps, 10 lb of
// grain (written to the recipe's mashedGrainWeight) in 10 quarts of water,
// the default grain temperature truncated to a whole degree, no thermal mass,
// no name, and every slot cleared to its default colours.
void ResetRecipeMash(RecipeMash& mash, float& mashedGrainWeight, float defaultGrainTemp);

// Quarts of water infused over the steps in use, the dough-in water of the
// first step included; decoctions and direct heat add nothing.
float SumRecipeMashInfusion(const RecipeMash& mash);

}  // namespace kettrel
