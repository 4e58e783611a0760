/*
 * Implements a printer for tests that records instead of printing. StartDocument, StartPage,
 * EndPage and EndDocument move two flags, inDocument_ and inPage_, and every call made out of
 * order adds a sentence to the recording's problems. Each drawing call first moves any pending
 * canvas drawings onto the page. It then appends a structured record and a readable log line to
 * the last page of the last document, so the log keeps the true order of operations. Text is
 * measured from the font alone, with no real glyphs. The free functions at the end read recorded
 * pages back as printed lines or boxes for assertions.
 */
#include "support/recording_print_device.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>

namespace kettrel::testing {

namespace {

// Formats a colour word as "#rrggbb" from its red, green and blue parts, two lowercase hex digits
// each.
std::string Colour(uint32_t word)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(word), GreenOf(word), BlueOf(word));
    return text;
}

// Wraps text in double quotes for the log, escaping quotes and backslashes with a backslash and
// writing each control character below 0x20 as \xNN, so a recorded line never breaks across log
// lines.
std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += code;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

const char* OpName(CanvasOp op)
{
    switch (op) {
    case CanvasOp::Line: return "line";
    case CanvasOp::Polyline: return "polyline";
    case CanvasOp::Rectangle: return "rectangle";
    case CanvasOp::FillRectangle: return "fill";
    case CanvasOp::Ellipse: return "ellipse";
    case CanvasOp::Polygon: return "polygon";
    case CanvasOp::Text: return "text";
    case CanvasOp::DrawPixels: return "pixels";
    }
    return "?";
}

// Writes a canvas drawing as "canvas <op>" followed by every point as x,y; only text drawings add
// their quoted text.
std::string DrawingLine(const RecordedDrawing& d)
{
    std::string line = std::string("canvas ") + OpName(d.op);
    for (const CanvasPoint& p : d.points)
        line += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    if (d.op == CanvasOp::Text)
        line += " " + Quoted(d.text);
    return line;
}

// The advance of every character: the font's own width, or 2/5 of its height when the width is
// zero or negative. For example, height 105 with width 0 gives 42. The product is taken in 64
// bits.
int64_t AverageWidth(const PrintFont& font)
{
    return font.width > 0 ? font.width : int64_t{font.height} * 2 / 5;
}

}  // namespace

// Weight 400 adds nothing, 700 or more adds " bold", and any other weight adds " weight" with the
// number joined on, so 300 gives "Arial 105x52 weight300".
std::string FontName(const PrintFont& font)
{
    std::string name = font.face + " " + std::to_string(font.height) + "x" + std::to_string(font.width);
    if (font.weight != 400)
        name += font.weight >= 700 ? " bold" : " weight" + std::to_string(font.weight);
    if (font.italic)
        name += " italic";
    if (font.fixedPitch)
        name += " fixed";
    return name;
}

// A linear search, so a text printed twice returns its earliest run.
const RecordedText* RecordedPage::FindText(std::string_view text) const
{
    for (const RecordedText& t : texts) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

std::vector<std::string> RecordedPage::Texts() const
{
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const RecordedText& t : texts)
        out.push_back(t.text);
    return out;
}

// Page numbers in the log count from 1 within each document. A document still open when Log runs
// is marked "document not ended". All problems follow every document, so they are not interleaved
// with the operations that caused them.
std::string PrintRecording::Log() const
{
    std::string out;
    for (const RecordedDocument& d : documents) {
        out += "document " + Quoted(d.name) + "\n";
        for (std::size_t i = 0; i < d.pages.size(); ++i) {
            out += "page " + std::to_string(i + 1) + "\n";
            for (const std::string& line : d.pages[i].log)
                out += "  " + line + "\n";
        }
        out += d.ended ? "end document\n" : "document not ended\n";
    }
    for (const std::string& p : problems)
        out += "problem: " + p + "\n";
    return out;
}

PrintPageMetrics RecordingPrintDevice::PortraitPage()
{
    PrintPageMetrics m;
    m.printableWidth = 4800;
    m.printableHeight = 6600;
    m.physicalWidth = 4800;
    m.physicalHeight = 6600;
    m.dotsPerInchX = 600;
    m.dotsPerInchY = 600;
    m.portrait = true;
    return m;
}

// Swaps both sizes so the printable area stays the whole sheet, now 6600 wide and 4800 high.
PrintPageMetrics RecordingPrintDevice::LandscapePage()
{
    PrintPageMetrics m = PortraitPage();
    std::swap(m.printableWidth, m.printableHeight);
    std::swap(m.physicalWidth, m.physicalHeight);
    m.portrait = false;
    return m;
}

RecordingPrintDevice::RecordingPrintDevice(PrintRecording& recording, PrintPageMetrics page)
    : recording_(recording), page_(page)
{
}

