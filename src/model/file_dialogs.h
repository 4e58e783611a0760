#pragma once
// The file dialogs of every document kind: their filters, default extensions
// and start folders, the default folders that follow the user's choices when
// folder tracking is on, and the one current folder that every file dialog
// moves and that exports by bare name are written to.
//
// Each dialog answers the chosen full path, or nothing when it was cancelled;
// a cancelled dialog changes nothing. An open dialog accepts the name of a
// file that does not exist (the caller reports it when reading fails); a save
// dialog asks before overwriting (ReplaceQuestionText) and gives every name that does not already
// end in the kind's extension that extension (WithSaveExtension).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/prompts.h"

namespace kettrel {

struct ProgramFolders;

enum class FileKind {
    Recipe,
    Session,
    MashSchedule,
    WaterAnalysis,
    TimeLine,
    TextExport,
    HtmlExport,
    Settings,
    HtmlTheme,
    // The single-record exchange files the database imports read.
    MaltExchange,
    HopExchange,
    YeastExchange,
    WaterProfileExchange,
    ExtraExchange,
    AhaStyleExchange,
    BjcpStyleExchange,
    // The colour spectrum utility's colour files, colour text files and colour strips.
    ColorFile,
    ColorText,
    ColorJpg,
    // A printout written as a PDF file when no printer is set up.
    PdfPrintout,
};

// Where a dialog of a kind starts.
enum class StartFolder {
    KindFolder,     // the kind's default folder (the current folder while that is empty)
    ProgramFolder,  // the program folder
    CurrentFolder,  // the current folder
};

struct FileKindInfo {
    const char* filterDescription;  // "Recipe File" shows as "Recipe File (*.rec)"
    const char* extension;          // the filter's pattern and the save dialogs' default extension
    StartFolder startFolder;
    // DefaultFolderIndex of the kind's folder (started in and tracked), or -1.
    int kindFolder;
    // A save dialog given a suggested name starts in the name's folder (the
    // current folder for a bare name) instead of the start folder. Given a
    // full path, every kind's save dialog starts in its folder.
    bool saveStartsThereOnlyWithoutName;
};

const FileKindInfo& FileKindInfoOf(FileKind kind);

// The path a save dialog writes: `path` with ".extension" added unless its
// file name already ends in it, in any case ("ale.REC" is kept). Any other
// dot belongs to the name: names made from a recipe name such as
// "St. Bernardus Abt 12" or "Pale v1.2" get the extension too, so that the
// file is listed, opened and finalized as its kind. A name ending in "."
// gets only the extension; a path naming no file (empty, or ending in '/')
// is kept. A name proposed without the extension ("12-16-2026_Pale Ale")
// is thus written with it when the user takes it as it stands.
std::string WithSaveExtension(std::string path, std::string_view extension);

// The folder the file dialogs last chose a file in, ending in '/'; the
// program folder until the first choice. The program folder never moves.
const std::string& CurrentFolder(const ProgramFolders& folders);

// The path of a file named by a bare name in the current folder, as exports
// without a dialog write it. Nothing for a name that is not a plain file name
// (empty, "." or "..", or holding '/'), which would reach another folder.
std::optional<std::string> PathInCurrentFolder(const ProgramFolders& folders, std::string_view fileName);

// The request a dialog of the kind puts to the prompts. A suggested name that
// holds a folder is split into the folder and the file name, so the dialog
// starts in that folder unless the kind always starts in a fixed one; a full
// path (a document's own file) always starts in its own folder, whatever the
// kind, so that taking the proposal saves that file where it is. The kind's
// folder is for a bare name or none. An open dialog proposes the kind's
// pattern ("*.rec") as its name.
FileDialogRequest BuildFileDialogRequest(const ProgramFolders& folders, FileKind kind, bool save,
                                         const std::string& suggestedName);

// Runs one dialog: the path the user chose, made whole (a name without folder
// is taken in the folder the dialog showed; a save name gets the kind's
// extension by WithSaveExtension). The current folder becomes the chosen file's folder
// and, when DefaultFolders.trackFolders is 1 and the kind tracks a folder, so
// does that default folder; a folder too long for its field is not tracked.
std::optional<std::string> OpenFileDialog(ProgramFolders& folders, Prompts& prompts, FileKind kind);
// `changedSinceRead`: the window's own file when it has changed since the
// window read or last saved it (WindowFile::ChangedSinceRead), which the
// replace question then says.
std::optional<std::string> SaveFileDialog(ProgramFolders& folders, Prompts& prompts, FileKind kind,
                                          const std::string& suggestedName, const std::string& changedSinceRead = {});

// One function per kind and direction, as the windows call them.
std::optional<std::string> SaveRecipeFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName,
                                        const std::string& changedSinceRead = {});
std::optional<std::string> OpenRecipeFileDialog(ProgramFolders& folders, Prompts& prompts);
std::optional<std::string> SaveSessionFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName,
                                        const std::string& changedSinceRead = {});
std::optional<std::string> OpenSessionFileDialog(ProgramFolders& folders, Prompts& prompts);
std::optional<std::string> SaveMashScheduleFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName,
                                        const std::string& changedSinceRead = {});
std::optional<std::string> OpenMashScheduleFileDialog(ProgramFolders& folders, Prompts& prompts);
std::optional<std::string> SaveWaterAnalysisFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName,
                                        const std::string& changedSinceRead = {});
std::optional<std::string> OpenWaterAnalysisFileDialog(ProgramFolders& folders, Prompts& prompts);
std::optional<std::string> SaveTimeLineFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName,
                                        const std::string& changedSinceRead = {});
std::optional<std::string> OpenTimeLineFileDialog(ProgramFolders& folders, Prompts& prompts);
std::optional<std::string> SaveTextFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName);
std::optional<std::string> SaveHtmlFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName);
std::optional<std::string> SaveSettingsFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName);
std::optional<std::string> OpenSettingsFileDialog(ProgramFolders& folders, Prompts& prompts);
std::optional<std::string> SaveHtmlThemeFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName);
std::optional<std::string> OpenHtmlThemeFileDialog(ProgramFolders& folders, Prompts& prompts);
std::optional<std::string> SaveColorFileDialog(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName);
std::optional<std::string> OpenColorFileDialog(ProgramFolders& folders, Prompts& prompts);
std::optional<std::string> OpenColorTextDialog(ProgramFolders& folders, Prompts& prompts);
std::optional<std::string> OpenColorJpgDialog(ProgramFolders& folders, Prompts& prompts);
// Where a printout goes when no printer is set up: a PDF file named in a save
// dialog titled "Print to PDF File" that starts in the text export folder,
// away from the program's own files.
std::optional<std::string> SavePdfPrintoutDialog(ProgramFolders& folders, Prompts& prompts);

// The colour chooser: true and the chosen colour stored (0x00BBGGRR) on OK;
// false and the colour unchanged on Cancel.
bool ChooseColorDialog(Prompts& prompts, uint32_t& colour);

}  // namespace kettrel
