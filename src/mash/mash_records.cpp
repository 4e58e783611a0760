#include "mash/mash_records.h"

#include "model/field_codec.h"
#include "model/numeric.h"

namespace kettrel {

namespace {

// The grain temperature a fresh settings block carries; used when the
// setting holds no usable whole degree (only a damaged settings file can do that).
constexpr int32_t kFallbackGrainTempF = 80;

constexpr auto kRestFields = [](auto& io, auto& rest) {
    io(rest.temperatureF);
    io(rest.minutes);
};

// The dough-in water sits between the rests and the reserved byte in the file.
constexpr auto kSimpleMashRecordFields = [](auto& io, auto& r) {
    io(r.mashType);
    kRestFields(io, r.doughIn);
    kRestFields(io, r.acidRest);
    kRestFields(io, r.proteinRest);
    kRestFields(io, r.intermediateRest);
    kRestFields(io, r.saccharificationRest);
    kRestFields(io, r.mashOut);
    kRestFields(io, r.sparge);
    io(r.doughInWater);
    io(r.reserved);
};

constexpr auto kMashStepRecordFields = [](auto& io, auto& r) {
    io(r.name);
    io(r.heatType);
    io(r.startTemp);
    io(r.stopTemp);
    io(r.heatTemp);
    io(r.restMinutes);
    io(r.stepMinutes);
    io(r.ratio);
    io(r.amount);
    io(r.rampColor);
    io(r.restColor);
};

// Only the stored fields: every step slot, in use or not.
constexpr auto kRecipeMashFields = [](auto& io, auto& r) {
    io(r.stepCount);
    io(r.grainTemp);
    io(r.thermalMass);
    for (auto& step : r.steps)
        kMashStepRecordFields(io, step);
    io(r.name);
};

}  // namespace

static_assert(FieldsSize<SimpleMashRecord>(kSimpleMashRecordFields) == kSimpleMashRecordSize);
static_assert(FieldsSize<MashStepRecord>(kMashStepRecordFields) == kMashStepRecordSize);
static_assert(FieldsSize<RecipeMash>(kRecipeMashFields) == kRecipeMashStoredSize);
static_assert(kRecipeMashStoredSize == 14867);

void EncodeSimpleMashRecord(const SimpleMashRecord& mash, ByteWriter& out)
{
    WriteFields(mash, out, kSimpleMashRecordFields);
}

SimpleMashRecord DecodeSimpleMashRecord(ByteReader& in)
{
    return ReadFields<SimpleMashRecord>(in, kSimpleMashRecordFields);
}

void EncodeMashStepRecord(const MashStepRecord& step, ByteWriter& out)
{
    WriteFields(step, out, kMashStepRecordFields);
}

MashStepRecord DecodeMashStepRecord(ByteReader& in)
{
    return ReadFields<MashStepRecord>(in, kMashStepRecordFields);
}

void EncodeRecipeMash(const RecipeMash& mash, ByteWriter& out)
{
    WriteFields(mash, out, kRecipeMashFields);
}

void DecodeRecipeMash(ByteReader& in, RecipeMash& mash)
{
    FieldDecoder io(in);
    kRecipeMashFields(io, mash);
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