PrintTextMetrics RecordingPrintDevice::TextMetrics(const PrintFont& font)
{
    // The cell is the font height and the external leading is height / 32 with integer division,
    // so a height of 100 gives a leading of 3.
    return PrintTextMetrics{font.height, font.height / 32, static_cast<int32_t>(AverageWidth(font))};
}

int32_t RecordingPrintDevice::TextWidth(const PrintFont& font, std::string_view text)
{
    // A run is as wide as its byte count times the average width. For example, 5 bytes at width 52
    // give 260. The 64-bit product is clamped to the int32 range before narrowing.
    const int64_t width = static_cast<int64_t>(text.size()) * AverageWidth(font);
    return static_cast<int32_t>(std::clamp<int64_t>(width, INT32_MIN, INT32_MAX));
}

bool RecordingPrintDevice::StartDocument(std::string_view name)
{
    // A refused document leaves no record at all.
    if (refuseDocument)
        return false;
    // A nested start is noted but still accepted: a fresh document is appended and any open page
    // is dropped.
    if (inDocument_)
        recording_.problems.push_back("document started inside a document");
    inDocument_ = true;
    inPage_ = false;
    recording_.documents.push_back(RecordedDocument{std::string(name), {}, false});
    return true;
}

bool RecordingPrintDevice::StartPage()
{
    if (!inDocument_) {
        recording_.problems.push_back("page started outside a document");
        return false;
    }
    // A second start is noted and reported as success without adding a page, so later drawings go
    // to the page already open.
    if (inPage_) {
        recording_.problems.push_back("page started inside a page");
        return true;
    }
    std::vector<RecordedPage>& pages = recording_.documents.back().pages;
    // Counts the page about to be made: with refusePagesFrom 2, the first page (size 0, 0 + 1 < 2)
    // is made and the second (size 1, 1 + 1 >= 2) is refused.
    if (refusePagesFrom > 0 && static_cast<int>(pages.size()) + 1 >= refusePagesFrom)
        return false;
    pages.emplace_back();
    inPage_ = true;
    return true;
}

// Lets the canvas keep a drawing only while a page is open; any other drawing is dropped and noted
// as a problem.
bool RecordingPrintDevice::PageDrawings::Keeping() const
{
    if (!device_.inPage_) {
        device_.recording_.problems.push_back("canvas drawing outside a page");
        return false;
    }
    return true;
}

int32_t RecordingPrintDevice::PageDrawings::TextWidth(std::string_view text)
{
    const CanvasFont& f = CurrentFont();
    // Converts the canvas font to a PrintFont that is never fixed pitch, so canvas text measures
    // exactly as the device's own text does.
    return device_.TextWidth(PrintFont{f.face, f.height, f.width, f.weight, f.italic, false}, text);
}

void RecordingPrintDevice::TakeCanvasDrawings()
{
    // With no page open the pending drawings are left on the canvas rather than discarded.
    if (canvas_.drawings.empty() || !inPage_)
        return;
    RecordedPage& page = recording_.documents.back().pages.back();
    // Each drawing is logged before it is moved, because DrawingLine reads its points and text.
    for (RecordedDrawing& d : canvas_.drawings) {
        page.log.push_back(DrawingLine(d));
        page.drawings.push_back(std::move(d));
    }
    canvas_.drawings.clear();
}

bool RecordingPrintDevice::EndPage()
{
    // Pending canvas drawings go onto the page before it closes, otherwise they would be lost or
    // land on the next page.
    TakeCanvasDrawings();
    if (!inPage_) {
        recording_.problems.push_back("page ended that was not started");
        return false;
    }
    inPage_ = false;
    return true;
}

bool RecordingPrintDevice::EndDocument()
{
    // Flushes pending canvas drawings first, in case EndPage was never called.
    TakeCanvasDrawings();
    if (!inDocument_) {
        recording_.problems.push_back("document ended that was not started");
        return false;
    }
    // Ending with a page still open is noted, but the document still ends and the page is closed
    // with it.
    if (inPage_)
        recording_.problems.push_back("document ended inside a page");
    inDocument_ = false;
    inPage_ = false;
    recording_.documents.back().ended = true;
    return true;
}

RecordedPage* RecordingPrintDevice::Page(const char* operation)
{
    // Every direct operation flushes the canvas first, so canvas drawings appear in the log ahead
    // of anything drawn directly after them.
    TakeCanvasDrawings();
    if (!inPage_) {
        recording_.problems.push_back(std::string(operation) + " outside a page");
        return nullptr;
    }
    return &recording_.documents.back().pages.back();
}

void RecordingPrintDevice::Text(int32_t x, int32_t y, std::string_view text, const PrintFont& font)
{
    if (RecordedPage* page = Page("text")) {
        page->texts.push_back(RecordedText{x, y, std::string(text), font});
        page->log.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " " + FontName(font) + " " +
                            Quoted(text));
    }
}

