#include "mash/mash_records.h"

#include "model/numeric.h"

namespace kettrel {

static_assert(1 + 7 * (4 + 4) + 4 + 1 == kSimpleMashRecordSize);
static_assert(255 + 1 + 5 * 4 + 2 * 4 + 2 * 4 == kMashStepRecordSize);
static_assert(kRecipeMashStoredSize == 14867);

namespace {

// The grain temperature a fresh settings block carries; used when the
// setting holds no usable whole degree (only a damaged settings file can do that).
constexpr int32_t kFallbackGrainTempF = 80;

void EncodeRest(const SimpleMashRest& rest, ByteWriter& out)
{
    out.I32(rest.temperatureF);
    out.I32(rest.minutes);
}

SimpleMashRest DecodeRest(ByteReader& in)
{
    SimpleMashRest rest;
    rest.temperatureF = in.I32();
    rest.minutes = in.I32();
    return rest;
}

}  // namespace

void EncodeSimpleMashRecord(const SimpleMashRecord& mash, ByteWriter& out)
{
    out.U8(mash.mashType);
    EncodeRest(mash.doughIn, out);
    EncodeRest(mash.acidRest, out);
    EncodeRest(mash.proteinRest, out);
    EncodeRest(mash.intermediateRest, out);
    EncodeRest(mash.saccharificationRest, out);
    EncodeRest(mash.mashOut, out);
    EncodeRest(mash.sparge, out);
    out.F32(mash.doughInWater);
    out.U8(mash.reserved);
}

SimpleMashRecord DecodeSimpleMashRecord(ByteReader& in)
{
    SimpleMashRecord mash;
    mash.mashType = in.U8();
    mash.doughIn = DecodeRest(in);
    mash.acidRest = DecodeRest(in);
    mash.proteinRest = DecodeRest(in);
    mash.intermediateRest = DecodeRest(in);
    mash.saccharificationRest = DecodeRest(in);
    mash.mashOut = DecodeRest(in);
    mash.sparge = DecodeRest(in);
    mash.doughInWater = in.F32();
    mash.reserved = in.U8();
    return mash;
}

void EncodeMashStepRecord(const MashStepRecord& step, ByteWriter& out)
{
    out.Bytes(step.name);
    out.U8(step.heatType);
    out.I32(step.startTemp);
    out.I32(step.stopTemp);
    out.I32(step.heatTemp);
    out.I32(step.restMinutes);
    out.I32(step.stepMinutes);
    out.F32(step.ratio);
    out.F32(step.amount);
    out.U32(step.rampColor);
    out.U32(step.restColor);
}

MashStepRecord DecodeMashStepRecord(ByteReader& in)
{
    MashStepRecord step;
    in.Bytes(step.name);
    step.heatType = in.U8();
    step.startTemp = in.I32();
    step.stopTemp = in.I32();
    step.heatTemp = in.I32();
    step.restMinutes = in.I32();
    step.stepMinutes = in.I32();
    step.ratio = in.F32();
    step.amount = in.F32();
    step.rampColor = in.U32();
    step.restColor = in.U32();
    return step;
}

void EncodeRecipeMash(const RecipeMash& mash, ByteWriter& out)
{
    out.I32(mash.stepCount);
    out.I32(mash.grainTemp);
    out.F32(mash.thermalMass);
    for (const MashStepRecord& step : mash.steps)
        EncodeMashStepRecord(step, out);
    out.Bytes(mash.name);
}

void DecodeRecipeMash(ByteReader& in, RecipeMash& mash)
{
    mash.stepCount = in.I32();
    mash.grainTemp = in.I32();
    mash.thermalMass = in.F32();
    for (MashStepRecord& step : mash.steps)
        step = DecodeMashStepRecord(in);
    in.Bytes(mash.name);
}

int32_t DefaultGrainTempF(float defaultGrainTemp)
{
    return TruncToInt32(defaultGrainTemp).value_or(kFallbackGrainTempF);
}

void ClearMashSteps(std::array<MashStepRecord, kMaxMashSteps>& steps)
{
    for (MashStepRecord& step : steps) {
        step = MashStepRecord{};
        step.rampColor = kDefaultMashRampColor;
        step.restColor = kDefaultMashRestColor;
    }
}

void ResetRecipeMash(RecipeMash& mash, float& mashedGrainWeight, float defaultGrainTemp)
{
    mash.stepCount = 0;
    mashedGrainWeight = 10.0f;
    mash.doughInGallons = 2.5f;
    mash.doughInWater = 10.0f;
    mash.grainTemp = DefaultGrainTempF(defaultGrainTemp);
    mash.thermalMass = 0.0f;
    mash.name.fill('\0');
    ClearMashSteps(mash.steps);
}

}  // namespace kettrel
