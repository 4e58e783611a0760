#pragma once
// The six database records: malts, hops, yeasts, water profiles, extras and
// beer styles. The same bytes are the database files, the single-record
// exchange files, the picked records of the dialogs and the head of the recipe
// entries, so every layout is fixed byte for byte. In memory they are plain
// structs (a default-constructed record is all zero bytes, like a new one);
// on disk each goes through its codec below.
//
// Enumerated bytes are kept as read: a value outside the named list stays in
// the record and travels through every copy, read and write.

#include <cstddef>
#include <cstdint>

#include "base/byte_codec.h"
#include "base/field_codec.h"

namespace kettrel {

inline constexpr std::size_t kMaltRecordSize = 521;
inline constexpr std::size_t kHopRecordSize = 614;
inline constexpr std::size_t kYeastRecordSize = 468;
inline constexpr std::size_t kWaterProfileRecordSize = 222;
inline constexpr std::size_t kExtraRecordSize = 577;
inline constexpr std::size_t kStyleRecordSize = 1031;

// MaltRecord.type
inline constexpr uint8_t kMaltTypeGrain = 1;
inline constexpr uint8_t kMaltTypeExtract = 2;
inline constexpr uint8_t kMaltTypeSugar = 3;
inline constexpr uint8_t kMaltTypeOther = 4;

// One malt, grain, extract, sugar or other fermentable. Key: name and origin.
// Three fields change meaning with the type (see their comments).
struct MaltRecord {
    FixedText<55> name{};
    FixedText<55> supplier{};
    FixedText<55> origin{};
    uint8_t type = 0;
    // Grain and Other: 1 must be mashed. Extract: 1 liquid, 0 dry. Sugar: unused.
    uint8_t mustMash = 0;
    float potential = 0;       // SG of one pound in one US gallon
    float color = 0;           // SRM
    float moisture = 0;        // percent
    float maxInBatch = 0;      // percent of the grain bill
    float diastaticPower = 0;  // Grain, Other: diastatic power; Extract, Sugar: pH
    float protein = 0;         // Grain, Other: protein %; Extract, Sugar: nitrogen %
    float tsn = 0;             // Grain, Other: TSN %; Extract: hop rate %; Sugar: reducing sugar %
    FixedText<155> useFor{};
    FixedText<155> comment{};
    float reserved = 0;        // no meaning; carried unchanged
    float stock = 0;           // pounds
    float fineGrindYield = 0;  // percent, dry basis
    float coarseGrindYield = 0;
};

// HopRecord.type
inline constexpr uint8_t kHopTypeBittering = 1;
inline constexpr uint8_t kHopTypeAroma = 2;
inline constexpr uint8_t kHopTypeBoth = 3;
// Form, the high four bits of HopRecord.viabilityAndForm.
inline constexpr uint8_t kHopFormWhole = 0;
inline constexpr uint8_t kHopFormPlug = 1;
inline constexpr uint8_t kHopFormPellet = 2;
// Storage viability, the low four bits of HopRecord.viabilityAndForm (0: none chosen).
inline constexpr uint8_t kHopViabilityGood = 1;
inline constexpr uint8_t kHopViabilityAverage = 2;
inline constexpr uint8_t kHopViabilityPoor = 3;

// One hop variety. Key: name and origin.
struct HopRecord {
    FixedText<55> name{};
    float alpha = 0;  // percent
    float beta = 0;   // percent
    uint8_t noble = 0;
    float cohumulone = 0;
    float myrcene = 0;
    float humulene = 0;
    float caryophyllene = 0;
    uint8_t type = 0;
    uint8_t viabilityAndForm = 0;  // form << 4 | viability
    float storageFactor = 0;       // percent of alpha lost in 6 months at 20 C
    FixedText<155> tastes{};
    FixedText<55> origin{};
    FixedText<155> bestFor{};
    FixedText<155> substitutes{};
    float reserved = 0;  // no meaning; carried unchanged
    float stock = 0;     // ounces
};

inline uint8_t HopForm(const HopRecord& hop) { return static_cast<uint8_t>(hop.viabilityAndForm >> 4); }
inline uint8_t HopViability(const HopRecord& hop) { return static_cast<uint8_t>(hop.viabilityAndForm & 0x0F); }
// Each setter keeps the other half of the byte; only the low four bits of the value count.
inline void SetHopForm(HopRecord& hop, uint8_t form)
{
    hop.viabilityAndForm = static_cast<uint8_t>(((form & 0x0F) << 4) | (hop.viabilityAndForm & 0x0F));
}
inline void SetHopViability(HopRecord& hop, uint8_t viability)
{
    hop.viabilityAndForm = static_cast<uint8_t>((hop.viabilityAndForm & 0xF0) | (viability & 0x0F));
}

// YeastRecord.type, .package and .flocculation
inline constexpr uint8_t kYeastTypeAle = 0;
inline constexpr uint8_t kYeastTypeLager = 1;
inline constexpr uint8_t kYeastTypeWine = 2;
inline constexpr uint8_t kYeastTypeChampagne = 3;
inline constexpr uint8_t kYeastPackageDry = 0;
inline constexpr uint8_t kYeastPackageLiquid = 1;
inline constexpr uint8_t kYeastPackageAgar = 2;
inline constexpr uint8_t kYeastFlocculationHigh = 0;
inline constexpr uint8_t kYeastFlocculationMedium = 1;
inline constexpr uint8_t kYeastFlocculationLow = 2;

// One yeast strain. Key: name, catalogue number and lab.
struct YeastRecord {
    FixedText<55> name{};
    FixedText<55> lab{};
    FixedText<25> catalogNumber{};
    uint8_t type = 0;
    uint8_t package = 0;
    FixedText<155> flavors{};
    FixedText<159> comment{};
    float stock = 0;  // packages
    int32_t attenuationLow = 0;   // percent
    int32_t attenuationHigh = 0;  // percent
    float optimumTemp = 0;        // degrees F
    uint8_t flocculation = 0;
};

// One brewing-water profile, ions in ppm. Key: name.
struct WaterProfileRecord {
    FixedText<27> name{};
    float calcium = 0;
    float magnesium = 0;
    float sodium = 0;
    float carbonate = 0;  // never edited or shown; carried unchanged
    float sulfate = 0;
    float chloride = 0;
    float bicarbonate = 0;
    float ph = 0;
    FixedText<155> knownFor{};
    float reserved1 = 0;  // no meaning; carried unchanged
    float reserved2 = 0;
};

// ExtraRecord.type, .process, .timeUnit and .measure
inline constexpr uint8_t kExtraTypeSpice = 0;
inline constexpr uint8_t kExtraTypeFruit = 1;
inline constexpr uint8_t kExtraTypeCoffee = 2;
inline constexpr uint8_t kExtraTypeOther = 3;
inline constexpr uint8_t kExtraTypeFining = 4;
inline constexpr uint8_t kExtraTypeHerb = 5;
inline constexpr uint8_t kExtraProcessBoil = 0;
inline constexpr uint8_t kExtraProcessFermenter = 1;
inline constexpr uint8_t kExtraProcessMash = 2;
inline constexpr uint8_t kExtraTimeDays = 0;
inline constexpr uint8_t kExtraTimeMinutes = 1;
inline constexpr uint8_t kExtraMeasureOunces = 0;
inline constexpr uint8_t kExtraMeasureGrams = 1;
inline constexpr uint8_t kExtraMeasurePounds = 2;
inline constexpr uint8_t kExtraMeasureTeaspoon = 3;
inline constexpr uint8_t kExtraMeasureTablespoon = 4;
inline constexpr uint8_t kExtraMeasureCup = 5;
inline constexpr uint8_t kExtraMeasureUnits = 6;

// One extra ingredient or agent. Key: name and type.
struct ExtraRecord {
    FixedText<55> name{};
    uint8_t type = 0;
    int32_t time = 0;  // suggested time in timeUnit
    uint8_t process = 0;
    uint8_t timeUnit = 0;
    uint8_t measure = 0;  // default unit, also the unit of stock
    float stock = 0;
    FixedText<255> useIn{};
    FixedText<255> comment{};
};

// StyleRecord.type
inline constexpr uint8_t kStyleTypeAle = 0;
inline constexpr uint8_t kStyleTypeLager = 1;
inline constexpr uint8_t kStyleTypeCider = 2;
inline constexpr uint8_t kStyleTypeMead = 3;
inline constexpr uint8_t kStyleTypeSake = 4;
inline constexpr uint8_t kStyleTypeMixed = 5;

// One beer style of a style guide. Key: style name, category name and type.
struct StyleRecord {
    FixedText<55> categoryName{};
    FixedText<55> styleName{};
    uint8_t type = 0;
    float ogMin = 0;  // SG
    float ogMax = 0;
    float fgMin = 0;
    float fgMax = 0;
    float alcoholMin = 0;  // percent
    float alcoholMax = 0;
    float ibuMin = 0;
    float ibuMax = 0;
    float colorMin = 0;  // SRM
    float colorMax = 0;
    FixedText<155> colorNote{};
    FixedText<155> maltNote{};
    FixedText<155> hopNote{};
    FixedText<155> yeastNote{};
    FixedText<255> examples{};
    int16_t categoryNumber = 0;
    // One letter and its terminator; the third byte is carried unchanged.
    FixedText<3> subCategoryLetter{};
};

// What the windows that edit a record's whole numbers take, and the ranges a
// document read holds the copies it carries to: the yeast's attenuation, the
// style's category (0 in a recipe with no style), an extra's time in the
// recipe (whose line edit takes more than the database's entry dialog).
inline constexpr int32_t kYeastAttenuationMax = 100;
inline constexpr int32_t kStyleCategoryMin = 1;
inline constexpr int32_t kStyleCategoryMax = 50;
inline constexpr int32_t kRecipeExtraTimeMax = 1000;
inline constexpr Held<int32_t> kYeastAttenuationHeld{0, kYeastAttenuationMax};
inline constexpr Held<int16_t> kStyleCategoryHeld{0, kStyleCategoryMax};
inline constexpr Held<int32_t> kRecipeExtraTimeHeld{0, kRecipeExtraTimeMax};

// Each record's fields in file order, one list serving its encoder, its
// decoder and the static check of its size (FieldEncoder, FieldDecoder and
// FieldSizer in base/field_codec.h); the recipe entries embed these lists.
inline constexpr auto kMaltRecordFields = [](auto& io, auto& r) {
    io(r.name);
    io(r.supplier);
    io(r.origin);
    io(r.type);
    io(r.mustMash);
    io(r.potential, kAsStored);
    io(r.color, kAsStored);
    io(r.moisture, kAsStored);
    io(r.maxInBatch, kAsStored);
    io(r.diastaticPower, kAsStored);
    io(r.protein, kAsStored);
    io(r.tsn, kAsStored);
    io(r.useFor);
    io(r.comment);
    io(r.reserved, kAsStored);
    io(r.stock, kAsStored);
    io(r.fineGrindYield, kAsStored);  // both yields follow the potential again after a read
    io(r.coarseGrindYield, kAsStored);
};

inline constexpr auto kHopRecordFields = [](auto& io, auto& r) {
    io(r.name);
    io(r.alpha, kAsStored);
    io(r.beta, kAsStored);
    io(r.noble);
    io(r.cohumulone, kAsStored);
    io(r.myrcene, kAsStored);
    io(r.humulene, kAsStored);
    io(r.caryophyllene, kAsStored);
    io(r.type);
    io(r.viabilityAndForm);
    io(r.storageFactor, kAsStored);
    io(r.tastes);
    io(r.origin);
    io(r.bestFor);
    io(r.substitutes);
    io(r.reserved, kAsStored);
    io(r.stock, kAsStored);
};

inline constexpr auto kYeastRecordFields = [](auto& io, auto& r) {
    io(r.name);
    io(r.lab);
    io(r.catalogNumber);
    io(r.type);
    io(r.package);
    io(r.flavors);
    io(r.comment);
    io(r.stock, kAsStored);
    io(r.attenuationLow, kYeastAttenuationHeld);
    io(r.attenuationHigh, kYeastAttenuationHeld);
    io(r.optimumTemp, kAsStored);
    io(r.flocculation);
};

inline constexpr auto kWaterProfileRecordFields = [](auto& io, auto& r) {
    io(r.name);
    io(r.calcium, kAsStored);
    io(r.magnesium, kAsStored);
    io(r.sodium, kAsStored);
    io(r.carbonate, kAsStored);
    io(r.sulfate, kAsStored);
    io(r.chloride, kAsStored);
    io(r.bicarbonate, kAsStored);
    io(r.ph, kAsStored);
    io(r.knownFor);
    io(r.reserved1, kAsStored);
    io(r.reserved2, kAsStored);
};

inline constexpr auto kExtraRecordFields = [](auto& io, auto& r) {
    io(r.name);
    io(r.type);
    io(r.time, kRecipeExtraTimeHeld);
    io(r.process);
    io(r.timeUnit);
    io(r.measure);
    io(r.stock, kAsStored);
    io(r.useIn);
    io(r.comment);
};

inline constexpr auto kStyleRecordFields = [](auto& io, auto& r) {
    io(r.categoryName);
    io(r.styleName);
    io(r.type);
    io(r.ogMin, kAsStored);
    io(r.ogMax, kAsStored);
    io(r.fgMin, kAsStored);
    io(r.fgMax, kAsStored);
    io(r.alcoholMin, kAsStored);
    io(r.alcoholMax, kAsStored);
    io(r.ibuMin, kAsStored);
    io(r.ibuMax, kAsStored);
    io(r.colorMin, kAsStored);
    io(r.colorMax, kAsStored);
    io(r.colorNote);
    io(r.maltNote);
    io(r.hopNote);
    io(r.yeastNote);
    io(r.examples);
    io(r.categoryNumber, kStyleCategoryHeld);
    io(r.subCategoryLetter);
};

// Each encoder appends exactly the record's size in bytes. Each decoder takes
// exactly that many bytes from the reader; callers check that the reader holds
// them first (a short input yields zero bytes for the missing part, never a
// read past the end).
void EncodeMaltRecord(const MaltRecord& malt, ByteWriter& out);
MaltRecord DecodeMaltRecord(ByteReader& in);
void EncodeHopRecord(const HopRecord& hop, ByteWriter& out);
HopRecord DecodeHopRecord(ByteReader& in);
void EncodeYeastRecord(const YeastRecord& yeast, ByteWriter& out);
YeastRecord DecodeYeastRecord(ByteReader& in);
void EncodeWaterProfileRecord(const WaterProfileRecord& water, ByteWriter& out);
WaterProfileRecord DecodeWaterProfileRecord(ByteReader& in);
void EncodeExtraRecord(const ExtraRecord& extra, ByteWriter& out);
ExtraRecord DecodeExtraRecord(ByteReader& in);
void EncodeStyleRecord(const StyleRecord& style, ByteWriter& out);
StyleRecord DecodeStyleRecord(ByteReader& in);

}  // namespace kettrel
