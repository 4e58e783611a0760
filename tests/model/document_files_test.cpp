/*
 * Tests the reading and writing of recipe files and session files. A recipe file is 25093 bytes
 * and a session file 53454 bytes, and each hop, grain and extra entry adds 635, 529 or 589 bytes
 * after the fixed part; everything past the lists shifts by that amount, which the tests call v or
 * lists. The local helpers read and put little-endian figures at byte offsets so each test can
 * check the layout directly. Reads are checked for: correcting figures into the ranges the windows
 * take, recomputing grain yields, refusing damaged lengths without touching the document, and
 * giving back the same bytes when the result is written again.
 */
#include "model/document_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <functional>
#include <type_traits>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/file_io.h"
#include "databases/database_tables.h"
#include "mash/mash_chart_test_support.h"
#include "model/extract_yield.h"
#include "model/settings.h"
#include "support/byte_layout.h"
#include "support/held_figures.h"
#include "support/recipe_builders.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::MakeExtra;
using testing::MakeGrain;
using testing::MakeStep;
using testing::MakeHop;
using testing::PatternBytes;
using testing::ScriptedPrompts;
using testing::TempFolder;
using testing::TextField;

using testing::HeldFigure;
using testing::HeldFigures;
using testing::kSampleTunThermalMass;
using Document = testing::RecipeAndSession;
constexpr float kTunThermalMass = kSampleTunThermalMass;

// Each test that reads a file gets its own fresh document, so leftovers from an earlier read
// cannot hide a field the read failed to set.
std::unique_ptr<Document> NewDocument()
{
    return testing::NewRecipeAndSession();
}

SettingsBlock Settings()
{
    return testing::SampleSettingsBlock();
}

// The defaults of 2 hops, 3 grains and 1 extra are the counts the round-trip and damage tests
// build their offsets from.
std::unique_ptr<Document> SampleDocument(int hops = 2, int grains = 3, int extras = 1)
{
    return testing::SampleRecipeAndSession(hops, grains, extras);
}

// Reads the whole file as raw bytes through a binary stream; a file that cannot be opened gives an
// empty vector rather than a failure.
std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // The ASSERT leaves only this helper on failure, but gtest still marks the calling test as
    // failed.
    ASSERT_TRUE(WriteFileSafely(path, bytes));
}

int32_t I32At(const std::vector<uint8_t>& b, std::size_t at)
{
    // Little-endian: the byte at `at` is the lowest. For example, bytes 01 00 00 00 give 1 and ff
    // ff ff ff give -1. at() throws if fewer than four bytes remain.
    return static_cast<int32_t>(static_cast<uint32_t>(b.at(at)) | static_cast<uint32_t>(b.at(at + 1)) << 8 |
                                static_cast<uint32_t>(b.at(at + 2)) << 16 | static_cast<uint32_t>(b.at(at + 3)) << 24);
}
int16_t I16At(const std::vector<uint8_t>& b, std::size_t at)
{
    // The two bytes are joined as an int and then narrowed, so ff ff reads as -1, as a signed
    // 16-bit field should.
    return static_cast<int16_t>(b.at(at) | b.at(at + 1) << 8);
}
float F32At(const std::vector<uint8_t>& b, std::size_t at)
{
    // Reuses the 32-bit read and takes its bits as a float, so NaN and infinity patterns come back
    // exactly as stored.
    return std::bit_cast<float>(I32At(b, at));
}
std::string TextAt(const std::vector<uint8_t>& b, std::size_t at)
{
    // Takes the text up to the first zero byte, so any bytes kept after the terminator are not
    // part of the result.
    return std::string(reinterpret_cast<const char*>(&b.at(at)));
}
void PutI32(std::vector<uint8_t>& b, std::size_t at, int32_t v)
{
    // Writes the lowest byte first, the mirror of I32At.
    for (int i = 0; i < 4; ++i)
        b.at(at + static_cast<std::size_t>(i)) = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}
void PutI16(std::vector<uint8_t>& b, std::size_t at, int16_t v)
{
    // Goes through ByteWriter so the two bytes land in the same order the file writer uses for its
    // own 16-bit fields.
    std::vector<uint8_t> bytes;
    ByteWriter(bytes).I16(v);
    std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

void PutF32(std::vector<uint8_t>& b, std::size_t at, float v)
{
    // Stores the float's bits unchanged, which lets a test plant any float pattern at an offset.
    PutI32(b, at, std::bit_cast<int32_t>(v));
}

// Temperature first, then minutes, so expectations can be written as a std::pair.
std::pair<int32_t, int32_t> Figures(const SimpleMashRest& rest)
{
    return {rest.temperatureF, rest.minutes};
}

// Order: start, stop and heat temperatures, then rest and step minutes. The expectations in the
// mash test follow this order.
std::vector<int32_t> MashStepFigures(const MashStepRecord& step)
{
    return {step.startTemp, step.stopTemp, step.heatTemp, step.restMinutes, step.stepMinutes};
}

// Everything a read could disturb: the stored fields, every list slot (in use
// or not) and the working fields.
std::vector<uint8_t> WholeImage(const Document& doc)
{
    // The session encoding already holds every stored field; the writes below add what a file does
    // not carry, so a stray write to any of these also shows up as a difference.
    std::vector<uint8_t> out = EncodeSessionFile(doc.recipe, doc.session);
    ByteWriter w(out);
    // Encodes every entry the containers hold, not just those within the counts.
    for (const RecipeHopEntry& e : doc.recipe.hops)
        EncodeRecipeHopEntry(e, w);
    for (const RecipeGrainEntry& e : doc.recipe.grains)
        EncodeRecipeGrainEntry(e, w);
    for (const RecipeExtraEntry& e : doc.recipe.extras)
        EncodeRecipeExtraEntry(e, w);
    // Working fields are worked out after a read, so a refused read must leave them as they were.
    w.F32(doc.recipe.totalGrainWeight);
    w.F32(doc.recipe.mashedGrainWeight);
    w.F32(doc.recipe.mash.doughInWater);
    w.F32(doc.session.spargeGallons);
    w.F32(doc.session.recordedVolume);
    w.F32(doc.session.recordedOg);
    w.U8(doc.recipe.efficiencyMethod);
    w.U8(doc.recipe.useStepMash);
    return out;
}

// A new document has empty lists. Each insert appends at the end, so the file grows by exactly the
// entries' sizes. Example: 2 hops, 3 grains and 1 extra add 2*635 + 3*529 + 589 = 3446 bytes.
TEST(DocumentFiles, EmptyFilesHaveTheirBaseSizeAndEachEntryAddsItsOwn)
{
    struct Case {
        int hops, grains, extras;
        std::size_t added;
    };
    // The last case, 25 of each, adds 25 * 1753 = 43825 bytes; the damage test shows that a count
    // of 26 is refused.
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 0, 635}, {0, 1, 0, 529}, {0, 0, 1, 589}, {2, 3, 1, 2 * 635 + 3 * 529 + 589},
                          {25, 25, 25, 25 * (635 + 529 + 589)}};
    for (const Case& c : cases) {
        auto doc = NewDocument();
        for (int i = 0; i < c.hops; ++i)
            ASSERT_TRUE(InsertHopEntry(doc->recipe, i, MakeHop("h", 1.0f, 60)));
        for (int i = 0; i < c.grains; ++i)
            ASSERT_TRUE(InsertGrainEntry(doc->recipe, i, MakeGrain("g", "US", 1.0f)));
        for (int i = 0; i < c.extras; ++i)
            ASSERT_TRUE(InsertExtraEntry(doc->recipe, i, MakeExtra("x", 0, 1, 1, 0, 1.0f)));
        EXPECT_EQ(EncodeRecipeFile(doc->recipe).size(), 25093u + c.added) << c.hops << c.grains << c.extras;
        // The session file adds 53454 - 25093 = 28361 bytes of session fields to the same recipe
        // content.
        EXPECT_EQ(EncodeSessionFile(doc->recipe, doc->session).size(), 53454u + c.added);
    }
}

