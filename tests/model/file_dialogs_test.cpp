#include "model/file_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <vector>

#include "base/file_io.h"
#include "model/system_files.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ScriptedPrompts;
using testing::TempFolder;

constexpr const char* kProgram = "/home/brewer/Kettrel/";

class FileDialogsTest : public ::testing::Test {
protected:
    FileDialogsTest()
    {
        state.programFolder = kProgram;
        FillEmptyDefaultFolders(state.defaultFolders, state.programFolder);
    }

    std::string Folder(std::size_t index) const { return std::string(DefaultFolderPath(state.defaultFolders, index)); }
    const FileDialogRequest& LastRequest() const { return prompts.fileRequests.back(); }

    // A folder on disk, made for the test, ending in '/': a chosen file's
    // folder moves the current and followed folders only when it is there.
    std::string There(const std::string& relative)
    {
        const std::string made = disk.Path() + "/" + relative;
        std::filesystem::create_directories(made);
        return made;
    }
    // A folder on disk whose path, '/' at its end included, is `size`
    // characters long, made of names short enough for the file system.
    std::string ThereWithLength(std::size_t size, char letter)
    {
        std::string path = disk.Path() + "/";
        while (path.size() < size) {
            const std::size_t room = size - path.size();
            // A name and its '/', leaving no remainder too short for a name.
            const std::size_t name = room > 201 ? std::min<std::size_t>(200, room - 3) : room - 1;
            path += std::string(name, letter) + "/";
        }
        std::filesystem::create_directories(path);
        return path;
    }

    TempFolder disk;
    ProgramFolders state;
    ScriptedPrompts prompts;
};

