// A JPEG file decoded as the colour strip is (1120 by 5 pixels) and into a
// small buffer: a damaged or oversized image must fail without writing past
// the buffer or ending the program.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_scratch.h"
#include "output/jpeg_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put("strip.jpg", data, size);
    const std::string path = JoinPath(scratch.Path(), "strip.jpg");

    // Exactly the caller's size, so the sanitizer sees any write past it.
    std::vector<uint8_t> strip(1120 * 5 * 3);
    (void)LoadJpegImage(path, 1120, 5, 3, strip);
    std::vector<uint8_t> small(8 * 8 * 3);
    (void)LoadJpegImage(path, 8, 8, 3, small);
    return 0;
}