TEST(DocumentFiles, SessionFileHasEveryFieldAtItsOffset)
{
    TempFolder folder;
    ScriptedPrompts prompts;
    auto doc = SampleDocument(1, 1, 1);
    const std::string path = folder.File("layout.brw");
    ASSERT_TRUE(WriteSessionFile(path, doc->recipe, doc->session, prompts));
    const std::vector<uint8_t> b = ReadBytes(path);
    // v is the length of one entry of each kind, the amount every offset past the lists moves.
    const std::size_t v = 635 + 529 + 589;
    ASSERT_EQ(b.size(), 53454 + v);

    EXPECT_EQ(TextAt(b, 0), "Harvest Pale");
    // Offset 84 is still inside the 84-byte name field, past its terminator, so whole fixed-size
    // text fields are written, not just the text.
    EXPECT_EQ(b[84], 'n');  // the bytes after the terminator travel too
    // The three list counts come right after the name, at 85, 89 and 93, each four bytes.
    EXPECT_EQ(I32At(b, 85), 1);
    EXPECT_EQ(I32At(b, 89), 1);
    EXPECT_EQ(I32At(b, 93), 1);
    EXPECT_EQ(F32At(b, 97), 6.5f);
    EXPECT_EQ(F32At(b, 101), 5.25f);
    EXPECT_EQ(F32At(b, 105), 52.5f);
    EXPECT_EQ(F32At(b, 109), 38.25f);
    EXPECT_EQ(F32At(b, 113), 0.72f);
    EXPECT_EQ(I32At(b, 117), 75);
    EXPECT_EQ(I32At(b, 121), 40);
    // A single byte at 125 holds the recipe kind, and the style text starts at 126.
    EXPECT_EQ(b[125], kRecipePartialMash);
    EXPECT_EQ(TextAt(b, 126), "Pale Ale");
    // The hop list starts at 1157; the grain list follows the hop list, and that grain's weight
    // sits 521 bytes into its 529-byte entry.
    EXPECT_EQ(TextAt(b, 1157), "Cascade");
    EXPECT_EQ(TextAt(b, 1157 + 635), "Pale Malt");
    EXPECT_EQ(F32At(b, 1157 + 635 + 521), 8.0f);
    EXPECT_EQ(TextAt(b, 1157 + 635 + 529), "Irish Moss");
    EXPECT_EQ(TextAt(b, 1157 + v), "American Ale");
    EXPECT_EQ(b[1157 + v + 468], 9);  // the yeast's five reserved bytes
    EXPECT_EQ(TextAt(b, 1630 + v), "Burton");
    // From here on, offsets are the fixed layout plus v; the simple mash block starts with its
    // type byte at 1852 + v.
    EXPECT_EQ(b[1852 + v], SimpleMashType::MultiStep);
    EXPECT_EQ(F32At(b, 1852 + v + 57), 12.5f);
    // The 32-byte fermentation record at 1914 + v exists only in session files, which is why the
    // recipe file's notes begin 32 bytes earlier.
    EXPECT_EQ(F32At(b, 1914 + v + 1), 1.5f);  // fermentation: amount pitched
    EXPECT_EQ(I32At(b, 1914 + v + 14), 7);    // primary days
    EXPECT_EQ(b[1914 + v + 31], 1);
    EXPECT_EQ(TextAt(b, 1946 + v), "Brew in spring.");
    EXPECT_EQ(TextAt(b, 5974 + v), "Best of show");
    EXPECT_EQ(b[10002 + v + 1], 'R');
    EXPECT_EQ(TextAt(b, 10257 + v), "Anna");
    EXPECT_EQ(TextAt(b, 10512 + v), "Ben");
    EXPECT_EQ(I16At(b, 10767 + v), 14);
    EXPECT_EQ(I16At(b, 10769 + v), 3);
    EXPECT_EQ(I16At(b, 10771 + v), 2024);
    EXPECT_EQ(F32At(b, 10773 + v), 1.052f);
    EXPECT_EQ(F32At(b, 10777 + v), 1.011f);
    EXPECT_EQ(F32At(b, 10781 + v), 1.009f);
    EXPECT_EQ(I32At(b, 10785 + v), 28);               // bottling day
    EXPECT_EQ(F32At(b, 10785 + v + 13), 2.4f);         // CO2 volumes
    EXPECT_EQ(b[10785 + v + 128], 3);                  // last reserved byte
    EXPECT_EQ(TextAt(b, 10914 + v), "Mash hit 152");
    // Notes slots are 4096 bytes apart, so the fifth slot starts 16384 bytes in, and its text is
    // kept even though it is not the first.
    EXPECT_EQ(TextAt(b, 10914 + v + 16384), "hidden");  // fifth notes slot
    EXPECT_EQ(b[31394 + v], 1);
    EXPECT_EQ(b[31395 + v], 1);
    EXPECT_EQ(b[31396 + v], 4);
    EXPECT_EQ(I32At(b, 31400 + v), 180);
    EXPECT_EQ(I32At(b, 31400 + v + 12), 210);
    EXPECT_EQ(b[31416 + v], 0xde);
    EXPECT_EQ(F32At(b, 31420 + v + 12), 4.0f);
    EXPECT_EQ(F32At(b, 31436 + v), 5.3f);
    EXPECT_EQ(F32At(b, 31440 + v), 4.0f);
    EXPECT_EQ(F32At(b, 31440 + v + 56), 0.25f);
    // Six salt contributions (the reserved slot left out), then the own water.
    EXPECT_EQ(F32At(b, 31500 + v + 27), 10.0f);
    // The salt contribution records are 222 bytes apart; the checks skip the reserved slot's index
    // and read the total 27 bytes into each record.
    EXPECT_EQ(F32At(b, 31500 + v + 3 * 222 + 27), 40.0f);
    EXPECT_EQ(F32At(b, 31500 + v + 4 * 222 + 27), 60.0f);
    EXPECT_EQ(F32At(b, 31500 + v + 5 * 222 + 27), 70.0f);
    EXPECT_EQ(TextAt(b, 31500 + v + 6 * 222), "Tap");
    EXPECT_EQ(F32At(b, 33054 + v), 0.5f);
    EXPECT_EQ(F32At(b, 33054 + v + 16), 2.5f);  // the reserved slot's amount is stored
    EXPECT_EQ(F32At(b, 33082 + v), 16.0f);
    EXPECT_EQ(F32At(b, 33086 + v), 0.25f);
    EXPECT_EQ(I32At(b, 33090 + v), 2);
    EXPECT_EQ(I32At(b, 33094 + v), 68);
    EXPECT_EQ(F32At(b, 33098 + v), kTunThermalMass);
    // The step records begin 12 bytes after the mash header at 33090 + v and are 292 bytes each;
    // the 50th step ends the block before the step mash's name at 47702 + v.
    EXPECT_EQ(TextAt(b, 33102 + v), "Protein rest");
    EXPECT_EQ(b[33102 + v + 49 * 292 + 1], 'L');
    EXPECT_EQ(TextAt(b, 47702 + v), "Two step");
    // The byte packing the efficiency method and the step-mash flag ends the recipe content; the
    // extension record follows it.
    EXPECT_EQ(b[47957 + v], 0x21);
    const std::size_t ext = 47958 + v;
    EXPECT_EQ(TextAt(b, ext + 5 * 255), "spare");
    EXPECT_EQ(b[ext + 1530 + 100], 0x5a);
    // The extension record's byte flags come first; its floats start at ext + 5436 in the order
    // recorded volume, recorded OG, then the water and refractometer figures.
    EXPECT_EQ(b[ext + 5371], 1);  // measured in the fermenter
    EXPECT_EQ(b[ext + 5372], 1);  // refractometer used
    EXPECT_EQ(b[ext + 5375], 7);
    EXPECT_EQ(I32At(b, ext + 5376 + 56), -3);
    EXPECT_EQ(F32At(b, ext + 5436), 5.1f);
    EXPECT_EQ(F32At(b, ext + 5440), 1.049f);
    EXPECT_EQ(F32At(b, ext + 5444), 7.8f);
    EXPECT_EQ(F32At(b, ext + 5448), 2.5f);
    EXPECT_EQ(F32At(b, ext + 5452), 10.0f);
    EXPECT_EQ(F32At(b, ext + 5456), 12.0f);
    EXPECT_EQ(F32At(b, ext + 5468), 50.0f);
    EXPECT_EQ(F32At(b, ext + 5472), 3.0f);
    EXPECT_EQ(F32At(b, ext + 5476), 20.0f);
    EXPECT_EQ(F32At(b, ext + 5480), 12.6f);
    EXPECT_EQ(F32At(b, ext + 5484), 21.0f);
    EXPECT_EQ(F32At(b, ext + 5488), 3.1f);
    EXPECT_EQ(F32At(b, ext + 5492), 9.5f);
}

