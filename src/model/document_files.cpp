#include "model/document_files.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "base/byte_codec.h"
#include "base/field_codec.h"
#include "base/file_io.h"
#include "base/prompts.h"
#include "model/extract_yield.h"
#include "model/gravity.h"
#include "model/settings.h"

namespace kettrel {

const char* const kDocumentWriteErrorText =
    "Kettrel has experienced an error in writing this file.\n\nPossible reasons include:\n\n"
    "a) The file has somehow been tagged as read-only by the system.\n\n"
    "b) The file has become corrupted by other means.\n\n"
    "If the file has been transferred over a network and saved by a \n"
    "different program, it is very likely it has been tagged as read-only.\n\n"
    "It is suggested you try and save the file under a different name.";

void ShowWriteError(Prompts& prompts)
{
    prompts.Message(kDocumentWriteErrorText, "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
}

std::string DocumentChangedSinceReadText(const std::string& path)
{
    return FileNameOfPath(path) +
           " has changed since this window read it: a finalizing, another window or another program saved a "
           "newer version, so it was not saved over.\n\nYour changes stay in the window: save them under another "
           "name with Save As, or close without saving and open the file again.";
}

namespace {

// ---- Field lists of the session's records ------------------------------------

template <class Io, class Array>
constexpr void Each(Io& io, Array& values)
{
    for (auto& v : values)
        io(v);
}

template <class Io, class Array, class Range>
constexpr void Each(Io& io, Array& values, Range range)
{
    for (auto& v : values)
        io(v, range);
}

constexpr auto kFermentationFields = [](auto& io, auto& r) {
    io(r.pitchedFrom);
    io(r.amountPitched, Held<float>{0.0f, kAmountPitchedMax});
    io(r.lagHours, Held<int32_t>{0, kLagHoursMax});
    io(r.amountUnit);
    io(r.primaryMaterial);
    io(r.secondaryMaterial);
    io(r.primaryOpen);
    io(r.secondaryOpen);
    io(r.primaryDays, Held<int32_t>{0, kFermentationDaysMax});
    io(r.secondaryDays, Held<int32_t>{0, kFermentationDaysMax});
    io(r.primaryTempF, kFermenterTempHeld);
    io(r.secondaryTempF, kSecondaryTempHeld);
    io(r.primaryTempUnit);
    io(r.secondaryTempUnit);
};
static_assert(FieldsSize<SessionFermentationRecord>(kFermentationFields) == kSessionFermentationRecordSize);

constexpr auto kBottlingFields = [](auto& io, auto& r) {
    // A date picked on the calendar; one that is no real day shows as none.
    io(r.bottlingDay, kAsStored);
    io(r.bottlingMonth, kAsStored);
    io(r.bottlingYear, kAsStored);
    io(r.reservedFlag);
    io(r.co2Volumes, Held<float>{0.0f, kCo2VolumesMax});
    io(r.fermentationTempF, kPackagingTempHeld);
    io(r.bottledOn);
    io(r.keggedOn);
    io(r.servingTanksOn);
    Each(io, r.beerGallons, kPackagingGallonsHeld);
    Each(io, r.natural);
    Each(io, r.primingKind);
    Each(io, r.primingOunces, kPrimingOuncesHeld);
    Each(io, r.primingLiquidGallons, kPackagingGallonsHeld);
    Each(io, r.forceTempF, kPackagingTempHeld);
    Each(io, r.pressurePsi, kPressureHeld);
    Each(io, r.daysConditioned, Held<int32_t>{0, kDaysConditionedMax});
    Each(io, r.reservedFloat, kAsStored);
    Each(io, r.reservedInt, kAsStored);
    Each(io, r.reservedByte);
};
static_assert(FieldsSize<SessionBottlingRecord>(kBottlingFields) == kSessionBottlingRecordSize);

constexpr auto kExtensionFields = [](auto& io, auto& r) {
    Each(io, r.texts);
    io(r.spare);
    io(r.flags);
    Each(io, r.integers, kAsStored);
    // The values the session takes out of the record after a read are held
    // to their fields' ranges there; the rest is carried.
    io(r.values[kExtValueRecordedVolume], Held<float>{0.0f, WidestGallons(kRecordedVolumeShownMax)});
    io(r.values[kExtValueRecordedOg], Held<float>{0.0f, kRecordedOgMax});
    io(r.values[kExtValueWaterPh], Held<float>{0.0f, kWaterTotalsPhMax});
    // The readings the refractometer dialogs remember: each memo's gravity
    // in degrees Plato and net Zeiss reading; the original extract (only
    // whether it is 0 counts, nothing shows it), net Zeiss and final
    // gravity the alcohol comes from. The rest is carried.
    for (int memo = 0; memo < kRefractMemoCount; ++memo) {
        io(r.values[static_cast<std::size_t>(kExtValueRefractMemos + 2 * memo)], kRefractPlatoHeld);
        io(r.values[static_cast<std::size_t>(kExtValueRefractMemos + 2 * memo + 1)], kNetZeissHeld);
    }
    io(r.values[kExtValueRefractReadings], kAsStored);
    io(r.values[kExtValueRefractReadings + 1], kNetZeissHeld);
    io(r.values[kExtValueRefractReadings + 2], kRefractPlatoHeld);
    for (std::size_t i = kExtValueRefractReadings + 3; i < r.values.size(); ++i)
        io(r.values[i], kAsStored);
};
static_assert(FieldsSize<SessionExtensionRecord>(kExtensionFields) == kSessionExtensionRecordSize);

constexpr std::size_t kRecipeMashFileSize = 4 + 4 + 4 + kMaxMashSteps * kMashStepRecordSize + 255;
static_assert(kRecipeMashFileSize == kRecipeMashStoredSize);

// The recipe file field by field: name, counts, sizes and figures (12 words
// and the type byte), style, yeast, water, simple mash, notes, awards,
// reserved text, step mash, the shared byte.
static_assert(kRecipeFileBaseSize == 85 + 3 * 4 + 5 * 4 + 2 * 4 + 1 + kStyleRecordSize + kRecipeYeastSize +
                                         kWaterProfileRecordSize + kSimpleMashRecordSize + 2 * 4028 + 255 +
                                         kRecipeMashStoredSize + 1);
// The session file adds the fermentation record, the session block (brewers,
// date, gravities, bottling, notes, flags, spikes, pH, water usage, seven
// water records, salts, sparge, dilution) and the extension record.
static_assert(kSessionFileBaseSize ==
              kRecipeFileBaseSize + kSessionFermentationRecordSize + 2 * 255 + 3 * 2 + 3 * 4 +
                  kSessionBottlingRecordSize + kSessionNotesSize + 1 + 1 + 4 + 4 * 4 + 4 + 4 * 4 + 4 +
                  kWaterUsageSize + 7 * kWaterProfileRecordSize + kSaltSlots * 4 + 4 + 4 +
                  kSessionExtensionRecordSize);

// ---- The document's field visitors ----------------------------------------------
//
// The field codec's visitors over the whole file; the same field list drives
// the writer and the reader, and embedded records go through their own lists.
// Only the packed byte needs more.

class DocumentEncoder : public FieldEncoder {
public:
    explicit DocumentEncoder(std::vector<uint8_t>& out) : FieldEncoder(out) {}

    using FieldEncoder::operator();
    // Efficiency method in the high four bits, step-mash flag in the low four.
    void MethodAndStepMash(const uint8_t& method, const uint8_t& useStepMash)
    {
        (*this)(PackNibbles(useStepMash, method));
    }
};

// A figure that is not a number or is infinite would show as "nan" or "inf"
// and never equal itself in the change test: it reads as 0.
class DocumentDecoder : public HoldingFieldDecoder {
public:
    // The reader must hold the whole document; the caller checks its size.
    explicit DocumentDecoder(ByteReader& in) : HoldingFieldDecoder(in) {}

    using HoldingFieldDecoder::operator();
    void MethodAndStepMash(uint8_t& method, uint8_t& useStepMash)
    {
        uint8_t packed = 0;
        (*this)(packed);
        method = static_cast<uint8_t>(packed >> 4);
        useStepMash = static_cast<uint8_t>(packed & 0x0F);
    }
};

// The session's fields between the recipe's reserved text and its step mash.
template <class Io, class Session>
void SessionBlockFields(Io& io, Session& s)
{
    io(s.headBrewer);
    io(s.assistantBrewer);
    io(s.brewDay, kAsStored);
    io(s.brewMonth, kAsStored);
    io(s.brewYear, kAsStored);
    io(s.measuredOg, kGravityHeld);
    io(s.measuredFg, kGravityHeld);
    io(s.runningsStoppedAt, kGravityHeld);
    kBottlingFields(io, s.bottling);
    Each(io, s.notes.slots);
    io(s.inventoryFinalized);
    io(s.spikes.spikesOn);
    io(s.reservedBytes);
    Each(io, s.spikes.spikeTemperatureF, kMashTempHeld);
    io(s.reservedWord);
    // Worked out again with the simple mash when the session opens, but a
    // single-step mash works out only the last and keeps the others, which
    // the mash water still adds up: held to what the mash water takes.
    Each(io, s.spikes.spikeQuarts, kMashWaterHeld);
    io(s.wortPh, Held<float>{0.0f, kWortPhMax});
    kWaterUsageFields(io, s.waterUsage);
    for (const int slot : kStoredSaltSlots)
        WaterProfileRecordFieldsWithin(kSaltContributionHeld)(
            io, s.waterWork.saltContributions[static_cast<std::size_t>(slot)]);
    kWaterProfileRecordFields(io, s.waterWork.yourWater);
    Each(io, s.waterWork.saltAmounts, kSaltAmountHeld);
    io(s.spargeQuarts, kWaterWorkQuartsHeld);
    io(s.waterWork.dilution, Held<float>{0.0f, 1.0f});
}

// The whole document; `s` is null for a recipe file. Each list takes the
// entries its count (read just before) says are in use.
template <class Io, class Recipe, class Session>
void DocumentFields(Io& io, Recipe& r, Session* s)
{
    io(r.name);
    // The counts were checked before the lists are read.
    io(r.hopCount, kAsStored);
    io(r.grainCount, kAsStored);
    io(r.extraCount, kAsStored);
    io(r.wortSize, kRecipeGallonsHeld);
    io(r.batchSize, kRecipeGallonsHeld);
    // Worked out again from the grain bill and the hops when the recipe or
    // session window opens, before anything shows them; the session's
    // recorded OG, defaulted from the gravity before that, is held itself.
    io(r.ogPoints, kAsStored);
    io(r.totalIbu, kAsStored);
    io(r.efficiency, Held<float>{0.0f, 1.0f});
    // Within what the recipe window takes, so that the first-wort and
    // mash-hop codes (boil time + 1 and + 2) stay whole numbers.
    io(r.boilMinutes, Held<int32_t>{0, kMaxBoilMinutes});
    // Set from the style's bitterness; only the change test compares it,
    // nothing shows or computes with it.
    io(r.targetIbu, kAsStored);
    io(r.recipeType);
    kStyleRecordFields(io, r.style);
    for (auto& entry : ListInUse(r.hops, r.hopCount))
        kRecipeHopEntryFields(io, entry);
    for (auto& entry : ListInUse(r.grains, r.grainCount))
        kRecipeGrainEntryFields(io, entry);
    for (auto& entry : ListInUse(r.extras, r.extraCount))
        kRecipeExtraEntryFields(io, entry);
    kYeastRecordFields(io, r.yeast);
    io(r.yeastReserved);
    kWaterProfileRecordFields(io, r.water);
    kSimpleMashRecordFields(io, r.simpleMash);
    if (s != nullptr)
        kFermentationFields(io, s->fermentation);
    io(r.notes);
    io(r.awards);
    io(r.reservedText);
    if (s != nullptr)
        SessionBlockFields(io, *s);
    kRecipeMashFields(io, r.mash);
    io.MethodAndStepMash(r.efficiencyMethod, r.useStepMash);
    if (s != nullptr)
        kExtensionFields(io, s->extension);
}

// Walks the field list for the offsets of the figures held to a range.
class HeldFigureOffsets : public FieldSizer {
public:
    using FieldSizer::operator();
    template <class T>
    void operator()(const T& v, Held<T>)
    {
        held.emplace_back(size, sizeof(T));
        (*this)(v);
    }
    template <class T>
    void operator()(const T& v, AsStored)
    {
        (*this)(v);
    }
    void MethodAndStepMash(const uint8_t& method, const uint8_t&) { (*this)(method); }

    std::vector<std::pair<std::size_t, std::size_t>> held;
};

// Walks the field list for the offset of one byte field.
class ByteFieldOffset : public FieldSizer {
public:
    explicit ByteFieldOffset(const uint8_t& field) : field_(&field) {}
    using FieldSizer::operator();
    void operator()(const uint8_t& v)
    {
        if (&v == field_)
            offset = size;
        FieldSizer::operator()(v);
    }
    void MethodAndStepMash(const uint8_t& method, const uint8_t&) { (*this)(method); }

    std::size_t offset = 0;

private:
    const uint8_t* field_;
};

// Where the finalized mark lies in a session file with empty lists; the
// lists, which come before it, move it on by their bytes.
std::size_t FinalizedMarkOffset()
{
    const auto recipe = std::make_unique<const CurrentRecipe>();
    const auto session = std::make_unique<const CurrentSession>();
    ByteFieldOffset finder(session->inventoryFinalized);
    DocumentFields(finder, *recipe, session.get());
    return finder.offset;
}

// ---- Reading ----------------------------------------------------------------------

constexpr std::size_t kCountsOffset = 85;
constexpr int32_t kMaxListBytes = kRecipeListCapacity * static_cast<int32_t>(kRecipeHopEntrySize +
                                                                             kRecipeGrainEntrySize +
                                                                             kRecipeExtraEntrySize);

bool CountInRange(int32_t count)
{
    return count >= 0 && count <= kRecipeListCapacity;
}

// True when the image is exactly one document whose lists hold what its
// counts say, so that decoding it cannot run short or overflow a list.
bool IsWholeDocument(std::span<const uint8_t> bytes, std::size_t baseSize)
{
    if (bytes.size() < kCountsOffset + 3 * 4)
        return false;
    ByteReader in(bytes.subspan(kCountsOffset, 3 * 4));
    const int32_t hops = in.I32();
    const int32_t grains = in.I32();
    const int32_t extras = in.I32();
    if (!CountInRange(hops) || !CountInRange(grains) || !CountInRange(extras))
        return false;
    return bytes.size() == baseSize + DocumentListBytes(hops, grains, extras);
}

// The corrections both readers make.
void FixRecipeAfterRead(CurrentRecipe& recipe)
{
    if (recipe.simpleMash.mashType == 0)
        recipe.simpleMash.mashType = SimpleMashType::SingleStep;
    for (RecipeGrainEntry& grain : ListInUse(recipe.grains, recipe.grainCount))
        RecomputeMaltYields(grain.malt);
}

std::optional<std::vector<uint8_t>> ReadDocumentBytes(const std::string& path, std::size_t baseSize,
                                                      FileVersion& version)
{
    // An empty path never opens anything.
    if (path.empty())
        return std::nullopt;
    return ReadWholeFile(path, baseSize + static_cast<std::size_t>(kMaxListBytes), version);
}

// Why a file gave no bytes: the user is told "not found" only when it is
// really not there.
DocumentRead NoBytesRead(const std::string& path)
{
    return !path.empty() && FileExists(path) ? DocumentRead::Unreadable : DocumentRead::NotFound;
}

bool WriteDocument(const std::string& path, const std::vector<uint8_t>& bytes, Prompts& prompts,
                   const FileVersion* expected, FileVersion* written)
{
    switch (WriteFileSafely(path, bytes, expected, written)) {
    case FileSave::Saved: return true;
    case FileSave::ChangedSinceRead:
        prompts.Message(DocumentChangedSinceReadText(path), "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
        return false;
    case FileSave::NotWritten:
    case FileSave::Unreadable: break;
    }
    ShowWriteError(prompts);
    return false;
}

}  // namespace

std::size_t DocumentListBytes(int32_t hopCount, int32_t grainCount, int32_t extraCount)
{
    const auto n = [](int32_t count) {
        return static_cast<std::size_t>(std::clamp(count, int32_t{0}, kRecipeListCapacity));
    };
    return n(hopCount) * kRecipeHopEntrySize + n(grainCount) * kRecipeGrainEntrySize +
           n(extraCount) * kRecipeExtraEntrySize;
}

std::vector<std::pair<std::size_t, std::size_t>> HeldFigureBytes(int32_t hopCount, int32_t grainCount,
                                                                 int32_t extraCount, bool session)
{
    auto recipe = std::make_unique<CurrentRecipe>();
    recipe->hopCount = hopCount;
    recipe->grainCount = grainCount;
    recipe->extraCount = extraCount;
    auto s = std::make_unique<CurrentSession>();
    HeldFigureOffsets offsets;
    DocumentFields(offsets, static_cast<const CurrentRecipe&>(*recipe),
                   session ? static_cast<const CurrentSession*>(s.get()) : nullptr);
    return offsets.held;
}

std::vector<uint8_t> EncodeRecipeFile(const CurrentRecipe& recipe)
{
    std::vector<uint8_t> out;
    out.reserve(kRecipeFileBaseSize + DocumentListBytes(recipe.hopCount, recipe.grainCount, recipe.extraCount));
    DocumentEncoder io(out);
    DocumentFields(io, recipe, static_cast<const CurrentSession*>(nullptr));
    return out;
}

std::vector<uint8_t> EncodeSessionFile(const CurrentRecipe& recipe, const CurrentSession& session)
{
    // A refractometer dialog may hold the measured gravities in degrees
    // Plato; the file always gets the gravities.
    if (session.gravitiesInPlato.og || session.gravitiesInPlato.fg) {
        CurrentSession gravities = session;
        gravities.measuredOg = MeasuredOgSg(session);
        gravities.measuredFg = MeasuredFgSg(session);
        gravities.gravitiesInPlato = {};
        return EncodeSessionFile(recipe, gravities);
    }
    std::vector<uint8_t> out;
    out.reserve(kSessionFileBaseSize + DocumentListBytes(recipe.hopCount, recipe.grainCount, recipe.extraCount));
    DocumentEncoder io(out);
    DocumentFields(io, recipe, &session);
    return out;
}

bool DecodeRecipeFile(std::span<const uint8_t> bytes, CurrentRecipe& recipe)
{
    if (!IsWholeDocument(bytes, kRecipeFileBaseSize))
        return false;
    ByteReader in(bytes);
    DocumentDecoder io(in);
    DocumentFields(io, recipe, static_cast<CurrentSession*>(nullptr));
    FixRecipeAfterRead(recipe);
    return true;
}

bool DecodeSessionFile(std::span<const uint8_t> bytes, CurrentRecipe& recipe, CurrentSession& session,
                       const SettingsBlock& block)
{
    if (!IsWholeDocument(bytes, kSessionFileBaseSize))
        return false;
    ByteReader in(bytes);
    DocumentDecoder io(in);
    DocumentFields(io, recipe, &session);
    session.spargeGallons = session.spargeQuarts / 4;
    FixRecipeAfterRead(recipe);
    // A session brews with today's tun, whatever the file remembers.
    recipe.mash.thermalMass = block.tunThermalMass;
    CopySessionValuesFromExtension(session, recipe);
    return true;
}

DocumentRead ReadRecipeFile(const std::string& path, CurrentRecipe& recipe)
{
    FileVersion version;
    const std::optional<std::vector<uint8_t>> bytes = ReadDocumentBytes(path, kRecipeFileBaseSize, version);
    if (!bytes)
        return NoBytesRead(path);
    if (!DecodeRecipeFile(*bytes, recipe))
        return DocumentRead::Damaged;
    recipe.fileVersion = version;
    return DocumentRead::Read;
}

DocumentRead ReadSessionFile(const std::string& path, CurrentRecipe& recipe, CurrentSession& session,
                             const SettingsBlock& block)
{
    FileVersion version;
    const std::optional<std::vector<uint8_t>> bytes = ReadDocumentBytes(path, kSessionFileBaseSize, version);
    if (!bytes)
        return NoBytesRead(path);
    if (!DecodeSessionFile(*bytes, recipe, session, block))
        return DocumentRead::Damaged;
    session.fileVersion = version;
    return DocumentRead::Read;
}

bool SessionFileFinalized(const std::string& path, FileVersion& version)
{
    const std::optional<std::vector<uint8_t>> bytes = ReadDocumentBytes(path, kSessionFileBaseSize, version);
    if (!bytes || !IsWholeDocument(*bytes, kSessionFileBaseSize))
        return false;
    static const std::size_t markOffset = FinalizedMarkOffset();
    ByteReader counts(std::span<const uint8_t>(*bytes).subspan(kCountsOffset, 3 * 4));
    const int32_t hops = counts.I32();
    const int32_t grains = counts.I32();
    const int32_t extras = counts.I32();
    return (*bytes)[markOffset + DocumentListBytes(hops, grains, extras)] != 0;
}

bool WriteRecipeFile(const std::string& path, const CurrentRecipe& recipe, Prompts& prompts,
                     const FileVersion* expected, FileVersion* written)
{
    return WriteDocument(path, EncodeRecipeFile(recipe), prompts, expected, written);
}

bool WriteSessionFile(const std::string& path, const CurrentRecipe& recipe, CurrentSession& session,
                      Prompts& prompts, const FileVersion* expected)
{
    // The extension takes the session's values only once they are written,
    // so a failed save leaves the session exactly as it was.
    const SessionExtensionRecord previous = session.extension;
    CopySessionValuesToExtension(session, session.extension);
    if (WriteDocument(path, EncodeSessionFile(recipe, session), prompts, expected, &session.fileVersion))
        return true;
    session.extension = previous;
    return false;
}

std::vector<uint8_t> EncodeSessionFermentationRecord(const SessionFermentationRecord& record)
{
    return EncodeFields(record, kSessionFermentationRecordSize, kFermentationFields);
}

SessionFermentationRecord DecodeSessionFermentationRecord(
    std::span<const uint8_t, kSessionFermentationRecordSize> bytes)
{
    SessionFermentationRecord record;
    FieldDecoder io(bytes);
    kFermentationFields(io, record);
    return record;
}

std::vector<uint8_t> EncodeSessionBottlingRecord(const SessionBottlingRecord& record)
{
    return EncodeFields(record, kSessionBottlingRecordSize, kBottlingFields);
}

SessionBottlingRecord DecodeSessionBottlingRecord(std::span<const uint8_t, kSessionBottlingRecordSize> bytes)
{
    SessionBottlingRecord record;
    FieldDecoder io(bytes);
    kBottlingFields(io, record);
    return record;
}

std::vector<uint8_t> EncodeSessionExtensionRecord(const SessionExtensionRecord& record)
{
    return EncodeFields(record, kSessionExtensionRecordSize, kExtensionFields);
}

void DecodeSessionExtensionRecord(std::span<const uint8_t, kSessionExtensionRecordSize> bytes,
                                  SessionExtensionRecord& record)
{
    FieldDecoder io(bytes);
    kExtensionFields(io, record);
}

std::string DocumentOpenFailureText(DocumentRead result, const std::string& path, const char* kind)
{
    const std::size_t slash = path.rfind('/');
    const std::string name = "\"" + (slash == std::string::npos ? path : path.substr(slash + 1)) + "\"";
    const std::string what = kind;
    switch (result) {
    case DocumentRead::Damaged:
        return name + " cannot be read as a " + what + " file: it is damaged, or it is a file of another kind.\n\nThe " +
               what + " was not opened.";
    case DocumentRead::Unreadable:
        return name + " could not be opened for reading; check that you may read it.\n\nThe " + what +
               " was not opened.";
    case DocumentRead::Read:
    case DocumentRead::NotFound:
        break;
    }
    return "File Not Found!";
}

}  // namespace kettrel
