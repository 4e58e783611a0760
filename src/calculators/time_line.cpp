/*
 * Turns a TimeLine into the fixed-size .tml byte image and back, reads and writes such files
 * through the shared file helpers, builds the tab-separated list lines and prints the entries.
 * Encoding and decoding walk the same order: the count, each slot's stamp and comment, then the
 * file name. The two must change together. The text helpers serve both the window's list and the
 * printout, so the printed columns match what the list shows.
 */
#include "calculators/time_line.h"

#include <algorithm>

#include "base/clock.h"
#include "base/file_io.h"
#include "base/numeric.h"
#include "output/print_state.h"
#include "output/printing.h"

namespace kettrel {

namespace {

// Used by TimeLineElapsed to fold a span of seconds onto a single day.
constexpr int32_t kSecondsPerDay = 24 * 60 * 60;

std::string Hms(int32_t hour, int32_t minute, int32_t second)
{
    return Format("%02d:%02d:%02d", hour, minute, second);
}

// Clamps the count to 0..kTimeLineSlots so that a count outside the table never indexes past
// `entries`; for example, -3 gives 0 and 300 gives 250.
std::size_t UsedSlots(const TimeLine& line)
{
    return static_cast<std::size_t>(std::clamp<int32_t>(line.count, 0, static_cast<int32_t>(kTimeLineSlots)));
}

void PrintHeadings(PrintState& print)
{
    // Two stops make three columns; the array's unused places stay zero.
    constexpr std::array<int32_t, 8> kStops = {70, 140};
    PrintSelectFont(print, 1);
    PrintColumns(print, 2, kStops, "Actual\tStop");
    PrintSelectFont(print, 1);
    PrintColumns(print, 2, kStops, "Time\tWatch\tComment");
    PrintRule(print);
}

}  // namespace

void ClearTimeLine(TimeLine& line)
{
    line.count = 0;
    // Every slot is reset, not only the count, so a later encode writes zero stamps and empty
    // comments into the unused slots.
    line.entries.fill(TimeLineEntry{});
}

std::vector<uint8_t> EncodeTimeLineFile(const TimeLine& line)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(kTimeLineFileSize);
    ByteWriter out(bytes);
    out.I32(line.count);
    // Every slot is written whatever the count, which keeps each file exactly kTimeLineFileSize
    // bytes: 4 + 250 × 1046 + 255.
    for (const TimeLineEntry& entry : line.entries) {
        out.I32(entry.stamp);
        out.Bytes(entry.comment);
    }
    out.Bytes(line.fileName);
    return bytes;
}

bool DecodeTimeLineFile(std::span<const uint8_t> bytes, TimeLine& line)
{
    // Both checks come before anything is stored into `line`, so a refused file leaves it as it
    // was.
    if (bytes.size() != kTimeLineFileSize)
        return false;
    ByteReader in(bytes);
    const int32_t count = in.I32();
    if (count < 0 || count > static_cast<int32_t>(kTimeLineSlots))
        return false;
    line.count = count;
    for (TimeLineEntry& entry : line.entries) {
        entry.stamp = in.I32();
        in.Bytes(entry.comment);
    }
    in.Bytes(line.fileName);
    return true;
}

TimeLineRead ReadTimeLineFile(const std::string& path, TimeLine& line, FileVersion& version)
{
    const auto bytes = ReadWholeFile(path, kTimeLineFileSize, version);
    // No bytes back is reported as NotOpened; bytes that fail decoding are reported as Refused.
    if (!bytes)
        return TimeLineRead::NotOpened;
    return DecodeTimeLineFile(*bytes, line) ? TimeLineRead::Read : TimeLineRead::Refused;
}

FileSave WriteTimeLineFile(const std::string& path, const TimeLine& line, const FileVersion* expected,
                           FileVersion* written)
{
    return WriteFileSafely(path, EncodeTimeLineFile(line), expected, written);
}

std::string TimeLineClock(int32_t stamp)
{
    const LocalDateTime local = LocalTimeAt(stamp);
    return Hms(local.hour, local.minute, local.second);
}

std::string TimeLineElapsed(int64_t seconds)
{
    // Also a clock set back shows a time of day, as the seconds before
    // midnight.
    const auto ofDay = static_cast<int32_t>(((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay);
    // For example, -30 folds to 86370 and shows "23:59:30", and 90061 folds to 3661 and shows
    // "01:01:01".
    return Hms(ofDay / 3600, ofDay / 60 % 60, ofDay % 60);
}

std::string TimeLineEntryLine(const TimeLine& line, std::size_t slot)
{
    const TimeLineEntry& entry = line.entries[slot];
    // Slot 0 is the start, so it shows zero. Other slots subtract in 64 bits because stamps read
    // from a file can be any int32 values.
    const std::string since = slot == 0 ? "00:00:00" : TimeLineElapsed(int64_t{entry.stamp} - line.entries[0].stamp);
    return TimeLineClock(entry.stamp) + '\t' + since + '\t' + std::string(TextOf(entry.comment));
}

std::string TimeLineRunningLine(int32_t now, int32_t start)
{
    return TimeLineClock(now) + '\t' + TimeLineElapsed(int64_t{now} - start);
}

std::string TimeLineFreshRunningLine(int32_t now, int32_t start)
{
    // Shows zero in the clock column and ends with a tab for the still-empty comment column.
    return "00:00:00\t" + TimeLineElapsed(int64_t{now} - start) + '\t';
}

void PrintTimeLine(PrintState& print, PrinterChooser& printers, const TimeLine& line)
{
    // A zero from PrintBegin means the printer dialog was cancelled; no document is started.
    if (PrintBegin(print, printers) == 0)
        return;
    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, "Kettrel Time Line Detail");
    for (const int header : {1, 2, 3, 4})
        PrintSetHeaderLine(print, header, "");
    PrintLine(print, 1);
    PrintHeadings(print);
    constexpr std::array<int32_t, 8> kStops = {70, 140};
    // Uses UsedSlots rather than count, so a count above the table still prints at most 250 lines.
    for (std::size_t i = 0; i < UsedSlots(line); ++i) {
        // A line can also end its page itself where the sheet is shorter
        // than the line grid; the next page gets its headings too.
        const bool pageEnded = PrintEnsureRoom(print, 2) != 0;
        // Headings repeat when PrintEnsureRoom has ended a page, and also when the position is
        // back at 0 on a job still going, that is, at the top of a fresh page.
        if (pageEnded || (print.position == 0 && !print.jobFailed)) {
            PrintLine(print, 1);
            PrintHeadings(print);
        }
        PrintSelectFont(print, 4);
        PrintColumns(print, 2, kStops, TimeLineEntryLine(line, i));
    }
    PrintLine(print, 1);
    // The closing order is page, document, then the print job.
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
}

}  // namespace kettrel
