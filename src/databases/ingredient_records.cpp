#include "databases/ingredient_records.h"

namespace kettrel {

// The widths of each layout's fields, in the order the codecs below write
// them, add up to the record's size.
static_assert(3 * 55 + 2 * 1 + 7 * 4 + 2 * 155 + 4 * 4 == kMaltRecordSize);
static_assert(55 + 2 * 4 + 1 + 4 * 4 + 2 * 1 + 4 + 155 + 55 + 2 * 155 + 2 * 4 == kHopRecordSize);
static_assert(2 * 55 + 25 + 2 * 1 + 155 + 159 + 4 + 2 * 4 + 4 + 1 == kYeastRecordSize);
static_assert(27 + 8 * 4 + 155 + 2 * 4 == kWaterProfileRecordSize);
static_assert(55 + 1 + 4 + 3 * 1 + 4 + 2 * 255 == kExtraRecordSize);
static_assert(2 * 55 + 1 + 10 * 4 + 4 * 155 + 255 + 2 + 3 == kStyleRecordSize);

void EncodeMaltRecord(const MaltRecord& malt, ByteWriter& out)
{
    out.Bytes(malt.name);
    out.Bytes(malt.supplier);
    out.Bytes(malt.origin);
    out.U8(malt.type);
    out.U8(malt.mustMash);
    out.F32(malt.potential);
    out.F32(malt.color);
    out.F32(malt.moisture);
    out.F32(malt.maxInBatch);
    out.F32(malt.diastaticPower);
    out.F32(malt.protein);
    out.F32(malt.tsn);
    out.Bytes(malt.useFor);
    out.Bytes(malt.comment);
    out.F32(malt.reserved);
    out.F32(malt.stock);
    out.F32(malt.fineGrindYield);
    out.F32(malt.coarseGrindYield);
}

MaltRecord DecodeMaltRecord(ByteReader& in)
{
    MaltRecord malt;
    in.Bytes(malt.name);
    in.Bytes(malt.supplier);
    in.Bytes(malt.origin);
    malt.type = in.U8();
    malt.mustMash = in.U8();
    malt.potential = in.F32();
    malt.color = in.F32();
    malt.moisture = in.F32();
    malt.maxInBatch = in.F32();
    malt.diastaticPower = in.F32();
    malt.protein = in.F32();
    malt.tsn = in.F32();
    in.Bytes(malt.useFor);
    in.Bytes(malt.comment);
    malt.reserved = in.F32();
    malt.stock = in.F32();
    malt.fineGrindYield = in.F32();
    malt.coarseGrindYield = in.F32();
    return malt;
}

void EncodeHopRecord(const HopRecord& hop, ByteWriter& out)
{
    out.Bytes(hop.name);
    out.F32(hop.alpha);
    out.F32(hop.beta);
    out.U8(hop.noble);
    out.F32(hop.cohumulone);
    out.F32(hop.myrcene);
    out.F32(hop.humulene);
    out.F32(hop.caryophyllene);
    out.U8(hop.type);
    out.U8(hop.viabilityAndForm);
    out.F32(hop.storageFactor);
    out.Bytes(hop.tastes);
    out.Bytes(hop.origin);
    out.Bytes(hop.bestFor);
    out.Bytes(hop.substitutes);
    out.F32(hop.reserved);
    out.F32(hop.stock);
}

HopRecord DecodeHopRecord(ByteReader& in)
{
    HopRecord hop;
    in.Bytes(hop.name);
    hop.alpha = in.F32();
    hop.beta = in.F32();
    hop.noble = in.U8();
    hop.cohumulone = in.F32();
    hop.myrcene = in.F32();
    hop.humulene = in.F32();
    hop.caryophyllene = in.F32();
    hop.type = in.U8();
    hop.viabilityAndForm = in.U8();
    hop.storageFactor = in.F32();
    in.Bytes(hop.tastes);
    in.Bytes(hop.origin);
    in.Bytes(hop.bestFor);
    in.Bytes(hop.substitutes);
    hop.reserved = in.F32();
    hop.stock = in.F32();
    return hop;
}

void EncodeYeastRecord(const YeastRecord& yeast, ByteWriter& out)
{
    out.Bytes(yeast.name);
    out.Bytes(yeast.lab);
    out.Bytes(yeast.catalogNumber);
    out.U8(yeast.type);
    out.U8(yeast.package);
    out.Bytes(yeast.flavors);
    out.Bytes(yeast.comment);
    out.F32(yeast.stock);
    out.I32(yeast.attenuationLow);
    out.I32(yeast.attenuationHigh);
    out.F32(yeast.optimumTemp);
    out.U8(yeast.flocculation);
}

YeastRecord DecodeYeastRecord(ByteReader& in)
{
    YeastRecord yeast;
    in.Bytes(yeast.name);
    in.Bytes(yeast.lab);
    in.Bytes(yeast.catalogNumber);
    yeast.type = in.U8();
    yeast.package = in.U8();
    in.Bytes(yeast.flavors);
    in.Bytes(yeast.comment);
    yeast.stock = in.F32();
    yeast.attenuationLow = in.I32();
    yeast.attenuationHigh = in.I32();
    yeast.optimumTemp = in.F32();
    yeast.flocculation = in.U8();
    return yeast;
}

void EncodeWaterProfileRecord(const WaterProfileRecord& water, ByteWriter& out)
{
    out.Bytes(water.name);
    out.F32(water.calcium);
    out.F32(water.magnesium);
    out.F32(water.sodium);
    out.F32(water.carbonate);
    out.F32(water.sulfate);
    out.F32(water.chloride);
    out.F32(water.bicarbonate);
    out.F32(water.ph);
    out.Bytes(water.knownFor);
    out.F32(water.reserved1);
    out.F32(water.reserved2);
}

WaterProfileRecord DecodeWaterProfileRecord(ByteReader& in)
{
    WaterProfileRecord water;
    in.Bytes(water.name);
    water.calcium = in.F32();
    water.magnesium = in.F32();
    water.sodium = in.F32();
    water.carbonate = in.F32();
    water.sulfate = in.F32();
    water.chloride = in.F32();
    water.bicarbonate = in.F32();
    water.ph = in.F32();
    in.Bytes(water.knownFor);
    water.reserved1 = in.F32();
    water.reserved2 = in.F32();
    return water;
}

void EncodeExtraRecord(const ExtraRecord& extra, ByteWriter& out)
{
    out.Bytes(extra.name);
    out.U8(extra.type);
    out.I32(extra.time);
    out.U8(extra.process);
    out.U8(extra.timeUnit);
    out.U8(extra.measure);
    out.F32(extra.stock);
    out.Bytes(extra.useIn);
    out.Bytes(extra.comment);
}

ExtraRecord DecodeExtraRecord(ByteReader& in)
{
    ExtraRecord extra;
    in.Bytes(extra.name);
    extra.type = in.U8();
    extra.time = in.I32();
    extra.process = in.U8();
    extra.timeUnit = in.U8();
    extra.measure = in.U8();
    extra.stock = in.F32();
    in.Bytes(extra.useIn);
    in.Bytes(extra.comment);
    return extra;
}

void EncodeStyleRecord(const StyleRecord& style, ByteWriter& out)
{
    out.Bytes(style.categoryName);
    out.Bytes(style.styleName);
    out.U8(style.type);
    out.F32(style.ogMin);
    out.F32(style.ogMax);
    out.F32(style.fgMin);
    out.F32(style.fgMax);
    out.F32(style.alcoholMin);
    out.F32(style.alcoholMax);
    out.F32(style.ibuMin);
    out.F32(style.ibuMax);
    out.F32(style.colorMin);
    out.F32(style.colorMax);
    out.Bytes(style.colorNote);
    out.Bytes(style.maltNote);
    out.Bytes(style.hopNote);
    out.Bytes(style.yeastNote);
    out.Bytes(style.examples);
    out.I16(style.categoryNumber);
    out.Bytes(style.subCategoryLetter);
}

StyleRecord DecodeStyleRecord(ByteReader& in)
{
    StyleRecord style;
    in.Bytes(style.categoryName);
    in.Bytes(style.styleName);
    style.type = in.U8();
    style.ogMin = in.F32();
    style.ogMax = in.F32();
    style.fgMin = in.F32();
    style.fgMax = in.F32();
    style.alcoholMin = in.F32();
    style.alcoholMax = in.F32();
    style.ibuMin = in.F32();
    style.ibuMax = in.F32();
    style.colorMin = in.F32();
    style.colorMax = in.F32();
    in.Bytes(style.colorNote);
    in.Bytes(style.maltNote);
    in.Bytes(style.hopNote);
    in.Bytes(style.yeastNote);
    in.Bytes(style.examples);
    style.categoryNumber = in.I16();
    in.Bytes(style.subCategoryLetter);
    return style;
}

}  // namespace kettrel
