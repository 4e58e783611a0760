#include "output/printing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "base/numeric.h"

namespace kettrel {

namespace {

constexpr int32_t kPageUnits = 640;
constexpr uint32_t kBlack = 0;
// Wrapped text blocks break their lines after this many characters.
constexpr std::size_t kBlockLineChars = 101;

// Truncation toward zero that saturates instead of overflowing: a silly print
// scale from a damaged settings file gives a silly page, never undefined
// behaviour.
int32_t Trunc(double x)
{
    if (std::isnan(x))
        return 0;
    if (const auto t = TruncToInt32(x))
        return *t;
    return x < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

int32_t Saturate(int64_t x)
{
    if (x > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (x < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

void AdvanceBy(PrintState& p, int64_t step)
{
    p.position = Saturate(int64_t{p.position} + step);
}

bool Running(const PrintState& p)
{
    return p.device && p.documentOpen && !p.jobFailed;
}

void ResetFont(PrintState& p)
{
    p.selectedFont = 0;
    p.largeLine = 0;
}

const PrintFont& SelectedFont(const PrintState& p)
{
    const int i = p.selectedFont >= 0 && p.selectedFont < kPrintFontCount ? p.selectedFont : 0;
    return p.fonts[static_cast<std::size_t>(i)];
}

// The page is full after a line when the next one would pass the page's line
// grid. The grid comes from the font and the sheet, and on some sheets it
// reaches below the printable area; a line that would end below it is
// clipped by the printer, so that ends the page as well.
bool PageFullForLines(const PrintState& p)
{
    const int64_t grid = int64_t{p.linesPerPage} * p.lineHeight;
    return int64_t{p.position} + p.pageTop > grid ||
           int64_t{p.position} + p.lineHeight > p.page.printableHeight;
}

bool PageFullForBlock(const PrintState& p)
{
    const int64_t grid = int64_t{p.linesPerPage} * (int64_t{p.lineHeight} + 2);
    return p.position > grid || int64_t{p.position} + p.lineHeight > p.page.printableHeight;
}

// Where a tab at x goes: with one stop, the next multiple of it; otherwise
// the next stop to the right of x, and past the last stop the next multiple
// of eight average characters.
int64_t NextTabStop(PrintState& p, int64_t x, std::span<const int32_t> stops, const PrintFont& font)
{
    if (stops.size() == 1 && stops[0] > 0)
        return (x / stops[0] + 1) * stops[0];
    for (const int32_t stop : stops) {
        if (stop > x)
            return stop;
    }
    const int64_t step = int64_t{8} * p.device->TextMetrics(font).averageCharWidth;
    if (step <= 0)
        return x;
    const int64_t whole = x >= 0 ? x / step + 1 : 0;
    return whole * step;
}

// The font a run starting at x is printed in: its own, or where the run
// would pass the printable area's right edge (a long title, a comment longer
// than its column) one narrowed just enough to end at the edge, though never
// below two thirds of its width, which would no longer read. `width` is the
// run's width in the font given and becomes its width in the font answered.
PrintFont FontEndingInside(PrintState& p, int64_t x, std::string_view run, const PrintFont& font, int32_t& width)
{
    const int64_t room = int64_t{p.page.printableWidth} - x;
    if (width <= room || room <= 0 || width <= 0)
        return font;
    const int64_t narrowest = std::max<int64_t>(1, int64_t{font.width} * 2 / 3);
    PrintFont narrow = font;
    // The printer's fonts come in whole steps of width, so a few rounds
    // close in from above.
    for (int round = 0; round < 8 && width > room && narrow.width > narrowest; ++round) {
        narrow.width = static_cast<int32_t>(std::max(narrowest, int64_t{narrow.width} * room / width));
        width = p.device->TextWidth(narrow, run);
    }
    return narrow;
}

// Text with tabs, laid out from x 0 on the tab stops given.
void DrawTabbed(PrintState& p, int32_t y, std::string_view text, std::span<const int32_t> stops,
                const PrintFont& font)
{
    int64_t x = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\t') {
            x = NextTabStop(p, x, stops, font);
            ++i;
            continue;
        }
        std::size_t end = text.find('\t', i);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view run = text.substr(i, end - i);
        int32_t width = p.device->TextWidth(font, run);
        const PrintFont drawn = FontEndingInside(p, x, run, font, width);
        p.device->Text(Saturate(x), y, run, drawn);
        x += width;
        i = end;
    }
}

void DrawTabbedLine(PrintState& p, std::string_view text, std::span<const int32_t> stops, const PrintFont& font)
{
    std::string line;
    line.reserve(text.size() + 1);
    line += '\t';
    line += text;
    DrawTabbed(p, p.position, line, stops, font);
}

// Begins the page with its running header: the title line in bold italic with
// the page number at the right, then the other used lines.
void BeginPageWithHeader(PrintState& p)
{
    if (!PrintStartPage(p))
        return;
    p.position = p.pageTop;
    const int32_t marginStop[1] = {p.leftMargin};
    for (int i = 0; i < kPrintHeaderLineCount; ++i) {
        const PrintHeaderLine& header = p.headerLines[static_cast<std::size_t>(i)];
        if (!header.used)
            continue;
        if (i == 0) {
            DrawTabbedLine(p, TextOf(header.text), marginStop, p.fonts[3]);
            p.device->Text(p.pageNumberX, p.position, Format("Page %d", p.pageNumber), p.fonts[0]);
            AdvanceBy(p, Trunc(2.5 * p.lineHeight));
            p.selectedFont = p.largeLine ? 2 : 0;
        } else {
            DrawTabbedLine(p, TextOf(header.text), marginStop, SelectedFont(p));
            AdvanceBy(p, p.lineHeight);
        }
    }
}

void PrintOneLine(PrintState& p, std::string_view text, std::span<const int32_t> stops)
{
    if (!Running(p))
        return;
    if (p.position == 0)
        BeginPageWithHeader(p);
    if (!PrintStartPage(p))
        return;
    DrawTabbedLine(p, text, stops, SelectedFont(p));
    AdvanceBy(p, p.largeLine ? Trunc(1.5 * p.lineHeight) : p.lineHeight);
    if (PageFullForLines(p)) {
        p.position = 0;
        PrintNewPage(p);
    }
    ResetFont(p);
}

}  // namespace

int PrintBegin(PrintState& p, PrinterChooser& printers)
{
    p.baseMargin = 45;
    p.leftMargin = 45;
    p.portrait = 1;
    std::unique_ptr<PrintDevice> device = printers.ChoosePrinter();
    if (!device)
        return 0;
    p.device = std::move(device);
    p.page = p.device->PageMetrics();
    p.portrait = p.page.portrait ? 1 : 0;
    p.jobFailed = 0;
    p.documentOpen = false;
    p.pageOpen = false;

    // The grid is that of the page turned upright.
    const int32_t horz = p.page.printableWidth;
    const int32_t across = p.portrait ? p.page.printableWidth : p.page.printableHeight;
    const int32_t down = p.portrait ? p.page.printableHeight : p.page.printableWidth;
    p.lineHeight = down / 66 + 1;
    p.blockLineHeight = down / 88 + 1;
    p.characterUnit = across / 80;
    p.pageScale = static_cast<float>(across / static_cast<double>(kPageUnits));

    p.pageNumberX = Saturate(int64_t{horz} - int64_t{7} * p.characterUnit);
    p.leftMargin = Trunc(p.baseMargin * static_cast<double>(p.pageScale));
    p.largeLine = 0;

    const double s = p.printScale;
    struct FontKind {
        int size;
        int weight;
        bool italic;
        bool fixedPitch;
    };
    constexpr FontKind kinds[kPrintFontCount] = {
        {14, 400, false, false}, {14, 400, true, false}, {21, 700, false, false},
        {21, 700, true, false},  {12, 400, false, true},
    };
    for (int i = 0; i < kPrintFontCount; ++i) {
        const FontKind& k = kinds[i];
        PrintFont& f = p.fonts[static_cast<std::size_t>(i)];
        f.face = "Arial";
        f.height = Trunc(s * k.size * static_cast<double>(p.pageScale));
        f.width = f.height / 2;
        f.weight = k.weight;
        f.italic = k.italic;
        f.fixedPitch = k.fixedPitch;
    }

    p.lineHeight = Saturate(int64_t{Trunc(p.lineHeight * s)} + Trunc(s * 6.0));
    p.blockLineHeight = Saturate(int64_t{Trunc(p.blockLineHeight * s)} + Trunc(s * 6.0));
    p.characterUnit = Trunc(p.characterUnit * s);

    p.selectedFont = 0;
    const PrintTextMetrics m = p.device->TextMetrics(p.fonts[0]);
    p.pageTop = 113;
    const int64_t textLine = int64_t{m.height} + m.externalLeading;
    const int64_t sheetDown = int64_t{p.page.physicalHeight} - p.page.physicalOffsetY;
    p.linesPerPage = textLine > 0 ? Saturate(sheetDown / textLine) : 66;
    return 1;
}

void PrintStartDocument(PrintState& p)
{
    p.jobFailed = 0;
    p.documentOpen = false;
    p.pageOpen = false;
    // A job always starts at the top of its first page, whatever the last
    // job left behind.
    p.position = 0;
    if (!p.device || !p.device->StartDocument("")) {
        p.jobFailed = 1;
    } else {
        p.documentOpen = true;
        if (!p.device->StartPage()) {
            p.jobFailed = 1;
        } else {
            p.pageOpen = true;
            p.selectedFont = 0;
        }
    }
    p.pageNumber = 1;
}

void PrintClearHeaders(PrintState& p)
{
    for (PrintHeaderLine& h : p.headerLines)
        h.used = 0;
}

void PrintSetHeaderLine(PrintState& p, int index, std::optional<std::string_view> text)
{
    if (index < 0 || index >= kPrintHeaderLineCount)
        return;
    PrintHeaderLine& h = p.headerLines[static_cast<std::size_t>(index)];
    if (!text) {
        h.used = 0;
        return;
    }
    SetText(h.text, *text);
    h.used = 1;
}

void PrintSetFlag(PrintState& p, uint8_t flag)
{
    p.flag = flag;
}

void PrintSelectFont(PrintState& p, int style)
{
    if (style < 0 || style >= kPrintFontCount)
        return;
    p.selectedFont = style;
    p.largeLine = style == 2 || style == 3 ? 1 : 0;
}

void PrintLine(PrintState& p, int count)
{
    if (!Running(p))
        return;
    if (p.position == 0) {
        BeginPageWithHeader(p);
    } else {
        for (int i = 0; i < count; ++i) {
            if (!PrintStartPage(p))
                return;
            p.device->Text(0, p.position, "      ", SelectedFont(p));
            AdvanceBy(p, p.lineHeight);
            if (PageFullForLines(p)) {
                p.position = 0;
                PrintNewPage(p);
            }
        }
    }
    ResetFont(p);
}

void PrintTabbedLine(PrintState& p, std::string_view text)
{
    const int32_t stops[1] = {p.leftMargin};
    PrintOneLine(p, text, stops);
}

void PrintColumns(PrintState& p, int count, const std::array<int32_t, 8>& stops, std::string_view text)
{
    // The left margin and the caller's stops, each scaled like the fonts.
    std::array<int32_t, 9> device{};
    device[0] = p.leftMargin;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const int32_t scaled = Trunc(stops[i] * static_cast<double>(p.printScale));
        device[i + 1] = Trunc(scaled * static_cast<double>(p.pageScale) + p.leftMargin);
    }
    const int used = count < 0 ? 0 : (count > 8 ? 8 : count);
    PrintOneLine(p, text, std::span<const int32_t>(device.data(), static_cast<std::size_t>(used) + 1));
}

void PrintTextBlock(PrintState& p, std::string_view text)
{
    if (!Running(p))
        return;
    const int32_t marginStop[1] = {p.leftMargin};
    std::string line;
    line.reserve(kBlockLineChars);
    auto printLine = [&]() {
        if (!PrintStartPage(p))
            return false;
        DrawTabbedLine(p, line, marginStop, SelectedFont(p));
        AdvanceBy(p, int64_t{p.blockLineHeight} + 2);
        if (PageFullForBlock(p)) {
            p.position = 0;
            PrintNewPage(p);
        }
        return true;
    };
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        const char c = end ? '\0' : text[i];
        const bool lineBreak = c == '\r' || c == '\n';
        if (!end && !lineBreak && line.size() < kBlockLineChars) {
            line += c;
            continue;
        }
        if (end || c == '\r' || line.size() == kBlockLineChars) {
            const bool full = line.size() == kBlockLineChars;
            if (!printLine())
                break;
            line.clear();
            // A character that did not fit starts the next line; a line break
            // that falls on a full line is that line's end.
            if (full && !end && !lineBreak)
                line += c;
        }
        // A line feed of its own is dropped.
    }
    ResetFont(p);
}

int32_t PrintTextBlockHeight(const PrintState& p, std::string_view text)
{
    if (!Running(p))
        return 0;
    int64_t height = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool last = i + 1 == text.size();
        if (c != '\r' && c != '\n' && !last && count < kBlockLineChars) {
            ++count;
        } else if (c == '\n' && !last && count < kBlockLineChars) {
            count = 0;
        } else {
            height += int64_t{p.lineHeight} + 2;
            count = 0;
        }
    }
    return Saturate(height + p.lineHeight);
}

