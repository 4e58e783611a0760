/*
 * Builds and runs the open and save file dialogs for every kind of file the program handles.
 * kFileKinds gives each FileKind its filter text, extension, where its dialog starts and which
 * default folder it tracks. BuildFileDialogRequest turns that entry and the ProgramFolders state
 * into a request. RunFileDialog hands the request to Prompts, makes the answer a full path (with
 * the kind's extension on save), then moves the shared current folder and, when tracking is on,
 * the kind's default folder to the chosen file's folder. The per-kind Open and Save functions are
 * thin wrappers over these two.
 */
#include "model/file_dialogs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "base/file_io.h"
#include "model/system_files.h"

namespace kettrel {

namespace {

// By FileKind.
constexpr std::array<FileKindInfo, 20> kFileKinds = {{
    {"Recipe File", "rec", StartFolder::KindFolder, kRecipeFolder, false},
    {"Brew File", "brw", StartFolder::KindFolder, kSessionFolder, false},
    {"Mash Schedule File", "msh", StartFolder::KindFolder, kMashScheduleFolder, true},
    {"Water Analysis File", "wtr", StartFolder::KindFolder, kWaterProfileFolder, true},
    {"Time Line File", "tml", StartFolder::CurrentFolder, -1, false},
    {"Text File", "txt", StartFolder::KindFolder, kTextExportFolder, false},
    {"HTML File", "html", StartFolder::KindFolder, kHtmlExportFolder, false},
    {"System Setting File", "kss", StartFolder::ProgramFolder, -1, true},
    {"Kettrel HTML Theme File", "ktc", StartFolder::KindFolder, kHtmlThemeFolder, false},
    {"Malt Import File", "mim", StartFolder::ProgramFolder, -1, false},
    {"Hop Import File", "him", StartFolder::ProgramFolder, -1, false},
    {"Yeast Import File", "yim", StartFolder::ProgramFolder, -1, false},
    {"Water Import File", "wim", StartFolder::ProgramFolder, -1, false},
    {"Extra Import File", "eim", StartFolder::ProgramFolder, -1, false},
    {"AHA Style Import File", "asim", StartFolder::ProgramFolder, -1, false},
    {"BJCP Style Import File", "bsim", StartFolder::ProgramFolder, -1, false},
    {"Kettrel Color File", "ldt", StartFolder::ProgramFolder, -1, true},
    {"Tab Delineated Text File", "txt", StartFolder::ProgramFolder, -1, false},
    {"JPEG Bitmap File", "jpg", StartFolder::ProgramFolder, -1, false},
    {"PDF File", "pdf", StartFolder::KindFolder, kTextExportFolder, false},
}};
// FileKindInfoOf indexes the table by the enum's value, so the entries must stay in FileKind
// order; adding a kind without an entry fails here. A folder index of -1 marks a kind with no
// default folder of its own.
static_assert(kFileKinds.size() == static_cast<std::size_t>(FileKind::PdfPrintout) + 1,
              "one entry per file kind");

// The titles the platform's own file dialogs carry.
constexpr const char* kOpenTitle = "Open";
constexpr const char* kSaveTitle = "Save As";

// "folder/" and "name" of a path; no folder for a bare name.
struct SplitPath {
    // The folder keeps its trailing slash, so folder + name gives back the whole path.
    std::string folder;
    std::string name;
};

// Splits at the last slash. Example: "/a/b/c.rec" gives {"/a/b/", "c.rec"}, "c.rec" gives {"",
// "c.rec"}, and "/a/" gives {"/a/", ""}.
SplitPath Split(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// Only a leading slash counts as absolute; anything else is joined to a folder before use.
bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// The longest folder, separator included, that a default folder's field
// holds whole. A folder that does not fit is not tracked rather than cut,
// since a cut path names another folder.
std::size_t DefaultFolderRoom(std::size_t index)
{
    // The recipe folder's room ends one byte before kTrackFlagOffset; every other folder may fill
    // its field less one byte.
    return index == kRecipeFolder ? kTrackFlagOffset - 1 : kDefaultFolderFieldSize - 1;
}

// Yields no path when the dialog is cancelled or answered with an empty name; folder state then
// stays as it was.
std::optional<std::string> RunFileDialog(ProgramFolders& folders, Prompts& prompts, FileKind kind, bool save,
                                         const std::string& suggestedName, const char* title = nullptr,
                                         const std::string& changedSinceRead = {})
{
    const FileKindInfo& info = FileKindInfoOf(kind);
    FileDialogRequest request = BuildFileDialogRequest(folders, kind, save, suggestedName);
    if (title != nullptr)
        request.title = title;
    request.changedSinceRead = changedSinceRead;
    const std::optional<std::string> answer = save ? prompts.SaveFile(request) : prompts.OpenFile(request);
    if (!answer || answer->empty())
        return std::nullopt;

    // A relative answer is taken relative to the folder the dialog showed, not the program's
    // current folder.
    std::string path = IsAbsolute(*answer) ? *answer : JoinPath(request.folder, *answer);
    // Only a save gets the kind's extension added; an opened path is used as chosen.
    if (save)
        path = WithSaveExtension(path, info.extension);

    // A path into a folder that is not there (the refused proposal of a file
    // whose folder is gone, a slip of the keyboard) moves no folder: the next
    // dialogs would start in a folder that is not there.
    const std::string folder = Split(path).folder;
    // With an error_code, is_directory does not throw; a folder that cannot be checked is treated
    // as absent.
    std::error_code error;
    if (!folder.empty() && std::filesystem::is_directory(folder, error)) {
        folders.currentFolder = folder;
        // Tracking is on only when trackFolders is exactly 1, and only for kinds with a default
        // folder.
        if (info.kindFolder >= 0 && folders.defaultFolders.trackFolders == 1) {
            const auto index = static_cast<std::size_t>(info.kindFolder);
            // A folder too long for its field leaves the default folder as it was, while the
            // current folder still moves.
            if (folder.size() <= DefaultFolderRoom(index))
                SetDefaultFolderPath(folders.defaultFolders, index, folder);
        }
    }
    return path;
}

}  // namespace

// Appends the extension unless the name already ends in "." plus it, compared without case.
// Examples with "rec": "beer" and "beer." become "beer.rec", "beer.REC" stays, and ".rec" becomes
// ".rec.rec" since a name must be longer than the dot and extension. A path ending in a slash, or
// an empty extension, is returned unchanged.
std::string WithSaveExtension(std::string path, std::string_view extension)
{
    const std::string_view name = std::string_view(path).substr(Split(path).folder.size());
    if (name.empty() || extension.empty())
        return path;
    // tolower is given unsigned char values, since a negative char is not a valid argument.
    const auto sameLetter = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    if (name.size() > extension.size() + 1 && name[name.size() - extension.size() - 1] == '.' &&
        std::equal(extension.begin(), extension.end(), name.end() - static_cast<std::ptrdiff_t>(extension.size()),
                   sameLetter))
        return path;
    if (name.back() != '.')
        path += '.';
    path += extension;
    return path;
}

const FileKindInfo& FileKindInfoOf(FileKind kind)
{
    return kFileKinds[static_cast<std::size_t>(kind)];
}

const std::string& CurrentFolder(const ProgramFolders& folders)
{
    // An empty current folder falls back to the program folder. The result refers into `folders`,
    // so it must not outlive them.
    return folders.currentFolder.empty() ? folders.programFolder : folders.currentFolder;
}

// Accepts only a plain file name: empty, "." and "..", and any name holding a slash or a NUL, are
// refused. The set is built with an explicit length of 2 so that the NUL is part of it.
std::optional<std::string> PathInCurrentFolder(const ProgramFolders& folders, std::string_view fileName)
{
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
        return std::nullopt;
    return JoinPath(CurrentFolder(folders), std::string(fileName));
}

FileDialogRequest BuildFileDialogRequest(const ProgramFolders& folders, FileKind kind, bool save,
                                         const std::string& suggestedName)
{
    const FileKindInfo& info = FileKindInfoOf(kind);
    FileDialogRequest request;
    request.title = save ? kSaveTitle : kOpenTitle;
    request.filterDescription = info.filterDescription;
    request.extension = info.extension;

    // An open dialog proposes the kind's pattern ("*.mim"), which names the
    // files it lists: whatever the caller's buffer held is not a suggestion.
    SplitPath suggestion;
    if (save)
        suggestion = Split(suggestedName);
    // A relative folder in the suggestion is taken from the current folder: "sub/x.rec" shows the
    // current folder's "sub/".
    if (!suggestion.folder.empty() && !IsAbsolute(suggestion.folder))
        suggestion.folder = JoinPath(CurrentFolder(folders), suggestion.folder);
    // Example: an open dialog for recipes proposes "*.rec".
    request.suggestedName = save ? suggestion.name : std::string("*.") + info.extension;

    std::string start;
    switch (info.startFolder) {
    case StartFolder::KindFolder:
        // Every KindFolder entry in kFileKinds names a default folder, so this cast never sees -1.
        start = std::string(DefaultFolderPath(folders.defaultFolders, static_cast<std::size_t>(info.kindFolder)));
        break;
    case StartFolder::ProgramFolder:
        start = folders.programFolder;
        break;
    // The start stays empty here, so the fallback below picks the suggested path's folder or else
    // the current folder.
    case StartFolder::CurrentFolder:
        break;
    }
    // Kinds with this flag start in their own folder on save only when nothing is suggested; a
    // suggested name starts at its own folder or the current one.
    if (save && info.saveStartsThereOnlyWithoutName && !suggestedName.empty())
        start.clear();
    // A full path is a file where it is (a document's own file): the dialog
    // shows it there, so that taking the proposal saves that file and never
    // makes a second copy in the kind's folder.
    if (save && IsAbsolute(suggestedName)) {
        start.clear();
        request.proposesFileWhereItIs = true;
    }

    // Without a start folder of its own the dialog shows the folder of a
    // suggested path, or else the current folder.
    if (start.empty())
        start = !suggestion.folder.empty() ? suggestion.folder : CurrentFolder(folders);
    // Start folder precedence, as built above: the kind's folder or the program folder, unless
    // cleared by a suggested name or full path; then the suggestion's folder; then the current
    // folder.
    request.folder = start;
    return request;
}

std::optional<std::string> OpenFileDialog(ProgramFolders& folders, Prompts& prompts, FileKind kind)
{
    // An open dialog has no suggested name, since BuildFileDialogRequest proposes the kind's
    // pattern instead.
    return RunFileDialog(folders, prompts, kind, false, std::string());
}

std::optional<std::string> SaveFileDialog(ProgramFolders& folders, Prompts& prompts, FileKind kind,
                                          const std::string& suggestedName, const std::string& changedSinceRead)
{
    // Keeps the platform's "Save As" title; changedSinceRead is passed through to the request for
    // Prompts.
    return RunFileDialog(folders, prompts, kind, true, suggestedName, nullptr, changedSinceRead);
}

std::optional<std::string> SaveRecipeFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName,
                                        const std::string& changedSinceRead)
{
    return SaveFileDialog(folders, prompts, FileKind::Recipe, suggestedName, changedSinceRead);
}

std::optional<std::string> OpenRecipeFileDialog(ProgramFolders& folders, Prompts& prompts)
{
    return OpenFileDialog(folders, prompts, FileKind::Recipe);
}

std::optional<std::string> SaveSessionFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName,
                                        const std::string& changedSinceRead)
{
    return SaveFileDialog(folders, prompts, FileKind::Session, suggestedName, changedSinceRead);
}

