#include "output/bmp_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>

#include "base/byte_codec.h"
#include "base/numeric.h"

namespace kettrel {

namespace {

constexpr uint32_t kCompressionNone = 0;

void ShowError(Prompts& prompts, const char* text, const std::string& caption, MessageIcon icon)
{
    prompts.Message(text, caption, MessageButtons::Ok, icon);
}

// Reads up to `size` bytes from the stream; the number read.
std::size_t ReadSome(std::ifstream& file, uint8_t* out, std::size_t size)
{
    file.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(file.gcount());
}

bool SupportedBitCount(int32_t bits, bool core)
{
    switch (bits) {
    case 1:
    case 4:
    case 8:
    case 24:
        return true;
    case 16:
    case 32:
        return !core;
    default:
        return false;
    }
}

// Only a regular file is opened: a folder or a pipe of that name is not a
// picture (and a pipe would wait for a writer for ever).
bool OpenPicture(std::ifstream& file, const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    file.open(path, std::ios::binary);
    return static_cast<bool>(file);
}

int64_t AbsHeight(int32_t height) { return height < 0 ? -int64_t{height} : int64_t{height}; }

// A picture this reader can draw: a known header size, bit count and
// compression, and sides within the limits.
bool UsableHeader(const BmpHolder& h)
{
    if (h.headerSize != kBmpCoreHeaderSize && h.headerSize < kBmpInfoHeaderSize)
        return false;
    if (!SupportedBitCount(h.bitCount, h.coreHeader != 0) || h.compression != kCompressionNone)
        return false;
    const int64_t rows = AbsHeight(h.height);
    return h.width > 0 && rows > 0 && h.width <= kBmpMaxSide && rows <= kBmpMaxSide &&
           int64_t{h.width} * rows <= kBmpMaxPixels;
}

// Colour table entries: all 2^bits of a picture of 8 bits or fewer, unless a
// 40-byte header says that fewer are stored; none above 8 bits.
std::size_t ColourCount(const BmpHolder& h)
{
    if (h.bitCount > 8)
        return 0;
    const std::size_t full = std::size_t{1} << h.bitCount;
    if (h.coreHeader == 0 && h.coloursUsed > 0 && h.coloursUsed < full)
        return h.coloursUsed;
    return full;
}

std::unique_ptr<BmpHolder> LoadFailed(Prompts& prompts, int32_t n)
{
    prompts.Message("1Error reading the file", Format("Size = %d", n), MessageButtons::Ok, MessageIcon::None);
    return nullptr;
}

}  // namespace

std::size_t BmpHolder::RowBytes() const
{
    if (width <= 0 || bitCount <= 0)
        return 0;
    return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32) * 4;
}

std::size_t BmpHolder::Rows() const { return static_cast<std::size_t>(AbsHeight(height)); }

std::span<const uint8_t> BmpHolder::Bits() const
{
    const std::size_t size = RowBytes() * Rows();
    if (bitsOffset > data.size() || size > data.size() - bitsOffset)
        return {};
    return std::span<const uint8_t>(data).subspan(bitsOffset, size);
}

