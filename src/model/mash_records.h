#pragma once
// The mash records a recipe holds: the simple mash schedule (seven fixed
// rests) and the step mash schedule (up to 50 steps). Both are stored byte for
// byte in recipe and session files, the steps also in mash schedule files.

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/byte_codec.h"
#include "base/field_codec.h"
#include "model/units.h"

namespace kettrel {

inline constexpr std::size_t kSimpleMashRecordSize = 62;
inline constexpr std::size_t kMashStepRecordSize = 292;
inline constexpr int kMaxMashSteps = 50;

// What the mash windows take: temperatures in whole degrees F (221 F is
// 105 C), the minutes of a step's ramp or rest, of a simple schedule's rest
// and of its dough-in.
inline constexpr int32_t kMashMaxTempF = 221;
inline constexpr int32_t kMashStepMaxMinutes = 500;
inline constexpr int32_t kSimpleRestMaxMinutes = 300;
inline constexpr int32_t kDoughInMaxMinutes = 500;
// The grain and water fields of the mash windows take up to this figure in
// the unit shown; stored, that is at most these pounds (shown as kilograms)
// and quarts (the step editor's water shown in barrels).
inline constexpr float kMashFigureShownMax = 100000.0f;
inline constexpr float kMashGrainMaxPounds = kMashFigureShownMax * 1000.0f / 453.6f;
inline constexpr float kMashWaterMaxQuarts = WidestGallons(kMashFigureShownMax) * 4.0f;
// The wort pH field takes up to this (the gravity fields, kGravityFieldMax).
inline constexpr float kWortPhMax = 10.0f;
// The tun thermal mass the mash settings take.
inline constexpr float kTunThermalMassMax = 10.0f;
// The mash windows' water-to-grain ratio and a decoction's thickness take up
// to this, in quarts per pound or litres per kilogram; a metric thickness is
// stored in quarts per pound, which is less.
inline constexpr float kMashRatioFieldMax = 100.0f;

// The ranges a document read holds the mash figures to.
inline constexpr Held<int32_t> kMashTempHeld{0, kMashMaxTempF};
inline constexpr Held<int32_t> kMashStepMinutesHeld{0, kMashStepMaxMinutes};
inline constexpr Held<int32_t> kSimpleRestMinutesHeld{0, kSimpleRestMaxMinutes};
inline constexpr Held<int32_t> kDoughInMinutesHeld{0, kDoughInMaxMinutes};
inline constexpr Held<int32_t> kMashStepCountHeld{0, kMaxMashSteps};
inline constexpr Held<float> kMashGrainHeld{0.0f, kMashGrainMaxPounds};
inline constexpr Held<float> kMashWaterHeld{0.0f, kMashWaterMaxQuarts};
inline constexpr Held<float> kTunThermalMassHeld{0.0f, kTunThermalMassMax};
inline constexpr Held<float> kMashRatioHeld{0.0f, kMashRatioFieldMax};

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

// The simple schedule without its dough-in water. The mash tools edit the
// schedule in this form (the working copy), because while they work on it
// its dough-in water is the step mash's (RecipeMash.doughInWater): one
// variable for both kinds of schedule.
struct SimpleMashSchedule {
    uint8_t mashType = 0;
    SimpleMashRest doughIn{};
    SimpleMashRest acidRest{};
    SimpleMashRest proteinRest{};
    SimpleMashRest intermediateRest{};
    SimpleMashRest saccharificationRest{};
    SimpleMashRest mashOut{};
    SimpleMashRest sparge{};
    uint8_t reserved = 0;  // never interpreted; carried and compared
};

// The simple schedule as recipe and session files store it.
struct SimpleMashRecord : SimpleMashSchedule {
    float doughInWater = 0;  // quarts
};

// The brewing session's infusion spikes: hot water added to step the simple
// schedule from one rest to the next. Part of the session (stored in its
// file); the simple mash arithmetic computes the amounts.
inline constexpr int kSimpleMashSpikeCount = 4;
struct SimpleMashInfusionSpikes {
    uint8_t spikesOn = 0;  // 1: the session heats by infusion, 0: direct heat
    // Water temperature of each spike, whole degrees F, 0 = not set. The
    // spikes raise the mash to the protein rest, the intermediate rest, the
    // saccharification rest and mash-out, in that order.
    std::array<int32_t, kSimpleMashSpikeCount> spikeTemperatureF{};
    std::array<float, kSimpleMashSpikeCount> spikeQuarts{};
};

// Values of MashStepRecord.heatType.
inline constexpr uint8_t kMashHeatInfusion = 0;
inline constexpr uint8_t kMashHeatDirect = 1;
inline constexpr uint8_t kMashHeatDecoction = 2;

// Chart colours (0x00BBGGRR) of a fresh step slot: red ramp, yellow rest.
inline constexpr uint32_t kDefaultMashRampColour = 255;
inline constexpr uint32_t kDefaultMashRestColour = 65535;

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
    uint32_t rampColour = 0;
    uint32_t restColour = 0;
};