TEST_F(FileDialogsTest, EachKindAsksWithItsFilterExtensionAndStartFolder)
{
    using Dialog = std::function<std::optional<std::string>(ProgramFolders&, Prompts&)>;
    struct Case {
        const char* what;
        Dialog run;
        const char* title;
        const char* description;
        const char* extension;
        std::string folder;
    };
    const std::string program = kProgram;
    const Case cases[] = {
        {"save recipe", [](auto& s, auto& p) { return SaveRecipeFileDialog(s, p, ""); }, "Save As", "Recipe File",
         "rec", program + "Recipes/"},
        {"open recipe", [](auto& s, auto& p) { return OpenRecipeFileDialog(s, p); }, "Open", "Recipe File", "rec",
         program + "Recipes/"},
        {"save session", [](auto& s, auto& p) { return SaveSessionFileDialog(s, p, ""); }, "Save As", "Brew File",
         "brw", program + "Sessions/"},
        {"open session", [](auto& s, auto& p) { return OpenSessionFileDialog(s, p); }, "Open", "Brew File", "brw",
         program + "Sessions/"},
        {"save mash", [](auto& s, auto& p) { return SaveMashScheduleFileDialog(s, p, ""); }, "Save As",
         "Mash Schedule File", "msh", program + "MashSchedules/"},
        {"open mash", [](auto& s, auto& p) { return OpenMashScheduleFileDialog(s, p); }, "Open",
         "Mash Schedule File", "msh", program + "MashSchedules/"},
        {"save water", [](auto& s, auto& p) { return SaveWaterAnalysisFileDialog(s, p, ""); }, "Save As",
         "Water Analysis File", "wtr", program + "WaterProfiles/"},
        {"open water", [](auto& s, auto& p) { return OpenWaterAnalysisFileDialog(s, p); }, "Open",
         "Water Analysis File", "wtr", program + "WaterProfiles/"},
        {"save time line", [](auto& s, auto& p) { return SaveTimeLineFileDialog(s, p, ""); }, "Save As",
         "Time Line File", "tml", program},
        {"open time line", [](auto& s, auto& p) { return OpenTimeLineFileDialog(s, p); }, "Open", "Time Line File",
         "tml", program},
        {"save text", [](auto& s, auto& p) { return SaveTextFileDialog(s, p, ""); }, "Save As", "Text File", "txt",
         program + "Text_Exports/"},
        {"save html", [](auto& s, auto& p) { return SaveHtmlFileDialog(s, p, ""); }, "Save As", "HTML File", "html",
         program + "HTML_Exports/"},
        {"save settings", [](auto& s, auto& p) { return SaveSettingsFileDialog(s, p, ""); }, "Save As",
         "System Setting File", "kss", program},
        {"open settings", [](auto& s, auto& p) { return OpenSettingsFileDialog(s, p); }, "Open",
         "System Setting File", "kss", program},
        {"save theme", [](auto& s, auto& p) { return SaveHtmlThemeFileDialog(s, p, ""); }, "Save As",
         "Kettrel HTML Theme File", "ktc", program + "HTML_Themes/"},
        {"open theme", [](auto& s, auto& p) { return OpenHtmlThemeFileDialog(s, p); }, "Open",
         "Kettrel HTML Theme File", "ktc", program + "HTML_Themes/"},
        {"save colours", [](auto& s, auto& p) { return SaveColorFileDialog(s, p, ""); }, "Save As",
         "Kettrel Color File", "ldt", program},
        {"open colours", [](auto& s, auto& p) { return OpenColorFileDialog(s, p); }, "Open", "Kettrel Color File",
         "ldt", program},
        {"open colour text", [](auto& s, auto& p) { return OpenColorTextDialog(s, p); }, "Open",
         "Tab Delineated Text File", "txt", program},
        {"open colour strip", [](auto& s, auto& p) { return OpenColorJpgDialog(s, p); }, "Open", "JPEG Bitmap File",
         "jpg", program},
        {"print to PDF", [](auto& s, auto& p) { return SavePdfPrintoutDialog(s, p); }, "Print to PDF File",
         "PDF File", "pdf", program + "Text_Exports/"},
    };
    for (const Case& c : cases) {
        prompts.pathAnswers.push_back(std::nullopt);
        EXPECT_EQ(c.run(state, prompts), std::nullopt) << c.what;
        ASSERT_FALSE(prompts.fileRequests.empty());
        const FileDialogRequest& r = LastRequest();
        EXPECT_EQ(r.title, c.title) << c.what;
        EXPECT_EQ(r.filterDescription, c.description) << c.what;
        EXPECT_EQ(r.extension, c.extension) << c.what;
        EXPECT_EQ(r.folder, c.folder) << c.what;
        // An open dialog proposes the pattern of the files it lists.
        EXPECT_EQ(r.suggestedName, r.title == "Open" ? std::string("*.") + c.extension : std::string()) << c.what;
    }
    EXPECT_EQ(prompts.fileRequests.size(), std::size(cases));
}

TEST_F(FileDialogsTest, ASaveNameWithoutExtensionGetsTheDefaultOne)
{
    const std::string recipes = Folder(kRecipeFolder);
    struct Case {
        FileKind kind;
        std::string answer;
        std::string expected;
    };
    const Case cases[] = {
        {FileKind::Recipe, recipes + "ale", recipes + "ale.rec"},
        {FileKind::Recipe, recipes + "ale.rec", recipes + "ale.rec"},
        {FileKind::Recipe, recipes + "ale.REC", recipes + "ale.REC"},  // typed, in any case, it is kept
        {FileKind::Recipe, recipes + "ale.v2", recipes + "ale.v2.rec"},  // a dot in a name is no extension
        {FileKind::Recipe, "ale", recipes + "ale.rec"},              // a bare name is in the folder shown
        {FileKind::HtmlExport, "/tmp/out/report", "/tmp/out/report.html"},
        {FileKind::Settings, "/tmp/my.dir/mine", "/tmp/my.dir/mine.kss"},  // a dot in a folder is no extension
        {FileKind::PdfPrintout, "Pale Ale", std::string(kProgram) + "Text_Exports/Pale Ale.pdf"},
    };
    for (const Case& c : cases) {
        prompts.pathAnswers.push_back(c.answer);
        EXPECT_EQ(SaveFileDialog(state, prompts, c.kind, ""), c.expected) << c.answer;
    }

    // An open dialog takes the name as it stands, whether the file exists or not.
    prompts.pathAnswers.push_back(recipes + "missing");
    EXPECT_EQ(OpenRecipeFileDialog(state, prompts), recipes + "missing");
}