TEST(DocumentFiles, RecipeFileLeavesOutTheSessionFields)
{
    auto doc = SampleDocument(1, 1, 1);
    // Encoded in memory with no write, so the image can be checked without a file.
    const std::vector<uint8_t> b = EncodeRecipeFile(doc->recipe);
    const std::size_t v = 635 + 529 + 589;
    ASSERT_EQ(b.size(), 25093 + v);
    // Up to the simple mash the recipe file matches the session file byte for byte; after it,
    // offsets are smaller by the session-only records (32 bytes here, then larger gaps before the
    // mash).
    EXPECT_EQ(b[1852 + v], SimpleMashType::MultiStep);
    EXPECT_EQ(TextAt(b, 1914 + v), "Brew in spring.");
    EXPECT_EQ(TextAt(b, 5942 + v), "Best of show");
    EXPECT_EQ(b[9970 + v + 1], 'R');
    EXPECT_EQ(I32At(b, 10225 + v), 2);
    EXPECT_EQ(I32At(b, 10229 + v), 68);
    EXPECT_EQ(TextAt(b, 10237 + v), "Protein rest");
    EXPECT_EQ(TextAt(b, 24837 + v), "Two step");
    // 25092 + v is the last byte of a recipe file, the packed method and step-mash byte.
    EXPECT_EQ(b[25092 + v], 0x21);
}

