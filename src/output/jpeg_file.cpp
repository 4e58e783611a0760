#include "output/jpeg_file.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <jpeglib.h>

#include "base/file_io.h"

namespace kettrel {

namespace {

// libjpeg's own error exit ends the process. Ours jumps back to the
// operation, which then fails; warnings are counted and not printed.
struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

void KeepQuiet(j_common_ptr) {}

void InstallErrorManager(JpegErrorManager& err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = JumpOnError;
    err.pub.output_message = KeepQuiet;
}

// A progressive file may hold any number of scans, each a pass over the whole
// image; real images have a dozen. A crafted file with thousands would keep
// the program busy for minutes, so it is refused.
constexpr int kMaxScans = 500;

void LimitScans(j_common_ptr cinfo)
{
    const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (cinfo->is_decompressor && d->input_scan_number > kMaxScans)
        cinfo->err->error_exit(cinfo);
}

// The largest side a JPEG file can state.
constexpr int32_t kMaxJpegSide = 65500;

// State that must survive a jump back from the codec: it lives in the
// caller's frame, never in the frame that calls setjmp.
struct EncodeState {
    jpeg_compress_struct cinfo{};
    JpegErrorManager err{};
    bool created = false;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
};

// Only C objects live in this frame: nothing is skipped by the jump.
JpegWriteResult EncodeWithCodec(EncodeState& s, const RgbImage& image, int quality)
{
    s.cinfo.err = &s.err.pub;
    InstallErrorManager(s.err);
    if (setjmp(s.err.jump))
        return s.created ? JpegWriteResult::WriteFailed : JpegWriteResult::SetupFailed;
    jpeg_create_compress(&s.cinfo);
    s.created = true;

    jpeg_mem_dest(&s.cinfo, &s.out, &s.outSize);
    s.cinfo.image_width = static_cast<JDIMENSION>(image.width);
    s.cinfo.image_height = static_cast<JDIMENSION>(image.height);
    s.cinfo.input_components = 3;
    s.cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&s.cinfo);
    jpeg_set_quality(&s.cinfo, quality, TRUE);
    s.cinfo.write_JFIF_header = TRUE;
    for (int c = 0; c < s.cinfo.num_components; ++c) {
        s.cinfo.comp_info[c].h_samp_factor = 1;
        s.cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&s.cinfo, TRUE);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    while (s.cinfo.next_scanline < s.cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(image.pixels.data() + s.cinfo.next_scanline * stride);
        jpeg_write_scanlines(&s.cinfo, &row, 1);
    }
    jpeg_finish_compress(&s.cinfo);
    return JpegWriteResult::Ok;
}

struct DecodeState {
    jpeg_decompress_struct cinfo{};
    JpegErrorManager err{};
    jpeg_progress_mgr progress{};
    bool created = false;
    std::vector<uint8_t> pixels;
};

bool DecodeWithCodec(DecodeState& s, const std::vector<uint8_t>& file, std::size_t capacity)
{
    s.cinfo.err = &s.err.pub;
    InstallErrorManager(s.err);
    if (setjmp(s.err.jump))
        return false;
    jpeg_create_decompress(&s.cinfo);
    s.created = true;
    s.progress.progress_monitor = LimitScans;
    s.cinfo.progress = &s.progress;

    jpeg_mem_src(&s.cinfo, file.data(), static_cast<unsigned long>(file.size()));
    if (jpeg_read_header(&s.cinfo, TRUE) != JPEG_HEADER_OK)
        return false;
    // Grey files are spread to three channels, colour files converted from
    // luminance and chrominance; other kinds (CMYK and the like) have no
    // three-channel form and are refused.
    if (!((s.cinfo.num_components == 1 && s.cinfo.jpeg_color_space == JCS_GRAYSCALE) ||
          (s.cinfo.num_components == 3 &&
           (s.cinfo.jpeg_color_space == JCS_YCbCr || s.cinfo.jpeg_color_space == JCS_RGB))))
        return false;
    const std::size_t need =
        static_cast<std::size_t>(s.cinfo.image_width) * static_cast<std::size_t>(s.cinfo.image_height) * 3;
    if (need == 0 || need > capacity)
        return false;
    s.cinfo.out_color_space = JCS_EXT_BGR;
    s.cinfo.scale_num = 1;
    s.cinfo.scale_denom = 1;
    s.pixels.resize(need);
    jpeg_start_decompress(&s.cinfo);
    if (s.cinfo.output_components != 3 || s.cinfo.output_width != s.cinfo.image_width ||
        s.cinfo.output_height != s.cinfo.image_height)
        return false;
    const std::size_t stride = static_cast<std::size_t>(s.cinfo.output_width) * 3;
    while (s.cinfo.output_scanline < s.cinfo.output_height) {
        JSAMPROW row = s.pixels.data() + s.cinfo.output_scanline * stride;
        if (jpeg_read_scanlines(&s.cinfo, &row, 1) != 1)
            return false;
    }
    jpeg_finish_decompress(&s.cinfo);
    // A warning means damaged data that the codec papered over (a cut-off
    // file comes out grey at the bottom): such an image is refused.
    return s.err.pub.num_warnings == 0;
}

}  // namespace