// The step mash of the current recipe (and session). Its grain is the
// recipe's mashed grain weight; it has none of its own.
struct RecipeMash {
    int32_t stepCount = 0;  // steps in use, 0..50
    int32_t grainTemp = 0;  // degrees F
    float doughInWater = 0;    // quarts; the same water as the working simple mash's dough-in
    float doughInGallons = 0;  // doughInWater / 4, kept in step by every writer
    float thermalMass = 0;
    FixedText<255> name{};
    std::array<MashStepRecord, kMaxMashSteps> steps{};
};

// The stand-alone mash designer's own schedule, kept for the whole run.
struct DesignerMash {
    int32_t stepCount = 0;
    float grainWeight = 0;   // pounds
    float waterGallons = 0;  // dough-in water, US gallons
    float waterQuarts = 0;   // the same in quarts
    int32_t grainTemp = 0;   // degrees F
    float thermalMass = 0;
    std::array<MashStepRecord, kMaxMashSteps> steps{};
    FixedText<255> name{};
    // The designer's own unit choices: Fahrenheit, and quarts and pounds (1)
    // or litres and kilograms (0).
    uint8_t fahrenheit = 1;
    uint8_t usUnits = 1;
    float ratio = 0;  // dough-in ratio the designer shows
};

// The designer's schedule as last opened, loaded or saved, for its change test.
struct DesignerMashSnapshot {
    int32_t stepCount = 0;
    float grainWeight = 0;
    int32_t grainTemp = 0;
    float waterQuarts = 0;
    float thermalMass = 0;
    std::array<MashStepRecord, kMaxMashSteps> steps{};
    FixedText<255> name{};
};

// The part of RecipeMash that recipe and session files store, in their order:
// step count, grain temperature, thermal mass, all 50 step slots, name.
inline constexpr std::size_t kRecipeMashStoredSize = 4 + 4 + 4 + kMaxMashSteps * kMashStepRecordSize + 255;

// Each record's fields in file order, serving its codec here and recipe and
// session files, which visit them in place.
inline constexpr auto kSimpleMashRestFields = [](auto& io, auto& rest, Held<int32_t> minutes) {
    io(rest.temperatureF, kMashTempHeld);
    io(rest.minutes, minutes);
};

// The dough-in water sits between the rests and the reserved byte in the file.
inline constexpr auto kSimpleMashRecordFields = [](auto& io, auto& r) {
    io(r.mashType);
    kSimpleMashRestFields(io, r.doughIn, kDoughInMinutesHeld);
    kSimpleMashRestFields(io, r.acidRest, kSimpleRestMinutesHeld);
    kSimpleMashRestFields(io, r.proteinRest, kSimpleRestMinutesHeld);
    kSimpleMashRestFields(io, r.intermediateRest, kSimpleRestMinutesHeld);
    kSimpleMashRestFields(io, r.saccharificationRest, kSimpleRestMinutesHeld);
    kSimpleMashRestFields(io, r.mashOut, kSimpleRestMinutesHeld);
    kSimpleMashRestFields(io, r.sparge, kSimpleRestMinutesHeld);
    io(r.doughInWater, kMashWaterHeld);
    io(r.reserved);
};

inline constexpr auto kMashStepRecordFields = [](auto& io, auto& r) {
    io(r.name);
    io(r.heatType);
    io(r.startTemp, kMashTempHeld);
    io(r.stopTemp, kMashTempHeld);
    io(r.heatTemp, kMashTempHeld);
    io(r.restMinutes, kMashStepMinutesHeld);
    io(r.stepMinutes, kMashStepMinutesHeld);
    // A decoction's thickness is the brewer's and is used as stored; the
    // recalculation works out every other step's ratio again.
    io(r.ratio, kMashRatioHeld);
    // Worked out again for the infusions and decoctions in use by the
    // recalculation that every window showing the schedule makes when it
    // opens; a direct-heat step's or an unused slot's is neither shown nor
    // added up.
    io(r.amount, kAsStored);
    io(r.rampColour);
    io(r.restColour);
};

// Only the stored fields: every step slot, in use or not.
inline constexpr auto kRecipeMashFields = [](auto& io, auto& r) {
    io(r.stepCount, kMashStepCountHeld);
    io(r.grainTemp, kMashTempHeld);
    io(r.thermalMass, kTunThermalMassHeld);
    for (auto& step : r.steps)
        kMashStepRecordFields(io, step);
    io(r.name);
};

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

// The grain temperature setting as a whole degree, truncated; the fresh
// setting's 80 F when the setting holds no usable value.
int32_t DefaultGrainTempF(float defaultGrainTemp);

// Clears every step slot to a fresh step: all zero, with the default colours.
void ClearMashSteps(std::array<MashStepRecord, kMaxMashSteps>& steps);

// Starts an empty schedule for a new recipe or session: no steps, 10 lb of
// grain (written to the recipe's mashedGrainWeight) in 10 quarts of water,
// the default grain temperature truncated to a whole degree, no thermal mass,
// no name, and every slot cleared to its default colours.
void ResetRecipeMash(RecipeMash& mash, float& mashedGrainWeight, float defaultGrainTemp);

}  // namespace kettrel
