/*
 * Exercises the Qt print device, the Qt printer chooser and the clipboard sink through the
 * program's printing and report calls. Most tests build a QPrinter that writes a Letter PDF, hand
 * it to PrintBegin through OneDevice, and drive headers, lines and drawing through a PrintState.
 * They then inspect the file by counting page objects or by asking pdfinfo for the sheet size.
 * PrintBegin returns 1 when a device was obtained and 0 when the user cancelled. The chooser tests
 * run only where no system printer is installed; there the chooser asks ScriptedPrompts for a page
 * setup and a PDF path, and keeps the setup in ProgramState for later printouts.
 */
#include "platform/qt_print_device.h"

#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "output/printing.h"
#include "output/text_sink.h"
#include "platform/qt_clipboard.h"
#include "shell/program_state.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ScriptedPrompts;
using testing::TempFolder;

// HighResolution makes the printer use its device resolution, and PdfFormat sends the output to
// path instead of a physical printer.
std::unique_ptr<QPrinter> PdfPrinter(const std::string& path, QPageLayout::Orientation orientation)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(path));
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageOrientation(orientation);
    return printer;
}

// Hands out one ready device, as the printer dialog would.
class OneDevice : public PrinterChooser {
public:
    explicit OneDevice(std::unique_ptr<PrintDevice> device) : device_(std::move(device)) {}
    // Moves the device out, so a second call returns null: each OneDevice serves one PrintBegin.
    std::unique_ptr<PrintDevice> ChoosePrinter() override { return std::move(device_); }

private:
    std::unique_ptr<PrintDevice> device_;
};

// Gives an empty string when the file cannot be read, so the size and page checks fail instead of
// crashing.
std::string FileText(const std::string& path)
{
    const auto bytes = ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Counts page objects in raw PDF text: each "/Type /Page" match counts unless the 12 characters
// there read "/Type /Pages", the page tree node. One /Pages and two /Page entries give 2. It
// relies on one space after /Type and on page objects not being compressed.
int PdfPageCount(const std::string& pdf)
{
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
        if (pdf.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    }
    return pages;
}

TEST(QtPrintDevice, FontsHaveTheCellAndWidthAskedFor)
{
    TempFolder folder;
    QtPrintDevice device(PdfPrinter(folder.File("metrics.pdf"), QPageLayout::Portrait));
    const PrintPageMetrics page = device.PageMetrics();
    EXPECT_TRUE(page.portrait);
    EXPECT_GT(page.dotsPerInchX, 0);
    // A letter sheet is 8.5 x 11 inches; the printable area lies inside it.
    EXPECT_EQ(page.physicalWidth, std::lround(8.5 * page.dotsPerInchX));
    // The width uses lround because 8.5 times the resolution may be fractional, while 11 inches
    // times it is whole.
    EXPECT_EQ(page.physicalHeight, 11 * page.dotsPerInchY);
    EXPECT_LE(page.printableWidth + page.physicalOffsetX, page.physicalWidth);
    EXPECT_LE(page.printableHeight + page.physicalOffsetY, page.physicalHeight);

    // Each font asks for a height and an average width; the metrics must come back within 2 of the
    // height and 5% of the width, so 52 allows 49.4 to 54.6.
    for (const PrintFont& font : {PrintFont{"Arial", 105, 52, 400, false, false},
                                 PrintFont{"Arial", 157, 78, 700, true, false},
                                 PrintFont{"Arial", 90, 45, 400, false, true}}) {
        const PrintTextMetrics m = device.TextMetrics(font);
        EXPECT_NEAR(m.height, font.height, 2) << font.height;
        EXPECT_NEAR(m.averageCharWidth, font.width, font.width * 0.05) << font.height;
        EXPECT_GE(m.externalLeading, 0);
        EXPECT_GT(device.TextWidth(font, "Page 12"), 0);
    }
}

TEST(QtPrintDevice, PrintoutOfTwoPagesGoesToAPdfFile)
{
    TempFolder folder;
    const std::string path = folder.File("printout.pdf");
    OneDevice printers(std::make_unique<QtPrintDevice>(PdfPrinter(path, QPageLayout::Portrait)));
    PrintState print;
    // PrintBegin takes the device from the chooser and fills the page layout, such as orientation
    // and lines per page.
    ASSERT_EQ(PrintBegin(print, printers), 1);
    EXPECT_EQ(print.portrait, 1);
    EXPECT_GT(print.linesPerPage, 40);
    PrintStartDocument(print);
    ASSERT_EQ(print.jobFailed, 0);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, "Kettrel Malt Detail");
    PrintSetHeaderLine(print, 1, "Caf\xe9 Pale Ale");
    PrintLine(print, 1);
    PrintColumns(print, 2, {200, 300}, "Malt\tPounds\tColour");
    PrintRule(print);
    // Direct drawing at the current position, a rectangle, a bitmap and then an ellipse and text
    // through the page canvas; the test checks only that these leave two pages in the file.
    print.device->Rectangle(print.leftMargin, print.position, print.leftMargin + 100, print.position + 50, 1, 0,
                            RgbWord(200, 120, 30));
    // A 2x1 image of 3 bytes per pixel, stretched to 40x20 when drawn.
    RgbImage image{2, 1, {255, 0, 0, 0, 0, 255}};
    print.device->Bitmap(print.leftMargin + 200, print.position, 40, 20, image);
    Canvas& chart = print.device->PageCanvas();
    chart.SetBrush(Brush{BrushStyle::Solid, RgbWord(0, 255, 255)});
    chart.Ellipse(print.leftMargin + 300, print.position, print.leftMargin + 500, print.position + 100);
    chart.Text(print.leftMargin + 600, print.position, "Mash chart");
    // Lines are printed until the page number moves on, so the first page is full and the next
    // line lands on page 2; PrintNewPage and PrintEndDocument then close it without a third page.
    while (print.pageNumber == 1)
        PrintTabbedLine(print, "A line of the first page");
    PrintTabbedLine(print, "On the second page");
    PrintLine(print, 1);
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);

    const std::string pdf = FileText(path);
    ASSERT_GT(pdf.size(), 100u);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_EQ(PdfPageCount(pdf), 2);
}

