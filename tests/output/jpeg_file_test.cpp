/*
 * Tests the JPEG routines: SaveBitmapAsJpeg writing an offscreen surface, WriteJpegFile writing a
 * raw image, and LoadJpegImage reading into a caller's fixed-size buffer. Saved files are checked
 * independently, their headers through FactsOf, which reads them with libjpeg, and their pixels by
 * loading them back and comparing within a tolerance, since the codec is lossy. Surfaces come from
 * BandedCanvas, whose four solid bands make colours easy to find after compression. The reading
 * tests share one valid 32 by 8 file made in SetUp and pass it, damaged copies of it, and a grey
 * file from GreyJpeg to the loader through a guarded buffer.
 */
#include "output/jpeg_file.h"

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include <jpeglib.h>

#include "base/file_io.h"
#include "output/offscreen_surface.h"
#include "support/recording_canvas.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::RecordingPixelCanvas;
using testing::ScriptedPrompts;
using testing::TempFolder;

// What a JPEG file says about itself, read with the codec directly.
struct JpegFacts {
    bool ok = false;
    int width = 0;
    int height = 0;
    int components = 0;
    bool jfif = false;
    bool progressive = false;
    bool arithmetic = false;
    std::vector<std::pair<int, int>> sampling;
    std::vector<int> lumaTable;  // natural order
};

// pub comes first, so the jpeg_error_mgr pointer the codec holds can be cast back to the whole
// struct in FactsExit.
struct FactsError {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// Replaces libjpeg's default error exit, which ends the process, with a jump back to the setjmp in
// ReadFacts.
[[noreturn]] void FactsExit(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<FactsError*>(cinfo->err)->jump, 1);
}

// Lives in the caller across the longjmp, so FactsOf can destroy the decompressor whichever way
// ReadFacts returns.
struct FactsState {
    jpeg_decompress_struct cinfo{};
    FactsError err{};
};

bool ReadFacts(FactsState& s, const std::vector<uint8_t>& file, JpegFacts& f)
{
    s.cinfo.err = jpeg_std_error(&s.err.pub);
    s.err.pub.error_exit = FactsExit;
    // Control comes back here with a non-zero value when the codec reports an error at any point
    // up to read_header; ReadFacts then returns false, leaving f partly filled.
    if (setjmp(s.err.jump))
        return false;
    jpeg_create_decompress(&s.cinfo);
    jpeg_mem_src(&s.cinfo, file.data(), static_cast<unsigned long>(file.size()));
    // Only the header markers are parsed and no scanlines are decoded, so the facts come from the
    // markers alone.
    jpeg_read_header(&s.cinfo, TRUE);
    f.width = static_cast<int>(s.cinfo.image_width);
    f.height = static_cast<int>(s.cinfo.image_height);
    f.components = s.cinfo.num_components;
    f.jfif = s.cinfo.saw_JFIF_marker;
    f.progressive = s.cinfo.progressive_mode;
    f.arithmetic = s.cinfo.arith_code;
    for (int c = 0; c < s.cinfo.num_components; ++c)
        f.sampling.emplace_back(s.cinfo.comp_info[c].h_samp_factor, s.cinfo.comp_info[c].v_samp_factor);
    // If the first table slot is empty, lumaTable stays empty and cannot match an expected table.
    if (s.cinfo.quant_tbl_ptrs[0])
        for (int i = 0; i < DCTSIZE2; ++i)
            f.lumaTable.push_back(s.cinfo.quant_tbl_ptrs[0]->quantval[i]);
    return true;
}

JpegFacts FactsOf(const std::string& path)
{
    JpegFacts f;
    const auto file = ReadWholeFile(path);
    // A missing or unreadable file leaves ok false without starting the codec.
    if (!file)
        return f;
    FactsState s;
    f.ok = ReadFacts(s, *file, f);
    // Runs whether ReadFacts finished or jumped out, releasing whatever the decompressor
    // allocated.
    jpeg_destroy_decompress(&s.cinfo);
    return f;
}