void RecordingPrintDevice::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, uint32_t colour)
{
    if (RecordedPage* page = Page("line")) {
        page->lines.push_back(RecordedLine{x1, y1, x2, y2, width, colour});
        page->log.push_back("line " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) +
                            "," + std::to_string(y2) + " width " + std::to_string(width) + " " + Colour(colour));
    }
}

void RecordingPrintDevice::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t penWidth,
                                     uint32_t penColour, uint32_t fillColour)
{
    if (RecordedPage* page = Page("rectangle")) {
        page->rectangles.push_back(RecordedRectangle{left, top, right, bottom, penWidth, penColour, fillColour});
        page->log.push_back("rectangle " + std::to_string(left) + "," + std::to_string(top) + " " +
                            std::to_string(right) + "," + std::to_string(bottom) + " pen " +
                            std::to_string(penWidth) + " " + Colour(penColour) + " fill " + Colour(fillColour));
    }
}

// Records only the target rectangle and the source image's size, never its pixels.
void RecordingPrintDevice::Bitmap(int32_t x, int32_t y, int32_t width, int32_t height, const RgbImage& image)
{
    if (RecordedPage* page = Page("bitmap")) {
        page->bitmaps.push_back(RecordedBitmap{x, y, width, height, image.width, image.height});
        page->log.push_back("bitmap " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) +
                            "x" + std::to_string(height) + " from " + std::to_string(image.width) + "x" +
                            std::to_string(image.height));
    }
}

std::unique_ptr<PrintDevice> RecordingPrinterChooser::ChoosePrinter()
{
    // Counts every dialog, including cancelled ones, so a test can check how often printing asked
    // for a printer.
    ++dialogs;
    if (cancel)
        return nullptr;
    // Every device shares the chooser's one recording, so several print jobs append documents to
    // the same record.
    auto device = std::make_unique<RecordingPrintDevice>(recording, page);
    device->refuseDocument = refuseDocument;
    device->refusePagesFrom = refusePagesFrom;
    return device;
}

const std::vector<RecordedPage>& RecordingPrinterChooser::Pages() const
{
    // A static empty vector lets the returned reference stay valid when nothing has been started.
    static const std::vector<RecordedPage> none;
    return recording.documents.empty() ? none : recording.documents.back().pages;
}

std::vector<std::string> PrintedLines(const RecordingPrinterChooser& printers)
{
    std::vector<std::string> lines;
    for (const RecordedPage& page : printers.Pages()) {
        if (page.texts.empty())
            continue;
        // The first run's height is taken as the running header, and every run at that height is
        // skipped, including any later run at the same height.
        const int32_t header = page.texts.front().y;
        std::map<int32_t, std::string> byHeight;
        for (const RecordedText& text : page.texts) {
            if (text.y == header)
                continue;
            // The map entry is created before the blank check, so a height holding only blank runs
            // still yields an empty line. The map orders lines from the top of the page down.
            std::string& line = byHeight[text.y];
            if (text.text.find_first_not_of(' ') == std::string::npos)
                continue;
            if (!line.empty())
                line += '\t';
            line += text.text;
        }
        for (auto& [y, line] : byHeight)
            lines.push_back(line);
    }
    return lines;
}

std::string LastRunOfLine(const RecordingPrinterChooser& printers, std::string_view start)
{
    for (const std::string& line : PrintedLines(printers))
        if (line.rfind(start, 0) == 0)
            return line.substr(line.rfind('\t') + 1);
    return {};
}

std::vector<PageTextBox> PageTextBoxes(const RecordedPage& page, PrintDevice& measure)
{
    const auto blank = [](const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; };
    std::vector<PageTextBox> boxes;
    for (const RecordedText& t : page.texts) {
        if (blank(t.text))
            continue;
        // Device text gets its height from TextMetrics, and both kinds of run get their width from
        // measure's TextWidth. Right and bottom are summed in 64 bits so a run near the int32
        // limit cannot overflow.
        boxes.push_back({t.text, t.x, t.y, int64_t{t.x} + measure.TextWidth(t.font, t.text),
                         int64_t{t.y} + measure.TextMetrics(t.font).height, false});
    }
    for (const RecordedDrawing& d : page.drawings) {
        // A canvas text drawing without points has no position and is skipped like a blank one.
        if (d.op != CanvasOp::Text || d.points.empty() || blank(d.text))
            continue;
        const PrintFont font{d.font.face, d.font.height, d.font.width, d.font.weight, d.font.italic, false};
        const CanvasPoint at = d.points[0];
        boxes.push_back({d.text, at.x, at.y, int64_t{at.x} + measure.TextWidth(font, d.text),
                         int64_t{at.y} + d.font.height, true});
    }
    return boxes;
}

}  // namespace kettrel::testing
