/*
 * Tests ReadColorJpg, which fills a set of 400 colour entries from the first pixel row of a JPEG
 * strip, using images that WriteJpegFile writes into a temporary folder. Each test builds an image
 * and then compares the entries with the file as LoadJpegImageWithSize decodes it, because the
 * codec is lossy and the written values do not survive exactly. A refused read must leave the
 * entries exactly as they were and raise one warning through the scripted prompts, whose message
 * list the helpers clear and inspect.
 */
#include "output/colour_strip.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "output/jpeg_file.h"
#include "support/colour_entries.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ExpectColour;
using testing::ExpectSameColours;
using testing::MarkFillers;
using testing::NumberedEntries;
using testing::ScriptedPrompts;
using testing::TempFolder;

class ColourStripTest : public ::testing::Test {
protected:
    // An image whose neighbouring columns differ strongly.
    std::string WriteStrip(const std::string& name, int32_t width, int32_t height)
    {
        RgbImage image;
        image.width = width;
        image.height = height;
        // Three bytes a pixel, rows packed with no padding: a 1120 by 5 strip takes 1120 x 5 x 3 =
        // 16800 bytes.
        image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                uint8_t* p = image.pixels.data() + (static_cast<std::size_t>(y) * width + x) * 3;
                // The uint8_t casts wrap each channel modulo 256, and the per-column steps keep
                // each column unlike its neighbours, which the first test needs to tell x = 2 from
                // x = 3.
                p[0] = static_cast<uint8_t>(x * 53 + y * 11);
                p[1] = static_cast<uint8_t>(x * 97 + 40);
                p[2] = static_cast<uint8_t>(x * 29 + 200);
            }
        const std::string path = folder.File(name);
        EXPECT_EQ(WriteJpegFile(path, image, 100), JpegWriteResult::Ok);
        return path;
    }

    std::string WriteFlat(const std::string& name, int32_t width, int32_t height, uint8_t r, uint8_t g, uint8_t b)
    {
        RgbImage image;
        image.width = width;
        image.height = height;
        // Every pixel gets the same three bytes, passed as r, g, b, so any entry read back shows
        // which channel landed where.
        for (int32_t i = 0; i < width * height; ++i)
            image.pixels.insert(image.pixels.end(), {r, g, b});
        const std::string path = folder.File(name);
        EXPECT_EQ(WriteJpegFile(path, image, 100), JpegWriteResult::Ok);
        return path;
    }

    void ExpectRefused(const std::string& path)
    {
        SCOPED_TRACE(path);
        prompts.messages.clear();
        // Each call starts from fresh numbered entries and compares them with another fresh set
        // afterwards, which proves that a refused read writes nothing into them.
        ColorEntries entries = NumberedEntries();
        EXPECT_FALSE(ReadColorJpg(path, entries, prompts));
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, "Could not read JPG file!");
        EXPECT_EQ(prompts.messages[0].caption, "Kettrel Error");
        EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
        ExpectSameColours(entries, NumberedEntries());
    }

    // Each entry takes the pixel of the first row at trunc(i x 2.8), as the
    // file decodes (the codec is lossy).
    void ExpectSampled(const std::string& path, int32_t width)
    {
        const auto decoded = LoadJpegImageWithSize(path, std::size_t{64} << 20);
        ASSERT_TRUE(decoded.has_value());
        ASSERT_EQ(decoded->width, width);
        ColorEntries entries = NumberedEntries();
        // The filler fields are marked beforehand, so the zero checks below test that the read
        // sets them rather than merely finding them zero.
        MarkFillers(entries);
        ASSERT_TRUE(ReadColorJpg(path, entries, prompts));
        EXPECT_TRUE(prompts.messages.empty());
        for (int i = 0; i < 400; ++i) {
            // In integers, i x 14 / 5 is trunc(i x 2.8): entry 399 gives 5586 / 5 = 1117, the
            // rightmost column any entry uses.
            const int x = i * 14 / 5;
            const uint8_t* p = decoded->pixels.data() + x * 3;
            const ColorRecord& r = entries[static_cast<std::size_t>(i)];
            SCOPED_TRACE("entry " + std::to_string(i));
            // The decoded buffer runs blue, green, red, so p[2] is the expected red. The first
            // expected value is i / 10 + 0.1, which is 0.1 for entry 0 and 40.0 for entry 399, and
            // the last is 255 for every entry.
            ExpectColour(r, static_cast<float>(i / 400.0 * 40.0 + 0.1), p[2], p[1], p[0], 255);
            EXPECT_EQ(r.filler8, 0);
            EXPECT_EQ(r.filler16, 0);
            EXPECT_EQ(r.filler21, 0.0f);
            EXPECT_EQ(r.filler29, 0);
        }
    }

    void Put(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        // Writes raw bytes rather than a JPEG, for files the tests damage or invent.
        ASSERT_TRUE(WriteFileSafely(folder.File(name), bytes));
    }

    TempFolder folder;
    ScriptedPrompts prompts;
};

