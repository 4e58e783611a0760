// A BMP picture file loaded, decoded and re-encoded as the launch pad and
// the about box would: a damaged or lying file must be refused without
// reading past its data, allocating without bound or ending the program.
#include <cstddef>
#include <cstdint>

#include "fuzz_scratch.h"
#include "output/bmp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put("picture.bmp", data, size);
    const std::string path = JoinPath(scratch.Path(), "picture.bmp");
    fuzz::SilentPrompts prompts;

    BmpHolder info;
    const int headersRead = ReadBmpInfo(prompts, info, path);
    std::unique_ptr<BmpHolder> holder = LoadBmpFile(prompts, path);
    if (holder && !headersRead)
        std::abort();  // a picture whose headers were refused
    if (holder) {
        const RgbImage image = DecodeBmpPixels(*holder);
        if (image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3)
            std::abort();
        (void)EncodeBmp8(image);
    }
    FreeBmp(holder);
    return 0;
}
