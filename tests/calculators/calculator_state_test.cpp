#include "calculators/calculator_state.h"

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "shell/program_state.h"
#include "support/byte_layout.h"
#include "support/temp_folder.h"

namespace kettrel {
namespace {

using testing::ByteLayout;
using testing::TempFolder;

DilutionState SampleDilution()
{
    return {6.5f, 1.072f, 2.25f, 4.0f, 1.040f, 3.0f, 1.010f};
}

BoilOffState SampleBoilOff()
{
    return {7.0f, 1.044f, 1.5f, 75, 6.0f, 5.25f, 45, kEvaporationFreeForm};
}

TEST(CalculatorStateTest, FilesHoldTheValuesAtTheirOffsets)
{
    const auto dilution = ByteLayout(kDilutionStateSize)
                              .F32(0, 6.5f).F32(4, 1.072f).F32(8, 2.25f).F32(12, 4.0f)
                              .F32(16, 1.040f).F32(20, 3.0f).F32(24, 1.010f);
    EXPECT_EQ(EncodeDilutionState(SampleDilution()), dilution.Bytes());

    const auto boil = ByteLayout(kBoilOffStateSize)
                          .F32(0, 7.0f).F32(4, 1.044f).F32(8, 1.5f).I32(12, 75)
                          .F32(16, 6.0f).F32(20, 5.25f).I32(24, 45).U8(28, 2);
    EXPECT_EQ(EncodeBoilOffState(SampleBoilOff()), boil.Bytes());

    DilutionState d;
    OverlayDilutionState(d, dilution.Bytes());
    EXPECT_EQ(EncodeDilutionState(d), dilution.Bytes());
    BoilOffState b;
    OverlayBoilOffState(b, boil.Bytes());
    EXPECT_EQ(EncodeBoilOffState(b), boil.Bytes());
}

TEST(CalculatorStateTest, ShortFilesGiveTheirWholeValuesAndLongOnesTheirFirstBytes)
{
    const std::vector<uint8_t> full = EncodeBoilOffState(SampleBoilOff());
    // 14 bytes: three whole values, the boil length cut short keeps 60.
    BoilOffState b;
    OverlayBoilOffState(b, std::span(full).first(14));
    EXPECT_EQ(b.wortGallons, 7.0f);
    EXPECT_EQ(b.evaporatedGallons, 1.5f);
    EXPECT_EQ(b.boilMinutes, 60);
    EXPECT_EQ(b.rateEndGallons, 4.0f);
    EXPECT_EQ(b.evaporationMethod, kEvaporationByPercentPerHour);

    // 28 bytes: everything but the method.
    BoilOffState b28;
    OverlayBoilOffState(b28, std::span(full).first(28));
    EXPECT_EQ(b28.rateMinutes, 45);
    EXPECT_EQ(b28.evaporationMethod, kEvaporationByPercentPerHour);

    std::vector<uint8_t> longer = EncodeDilutionState(SampleDilution());
    longer.resize(40, 0xFF);
    DilutionState d;
    OverlayDilutionState(d, longer);
    EXPECT_EQ(d.secondWortSg, 1.010f);
}

TEST(CalculatorStateTest, LoadsFromTheProgramFolderAndKeepsBuiltInsWithoutFiles)
{
    TempFolder folder;
    ProgramState state;
    state.programFolder = folder.Path() + "/";
    LoadDilutionState(state);
    LoadBoilOffState(state);
    EXPECT_EQ(state.dilution.wortGallons, 5.0f);
    EXPECT_EQ(state.dilution.wortSg, 1.050f);
    EXPECT_EQ(state.boilOff.boilMinutes, 60);
    EXPECT_EQ(state.boilOff.rateEndGallons, 4.0f);

    state.dilution = SampleDilution();
    state.boilOff = SampleBoilOff();
    ASSERT_TRUE(SaveDilutionState(state));
    ASSERT_TRUE(SaveBoilOffState(state));
    EXPECT_EQ(ReadWholeFile(folder.File("dilute.kts"))->size(), 28u);
    EXPECT_EQ(ReadWholeFile(folder.File("boil.kts"))->size(), 29u);

    ProgramState fresh;
    fresh.programFolder = state.programFolder;
    LoadDilutionState(fresh);
    LoadBoilOffState(fresh);
    EXPECT_EQ(EncodeDilutionState(fresh.dilution), EncodeDilutionState(state.dilution));
    EXPECT_EQ(EncodeBoilOffState(fresh.boilOff), EncodeBoilOffState(state.boilOff));

    fresh.programFolder = folder.File("no such folder") + "/";
    EXPECT_FALSE(SaveDilutionState(fresh));
}

}  // namespace
}  // namespace kettrel