TEST_F(ColourStripTest, EntriesSampleTheFirstRow)
{
    const std::string path = WriteStrip("strip.jpg", 1120, 5);
    ExpectSampled(path, 1120);

    // The sampling steps 2.8 pixels an entry: entry 1 is x = 2, entry 2 x = 5.
    const auto decoded = LoadJpegImageWithSize(path, std::size_t{1} << 20);
    ASSERT_TRUE(decoded.has_value());
    ColorEntries entries{};
    ASSERT_TRUE(ReadColorJpg(path, entries, prompts));
    EXPECT_EQ(entries[1].red, decoded->pixels[2 * 3 + 2]);
    // The next column differs, so matching x = 2 shows that 2.8 is truncated and not rounded up to
    // 3.
    EXPECT_NE(entries[1].red, decoded->pixels[3 * 3 + 2]);
    EXPECT_EQ(entries[2].green, decoded->pixels[5 * 3 + 1]);
    EXPECT_NE(entries[2].green, decoded->pixels[6 * 3 + 1]);
    // Offset 0 of pixel 1117 is its blue byte.
    EXPECT_EQ(entries[399].blue, decoded->pixels[1117 * 3]);
}

TEST_F(ColourStripTest, ChannelsComeInTheirOrder)
{
    ColorEntries entries{};
    ASSERT_TRUE(ReadColorJpg(WriteFlat("flat.jpg", 1120, 5, 200, 100, 30), entries, prompts));
    for (const ColorRecord& r : entries) {
        // A tolerance of 2 allows for the lossy codec, even on a flat image at quality 100.
        EXPECT_NEAR(r.red, 200, 2);
        EXPECT_NEAR(r.green, 100, 2);
        EXPECT_NEAR(r.blue, 30, 2);
    }
}

TEST_F(ColourStripTest, LargerImagesAreCutToTheStrip)
{
    // A 4000 by 400 image and a single-row image 1121 wide are both accepted and sampled at the
    // same row-0 columns; their lower rows and the columns past 1117 go unused.
    ExpectSampled(WriteStrip("wide.jpg", 4000, 400), 4000);
    ExpectSampled(WriteStrip("one_row.jpg", 1121, 1), 1121);
}

TEST_F(ColourStripTest, UnreadableOrNarrowImagesAreRefused)
{
    // Widths of 560 and 1119, below the 1120 that the first test accepts, are refused.
    ExpectRefused(WriteStrip("half.jpg", 560, 10));
    ExpectRefused(WriteStrip("narrow.jpg", 1119, 5));
    // More pixels than a colour strip could ever need.
    ExpectRefused(WriteFlat("huge.jpg", 3000, 2000, 1, 2, 3));
    ExpectRefused(folder.File("missing.jpg"));
    Put("garbage.jpg", std::vector<uint8_t>(5000, 'j'));
    ExpectRefused(folder.File("garbage.jpg"));
    // A strip cut short is damaged, even though its first row is whole.
    const auto whole = ReadWholeFile(WriteStrip("whole.jpg", 1120, 64));
    ASSERT_TRUE(whole.has_value());
    // Keeping half the bytes of a 64-row strip cuts inside the image data, while the first row
    // stays complete.
    Put("cut.jpg", std::vector<uint8_t>(whole->begin(), whole->begin() + static_cast<std::ptrdiff_t>(whole->size() / 2)));
    ExpectRefused(folder.File("cut.jpg"));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