void PrintEnsureRoomForBlock(PrintState& p, std::string_view text)
{
    const double needed = static_cast<double>(p.position) + PrintTextBlockHeight(p, text) +
                          4.0 * p.lineHeight + p.pageTop;
    if (needed > static_cast<double>(p.linesPerPage) * p.lineHeight) {
        p.position = 0;
        PrintNewPage(p);
    }
}

uint8_t PrintEnsureRoom(PrintState& p, int count)
{
    const int64_t needed = int64_t{p.position} + int64_t{count} * p.lineHeight + p.pageTop;
    if (needed > int64_t{p.linesPerPage} * p.lineHeight) {
        PrintNewPage(p);
        return 1;
    }
    return 0;
}

void PrintRule(PrintState& p)
{
    if (Running(p) && PrintStartPage(p)) {
        const int32_t width = p.page.printableWidth;
        const int32_t right = p.printScale < 1.0f ? Trunc(width * static_cast<double>(p.printScale) * 1.25) : width;
        p.device->Line(p.leftMargin, p.position, right, p.position, 2, kBlack);
    }
    AdvanceBy(p, p.lineHeight);
}

void PrintHalfRule(PrintState& p)
{
    if (Running(p) && PrintStartPage(p)) {
        const int32_t y = Saturate(int64_t{p.position} + 4);
        p.device->Line(p.leftMargin, y, p.page.printableWidth / 2, y, 2, kBlack);
    }
    AdvanceBy(p, p.lineHeight);
}

void PrintNewPage(PrintState& p)
{
    if (!Running(p))
        return;
    if (p.pageOpen) {
        p.device->EndPage();
        p.pageOpen = false;
    }
    p.pageNumber = static_cast<int16_t>(p.pageNumber + 1);
    p.position = 0;
    ResetFont(p);
}

bool PrintStartPage(PrintState& p)
{
    if (!Running(p))
        return false;
    if (p.pageOpen)
        return true;
    if (!p.device->StartPage()) {
        // A printer that refuses a page takes nothing more of this job.
        p.jobFailed = 1;
        return false;
    }
    p.pageOpen = true;
    return true;
}

void PrintEndDocument(PrintState& p)
{
    if (!Running(p))
        return;
    // A page the printout left open still goes to paper.
    if (p.pageOpen) {
        p.device->EndPage();
        p.pageOpen = false;
    }
    // A job that did not reach the printer or its file whole has failed.
    if (!p.device->EndDocument())
        p.jobFailed = 1;
    p.documentOpen = false;
}

void PrintEnd(PrintState& p)
{
    p.device.reset();
    p.documentOpen = false;
    p.pageOpen = false;
    p.largeLine = 0;
}

}  // namespace kettrel
