// Writing 8-bit BMP files, for the artwork build: colours beyond 256 are
// reduced by median cut over the image's colour histogram.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "base/byte_codec.h"
#include "output/bmp_file.h"

namespace kettrel {

namespace {

// One entry per distinct colour. MedianCut reorders these only within a box's range, so each box
// always stays a contiguous run of the vector.
struct Colour {
    uint32_t rgb;    // red << 16 | green << 8 | blue
    uint32_t count;  // pixels of this colour
};

// Channel 0 is red, 1 green and 2 blue; for example, Channel(0x102030, 1) shifts right by 8 and
// gives 0x20.
int Channel(uint32_t rgb, int channel) { return static_cast<int>((rgb >> (16 - 8 * channel)) & 0xFFu); }

// A box of the colour histogram: colours[begin, end).
struct Box {
    std::size_t begin;
    std::size_t end;
};

struct Spread {
    int channel;
    int range;
};

Spread WidestChannel(const std::vector<Colour>& colours, const Box& box)
{
    // The range starts at -1, so even a one-colour box reports channel 0 with range 0. On equal
    // ranges the earlier channel wins.
    Spread best{0, -1};
    for (int c = 0; c < 3; ++c) {
        int lo = 255, hi = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            lo = std::min(lo, Channel(colours[i].rgb, c));
            hi = std::max(hi, Channel(colours[i].rgb, c));
        }
        if (hi - lo > best.range)
            best = Spread{c, hi - lo};
    }
    return best;
}

// The pixel-weighted mean of each channel, rounded to nearest by adding half the total before
// dividing: sums of 3 over 2 pixels give (3+1)/2 = 2. The caller's boxes always hold at least one
// colour, so the total is never zero.
uint32_t MeanColour(const std::vector<Colour>& colours, const Box& box)
{
    std::array<uint64_t, 3> sum{};
    uint64_t total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c)
            sum[c] += uint64_t(Channel(colours[i].rgb, c)) * colours[i].count;
        total += colours[i].count;
    }
    uint32_t rgb = 0;
    for (int c = 0; c < 3; ++c)
        rgb |= static_cast<uint32_t>((sum[c] + total / 2) / total) << (16 - 8 * c);
    return rgb;
}

// Up to 256 palette colours for the histogram (sorted by colour).
std::vector<uint32_t> MedianCut(std::vector<Colour>& colours)
{
    // It starts with one box holding every colour. Each pass splits one box in two, so the loop
    // stops at 256 boxes or when no box has two colours left.
    std::vector<Box> boxes{Box{0, colours.size()}};
    while (boxes.size() < 256) {
        // Split the box whose widest channel, weighted by its pixels, is widest.
        std::size_t pick = boxes.size();
        uint64_t pickScore = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2)
                continue;
            uint64_t pixels = 0;
            for (std::size_t i = boxes[b].begin; i < boxes[b].end; ++i)
                pixels += colours[i].count;
            // The score is pixels times (range + 1). A box of 10 pixels spanning 50 scores 510,
            // which beats 100 pixels spanning 4 at 500.
            const uint64_t score = uint64_t(WidestChannel(colours, boxes[b]).range + 1) * pixels;
            if (score > pickScore) {
                pickScore = score;
                pick = b;
            }
        }
        // The pick is still boxes.size() only when every box holds a single colour.
        if (pick == boxes.size())
            break;
        const Box box = boxes[pick];
        const int channel = WidestChannel(colours, box).channel;
        // Only this box's run is sorted, by its widest channel. The other boxes' ranges are left
        // untouched.
        std::stable_sort(colours.begin() + box.begin, colours.begin() + box.end,
                         [channel](const Colour& a, const Colour& b) {
                             return Channel(a.rgb, channel) < Channel(b.rgb, channel);
                         });
        uint64_t total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += colours[i].count;
        // The weighted median, keeping at least one colour on each side.
        std::size_t split = box.begin + 1;
        uint64_t below = colours[box.begin].count;
        // The walk stops once the colours before the split hold at least half the pixels, or at
        // end-1. With counts 1, 1, 8 it stops at begin+2, leaving 8 alone in the upper box.
        while (split < box.end - 1 && below * 2 < total) {
            below += colours[split].count;
            ++split;
        }
        // The lower half replaces the picked box and the upper half is appended. Box order is
        // irrelevant because the palette is sorted afterwards.
        boxes[pick] = Box{box.begin, split};
        boxes.push_back(Box{split, box.end});
    }
    std::vector<uint32_t> palette;
    for (const Box& box : boxes)
        palette.push_back(MeanColour(colours, box));
    std::sort(palette.begin(), palette.end());
    // Two boxes can average to the same colour, so the palette may end up with fewer than 256
    // entries.
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    return palette;
}

