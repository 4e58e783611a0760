#include "model/file_dialogs.h"

#include <array>

#include "base/file_io.h"
#include "model/system_files.h"
#include "shell/program_state.h"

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
static_assert(kFileKinds.size() == static_cast<std::size_t>(FileKind::PdfPrintout) + 1,
              "one entry per file kind");

// The titles the platform's own file dialogs carry.
constexpr const char* kOpenTitle = "Open";
constexpr const char* kSaveTitle = "Save As";

// "folder/" and "name" of a path; no folder for a bare name.
struct SplitPath {
    std::string folder;
    std::string name;
};

SplitPath Split(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// A name typed without extension gets the default one; a name with any
// extension keeps it, as the user typed it.
void AddDefaultExtension(std::string& path, const char* extension)
{
    const std::string name = Split(path).name;
    if (name.empty() || name.find('.') != std::string::npos)
        return;
    path += '.';
    path += extension;
}

// The longest folder, separator included, that a default folder's field
// holds whole. A folder that does not fit is not tracked rather than cut,
// since a cut path names another folder.
std::size_t DefaultFolderRoom(std::size_t index)
{
    return index == kRecipeFolder ? kTrackFlagOffset - 1 : kDefaultFolderFieldSize - 1;
}

std::optional<std::string> RunFileDialog(ProgramState& state, Prompts& prompts, FileKind kind, bool save,
                                         const std::string& suggestedName, const char* title = nullptr)
{
    const FileKindInfo& info = FileKindInfoOf(kind);
    FileDialogRequest request = BuildFileDialogRequest(state, kind, save, suggestedName);
    if (title != nullptr)
        request.title = title;
    const std::optional<std::string> answer = save ? prompts.SaveFile(request) : prompts.OpenFile(request);
    if (!answer || answer->empty())
        return std::nullopt;

    std::string path = IsAbsolute(*answer) ? *answer : JoinPath(request.folder, *answer);
    if (save)
        AddDefaultExtension(path, info.extension);

    const std::string folder = Split(path).folder;
    if (!folder.empty()) {
        state.currentFolder = folder;
        if (info.kindFolder >= 0 && state.defaultFolders.trackFolders == 1) {
            const auto index = static_cast<std::size_t>(info.kindFolder);
            if (folder.size() <= DefaultFolderRoom(index))
                SetDefaultFolderPath(state.defaultFolders, index, folder);
        }
    }
    return path;
}

}  // namespace

const FileKindInfo& FileKindInfoOf(FileKind kind)
{
    return kFileKinds[static_cast<std::size_t>(kind)];
}

const std::string& CurrentFolder(const ProgramState& state)
{
    return state.currentFolder.empty() ? state.programFolder : state.currentFolder;
}

std::optional<std::string> PathInCurrentFolder(const ProgramState& state, std::string_view fileName)
{
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
        return std::nullopt;
    return JoinPath(CurrentFolder(state), std::string(fileName));
}

FileDialogRequest BuildFileDialogRequest(const ProgramState& state, FileKind kind, bool save,
                                         const std::string& suggestedName)
{
    const FileKindInfo& info = FileKindInfoOf(kind);
    FileDialogRequest request;
    request.title = save ? kSaveTitle : kOpenTitle;
    request.filterDescription = info.filterDescription;
    request.extension = info.extension;

    // An open dialog proposes no name: whatever the caller's buffer held is
    // not a suggestion.
    SplitPath suggestion;
    if (save)
        suggestion = Split(suggestedName);
    if (!suggestion.folder.empty() && !IsAbsolute(suggestion.folder))
        suggestion.folder = JoinPath(CurrentFolder(state), suggestion.folder);
    request.suggestedName = suggestion.name;

    std::string start;
    switch (info.startFolder) {
    case StartFolder::KindFolder:
        start = std::string(DefaultFolderPath(state.defaultFolders, static_cast<std::size_t>(info.kindFolder)));
        break;
    case StartFolder::ProgramFolder:
        start = state.programFolder;
        break;
    case StartFolder::CurrentFolder:
        break;
    }
    if (save && info.saveStartsThereOnlyWithoutName && !suggestedName.empty())
        start.clear();

    // Without a start folder of its own the dialog shows the folder of a
    // suggested path, or else the current folder.
    if (start.empty())
        start = !suggestion.folder.empty() ? suggestion.folder : CurrentFolder(state);
    request.folder = start;
    return request;
}

std::optional<std::string> OpenFileDialog(ProgramState& state, Prompts& prompts, FileKind kind)
{
    return RunFileDialog(state, prompts, kind, false, std::string());
}

std::optional<std::string> SaveFileDialog(ProgramState& state, Prompts& prompts, FileKind kind,
                                          const std::string& suggestedName)
{
    return RunFileDialog(state, prompts, kind, true, suggestedName);
}

