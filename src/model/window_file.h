#pragma once
// The file a window loaded or last saved, and the version it then held.
//
// Two windows may hold copies of one file (a mash schedule loaded in a step
// editor and in the designer), so a window's save over its own file replaces
// only the version it read or last wrote: the file changed since is not
// overwritten without a word. A save dialog is told when the window's own
// file has changed since; its replace question then says so, and Yes
// replaces it knowingly. A file that is not there holds nothing to lose.

#include <functional>
#include <string>

#include "base/file_io.h"

namespace kettrel {

struct FileDialogRequest;
class Prompts;

struct WindowFile {
    std::string path;  // empty: none
    FileVersion version;

    // The file when it has changed since the window read or wrote it (a save
    // dialog's replace question then says so), else empty.
    std::string ChangedSinceRead() const;
    // The version a save to `target` must still find there: this file's
    // version when `target` is this file, unless the save dialog told the
    // brewer it had changed (`toldChanged`, from ChangedSinceRead) and the
    // brewer chose it all the same; nothing for any other file.
    const FileVersion* Expected(const std::string& target, const std::string& toldChanged = {}) const;
};

// Whether two paths name one file (links followed). A path whose file is not
// there names the same file as another of the same name in the same folder
// on disk, however each spells that folder.
bool SameFile(const std::string& a, const std::string& b);

// The question a save dialog asks before it replaces the existing file at
// `path`; about the window's own file that has changed since it was read
// (request.changedSinceRead), it says so.
std::string ReplaceQuestionText(const FileDialogRequest& request, const std::string& path);

// A window's own file found changed when its save was about to replace it:
// nothing was written.
std::string FileChangedSinceReadText(const std::string& path);

// Writes a window's file to `path`, chosen in a save dialog that was told
// `toldChanged`: `write` writes while the file there is still `expected`
// (none: whatever is there) and gives the version written. Saved: `own`
// then names that file and version. Found changed: the brewer is told
// (FileChangedSinceReadText, under `caption`). Not written: the caller
// tells it in its own words.
using WindowFileWriter = std::function<FileSave(const FileVersion* expected, FileVersion* written)>;
FileSave SaveWindowFile(WindowFile& own, const std::string& path, const std::string& toldChanged,
                        const WindowFileWriter& write, Prompts& prompts, const std::string& caption);

}  // namespace kettrel
