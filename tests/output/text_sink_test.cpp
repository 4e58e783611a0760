/*
 * Tests TextSink, the layer that writes report text to an open TextFile or gathers it for the
 * clipboard. Most tests go through WriteBoth, which runs one report twice: first with toFile 1
 * into a freshly opened file, then with toFile 0 between ClipboardBegin and ClipboardEnd.
 * ExpectBoth then checks that both copies hold the same bytes and that the clipboard session has
 * ended. The rest check when clipboard writes are dropped, how TextFile opens, fails and
 * truncates, and how PadRight pads or cuts.
 */
#include "output/text_sink.h"

#include <string>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "support/fake_clipboard.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FakeClipboard;
using testing::TempFolder;

// Reads the whole file back; an unreadable or absent file yields "<missing>", so a comparison
// fails with a readable value instead of dereferencing an empty result.
std::string FileText(const std::string& path)
{
    const auto bytes = ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

// Writes the same report to a file and to the clipboard; both must hold the
// same bytes.
class TextSinkBoth : public ::testing::Test {
protected:
    // Owns the temporary folder that report.txt is written into.
    TempFolder folder;
    // Records the text it is given, whether it is held, and how many texts were set.
    FakeClipboard clipboard;
    // Carries clipboardMode and the buffer that clipboard text gathers in until ClipboardEnd.
    TextSink sink;
    TextFile file;

    // The order matters: the file is closed before the clipboard pass so its bytes are on disk
    // when ExpectBoth reads them. ClipboardBegin must return 1 here, because outside clipboard
    // mode every write is dropped.
    template <typename WriteReport>
    void WriteBoth(WriteReport write)
    {
        ASSERT_TRUE(file.Open(folder.File("report.txt")));
        write(uint8_t{1}, &file);
        ASSERT_TRUE(file.Close());
        ASSERT_EQ(ClipboardBegin(sink, clipboard), 1);
        write(uint8_t{0}, nullptr);
        ClipboardEnd(sink);
    }

    // Besides the text, checks that ClipboardEnd released the clipboard and set clipboardMode back
    // to 0.
    void ExpectBoth(const std::string& expected)
    {
        EXPECT_EQ(clipboard.text, expected);
        EXPECT_EQ(FileText(folder.File("report.txt")), expected);
        EXPECT_FALSE(clipboard.held);
        EXPECT_EQ(sink.clipboardMode, 0);
    }
};

// Each LF becomes CR LF and each "%%" becomes one "%": "b%%\n" comes out as "b%\r\n".
TEST_F(TextSinkBoth, LineFeedsBecomeCrLfAndDoubledPercentSignsOne)
{
    WriteBoth([&](uint8_t toFile, TextFile* f) {
        ReportWrite(sink, toFile, f, "a\n");
        ReportWrite(sink, toFile, f, "b%%\n");
    });
    ExpectBoth("a\r\nb%\r\n");
}

TEST_F(TextSinkBoth, PiecesAreNeverFormats)
{
    // A name straight from a recipe may hold anything a printf format could.
    WriteBoth([&](uint8_t toFile, TextFile* f) {
        // The pieces are passed as plain text, so "%s", "%n" and a trailing lone "%" come out as
        // they stand.
        ReportWrite(sink, toFile, f, "%s %n %");
        // Only pairs collapse: "%%%" gives "%%" (one pair plus the odd one), and the lone "%" in
        // "50%" is kept.
        ReportWrite(sink, toFile, f, "|100%% Pils|50%|%%%|%d%x%p\n");
    });
    ExpectBoth("%s %n %|100% Pils|50%|%%|%d%x%p\r\n");
}

TEST_F(TextSinkBoth, LongPiecesAreWrittenWhole)
{
    std::string piece;
    std::string expected;
    for (int i = 0; i < 400; ++i) {
        piece += "line of notes %% " + std::to_string(i) + "\n";
        expected += "line of notes % " + std::to_string(i) + "\r\n";
    }
    // Guards the premise: the 400 lines must exceed 4096 bytes, so the piece is longer than 4096
    // bytes and must still arrive whole.
    ASSERT_GT(piece.size(), 4096u);
    WriteBoth([&](uint8_t toFile, TextFile* f) { ReportWrite(sink, toFile, f, piece); });
    ExpectBoth(expected);
}

// Unlike ReportWrite, ReportWriteChars leaves "%%" as two characters and adds a CR LF after every
// 75 characters. The 150 characters therefore get a break after the 75th and one after the 150th,
// while "tail" gets none, having only 4 characters.
TEST_F(TextSinkBoth, CharactersGoOutAsThemselvesWithABreakEvery75)
{
    // 150 characters: two line feeds, the second at the end; percent pairs stay pairs.
    std::string text(150, 'x');
    text[0] = '%';
    text[1] = '%';
    text[100] = '%';
    std::string expected = text.substr(0, 75) + "\r\n" + text.substr(75) + "\r\n";
    WriteBoth([&](uint8_t toFile, TextFile* f) {
        ReportWriteChars(sink, toFile, f, text);
        ReportWriteChars(sink, toFile, f, "tail");
    });
    ExpectBoth(expected + "tail");
}

// The 70 n's, CR, LF and "end" come to 75 characters, and the expected text has a break right
// after "end". The CR ending "a\r" and the LF opening the next piece must come out as one CR LF,
// not "\r\r\n".
TEST_F(TextSinkBoth, TextsWithCrLfLineEndsKeepOneCrPerLine)
{
    // Notes hold CR LF line ends; a CR and its LF may also arrive in two pieces.
    const std::string text = std::string(70, 'n') + "\r\nend";
    WriteBoth([&](uint8_t toFile, TextFile* f) {
        ReportWriteChars(sink, toFile, f, text);
        ReportWrite(sink, toFile, f, "a\r");
        ReportWrite(sink, toFile, f, "\nlast\n");
    });
    ExpectBoth(std::string(70, 'n') + "\r\nend\r\na\r\nlast\r\n");
}

// ClipboardBegin takes hold of the clipboard and empties it before any text is written. Text then
// gathers in sink.buffer, and ClipboardEnd sets the clipboard exactly once and empties the buffer.
TEST(TextSink, ClipboardBeginEmptiesTheClipboardAtOnce)
{
    FakeClipboard clipboard;
    TextSink sink;
    ASSERT_EQ(ClipboardBegin(sink, clipboard), 1);
    EXPECT_TRUE(clipboard.held);
    EXPECT_EQ(clipboard.text, "");
    EXPECT_EQ(sink.clipboardMode, 1);
    // To-file without a file goes to the clipboard.
    ReportWrite(sink, 1, nullptr, "one\n");
    TextFile closed;
    ReportWrite(sink, 1, &closed, "two");
    ClipboardEnd(sink);
    EXPECT_EQ(clipboard.text, "one\r\ntwo");
    EXPECT_EQ(clipboard.texts, 1);
    EXPECT_TRUE(sink.buffer.empty());
}

// The fake starts with "left by another program", so an unchanged text shows that nothing was
// written and no clipboard text was set.
TEST(TextSink, NothingReachesTheClipboardOutsideClipboardMode)
{
    FakeClipboard clipboard;
    TextSink sink;
    ReportWrite(sink, 0, nullptr, "dropped");
    ReportWriteChars(sink, 0, nullptr, "dropped");
    ClipboardAppend(sink, "dropped");
    ClipboardEnd(sink);
    EXPECT_EQ(clipboard.text, "left by another program");
    EXPECT_EQ(clipboard.texts, 0);

    // A clipboard that cannot be taken makes ClipboardBegin return 0 and leaves the sink out of
    // clipboard mode, so later writes are dropped too.
    clipboard.refuse = true;
    EXPECT_EQ(ClipboardBegin(sink, clipboard), 0);
    EXPECT_EQ(sink.clipboardMode, 0);
    ReportWrite(sink, 0, nullptr, "dropped");
    ClipboardEnd(sink);
    EXPECT_EQ(clipboard.text, "left by another program");
    EXPECT_TRUE(sink.buffer.empty());
}

// A failed Open leaves the file closed; Write on it has no effect, and Close still reports
// success.
TEST(TextSink, FileThatCannotBeOpened)
{
    TempFolder folder;
    TextFile file;
    EXPECT_FALSE(file.Open(folder.File("no such folder/report.txt")));
    EXPECT_FALSE(file.IsOpen());
    file.Write("nothing");
    EXPECT_TRUE(file.Close());
}

// The second, shorter write leaves only "short", so Open must truncate the file rather than write
// over its start.
TEST(TextSink, OpeningEmptiesAnExistingFile)
{
    TempFolder folder;
    const std::string path = folder.File("report.txt");
    TextFile file;
    ASSERT_TRUE(file.Open(path));
    file.Write("a long first report\n");
    ASSERT_TRUE(file.Close());
    ASSERT_TRUE(file.Open(path));
    file.Write("short");
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(FileText(path), "short");
}

// Widths below the text length cut it, larger ones pad it with spaces, and zero or a negative
// width gives an empty string.
TEST(TextSink, PadRight)
{
    struct Case {
        const char* text;
        int32_t width;
        const char* result;
    };
    const Case cases[] = {
        {"abc", 5, "abc  "}, {"abcdef", 3, "abc"}, {"abc", 3, "abc"},
        {"", 2, "  "},       {"abc", 0, ""},       {"abc", -4, ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        PadRight(text, c.width);
        EXPECT_EQ(text, c.result) << c.text << " " << c.width;
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
