#include "output/printing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "base/tab_stops.h"
#include "base/word_wrap.h"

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

// One run of text placed on a line: where it starts and the font it is
// printed in (narrowed where its column is tight).
struct PlacedRun {
    int32_t x = 0;
    std::string text;
    PrintFont font;
};

// The lines one row of text takes: a row whose runs all fit has one.
using RowLines = std::vector<std::vector<PlacedRun>>;

// The font a run is printed in to end within `room`: its own, or one
// narrowed just enough, though never below two thirds of its width, which
// would no longer read. `width` is the run's width in the font given and
// becomes its width in the font answered.
PrintFont FontEndingInside(PrintState& p, int64_t room, std::string_view run, const PrintFont& font, int32_t& width)
{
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

// A run as wide as `room` at most: narrowed, and where that is not enough
// cut with an ellipsis, as the screen lists show a piece too long for its
// column.
PlacedRun RunInside(PrintState& p, int64_t x, int64_t room, std::string_view run, const PrintFont& font)
{
    int32_t width = p.device->TextWidth(font, run);
    PlacedRun placed{Saturate(x), std::string(run), FontEndingInside(p, room, run, font, width)};
    if (width <= room || room <= 0)
        return placed;
    constexpr char kEllipsis = '\x85';
    std::string cut(run);
    while (!cut.empty()) {
        cut.pop_back();
        const std::string shown = cut + kEllipsis;
        if (p.device->TextWidth(placed.font, shown) <= room || cut.empty()) {
            placed.text = shown;
            break;
        }
    }
    return placed;
}

// Half an average character between a column's text and the next column.
int32_t ColumnGap(PrintState& p, const PrintFont& font)
{
    return std::max(1, p.device->TextMetrics(font).averageCharWidth / 2);
}

// Text with tabs, laid out from x 0 on the tab stops given, each run in its
// own column: it ends before the next column's stop (the last column at
// `lineEnd`), so a long run never pushes the runs after it out from under
// their headings. A run too wide for its column (and the empty columns after
// it) is narrowed; when even that does not fit it goes on over the
// following lines, broken between words.
RowLines LayOutRow(PrintState& p, std::string_view text, std::span<const int32_t> stops, const PrintFont& font,
                   int64_t lineEnd)
{
    std::vector<std::string_view> pieces;
    std::vector<int> widths;
    for (std::size_t i = 0;;) {
        const std::size_t end = std::min(text.find('\t', i), text.size());
        pieces.push_back(text.substr(i, end - i));
        widths.push_back(p.device->TextWidth(font, pieces.back()));
        if (end == text.size())
            break;
        i = end + 1;
    }
    const std::vector<int> stopsShown(stops.begin(), stops.end());
    // In 64 bits: a device may report any width for a font.
    const int interval = static_cast<int>(std::clamp<int64_t>(
        int64_t{8} * p.device->TextMetrics(font).averageCharWidth, 1, std::numeric_limits<int>::max()));
    const int end = static_cast<int>(std::clamp<int64_t>(lineEnd, 0, std::numeric_limits<int>::max()));
    const std::vector<TabbedCell> cells = TabbedCells(widths, stopsShown, interval, ColumnGap(p, font), end);

    RowLines lines(1);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        if (piece.empty())
            continue;
        // A run reaches over the empty columns after it, as a label runs on
        // to the figure two tabs along.
        TabbedCell cell = cells[i];
        std::size_t next = i + 1;
        while (next < pieces.size() && pieces[next].empty())
            ++next;
        if (next == pieces.size())
            cell.room = std::max(cell.room, end - cell.start);
        else if (next > i + 1)
            cell.room = std::max(cell.room, cells[next].start - ColumnGap(p, font) - cell.start);
        int32_t width = widths[i];
        std::vector<std::string_view> parts{piece};
        if (width > cell.room) {
            FontEndingInside(p, cell.room, piece, font, width);
            if (width > cell.room) {
                parts = WrapAtBlanks(piece, [&](std::string_view line) {
                    return p.device->TextWidth(font, line) <= cell.room;
                });
            }
        }
        if (lines.size() < parts.size())
            lines.resize(parts.size());
        for (std::size_t line = 0; line < parts.size(); ++line)
            lines[line].push_back(RunInside(p, cell.start, cell.room, parts[line], font));
    }
    return lines;
}

void DrawRowLine(PrintState& p, int32_t y, const std::vector<PlacedRun>& line)
{
    for (const PlacedRun& run : line)
        p.device->Text(run.x, y, run.text, run.font);
}

// The row from the left margin: a leading tab goes to the first stop.
RowLines LayOutLine(PrintState& p, std::string_view text, std::span<const int32_t> stops, const PrintFont& font,
                    int64_t lineEnd)
{
    std::string line;
    line.reserve(text.size() + 1);
    line += '\t';
    line += text;
    return LayOutRow(p, line, stops, font, lineEnd);
}