// A name made from a recipe name may hold a dot; only the kind's own
// extension at its end is one.
TEST(WithSaveExtension, AddsTheExtensionUnlessTheNameEndsInIt)
{
    struct Case {
        const char* path;
        const char* extension;
        const char* expected;
    };
    const Case cases[] = {
        {"12-16-2026_St. Bernardus Abt 12", "brw", "12-16-2026_St. Bernardus Abt 12.brw"},
        {"/s/Mt. Hood SMaSH_12-16-2026", "brw", "/s/Mt. Hood SMaSH_12-16-2026.brw"},
        {"/s/Dr. Hop's IPA", "rec", "/s/Dr. Hop's IPA.rec"},
        {"/s/No. 9 Porter", "msh", "/s/No. 9 Porter.msh"},
        {"/s/Pale v1.2", "wtr", "/s/Pale v1.2.wtr"},
        {"/s/Pale v1.2.rec", "brw", "/s/Pale v1.2.rec.brw"},  // another kind's extension is part of the name
        {"/s/chart.jpeg", "jpg", "/s/chart.jpeg.jpg"},        // the filter lists *.jpg only
        {"/s/pale.brw", "brw", "/s/pale.brw"},
        {"/s/PALE.BRW", "brw", "/s/PALE.BRW"},
        {"/s/Pale.Html", "html", "/s/Pale.Html"},
        {"/s/trailing.", "tml", "/s/trailing.tml"},
        {"/s/.brw", "brw", "/s/.brw.brw"},  // a hidden file's name is all name
        {"/my.dir/mine", "kss", "/my.dir/mine.kss"},
        {"brw", "brw", "brw.brw"},
        {"", "brw", ""},
        {"/s/", "brw", "/s/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithSaveExtension(c.path, c.extension), c.expected) << c.path;
}

// Every save dialog: Enter on a proposal made from a dotted recipe name, or
// such a name typed, writes a file of the dialog's kind; the kind's
// extension typed in capitals is kept.
TEST_F(FileDialogsTest, EverySaveDialogGivesADottedNameItsExtension)
{
    const FileKind kinds[] = {FileKind::Recipe,     FileKind::Session,    FileKind::MashSchedule,
                              FileKind::WaterAnalysis, FileKind::TimeLine, FileKind::TextExport,
                              FileKind::HtmlExport, FileKind::Settings,   FileKind::HtmlTheme,
                              FileKind::ColorFile,  FileKind::PdfPrintout};
    for (const FileKind kind : kinds) {
        const std::string extension = FileKindInfoOf(kind).extension;
        std::string upper = extension;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        SCOPED_TRACE(extension);

        const std::string proposal = "12-16-2026_St. Bernardus Abt 12";
        prompts.pathAnswers.push_back("/out/" + proposal);
        EXPECT_EQ(SaveFileDialog(state, prompts, kind, "/out/" + proposal), "/out/" + proposal + "." + extension);
        EXPECT_EQ(LastRequest().suggestedName, proposal);

        for (const std::string& typed : {std::string("St. Bernardus Abt 12"), std::string("Pale v1.2")}) {
            prompts.pathAnswers.push_back("/out/" + typed);
            EXPECT_EQ(SaveFileDialog(state, prompts, kind, ""), "/out/" + typed + "." + extension);
        }
        prompts.pathAnswers.push_back("/out/No. 9 Porter." + upper);
        EXPECT_EQ(SaveFileDialog(state, prompts, kind, ""), "/out/No. 9 Porter." + upper);
    }
}

TEST_F(FileDialogsTest, TrackingMovesOnlyTheKindsOwnFolder)
{
    state.defaultFolders.trackFolders = 1;
    const std::string stouts = There("Recipes/Stouts/");
    SetDefaultFolderPath(state.defaultFolders, kRecipeFolder, There("Recipes/"));
    const DefaultFolders before = state.defaultFolders;

    prompts.pathAnswers.push_back(stouts + "dry");
    ASSERT_EQ(SaveRecipeFileDialog(state, prompts, "dry"), stouts + "dry.rec");
    EXPECT_EQ(Folder(kRecipeFolder), stouts);
    for (std::size_t i = 0; i < kDefaultFolderCount; ++i) {
        if (i != kRecipeFolder) {
            EXPECT_EQ(Folder(i), DefaultFolderPath(before, i)) << i;
        }
    }
    EXPECT_EQ(state.currentFolder, stouts);

    // The next recipe dialogs start there; a session dialog does not.
    prompts.pathAnswers.push_back(std::nullopt);
    OpenRecipeFileDialog(state, prompts);
    EXPECT_EQ(LastRequest().folder, stouts);
    prompts.pathAnswers.push_back(std::nullopt);
    SaveRecipeFileDialog(state, prompts, "");
    EXPECT_EQ(LastRequest().folder, stouts);
    prompts.pathAnswers.push_back(std::nullopt);
    OpenSessionFileDialog(state, prompts);
    EXPECT_EQ(LastRequest().folder, std::string(kProgram) + "Sessions/");

    // Time lines and settings files track nothing, but move the current folder.
    prompts.pathAnswers.push_back(There("srv/brew/") + "plan.tml");
    SaveTimeLineFileDialog(state, prompts, "");
    prompts.pathAnswers.push_back(There("srv/conf/") + "mine.kss");
    OpenSettingsFileDialog(state, prompts);
    EXPECT_EQ(Folder(kRecipeFolder), stouts);
    for (std::size_t i = 0; i < kDefaultFolderCount; ++i) {
        if (i != kRecipeFolder) {
            EXPECT_EQ(Folder(i), DefaultFolderPath(before, i)) << i;
        }
    }
    EXPECT_EQ(state.currentFolder, There("srv/conf/"));
}

TEST_F(FileDialogsTest, WithTrackingOffEveryDialogOfAKindStartsInTheSameFolder)
{
    state.defaultFolders.trackFolders = 0;
    const std::string recipes = Folder(kRecipeFolder);
    for (const char* chosen : {"a/one.rec", "b/c/two.rec", "d/three.rec"}) {
        prompts.pathAnswers.push_back(There(FolderOfPath(chosen)) + "/" + FileNameOfPath(chosen));
        ASSERT_TRUE(OpenRecipeFileDialog(state, prompts));
        EXPECT_EQ(LastRequest().folder, recipes);
    }
    EXPECT_EQ(Folder(kRecipeFolder), recipes);
    EXPECT_EQ(state.currentFolder, There("d/"));
    // The program folder never moves.
    EXPECT_EQ(state.programFolder, kProgram);
}

TEST_F(FileDialogsTest, SaveStartFolderFollowsTheSuggestedName)
{
    // A mash schedule with a full suggested path starts in that path's folder.
    prompts.pathAnswers.push_back(std::nullopt);
    SaveMashScheduleFileDialog(state, prompts, "/data/mash/step infusion.msh");
    EXPECT_EQ(LastRequest().folder, "/data/mash/");
    EXPECT_EQ(LastRequest().suggestedName, "step infusion.msh");

    // A bare name starts in the current folder; no name in the mash folder.
    const std::string elsewhere = There("elsewhere/");
    prompts.pathAnswers.push_back(elsewhere + "x.msh");
    SaveMashScheduleFileDialog(state, prompts, "");
    EXPECT_EQ(LastRequest().folder, Folder(kMashScheduleFolder));
    prompts.pathAnswers.push_back(std::nullopt);
    SaveWaterAnalysisFileDialog(state, prompts, "Burton");
    EXPECT_EQ(LastRequest().folder, elsewhere);
    EXPECT_EQ(LastRequest().suggestedName, "Burton");

    // A settings file with a suggestion leaves the program folder too.
    prompts.pathAnswers.push_back(std::nullopt);
    SaveSettingsFileDialog(state, prompts, "/cfg/home.kss");
    EXPECT_EQ(LastRequest().folder, "/cfg/");

    // A recipe's own file is proposed where it is; a bare name starts in the
    // recipes folder.
    prompts.pathAnswers.push_back(std::nullopt);
    SaveRecipeFileDialog(state, prompts, "/old/place/Pale Ale.rec");
    EXPECT_EQ(LastRequest().folder, "/old/place/");
    EXPECT_EQ(LastRequest().suggestedName, "Pale Ale.rec");
    prompts.pathAnswers.push_back(std::nullopt);
    SaveRecipeFileDialog(state, prompts, "Pale Ale");
    EXPECT_EQ(LastRequest().folder, Folder(kRecipeFolder));
    EXPECT_EQ(LastRequest().suggestedName, "Pale Ale");
}

// Whatever the kind's own start folder, a save dialog given a full path
// proposes that file in its own folder: taking the proposal writes the file
// where it is, never a copy of the same name in the kind's folder. A bare
// name (a new document's first save, an export) still starts where the kind
// starts, and so does a name with a folder of its own that is not a full path.
TEST_F(FileDialogsTest, ASaveDialogGivenAFullPathProposesThatFileWhereItIs)
{
    using Dialog = std::function<std::optional<std::string>(ProgramFolders&, Prompts&, const std::string&)>;
    struct Case {
        const char* what;
        Dialog run;
        std::string bareNameFolder;  // where a bare name starts
        std::string noNameFolder;    // and where no name does
    };
    const std::string program = kProgram;
    const std::string current = "/current/";
    const Case cases[] = {
        {"recipe", [](auto& s, auto& p, const auto& n) { return SaveRecipeFileDialog(s, p, n); },
         program + "Recipes/", program + "Recipes/"},
        {"session", [](auto& s, auto& p, const auto& n) { return SaveSessionFileDialog(s, p, n); },
         program + "Sessions/", program + "Sessions/"},
        {"mash", [](auto& s, auto& p, const auto& n) { return SaveMashScheduleFileDialog(s, p, n); }, current,
         program + "MashSchedules/"},
        {"water", [](auto& s, auto& p, const auto& n) { return SaveWaterAnalysisFileDialog(s, p, n); }, current,
         program + "WaterProfiles/"},
        {"time line", [](auto& s, auto& p, const auto& n) { return SaveTimeLineFileDialog(s, p, n); }, current,
         current},
        {"text", [](auto& s, auto& p, const auto& n) { return SaveTextFileDialog(s, p, n); },
         program + "Text_Exports/", program + "Text_Exports/"},
        {"html", [](auto& s, auto& p, const auto& n) { return SaveHtmlFileDialog(s, p, n); },
         program + "HTML_Exports/", program + "HTML_Exports/"},
        {"settings", [](auto& s, auto& p, const auto& n) { return SaveSettingsFileDialog(s, p, n); }, current,
         program},
        {"theme", [](auto& s, auto& p, const auto& n) { return SaveHtmlThemeFileDialog(s, p, n); },
         program + "HTML_Themes/", program + "HTML_Themes/"},
        {"colours", [](auto& s, auto& p, const auto& n) { return SaveColorFileDialog(s, p, n); }, current, program},
    };
    state.defaultFolders.trackFolders = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& own : {program + "Sessions/2026/Pale Ale.x", std::string("/kept/beside/Pale Ale.x"),
                                       program + "Link/Pale Ale.x"}) {
            SCOPED_TRACE(own);
            state.currentFolder = current;
            // The proposal taken as it stands, as Enter in the dialog takes it.
            prompts.pathAnswers.push_back("Pale Ale.x");
            const std::optional<std::string> chosen = c.run(state, prompts, own);
            EXPECT_EQ(LastRequest().folder, own.substr(0, own.rfind('/') + 1));
            EXPECT_EQ(LastRequest().suggestedName, "Pale Ale.x");
            EXPECT_TRUE(LastRequest().proposesFileWhereItIs);
            ASSERT_TRUE(chosen);
            EXPECT_EQ(chosen->substr(0, own.size()), own);
        }
        for (const std::string& name : {std::string("Pale Ale"), std::string("2026/Pale Ale"), std::string()}) {
            SCOPED_TRACE("\"" + name + "\"");
            state.currentFolder = current;
            prompts.pathAnswers.push_back(std::nullopt);
            c.run(state, prompts, name);
            const bool withFolder = name.find('/') != std::string::npos;
            EXPECT_EQ(LastRequest().folder,
                      name.empty() ? c.noNameFolder
                      : withFolder && c.bareNameFolder == current ? current + "2026/"
                                                                  : c.bareNameFolder);
            EXPECT_EQ(LastRequest().suggestedName, withFolder ? "Pale Ale" : name);
            EXPECT_FALSE(LastRequest().proposesFileWhereItIs);
        }
    }
}