int ReadBmpInfo(Prompts& prompts, BmpHolder& holder, const std::string& path)
{
    holder.path = path;
    for (char& c : holder.path)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    std::ifstream file;
    if (!OpenPicture(file, path)) {
        ShowError(prompts, "Fail1", "Error", MessageIcon::None);
        return 0;
    }
    std::array<uint8_t, kBmpFileHeaderSize> fileHeader{};
    if (ReadSome(file, fileHeader.data(), fileHeader.size()) != fileHeader.size()) {
        ShowError(prompts, "Fail2", "Error", MessageIcon::Warning);
        return 0;
    }
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M') {
        ShowError(prompts, "Fail3", "Error", MessageIcon::Warning);
        return 0;
    }
    ByteReader fileFields(fileHeader);
    fileFields.Skip(10);
    holder.fileBitsOffset = fileFields.U32();

    std::array<uint8_t, kBmpInfoHeaderSize> info{};
    const std::size_t got = ReadSome(file, info.data(), info.size());
    ByteReader fields(std::span<const uint8_t>(info.data(), got));
    holder.headerSize = got >= 4 ? fields.U32() : 0;
    if (holder.headerSize == kBmpCoreHeaderSize) {
        if (got < kBmpCoreHeaderSize) {
            ShowError(prompts, "Fail4", "Error", MessageIcon::Warning);
            return 0;
        }
        holder.width = fields.U16();
        holder.height = fields.U16();
        fields.U16();  // planes
        holder.bitCount = fields.U16();
        holder.coreHeader = 1;
        holder.compression = kCompressionNone;
        holder.coloursUsed = 0;
    } else {
        if (got < kBmpInfoHeaderSize) {
            ShowError(prompts, "Fail5", "Error", MessageIcon::Warning);
            return 0;
        }
        holder.width = fields.I32();
        holder.height = fields.I32();
        fields.U16();  // planes
        holder.bitCount = fields.U16();
        holder.compression = fields.U32();
        fields.Skip(12);  // image size, resolution
        holder.coloursUsed = fields.U32();
        holder.coreHeader = 0;
    }
    // A header that cannot be drawn is as good as unread: a size, bit count
    // or compression that is not understood, or sides no picture has.
    if (!UsableHeader(holder)) {
        ShowError(prompts, holder.coreHeader ? "Fail4" : "Fail5", "Error", MessageIcon::Warning);
        return 0;
    }
    const int64_t imageSize = (int64_t{holder.width} + 7) / 8 * holder.bitCount * holder.height;
    holder.imageSize = static_cast<int32_t>(imageSize);  // within range by the limits on the sides
    return 1;
}

std::unique_ptr<BmpHolder> LoadBmpFile(Prompts& prompts, const std::string& path, BmpLoadPurpose purpose)
{
    auto holder = std::make_unique<BmpHolder>();
    if (!ReadBmpInfo(prompts, *holder, path)) {
        ShowError(prompts, "Could not read info", "File Error", MessageIcon::Warning);
        return nullptr;
    }
    std::ifstream file;
    if (!OpenPicture(file, path)) {
        ShowError(prompts, "Error Reading FIle", "File Error", MessageIcon::None);
        return nullptr;
    }
    std::array<uint8_t, kBmpFileHeaderSize> fileHeader{};
    if (ReadSome(file, fileHeader.data(), fileHeader.size()) != fileHeader.size()) {
        ShowError(prompts, "Error Reading FIle Header", "File Error", MessageIcon::None);
        return nullptr;
    }
    ByteReader fileFields(fileHeader);
    fileFields.Skip(2);
    const int64_t n64 = int64_t{fileFields.U32()} - static_cast<int64_t>(kBmpFileHeaderSize);
    const int32_t n = static_cast<int32_t>(n64);  // the recorded size is 32 bits; so is the message's number

    // The size recorded in the header is believed only as far as the file
    // goes: a larger one is a short read, found before anything is allocated.
    file.seekg(0, std::ios::end);
    const std::streamoff fileLength = file.tellg();
    if (n64 < 0 || fileLength < 0 || n64 > fileLength - static_cast<std::streamoff>(kBmpFileHeaderSize))
        return LoadFailed(prompts, n);
    file.seekg(static_cast<std::streamoff>(kBmpFileHeaderSize), std::ios::beg);

    try {
        holder->data.resize(static_cast<std::size_t>(n64));
    } catch (const std::bad_alloc&) {
        prompts.Message("Error Allocating Memory", Format("%d", static_cast<int>(n64 / 1048576)),
                        MessageButtons::Ok, MessageIcon::None);
        return nullptr;
    }
    if (ReadSome(file, holder->data.data(), holder->data.size()) != holder->data.size())
        return LoadFailed(prompts, n);

    // The colour table and the pixel rows must lie inside what was read.
    const std::size_t colours = ColourCount(*holder);
    const std::size_t entrySize = holder->coreHeader ? 3 : 4;
    const std::size_t tableEnd = std::size_t{holder->headerSize} + colours * entrySize;
    if (tableEnd > holder->data.size())
        return LoadFailed(prompts, n);
    // Where the file says its pixels are, when that lies past the colour
    // table; an offset inside the headers or the table is not believed.
    const uint64_t fileOffset = holder->fileBitsOffset;
    holder->bitsOffset = fileOffset >= kBmpFileHeaderSize + tableEnd && fileOffset - kBmpFileHeaderSize <= holder->data.size()
                             ? static_cast<std::size_t>(fileOffset - kBmpFileHeaderSize)
                             : tableEnd;
    const std::size_t pixelBytes = holder->RowBytes() * holder->Rows();
    if (pixelBytes > holder->data.size() - holder->bitsOffset)
        return LoadFailed(prompts, n);

    const bool core = holder->coreHeader != 0;
    const uint8_t flags = (purpose == BmpLoadPurpose::Hold) != core ? kPaletteNoCollapse : 0;
    holder->paletteVersion = kBmpPaletteVersion;
    holder->palette.resize(colours);
    for (std::size_t i = 0; i < colours; ++i) {
        const uint8_t* entry = holder->data.data() + holder->headerSize + i * entrySize;
        holder->palette[i] = BmpPaletteEntry{entry[2], entry[1], entry[0], flags};
    }
    return holder;
}