std::optional<std::string> SaveRecipeFileDialog(ProgramState& state, Prompts& prompts, const std::string& suggestedName)
{
    return SaveFileDialog(state, prompts, FileKind::Recipe, suggestedName);
}

std::optional<std::string> OpenRecipeFileDialog(ProgramState& state, Prompts& prompts)
{
    return OpenFileDialog(state, prompts, FileKind::Recipe);
}

std::optional<std::string> SaveSessionFileDialog(ProgramState& state, Prompts& prompts, const std::string& suggestedName)
{
    return SaveFileDialog(state, prompts, FileKind::Session, suggestedName);
}

std::optional<std::string> OpenSessionFileDialog(ProgramState& state, Prompts& prompts)
{
    return OpenFileDialog(state, prompts, FileKind::Session);
}

std::optional<std::string> SaveMashScheduleFileDialog(ProgramState& state, Prompts& prompts,
                                                      const std::string& suggestedName)
{
    return SaveFileDialog(state, prompts, FileKind::MashSchedule, suggestedName);
}

std::optional<std::string> OpenMashScheduleFileDialog(ProgramState& state, Prompts& prompts)
{
    return OpenFileDialog(state, prompts, FileKind::MashSchedule);
}

std::optional<std::string> SaveWaterAnalysisFileDialog(ProgramState& state, Prompts& prompts,
                                                       const std::string& suggestedName)
{
    return SaveFileDialog(state, prompts, FileKind::WaterAnalysis, suggestedName);
}

std::optional<std::string> OpenWaterAnalysisFileDialog(ProgramState& state, Prompts& prompts)
{
    return OpenFileDialog(state, prompts, FileKind::WaterAnalysis);
}

std::optional<std::string> SaveTimeLineFileDialog(ProgramState& state, Prompts& prompts, const std::string& suggestedName)
{
    return SaveFileDialog(state, prompts, FileKind::TimeLine, suggestedName);
}

std::optional<std::string> OpenTimeLineFileDialog(ProgramState& state, Prompts& prompts)
{
    return OpenFileDialog(state, prompts, FileKind::TimeLine);
}

std::optional<std::string> SaveTextFileDialog(ProgramState& state, Prompts& prompts, const std::string& suggestedName)
{
    return SaveFileDialog(state, prompts, FileKind::TextExport, suggestedName);
}

std::optional<std::string> SaveHtmlFileDialog(ProgramState& state, Prompts& prompts, const std::string& suggestedName)
{
    return SaveFileDialog(state, prompts, FileKind::HtmlExport, suggestedName);
}

std::optional<std::string> SaveSettingsFileDialog(ProgramState& state, Prompts& prompts, const std::string& suggestedName)
{
    return SaveFileDialog(state, prompts, FileKind::Settings, suggestedName);
}

std::optional<std::string> OpenSettingsFileDialog(ProgramState& state, Prompts& prompts)
{
    return OpenFileDialog(state, prompts, FileKind::Settings);
}

std::optional<std::string> SaveHtmlThemeFileDialog(ProgramState& state, Prompts& prompts, const std::string& suggestedName)
{
    return SaveFileDialog(state, prompts, FileKind::HtmlTheme, suggestedName);
}

std::optional<std::string> OpenHtmlThemeFileDialog(ProgramState& state, Prompts& prompts)
{
    return OpenFileDialog(state, prompts, FileKind::HtmlTheme);
}

std::optional<std::string> SaveColorFileDialog(ProgramState& state, Prompts& prompts, const std::string& suggestedName)
{
    return SaveFileDialog(state, prompts, FileKind::ColorFile, suggestedName);
}

std::optional<std::string> OpenColorFileDialog(ProgramState& state, Prompts& prompts)
{
    return OpenFileDialog(state, prompts, FileKind::ColorFile);
}

std::optional<std::string> OpenColorTextDialog(ProgramState& state, Prompts& prompts)
{
    return OpenFileDialog(state, prompts, FileKind::ColorText);
}

std::optional<std::string> OpenColorJpgDialog(ProgramState& state, Prompts& prompts)
{
    return OpenFileDialog(state, prompts, FileKind::ColorJpg);
}

std::optional<std::string> SavePdfPrintoutDialog(ProgramState& state, Prompts& prompts)
{
    return RunFileDialog(state, prompts, FileKind::PdfPrintout, true, std::string(), "Print to PDF File");
}

bool ChooseColorDialog(Prompts& prompts, uint32_t& colour)
{
    const std::optional<uint32_t> chosen = prompts.ChooseColour(colour);
    if (!chosen)
        return false;
    colour = *chosen;
    return true;
}

}  // namespace kettrel