TEST_F(FileDialogsTest, AnEmptyExportFolderStartsInTheCurrentFolder)
{
    SetDefaultFolderPath(state.defaultFolders, kTextExportFolder, "");
    const std::string today = There("exports/today/");
    prompts.pathAnswers.push_back(today + "brew.html");
    ASSERT_TRUE(SaveHtmlFileDialog(state, prompts, "brew"));
    prompts.pathAnswers.push_back(std::nullopt);
    SaveTextFileDialog(state, prompts, "brew.txt");
    EXPECT_EQ(LastRequest().folder, today);
    EXPECT_EQ(LastRequest().suggestedName, "brew.txt");
}

TEST_F(FileDialogsTest, ACancelledDialogChangesNothing)
{
    state.defaultFolders.trackFolders = 1;
    state.currentFolder = "/work/here/";
    const std::vector<uint8_t> foldersBefore = EncodeDefaultFolders(state.defaultFolders);

    prompts.pathAnswers.push_back(std::nullopt);
    EXPECT_EQ(SaveRecipeFileDialog(state, prompts, "ale"), std::nullopt);
    prompts.pathAnswers.push_back(std::string());  // an empty answer counts as none
    EXPECT_EQ(OpenRecipeFileDialog(state, prompts), std::nullopt);

    EXPECT_EQ(EncodeDefaultFolders(state.defaultFolders), foldersBefore);
    EXPECT_EQ(state.currentFolder, "/work/here/");
}