// The luminance table the JPEG standard's example table gives at a quality.
std::vector<int> LumaTableAtQuality(int quality)
{
    static const int kBase[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                  14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                  18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                  49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    // Below quality 50 the scale is 5000 / quality, and from 50 up it is 200 - 2 x quality: 20
    // gives 250, 75 gives 50 and 100 gives 0.
    const int scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
    std::vector<int> out;
    for (int v : kBase)
        out.push_back(std::clamp((v * scale + 50) / 100, 1, 255));
    return out;
}

// A surface canvas in four colour bands: red, green, blue, white, left to right.
std::unique_ptr<RecordingPixelCanvas> BandedCanvas(int32_t width, int32_t height)
{
    auto canvas = std::make_unique<RecordingPixelCanvas>(width, height);
    const uint32_t bands[] = {RgbWord(255, 0, 0), RgbWord(0, 255, 0), RgbWord(0, 0, 255), RgbWord(255, 255, 255)};
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            canvas->SetPixelAt(x, y, bands[x * 4 / width]);
    return canvas;
}

OffscreenSurface BandedSurface(int16_t width, int16_t height)
{
    OffscreenSurface surface;
    surface.width = width;
    surface.height = height;
    // The surface holds the canvas through memoryDc, so the canvas lives as long as the surface.
    surface.memoryDc = BandedCanvas(width, height);
    return surface;
}

// Blue, green, red of the pixel in a decoded buffer.
struct Bgr {
    int b, g, r;
};
Bgr PixelOf(const std::vector<uint8_t>& buffer, int width, int x, int y)
{
    // Rows are packed at three bytes a pixel with no padding, the layout LoadJpegImage fills.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return {buffer[i], buffer[i + 1], buffer[i + 2]};
}

void ExpectNear(Bgr got, int r, int g, int b)
{
    // A tolerance of 8 per channel absorbs the lossy codec on solid bands.
    EXPECT_NEAR(got.r, r, 8);
    EXPECT_NEAR(got.g, g, 8);
    EXPECT_NEAR(got.b, b, 8);
}

TEST(JpegFile, SavedSurfaceIsABaselineJfifFileOfItsSizeAtTheChosenQuality)
{
    TempFolder folder;
    ScriptedPrompts prompts;
    for (int quality : {20, 75, 100}) {
        SCOPED_TRACE(quality);
        // An odd width, so that rows of 3-byte pixels are not a multiple of 4.
        const OffscreenSurface surface = BandedSurface(61, 23);
        const std::string path = folder.File("chart.jpg");
        ASSERT_TRUE(SaveBitmapAsJpeg(path, surface, quality, prompts));
        const JpegFacts f = FactsOf(path);
        ASSERT_TRUE(f.ok);
        EXPECT_EQ(f.width, 61);
        EXPECT_EQ(f.height, 23);
        EXPECT_EQ(f.components, 3);
        EXPECT_TRUE(f.jfif);
        EXPECT_FALSE(f.progressive);
        EXPECT_FALSE(f.arithmetic);
        // A 1 by 1 factor for every component means no channel is subsampled.
        EXPECT_EQ(f.sampling, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {1, 1}}));
        EXPECT_EQ(f.lumaTable, LumaTableAtQuality(quality));
    }
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(JpegFile, SavedSurfaceReadsBackInBlueGreenRedOrder)
{
    TempFolder folder;
    ScriptedPrompts prompts;
    const OffscreenSurface surface = BandedSurface(64, 16);
    const std::string path = folder.File("bands.jpg");
    ASSERT_TRUE(SaveBitmapAsJpeg(path, surface, 100, prompts));

    std::vector<uint8_t> buffer(64 * 16 * 3, 0xAA);
    ASSERT_TRUE(LoadJpegImage(path, 64, 16, 3, buffer));
    for (int y : {0, 7, 15}) {
        // Columns 4, 20, 36 and 60 lie well inside the four 16-pixel bands, away from the edges
        // the codec blurs. Red, green and blue each turning up at their own columns confirms the
        // buffer's blue-first byte order.
        ExpectNear(PixelOf(buffer, 64, 4, y), 255, 0, 0);
        ExpectNear(PixelOf(buffer, 64, 20, y), 0, 255, 0);
        ExpectNear(PixelOf(buffer, 64, 36, y), 0, 0, 255);
        ExpectNear(PixelOf(buffer, 64, 60, y), 255, 255, 255);
    }
}

