// Every file the user exports goes whole or not at all: the text reports,
// entry form and labels, the recipe's and the session's HTML pages with
// their chart images, and a printout to a PDF file. A read-only file (kept
// even for root), a disk that fills part-way, a program killed part-way and
// two exports of one file at once each leave the old file whole or the new
// one whole; a failure is told with the write-error message, and a session
// output that failed leaves the session's figures as they were.

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QPrinterInfo>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "model/document_files.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "platform/qt_print_device.h"
#include "reports/competition_form_text.h"
#include "reports/competition_labels.h"
#include "reports/recipe_text_report.h"
#include "reports/report_file_names.h"
#include "reports/report_text.h"
#include "reports/session_html_export.h"
#include "reports/session_printout.h"
#include "reports/session_text_report.h"
#include "shell/program_state.h"
#include "support/competition_fixtures.h"
#include "support/kept_image_window.h"
#include "support/recipe_html_fixtures.h"
#include "support/report_fixtures.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedPrompts;

// What a file may grow to before the disk is full, or the program killed:
// less than any output, and than the old files.
constexpr rlim_t kFileLimit = 512;

// What the outputs are written from: a recipe with a mash chart, a session
// with both charts whose recorded OG every session output fills in (so a
// failed one must put it back), and the competition details.
struct Sources {
    Sources()
    {
        session.session.recordedOg = 0.0f;
        session.workingSimpleMash = session.base.recipe.simpleMash;
        session.options.options[kSessionMashGraph] = 1;
        session.options.options[kSessionWaterProfileGraph] = 1;
        recipePage.chartWindow = [](CanvasSize size) { return std::make_unique<testing::KeptImageWindow>(size); };
    }

    testing::RecipeReportFixture recipe = testing::UsHomeAllGrain();
    testing::RecipePageSetup recipePage;
    testing::SessionReportFixture session = testing::UsHomeSimpleMashSession();
    testing::CompetitionFixture competition = testing::SpringFling();
    HtmlThemeRecord theme = testing::DistinctHtmlTheme();
    ColorTable colours = testing::OneColourTable();
    MashChartOptions chartOptions;
    ProgramState state;
    PrintState print;
};

struct Output {
    std::string file;
    // The chart images written beside it.
    std::vector<std::string> images;
    // It brings the session's figures up to date.
    bool session = false;
    std::function<void(Sources& s, const std::string& path, ScriptedPrompts& prompts)> write;
};

const std::vector<Output>& Outputs()
{
    static const std::vector<Output> outputs = {
        {"recipe report.txt", {}, false,
         [](Sources& s, const std::string& path, ScriptedPrompts& prompts) {
             WriteRecipeTextReport(s.recipe.Sources(), kReportFromRecipeWindow, path, kReportToFile, nullptr,
                                   prompts);
         }},
        {"session report.txt", {}, true,
         [](Sources& s, const std::string& path, ScriptedPrompts& prompts) {
             WriteSessionTextReport(s.session.Sources(), path, kReportToFile, nullptr, prompts);
         }},
        {"entry form.txt", {}, true,
         [](Sources& s, const std::string& path, ScriptedPrompts& prompts) {
             WriteSessionCompetitionFormText(s.session.Sources(), s.competition.Sources(s.session.session), path,
                                             kReportToFile, nullptr, prompts);
         }},
        {"labels.txt", {}, false,
         [](Sources& s, const std::string& path, ScriptedPrompts& prompts) {
             WriteCompetitionLabelsText(s.recipe.recipe, s.competition.Sources(s.session.session), LabelsOf{},
                                        path, kReportToFile, nullptr, prompts);
         }},
        {"recipe.html", {"recipe_mash.jpg"}, false,
         [](Sources& s, const std::string& path, ScriptedPrompts& prompts) {
             s.recipePage.mashJpgStem = ChartImageStem(path, "_mash");
             ASSERT_TRUE(s.recipePage.Export(prompts, kReportFromRecipeWindow, path).chartDrawn);
         }},
        {"session.html", {"session_mash.jpg", "session_water.jpg"}, true,
         [](Sources& s, const std::string& path, ScriptedPrompts& prompts) {
             const std::string mashStem = ChartImageStem(path, "_mash");
             const std::string waterStem = ChartImageStem(path, "_water");
             const SessionHtmlSources html{
                 s.theme, s.colours, s.competition.competition, s.competition.entry, mashStem, waterStem, 75,
                 [](CanvasSize size) { return std::make_unique<testing::KeptImageWindow>(size); }, prompts};
             const SessionHtmlResult result = WriteSessionHtml(s.session.Sources(), html, path);
             ASSERT_TRUE(result.mashChartDrawn && result.waterChartDrawn);
         }},
        // The printouts on the program's printer: with no printer set up
        // they go to the PDF file chosen in the save dialog. The session's
        // takes pages, the labels' one.
        {"session.pdf", {}, true,
         [](Sources& s, const std::string& path, ScriptedPrompts& prompts) {
             prompts.pageSetupAnswers.push_back(PrintPageSetup{});
             prompts.pathAnswers.push_back(path);
             QtPrinterChooser printers(nullptr, s.state, prompts);
             if (PrintBegin(s.print, printers) == 0)
                 return;
             PrintClearHeaders(s.print);
             PrintSession(s.session.Sources(), RecipeChartSources{s.chartOptions, s.colours}, s.print);
         }},
        {"labels.pdf", {}, false,
         [](Sources& s, const std::string& path, ScriptedPrompts& prompts) {
             prompts.pageSetupAnswers.push_back(PrintPageSetup{});
             prompts.pathAnswers.push_back(path);
             QtPrinterChooser printers(nullptr, s.state, prompts);
             PrintCompetitionLabels(s.recipe.recipe, s.competition.Sources(s.session.session), LabelsOf{}, s.print,
                                    printers, 1.0f);
         }},
    };
    return outputs;
}

