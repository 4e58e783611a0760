/*
 * Encodes and decodes the mash records by handing each record and its field list to the shared
 * field codec. It also sets up a fresh step mash for a new recipe or session. The static_asserts
 * tie each field list to the size the header declares, so a field added or dropped fails the build
 * instead of shifting file offsets.
 */
#include "model/mash_records.h"

#include <algorithm>

#include "base/field_codec.h"
#include "base/numeric.h"

namespace kettrel {

namespace {

// The grain temperature a fresh settings block carries; used when the
// setting holds no usable whole degree (only a damaged settings file can do that).
constexpr int32_t kFallbackGrainTempF = 80;

}  // namespace

static_assert(FieldsSize<SimpleMashRecord>(kSimpleMashRecordFields) == kSimpleMashRecordSize);
static_assert(FieldsSize<MashStepRecord>(kMashStepRecordFields) == kMashStepRecordSize);
static_assert(FieldsSize<RecipeMash>(kRecipeMashFields) == kRecipeMashStoredSize);
// 50 step slots of 292 bytes plus 4 + 4 + 4 + 255 is 14867, so pinning the figure also catches a
// change to the step record's size.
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

// Decodes in place rather than returning a record, so doughInWater and doughInGallons, which the
// field list skips, keep the values they had.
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
        // Zeroed first, then given the chart colours, so no field of a previous step survives in
        // the slot.
        step = MashStepRecord{};
        step.rampColour = kDefaultMashRampColour;
        step.restColour = kDefaultMashRestColour;
    }
}

void ResetRecipeMash(RecipeMash& mash, float& mashedGrainWeight, float defaultGrainTemp)
{
    mash.stepCount = 0;
    mashedGrainWeight = 10.0f;
    // 2.5 gallons is the 10 quarts set next, keeping doughInGallons equal to doughInWater / 4.
    mash.doughInGallons = 2.5f;
    mash.doughInWater = 10.0f;
    mash.grainTemp = DefaultGrainTempF(defaultGrainTemp);
    mash.thermalMass = 0.0f;
    mash.name.fill('\0');
    ClearMashSteps(mash.steps);
}

}  // namespace kettrel
