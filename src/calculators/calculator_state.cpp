/*
 * Encodes, decodes, loads and saves the dilution and boil-off state records. Each record's fields
 * are listed once in a lambda, and that same list drives encoding, decoding and the finite check,
 * so the file order is defined in one place. Decoding rejects bytes of the wrong length or with a
 * non-finite float. Boil-off decoding then also clamps minutes and the method. Loading leaves the
 * record untouched on any failure.
 */
#include "calculators/calculator_state.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/byte_codec.h"
#include "base/field_codec.h"
#include "model/system_files.h"

namespace kettrel {

namespace {

constexpr auto kDilutionFields = [](auto& io, auto& r) {
    io(r.wortGallons);
    io(r.wortSg);
    io(r.waterGallons);
    io(r.firstWortGallons);
    io(r.firstWortSg);
    io(r.secondWortGallons);
    io(r.secondWortSg);
};
// Seven 4-byte floats make the 28 bytes of kDilutionStateSize.
static_assert(FieldsSize<DilutionState>(kDilutionFields) == kDilutionStateSize);

constexpr auto kBoilOffFields = [](auto& io, auto& r) {
    io(r.wortGallons);
    io(r.wortSg);
    io(r.evaporatedGallons);
    io(r.boilMinutes);
    io(r.rateStartGallons);
    io(r.rateEndGallons);
    io(r.rateMinutes);
    io(r.evaporationMethod);
};
// Five floats and two int32 values take 28 bytes, and the method byte makes 29.
static_assert(FieldsSize<BoilOffState>(kBoilOffFields) == kBoilOffStateSize);

// Whether every float of a record is a number: the windows show and work
// with them all.
class FiniteCheck {
public:
    // Only floats are checked: the non-template overload is the exact match for float, while int32
    // and byte fields fall to the empty template.
    void operator()(const float& v) { finite = finite && std::isfinite(v); }
    template <class T>
    void operator()(const T&)
    {
    }
    bool finite = true;
};

// A file with a figure that is not a number is no state file of ours either.
template <class Record, class FieldList>
std::optional<Record> DecodeWhole(std::span<const uint8_t> bytes, std::size_t size, FieldList fields)
{
    // Exactly the record's size: ReadStateFile reads one byte more, so a longer file fails here.
    if (bytes.size() != size)
        return std::nullopt;
    ByteReader in(bytes);
    const Record record = ReadFields<Record>(in, fields);
    FiniteCheck check;
    fields(check, record);
    if (!check.finite)
        return std::nullopt;
    return record;
}

// One byte more than the record, so that a longer file shows as one.
std::optional<std::vector<uint8_t>> ReadStateFile(const std::string& programFolder, const char* name, std::size_t size)
{
    return ReadProgramFile(programFolder, name, size + 1);
}

}  // namespace

std::vector<uint8_t> EncodeDilutionState(const DilutionState& record)
{
    return EncodeFields(record, kDilutionStateSize, kDilutionFields);
}

std::optional<DilutionState> DecodeDilutionState(std::span<const uint8_t> bytes)
{
    return DecodeWhole<DilutionState>(bytes, kDilutionStateSize, kDilutionFields);
}

std::vector<uint8_t> EncodeBoilOffState(const BoilOffState& record)
{
    return EncodeFields(record, kBoilOffStateSize, kBoilOffFields);
}

std::optional<BoilOffState> DecodeBoilOffState(std::span<const uint8_t> bytes)
{
    std::optional<BoilOffState> record = DecodeWhole<BoilOffState>(bytes, kBoilOffStateSize, kBoilOffFields);
    if (record) {
        // Example: 0 saved minutes become 1, and 900 become 500.
        record->boilMinutes = std::clamp(record->boilMinutes, kBoilMinutesMin, kBoilMinutesMax);
        record->rateMinutes = std::clamp(record->rateMinutes, kBoilMinutesMin, kBoilMinutesMax);
        // Any method above 2 becomes free form; 7, for example, becomes 2.
        record->evaporationMethod = std::min(record->evaporationMethod, kEvaporationFreeForm);
    }
    return record;
}

void LoadDilutionState(const std::string& programFolder, DilutionState& record)
{
    // A read failure and a decode failure alike leave the record untouched, without any message.
    if (const auto bytes = ReadStateFile(programFolder, kDilutionStateFileName, kDilutionStateSize))
        if (const auto read = DecodeDilutionState(*bytes))
            record = *read;
}

void LoadBoilOffState(const std::string& programFolder, BoilOffState& record)
{
    if (const auto bytes = ReadStateFile(programFolder, kBoilOffStateFileName, kBoilOffStateSize))
        if (const auto read = DecodeBoilOffState(*bytes))
            record = *read;
}
bool SaveDilutionState(const std::string& programFolder, const DilutionState& record)
{
    return WriteProgramFile(programFolder, kDilutionStateFileName, EncodeDilutionState(record));
}

bool SaveBoilOffState(const std::string& programFolder, const BoilOffState& record)
{
    return WriteProgramFile(programFolder, kBoilOffStateFileName, EncodeBoilOffState(record));
}

}  // namespace kettrel
