// The brew-day time line without its window: recording on a clock the test
// moves, comments, stop and resume, the file, and closing.

#include "calculators/time_line_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "output/print_state.h"
#include "support/fake_clock.h"
#include "support/form_driver.h"
#include "support/recording_print_device.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::FakeClock;
using testing::FormDriver;
using C = TimeLineForm::Ctrl;

// The window's side: the comments the brewer gives (nothing: Cancel) and
// whether the timer runs.
class FakeTimeLinePorts final : public TimeLinePorts {
public:
    // Stands in for the comment dialog. It records the text the dialog opens with, then takes the
    // next scripted answer. A string replaces the comment and returns true. A nullopt acts as
    // Cancel: the comment is left as it was and false is returned. Running out of answers fails
    // the test and is treated as Cancel.
    bool AskComment(std::string& comment) override
    {
        shown.push_back(comment);
        EXPECT_FALSE(answers.empty()) << "an unexpected comment dialog";
        if (answers.empty())
            return false;
        const std::optional<std::string> answer = answers.front();
        answers.pop_front();
        if (answer)
            comment = *answer;
        return answer.has_value();
    }
    // ticking mirrors the form's timer calls, so tests can see whether recording is live.
    void StartTicks() override { ticking = true; }
    void StopTicks() override { ticking = false; }

    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> shown;
    bool ticking = false;
};

// Fixture that builds the time line form over a fake clock, fake window ports and scripted
// prompts. The state is created once per test and kept across calls to Open.
class TimeLineFormTest : public ::testing::Test {
protected:
    TimeLineFormTest()
    {
        // The program folder is the temporary folder, given with a trailing slash.
        folders.programFolder = folder.Path() + "/";
        // The clock starts at 10:00:00 on day 1, so the first entry of every test reads 10:00:00.
        clock.now = LocalDateTime{2024, 6, 1, 10, 0, 0, 0};
    }