std::optional<std::string> OpenSessionFileDialog(ProgramFolders& folders, Prompts& prompts)
{
    return OpenFileDialog(folders, prompts, FileKind::Session);
}

std::optional<std::string> SaveMashScheduleFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName,
                                        const std::string& changedSinceRead)
{
    return SaveFileDialog(folders, prompts, FileKind::MashSchedule, suggestedName, changedSinceRead);
}

std::optional<std::string> OpenMashScheduleFileDialog(ProgramFolders& folders, Prompts& prompts)
{
    return OpenFileDialog(folders, prompts, FileKind::MashSchedule);
}

std::optional<std::string> SaveWaterAnalysisFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName,
                                        const std::string& changedSinceRead)
{
    return SaveFileDialog(folders, prompts, FileKind::WaterAnalysis, suggestedName, changedSinceRead);
}

std::optional<std::string> OpenWaterAnalysisFileDialog(ProgramFolders& folders, Prompts& prompts)
{
    return OpenFileDialog(folders, prompts, FileKind::WaterAnalysis);
}

std::optional<std::string> SaveTimeLineFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName,
                                        const std::string& changedSinceRead)
{
    return SaveFileDialog(folders, prompts, FileKind::TimeLine, suggestedName, changedSinceRead);
}

std::optional<std::string> OpenTimeLineFileDialog(ProgramFolders& folders, Prompts& prompts)
{
    return OpenFileDialog(folders, prompts, FileKind::TimeLine);
}