// Calls `each` with the text between carriage returns, line feeds left
// out, until it answers false.
template <typename Each>
void ForEachParagraph(std::string_view text, Each each)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\r', start), text.size());
        std::string paragraph;
        for (const char c : text.substr(start, end - start)) {
            if (c != '\n')
                paragraph += c;
        }
        if (!each(std::string_view(paragraph)) || end == text.size())
            return;
        start = end + 1;
    }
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
            PrintPageTitle(p, TextOf(header.text));
            p.selectedFont = p.largeLine ? 2 : 0;
        } else {
            for (const auto& line : LayOutLine(p, TextOf(header.text), marginStop, SelectedFont(p),
                                               p.page.printableWidth)) {
                DrawRowLine(p, p.position, line);
                AdvanceBy(p, p.lineHeight);
            }
        }
    }
}

// Whether a row of `count` lines, `step` apart, fits from the current
// position to the page's last line.
bool RowFits(const PrintState& p, std::size_t count, int64_t step)
{
    PrintState after;
    after.position = Saturate(int64_t{p.position} + static_cast<int64_t>(count - 1) * step);
    after.pageTop = p.pageTop;
    after.linesPerPage = p.linesPerPage;
    after.lineHeight = p.lineHeight;
    after.page = p.page;
    return !PageFullForLines(after);
}

void PrintOneLine(PrintState& p, std::string_view text, std::span<const int32_t> stops)
{
    if (!Running(p))
        return;
    bool pageBegun = false;
    if (p.position == 0) {
        BeginPageWithHeader(p);
        pageBegun = true;
    }
    if (!PrintStartPage(p))
        return;
    const PrintFont font = SelectedFont(p);
    const int64_t step = p.largeLine ? Trunc(1.5 * p.lineHeight) : p.lineHeight;
    const RowLines lines = LayOutLine(p, text, stops, font, p.page.printableWidth);
    // A row that wraps goes whole onto the next page rather than split
    // across the page end, unless it has a fresh page already.
    if (lines.size() > 1 && !pageBegun && !RowFits(p, lines.size(), step)) {
        p.position = 0;
        PrintNewPage(p);
        BeginPageWithHeader(p);
        if (!PrintStartPage(p))
            return;
    }
    for (const auto& line : lines) {
        if (p.position == 0) {
            BeginPageWithHeader(p);
            if (!PrintStartPage(p))
                return;
        }
        DrawRowLine(p, p.position, line);
        AdvanceBy(p, step);
        if (PageFullForLines(p)) {
            p.position = 0;
            PrintNewPage(p);
        }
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
    const PrintFont font = SelectedFont(p);
    auto printLine = [&](std::string_view line) {
        if (!PrintStartPage(p))
            return false;
        for (const auto& shown : LayOutLine(p, line, marginStop, font, p.page.printableWidth))
            DrawRowLine(p, p.position, shown);
        AdvanceBy(p, int64_t{p.blockLineHeight} + 2);
        if (PageFullForBlock(p)) {
            p.position = 0;
            PrintNewPage(p);
        }
        return true;
    };
    // The text between returns is broken between words into lines of at
    // most the block's count of characters, and a longer word by that count.
    auto fits = [](std::string_view line) { return line.size() <= kBlockLineChars; };
    ForEachParagraph(text, [&](std::string_view paragraph) {
        for (std::string_view line : WrapAtBlanks(paragraph, fits)) {
            do {
                if (!printLine(line.substr(0, kBlockLineChars)))
                    return false;
                line.remove_prefix(std::min(line.size(), kBlockLineChars));
            } while (!line.empty());
        }
        return true;
    });
    ResetFont(p);
}

void PrintTextLines(PrintState& p, std::string_view text)
{
    ForEachParagraph(text, [&](std::string_view line) {
        PrintTabbedLine(p, line);
        return Running(p);
    });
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

void PrintPageTitle(PrintState& p, std::string_view title)
{
    if (!Running(p) || !p.pageOpen)
        return;
    const int32_t marginStop[1] = {p.leftMargin};
    const PrintFont& font = p.fonts[3];
    const RowLines lines =
        LayOutLine(p, title, marginStop, font, int64_t{p.pageNumberX} - ColumnGap(p, font));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            AdvanceBy(p, Trunc(1.5 * p.lineHeight));
        DrawRowLine(p, p.position, lines[i]);
        if (i == 0)
            p.device->Text(p.pageNumberX, p.position, Format("Page %d", p.pageNumber), p.fonts[0]);
    }
    AdvanceBy(p, Trunc(2.5 * p.lineHeight));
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