// Squared RGB distance, with ties going to the lower index. The largest possible distance, 3·255²,
// is below the starting value, so a non-empty palette always matches its first entry at least; an
// empty one yields 0.
uint8_t Nearest(const std::vector<uint32_t>& palette, uint32_t rgb)
{
    std::size_t best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        int distance = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = Channel(palette[i], c) - Channel(rgb, c);
            distance += d * d;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

}  // namespace

std::vector<uint8_t> EncodeBmp8(const RgbImage& image)
{
    const std::size_t width = image.width > 0 ? static_cast<std::size_t>(image.width) : 0;
    const std::size_t height = image.height > 0 ? static_cast<std::size_t>(image.height) : 0;
    // Negative sides count as zero. The pixel count is capped at the whole RGB triples present, so
    // a short buffer is never read past its end.
    const std::size_t pixelCount = std::min(width * height, image.pixels.size() / 3);

    std::map<uint32_t, uint32_t> histogram;
    for (std::size_t i = 0; i < pixelCount; ++i) {
        const uint8_t* p = image.pixels.data() + 3 * i;
        ++histogram[(uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]];
    }
    std::vector<Colour> colours;
    colours.reserve(histogram.size());
    for (const auto& [rgb, count] : histogram)
        colours.push_back(Colour{rgb, count});

    std::vector<uint32_t> palette;
    // With 256 or fewer colours, the palette is exact and in ascending RGB order, so each colour
    // maps to itself.
    if (colours.size() <= 256) {
        for (const Colour& c : colours)
            palette.push_back(c.rgb);
    } else {
        palette = MedianCut(colours);
    }
    // The nearest entry is found once per distinct colour, not once per pixel.
    std::map<uint32_t, uint8_t> indexOf;
    for (const auto& [rgb, count] : histogram)
        indexOf[rgb] = Nearest(palette, rgb);

    // Rows are padded to a multiple of 4 bytes; a width of 5 takes 8.
    const std::size_t rowBytes = (width + 3) / 4 * 4;
    // The offset always counts a full 256-entry table, matching the count written below.
    const std::size_t bitsOffset = kBmpFileHeaderSize + kBmpInfoHeaderSize + 256 * 4;
    const std::size_t fileSize = bitsOffset + rowBytes * height;

    std::vector<uint8_t> out;
    out.reserve(fileSize);
    ByteWriter w(out);
    w.U8('B');
    w.U8('M');
    w.U32(static_cast<uint32_t>(fileSize));
    w.U32(0);  // reserved
    w.U32(static_cast<uint32_t>(bitsOffset));
    w.U32(kBmpInfoHeaderSize);
    w.I32(static_cast<int32_t>(width));
    w.I32(static_cast<int32_t>(height));  // positive: bottom row first
    w.U16(1);                             // planes
    w.U16(8);                             // bits per pixel
    w.U32(0);                             // no compression
    w.U32(static_cast<uint32_t>(rowBytes * height));
    w.U32(2835);  // 72 dots per inch, as pixels per metre
    w.U32(2835);
    w.U32(256);  // colours used: the whole table is written
    w.U32(0);    // all important
    // Each entry is written as blue, green, red, then 0. Slots past the palette are black.
    for (std::size_t i = 0; i < 256; ++i) {
        const uint32_t rgb = i < palette.size() ? palette[i] : 0;
        w.U8(static_cast<uint8_t>(rgb));
        w.U8(static_cast<uint8_t>(rgb >> 8));
        w.U8(static_cast<uint8_t>(rgb >> 16));
        w.U8(0);
    }
    // The row index counts down from height-1 to 0, so the bottom row is written first, as the
    // positive height declares.
    for (std::size_t row = height; row-- > 0;) {
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t i = row * width + x;
            uint8_t index = 0;
            // Pixels beyond a short buffer are written as index 0.
            if (i < pixelCount) {
                const uint8_t* p = image.pixels.data() + 3 * i;
                index = indexOf[(uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]];
            }
            w.U8(index);
        }
        w.Zeros(rowBytes - width);
    }
    return out;
}

}  // namespace kettrel
