#pragma once
// The brewing session: the fields a session adds to the recipe it brews (the
// recipe itself stays in CurrentRecipe), its records (fermentation,
// bottling, notes, water chemistry and the extension record at the end of
// its file), a new session, the reference copy and change test, and the date
// text of file names and reports. The figures that need the brewing tools
// (water, alcohol, attenuation) are in session/session_figures.h.
//
// Every record here is stored byte for byte in the session file, so each has
// a fixed size; the codecs are with the file's (model/document_files.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/byte_codec.h"
#include "base/field_codec.h"
#include "base/file_io.h"
#include "model/gravity.h"
#include "model/ingredient_records.h"
#include "model/mash_records.h"
#include "model/units.h"
#include "model/water_usage.h"

namespace kettrel {

struct CurrentRecipe;
struct LiveSettings;
struct RecipeSnapshot;
struct SettingsBlock;

// ---- Session records ---------------------------------------------------------

inline constexpr std::size_t kSessionFermentationRecordSize = 32;
inline constexpr std::size_t kSessionBottlingRecordSize = 129;
inline constexpr std::size_t kSessionNoteSlotSize = 4096;
inline constexpr int kSessionNoteSlots = 5;
inline constexpr std::size_t kSessionNotesSize = kSessionNoteSlotSize * kSessionNoteSlots;
inline constexpr std::size_t kSessionExtensionRecordSize = 5496;

// How the beer was fermented. Temperatures are whole degrees F whatever the
// display unit.
struct SessionFermentationRecord {
    uint8_t pitchedFrom = 0;  // 0 starter, 1 liquid pack, 2 tube, 3 dry pack, 4 slurry
    float amountPitched = 0;
    int32_t lagHours = 0;
    uint8_t amountUnit = 0;  // 0 ml, 1 l, 2 g, 3 oz, 4 lb, 5 qt
    uint8_t primaryMaterial = 0;
    uint8_t secondaryMaterial = 0;
    uint8_t primaryOpen = 0;  // 0 closed, 1 open
    uint8_t secondaryOpen = 0;
    int32_t primaryDays = 0;
    int32_t secondaryDays = 0;
    int32_t primaryTempF = 0;
    int32_t secondaryTempF = 0;
    // Never shown or changed; carried from the file.
    uint8_t primaryTempUnit = 0;
    uint8_t secondaryTempUnit = 0;
};

// What the fermentation and bottling pages take. Temperatures are typed in
// the unit shown; stored as whole degrees F, the widest is the Celsius
// maximum's Fahrenheit. Volumes and priming are typed in the unit shown
// too; stored, the widest is the barrel's gallons and the kilogram's ounces.
inline constexpr float kAmountPitchedMax = 1000.0f;
inline constexpr int32_t kLagHoursMax = 100000;
inline constexpr int32_t kFermentationDaysMax = 360;
inline constexpr int32_t kFermenterTempShownMax = 212;
// The secondary fermenter's field takes more than the primary's.
inline constexpr int32_t kSecondaryTempShownMax = 360;
inline constexpr int32_t kPackagingTempShownMax = 300;
inline constexpr int32_t kDaysConditionedMax = 300;
inline constexpr float kCo2VolumesMax = 10.0f;
inline constexpr float kPackagingShownMax = 10000.0f;  // volumes, priming, pressure
inline constexpr float kRecordedVolumeShownMax = 100000.0f;
inline constexpr float kRecordedOgMax = 5.0f;

constexpr int32_t WidestFahrenheit(int32_t shownMax)
{
    return shownMax * 9 / 5 + 32;
}

inline constexpr Held<int32_t> kFermenterTempHeld{0, WidestFahrenheit(kFermenterTempShownMax)};
inline constexpr Held<int32_t> kSecondaryTempHeld{0, WidestFahrenheit(kSecondaryTempShownMax)};
inline constexpr Held<int32_t> kPackagingTempHeld{0, WidestFahrenheit(kPackagingTempShownMax)};
inline constexpr Held<float> kPackagingGallonsHeld{0.0f, WidestGallons(kPackagingShownMax)};
inline constexpr Held<float> kPrimingOuncesHeld{0.0f, WidestOunces(kPackagingShownMax)};
inline constexpr Held<float> kPressureHeld{0.0f, kPackagingShownMax};
inline constexpr Held<float> kGravityHeld{0.0f, kGravityFieldMax};

// The largest salt amount a field takes, grams per US gallon.
inline constexpr float kSaltAmountMax = 200.0f;
// The largest mash or sparge volume a water work file may hold: 5000
// barrels, the most the totals window takes in any unit.
inline constexpr float kWaterWorkMaxGallons = WidestGallons(5000.0f);
inline constexpr Held<float> kSaltAmountHeld{0.0f, kSaltAmountMax};
// The most ppm of one ion a gram of any salt per gallon gives; a salt's
// contribution holds at most the largest amount's.
inline constexpr float kSaltFactorMaxPpm = 189.0f;
inline constexpr Held<float> kSaltContributionHeld{0.0f, kSaltAmountMax * kSaltFactorMaxPpm};
// The pH of the water work's totals: its field takes up to 14, and the
// estimate from the bicarbonate stays below that.
inline constexpr float kWaterTotalsPhMax = 14.0f;
inline constexpr Held<float> kWaterWorkQuartsHeld{0.0f, kWaterWorkMaxGallons * 4.0f};

inline constexpr int kPackagingLines = 3;  // bottled, kegged, serving tanks

// How the beer was packaged. Temperatures whole degrees F, volumes US
// gallons, weights ounces, pressures psi.
struct SessionBottlingRecord {
    // The bottling or kegging date; 0 in any part means no date.
    int32_t bottlingDay = 0;
    int32_t bottlingMonth = 0;
    int32_t bottlingYear = 0;
    uint8_t reservedFlag = 0;
    float co2Volumes = 0;
    int32_t fermentationTempF = 0;
    uint8_t bottledOn = 0;
    uint8_t keggedOn = 0;
    uint8_t servingTanksOn = 0;
    std::array<float, kPackagingLines> beerGallons{};
    std::array<uint8_t, kPackagingLines> natural{};      // 1 priming, 0 forced
    std::array<uint8_t, kPackagingLines> primingKind{};  // 0 corn sugar, 1 DME, 2 other
    std::array<float, kPackagingLines> primingOunces{};
    std::array<float, kPackagingLines> primingLiquidGallons{};
    std::array<int32_t, kPackagingLines> forceTempF{};
    std::array<float, kPackagingLines> pressurePsi{};
    std::array<int32_t, kPackagingLines> daysConditioned{};
    // Never shown or edited; carried from the file and compared.
    std::array<float, kPackagingLines> reservedFloat{};
    std::array<int32_t, kPackagingLines> reservedInt{};
    std::array<uint8_t, kPackagingLines> reservedByte{};
};

// Mash notes, fermentation notes, tasting notes, problems, and a fifth slot
// that nothing shows but every file and change test carries.
struct SessionNotes {
    std::array<FixedText<kSessionNoteSlotSize>, kSessionNoteSlots> slots{};
};

// Salt slots of the water chemistry, in the order of every file.
inline constexpr int kSaltSlots = 7;
inline constexpr int kSaltGypsum = 0;
inline constexpr int kSaltEpsom = 1;
inline constexpr int kSaltCanning = 2;
inline constexpr int kSaltBakingSoda = 3;
inline constexpr int kSaltReserved = 4;  // no entry field; only files fill it
inline constexpr int kSaltCalciumChloride = 5;
inline constexpr int kSaltChalk = 6;

// The session's copy of the water chemistry work. The session file keeps the
// six real salts' contributions, the own water, the amounts and the dilution;
// the pH of `totals` travels in the extension record.
struct SessionWaterWorkState {
    std::array<float, kSaltSlots> saltAmounts{};  // grams per US gallon
    std::array<WaterProfileRecord, kSaltSlots> saltContributions{};
    WaterProfileRecord target{};  // a copy of the recipe's water
    WaterProfileRecord yourWater{};
    WaterProfileRecord difference{};
    WaterProfileRecord totals{};
    WaterProfileRecord yoursPlusAdditions{};
    float dilution = 0;  // fraction of the own water replaced by ion-free water
};

// The salt slots whose contributions the session file stores, in file order.
inline constexpr std::array<int, 6> kStoredSaltSlots = {kSaltGypsum,  kSaltEpsom,           kSaltCanning,
                                                        kSaltBakingSoda, kSaltCalciumChloride, kSaltChalk};

// The record at the end of a session file. Newer session values live in it;
// the rest is spare room carried unchanged from the file.
inline constexpr int kExtensionTexts = 6;
inline constexpr std::size_t kExtensionSpareSize = 3841;
inline constexpr int kExtensionFlags = 5;
inline constexpr int kExtensionNumbers = 15;
struct SessionExtensionRecord {
    std::array<FixedText<255>, kExtensionTexts> texts{};
    std::array<uint8_t, kExtensionSpareSize> spare{};  // at 1530; never compared
    std::array<uint8_t, kExtensionFlags> flags{};      // at 5371
    std::array<int32_t, kExtensionNumbers> integers{};  // at 5376
    std::array<float, kExtensionNumbers> values{};      // at 5436
};

// The slots of the extension record the session uses.
inline constexpr int kExtFlagMeasuredInFermenter = 0;
inline constexpr int kExtFlagUseRefractometer = 1;
inline constexpr int kExtValueRecordedVolume = 0;
inline constexpr int kExtValueRecordedOg = 1;
inline constexpr int kExtValueWaterPh = 2;
inline constexpr int kExtValueRefractMemos = 3;     // kRefractMemoCount memos, two values each
inline constexpr int kRefractMemoCount = 4;
inline constexpr int kExtValueRefractReadings = 11;  // three readings

// ---- The session -------------------------------------------------------------

// A refractometer reading a session dialog last took for one gravity: the
// gravity in degrees Plato when it was taken and the net Zeiss reading. In
// use when both are non-zero.
struct RefractometerMemo {
    float plato = 0;
    float netZeiss = 0;
};

// What the refractometer dialogs' fields take: a Zeiss reading 0 to 1000
// (a net reading is one less the water's, itself such a reading) and a
// gravity in degrees Plato 0 to 200. A session read holds the readings it
// remembers to the same.
inline constexpr float kZeissReadingMax = 1000.0f;
inline constexpr float kPlatoFieldMax = 200.0f;
inline constexpr Held<float> kNetZeissHeld{-kZeissReadingMax, kZeissReadingMax};
inline constexpr Held<float> kRefractPlatoHeld{0.0f, kPlatoFieldMax};

// The refractometer values the alcohol and real extract come from.
struct RefractometerReadings {
    float originalExtract = 0;  // degrees Plato
    float netZeiss = 0;         // reading less the Zeiss reading of water
    float finalPlato = 0;       // final gravity, degrees Plato
};

// The reading the estimate settled on for the measured gravities.
struct EstimatedRefractReading {
    float netZeiss = 0;
    float finalPlato = 0;
};

// While a refractometer dialog of the fermentation page runs, the measured
// gravities it works on hold degrees Plato (session/session_refractometer.h
// puts them there and back). Their specific gravities wait here, so that a
// save made meanwhile writes gravities and the change test compares them.
struct PlatoHeldGravities {
    bool og = false;
    bool fg = false;
    float ogSg = 0;
    float fgSg = 0;
};

struct CurrentSession {
    SessionFermentationRecord fermentation{};
    FixedText<255> headBrewer{};
    FixedText<255> assistantBrewer{};
    // The brewing date; 0 in a new session.
    int16_t brewDay = 0;
    int16_t brewMonth = 0;  // 1 to 12
    int16_t brewYear = 0;
    float measuredOg = 0;  // SG
    float measuredFg = 0;  // SG
    float runningsStoppedAt = 0;  // SG
    SessionBottlingRecord bottling{};
    SessionNotes notes{};
    uint8_t inventoryFinalized = 0;  // 1 once the amounts left the stock
    // The simple mash's infusion spikes: whether used, water temperatures
    // and amounts.
    SimpleMashInfusionSpikes spikes{};
    std::array<uint8_t, 4> reservedBytes{};  // no role; carried from the file
    std::array<uint8_t, 4> reservedWord{};   // the same
    float wortPh = 0;
    WaterUsageRecord waterUsage{};
    SessionWaterWorkState waterWork{};
    float spargeQuarts = 0;   // stored
    float spargeGallons = 0;  // spargeQuarts / 4; not stored

