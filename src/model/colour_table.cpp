#include "model/colour_table.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <sstream>
#include <system_error>

#include "base/field_codec.h"
#include "base/file_io.h"
#include "base/prompts.h"
#include "base/text_line.h"

namespace kettrel {

namespace {

constexpr const char* kErrorCaption = "Kettrel Error";

void ShowError(Prompts& prompts, const char* text)
{
    prompts.Message(text, kErrorCaption, MessageButtons::Ok, MessageIcon::Warning);
}

// --- built-in values ----------------------------------------------------------

// The colours the table passes through, by colour in tenths of an SRM. Two
// neighbouring points of equal colour make a plateau; the entries between two
// points are interpolated.
struct ColourPoint {
    int tenths;
    int red;
    int green;
    int blue;
};

constexpr ColourPoint kColourPoints[] = {
    {1, 248, 248, 230},   {5, 247, 249, 180},   {10, 243, 249, 147},  {20, 248, 247, 83},
    {30, 246, 245, 19},   {40, 236, 230, 26},   {50, 224, 208, 27},   {60, 213, 188, 38},
    {70, 201, 167, 50},   {80, 191, 146, 59},   {90, 190, 140, 58},   {100, 191, 129, 58},
    {110, 190, 124, 55},  {120, 191, 113, 56},  {130, 188, 103, 51},  {140, 178, 96, 51},
    {150, 165, 89, 54},   {160, 152, 83, 54},   {170, 141, 76, 50},   {180, 124, 69, 45},
    {190, 107, 58, 30},   {200, 93, 52, 26},    {210, 78, 42, 12},    {220, 74, 39, 39},
    {230, 54, 31, 27},
    // Near black the colours stand in plateaus.
    {240, 38, 23, 22},    {255, 38, 23, 22},    {257, 25, 16, 15},    {272, 25, 16, 15},
    {273, 18, 13, 12},    {286, 18, 13, 12},    {289, 16, 11, 10},    {304, 16, 11, 10},
    {307, 14, 9, 8},      {319, 14, 9, 8},      {321, 12, 9, 7},      {336, 12, 9, 7},
    {339, 8, 7, 7},       {352, 8, 7, 7},       {353, 7, 6, 6},       {366, 7, 6, 6},
    {370, 4, 5, 4},       {384, 4, 5, 4},       {387, 3, 4, 3},       {400, 3, 4, 3},
};

// a + (b - a) x step / steps, rounded to the nearest whole number (halves away from a).
constexpr int Interpolate(int a, int b, int step, int steps)
{
    const int num = (b - a) * step;
    const int rounded = num >= 0 ? (2 * num + steps) / (2 * steps) : -((-2 * num + steps) / (2 * steps));
    return a + rounded;
}

// Opacity of the colour n tenths of an SRM, every division truncated.
constexpr int32_t BuiltinAlpha(int n)
{
    if (n == 104)
        return 205;  // one step below the curve, as the table has always had it
    if (n <= 20)
        return 30 + 3 * n;
    if (n <= 40)
        return 115 + 5 * (n - 20) / 4;
    if (n <= 80)
        return 160 + (n - 40) / 2;
    if (n <= 120)
        return 200 + (n - 80) / 4;
    if (n <= 160)
        return 225 + (n - 120) / 8;
    if (n <= 240)
        return 240 + (n - 160) / 16;
    return 249 + 3 * (n - 240) / 80;
}

struct BuiltinColour {
    int32_t red;
    int32_t green;
    int32_t blue;
};

constexpr std::array<BuiltinColour, kColorEntryCount> MakeBuiltinColours()
{
    std::array<BuiltinColour, kColorEntryCount> colours{};
    constexpr std::size_t pointCount = sizeof kColourPoints / sizeof kColourPoints[0];
    for (std::size_t p = 0; p + 1 < pointCount; ++p) {
        const ColourPoint& lo = kColourPoints[p];
        const ColourPoint& hi = kColourPoints[p + 1];
        const int steps = hi.tenths - lo.tenths;
        for (int n = lo.tenths; n <= hi.tenths; ++n) {
            const int step = n - lo.tenths;
            colours[static_cast<std::size_t>(n - 1)] = {Interpolate(lo.red, hi.red, step, steps),
                                                         Interpolate(lo.green, hi.green, step, steps),
                                                         Interpolate(lo.blue, hi.blue, step, steps)};
        }
    }
    return colours;
}

constexpr auto kBuiltinColours = MakeBuiltinColours();

static_assert(kColourPoints[0].tenths == 1 && kColourPoints[std::size(kColourPoints) - 1].tenths == kColorEntryCount);
static_assert(BuiltinAlpha(1) == 33 && BuiltinAlpha(20) == 90 && BuiltinAlpha(21) == 116 &&
              BuiltinAlpha(400) == 255);

// --- colour file --------------------------------------------------------------

// The small generator of the C library's reference rand(): numbers 0 to
// 32767. Only the fillers use it, so any spread will do.
class FillerNumbers {
public:
    explicit FillerNumbers(uint32_t seed) : state_(seed) {}
    int32_t Next()
    {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int32_t>((state_ / 65536u) % 32768u);
    }

private:
    uint32_t state_;
};

void PutText(std::vector<uint8_t>& out, std::string_view text)
{
    const std::size_t len = text.size() < kColorFileTextMax ? text.size() : kColorFileTextMax;
    out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(len));
    out.insert(out.end(), kColorFileTextSize - len, 0);
}

// The bytes of the file that are there overwrite the start of the field; the
// rest keeps what it held. The last byte is NUL whatever the file held, so
// the text always ends inside its field.
void TakeText(FixedText<kColorFileTextSize>& field, std::span<const uint8_t> bytes, std::size_t offset)
{
    if (offset < bytes.size()) {
        const std::size_t avail = bytes.size() - offset;
        const std::size_t n = avail < kColorFileTextSize ? avail : kColorFileTextSize;
        std::memcpy(field.data(), bytes.data() + offset, n);
    }
    field[kColorFileTextSize - 1] = '\0';
}

void SetMissingEntry(ColorRecord& r)
{
    r.srm = kColorTableMaxSrm;
    r.red = 0;
    r.green = 0;
    r.blue = 0;
    r.alpha = 255;
}

// --- colour text --------------------------------------------------------------

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads numbers the way "%f %d %d %d %d" does: white space before each is
// skipped, and the first thing that is not a number ends the line's fields.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : text_(text) {}

