#include "model/ingredient_records.h"

#include "base/field_codec.h"

namespace kettrel {

static_assert(FieldsSize<MaltRecord>(kMaltRecordFields) == kMaltRecordSize);
static_assert(FieldsSize<HopRecord>(kHopRecordFields) == kHopRecordSize);
static_assert(FieldsSize<YeastRecord>(kYeastRecordFields) == kYeastRecordSize);
static_assert(FieldsSize<WaterProfileRecord>(kWaterProfileRecordFields) == kWaterProfileRecordSize);
static_assert(FieldsSize<ExtraRecord>(kExtraRecordFields) == kExtraRecordSize);
static_assert(FieldsSize<StyleRecord>(kStyleRecordFields) == kStyleRecordSize);

void EncodeMaltRecord(const MaltRecord& malt, ByteWriter& out) { WriteFields(malt, out, kMaltRecordFields); }
MaltRecord DecodeMaltRecord(ByteReader& in) { return ReadFields<MaltRecord>(in, kMaltRecordFields); }

void EncodeHopRecord(const HopRecord& hop, ByteWriter& out) { WriteFields(hop, out, kHopRecordFields); }
HopRecord DecodeHopRecord(ByteReader& in) { return ReadFields<HopRecord>(in, kHopRecordFields); }

void EncodeYeastRecord(const YeastRecord& yeast, ByteWriter& out) { WriteFields(yeast, out, kYeastRecordFields); }
YeastRecord DecodeYeastRecord(ByteReader& in) { return ReadFields<YeastRecord>(in, kYeastRecordFields); }

void EncodeWaterProfileRecord(const WaterProfileRecord& water, ByteWriter& out)
{
    WriteFields(water, out, kWaterProfileRecordFields);
}
WaterProfileRecord DecodeWaterProfileRecord(ByteReader& in)
{
    return ReadFields<WaterProfileRecord>(in, kWaterProfileRecordFields);
}

void EncodeExtraRecord(const ExtraRecord& extra, ByteWriter& out) { WriteFields(extra, out, kExtraRecordFields); }
ExtraRecord DecodeExtraRecord(ByteReader& in) { return ReadFields<ExtraRecord>(in, kExtraRecordFields); }

void EncodeStyleRecord(const StyleRecord& style, ByteWriter& out) { WriteFields(style, out, kStyleRecordFields); }
StyleRecord DecodeStyleRecord(ByteReader& in) { return ReadFields<StyleRecord>(in, kStyleRecordFields); }

}  // namespace kettrel