    // Kept in the extension record of the file.
    float recordedVolume = 0;         // efficiency page, US gallons
    float recordedOg = 0;             // efficiency page, SG
    uint8_t measuredInFermenter = 0;  // 0 in the kettle, 1 in the fermenter
    uint8_t useRefractometer = 0;     // 1: alcohol and attenuation by refractometer
    RefractometerMemo runningsRefractMemo{};
    RefractometerMemo recordedOgRefractMemo{};
    RefractometerMemo measuredOgRefractMemo{};
    RefractometerMemo measuredFgRefractMemo{};
    RefractometerReadings refractometerReadings{};
    // Holds the values of the last write or read of the file.
    SessionExtensionRecord extension{};

    // Working values, not stored.
    // The session's file, empty until it is first saved or opened.
    std::string filePath;
    // The version of its file the session was read from or last written
    // to: a save or a finalizing replaces only that version.
    FileVersion fileVersion;
    // The last estimate; recomputed whenever a figure needs it.
    EstimatedRefractReading estimatedRefractReading{};
    PlatoHeldGravities gravitiesInPlato{};
    // The mash system efficiency (a fraction) the session window last
    // computed from the recorded gravity and volume; the reports print it.
    float actualEfficiency = 0;
    // Percent by weight, written with every alcohol by volume computed.
    float alcoholByWeight = 0;
    // The mash water of the water profile page and its salt totals, US
    // gallons; worked out when they open and when the water is computed again.
    float mashWaterGallons = 0;
};

// The session as it was at the last load or save, for the change test. Its
// recipe part is in RecipeSnapshot.
struct SessionSnapshot {
    SessionFermentationRecord fermentation{};
    FixedText<255> headBrewer{};
    FixedText<255> assistantBrewer{};
    int16_t brewDay = 0;
    int16_t brewMonth = 0;
    int16_t brewYear = 0;
    float measuredOg = 0;
    float measuredFg = 0;
    float runningsStoppedAt = 0;
    SessionBottlingRecord bottling{};
    SessionNotes notes{};
    uint8_t inventoryFinalized = 0;
    float dilution = 0;
    SimpleMashInfusionSpikes spikes{};
    float wortPh = 0;
    WaterUsageRecord waterUsage{};
    std::array<WaterProfileRecord, kStoredSaltSlots.size()> saltContributions{};  // file order
    WaterProfileRecord yourWater{};
    std::array<float, kSaltSlots> saltAmounts{};
    float recordedVolume = 0;
    float recordedOg = 0;
    uint8_t measuredInFermenter = 0;
    uint8_t useRefractometer = 0;
    float readingNetZeiss = 0;
    float readingFinalPlato = 0;
    SessionExtensionRecord extension{};
};

// Resets the recipe and the session for a new session: the recipe as
// NewRecipe makes it but with 5 gallons of wort and batch whatever the
// settings say and the simple mash; no brewers or date, OG 1.010, FG 1.012,
// runnings 1.010, wort pH 5.5, no spikes, water figures, water work,
// refractometer values or extension record. The fifth notes slot, the
// bottling record and the fermentation record other than its days keep
// their values; so does the snapshot, but for its lists and its recorded
// volume, recorded OG and measuring place, which are cleared.
void NewSession(CurrentRecipe& recipe, RecipeSnapshot& recipeSnapshot, CurrentSession& session,
                SessionSnapshot& sessionSnapshot, const SettingsBlock& block, const LiveSettings& live);

// The session values the extension record keeps, copied in before a write
// and out after a read. Copying out also gives a read session its recorded
// volume (else the batch size, else 1 gallon) and recorded OG (else the
// measured OG when above 1.000, else the recipe's anticipated OG).
void CopySessionValuesToExtension(const CurrentSession& session, SessionExtensionRecord& extension);
void CopySessionValuesFromExtension(CurrentSession& session, const CurrentRecipe& recipe);

// The measured gravities as specific gravities, also while a refractometer
// dialog holds them in degrees Plato.
float MeasuredOgSg(const CurrentSession& session);
float MeasuredFgSg(const CurrentSession& session);

// True when the session equals its snapshot. Gravities count as equal within
// 0.01 degrees Plato; the bottling date, the original-extract reading, the
// sparge water, the water figures derived from the recipe and the unstored
// water records do not count.
bool SessionUnchanged(const CurrentSession& session, const SessionSnapshot& snapshot);

bool FermentationRecordsEqual(const SessionFermentationRecord& a, const SessionFermentationRecord& b);
bool BottlingRecordsEqual(const SessionBottlingRecord& a, const SessionBottlingRecord& b);
bool SessionNotesEqual(const SessionNotes& a, const SessionNotes& b);
bool WaterUsageRecordsEqual(const WaterUsageRecord& a, const WaterUsageRecord& b);
bool ExtensionRecordsEqual(const SessionExtensionRecord& a, const SessionExtensionRecord& b);

// ---- Dates ---------------------------------------------------------------------

// "05-Mar-2005": day with two digits, the month's three letters (nothing for
// a month outside 1 to 12) and the year.
std::string FormatDateMonthName(int32_t day, int32_t month, int32_t year);

}  // namespace kettrel
