/*
 * Binds each of the six records to its field list. The encoders and plain decoders pass every
 * field as stored through WriteFields and ReadFields, while the database decoders read the same
 * layout through a decoder that holds figures to the ranges in the list. The static checks tie
 * every list to its record's fixed size, so a list that no longer sums to that size stops the
 * build.
 */
#include "model/ingredient_records.h"

#include "model/database_records.h"

#include "base/field_codec.h"

namespace kettrel {

static_assert(FieldsSize<MaltRecord>(kMaltRecordFields) == kMaltRecordSize);
static_assert(FieldsSize<HopRecord>(kHopRecordFields) == kHopRecordSize);
static_assert(FieldsSize<YeastRecord>(kYeastRecordFields) == kYeastRecordSize);
static_assert(FieldsSize<WaterProfileRecord>(kWaterProfileRecordFields) == kWaterProfileRecordSize);
static_assert(FieldsSize<ExtraRecord>(kExtraRecordFields) == kExtraRecordSize);
static_assert(FieldsSize<StyleRecord>(kStyleRecordFields) == kStyleRecordSize);
static_assert(FieldsSize<MaltRecord>(kMaltDatabaseRecordFields) == kMaltRecordSize);
static_assert(FieldsSize<HopRecord>(kHopDatabaseRecordFields) == kHopRecordSize);
static_assert(FieldsSize<YeastRecord>(kYeastDatabaseRecordFields) == kYeastRecordSize);
static_assert(FieldsSize<ExtraRecord>(kExtraDatabaseRecordFields) == kExtraRecordSize);

namespace {

// A database's record, each figure held to its range.
template <class Record, class FieldList>
Record ReadHeldFields(ByteReader& in, FieldList fields)
{
    Record record;
    // The field list calls io once per field in file order; this decoder applies the range a field
    // carries, so a database's figures are held to what its dialogs take.
    HoldingFieldDecoder io(in);
    fields(io, record);
    return record;
}

}  // namespace

// The plain codecs use the lists whose stock is kAsStored, so a copy in a recipe or session keeps
// the database's stock figure unchanged.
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

// The database decoders use the lists whose stock is held to the most a record keeps, so a damaged
// stock figure is brought down to that limit on reading.
MaltRecord DecodeDatabaseMaltRecord(ByteReader& in)
{
    return ReadHeldFields<MaltRecord>(in, kMaltDatabaseRecordFields);
}
HopRecord DecodeDatabaseHopRecord(ByteReader& in) { return ReadHeldFields<HopRecord>(in, kHopDatabaseRecordFields); }
YeastRecord DecodeDatabaseYeastRecord(ByteReader& in)
{
    return ReadHeldFields<YeastRecord>(in, kYeastDatabaseRecordFields);
}
// Water profiles and styles have no separate database list: the holding decoder reading the plain
// list is what holds their figures.
WaterProfileRecord DecodeDatabaseWaterProfileRecord(ByteReader& in)
{
    return ReadHeldFields<WaterProfileRecord>(in, kWaterProfileRecordFields);
}
ExtraRecord DecodeDatabaseExtraRecord(ByteReader& in)
{
    return ReadHeldFields<ExtraRecord>(in, kExtraDatabaseRecordFields);
}
StyleRecord DecodeDatabaseStyleRecord(ByteReader& in) { return ReadHeldFields<StyleRecord>(in, kStyleRecordFields); }

}  // namespace kettrel