    std::optional<float> Float()
    {
        SkipBlanks();
        std::size_t at = pos_;
        const bool negative = TakeSign(at);
        // A second sign makes no number ("+-1"), though from_chars would take a '-'.
        if (TakeSign(at))
            return std::nullopt;
        const char* first = text_.data() + at;
        const char* last = text_.data() + text_.size();
        float value = 0.0f;
        const auto result = std::from_chars(first, last, value);
        if (result.ptr == first)
            return std::nullopt;
        if (result.ec == std::errc::result_out_of_range)
            value = OutOfRange(first, result.ptr);
        pos_ = static_cast<std::size_t>(result.ptr - text_.data());
        return negative ? -value : value;
    }

    // Values beyond the 32-bit range are held at its ends.
    std::optional<int32_t> Int()
    {
        SkipBlanks();
        std::size_t at = pos_;
        const bool negative = TakeSign(at);
        const std::size_t digitsStart = at;
        int64_t magnitude = 0;
        constexpr int64_t kCap = int64_t{1} << 32;
        while (at < text_.size() && text_[at] >= '0' && text_[at] <= '9') {
            if (magnitude < kCap)
                magnitude = magnitude * 10 + (text_[at] - '0');
            ++at;
        }
        if (at == digitsStart)
            return std::nullopt;
        pos_ = at;
        int64_t value = negative ? -magnitude : magnitude;
        if (value > std::numeric_limits<int32_t>::max())
            value = std::numeric_limits<int32_t>::max();
        if (value < std::numeric_limits<int32_t>::min())
            value = std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }

private:
    // Steps over a '+' or '-' at `at`; true for '-'.
    bool TakeSign(std::size_t& at) const
    {
        if (at >= text_.size() || (text_[at] != '+' && text_[at] != '-'))
            return false;
        return text_[at++] == '-';
    }

    void SkipBlanks()
    {
        while (pos_ < text_.size() && IsBlank(text_[pos_]))
            ++pos_;
    }

