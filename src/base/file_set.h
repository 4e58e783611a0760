#pragma once
// Several files replaced together, all or none, through the careful saves
// of file_io.h: the set, the record kept while its files are put in place,
// and its recovery after a kill.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/file_io.h"

namespace kettrel {

// Several files replaced together: after this returns, and after a kill or
// a power cut at any point once RecoverFileSet has run, either every file
// holds its new bytes or every one its old bytes. A record of the set is
// kept in `journalPath` while the files are put in place; each new file waits
// beside the file it replaces under a name of its own until then.
//
// The record is outside input when it is read again: `accepts` says which
// files a set of this record may replace, and a record that names any other,
// or a waiting name that is not the one a set gives, is not acted on.
using FileSetTargetRule = std::function<bool(const std::string& target)>;

struct FileChange {
    std::string path;
    std::span<const uint8_t> bytes;
    // The version the bytes were made from: the file is replaced only while
    // it is still that version. None: whatever is there is replaced.
    const FileVersion* expected = nullptr;
};
// A new file that waits to be put in place of `target`.
struct WaitingFile {
    std::string waiting;
    std::string target;
};
// What stood in the way of one change of a set, where the set can tell (a
// read-only file or a full disk it tells only as refused).
struct FileObstacle {
    enum class Kind {
        FolderAtWaitingName,       // `path`, the name the new version waits under, is a folder
        OthersFileInSharedFolder,  // `path` is another user's, in a folder with the sticky bit
        AppendOnly,                // `path` is marked append-only
        Immutable,                 // `path` is marked immutable
    };
    std::size_t change = 0;  // its index among the changes
    Kind kind = Kind::FolderAtWaitingName;
    std::string path;
};
enum class FileSetResult {
    NotReplaced,  // no file changed
    Replaced,     // every file holds its new bytes
    // Every file will hold its new bytes, but some (`waiting`) could not be
    // put in place yet: RecoverFileSet puts them there.
    Unfinished,
};
struct FileSetOutcome {
    FileSetResult result = FileSetResult::NotReplaced;
    // With NotReplaced: the changes (by index) that could not be written,
    // or that `accepts` refuses.
    std::vector<std::size_t> refused;
    // With NotReplaced: what is in the way of some of the refused changes.
    std::vector<FileObstacle> obstacles;
    // With NotReplaced: the changes (by index) whose file is no longer the
    // version they expect.
    std::vector<std::size_t> changed;
    // With NotReplaced: the record could not be written, or an earlier set
    // is not finished; no file was written.
    bool recordRefused = false;
    // With Replaced or Unfinished: the version each file (by index) holds,
    // or will hold once put in place.
    std::vector<FileVersion> written;
    // With Unfinished: what waits.
    std::vector<WaitingFile> waiting;
};
// Every rename a set makes is asked of steps.MayRename, and every expected
// version checked (once, the new files all written and on the disk), before
// the set is certain; one that would be refused, or a file changed, stops
// the set with nothing changed. So does a folder at the name a new file
// would wait under. A file that cannot be written is asked of MayRename too,
// to tell an immutable one.
FileSetOutcome ReplaceFilesTogether(const std::string& journalPath, std::span<const FileChange> changes,
                                    const FileSetTargetRule& accepts, FileSteps& steps = SystemFileSteps());

enum class FileSetRecordState {
    None,      // there is no record
    Finished,  // the recorded set was completed or undone, and its record removed
    Waiting,   // some new files (`waiting`) cannot be put in place yet; the record stays
    SetAside,  // the record does not pass and was renamed to `setAsidePath`; no file was touched
    Stuck,     // the record does not pass, or cannot be looked at, and could not be moved away
};
struct FileSetRecovery {
    FileSetRecordState state = FileSetRecordState::None;
    std::vector<WaitingFile> waiting;
    std::vector<std::string> placed;  // the files put in place by this call
    std::string setAsidePath;
};

// Finishes a set that `journalPath` records as begun: one that had not
// reached the point where it is certain is undone, one that had is
// completed. A new file is taken as put in place only when its waiting name
// is gone and the file it replaces is there: one whose folder cannot be
// reached (not mounted, renamed) keeps the record. The record itself is
// never read through a link, and one that does not pass (damaged, cut,
// naming what `accepts` refuses, no regular file) touches no file: it is
// renamed out of the way.
FileSetRecovery RecoverFileSet(const std::string& journalPath, const FileSetTargetRule& accepts,
                               FileSteps& steps = SystemFileSteps());

}  // namespace kettrel