std::optional<std::string> SaveTextFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName)
{
    return SaveFileDialog(folders, prompts, FileKind::TextExport, suggestedName);
}

std::optional<std::string> SaveHtmlFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName)
{
    return SaveFileDialog(folders, prompts, FileKind::HtmlExport, suggestedName);
}

std::optional<std::string> SaveSettingsFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName)
{
    return SaveFileDialog(folders, prompts, FileKind::Settings, suggestedName);
}

std::optional<std::string> OpenSettingsFileDialog(ProgramFolders& folders, Prompts& prompts)
{
    return OpenFileDialog(folders, prompts, FileKind::Settings);
}

std::optional<std::string> SaveHtmlThemeFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName)
{
    return SaveFileDialog(folders, prompts, FileKind::HtmlTheme, suggestedName);
}

std::optional<std::string> OpenHtmlThemeFileDialog(ProgramFolders& folders, Prompts& prompts)
{
    return OpenFileDialog(folders, prompts, FileKind::HtmlTheme);
}

std::optional<std::string> SaveColorFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName)
{
    return SaveFileDialog(folders, prompts, FileKind::ColorFile, suggestedName);
}

std::optional<std::string> OpenColorFileDialog(ProgramFolders& folders, Prompts& prompts)
{
    return OpenFileDialog(folders, prompts, FileKind::ColorFile);
}

std::optional<std::string> OpenColorTextDialog(ProgramFolders& folders, Prompts& prompts)
{
    return OpenFileDialog(folders, prompts, FileKind::ColorText);
}

std::optional<std::string> OpenColorJpgDialog(ProgramFolders& folders, Prompts& prompts)
{
    return OpenFileDialog(folders, prompts, FileKind::ColorJpg);
}

std::optional<std::string> SavePdfPrintoutDialog(ProgramFolders& folders, Prompts& prompts)
{
    // PDF printouts share the text export folder in kFileKinds, so with tracking on, choosing
    // where a PDF goes also moves the text export default folder. As a save, the path gets ".pdf"
    // added.
    return RunFileDialog(folders, prompts, FileKind::PdfPrintout, true, std::string(), "Print to PDF File");
}

// `colour` is both the colour the chooser starts with and the result; a cancelled chooser leaves
// it unchanged and answers false.
bool ChooseColorDialog(Prompts& prompts, uint32_t& colour)
{
    const std::optional<uint32_t> chosen = prompts.ChooseColour(colour);
    if (!chosen)
        return false;
    colour = *chosen;
    return true;
}

}  // namespace kettrel
