#include "model/recipe_entries.h"

namespace kettrel {

static_assert(kHopRecordSize + 2 + 4 + 4 + 1 + 4 + 2 + 4 == kRecipeHopEntrySize);
static_assert(kMaltRecordSize + 4 + 4 == kRecipeGrainEntrySize);
static_assert(kExtraRecordSize + 4 + 4 + 4 == kRecipeExtraEntrySize);

void EncodeRecipeHopEntry(const RecipeHopEntry& entry, ByteWriter& out)
{
    EncodeHopRecord(entry.hop, out);
    out.I16(entry.ageMonths);
    out.F32(entry.storageTemp);
    out.F32(entry.alphaUsed);
    out.U8(entry.storedIn);
    out.F32(entry.amount);
    out.I16(entry.boilMinutes);
    out.F32(entry.ibu);
}

RecipeHopEntry DecodeRecipeHopEntry(ByteReader& in)
{
    RecipeHopEntry entry;
    entry.hop = DecodeHopRecord(in);
    entry.ageMonths = in.I16();
    entry.storageTemp = in.F32();
    entry.alphaUsed = in.F32();
    entry.storedIn = in.U8();
    entry.amount = in.F32();
    entry.boilMinutes = in.I16();
    entry.ibu = in.F32();
    return entry;
}

void EncodeRecipeGrainEntry(const RecipeGrainEntry& entry, ByteWriter& out)
{
    EncodeMaltRecord(entry.malt, out);
    out.F32(entry.weight);
    out.F32(entry.pointsContribution);
}

RecipeGrainEntry DecodeRecipeGrainEntry(ByteReader& in)
{
    RecipeGrainEntry entry;
    entry.malt = DecodeMaltRecord(in);
    entry.weight = in.F32();
    entry.pointsContribution = in.F32();
    return entry;
}

void EncodeRecipeExtraEntry(const RecipeExtraEntry& entry, ByteWriter& out)
{
    EncodeExtraRecord(entry.extra, out);
    out.F32(entry.amount);
    out.Bytes(entry.reserved1);
    out.Bytes(entry.reserved2);
}

RecipeExtraEntry DecodeRecipeExtraEntry(ByteReader& in)
{
    RecipeExtraEntry entry;
    entry.extra = DecodeExtraRecord(in);
    entry.amount = in.F32();
    in.Bytes(entry.reserved1);
    in.Bytes(entry.reserved2);
    return entry;
}

void EncodeRecipeYeast(const YeastRecord& yeast, const RecipeYeastReserved& reserved, ByteWriter& out)
{
    EncodeYeastRecord(yeast, out);
    out.Bytes(reserved);
}

void DecodeRecipeYeast(ByteReader& in, YeastRecord& yeast, RecipeYeastReserved& reserved)
{
    yeast = DecodeYeastRecord(in);
    in.Bytes(reserved);
}

}  // namespace kettrel
