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
#include "model/units.h"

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

// What the entry dialogs (and the recipe's grain line edit, which shares the
// malt's fields) take for the records' figures, in the stored unit. A copy
// in a recipe or session is held to the same on reading; a new record's 0 is
// within each.
//
// Malts. The potential is stored as an SG; of its display units the SG (and
// yield) field takes the most, up to 100. The colour is stored in SRM, whose
// field takes up to 2500 (the EBC fields take as many EBC, fewer SRM).
inline constexpr float kMaltPotentialMax = 100.0f;
inline constexpr float kIngredientColourMax = 2500.0f;
inline constexpr float kMaltMoistureMax = 10.0f;
inline constexpr float kPercentFieldMax = 100.0f;  // max in batch, protein, TSN; the hop's acids and oils
inline constexpr float kMaltDiastaticPowerMax = 500.0f;
inline constexpr float kMaltYieldDifferenceMax = 10.0f;
// Gravity points of one pound of sucrose in one US gallon. Percent yields are
// always taken relative to this value.
inline constexpr float SucrosePointsPerLbGal = 46.21f;
// The yields are worked out again from the potential after a read, keeping
// the stored fine-to-coarse difference; a malt without yields gets the plain
// share of sucrose's points, uncapped. The stored pair is held to what that
// gives over the potential's range, the coarse one up to the largest
// difference below it, so that no difference can run away.
constexpr float UncappedYieldOfPotential(float potential)
{
    return static_cast<float>((static_cast<double>(potential) - 1.0) * 1000.0 /
                              static_cast<double>(SucrosePointsPerLbGal) * 100.0);
}
inline constexpr Held<float> kMaltYieldHeld{UncappedYieldOfPotential(0.0f) - 1.5f - kMaltYieldDifferenceMax,
                                            UncappedYieldOfPotential(kMaltPotentialMax)};
// Hops: the storage factor (percent lost in six months) with the acids and oils.
inline constexpr float kHopStorageFactorMax = 100.0f;
// Yeasts: the optimum temperature is stored in F; its Fahrenheit field takes
// 0 to 212 as typed, its Celsius field -17.77 to 212 C (up to 413.6 F).
inline constexpr float kYeastFahrenheitTypedMax = 212.0f;
inline constexpr float kYeastCelsiusMin = -17.77f;
inline constexpr float kYeastOptimumTempMaxF = static_cast<float>(double{kYeastFahrenheitTypedMax} * 1.8 + 32.0);
// Water profiles: the ions in ppm, and the pH (whose arrows stop at 20).
inline constexpr float kWaterIonMax = 2000.0f;
// Styles: gravities (typed from 1.0; 0 in a recipe with no style), alcohol
// and bitterness, colour in SRM.
inline constexpr float kStyleGravityMin = 1.0f;
inline constexpr float kStyleGravityMax = 2.0f;
inline constexpr float kStylePercentMax = 100.0f;
inline constexpr float kStyleColourMax = kIngredientColourMax;

inline constexpr Held<float> kMaltPotentialHeld{0.0f, kMaltPotentialMax};
inline constexpr Held<float> kIngredientColourHeld{0.0f, kIngredientColourMax};
inline constexpr Held<float> kPercentFieldHeld{0.0f, kPercentFieldMax};
inline constexpr Held<float> kYeastOptimumTempHeld{0.0f, kYeastOptimumTempMaxF};
inline constexpr Held<float> kWaterIonHeld{0.0f, kWaterIonMax};
inline constexpr Held<float> kStyleGravityHeld{0.0f, kStyleGravityMax};
inline constexpr Held<float> kStylePercentHeld{0.0f, kStylePercentMax};
inline constexpr Held<float> kStyleColourHeld{0.0f, kStyleColourMax};

// The stock dialogs add or subtract an amount of at most these in one
// entry, typed or reached with the arrows, in the unit shown (kilograms or
// pounds of malt; grams, ounces, kilograms or pounds of hops; the extra's
// own measure and the yeast's packages).
inline constexpr float kMaltStockAmountMax = 100000.0f;
inline constexpr float kHopStockAmountMax = 10000.0f;
inline constexpr float kUnitStockAmountMax = 10000.0f;  // extras and yeasts

// The most stock a record keeps, in the stored unit: far above what any
// brewery keeps (and above the largest single addition in every unit), so
// only a damaged figure (3.4e38) is held to it when a database is read, and
// the stock dialogs refuse an addition past it. A whole number a float keeps
// exactly, and a round figure in every unit shown (453600 kg of malt,
// 28349.5 kg or 62500 lb of hops).
inline constexpr float kMaltStockMax = 1000000.0f;  // pounds
inline constexpr float kHopStockMax = 1000000.0f;   // ounces
inline constexpr float kUnitStockMax = 1000000.0f;  // an extra's measure, yeast packages
inline constexpr Held<float> kMaltStockHeld{0.0f, kMaltStockMax};
inline constexpr Held<float> kHopStockHeld{0.0f, kHopStockMax};
inline constexpr Held<float> kUnitStockHeld{0.0f, kUnitStockMax};

