/*
 * Tests the time line's parts that work without a window: the text of entries and running lines,
 * the fixed-size binary file, and the printout. Sample builds lines whose comment buffers hold 'x'
 * bytes after their terminator, so the byte-for-byte round trips also cover those leftover bytes.
 * Runs and Columns reduce a recorded page and a list line to lists of strings that can be compared
 * directly. The file checks read decoding failures as leaving the target line unchanged. The print
 * checks require the headings at the top of every page.
 */
#include "calculators/time_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/file_io.h"
#include "output/print_state.h"
#include "support/recording_print_device.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using ::testing::IsEmpty;
using testing::RecordingPrinterChooser;

// A time line of `count` entries a minute and a half apart, each comment
// with bytes after its NUL as an older comment would leave them.
TimeLine Sample(int32_t count, int32_t firstStamp = 1700000000)
{
    // Stamps are 90 s apart, so entry i lies i × 90 s after the first. Filling with 'x' before
    // SetText leaves 'x' bytes after each comment's end.
    TimeLine line;
    line.count = count;
    for (int32_t i = 0; i < count; ++i) {
        TimeLineEntry& entry = line.entries[static_cast<std::size_t>(i)];
        entry.stamp = firstStamp + i * 90;
        entry.comment.fill('x');
        SetText(entry.comment, "step " + std::to_string(i));
    }
    // A file name is set so the encoded file carries a name at its end, checked at offset 261504
    // below.
    SetText(line.fileName, "/home/brewer/day.tml");
    return line;
}