TEST(QtPrintDevice, LandscapeSheetKeepsTheUprightGrid)
{
    TempFolder folder;
    auto portrait = std::make_unique<QtPrintDevice>(PdfPrinter(folder.File("p.pdf"), QPageLayout::Portrait));
    auto landscape = std::make_unique<QtPrintDevice>(PdfPrinter(folder.File("l.pdf"), QPageLayout::Landscape));
    EXPECT_FALSE(landscape->PageMetrics().portrait);
    OneDevice first(std::move(portrait));
    OneDevice second(std::move(landscape));
    PrintState upright;
    PrintState turned;
    ASSERT_EQ(PrintBegin(upright, first), 1);
    ASSERT_EQ(PrintBegin(turned, second), 1);
    EXPECT_EQ(turned.portrait, 0);
    // Landscape keeps the portrait scale, fonts and character unit, so text lays out on the same
    // grid; only the page number moves right on the wider sheet.
    EXPECT_EQ(turned.pageScale, upright.pageScale);
    EXPECT_EQ(turned.fonts[0], upright.fonts[0]);
    EXPECT_EQ(turned.characterUnit, upright.characterUnit);
    EXPECT_GT(turned.pageNumberX, upright.pageNumberX);
    PrintEnd(upright);
    PrintEnd(turned);
}

TEST(QtPrintDevice, JobLeftRunningIsAbortedWhenThePrinterIsReleased)
{
    TempFolder folder;
    OneDevice printers(std::make_unique<QtPrintDevice>(PdfPrinter(folder.File("abandoned.pdf"), QPageLayout::Portrait)));
    PrintState print;
    ASSERT_EQ(PrintBegin(print, printers), 1);
    PrintStartDocument(print);
    // The document is never ended: PrintEnd alone must still let go of the device.
    PrintTabbedLine(print, "never finished");
    PrintEnd(print);
    EXPECT_FALSE(print.device);
}