TEST_F(FileDialogsTest, AFolderTooLongForItsFieldIsNotTrackedNorCut)
{
    state.defaultFolders.trackFolders = 1;
    const std::string recipes = Folder(kRecipeFolder);

    // The recipes folder's field holds 1022 characters, the others 1023.
    const std::string fits = ThereWithLength(1022, 'r');
    const std::string tooLong = ThereWithLength(1023, 'l');
    prompts.pathAnswers.push_back(tooLong + "a.rec");
    ASSERT_TRUE(OpenRecipeFileDialog(state, prompts));
    EXPECT_EQ(Folder(kRecipeFolder), recipes);
    EXPECT_EQ(state.currentFolder, tooLong);

    prompts.pathAnswers.push_back(fits + "a.rec");
    ASSERT_TRUE(OpenRecipeFileDialog(state, prompts));
    EXPECT_EQ(Folder(kRecipeFolder), fits);

    prompts.pathAnswers.push_back(tooLong + "a.brw");
    ASSERT_TRUE(OpenSessionFileDialog(state, prompts));
    EXPECT_EQ(Folder(kSessionFolder), tooLong);
    prompts.pathAnswers.push_back(ThereWithLength(1024, 's') + "a.brw");
    ASSERT_TRUE(OpenSessionFileDialog(state, prompts));
    EXPECT_EQ(Folder(kSessionFolder), tooLong);
}

