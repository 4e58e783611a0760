#pragma once
// A database's own records, read from its database file or from a
// single-record exchange file: every figure within what the record's entry
// or stock dialog takes, put at the nearer end, and a figure that is not a
// number (or is infinite) 0 put into its range, as a recipe file reads its
// copy of the record (the same field lists, model/ingredient_records.h).
// Each takes exactly the record's size from the reader, as the plain
// decoders do.

#include "base/byte_codec.h"
#include "model/ingredient_records.h"

namespace kettrel {

MaltRecord DecodeDatabaseMaltRecord(ByteReader& in);
HopRecord DecodeDatabaseHopRecord(ByteReader& in);
YeastRecord DecodeDatabaseYeastRecord(ByteReader& in);
WaterProfileRecord DecodeDatabaseWaterProfileRecord(ByteReader& in);
ExtraRecord DecodeDatabaseExtraRecord(ByteReader& in);
StyleRecord DecodeDatabaseStyleRecord(ByteReader& in);

}  // namespace kettrel