TEST(DocumentFiles, EfficiencyMethodAndStepMashShareTheLastRecipeByte)
{
    TempFolder folder;
    ScriptedPrompts prompts;

    auto doc = NewDocument();
    doc->recipe.efficiencyMethod = 2;
    doc->recipe.useStepMash = 0;
    const std::string recipePath = folder.File("method.rec");
    ASSERT_TRUE(WriteRecipeFile(recipePath, doc->recipe, prompts));
    // Method 2 with step mash 0 gives 0x20; method 3 with step mash 1 gives 0x31 below. The method
    // is in the high four bits and the flag in the low four.
    EXPECT_EQ(ReadBytes(recipePath).back(), 0x20);
    // Writing must not change the document it encodes from.
    EXPECT_EQ(doc->recipe.useStepMash, 0);
    EXPECT_EQ(doc->recipe.efficiencyMethod, 2);

    auto back = NewDocument();
    // The target starts with the opposite values so that the read has to set both halves of the
    // byte.
    back->recipe.efficiencyMethod = 0;
    back->recipe.useStepMash = 1;
    ASSERT_EQ(ReadRecipeFile(recipePath, back->recipe), DocumentRead::Read);
    EXPECT_EQ(back->recipe.efficiencyMethod, 2);
    EXPECT_EQ(back->recipe.useStepMash, 0);

    auto session = SampleDocument(1, 0, 0);
    session->recipe.efficiencyMethod = 3;
    session->recipe.useStepMash = 1;
    const std::string sessionPath = folder.File("method.brw");
    ASSERT_TRUE(WriteSessionFile(sessionPath, session->recipe, session->session, prompts));
    // With one hop and no grains or extras, v is 635, so the packed byte of the session file is at
    // 47957 + 635.
    EXPECT_EQ(ReadBytes(sessionPath).at(47957 + 635), 0x31);

    auto sessionBack = NewDocument();
    ASSERT_EQ(ReadSessionFile(sessionPath, sessionBack->recipe, sessionBack->session, Settings()), DocumentRead::Read);
    EXPECT_EQ(sessionBack->recipe.efficiencyMethod, 3);
    EXPECT_EQ(sessionBack->recipe.useStepMash, 1);
    // Successful writes and reads put up no message.
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(DocumentFiles, WriteReadWriteGivesTheSameBytes)
{
    TempFolder folder;
    ScriptedPrompts prompts;
    auto doc = SampleDocument(2, 3, 1);

    const std::string recipe1 = folder.File("one.rec");
    const std::string recipe2 = folder.File("two.rec");
    // The second file is written from what was read back, so equal bytes show the read kept every
    // field the writer stores.
    ASSERT_TRUE(WriteRecipeFile(recipe1, doc->recipe, prompts));
    auto recipeBack = NewDocument();
    ASSERT_EQ(ReadRecipeFile(recipe1, recipeBack->recipe), DocumentRead::Read);
    ASSERT_TRUE(WriteRecipeFile(recipe2, recipeBack->recipe, prompts));
    // The length checks make sure equal bytes come from full files, not from two equally short
    // ones.
    EXPECT_EQ(ReadBytes(recipe1).size(), 25093u + 2 * 635 + 3 * 529 + 589);
    EXPECT_EQ(ReadBytes(recipe1), ReadBytes(recipe2));

    const std::string session1 = folder.File("one.brw");
    const std::string session2 = folder.File("two.brw");
    ASSERT_TRUE(WriteSessionFile(session1, doc->recipe, doc->session, prompts));
    auto sessionBack = NewDocument();
    ASSERT_EQ(ReadSessionFile(session1, sessionBack->recipe, sessionBack->session, Settings()), DocumentRead::Read);
    ASSERT_TRUE(WriteSessionFile(session2, sessionBack->recipe, sessionBack->session, prompts));
    EXPECT_EQ(ReadBytes(session1).size(), 53454u + 2 * 635 + 3 * 529 + 589);
    EXPECT_EQ(ReadBytes(session1), ReadBytes(session2));

    // The session's values come back out of the extension record.
    const CurrentSession& s = sessionBack->session;
    EXPECT_EQ(s.recordedVolume, 5.1f);
    EXPECT_EQ(s.recordedOg, 1.049f);
    EXPECT_EQ(s.measuredInFermenter, 1);
    EXPECT_EQ(s.useRefractometer, 1);
    EXPECT_EQ(s.waterWork.totals.ph, 7.8f);
    EXPECT_EQ(s.recordedOgRefractMemo.plato, 12.0f);
    EXPECT_EQ(s.measuredFgRefractMemo.netZeiss, 20.0f);
    EXPECT_EQ(s.refractometerReadings.finalPlato, 3.1f);
    EXPECT_EQ(s.spargeGallons, 4.0f);
    EXPECT_TRUE(prompts.messages.empty());
}

// Offsets of the bytes a read may correct in an image of the given list
// counts: each grain's moisture and two yields.
std::vector<std::size_t> GrainYieldOffsets(int hops, int grains)
{
    std::vector<std::size_t> out;
    for (int i = 0; i < grains; ++i) {
        // The entry of grain i comes after all hop entries and the i earlier grain entries.
        const std::size_t grain = 1157 + 635 * static_cast<std::size_t>(hops) + 529 * static_cast<std::size_t>(i);
        // Each of the three fields is a four-byte float, so all four of its bytes are listed.
        for (const std::size_t field : {175u, 513u, 517u})
            for (std::size_t k = 0; k < 4; ++k)
                out.push_back(grain + field + k);
    }
    return out;
}

// Gives the fields a read holds within bounds values inside them (boil time,
// simple rests, step temperatures and times, spike temperatures), and keeps
// the pattern from holding a float that is not a number: the read's
// corrections of both are tested apart.
void KeepToWhatAReadTakes(std::vector<uint8_t>& image, bool session, std::size_t lists)
{
    // Runs before the figures below, which are then written as finite values on top.
    testing::KeepFloatsFinite(image);
    // Every figure a read holds starts as 1 (as a float, the smallest one
    // above 0), which every range takes; most get a figure of their own below.
    for (const auto& [at, size] : HeldFigureBytes(2, 3, 1, session)) {
        if (size == 2)
            PutI16(image, at, 1);
        else
            PutI32(image, at, 1);
    }
    // 90 is within the 0 to 500 boil range, so the read leaves it alone.
    PutI32(image, 117, 90);
    // Fourteen four-byte figures follow the simple mash type byte; 100 to 113 fit both the
    // temperature and the minute ranges.
    for (std::size_t k = 0; k < 14; ++k)
        PutI32(image, 1853 + lists + 4 * k, static_cast<int32_t>(100 + k));
    const std::size_t mash = session ? 33090 + lists : 10225 + lists;
    // For each of the 50 step records, the five figures sit after the 256-byte name; i + k is at
    // most 53, inside every step range.
    for (std::size_t i = 0; i < 50; ++i)
        for (std::size_t k = 0; k < 5; ++k)
            PutI32(image, mash + 12 + 292 * i + 256 + 4 * k, static_cast<int32_t>(i + k));
    // The other figures a read holds to what their windows take: the
    // efficiency, the style's category, each hop's months, alpha and time,
    // each extra's time and amount, the yeast's attenuations, the simple
    // mash's water, the step mash's count, grain temperature and tun; the
    // wort and batch sizes, each hop's amount and grain's weight.
    PutF32(image, 113, 0.75f);
    PutF32(image, 97, 6.5f);
    PutF32(image, 101, 5.25f);
    // The style's category is a 16-bit field 1026 bytes into the style text area.
    PutI16(image, 126 + 1026, 12);
    const std::size_t hops = 2, grains = 3;
    // Each hop's 16-bit months and time and its two floats get values inside their ranges.
    for (std::size_t h = 0; h < hops; ++h) {
        PutI16(image, 1157 + 635 * h + 614, 6);
        PutF32(image, 1157 + 635 * h + 620, 5.5f);
        PutI16(image, 1157 + 635 * h + 629, 60);
        PutF32(image, 1157 + 635 * h + 625, 1.25f);
    }
    for (std::size_t g = 0; g < grains; ++g)
        PutF32(image, 1157 + 635 * hops + 529 * g + 521, 9.5f);
    const std::size_t extra = 1157 + 635 * hops + 529 * grains;
    // The extra entry follows the last grain.
    PutI32(image, extra + 56, 15);
    PutF32(image, extra + 577, 1.5f);
    // The yeast's two attenuations are four-byte ints, 455 and 459 bytes into its record.
    PutI32(image, 1157 + lists + 455, 70);
    PutI32(image, 1157 + lists + 459, 80);
    PutF32(image, 1852 + lists + 57, 12.5f);
    // The mash header: step count, grain temperature, then the tun's float.
    PutI32(image, mash, 3);
    PutI32(image, mash + 4, 68);
    PutF32(image, mash + 8, 0.3f);
    // Every field after this exists only in session files.
    if (!session)
        return;
    // The four spike temperatures are stored right after the byte flags at 31394 + lists.
    for (std::size_t k = 0; k < 4; ++k)
        PutI32(image, 31400 + lists + 4 * k, 200);
    const std::size_t f = 1914 + lists;
    PutF32(image, f + 1, 11.5f);
    for (const std::size_t at : {f + 5, f + 14, f + 18})
        PutI32(image, at, 14);
    PutI32(image, f + 22, 66);
    PutI32(image, f + 26, 50);
    // The three gravities at 10773, 10777 and 10781, each shifted by the lists.
    for (std::size_t at = 10773; at <= 10781; at += 4)
        PutF32(image, at + lists, 1.012f);
    const std::size_t b = 10785 + lists;
    PutF32(image, b + 13, 2.4f);
    PutI32(image, b + 17, 68);
    // Each of the three vessel columns of the bottling record gets the same in-range values.
    for (std::size_t i = 0; i < 3; ++i) {
        for (const std::size_t at : {b + 24, b + 42, b + 54, b + 78})
            PutF32(image, at + 4 * i, 5.25f);
        PutI32(image, b + 66 + 4 * i, 40);
        PutI32(image, b + 90 + 4 * i, 14);
    }
    PutF32(image, 31436 + lists, 5.4f);
    PutF32(image, 33086 + lists, 0.25f);
    // The water needed entries, the salts and the sparge quarts.
    for (const std::size_t at : {0, 4, 28, 32, 40, 44, 48, 52, 56})
        PutF32(image, 31440 + lists + at, 1.5f);
    // Every salt slot is set, the reserved one included, since each is stored.
    for (std::size_t k = 0; k < kSaltSlots; ++k)
        PutF32(image, 33054 + lists + 4 * k, 0.5f);
    PutF32(image, 33082 + lists, 12.0f);
}

TEST(DocumentFiles, ArbitraryBytesReadAndWriteBackUnchanged)
{
    // Every byte the reader does not correct must land where the writer puts
    // it again: a check of every offset, texts and spare room included.
    const int hops = 2, grains = 3, extras = 1;
    const std::size_t v = 2 * 635 + 3 * 529 + 589;
    for (const bool session : {false, true}) {
        // The pattern fills every byte, so a field that the writer leaves out or moves shows as a
        // difference.
        std::vector<uint8_t> image = PatternBytes((session ? 53454 : 25093) + v, session ? 7 : 3);
        KeepToWhatAReadTakes(image, session, v);
        // The counts must agree with the length, or the read refuses the image.
        PutI32(image, 85, hops);
        PutI32(image, 89, grains);
        PutI32(image, 93, extras);
        // A type of 0 is read back as single step, which would change this byte.
        image[1852 + v] = 3;  // a simple mash type other than 0
        if (session) {
            // A session read takes the tun from the settings, so the image must already hold that
            // value to come back the same.
            PutF32(image, 33098 + v, kTunThermalMass);
            // A recorded volume or OG of 0 is replaced on read; nonzero values are kept as they
            // are.
            PutF32(image, 47958 + v + 5436, 5.0f);   // recorded volume
            PutF32(image, 47958 + v + 5440, 1.05f);  // recorded OG
        }
        auto doc = NewDocument();
        const bool read = session ? DecodeSessionFile(image, doc->recipe, doc->session, Settings())
                                  : DecodeRecipeFile(image, doc->recipe);
        ASSERT_TRUE(read);
        std::vector<uint8_t> again =
            session ? (CopySessionValuesToExtension(doc->session, doc->session.extension),
                       EncodeSessionFile(doc->recipe, doc->session))
                    : EncodeRecipeFile(doc->recipe);
        ASSERT_EQ(again.size(), image.size());
        // A read recomputes the grain yields from the potential, so those bytes are taken from the
        // original before comparing.
        for (const std::size_t at : GrainYieldOffsets(hops, grains))
            again[at] = image[at];
        EXPECT_EQ(again, image) << (session ? "session" : "recipe");
    }
}

TEST(DocumentFiles, ReadCorrectsGravitiesVolumeMashTypeAndThermalMass)
{
    struct Case {
        const char* name;
        float recordedVolume, batchSize, recordedOg, measuredOg, ogPoints;
        float expectVolume, expectOg;
    };
    // Expectations traced from the cases: a volume of 0 takes the batch size, or 1.0 when that is
    // 0 as well; an OG of 0 takes the measured OG, unless that is 1.000 or 0, in which case it
    // takes 1 + ogPoints/1000, e.g. 62.5 gives 1.0625.
    const Case cases[] = {
        {"volume and batch size 0", 0.0f, 0.0f, 1.05f, 1.05f, 50.0f, 1.0f, 1.05f},
        {"volume 0 takes the batch size", 0.0f, 5.5f, 1.05f, 1.05f, 50.0f, 5.5f, 1.05f},
        {"volume kept", 4.75f, 5.5f, 1.05f, 1.05f, 50.0f, 4.75f, 1.05f},
        {"OG 0 takes the measured OG", 5.0f, 5.0f, 0.0f, 1.048f, 50.0f, 5.0f, 1.048f},
        {"OG 0 with measured 1.000 takes the recipe's", 5.0f, 5.0f, 0.0f, 1.0f, 50.0f, 5.0f, 1.05f},
        {"OG 0 with measured 0 takes the recipe's", 5.0f, 5.0f, 0.0f, 0.0f, 62.5f, 5.0f, 1.0625f},
        // The file's gravity before it is worked out again: as the field takes it.
        {"OG 0 with a runaway recipe gravity", 5.0f, 5.0f, 0.0f, 1.0f, FLT_MAX, 5.0f, 5.0f},
        {"OG 0 with a negative recipe gravity", 5.0f, 5.0f, 0.0f, 1.0f, -FLT_MAX, 5.0f, 0.0f},
    };
    for (const Case& c : cases) {
        auto doc = NewDocument();
        doc->recipe.batchSize = c.batchSize;
        doc->recipe.ogPoints = c.ogPoints;
        doc->session.measuredOg = c.measuredOg;
        // The encoder writes these two from the extension record, so they are planted there and
        // not in the working fields.
        doc->session.extension.values[kExtValueRecordedVolume] = c.recordedVolume;
        doc->session.extension.values[kExtValueRecordedOg] = c.recordedOg;
        const std::vector<uint8_t> image = EncodeSessionFile(doc->recipe, doc->session);
        auto back = NewDocument();
        ASSERT_TRUE(DecodeSessionFile(image, back->recipe, back->session, Settings())) << c.name;
        EXPECT_EQ(back->session.recordedVolume, c.expectVolume) << c.name;
        EXPECT_FLOAT_EQ(back->session.recordedOg, c.expectOg) << c.name;
    }

    // A simple mash of type 0 reads as single step in both kinds of file; a
    // session brews with the setting's tun, a recipe keeps its own.
    auto doc = NewDocument();
    doc->recipe.simpleMash.mashType = 0;
    doc->recipe.mash.thermalMass = 0.9f;
    auto recipe = NewDocument();
    ASSERT_TRUE(DecodeRecipeFile(EncodeRecipeFile(doc->recipe), recipe->recipe));
    EXPECT_EQ(recipe->recipe.simpleMash.mashType, SimpleMashType::SingleStep);
    // A recipe file keeps the thermal mass it stored.
    EXPECT_EQ(recipe->recipe.mash.thermalMass, 0.9f);
    auto session = NewDocument();
    ASSERT_TRUE(DecodeSessionFile(EncodeSessionFile(doc->recipe, doc->session), session->recipe, session->session,
                                  Settings()));
    EXPECT_EQ(session->recipe.simpleMash.mashType, SimpleMashType::SingleStep);
    // A session read replaces the stored tun with the one from the settings.
    EXPECT_EQ(session->recipe.mash.thermalMass, kTunThermalMass);
}

// A file can hold any boil time, mash temperature and time; the windows take
// a boil of 0 to 500 minutes, temperatures of 0 to 221 F, steps of 0 to 500
// minutes, simple rests of 0 to 300 and a dough-in of 0 to 500. Beyond them
// the first-wort code (boil + 1) overflows and a chart's grid never ends.
TEST(DocumentFiles, ReadHoldsTheBoilAndTheMashFiguresWithinWhatTheWindowsTake)
{
    auto doc = SampleDocument(1, 1, 0);
    CurrentRecipe& r = doc->recipe;
    r.boilMinutes = INT_MAX;
    // Each simple rest is a temperature and minutes pair, and each side is held within its own
    // range.
    r.simpleMash.doughIn = {INT_MAX, INT_MAX};
    r.simpleMash.proteinRest = {-40, 301};
    r.simpleMash.saccharificationRest = {152, 60};
    r.simpleMash.sparge = {222, -1};
    // The step figures go past both ends of their ranges; the expectations below give the held
    // results in MashStepFigures order.
    r.mash.steps[0] = MakeStep("", 0, INT_MIN, 221, INT_MAX, -5, 501);
    r.mash.steps[1] = MakeStep("", 0, 150, 155, 212, 0, 500);
    r.mash.steps[49] = MakeStep("", 0, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    // Spike temperatures are held to 0 to 221, as with the mash: INT_MAX becomes 221, and -1 and
    // INT_MIN become 0.
    doc->session.spikes.spikeTemperatureF = {INT_MAX, 210, -1, INT_MIN};

    auto recipe = NewDocument();
    ASSERT_TRUE(DecodeRecipeFile(EncodeRecipeFile(r), recipe->recipe));
    auto session = NewDocument();
    ASSERT_TRUE(DecodeSessionFile(EncodeSessionFile(r, doc->session), session->recipe, session->session, Settings()));
    // Both kinds of file hold these figures the same way.
    for (const Document* read : {recipe.get(), session.get()}) {
        const CurrentRecipe& got = read->recipe;
        EXPECT_EQ(got.boilMinutes, 500);
        EXPECT_EQ(Figures(got.simpleMash.doughIn), (std::pair{221, 500}));
        EXPECT_EQ(Figures(got.simpleMash.proteinRest), (std::pair{0, 300}));
        EXPECT_EQ(Figures(got.simpleMash.saccharificationRest), (std::pair{152, 60}));
        EXPECT_EQ(Figures(got.simpleMash.sparge), (std::pair{221, 0}));
        EXPECT_EQ(MashStepFigures(got.mash.steps[0]), (std::vector<int32_t>{0, 221, 221, 500, 0}));
        EXPECT_EQ(MashStepFigures(got.mash.steps[1]), (std::vector<int32_t>{150, 155, 212, 500, 0}));
        EXPECT_EQ(MashStepFigures(got.mash.steps[49]), (std::vector<int32_t>{221, 221, 221, 500, 500}));
    }
    EXPECT_EQ(session->session.spikes.spikeTemperatureF, (std::array<int32_t, 4>{221, 210, 0, 0}));
}

TEST(DocumentFiles, ReadHoldsEveryWindowFigureWithinItsFieldsRange)
{
    // Doubles, so that every int and float extreme is exact; each figure's own setter narrows the
    // value to its field.
    constexpr double kExtremes[] = {INT_MIN, INT_MAX, -FLT_MAX, FLT_MAX, SHRT_MIN, SHRT_MAX};
    for (const HeldFigure& figure : HeldFigures()) {
        for (const double extreme : kExtremes) {
            SCOPED_TRACE(std::string(figure.name) + " " + std::to_string(extreme));
            auto doc = SampleDocument(1, 1, 1);
            doc->recipe.mash.stepCount = 2;
            figure.set(*doc, extreme);
            // The planted figure is what the field holds after narrowing, and the read must give
            // it clamped into [min, max].
            const double planted = figure.get(*doc);
            auto session = NewDocument();
            ASSERT_TRUE(DecodeSessionFile(EncodeSessionFile(doc->recipe, doc->session), session->recipe,
                                          session->session, Settings()));
            const double held = figure.get(*session);
            EXPECT_GE(held, figure.min);
            EXPECT_LE(held, figure.max);
            // Session-only figures are not in a recipe file, so only the session read is checked
            // for them.
            if (figure.sessionOnly) {
                EXPECT_EQ(held, std::clamp(planted, figure.min, figure.max));
                continue;
            }
            // (A session brews with the setting's tun, whatever its file says.)
            auto recipe = NewDocument();
            ASSERT_TRUE(DecodeRecipeFile(EncodeRecipeFile(doc->recipe), recipe->recipe));
            EXPECT_EQ(figure.get(*recipe), std::clamp(planted, figure.min, figure.max));
        }
    }
}

// A figure that is not a number shows as "nan" and never equals its own copy
// in the change test; a read takes it as 0, wherever it stands.
TEST(DocumentFiles, AFigureThatIsNotANumberReadsAsZero)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    auto doc = SampleDocument(1, 1, 1);
    CurrentRecipe& r = doc->recipe;
    CurrentSession& s = doc->session;
    r.wortSize = kNaN;
    r.efficiency = -kInf;
    r.hops[0].hop.alpha = kInf;
    // A negative NaN must also read as positive zero, which the bit test below checks.
    r.grains[0].weight = -kNaN;
    r.extras[0].amount = kNaN;
    r.water.calcium = kNaN;
    r.simpleMash.doughInWater = kInf;
    r.mash.steps[1].amount = kNaN;
    s.measuredOg = kNaN;
    s.runningsStoppedAt = kInf;
    s.bottling.beerGallons[1] = kNaN;
    s.spikes.spikeQuarts[2] = -kInf;
    s.wortPh = kNaN;
    s.waterUsage.otherLoss = kNaN;
    s.waterWork.saltAmounts[kSaltChalk] = kInf;
    s.waterWork.dilution = kNaN;
    // The extension's water pH comes back as waterWork.totals.ph, the last figure checked.
    s.extension.values[kExtValueWaterPh] = kNaN;
    const std::vector<uint8_t> image = EncodeSessionFile(r, s);

    auto back = NewDocument();
    ASSERT_TRUE(DecodeSessionFile(image, back->recipe, back->session, Settings()));
    const CurrentRecipe& got = back->recipe;
    const CurrentSession& gs = back->session;
    for (const float figure : {got.wortSize, got.efficiency, got.hops[0].hop.alpha, got.grains[0].weight,
                               got.extras[0].amount, got.water.calcium, got.simpleMash.doughInWater,
                               got.mash.steps[1].amount, gs.measuredOg, gs.runningsStoppedAt,
                               gs.bottling.beerGallons[1], gs.spikes.spikeQuarts[2], gs.wortPh,
                               gs.waterUsage.otherLoss, gs.waterWork.saltAmounts[kSaltChalk], gs.waterWork.dilution,
                               gs.waterWork.totals.ph})
        EXPECT_EQ(std::bit_cast<uint32_t>(figure), 0u) << figure;
    // The figures around them are read as they were.
    EXPECT_EQ(got.batchSize, 5.25f);
    // The figure next to a corrected one keeps its value, so a correction does not spill into its
    // neighbours.
    EXPECT_EQ(got.hops[0].hop.beta, r.hops[0].hop.beta);
    EXPECT_EQ(gs.measuredFg, 1.011f);
    EXPECT_EQ(gs.spikes.spikeQuarts[3], 4.0f);

    // A recipe file the same.
    auto recipe = NewDocument();
    ASSERT_TRUE(DecodeRecipeFile(EncodeRecipeFile(r), recipe->recipe));
    EXPECT_EQ(std::bit_cast<uint32_t>(recipe->recipe.hops[0].hop.alpha), 0u);
    EXPECT_EQ(std::bit_cast<uint32_t>(recipe->recipe.wortSize), 0u);
}

TEST(DocumentFiles, ReadRecomputesGrainYieldsFromThePotential)
{
    auto doc = NewDocument();
    // A grain whose coarse yield is 0 counts as having no yields; the read then sets its moisture
    // to 4, makes fine 80.069 for a potential of 1.037, and puts coarse 1.5 below fine.
    RecipeGrainEntry noYields = MakeGrain("Pale", "US", 10.0f, 1.037f);
    noYields.malt.moisture = 6.0f;
    noYields.malt.fineGrindYield = 75.0f;
    noYields.malt.coarseGrindYield = 0.0f;
    // A grain with both yields keeps its moisture of 6 and its fine-to-coarse difference of 2,
    // while fine still follows the potential.
    RecipeGrainEntry withYields = MakeGrain("Munich", "DE", 2.0f, 1.037f);
    withYields.malt.moisture = 6.0f;
    withYields.malt.fineGrindYield = 75.0f;
    withYields.malt.coarseGrindYield = 73.0f;
    // A potential of 1.050 gives a fine yield of about 108.2, above 100.
    RecipeGrainEntry sugar = MakeGrain("Candi", "BE", 1.0f, 1.050f);
    sugar.malt.coarseGrindYield = 0.0f;
    ASSERT_TRUE(InsertGrainEntry(doc->recipe, 0, noYields));
    ASSERT_TRUE(InsertGrainEntry(doc->recipe, 1, withYields));
    ASSERT_TRUE(InsertGrainEntry(doc->recipe, 2, sugar));

    for (const bool session : {false, true}) {
        auto back = NewDocument();
        ASSERT_TRUE(session ? DecodeSessionFile(EncodeSessionFile(doc->recipe, doc->session), back->recipe,
                                                back->session, Settings())
                            : DecodeRecipeFile(EncodeRecipeFile(doc->recipe), back->recipe));
        const MaltRecord& a = back->recipe.grains[0].malt;
        EXPECT_EQ(a.moisture, 4.0f);
        EXPECT_NEAR(a.fineGrindYield, 80.069f, 0.001f);
        EXPECT_FLOAT_EQ(a.coarseGrindYield, a.fineGrindYield - 1.5f);
        const MaltRecord& b = back->recipe.grains[1].malt;
        EXPECT_EQ(b.moisture, 6.0f);
        EXPECT_NEAR(b.fineGrindYield, 80.069f, 0.001f);
        EXPECT_FLOAT_EQ(b.coarseGrindYield, b.fineGrindYield - 2.0f);
        // Without yields the fine yield is not capped at 100.
        EXPECT_NEAR(back->recipe.grains[2].malt.fineGrindYield, 108.2f, 0.05f);
    }
}

// The yields follow the potential again after a read, but keep the stored
// fine-to-coarse difference: a damaged pair must not carry a runaway
// difference into the coarse yield (and from it into the gravity).
TEST(DocumentFiles, ReadKeepsGrainYieldsWithinWhatAnyPotentialGives)
{
    // The most a potential of up to 100 gives without yields, and the least
    // (a potential of 0, 1.5 and the largest difference below).
    constexpr float kLeast = -2175.54f, kMost = 214239.35f;
    const struct {
        float fine, coarse;
    } pairs[] = {{FLT_MAX, 1.0f}, {-FLT_MAX, FLT_MAX}, {1.0f, -FLT_MAX}, {FLT_MAX, -FLT_MAX}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::to_string(pair.fine) + " " + std::to_string(pair.coarse));
        auto doc = NewDocument();
        RecipeGrainEntry grain = MakeGrain("Pale", "US", 10.0f, 1.037f);
        grain.malt.fineGrindYield = pair.fine;
        grain.malt.coarseGrindYield = pair.coarse;
        ASSERT_TRUE(InsertGrainEntry(doc->recipe, 0, grain));
        auto back = NewDocument();
        ASSERT_TRUE(DecodeRecipeFile(EncodeRecipeFile(doc->recipe), back->recipe));
        const MaltRecord& malt = back->recipe.grains[0].malt;
        EXPECT_NEAR(malt.fineGrindYield, 80.069f, 0.001f);
        EXPECT_GE(malt.coarseGrindYield, malt.fineGrindYield - (kMost - kLeast));
        EXPECT_LE(malt.coarseGrindYield, malt.fineGrindYield);
    }
}

