/*
 * Tests the fixed-length binary state files of the dilution and boil-off calculators. Encode
 * writes each field at a fixed byte offset, and Decode reads the fields back. Decode refuses a
 * buffer of any other length and any buffer holding a NaN or infinite float, and it puts the
 * boil-off minutes and method into range. Load and Save work through dilute.kts and boil.kts in
 * the program folder. A missing or refused file leaves the state passed to Load as it was, and
 * Save returns false when the folder does not exist.
 */
#include "calculators/calculator_state.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <vector>

#include "base/file_io.h"
#include "shell/program_state.h"
#include "support/byte_layout.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ByteLayout;
using testing::TempFolder;

// Every value differs from the built-in dilution defaults, so a round trip that fell back to the
// defaults would show up.
DilutionState SampleDilution()
{
    return {6.5f, 1.072f, 2.25f, 4.0f, 1.040f, 3.0f, 1.010f};
}

BoilOffState SampleBoilOff()
{
    // The method kEvaporationFreeForm is stored as the byte 2 at offset 28, as the layout below
    // shows.
    return {7.0f, 1.044f, 1.5f, 75, 6.0f, 5.25f, 45, kEvaporationFreeForm};
}

TEST(CalculatorStateTest, FilesHoldTheValuesAtTheirOffsets)
{
    // Dilution is seven floats at 4-byte steps, 28 bytes in all. Boil-off puts int32 minutes at
    // offsets 12 and 24 between its floats and the method byte at 28, 29 bytes in all.
    const auto dilution = ByteLayout(kDilutionStateSize)
                              .F32(0, 6.5f).F32(4, 1.072f).F32(8, 2.25f).F32(12, 4.0f)
                              .F32(16, 1.040f).F32(20, 3.0f).F32(24, 1.010f);
    EXPECT_EQ(EncodeDilutionState(SampleDilution()), dilution.Bytes());

    const auto boil = ByteLayout(kBoilOffStateSize)
                          .F32(0, 7.0f).F32(4, 1.044f).F32(8, 1.5f).I32(12, 75)
                          .F32(16, 6.0f).F32(20, 5.25f).I32(24, 45).U8(28, 2);
    EXPECT_EQ(EncodeBoilOffState(SampleBoilOff()), boil.Bytes());

    // Decoding and then encoding again must give back the very same bytes.
    const auto d = DecodeDilutionState(dilution.Bytes());
    ASSERT_TRUE(d);
    EXPECT_EQ(EncodeDilutionState(*d), dilution.Bytes());
    const auto b = DecodeBoilOffState(boil.Bytes());
    ASSERT_TRUE(b);
    EXPECT_EQ(EncodeBoilOffState(*b), boil.Bytes());
}

TEST(CalculatorStateTest, FilesOfAnotherLengthAreRefused)
{
    const std::vector<uint8_t> boil = EncodeBoilOffState(SampleBoilOff());
    // 28 is one byte short of the 29-byte boil-off file, so even a nearly complete file is
    // refused.
    for (const std::size_t size : {std::size_t{0}, std::size_t{14}, std::size_t{28}})
        EXPECT_FALSE(DecodeBoilOffState(std::span(boil).first(size))) << size;
    std::vector<uint8_t> longer = boil;
    longer.push_back(0);
    EXPECT_FALSE(DecodeBoilOffState(longer));

    const std::vector<uint8_t> dilution = EncodeDilutionState(SampleDilution());
    // 27 is one byte short of the 28-byte dilution file.
    EXPECT_FALSE(DecodeDilutionState(std::span(dilution).first(27)));
    longer = dilution;
    longer.push_back(0);
    EXPECT_FALSE(DecodeDilutionState(longer));
}

// Minutes of 0 would divide the rates by zero, and a method no radio button
// stands for would leave the window without a choice.
TEST(CalculatorStateTest, BoilOffMinutesAndMethodArePutIntoTheirRange)
{
    // Each case pairs the written minutes and method with what Decode is expected to give back.
    struct Case {
        int32_t boilMinutes, rateMinutes;
        uint8_t method;
        int32_t wantBoil, wantRate;
        uint8_t wantMethod;
    };
    // In these cases minutes come back between 1 and 500: 0 and -40 become 1, and 501 becomes 500.
    // Methods 3 and 255 come back as 2, while 0 and 2 stay as written.
    for (const Case& c : std::initializer_list<Case>{{0, 0, 3, 1, 1, 2},
                                                     {-40, 501, 255, 1, 500, 2},
                                                     {500, 1, 0, 500, 1, 0},
                                                     {90, 45, 2, 90, 45, 2}}) {
        BoilOffState written = SampleBoilOff();
        written.boilMinutes = c.boilMinutes;
        written.rateMinutes = c.rateMinutes;
        written.evaporationMethod = c.method;
        const auto read = DecodeBoilOffState(EncodeBoilOffState(written));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->boilMinutes, c.wantBoil) << c.boilMinutes;
        EXPECT_EQ(read->rateMinutes, c.wantRate) << c.rateMinutes;
        EXPECT_EQ(read->evaporationMethod, c.wantMethod) << int{c.method};
        // Putting the minutes and method into range leaves the floats around them untouched.
        EXPECT_EQ(read->rateEndGallons, 5.25f);
    }
}