// A path answered into a folder that is not there (the refused proposal of
// a file whose folder was renamed away, a slip of the keyboard, a file in a
// folder's place) is handed to the caller, which refuses or reports it, but
// moves neither the current folder nor a followed one: the next dialogs
// would start in a folder that is not there.
TEST_F(FileDialogsTest, APathIntoAFolderThatIsNotThereMovesNoFolder)
{
    state.defaultFolders.trackFolders = 1;
    const std::string sessions = There("Sessions/");
    SetDefaultFolderPath(state.defaultFolders, kSessionFolder, sessions);
    state.currentFolder = sessions;
    std::filesystem::create_directories(sessions + "2026");
    std::filesystem::rename(sessions + "2026", sessions + "2026 old");
    ASSERT_TRUE(WriteFileSafely(sessions + "Notes", std::vector<uint8_t>{'x'}));
    const std::vector<uint8_t> foldersBefore = EncodeDefaultFolders(state.defaultFolders);

    for (const std::string& answer : {sessions + "2026/pale.brw", sessions + "2027/pale.brw",
                                      sessions + "Notes/pale.brw"}) {
        SCOPED_TRACE(answer);
        prompts.pathAnswers.push_back(answer);
        EXPECT_EQ(SaveSessionFileDialog(state, prompts, sessions + "2026/pale.brw"), answer);
        prompts.pathAnswers.push_back(answer);
        EXPECT_EQ(OpenSessionFileDialog(state, prompts), answer);
        EXPECT_EQ(EncodeDefaultFolders(state.defaultFolders), foldersBefore);
        EXPECT_EQ(state.currentFolder, sessions);
    }

    // The folder the file is in now is followed as ever.
    prompts.pathAnswers.push_back(sessions + "2026 old/pale.brw");
    ASSERT_TRUE(SaveSessionFileDialog(state, prompts, sessions + "2026/pale.brw"));
    EXPECT_EQ(Folder(kSessionFolder), sessions + "2026 old/");
    EXPECT_EQ(state.currentFolder, sessions + "2026 old/");
}