std::optional<std::vector<uint8_t>> EncodeJpeg(const RgbImage& image, int32_t quality, JpegWriteResult* failure)
{
    const bool sizeOk = image.width > 0 && image.height > 0 && image.width <= kMaxJpegSide &&
                        image.height <= kMaxJpegSide &&
                        image.pixels.size() ==
                            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3;
    if (!sizeOk) {
        if (failure)
            *failure = JpegWriteResult::WriteFailed;
        return std::nullopt;
    }
    EncodeState s;
    const JpegWriteResult result = EncodeWithCodec(s, image, quality);
    std::optional<std::vector<uint8_t>> bytes;
    if (result == JpegWriteResult::Ok && s.out)
        bytes.emplace(s.out, s.out + s.outSize);
    if (s.created)
        jpeg_destroy_compress(&s.cinfo);
    std::free(s.out);
    if (failure)
        *failure = bytes ? JpegWriteResult::Ok : (result == JpegWriteResult::Ok ? JpegWriteResult::WriteFailed : result);
    return bytes;
}

JpegWriteResult WriteJpegFile(const std::string& path, const RgbImage& image, int32_t quality)
{
    JpegWriteResult result = JpegWriteResult::Ok;
    const auto bytes = EncodeJpeg(image, quality, &result);
    if (!bytes)
        return result;
    return WriteFileSafely(path, *bytes) ? JpegWriteResult::Ok : JpegWriteResult::WriteFailed;
}

bool LoadJpegImage(const std::string& path, int32_t width, int32_t height, int32_t channels, std::span<uint8_t> buffer)
{
    if (width <= 0 || height <= 0 || channels <= 0)
        return false;
    std::size_t capacity = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                           static_cast<std::size_t>(channels);
    if (capacity > buffer.size())
        capacity = buffer.size();
    const auto file = ReadWholeFile(path);
    if (!file || file->empty())
        return false;
    DecodeState s;
    const bool ok = DecodeWithCodec(s, *file, capacity);
    if (s.created)
        jpeg_destroy_decompress(&s.cinfo);
    if (!ok)
        return false;
    std::memcpy(buffer.data(), s.pixels.data(), s.pixels.size());
    return true;
}

std::optional<BgrImage> LoadJpegImageWithSize(const std::string& path, std::size_t maxBytes)
{
    const auto file = ReadWholeFile(path);
    if (!file || file->empty())
        return std::nullopt;
    DecodeState s;
    const bool ok = DecodeWithCodec(s, *file, maxBytes);
    std::optional<BgrImage> image;
    if (ok) {
        image.emplace();
        image->width = static_cast<int32_t>(s.cinfo.output_width);
        image->height = static_cast<int32_t>(s.cinfo.output_height);
        image->pixels = std::move(s.pixels);
    }
    if (s.created)
        jpeg_destroy_decompress(&s.cinfo);
    return image;
}

}  // namespace kettrel