TEST(DocumentFiles, DamagedFilesAreRefusedAndLeaveTheDocumentAlone)
{
    TempFolder folder;
    ScriptedPrompts prompts;
    auto good = SampleDocument(2, 3, 1);
    const std::size_t v = 2 * 635 + 3 * 529 + 589;
    const std::vector<uint8_t> recipeImage = EncodeRecipeFile(good->recipe);
    const std::vector<uint8_t> sessionImage = EncodeSessionFile(good->recipe, good->session);

    struct Damage {
        const char* name;
        // A plain function pointer, so each damage is a captureless lambda that gets the good
        // image by value and returns a damaged copy.
        std::vector<uint8_t> (*make)(std::vector<uint8_t> image, std::size_t base);
    };
    const Damage damages[] = {
        {"grain count 26 with room for 26 grains",
         [](std::vector<uint8_t> b, std::size_t base) {
             // 26 grains are refused even with the length fitted to them, while 25 of each was
             // accepted in the size test.
             PutI32(b, 89, 26);
             b.resize(base + 2 * 635 + 26 * 529 + 589, 0);
             return b;
         }},
        {"hop count -1 with the length of no hops",
         [](std::vector<uint8_t> b, std::size_t base) {
             // A count of -1 is refused even though the length matches a file with no hops.
             PutI32(b, 85, -1);
             b.resize(base + 3 * 529 + 589, 0);
             return b;
         }},
        {"hop count huge", [](std::vector<uint8_t> b, std::size_t) { PutI32(b, 85, 0x7fffffff); return b; }},
        {"cut in the middle of the lists",
         [](std::vector<uint8_t> b, std::size_t) { b.resize(1157 + 635 + 300); return b; }},
        {"one byte short", [](std::vector<uint8_t> b, std::size_t) { b.pop_back(); return b; }},
        {"one byte too many", [](std::vector<uint8_t> b, std::size_t) { b.push_back(0); return b; }},
        {"cut before the counts", [](std::vector<uint8_t> b, std::size_t) { b.resize(90); return b; }},
        {"empty", [](std::vector<uint8_t>, std::size_t) { return std::vector<uint8_t>{}; }},
    };

    for (const Damage& d : damages) {
        auto doc = SampleDocument(1, 2, 0);
        // Every field, every slot and every working field is captured, so a partial read before
        // the refusal would show.
        const std::vector<uint8_t> before = WholeImage(*doc);

        const std::string recipePath = folder.File("damaged.rec");
        // The base tells the damage the fixed size of the file kind it is fitting a length for.
        WriteBytes(recipePath, d.make(recipeImage, 25093));
        EXPECT_EQ(ReadRecipeFile(recipePath, doc->recipe), DocumentRead::Damaged) << d.name;
        EXPECT_EQ(WholeImage(*doc), before) << d.name;

        const std::string sessionPath = folder.File("damaged.brw");
        WriteBytes(sessionPath, d.make(sessionImage, 53454));
        EXPECT_EQ(ReadSessionFile(sessionPath, doc->recipe, doc->session, Settings()), DocumentRead::Damaged)
            << d.name;
        EXPECT_EQ(WholeImage(*doc), before) << d.name;
    }

    // A file of the other kind has the wrong length for its counts.
    auto doc = SampleDocument(1, 2, 0);
    const std::vector<uint8_t> before = WholeImage(*doc);
    // A session image is 28361 bytes longer than a recipe image with the same counts, so each
    // decode sees a length that does not fit.
    EXPECT_FALSE(DecodeRecipeFile(sessionImage, doc->recipe));
    EXPECT_FALSE(DecodeSessionFile(recipeImage, doc->recipe, doc->session, Settings()));
    EXPECT_EQ(WholeImage(*doc), before);
    EXPECT_EQ(recipeImage.size(), 25093 + v);
}