// The windows would show "nan" or "inf" for such a figure: a file holding one
// is no state file of ours, and start-up keeps the built-in values.
TEST(CalculatorStateTest, AFileWithAFigureThatIsNotANumberIsRefused)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each of the seven dilution float offsets is spoiled in turn with NaN, -NaN, +inf and -inf.
    for (const std::size_t at : {0u, 4u, 8u, 12u, 16u, 20u, 24u}) {
        for (const float figure : {nan, -nan, inf, -inf}) {
            const auto bytes = ByteLayout(kDilutionStateSize).Raw(0, EncodeDilutionState(SampleDilution())).F32(at, figure);
            EXPECT_FALSE(DecodeDilutionState(bytes.Bytes())) << at << " " << figure;
        }
    }
    // Offsets 12 and 24 are left out because they hold int32 minutes, not floats.
    for (const std::size_t at : {0u, 4u, 8u, 16u, 20u}) {
        for (const float figure : {nan, -inf}) {
            const auto bytes = ByteLayout(kBoilOffStateSize).Raw(0, EncodeBoilOffState(SampleBoilOff())).F32(at, figure);
            EXPECT_FALSE(DecodeBoilOffState(bytes.Bytes())) << at << " " << figure;
        }
    }

    // The same spoiled bytes, written to disk, are refused at load time, so a fresh ProgramState
    // keeps its built-in values.
    TempFolder folder;
    ProgramState state;
    state.programFolder = folder.Path() + "/";
    ASSERT_TRUE(WriteFileSafely(folder.File("dilute.kts"),
                                ByteLayout(kDilutionStateSize).Raw(0, EncodeDilutionState(SampleDilution())).F32(4, nan).Bytes()));
    ASSERT_TRUE(WriteFileSafely(folder.File("boil.kts"),
                                ByteLayout(kBoilOffStateSize).Raw(0, EncodeBoilOffState(SampleBoilOff())).F32(8, inf).Bytes()));
    LoadDilutionState(state.programFolder, state.dilution);
    LoadBoilOffState(state.programFolder, state.boilOff);
    EXPECT_EQ(EncodeDilutionState(state.dilution), EncodeDilutionState(DilutionState{}));
    EXPECT_EQ(EncodeBoilOffState(state.boilOff), EncodeBoilOffState(BoilOffState{}));
}

TEST(CalculatorStateTest, LoadsFromTheProgramFolderAndKeepsBuiltInsWithoutFiles)
{
    TempFolder folder;
    ProgramState state;
    state.programFolder = folder.Path() + "/";
    // With no files in the folder, loading keeps the built-ins: 5 gallons of 1.050, 60 minutes,
    // and 4 gallons at the end of the rate boil.
    LoadDilutionState(state.programFolder, state.dilution);
    LoadBoilOffState(state.programFolder, state.boilOff);
    EXPECT_EQ(state.dilution.wortGallons, 5.0f);
    EXPECT_EQ(state.dilution.wortSg, 1.050f);
    EXPECT_EQ(state.boilOff.boilMinutes, 60);
    EXPECT_EQ(state.boilOff.rateEndGallons, 4.0f);

    state.dilution = SampleDilution();
    state.boilOff = SampleBoilOff();
    ASSERT_TRUE(SaveDilutionState(state.programFolder, state.dilution));
    ASSERT_TRUE(SaveBoilOffState(state.programFolder, state.boilOff));
    // The saved files are exactly 28 and 29 bytes long.
    EXPECT_EQ(ReadWholeFile(folder.File("dilute.kts"))->size(), 28u);
    EXPECT_EQ(ReadWholeFile(folder.File("boil.kts"))->size(), 29u);

    // A second state loads what the first one saved, byte for byte.
    ProgramState fresh;
    fresh.programFolder = state.programFolder;
    LoadDilutionState(fresh.programFolder, fresh.dilution);
    LoadBoilOffState(fresh.programFolder, fresh.boilOff);
    EXPECT_EQ(EncodeDilutionState(fresh.dilution), EncodeDilutionState(state.dilution));
    EXPECT_EQ(EncodeBoilOffState(fresh.boilOff), EncodeBoilOffState(state.boilOff));

    // A file of another length leaves the values the run has.
    std::vector<uint8_t> longer = EncodeBoilOffState(BoilOffState{});
    longer.push_back(0);
    ASSERT_TRUE(WriteFileSafely(folder.File("boil.kts"), longer));
    // A boil file one byte too long and a dilution file of 20 zero bytes are both refused, so
    // fresh keeps the values it loaded just before.
    ASSERT_TRUE(WriteFileSafely(folder.File("dilute.kts"), std::vector<uint8_t>(20, 0)));
    LoadDilutionState(fresh.programFolder, fresh.dilution);
    LoadBoilOffState(fresh.programFolder, fresh.boilOff);
    EXPECT_EQ(EncodeDilutionState(fresh.dilution), EncodeDilutionState(state.dilution));
    EXPECT_EQ(EncodeBoilOffState(fresh.boilOff), EncodeBoilOffState(state.boilOff));

    // Saving into a folder that does not exist reports false.
    fresh.programFolder = folder.File("no such folder") + "/";
    EXPECT_FALSE(SaveDilutionState(fresh.programFolder, fresh.dilution));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