    // A number too large or too small for a float: infinity or zero, as the
    // C library's conversion gives.
    static float OutOfRange(const char* first, const char* last)
    {
        double wide = 0.0;
        const auto result = std::from_chars(first, last, wide);
        if (result.ec == std::errc())
            return static_cast<float>(wide);
        for (const char* p = first; p + 1 < last; ++p)
            if ((*p == 'e' || *p == 'E') && p[1] == '-')
                return 0.0f;
        return std::numeric_limits<float>::infinity();
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Only srm, red, green, blue and alpha of `line` are set.
void ParseColourLine(std::string_view text, ColorRecord& line)
{
    NumberScanner scan(text);
    const auto srm = scan.Float();
    if (!srm)
        return;
    line.srm = *srm;
    int32_t* const ints[] = {&line.red, &line.green, &line.blue, &line.alpha};
    for (int32_t* field : ints) {
        const auto v = scan.Int();
        if (!v)
            return;
        *field = *v;
    }
}

}  // namespace

void InitBuiltinColorTable(ColorEntries& entries)
{
    for (int32_t i = 0; i < kColorEntryCount; ++i) {
        ColorRecord& r = entries[static_cast<std::size_t>(i)];
        const BuiltinColour& c = kBuiltinColours[static_cast<std::size_t>(i)];
        r.srm = static_cast<float>((i + 1) / 10.0);
        r.red = c.red;
        r.green = c.green;
        r.blue = c.blue;
        r.alpha = BuiltinAlpha(i + 1);
    }
}

int32_t ColorTableIndex(float value)
{
    if (std::isnan(value))
        return 0;
    if (value > kColorTableMaxSrm)
        value = kColorTableMaxSrm;
    float x = static_cast<float>(static_cast<double>(value) / 40.0 * 400.0 - 1.0);
    if (x >= static_cast<float>(kColorEntryCount))
        x = static_cast<float>(kColorEntryCount - 1);
    if (x < 0.0f)
        x = 0.0f;
    return static_cast<int32_t>(x);
}

float ColorEntrySrm(int32_t index)
{
    return static_cast<float>((static_cast<double>(index) + 1.0) / 400.0 * 40.0);
}

void LoadColorTable(const std::string& programFolder, ColorTable& table, Prompts& prompts)
{
    const std::string path = JoinPath(programFolder, kDefaultColorFileName);
    if (ReadColorFile(path, table.texts, table.entries))
        return;
    ShowError(prompts, "Could not read kt_lovrgb.ldt file!");
    InitBuiltinColorTable(table.entries);
}

std::vector<uint8_t> EncodeColorFile(std::string_view author, std::string_view version, std::string_view spare,
                                     ColorEntries& entries, uint32_t seed)
{
    std::vector<uint8_t> out;
    out.reserve(kColorFileSize);
    PutText(out, author);
    PutText(out, version);
    PutText(out, spare);
    FillerNumbers numbers(seed);
    FieldEncoder io(out);
    for (ColorRecord& r : entries) {
        r.filler8 = numbers.Next();
        r.filler16 = 255;
        r.filler21 = static_cast<float>(numbers.Next());
        r.filler29 = numbers.Next();
        ColorRecordFields(io, r);
    }
    return out;
}

bool WriteColorFile(const std::string& path, std::string_view author, std::string_view version,
                    std::string_view spare, ColorEntries& entries)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const auto seed = static_cast<uint32_t>(static_cast<uint64_t>(now) ^ (static_cast<uint64_t>(now) >> 32));
    const std::vector<uint8_t> bytes = EncodeColorFile(author, version, spare, entries, seed);
    return WriteFileSafely(path, bytes);
}

bool ReadColorFile(const std::string& path, ColorFileTexts& texts, ColorEntries& entries)
{
    const auto file = ReadWholeFile(path, kColorFileSize);
    if (!file)
        return false;
    const std::span<const uint8_t> bytes(*file);
    TakeText(texts.author, bytes, 0);
    TakeText(texts.version, bytes, kColorFileTextSize);
    TakeText(texts.spare, bytes, 2 * kColorFileTextSize);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t offset = kColorFileTextsSize + i * kColorRecordFileSize;
        if (offset + kColorRecordFileSize <= bytes.size()) {
            FieldDecoder io(bytes.subspan(offset, kColorRecordFileSize));
            ColorRecordFields(io, entries[i]);
        } else {
            SetMissingEntry(entries[i]);
        }
    }
    return true;
}

bool ReadColorTextLines(std::istream& in, ColorEntries& entries)
{
    // What the lines gave so far: a line that stops short keeps the rest.
    ColorRecord line{};
    bool complete = true;
    for (ColorRecord& r : entries) {
        in.clear();
        if (in.peek() == std::istream::traits_type::eof()) {
            SetMissingEntry(r);
            complete = false;
            continue;
        }
        ParseColourLine(ReadTextLine(in), line);
        r.srm = line.srm;
        r.red = line.red;
        r.green = line.green;
        r.blue = line.blue;
        r.alpha = line.alpha;
    }
    return complete;
}

bool ReadColorText(const std::string& path, ColorEntries& entries, Prompts& prompts)
{
    // Each entry takes one line of at most kTextLineMax characters and its
    // line feed, so nothing past these bytes is ever read.
    constexpr std::size_t kMostBytesRead = static_cast<std::size_t>(kColorEntryCount) * (kTextLineMax + 1);
    const auto file = ReadWholeFile(path, kMostBytesRead);
    if (!file) {
        ShowError(prompts, "There was an error reading the file!");
        return false;
    }
    std::istringstream in(std::string(file->begin(), file->end()));
    if (!ReadColorTextLines(in, entries)) {
        ShowError(prompts, "There was an error reading the file!");
        return false;
    }
    return true;
}

}  // namespace kettrel