// The outputs of this test: the PDF files only where no printer is set up
// (else the system's print dialog would open).
std::vector<Output> TestedOutputs()
{
    std::vector<Output> tested;
    for (const Output& output : Outputs())
        if (!output.file.ends_with(".pdf") || QPrinterInfo::availablePrinters().isEmpty())
            tested.push_back(output);
    return tested;
}

std::optional<std::string> Contents(const std::string& path)
{
    const auto bytes = ReadWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void Put(const std::string& path, const std::string& text)
{
    ASSERT_TRUE(WriteFileSafely(path, std::vector<uint8_t>(text.begin(), text.end())));
}

// The names in the folder, in order; `hidden`: those starting with a dot too.
std::vector<std::string> Entries(const std::string& folder, bool hidden = true)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (hidden || name.front() != '.')
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Where the program may write no more than kFileLimit bytes into any file:
// the next write fails as on a full disk.
class FullDisk {
public:
    FullDisk()
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{kFileLimit, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// Each output in a folder of its own, with an old file and old images there
// (or none, for the cases that start without a file).
class OutputFilesTest : public ::testing::Test {
protected:
    struct Case {
        testing::TempFolder folder;
        std::string path;
        std::vector<std::string> before;
    };

    // Old files of 4 KB: longer than any file may grow while the disk is full.
    static std::string OldText(const std::string& name) { return std::string(4096, 'o') + name; }

    static void StartWith(Case& c, const Output& output, bool oldFiles)
    {
        c.path = c.folder.File(output.file);
        if (!oldFiles)
            return;
        Put(c.path, OldText(output.file));
        for (const std::string& image : output.images)
            Put(c.folder.File(image), OldText(image));
        c.before = Entries(c.folder.Path());
    }

    // The old files are there and as they were, and nothing else is: no
    // part of a new file, no file where there was none (`hidden`: no hidden
    // file either).
    static void ExpectOldFilesWhole(const Case& c, const Output& output, bool hidden = true)
    {
        EXPECT_EQ(Entries(c.folder.Path(), hidden), c.before);
        if (c.before.empty())
            return;
        EXPECT_EQ(Contents(c.path), OldText(output.file));
        for (const std::string& image : output.images)
            EXPECT_EQ(Contents(c.folder.File(image)), OldText(image)) << image;
    }

    static void ExpectWriteErrorShown(const ScriptedPrompts& prompts)
    {
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, kDocumentWriteErrorText);
        EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    }

    // The output's file names, in order.
    static std::vector<std::string> FilesOf(const Output& output)
    {
        std::vector<std::string> files = output.images;
        files.push_back(output.file);
        std::sort(files.begin(), files.end());
        return files;
    }

    // Writes the output where it cannot be written: the old files stay
    // whole (or none appear), the write error is told, and the session's
    // figures are as they were.
    static void ExpectFailedWrite(const Output& output, const Case& c, bool fullDisk)
    {
        Sources s;
        ScriptedPrompts prompts;
        {
            std::optional<FullDisk> full;
            if (fullDisk)
                full.emplace();
            output.write(s, c.path, prompts);
        }
        ExpectOldFilesWhole(c, output);
        ExpectWriteErrorShown(prompts);
        if (output.session) {
            EXPECT_EQ(s.session.session.recordedOg, 0.0f) << "the session's figures were brought up to date";
        }
    }
};

TEST_F(OutputFilesTest, AReadOnlyFileIsRefusedEvenForRootAndTheRefusalIsTold)
{
    for (const Output& output : TestedOutputs()) {
        SCOPED_TRACE(output.file);
        Case c;
        StartWith(c, output, true);
        ASSERT_EQ(::chmod(c.path.c_str(), 0444), 0);
        ExpectFailedWrite(output, c, false);
    }
}

TEST_F(OutputFilesTest, AFullDiskLeavesTheOldFileOrNoneAndIsTold)
{
    for (const Output& output : TestedOutputs()) {
        for (const bool oldFiles : {true, false}) {
            SCOPED_TRACE(output.file + (oldFiles ? " over old files" : " as a new file"));
            Case c;
            StartWith(c, output, oldFiles);
            ExpectFailedWrite(output, c, true);
        }
    }
}

TEST_F(OutputFilesTest, AProgramKilledWhileWritingLeavesTheOldFileOrNone)
{
    for (const Output& output : TestedOutputs()) {
        for (const bool oldFiles : {true, false}) {
            SCOPED_TRACE(output.file + (oldFiles ? " over old files" : " as a new file"));
            Case c;
            StartWith(c, output, oldFiles);
            // The file size limit kills the child at its first write past
            // kFileLimit bytes, as a crash or a kill part-way through would.
            const pid_t pid = ::fork();
            if (pid == 0) {
                const rlimit noCore{0, 0};
                ::setrlimit(RLIMIT_CORE, &noCore);
                std::signal(SIGXFSZ, SIG_DFL);
                const rlimit small{kFileLimit, kFileLimit};
                ::setrlimit(RLIMIT_FSIZE, &small);
                Sources s;
                ScriptedPrompts prompts;
                output.write(s, c.path, prompts);
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "not killed while writing";
            // What the killed export left behind is hidden, and goes with the
            // next export of the file.
            ExpectOldFilesWhole(c, output, false);
            Sources s;
            ScriptedPrompts prompts;
            output.write(s, c.path, prompts);
            EXPECT_TRUE(prompts.messages.empty());
            EXPECT_EQ(Entries(c.folder.Path()), FilesOf(output));
        }
    }
}

// One export is under way (its file opened, part of it written) while the
// other runs from start to end: each leaves a whole file, the last to
// finish winning.
TEST_F(OutputFilesTest, TwoExportsOfOneFileAtOnceEachLeaveAWholeFile)
{
    const std::string other = "written by the other export\n";
    for (const Output& output : TestedOutputs()) {
        SCOPED_TRACE(output.file);
        Case c;
        StartWith(c, output, true);
        Sources s;
        ScriptedPrompts prompts;
        ReportText first(kReportToFile, c.path, nullptr, prompts);
        ASSERT_TRUE(first.Ready());
        first.Text(other);
        output.write(s, c.path, prompts);
        EXPECT_TRUE(first.Finish());
        EXPECT_EQ(Contents(c.path), "written by the other export\r\n");
        EXPECT_TRUE(prompts.messages.empty());
        // The images beside the page are the page's, whole.
        for (const std::string& image : output.images) {
            const std::optional<std::string> jpeg = Contents(c.folder.File(image));
            ASSERT_TRUE(jpeg && jpeg->size() > 4) << image;
            EXPECT_EQ(jpeg->substr(0, 2), "\xFF\xD8") << image;
            EXPECT_EQ(jpeg->substr(jpeg->size() - 2), "\xFF\xD9") << image;
        }
        EXPECT_EQ(Entries(c.folder.Path()), FilesOf(output));
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