TEST(DocumentFiles, MissingFileOrEmptyPathIsNotFoundAndAFolderUnreadable)
{
    TempFolder folder;
    auto doc = SampleDocument();
    const std::vector<uint8_t> before = WholeImage(*doc);
    // An empty path counts as not found, the same as a missing file.
    EXPECT_EQ(ReadRecipeFile("", doc->recipe), DocumentRead::NotFound);
    EXPECT_EQ(ReadSessionFile("", doc->recipe, doc->session, Settings()), DocumentRead::NotFound);
    EXPECT_EQ(ReadRecipeFile(folder.File("none.rec"), doc->recipe), DocumentRead::NotFound);
    EXPECT_EQ(ReadSessionFile(folder.File("none.brw"), doc->recipe, doc->session, Settings()),
              DocumentRead::NotFound);
    // There, but nothing a file can be read from.
    ASSERT_TRUE(std::filesystem::create_directory(folder.File("folder.rec")));
    EXPECT_EQ(ReadRecipeFile(folder.File("folder.rec"), doc->recipe), DocumentRead::Unreadable);
    EXPECT_EQ(ReadSessionFile(folder.File("folder.rec"), doc->recipe, doc->session, Settings()),
              DocumentRead::Unreadable);
    EXPECT_EQ(WholeImage(*doc), before);
}