TEST(QtPrinterChooser, WithoutPrintersThePrintoutGoesToAPdfFileChosenFromTheExportFolder)
{
    // With a printer installed the chooser would open the system dialog, so the test runs only
    // where there is none.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is set up here: the system print dialog would open";
    TempFolder folder;
    ProgramState state;
    state.programFolder = folder.Path() + "/";
    FillEmptyDefaultFolders(state.defaultFolders, state.programFolder);
    const std::string exports = folder.Path() + "/Text_Exports/";
    // The export folder must exist for the file question to start in it.
    ASSERT_TRUE(std::filesystem::create_directory(exports));
    ScriptedPrompts prompts;
    QtPrinterChooser printers(nullptr, state, prompts);
    PrintState print;

    // Cancelled: nothing printed, nothing written anywhere.
    prompts.pageSetupAnswers = {PrintPageSetup{}};
    // Page setup accepted with defaults, the path question answered with nothing: the single file
    // request must still carry the PDF title, extension and export folder.
    prompts.pathAnswers = {std::nullopt};
    EXPECT_EQ(PrintBegin(print, printers), 0);
    EXPECT_FALSE(print.device);
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_EQ(prompts.fileRequests[0].title, "Print to PDF File");
    EXPECT_EQ(prompts.fileRequests[0].extension, "pdf");
    EXPECT_EQ(prompts.fileRequests[0].folder, exports);
    // Walks the whole temp tree to show no file at all, not even an empty PDF, was created.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 0u);

    // A bare name goes into the folder the dialog showed, as a PDF.
    prompts.pageSetupAnswers = {PrintPageSetup{}};
    prompts.pathAnswers = {std::string("Pale Ale")};
    ASSERT_EQ(PrintBegin(print, printers), 1);
    EXPECT_EQ(prompts.fileRequests[1].folder, exports);
    PrintStartDocument(print);
    PrintTabbedLine(print, "to the file");
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
    EXPECT_EQ(PdfPageCount(FileText(exports + "Pale Ale.pdf")), 1);
    // One entry in the temp folder, the export folder, proves nothing was written beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "only the export folder";
}

// The sheet pdfinfo reads from a PDF file: "Page size: 612 x 792 pts (letter)".
std::string PdfPageSize(const std::string& path)
{
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {QString::fromStdString(path)});
    // Waits up to 30 seconds and returns a message instead of failing, so the comparison prints a
    // readable value.
    if (!pdfinfo.waitForFinished(30000))
        return "pdfinfo did not answer";
    for (const QByteArray& line : pdfinfo.readAllStandardOutput().split('\n'))
        if (line.startsWith("Page size:"))
            return line.mid(10).simplified().toStdString();
    return "no page size";
}

