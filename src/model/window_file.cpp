/*
 * Tracks the file a window owns and the version it read, and turns that into the version a save
 * must still find there. SaveWindowFile hands Expected to the caller's writer and, on success,
 * records the new path and version. ChangedSinceRead feeds the save dialog. The dialog's answer
 * comes back as toldChanged, so a replace the brewer confirmed is written with no version check.
 */
#include "model/window_file.h"

#include <filesystem>
#include <system_error>

#include "base/prompts.h"

namespace kettrel {

namespace {

// The path as a save replaces it, whole and without "." or "..".
std::filesystem::path TargetPath(const std::string& path)
{
    // If absolute fails, the path is only normalised lexically, so comparing by spelling still
    // works.
    std::error_code error;
    std::filesystem::path target = std::filesystem::absolute(SaveTargetOf(path), error);
    return error ? std::filesystem::path(path).lexically_normal() : target.lexically_normal();
}

}  // namespace

std::string WindowFile::ChangedSinceRead() const
{
    // An empty path means the window owns no file, so nothing can have changed.
    return !path.empty() && !LosesNothingOver(path, version) ? path : std::string();
}

const FileVersion* WindowFile::Expected(const std::string& target, const std::string& toldChanged) const
{
    if (path.empty() || !SameFile(target, path))
        return nullptr;
    // Null drops the version check, so the writer replaces whatever is there, as the brewer chose
    // in the dialog.
    return !toldChanged.empty() && SameFile(target, toldChanged) ? nullptr : &version;
}

bool SameFile(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty())
        return false;
    std::error_code error;
    // equivalent returns true only when it finds one existing file. Its error is ignored, so a
    // missing file falls through to the comparisons of paths.
    if (std::filesystem::equivalent(a, b, error))
        return true;
    const std::filesystem::path targetA = TargetPath(a);
    const std::filesystem::path targetB = TargetPath(b);
    if (targetA == targetB)
        return true;
    // A file not there (gone since its window read it) is still known by
    // its place: the same name in the one folder on disk, however the path
    // spells that folder (a link to it, "..").
    return !targetA.filename().empty() && targetA.filename() == targetB.filename() &&
           std::filesystem::equivalent(targetA.parent_path(), targetB.parent_path(), error);
}

std::string ReplaceQuestionText(const FileDialogRequest& request, const std::string& path)
{
    const std::string name = FileNameOfPath(path);
    if (!request.changedSinceRead.empty() && SameFile(path, request.changedSinceRead))
        return name +
               " already exists and has changed since this window read it: another window or another program "
               "saved a newer version, which replacing it loses.\nDo you want to replace it?";
    return name + " already exists.\nDo you want to replace it?";
}

std::string FileChangedSinceReadText(const std::string& path)
{
    return FileNameOfPath(path) +
           " has changed since this window read it: another window or another program saved a newer version, so "
           "it was not saved over.\n\nYour changes stay in the window: save them under another name, or load the "
           "file again.";
}

FileSave SaveWindowFile(WindowFile& own, const std::string& path, const std::string& toldChanged,
                        const WindowFileWriter& write, Prompts& prompts, const std::string& caption)
{
    FileVersion written;
    const FileSave saved = write(own.Expected(path, toldChanged), &written);
    // own is updated only after a save succeeds. A refused or failed write keeps the old version,
    // so the next save still checks against it. Outcomes other than these two are left for the
    // caller to report.
    if (saved == FileSave::Saved)
        own = {path, written};
    else if (saved == FileSave::ChangedSinceRead)
        prompts.Message(FileChangedSinceReadText(path), caption, MessageButtons::Ok, MessageIcon::Warning);
    return saved;
}

}  // namespace kettrel
