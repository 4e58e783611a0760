#include "calculators/calculator_state.h"

#include <string>

#include "base/byte_codec.h"
#include "base/field_codec.h"
#include "model/system_files.h"
#include "shell/program_state.h"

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
static_assert(FieldsSize<BoilOffState>(kBoilOffFields) == kBoilOffStateSize);

// Decodes the fields in order while the bytes hold them whole: a value cut
// short by the end of a file, and every value after it, keep what they had.
class WholeFieldDecoder {
public:
    explicit WholeFieldDecoder(std::span<const uint8_t> bytes) : r_(bytes) {}

    void operator()(uint8_t& v)
    {
        if (Holds(1))
            v = r_.U8();
    }
    void operator()(int32_t& v)
    {
        if (Holds(4))
            v = r_.I32();
    }
    void operator()(float& v)
    {
        if (Holds(4))
            v = r_.F32();
    }

private:
    bool Holds(std::size_t size)
    {
        ended_ = ended_ || r_.Remaining() < size;
        return !ended_;
    }

    ByteReader r_;
    bool ended_ = false;
};

template <class Record, class FieldList>
void OverlayWholeFields(Record& record, std::size_t size, std::span<const uint8_t> bytes, FieldList fields)
{
    WholeFieldDecoder io(bytes.size() > size ? bytes.first(size) : bytes);
    fields(io, record);
}

template <class Record, class FieldList>
void LoadStateFile(const ProgramState& state, const char* name, std::size_t size, Record& record, FieldList fields)
{
    if (const auto bytes = ReadProgramFile(state.programFolder, name, size))
        OverlayWholeFields(record, size, *bytes, fields);
}

}  // namespace

std::vector<uint8_t> EncodeDilutionState(const DilutionState& record)
{
    return EncodeFields(record, kDilutionStateSize, kDilutionFields);
}

void OverlayDilutionState(DilutionState& record, std::span<const uint8_t> bytes)
{
    OverlayWholeFields(record, kDilutionStateSize, bytes, kDilutionFields);
}

std::vector<uint8_t> EncodeBoilOffState(const BoilOffState& record)
{
    return EncodeFields(record, kBoilOffStateSize, kBoilOffFields);
}

void OverlayBoilOffState(BoilOffState& record, std::span<const uint8_t> bytes)
{
    OverlayWholeFields(record, kBoilOffStateSize, bytes, kBoilOffFields);
}

void LoadDilutionState(ProgramState& state)
{
    LoadStateFile(state, kDilutionStateFileName, kDilutionStateSize, state.dilution, kDilutionFields);
}

void LoadBoilOffState(ProgramState& state)
{
    LoadStateFile(state, kBoilOffStateFileName, kBoilOffStateSize, state.boilOff, kBoilOffFields);
}

bool SaveDilutionState(const ProgramState& state)
{
    return WriteProgramFile(state.programFolder, kDilutionStateFileName, EncodeDilutionState(state.dilution));
}

bool SaveBoilOffState(const ProgramState& state)
{
    return WriteProgramFile(state.programFolder, kBoilOffStateFileName, EncodeBoilOffState(state.boilOff));
}

}  // namespace kettrel