// Each record's fields in file order, one list serving its encoder, its
// decoder and the static check of its size (FieldEncoder, FieldDecoder and
// FieldSizer in base/field_codec.h); the recipe entries embed these lists.
// The stock is the database's: a copy in a recipe or session carries it as
// stored (nothing shows or uses it there, the inventory reads the
// database's own), a database holds it to the most a record keeps.
template <class StockRange>
constexpr auto MaltRecordFieldsWithStock(StockRange stock)
{
    return [stock](auto& io, auto& r) {
        io(r.name);
        io(r.supplier);
        io(r.origin);
        io(r.type);
        io(r.mustMash);
        io(r.potential, kMaltPotentialHeld);
        io(r.color, kIngredientColourHeld);
        io(r.moisture, Held<float>{0.0f, kMaltMoistureMax});
        io(r.maxInBatch, kPercentFieldHeld);
        io(r.diastaticPower, Held<float>{0.0f, kMaltDiastaticPowerMax});
        io(r.protein, kPercentFieldHeld);
        io(r.tsn, kPercentFieldHeld);
        io(r.useFor);
        io(r.comment);
        io(r.reserved, kAsStored);  // no meaning; carried
        io(r.stock, stock);
        io(r.fineGrindYield, kMaltYieldHeld);  // both yields follow the potential again after a read
        io(r.coarseGrindYield, kMaltYieldHeld);
    };
}
inline constexpr auto kMaltRecordFields = MaltRecordFieldsWithStock(kAsStored);
inline constexpr auto kMaltDatabaseRecordFields = MaltRecordFieldsWithStock(kMaltStockHeld);

template <class StockRange>
constexpr auto HopRecordFieldsWithStock(StockRange stock)
{
    return [stock](auto& io, auto& r) {
        io(r.name);
        io(r.alpha, kPercentFieldHeld);
        io(r.beta, kPercentFieldHeld);
        io(r.noble);
        io(r.cohumulone, kPercentFieldHeld);
        io(r.myrcene, kPercentFieldHeld);
        io(r.humulene, kPercentFieldHeld);
        io(r.caryophyllene, kPercentFieldHeld);
        io(r.type);
        io(r.viabilityAndForm);
        io(r.storageFactor, Held<float>{0.0f, kHopStorageFactorMax});
        io(r.tastes);
        io(r.origin);
        io(r.bestFor);
        io(r.substitutes);
        io(r.reserved, kAsStored);  // no meaning; carried
        io(r.stock, stock);
    };
}
inline constexpr auto kHopRecordFields = HopRecordFieldsWithStock(kAsStored);
inline constexpr auto kHopDatabaseRecordFields = HopRecordFieldsWithStock(kHopStockHeld);

template <class StockRange>
constexpr auto YeastRecordFieldsWithStock(StockRange stock)
{
    return [stock](auto& io, auto& r) {
        io(r.name);
        io(r.lab);
        io(r.catalogNumber);
        io(r.type);
        io(r.package);
        io(r.flavors);
        io(r.comment);
        io(r.stock, stock);
        io(r.attenuationLow, kYeastAttenuationHeld);
        io(r.attenuationHigh, kYeastAttenuationHeld);
        io(r.optimumTemp, kYeastOptimumTempHeld);
        io(r.flocculation);
    };
}
inline constexpr auto kYeastRecordFields = YeastRecordFieldsWithStock(kAsStored);
inline constexpr auto kYeastDatabaseRecordFields = YeastRecordFieldsWithStock(kUnitStockHeld);

// The ions held to `ions`: a salt's contribution in a session may hold more
// than an entry dialog takes.
constexpr auto WaterProfileRecordFieldsWithin(Held<float> ions)
{
    return [ions](auto& io, auto& r) {
        io(r.name);
        io(r.calcium, ions);
        io(r.magnesium, ions);
        io(r.sodium, ions);
        io(r.carbonate, kAsStored);  // never edited or shown; carried
        io(r.sulfate, ions);
        io(r.chloride, ions);
        io(r.bicarbonate, ions);
        io(r.ph, kWaterIonHeld);  // the pH field takes as much as the ions'
        io(r.knownFor);
        io(r.reserved1, kAsStored);  // no meaning; carried
        io(r.reserved2, kAsStored);
    };
}
inline constexpr auto kWaterProfileRecordFields = WaterProfileRecordFieldsWithin(kWaterIonHeld);

template <class StockRange>
constexpr auto ExtraRecordFieldsWithStock(StockRange stock)
{
    return [stock](auto& io, auto& r) {
        io(r.name);
        io(r.type);
        io(r.time, kRecipeExtraTimeHeld);
        io(r.process);
        io(r.timeUnit);
        io(r.measure);
        io(r.stock, stock);
        io(r.useIn);
        io(r.comment);
    };
}
inline constexpr auto kExtraRecordFields = ExtraRecordFieldsWithStock(kAsStored);
inline constexpr auto kExtraDatabaseRecordFields = ExtraRecordFieldsWithStock(kUnitStockHeld);

inline constexpr auto kStyleRecordFields = [](auto& io, auto& r) {
    io(r.categoryName);
    io(r.styleName);
    io(r.type);
    io(r.ogMin, kStyleGravityHeld);
    io(r.ogMax, kStyleGravityHeld);
    io(r.fgMin, kStyleGravityHeld);
    io(r.fgMax, kStyleGravityHeld);
    io(r.alcoholMin, kStylePercentHeld);
    io(r.alcoholMax, kStylePercentHeld);
    io(r.ibuMin, kStylePercentHeld);
    io(r.ibuMax, kStylePercentHeld);
    io(r.colorMin, kStyleColourHeld);
    io(r.colorMax, kStyleColourHeld);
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
// read past the end). They write and read every byte as it is: a record of
// a database file or an exchange file comes in through the database's own
// decoders (model/database_records.h), which hold its figures to what its
// dialogs take; a water profile in a water work file, whose contributions
// may hold more, through these.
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