TEST(TimeLineTextTest, ElapsedTimesAreHoursMinutesSecondsOfOneDay)
{
    // Elapsed times are taken modulo one day. 86,405 s wraps to 00:00:05, and -1 wraps forward to
    // 23:59:59.
    const std::map<int32_t, std::string> cases = {
        {0, "00:00:00"},      {5, "00:00:05"},         {5415, "01:30:15"},
        {86399, "23:59:59"},  {86400 + 5, "00:00:05"}, {-1, "23:59:59"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeLineElapsed(seconds), text) << seconds;
}

TEST(TimeLineTextTest, LinesShowTheLocalClockTheTimeSinceTheFirstEntryAndTheComment)
{
    const TimeLine line = Sample(3);
    const std::string first = TimeLineClock(line.entries[0].stamp);
    EXPECT_EQ(TimeLineEntryLine(line, 0), first + "\t00:00:00\tstep 0");
    // Entry 2 is 180 s after entry 0, shown as 00:03:00.
    EXPECT_EQ(TimeLineEntryLine(line, 2), TimeLineClock(line.entries[2].stamp) + "\t00:03:00\tstep 2");
    EXPECT_EQ(TimeLineRunningLine(line.entries[0].stamp + 5, line.entries[0].stamp), TimeLineClock(line.entries[0].stamp + 5) + "\t00:00:05");
    // A fresh running line shows 00:00:00 as its clock. The 3600 s since the first entry show as
    // 01:00:00, followed by an empty comment column.
    EXPECT_EQ(TimeLineFreshRunningLine(1000 + 3600, 1000), "00:00:00\t01:00:00\t");

    const LocalDateTime local = LocalTimeAt(line.entries[0].stamp);
    char expected[16];
    // The clock column is the local time of the stamp as hh:mm:ss.
    std::snprintf(expected, sizeof expected, "%02d:%02d:%02d", local.hour, local.minute, local.second);
    EXPECT_EQ(first, expected);
}

// A file's stamps may lie further apart than 32 bits can count.
TEST(TimeLineTextTest, StampsFarApartShowTheirWholeDifference)
{
    TimeLine written = Sample(2);
    written.entries[0].stamp = INT_MIN;
    written.entries[1].stamp = INT_MAX;
    TimeLine line;
    // The extreme stamps pass through encode and decode, so the file keeps the full 32-bit range.
    ASSERT_TRUE(DecodeTimeLineFile(EncodeTimeLineFile(written), line));
    // INT_MAX - INT_MIN = 4,294,967,295 s, 49,710 days of 86,400 s and
    // 23,295 s: 6 h 28 min 15 s.
    EXPECT_EQ(TimeLineEntryLine(line, 1), TimeLineClock(INT_MAX) + "\t06:28:15\tstep 1");
    // Back the other way: 86,400 - 23,295 = 63,105 s, 17 h 31 min 45 s.
    EXPECT_EQ(TimeLineRunningLine(INT_MIN, INT_MAX), TimeLineClock(INT_MIN) + "\t17:31:45");
    // The fresh running line uses the same wide difference and wraps it to 06:28:15.
    EXPECT_EQ(TimeLineFreshRunningLine(INT_MAX, INT_MIN), "00:00:00\t06:28:15\t");
}

TEST(TimeLineFileTest, AFileHasItsFixedSizeAndRoundTripsByteForByte)
{
    FileVersion version;
    const TimeLine line = Sample(4);
    const std::vector<uint8_t> bytes = EncodeTimeLineFile(line);
    ASSERT_EQ(bytes.size(), 261759u);
    // The count comes first: the byte at offset 0 holds 4.
    EXPECT_EQ(bytes[0], 4);
    // Slot 1's stamp right after slot 0's 1046 bytes, the name at the end.
    EXPECT_EQ(bytes[4 + 1046] | bytes[4 + 1046 + 1] << 8, (1700000000 + 90) & 0xFFFF);
    // The name starts at 4 + 250 × 1046 = 261504, after 250 slots. This matches a count of 250
    // being accepted below.
    EXPECT_EQ(bytes[261504], '/');

    TimeLine read;
    ASSERT_TRUE(DecodeTimeLineFile(bytes, read));
    EXPECT_EQ(read.count, 4);
    // Re-encoding the decoded line reproduces every byte, including the 'x' padding.
    EXPECT_EQ(EncodeTimeLineFile(read), bytes);

    testing::TempFolder folder;
    const std::string path = folder.File("day.tml");
    // Writing to a path and reading it back gives the same size and the same bytes.
    ASSERT_EQ(WriteTimeLineFile(path, line, nullptr, nullptr), FileSave::Saved);
    EXPECT_EQ(ReadWholeFile(path)->size(), 261759u);
    TimeLine loaded;
    ASSERT_EQ(ReadTimeLineFile(path, loaded, version), TimeLineRead::Read);
    EXPECT_EQ(EncodeTimeLineFile(loaded), bytes);
}

TEST(TimeLineFileTest, AFileOfAnotherLengthOrCountIsRefusedAndNothingChanges)
{
    FileVersion version;
    const std::vector<uint8_t> good = EncodeTimeLineFile(Sample(2));
    // Four refused variants are built. cut is one byte short and longer is one byte over. count300
    // writes 300 low byte first. negative sets the top byte of the 32-bit count.
    std::vector<uint8_t> cut(good.begin(), good.end() - 1);
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    std::vector<uint8_t> count300 = good;
    count300[0] = 300 & 0xFF;
    count300[1] = 300 >> 8;
    std::vector<uint8_t> negative = good;
    negative[3] = 0xFF;
    std::vector<uint8_t> full = good;
    // 250 is accepted, one count beyond what recording fills.
    full[0] = 250;

    const TimeLine before = Sample(3);
    // Each refused decode leaves the target line's encoding exactly as it was.
    for (const auto* bytes : {&cut, &longer, &count300, &negative}) {
        TimeLine line = before;
        EXPECT_FALSE(DecodeTimeLineFile(*bytes, line));
        EXPECT_EQ(EncodeTimeLineFile(line), EncodeTimeLineFile(before));
    }
    TimeLine line;
    EXPECT_TRUE(DecodeTimeLineFile(full, line));
    EXPECT_EQ(line.count, 250);

    testing::TempFolder folder;
    ASSERT_TRUE(WriteFileSafely(folder.File("cut.tml"), cut));
    TimeLine kept = before;
    // A short file is Refused, while a missing file is NotOpened. Neither changes the line passed
    // in.
    EXPECT_EQ(ReadTimeLineFile(folder.File("cut.tml"), kept, version), TimeLineRead::Refused);
    EXPECT_EQ(ReadTimeLineFile(folder.File("missing.tml"), kept, version), TimeLineRead::NotOpened);
    EXPECT_EQ(EncodeTimeLineFile(kept), EncodeTimeLineFile(before));
}

TEST(TimeLineFileTest, AFileThatCannotBeWrittenIsReported)
{
    testing::TempFolder folder;
    EXPECT_EQ(WriteTimeLineFile(folder.File("no/such/folder/day.tml"), Sample(2), nullptr, nullptr), FileSave::NotWritten);
}

// A page's printed runs, blank ones left out.
std::vector<std::string> Runs(const testing::RecordedPage& page)
{
    // Runs that are empty or only spaces are dropped, leaving the printed words.
    std::vector<std::string> runs;
    for (std::string& text : page.Texts()) {
        if (text.find_first_not_of(' ') != std::string::npos)
            runs.push_back(std::move(text));
    }
    return runs;
}

// The runs of an entry line as the list shows it: one a column.
std::vector<std::string> Columns(const std::string& line)
{
    std::vector<std::string> columns;
    std::size_t from = 0;
    // Splits at each tab. The text after the last tab is the final column, so a line with n tabs
    // gives n + 1 columns.
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
        columns.push_back(line.substr(from, tab - from));
        from = tab + 1;
    }
    columns.push_back(line.substr(from));
    return columns;
}