TEST(JpegFile, LoweredHeightSavesOnlyTheTopRows)
{
    TempFolder folder;
    ScriptedPrompts prompts;
    OffscreenSurface surface = BandedSurface(40, 60);
    auto* canvas = static_cast<RecordingPixelCanvas*>(surface.memoryDc.get());
    for (int32_t y = 30; y < 60; ++y)
        for (int32_t x = 0; x < 40; ++x)
            canvas->SetPixelAt(x, y, 0);  // the button row, left out
    // Lowering the height after drawing makes the save take only rows 0 to 29.
    surface.height = static_cast<int16_t>(surface.height - 30);
    const std::string path = folder.File("top.jpg");
    ASSERT_TRUE(SaveBitmapAsJpeg(path, surface, 90, prompts));
    const JpegFacts f = FactsOf(path);
    EXPECT_EQ(f.width, 40);
    EXPECT_EQ(f.height, 30);
    std::vector<uint8_t> buffer(40 * 30 * 3);
    ASSERT_TRUE(LoadJpegImage(path, 40, 30, 3, buffer));
    // Column 35 is in the white band (35 x 4 / 40 = 3), on the last row kept, next to where the
    // black rows begin.
    ExpectNear(PixelOf(buffer, 40, 35, 29), 255, 255, 255);
}

TEST(JpegFile, FailedWritesAreReported)
{
    TempFolder folder;
    ScriptedPrompts prompts;
    const OffscreenSurface surface = BandedSurface(8, 8);
    EXPECT_FALSE(SaveBitmapAsJpeg(folder.File("no-folder/chart.jpg"), surface, 100, prompts));

    OffscreenSurface empty;  // never created: no pixels to write
    EXPECT_FALSE(SaveBitmapAsJpeg(folder.File("chart.jpg"), empty, 100, prompts));
    EXPECT_FALSE(FileExists(folder.File("chart.jpg")));

    // One warning per failed save, two in all, each with the same text, caption, OK button and
    // warning icon.
    ASSERT_EQ(prompts.messages.size(), 2u);
    for (const auto& m : prompts.messages) {
        EXPECT_EQ(m.text, "Error Writing JPG File!");
        EXPECT_EQ(m.caption, "Kettrel Error");
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
        EXPECT_EQ(m.icon, MessageIcon::Warning);
    }
}

TEST(JpegFile, FailedWriteLeavesTheOlderFile)
{
    TempFolder folder;
    const std::string path = folder.File("chart.jpg");
    const std::vector<uint8_t> old = {1, 2, 3};
    ASSERT_TRUE(WriteFileSafely(path, old));
    RgbImage bad;
    bad.width = 4;
    bad.height = 4;
    // Only 5 bytes where 4 x 4 x 3 = 48 are needed, and the file on disk must keep its three old
    // bytes.
    bad.pixels.resize(5);  // not 4 x 4 x 3 bytes
    EXPECT_EQ(WriteJpegFile(path, bad, 100), JpegWriteResult::WriteFailed);
    EXPECT_EQ(ReadWholeFile(path), old);
}

class JpegReading : public ::testing::Test {
protected:
    void SetUp() override
    {
        ScriptedPrompts prompts;
        const OffscreenSurface surface = BandedSurface(32, 8);
        // The valid file is 32 by 8 at quality 85 and is saved again for each test into the
        // fixture's folder.
        ASSERT_TRUE(SaveBitmapAsJpeg(valid, surface, 85, prompts));
        const auto bytes = ReadWholeFile(valid);
        ASSERT_TRUE(bytes);
        validBytes = *bytes;
    }

    // LoadJpegImage of the bytes, with a buffer that must stay untouched.
    bool LoadsAndKeepsBuffer(const std::vector<uint8_t>& bytes, int32_t w, int32_t h)
    {
        const std::string path = folder.File("other.jpg");
        EXPECT_TRUE(WriteFileSafely(path, bytes));
        // The buffer runs 16 bytes past the span handed over, all set to 0x5C, so any write past
        // the span, or any partial write by a refused load, shows up.
        std::vector<uint8_t> buffer(static_cast<std::size_t>(w * h * 3) + 16, 0x5C);
        const bool ok = LoadJpegImage(path, w, h, 3, std::span<uint8_t>(buffer.data(), static_cast<std::size_t>(w * h * 3)));
        for (std::size_t i = static_cast<std::size_t>(w * h * 3); i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], 0x5C) << "written past the buffer at " << i;
        if (!ok) {
            EXPECT_EQ(buffer, std::vector<uint8_t>(buffer.size(), 0x5C)) << "buffer changed by a refused read";
        }
        return ok;
    }

    TempFolder folder;
    // folder must stay declared before valid, because members are initialised in declaration order
    // and valid's initialiser calls folder.File.
    std::string valid = folder.File("valid.jpg");
    std::vector<uint8_t> validBytes;
};