TEST(DocumentFiles, ReadOnlyFileStillReads)
{
    TempFolder folder;
    ScriptedPrompts prompts;
    auto doc = SampleDocument();
    const std::string path = folder.File("locked.rec");
    ASSERT_TRUE(WriteRecipeFile(path, doc->recipe, prompts));
    // Leaves only the owner's read right, so the read must not need write access.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    auto back = NewDocument();
    EXPECT_EQ(ReadRecipeFile(path, back->recipe), DocumentRead::Read);
    EXPECT_EQ(TextOf(back->recipe.name), "Harvest Pale");
}

TEST(DocumentFiles, FailedWriteIsReportedAndChangesNothing)
{
    TempFolder folder;
    ScriptedPrompts prompts;
    auto doc = SampleDocument();
    doc->session.extension.values[kExtValueRecordedVolume] = 2.0f;
    // The folder does not exist, so the write fails before any file is made.
    const std::string path = folder.File("no such folder/session.brw");

    EXPECT_FALSE(WriteSessionFile(path, doc->recipe, doc->session, prompts));
    EXPECT_FALSE(WriteRecipeFile(folder.File("no such folder/recipe.rec"), doc->recipe, prompts));
    EXPECT_FALSE(WriteRecipeFile("", doc->recipe, prompts));

    // One warning for each failed write, each with the same text, caption, button and icon.
    ASSERT_EQ(prompts.messages.size(), 3u);
    for (const auto& m : prompts.messages) {
        EXPECT_EQ(m.text, kDocumentWriteErrorText);
        EXPECT_EQ(m.caption, "Kettrel");
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
        EXPECT_EQ(m.icon, MessageIcon::Warning);
    }
    // The first 55 characters are the opening sentence (54 characters) and its newline.
    EXPECT_EQ(std::string(kDocumentWriteErrorText).substr(0, 55),
              "Kettrel has experienced an error in writing this file.\n");
    // The extension record keeps the values of the last write or read.
    EXPECT_EQ(doc->session.extension.values[kExtValueRecordedVolume], 2.0f);
    EXPECT_FALSE(FileExists(path));
}