// Makes a locale the program's for a scope.
class ProgramLocale {
public:
    // previous_ is default-built, so it holds the default locale before the body replaces it; the
    // destructor restores it so the locale does not leak into other tests.
    explicit ProgramLocale(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~ProgramLocale() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

TEST(QtPrinterChooser, PaperStartsAsTheLocalesUpright)
{
    struct Case {
        const char* locale;
        const char* paper;
    };
    // Letter for US and Canadian locales, A4 for the others including C; each case is upright.
    for (const Case c : {Case{"en_US", "Letter"}, Case{"en_CA", "Letter"}, Case{"fr_CA", "Letter"},
                         Case{"en_GB", "A4"}, Case{"de_DE", "A4"}, Case{"C", "A4"}}) {
        SCOPED_TRACE(c.locale);
        const PrintPageSetup setup = LocalePageSetup(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(setup.paper, c.paper);
        EXPECT_FALSE(setup.landscape);
    }
}

TEST(QtPrinterChooser, APdfPrintoutTakesThePaperChosenAndTheRunRemembersIt)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is set up here: the system print dialog would open";
    // en_US makes the first set-up offer Letter.
    const ProgramLocale american("en_US");
    TempFolder folder;
    ProgramState state;
    state.programFolder = folder.Path() + "/";
    FillEmptyDefaultFolders(state.defaultFolders, state.programFolder);
    ScriptedPrompts prompts;
    PrintState print;
    // Each printout builds a fresh chooser over the same state, as a printout from another window
    // would, so only state carries the page setup between them.
    auto printOnePage = [&](const std::string& path) {
        prompts.pathAnswers = {path};
        QtPrinterChooser printers(nullptr, state, prompts);
        ASSERT_EQ(PrintBegin(print, printers), 1);
        PrintStartDocument(print);
        PrintTabbedLine(print, "Mash Schedule");
        PrintNewPage(print);
        PrintEndDocument(print);
        PrintEnd(print);
    };

    // The first set-up offers the locale's Letter, upright; the brewer turns
    // it to A4 landscape.
    prompts.pageSetupAnswers = {PrintPageSetup{"A4", 0, 0, true}};
    printOnePage(folder.File("turned.pdf"));
    ASSERT_EQ(prompts.pageSetupRequests.size(), 1u);
    EXPECT_EQ(prompts.pageSetupRequests[0], (PrintPageSetup{"Letter", 0, 0, false}));
    // 842 x 595 points is A4 turned, the long side across.
    EXPECT_EQ(PdfPageSize(folder.File("turned.pdf")), "842 x 595 pts (A4)");

    // The next printout, from another window, offers that choice again and
    // prints on it when the brewer accepts.
    prompts.pageSetupAnswers = {PrintPageSetup{}};
    printOnePage(folder.File("again.pdf"));
    ASSERT_EQ(prompts.pageSetupRequests.size(), 2u);
    EXPECT_EQ(prompts.pageSetupRequests[1].paper, "A4");
    EXPECT_TRUE(prompts.pageSetupRequests[1].landscape);
    EXPECT_EQ(PdfPageSize(folder.File("again.pdf")), "842 x 595 pts (A4)");

    // Letter upright, then a cancelled set-up: no file question, no file,
    // and the choice stays the last one made.
    prompts.pageSetupAnswers = {PrintPageSetup{"Letter", 0, 0, false}};
    printOnePage(folder.File("letter.pdf"));
    EXPECT_EQ(PdfPageSize(folder.File("letter.pdf")), "612 x 792 pts (letter)");
    const std::size_t fileQuestions = prompts.fileRequests.size();
    // A cancelled set-up ends PrintBegin before the file question, so fileRequests stays the same
    // and the remembered setup stays Letter upright.
    prompts.pageSetupAnswers = {std::nullopt};
    QtPrinterChooser printers(nullptr, state, prompts);
    EXPECT_EQ(PrintBegin(print, printers), 0);
    EXPECT_EQ(prompts.fileRequests.size(), fileQuestions);
    ASSERT_TRUE(state.pdfPageSetup);
    EXPECT_EQ(state.pdfPageSetup->paper, "Letter");
    EXPECT_FALSE(state.pdfPageSetup->landscape);
}

TEST(QtClipboard, ReportArrivesAsUnicodeWithCrLf)
{
    QGuiApplication::clipboard()->setText("previous");
    QtClipboard clipboard;
    TextSink sink;
    // ClipboardBegin empties the clipboard at once; ReportWrite takes a printf-style format, so %%
    // comes out as %, and ClipboardEnd puts the text as Unicode with \n turned into \r\n.
    ASSERT_EQ(ClipboardBegin(sink, clipboard), 1);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    ReportWrite(sink, 0, nullptr, "Caf\xe9 100%% \x80\n");
    ClipboardEnd(sink);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Caf\u00e9 100% \u20ac\r\n"));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