TEST_F(FileDialogsTest, BareNamesGoToTheCurrentFolderAndNoFurther)
{
    EXPECT_EQ(PathInCurrentFolder(state, "brew.txt"), std::string(kProgram) + "brew.txt");
    const std::string exports = There("exports/");
    prompts.pathAnswers.push_back(exports + "x.txt");
    ASSERT_TRUE(SaveTextFileDialog(state, prompts, ""));
    EXPECT_EQ(PathInCurrentFolder(state, "brew.txt"), exports + "brew.txt");
    EXPECT_EQ(CurrentFolder(state), exports);

    for (const std::string& bad : std::vector<std::string>{"", ".", "..", "../brew.txt", "sub/brew.txt", "/etc/passwd", std::string("a\0b", 3)})
        EXPECT_EQ(PathInCurrentFolder(state, bad), std::nullopt) << bad;
}

TEST(ChooseColorDialog, StoresTheColourOnlyOnOk)
{
    ScriptedPrompts prompts;
    uint32_t colour = 0x00112233;
    prompts.colourAnswers.push_back(std::nullopt);
    EXPECT_FALSE(ChooseColorDialog(prompts, colour));
    EXPECT_EQ(colour, 0x00112233u);

    prompts.colourAnswers.push_back(0x00A0B0C0u);
    EXPECT_TRUE(ChooseColorDialog(prompts, colour));
    EXPECT_EQ(colour, 0x00A0B0C0u);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