void FreeBmp(std::unique_ptr<BmpHolder>& holder) { holder.reset(); }

RgbImage DecodeBmpPixels(const BmpHolder& holder)
{
    RgbImage image;
    const std::span<const uint8_t> bits = holder.Bits();
    const std::size_t rows = holder.Rows();
    const std::size_t rowBytes = holder.RowBytes();
    const uint16_t depth = holder.bitCount;
    if (bits.empty() || rows == 0 || bits.size() < rowBytes * rows)
        return image;
    if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32)
        return image;
    const std::size_t width = static_cast<std::size_t>(holder.width);
    image.width = holder.width;
    image.height = static_cast<int32_t>(rows);
    image.pixels.resize(width * rows * 3);

    // Every index a row can hold has its colour here, black past the colour
    // table, so the rows below need no bounds checks. (A background is some
    // 300,000 indexed pixels, decoded while the program starts.)
    std::array<std::array<uint8_t, 3>, 256> colours{};
    for (std::size_t i = 0; i < colours.size() && i < holder.palette.size(); ++i)
        colours[i] = {holder.palette[i].red, holder.palette[i].green, holder.palette[i].blue};
    const auto putIndex = [&colours](uint8_t* out, unsigned index) {
        std::memcpy(out, colours[index].data(), 3);
    };
    // Five bits each of red, green and blue, widened to eight.
    const auto widen = [](unsigned five) { return static_cast<uint8_t>((five << 3) | (five >> 2)); };

    for (std::size_t y = 0; y < rows; ++y) {
        // Bottom-up files store the lowest row first.
        const std::size_t stored = holder.height > 0 ? rows - 1 - y : y;
        const uint8_t* row = bits.data() + stored * rowBytes;
        uint8_t* out = image.pixels.data() + y * width * 3;
        switch (depth) {
        case 1:
            for (std::size_t x = 0; x < width; ++x, out += 3)
                putIndex(out, (row[x / 8] >> (7 - x % 8)) & 1u);
            break;
        case 4:
            for (std::size_t x = 0; x < width; ++x, out += 3)
                putIndex(out, (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0Fu);
            break;
        case 8:
            for (std::size_t x = 0; x < width; ++x, out += 3)
                putIndex(out, row[x]);
            break;
        case 16:
            for (std::size_t x = 0; x < width; ++x, out += 3) {
                const unsigned v = row[2 * x] | (row[2 * x + 1] << 8);
                out[0] = widen((v >> 10) & 0x1Fu);
                out[1] = widen((v >> 5) & 0x1Fu);
                out[2] = widen(v & 0x1Fu);
            }
            break;
        case 24:
        case 32: {
            const std::size_t step = depth / 8;
            for (std::size_t x = 0; x < width; ++x, out += 3) {
                out[0] = row[step * x + 2];
                out[1] = row[step * x + 1];
                out[2] = row[step * x];
            }
            break;
        }
        }
    }
    return image;
}

const BmpHolder* BmpFilePicture::Load(Prompts& prompts, const std::string& path)
{
    if (tried_ && path == path_)
        return picture_.get();
    path_ = path;
    tried_ = true;
    picture_ = LoadBmpFile(prompts, path, BmpLoadPurpose::DrawOnce);
    pixels_ = picture_ ? DecodeBmpPixels(*picture_) : RgbImage{};
    return picture_.get();
}

void BmpFilePicture::Forget()
{
    path_.clear();
    tried_ = false;
    picture_.reset();
    pixels_ = RgbImage{};
}

}  // namespace kettrel