const std::vector<std::string> kHeadings = {"Actual", "Stop", "Time", "Watch", "Comment"};

TEST(TimeLinePrintTest, PrintsTheHeadingsAndTheLinesAsTheListShowsThem)
{
    const TimeLine line = Sample(2);
    RecordingPrinterChooser printers;
    PrintState print;
    PrintTimeLine(print, printers, line);
    EXPECT_THAT(printers.recording.problems, IsEmpty());
    ASSERT_EQ(printers.recording.documents.size(), 1u);
    EXPECT_TRUE(printers.recording.documents[0].ended);
    ASSERT_EQ(printers.Pages().size(), 1u);
    const std::vector<std::string> runs = Runs(printers.Pages()[0]);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0], "Kettrel Time Line Detail");
    std::vector<std::string> expected = kHeadings;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::vector<std::string> columns = Columns(TimeLineEntryLine(line, i));
        expected.insert(expected.end(), columns.begin(), columns.end());
    }
    // Only the tail of the page is compared: the headings, then each entry's columns in list
    // order. The title and any runs above them do not affect the check.
    ASSERT_GE(runs.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(runs.end() - static_cast<std::ptrdiff_t>(expected.size()), runs.end()),
              expected);
}

TEST(TimeLinePrintTest, EveryPageOfALongTimeLineBeginsWithTheHeadings)
{
    // 248 entries need more than one page.
    const TimeLine line = Sample(248);
    RecordingPrinterChooser printers;
    PrintState print;
    PrintTimeLine(print, printers, line);
    EXPECT_THAT(printers.recording.problems, IsEmpty());
    ASSERT_GT(printers.Pages().size(), 1u);
    std::size_t entries = 0;
    for (const auto& page : printers.Pages()) {
        const std::vector<std::string> runs = Runs(page);
        // The headings must appear as five consecutive runs on every page.
        const auto heading = std::search(runs.begin(), runs.end(), kHeadings.begin(), kHeadings.end());
        ASSERT_NE(heading, runs.end());
        // Nothing of an entry stands above the headings.
        EXPECT_EQ(std::count_if(runs.begin(), heading, [](const std::string& r) { return r.starts_with("step "); }), 0);
        entries += static_cast<std::size_t>(
            std::count_if(heading, runs.end(), [](const std::string& r) { return r.starts_with("step "); }));
    }
    // Across the pages every entry is counted exactly once, and the last run of the last page is
    // the last comment.
    EXPECT_EQ(entries, 248u);
    EXPECT_EQ(Runs(printers.Pages().back()).back(), "step 247");
}

TEST(TimeLinePrintTest, ACancelledPrinterDialogPrintsNothing)
{
    RecordingPrinterChooser printers;
    printers.cancel = true;
    PrintState print;
    PrintTimeLine(print, printers, Sample(2));
    // A cancelled printer dialog leaves no document at all.
    EXPECT_THAT(printers.recording.documents, IsEmpty());
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