    FormDriver& Open()
    {
        // The driver holds a reference to the form. It is destroyed first so it never refers to a
        // form that has already been replaced.
        driver.reset();
        form = std::make_unique<TimeLineForm>(*state, folders, prompts, clock, ports, live);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    // Moves the fake clock. The day defaults to 1, the day the fixture starts on.
    void At(int hour, int minute, int second, int day = 1)
    {
        clock.now = LocalDateTime{2024, 6, day, hour, minute, second, 0};
    }
    // The answer is queued before the click because the form asks for the comment during the click
    // itself.
    void Start(const std::string& comment)
    {
        ports.answers.push_back(comment);
        driver->Click(C::Start);
    }
    // Clicking the list asks for a comment. A nullopt answer cancels that dialog.
    void Comment(const std::optional<std::string>& comment)
    {
        ports.answers.push_back(comment);
        driver->Click(C::List);
    }
    // Stop asks for confirmation first, so a Yes is queued ahead of the click.
    void Stop()
    {
        prompts.messageAnswers.push_back(MessageAnswer::Yes);
        driver->Click(C::Stop);
    }
    std::vector<std::string> Lines() const { return driver->Lines(C::List); }
    int Selected() const { return driver->SelectedRow(C::List); }

    testing::TempFolder folder;
    ProgramFolders folders;
    testing::ScriptedPrompts prompts;
    FakeClock clock;
    FakeTimeLinePorts ports;
    LiveSettings live;
    std::unique_ptr<TimeLineState> state = std::make_unique<TimeLineState>();
    std::unique_ptr<TimeLineForm> form;
    std::unique_ptr<FormDriver> driver;
};

TEST_F(TimeLineFormTest, StartingShowsTheFirstEntryAndARunningLineThatTicks)
{
    FormDriver& d = Open();
    EXPECT_TRUE(d.Enabled(C::Start));
    EXPECT_FALSE(d.Enabled(C::Stop));
    EXPECT_THAT(Lines(), IsEmpty());

    Start("Mash in");
    // After Start there are two rows. The first is the entry itself: clock, elapsed time and
    // comment. The second is the running line, which has only a clock and an elapsed time, with no
    // comment column.
    EXPECT_THAT(Lines(), ElementsAre("10:00:00\t00:00:00\tMash in", "10:00:00\t00:00:00"));
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(ports.ticking);
    EXPECT_TRUE(d.Enabled(C::Stop));
    // While recording, Start, Load, Save, Print and OK are disabled. Only Stop and the list stay
    // usable.
    for (const int ctrl : {C::Start, C::Load, C::Save, C::Print, C::Ok})
        EXPECT_FALSE(d.Enabled(ctrl)) << ctrl;

    At(10, 0, 5);
    d.Click(C::Tick);
    EXPECT_THAT(Lines(), ElementsAre("10:00:00\t00:00:00\tMash in", "10:00:05\t00:00:05"));
    EXPECT_EQ(Selected(), 1);
    // The running line is counted in the state, so one entry plus the running line gives a count
    // of 2.
    EXPECT_EQ(state->line.count, 2);

    // Selecting another line while recording keeps the running line in use.
    d.SelectRow(C::List, 0);
    EXPECT_EQ(Selected(), 1);
}

TEST_F(TimeLineFormTest, ACommentStampsTheRunningLineAndOpensANewOne)
{
    FormDriver& d = Open();
    Start("Mash in");
    At(11, 30, 15);
    Comment("Boil");
    // The dialog for a new entry opens with empty text.
    EXPECT_EQ(ports.shown.back(), "");
    // The comment stamps the running line at 11:30:15, which is 1:30:15 after 10:00:00. A fresh
    // running line follows with the clock shown as 00:00:00, the elapsed time carried over and an
    // empty comment column.
    EXPECT_THAT(Lines(), ElementsAre("10:00:00\t00:00:00\tMash in", "11:30:15\t01:30:15\tBoil", "00:00:00\t01:30:15\t"));
    EXPECT_EQ(Selected(), 2);
    EXPECT_TRUE(ports.ticking);

    At(11, 30, 16);
    d.Click(C::Tick);
    // After a tick, the new running line shows the real clock and elapsed time. It loses its
    // trailing tab.
    EXPECT_EQ(Lines()[2], "11:30:16\t01:30:16");

    // Cancelling a comment keeps the running line ticking.
    Comment(std::nullopt);
    EXPECT_TRUE(ports.ticking);
    // A cancelled comment adds no row.
    EXPECT_EQ(Lines().size(), 3u);
    At(11, 31, 0);
    d.Click(C::Tick);
    EXPECT_EQ(Lines()[2], "11:31:00\t01:31:00");
}

TEST_F(TimeLineFormTest, CancellingTheFirstCommentLeavesTheWindowIdle)
{
    FormDriver& d = Open();
    ports.answers.push_back(std::nullopt);
    d.Click(C::Start);
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_FALSE(ports.ticking);
    EXPECT_TRUE(d.Enabled(C::Start));
    // recording is 0: a cancelled first comment never starts recording, and the timer is not
    // started.
    EXPECT_EQ(state->recording, 0);
    // A tick while idle adds and changes nothing.
    d.Click(C::Tick);
    EXPECT_THAT(Lines(), IsEmpty());
}

TEST_F(TimeLineFormTest, StopAsksAndAStartLaterResumesFromTheFirstEntry)
{
    FormDriver& d = Open();
    Start("Mash in");
    At(10, 20, 0);
    Comment("Sparge");

    prompts.messageAnswers.push_back(MessageAnswer::No);
    d.Click(C::Stop);
    // Answering No keeps recording, and the timer keeps running.
    EXPECT_TRUE(ports.ticking);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Are you sure you want to stop recording time increments and comments?");
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question);

    Stop();
    EXPECT_FALSE(ports.ticking);
    // Stopping removes the running line. The two stamped entries remain, and the last one is
    // selected.
    EXPECT_THAT(Lines(), ElementsAre("10:00:00\t00:00:00\tMash in", "10:20:00\t00:20:00\tSparge"));
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(state->line.count, 2);
    EXPECT_FALSE(d.Enabled(C::Stop));
    for (const int ctrl : {C::Start, C::Load, C::Save, C::Print, C::Ok})
        EXPECT_TRUE(d.Enabled(ctrl)) << ctrl;

    At(12, 0, 0);
    // Resuming appends a running line timed from the first entry: 12:00:00 minus 10:00:00 gives
    // 02:00:00.
    d.Click(C::Start);  // no comment asked when resuming
    EXPECT_THAT(Lines(), ElementsAre("10:00:00\t00:00:00\tMash in", "10:20:00\t00:20:00\tSparge",
                                     "12:00:00\t02:00:00"));
    EXPECT_EQ(Selected(), 2);
    EXPECT_TRUE(ports.ticking);
}