TEST_F(JpegReading, ImageLargerThanTheBufferIsRefused)
{
    EXPECT_TRUE(LoadsAndKeepsBuffer(validBytes, 32, 8));
    // 32 by 7 and 16 by 8 hold fewer pixels than the 32 by 8 image, so both are refused.
    EXPECT_FALSE(LoadsAndKeepsBuffer(validBytes, 32, 7));
    EXPECT_FALSE(LoadsAndKeepsBuffer(validBytes, 16, 8));
    // The same bytes in another shape fit.
    EXPECT_TRUE(LoadsAndKeepsBuffer(validBytes, 16, 16));
    // A span shorter than width x height x channels is the limit.
    std::vector<uint8_t> small(32 * 8 * 3 - 1);
    // A span one byte short of 32 x 8 x 3 is refused, even though width and height match the
    // image.
    EXPECT_FALSE(LoadJpegImage(valid, 32, 8, 3, small));
}

TEST_F(JpegReading, DamagedFilesAreRefused)
{
    // Cut inside the image data, after every header: the codec would make up
    // the missing rows.
    std::size_t scan = 0;
    for (std::size_t i = 0; i + 1 < validBytes.size(); ++i)
        if (validBytes[i] == 0xFF && validBytes[i + 1] == 0xDA)
            scan = i;
    ASSERT_GT(scan, 0u);
    const std::size_t cutAt = scan + (validBytes.size() - scan) / 2;
    const std::vector<uint8_t> cut(validBytes.begin(), validBytes.begin() + static_cast<std::ptrdiff_t>(cutAt));
    EXPECT_FALSE(LoadsAndKeepsBuffer(cut, 32, 8));

    const std::vector<uint8_t> headerOnly(validBytes.begin(), validBytes.begin() + 20);
    // The first 20 bytes hold the file's opening markers but no image.
    EXPECT_FALSE(LoadsAndKeepsBuffer(headerOnly, 32, 8));

    std::vector<uint8_t> garbage = validBytes;
    // Every seventh byte from a third of the way in is flipped with 0x5A, while the last two bytes
    // are left as written.
    for (std::size_t i = garbage.size() / 3; i < garbage.size() - 2; i += 7)
        garbage[i] = static_cast<uint8_t>(garbage[i] ^ 0x5A);
    EXPECT_FALSE(LoadsAndKeepsBuffer(garbage, 32, 8));

    EXPECT_FALSE(LoadsAndKeepsBuffer(std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'g'}, 32, 8));
    EXPECT_FALSE(LoadsAndKeepsBuffer(std::vector<uint8_t>{}, 32, 8));

    std::vector<uint8_t> buffer(32 * 8 * 3);
    EXPECT_FALSE(LoadJpegImage(folder.File("missing.jpg"), 32, 8, 3, buffer));
    // A folder path given in place of a file is refused too.
    EXPECT_FALSE(LoadJpegImage(folder.Path(), 32, 8, 3, buffer));
}

// A grey JPEG written with the codec directly.
std::vector<uint8_t> GreyJpeg(int width, int height, uint8_t level)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // Uses the standard error manager with no jump back, so a codec error here would end the test
    // run.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // The codec allocates the output block and sets out and size when compression finishes; the
    // block is released with free below.
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    // TRUE keeps the tables within baseline limits, and quality 100 keeps the decoded grey close
    // to the level written.
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(static_cast<std::size_t>(width), level);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The bytes are copied before the compressor is destroyed and the block freed.
    std::vector<uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}

TEST_F(JpegReading, GreyFileIsSpreadToThreeChannels)
{
    const std::string path = folder.File("grey.jpg");
    ASSERT_TRUE(WriteFileSafely(path, GreyJpeg(10, 5, 120)));
    std::vector<uint8_t> buffer(10 * 5 * 3);
    ASSERT_TRUE(LoadJpegImage(path, 10, 5, 3, buffer));
    // Every byte, in all three channels of every pixel, must hold the single grey level within 2.
    for (uint8_t b : buffer)
        EXPECT_NEAR(b, 120, 2);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