TEST(DocumentFiles, SessionRecordsKeepTheirFieldOffsets)
{
    SessionBottlingRecord bottling;
    bottling.bottlingYear = 2024;
    bottling.reservedFlag = 1;
    bottling.co2Volumes = 2.3f;
    bottling.fermentationTempF = 68;
    bottling.servingTanksOn = 1;
    bottling.beerGallons = {5.0f, 0.0f, 2.0f};
    bottling.natural = {1, 0, 1};
    bottling.primingKind = {0, 1, 2};
    bottling.primingOunces = {4.0f, 0.0f, 1.0f};
    bottling.primingLiquidGallons = {0.14f, 0.0f, 0.0f};
    bottling.forceTempF = {42, 40, 38};
    bottling.pressurePsi = {0.0f, 12.0f, 0.0f};
    bottling.daysConditioned = {14, 0, 7};
    bottling.reservedFloat = {0.0f, 0.0f, 1.5f};
    bottling.reservedInt = {0, 0, -1};
    bottling.reservedByte = {0, 0, 9};
    // The 129-byte layout: single figures up to 23, then the three-slot arrays. Floats and ints
    // take 4 bytes per slot (e.g. beer gallons at 24, 28, 32) and flags 1 byte per slot (natural
    // at 36 to 38, priming kind at 39 to 41). Zero values stay as zero bytes.
    const std::vector<uint8_t> expected = testing::ByteLayout(129)
                                              .I32(8, 2024)
                                              .U8(12, 1)
                                              .F32(13, 2.3f)
                                              .I32(17, 68)
                                              .U8(23, 1)
                                              .F32(24, 5.0f)
                                              .F32(32, 2.0f)
                                              .U8(36, 1)
                                              .U8(38, 1)
                                              .U8(40, 1)
                                              .U8(41, 2)
                                              .F32(42, 4.0f)
                                              .F32(50, 1.0f)
                                              .F32(54, 0.14f)
                                              .I32(66, 42)
                                              .I32(70, 40)
                                              .I32(74, 38)
                                              .F32(82, 12.0f)
                                              .I32(90, 14)
                                              .I32(98, 7)
                                              .F32(110, 1.5f)
                                              .I32(122, -1)
                                              .U8(128, 9)
                                              .Bytes();
    EXPECT_EQ(EncodeSessionBottlingRecord(bottling), expected);
    // Decoding takes a span of exactly the record's size, so the length is checked at compile
    // time.
    const SessionBottlingRecord back =
        DecodeSessionBottlingRecord(std::span<const uint8_t, kSessionBottlingRecordSize>(expected.data(), 129));
    EXPECT_TRUE(BottlingRecordsEqual(back, bottling));
    EXPECT_EQ(back.bottlingYear, 2024);

    SessionFermentationRecord fermentation;
    fermentation.pitchedFrom = 4;
    fermentation.amountPitched = 11.5f;
    fermentation.lagHours = 12;
    fermentation.amountUnit = 2;
    fermentation.secondaryOpen = 1;
    fermentation.primaryDays = 7;
    fermentation.secondaryDays = 14;
    fermentation.primaryTempF = 68;
    fermentation.secondaryTempF = 50;
    fermentation.secondaryTempUnit = 1;
    // The 32-byte fermentation record is packed with no alignment: a byte at 0, a float at 1, an
    // int at 5, and the last flag at 31.
    const std::vector<uint8_t> expectedFermentation = testing::ByteLayout(32)
                                                          .U8(0, 4)
                                                          .F32(1, 11.5f)
                                                          .I32(5, 12)
                                                          .U8(9, 2)
                                                          .U8(13, 1)
                                                          .I32(14, 7)
                                                          .I32(18, 14)
                                                          .I32(22, 68)
                                                          .I32(26, 50)
                                                          .U8(31, 1)
                                                          .Bytes();
    EXPECT_EQ(EncodeSessionFermentationRecord(fermentation), expectedFermentation);
    EXPECT_TRUE(FermentationRecordsEqual(
        DecodeSessionFermentationRecord(
            std::span<const uint8_t, kSessionFermentationRecordSize>(expectedFermentation.data(), 32)),
        fermentation));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