TEST_F(TimeLineFormTest, ElapsedTimesStartAgainAfterADay)
{
    FormDriver& d = Open();
    Start("Pitch yeast");
    // Day 2 at 10:00:05 is 86,405 s after the start. The elapsed time wraps at a day and shows
    // 00:00:05.
    At(10, 0, 5, 2);
    d.Click(C::Tick);
    EXPECT_EQ(Lines()[1], "10:00:05\t00:00:05");
    // From day 1 at 10:00 to day 3 at 09:00 is 47 h, or 169,200 s. Taken modulo 86,400 that leaves
    // 82,800 s, shown as 23:00:00.
    At(9, 0, 0, 3);
    Comment("Gravity check");
    EXPECT_EQ(Lines()[1], "09:00:00\t23:00:00\tGravity check");
}

TEST_F(TimeLineFormTest, AStoppedLineCanBeCommentedAfreshKeepingItsTime)
{
    FormDriver& d = Open();
    Start("Mash in");
    At(10, 45, 0);
    Comment("Boil");
    Stop();
    At(13, 0, 0);
    // Once stopped, a selected entry can be commented again. The dialog opens with its old text,
    // and the entry keeps its clock of 10:45:00.
    d.SelectRow(C::List, 1);
    Comment("Boil started");
    EXPECT_EQ(ports.shown.back(), "Boil");
    EXPECT_THAT(Lines(), ElementsAre("10:00:00\t00:00:00\tMash in", "10:45:00\t00:45:00\tBoil started"));
    EXPECT_EQ(Selected(), 1);
    EXPECT_FALSE(ports.ticking);
}

TEST_F(TimeLineFormTest, RecordingStopsTakingLinesAt248Entries)
{
    FormDriver& d = Open();
    // Start makes entry 0. The loop stamps 247 more, each one second later, making 248 entries
    // plus the running line.
    Start("0");
    for (int i = 1; i < 248; ++i) {
        clock.now.second += 1;
        Comment(std::to_string(i));
    }
    EXPECT_EQ(state->line.count, 249);
    EXPECT_EQ(Lines().size(), 249u);
    // Refused without a dialog: the fake fails on an unexpected one.
    d.Click(C::List);
    EXPECT_EQ(state->line.count, 249);
    EXPECT_TRUE(ports.ticking);
    // Resuming still shows the running line, which takes no comment.
    Stop();
    // Stop drops the running line, leaving the 248 entries.
    EXPECT_EQ(state->line.count, 248);
    d.Click(C::Start);
    EXPECT_EQ(state->line.count, 249);
    d.Click(C::List);
    EXPECT_EQ(Lines().size(), 249u);
    // The slot just past the running line has never been written, so its stamp is still 0.
    EXPECT_EQ(state->line.entries[249].stamp, 0);
}

TEST_F(TimeLineFormTest, ASavedTimeLineLoadsForReadingAndPrintsAsListed)
{
    FormDriver& d = Open();
    Start("Mash in");
    At(10, 30, 0);
    Comment("Boil");
    Stop();
    const std::vector<std::string> listed = Lines();

    const std::string path = folder.File("day.tml");
    prompts.pathAnswers.push_back(path);
    d.Click(C::Save);
    const auto bytes = ReadWholeFile(path);
    ASSERT_TRUE(bytes);
    // The saved file has the fixed size the file tests check. Its first byte is the count, 2,
    // because Stop has removed the running line.
    EXPECT_EQ(bytes->size(), 261759u);
    EXPECT_EQ((*bytes)[0], 2);
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    // The save dialog was asked for the tml extension.
    EXPECT_EQ(prompts.fileRequests[0].extension, "tml");

    // The next opening starts empty; loading shows the saved lines.
    d.Ok();
    EXPECT_EQ(d.End(), 1);
    FormDriver& again = Open();
    EXPECT_THAT(Lines(), IsEmpty());
    prompts.pathAnswers.push_back(path);
    again.Click(C::Load);
    EXPECT_EQ(Lines(), listed);
    EXPECT_EQ(Selected(), 1);
    // A loaded line is for reading only. Start and Stop are disabled, while Save stays enabled.
    EXPECT_FALSE(again.Enabled(C::Start));
    EXPECT_FALSE(again.Enabled(C::Stop));
    EXPECT_TRUE(again.Enabled(C::Save));
    EXPECT_EQ(std::string(TextOf(state->line.fileName)), path);
    // Start on a loaded line does not begin recording.
    again.Click(C::Start);
    EXPECT_EQ(state->recording, 0);

    EXPECT_EQ(again.PrintRequests(), 0);
    // Print only raises a print request. The test then calls Print itself with a recording
    // chooser.
    again.Click(C::Print);
    EXPECT_EQ(again.PrintRequests(), 1);
    testing::RecordingPrinterChooser printers;
    PrintState print;
    form->Print(print, printers);
    ASSERT_EQ(printers.Pages().size(), 1u);
    std::vector<std::string> texts = printers.Pages()[0].Texts();
    for (const std::string& line : listed) {
        // The comment is the text after the last tab. Each listed comment must appear as its own
        // run on the page.
        const std::string comment = line.substr(line.rfind('\t') + 1);
        EXPECT_NE(std::find(texts.begin(), texts.end(), comment), texts.end()) << comment;
    }
}

