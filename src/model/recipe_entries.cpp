#include "model/recipe_entries.h"

#include "base/field_codec.h"

namespace kettrel {

static_assert(FieldsSize<RecipeHopEntry>(kRecipeHopEntryFields) == kRecipeHopEntrySize);
static_assert(FieldsSize<RecipeGrainEntry>(kRecipeGrainEntryFields) == kRecipeGrainEntrySize);
static_assert(FieldsSize<RecipeExtraEntry>(kRecipeExtraEntryFields) == kRecipeExtraEntrySize);

void EncodeRecipeHopEntry(const RecipeHopEntry& entry, ByteWriter& out)
{
    WriteFields(entry, out, kRecipeHopEntryFields);
}

RecipeHopEntry DecodeRecipeHopEntry(ByteReader& in)
{
    return ReadFields<RecipeHopEntry>(in, kRecipeHopEntryFields);
}

void EncodeRecipeGrainEntry(const RecipeGrainEntry& entry, ByteWriter& out)
{
    WriteFields(entry, out, kRecipeGrainEntryFields);
}

RecipeGrainEntry DecodeRecipeGrainEntry(ByteReader& in)
{
    return ReadFields<RecipeGrainEntry>(in, kRecipeGrainEntryFields);
}

void EncodeRecipeExtraEntry(const RecipeExtraEntry& entry, ByteWriter& out)
{
    WriteFields(entry, out, kRecipeExtraEntryFields);
}

RecipeExtraEntry DecodeRecipeExtraEntry(ByteReader& in)
{
    return ReadFields<RecipeExtraEntry>(in, kRecipeExtraEntryFields);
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