TEST_F(TimeLineFormTest, AFileThatIsNotATimeLineIsRefusedAndTheOpenLineStays)
{
    FormDriver& d = Open();
    Start("Mash in");
    Stop();
    const std::vector<std::string> listed = Lines();

    TimeLine bad;
    // A count of 300 is above anything the decoder accepts. The cut file is 1000 bytes, far short
    // of the fixed size.
    bad.count = 300;
    std::vector<uint8_t> count300 = EncodeTimeLineFile(bad);
    ASSERT_TRUE(WriteFileSafely(folder.File("count.tml"), count300));
    std::vector<uint8_t> cut = EncodeTimeLineFile(TimeLine{});
    cut.resize(1000);
    ASSERT_TRUE(WriteFileSafely(folder.File("cut.tml"), cut));

    for (const char* name : {"count.tml", "cut.tml"}) {
        prompts.pathAnswers.push_back(folder.File(name));
        d.Click(C::Load);
        EXPECT_EQ(Lines(), listed) << name;
        // After each refusal, the open line keeps its single entry, and loaded stays 0.
        EXPECT_EQ(state->line.count, 1) << name;
        EXPECT_EQ(state->loaded, 0) << name;
        ASSERT_FALSE(prompts.messages.empty());
        EXPECT_NE(prompts.messages.back().text.find("not a time line file"), std::string::npos);
        EXPECT_EQ(prompts.messages.back().icon, MessageIcon::Warning);
    }
    // A missing file gets its own message and also leaves the open line in place.
    prompts.pathAnswers.push_back(folder.File("missing.tml"));
    d.Click(C::Load);
    EXPECT_EQ(prompts.messages.back().text, "File Not Found!");
    EXPECT_EQ(Lines(), listed);
    EXPECT_TRUE(d.Enabled(C::Start));
}

TEST_F(TimeLineFormTest, AFailedSaveIsReported)
{
    FormDriver& d = Open();
    Start("Mash in");
    Stop();
    prompts.pathAnswers.push_back(folder.File("no/such/folder/day.tml"));
    d.Click(C::Save);
    // Two messages appear: the Stop confirmation, then the report that the file could not be
    // saved.
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_NE(prompts.messages.back().text.find("could not be saved"), std::string::npos);
}

TEST_F(TimeLineFormTest, EscapeWhileRecordingAsksBeforeItStopsAndCloses)
{
    FormDriver& d = Open();
    Start("Mash in");
    prompts.messageAnswers.push_back(MessageAnswer::No);
    // Escape while recording asks first. No returns -1, and the timer and recording go on. Yes
    // stops both and returns 0.
    EXPECT_EQ(d.Escape(), -1);
    EXPECT_TRUE(ports.ticking);
    EXPECT_EQ(state->recording, 1);

    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    EXPECT_EQ(d.Escape(), 0);
    EXPECT_FALSE(ports.ticking);
    EXPECT_EQ(state->recording, 0);
}

TEST_F(TimeLineFormTest, TheCommentDialogTakes1021CharactersAndKeepsALongerOneWhole)
{
    std::string comment = "old";
    TimeLineCommentForm typed(comment, live);
    FormDriver d(typed);
    EXPECT_EQ(d.Text(TimeLineCommentForm::Ctrl::Comment), "old");
    // 1100 characters are typed, and OK stores only the first 1021.
    d.Replace(TimeLineCommentForm::Ctrl::Comment, std::string(1100, 'a'));
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(comment, std::string(1021, 'a'));

    // A 1041-character comment that comes in and is not edited stays whole through OK.
    std::string fromFile(1041, 'b');
    TimeLineCommentForm kept(fromFile, live);
    FormDriver k(kept);
    EXPECT_EQ(k.Ok(), 1);
    EXPECT_EQ(fromFile.size(), 1041u);

    std::string cancelled = "keep";
    TimeLineCommentForm dropped(cancelled, live);
    FormDriver c(dropped);
    c.Replace(TimeLineCommentForm::Ctrl::Comment, "new");
    // Cancel returns 0 and leaves the caller's string untouched.
    EXPECT_EQ(c.Cancel(), 0);
    EXPECT_EQ(cancelled, "keep");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
