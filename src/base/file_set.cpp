#include "base/file_set.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <utility>

#include "base/file_io_detail.h"

namespace kettrel {

// The record of a set is a small file, replaced whole like any other:
// "KTSET2", a NUL, the stage ('P' while the new files are being set out, 'C'
// once they are all set out and the set is certain), a NUL, the number of
// files in decimal and a NUL, then for each file the name its new version
// waits under and the file's own name, each followed by a NUL, and last the
// FNV-1a sum of everything before it in eight hex digits and a NUL: a record
// cut short or changed anywhere does not read. A name in the record's own
// folder (or below it) is kept relative to it, so a program folder moved as
// a whole still finds its files. "KTSET1" records (no count, no sum) of
// earlier versions are read too; as a cut one cannot be told from a smaller
// set, only one still being set out is acted on (undone).

namespace {

using file_detail::Descriptor;
using file_detail::Fnv1a;
using file_detail::ReadUpTo;
using file_detail::TempPrefix;

constexpr std::string_view kFileSetMagic = "KTSET2";
constexpr std::string_view kFileSetMagicV1 = "KTSET1";
constexpr std::size_t kMaxFileSetFiles = 64;

struct FileSetRecord {
    char stage = 0;
    bool legacy = false;
    std::vector<WaitingFile> files;
};

// The record's folder with its '/', which names in it are kept relative to.
std::string RecordFolderPrefix(const std::string& journalPath)
{
    const std::size_t slash = journalPath.rfind('/');
    return slash == std::string::npos ? std::string() : journalPath.substr(0, slash + 1);
}

std::string StoredName(const std::string& path, const std::string& prefix)
{
    if (!prefix.empty() && path.size() > prefix.size() && path.starts_with(prefix))
        return path.substr(prefix.size());
    return path;
}

std::string ResolvedName(const std::string& stored, const std::string& prefix)
{
    return stored.front() == '/' ? stored : prefix + stored;
}

std::vector<uint8_t> EncodeFileSetRecord(const FileSetRecord& record, const std::string& journalPath)
{
    const std::string prefix = RecordFolderPrefix(journalPath);
    std::string text(kFileSetMagic);
    text += '\0';
    text += record.stage;
    text += '\0';
    text += std::to_string(record.files.size());
    text += '\0';
    for (const auto& [waiting, target] : record.files) {
        text += StoredName(waiting, prefix);
        text += '\0';
        text += StoredName(target, prefix);
        text += '\0';
    }
    std::vector<uint8_t> bytes(text.begin(), text.end());
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", Fnv1a(bytes));
    bytes.insert(bytes.end(), sum, sum + 8);
    bytes.push_back(0);
    return bytes;
}

std::optional<FileSetRecord> DecodeFileSetRecord(const std::vector<uint8_t>& bytes, const std::string& journalPath)
{
    std::vector<std::string> parts;
    std::vector<std::size_t> starts;
    std::string part;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == 0) {
            parts.push_back(std::move(part));
            starts.push_back(start);
            part.clear();
            start = i + 1;
        } else {
            part += static_cast<char>(bytes[i]);
        }
    }
    if (!part.empty() || parts.size() < 2 || (parts[1] != "P" && parts[1] != "C"))
        return std::nullopt;
    FileSetRecord record;
    record.stage = parts[1][0];
    std::size_t first = 0;
    if (parts[0] == kFileSetMagic) {
        // The count, the pairs it promises and the sum, nothing more.
        const std::string& count = parts.size() > 2 ? parts[2] : std::string();
        if (count.empty() || count.size() > 2 || !std::all_of(count.begin(), count.end(), [](char c) {
                return c >= '0' && c <= '9';
            }))
            return std::nullopt;
        const std::size_t files = std::stoul(count);
        if (files > kMaxFileSetFiles || parts.size() != 3 + 2 * files + 1)
            return std::nullopt;
        char sum[16];
        std::snprintf(sum, sizeof sum, "%08x", Fnv1a(std::span(bytes).first(starts.back())));
        if (parts.back() != sum)
            return std::nullopt;
        parts.pop_back();
        first = 3;
    } else if (parts[0] == kFileSetMagicV1) {
        if (parts.size() % 2 != 0)
            return std::nullopt;
        record.legacy = true;
        first = 2;
    } else {
        return std::nullopt;
    }
    const std::string prefix = RecordFolderPrefix(journalPath);
    for (std::size_t i = first; i < parts.size(); i += 2) {
        if (parts[i].empty() || parts[i + 1].empty())
            return std::nullopt;
        record.files.push_back({ResolvedName(parts[i], prefix), ResolvedName(parts[i + 1], prefix)});
    }
    return record;
}

bool WriteFileSetRecord(const std::string& journalPath, const FileSetRecord& record, FileSteps& steps)
{
    FileReplacement file(journalPath, steps);
    return file.Write(EncodeFileSetRecord(record, journalPath)) && file.Commit();
}

void SyncFoldersOf(const FileSetRecord& record, FileSteps& steps)
{
    std::vector<std::string> folders;
    for (const auto& file : record.files) {
        const std::string folder = FolderOfPath(file.waiting);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    for (const std::string& folder : folders)
        steps.SyncFolder(folder);
}

bool RemoveFileSetRecord(const std::string& journalPath, FileSteps& steps)
{
    if (!steps.Remove(journalPath))
        return false;
    steps.SyncFolder(FolderOfPath(journalPath));
    return true;
}

// Undoes a set whose new files were still being set out: they go, the
// files they would replace were never touched. A waiting file out of reach
// stays, harmless: nothing puts it in place once the record is gone, and
// the next set of that file renames its own over it.
bool UndoFileSet(const std::string& journalPath, const FileSetRecord& record, FileSteps& steps)
{
    for (const auto& file : record.files)
        steps.Remove(file.waiting);
    SyncFoldersOf(record, steps);
    return RemoveFileSetRecord(journalPath, steps);
}

// Puts every new file that still waits in place, and answers what is left.
// A rename is whole, so a waiting name that is gone while the file it
// replaces is there has been put in place already; when both are missing
// the folder is not the one the set wrote in (not mounted, renamed) and the
// file still waits.
std::vector<WaitingFile> PutWaitingFilesInPlace(const FileSetRecord& record, FileSteps& steps,
                                                std::vector<std::string>* placed)
{
    std::vector<WaitingFile> left;
    for (const WaitingFile& file : record.files) {
        struct stat st;
        if (::lstat(file.waiting.c_str(), &st) == 0) {
            if (steps.Rename(file.waiting, file.target)) {
                if (placed)
                    placed->push_back(file.target);
            } else {
                left.push_back(file);
            }
        } else if (errno != ENOENT || ::lstat(file.target.c_str(), &st) != 0) {
            left.push_back(file);
        }
    }
    SyncFoldersOf(record, steps);
    return left;
}

// The name a new file waits under beside the file it replaces: made from
// that file's name like its temporary files, but not of their pattern, so
// no clean-up of abandoned temporary files takes it.
std::string WaitingPath(const std::string& target)
{
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    return folder + TempPrefix(FileNameOfPath(target)) + "new";
}

// Whether every file of the record is one a set of it writes, waiting under
// the name a set gives it, each once; and a waiting file that is there is a
// plain file.
bool RecordPasses(const FileSetRecord& record, const std::string& journalPath, const FileSetTargetRule& accepts)
{
    std::vector<std::string> targets;
    for (const WaitingFile& file : record.files) {
        if (file.target.back() == '/' || file.target == journalPath || file.waiting != WaitingPath(file.target) ||
            !accepts(file.target) ||
            std::find(targets.begin(), targets.end(), file.target) != targets.end())
            return false;
        targets.push_back(file.target);
        struct stat st;
        if (::lstat(file.waiting.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return false;
    }
    return true;
}

// Moves a record that does not pass out of the way, under the first free
// name of "<record>.set-aside", "<record>.set-aside-2", ...
FileSetRecovery SetRecordAside(const std::string& journalPath, FileSteps& steps)
{
    FileSetRecovery recovery;
    recovery.state = FileSetRecordState::Stuck;
    for (int n = 1; n < 100; ++n) {
        const std::string name = journalPath + ".set-aside" + (n == 1 ? std::string() : "-" + std::to_string(n));
        struct stat st;
        if (::lstat(name.c_str(), &st) == 0 || errno != ENOENT)
            continue;
        if (steps.Rename(journalPath, name)) {
            steps.SyncFolder(FolderOfPath(journalPath));
            recovery.state = FileSetRecordState::SetAside;
            recovery.setAsidePath = name;
        }
        break;
    }
    return recovery;
}

// The record's bytes, read only from a plain file in its place (never
// through a link, never waiting on a pipe); nothing for anything else.
std::optional<std::vector<uint8_t>> ReadRecordFile(const std::string& journalPath)
{
    Descriptor fd(::open(journalPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat st;
    if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > (1 << 20))
        return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    bool failed = false;
    if (ReadUpTo(fd.Get(), bytes.data(), bytes.size(), failed) != bytes.size() || failed)
        return std::nullopt;
    return bytes;
}

}  // namespace

FileSetRecovery RecoverFileSet(const std::string& journalPath, const FileSetTargetRule& accepts, FileSteps& steps)
{
    FileSetRecovery recovery;
    struct stat st;
    if (::lstat(journalPath.c_str(), &st) != 0) {
        if (errno != ENOENT)
            recovery.state = FileSetRecordState::Stuck;
        return recovery;
    }
    const std::optional<std::vector<uint8_t>> bytes = ReadRecordFile(journalPath);
    const std::optional<FileSetRecord> record =
        bytes ? DecodeFileSetRecord(*bytes, journalPath) : std::optional<FileSetRecord>();
    if (!record || !RecordPasses(*record, journalPath, accepts) || (record->legacy && record->stage != 'P'))
        return SetRecordAside(journalPath, steps);
    if (record->stage == 'P') {
        recovery.state = UndoFileSet(journalPath, *record, steps) ? FileSetRecordState::Finished
                                                                   : FileSetRecordState::Stuck;
        return recovery;
    }
    recovery.waiting = PutWaitingFilesInPlace(*record, steps, &recovery.placed);
    if (!recovery.waiting.empty())
        recovery.state = FileSetRecordState::Waiting;
    else
        recovery.state =
            RemoveFileSetRecord(journalPath, steps) ? FileSetRecordState::Finished : FileSetRecordState::Stuck;
    return recovery;
}

FileSetOutcome ReplaceFilesTogether(const std::string& journalPath, std::span<const FileChange> changes,
                                    const FileSetTargetRule& accepts, FileSteps& steps)
{
    FileSetOutcome outcome;
    // An earlier set that a kill interrupted is finished first: its files
    // may be among these. One that cannot be stops this one.
    const FileSetRecovery earlier = RecoverFileSet(journalPath, accepts, steps);
    if (earlier.state != FileSetRecordState::None && earlier.state != FileSetRecordState::Finished) {
        outcome.recordRefused = true;
        return outcome;
    }
    if (changes.empty()) {
        outcome.result = FileSetResult::Replaced;
        return outcome;
    }

    // Every new file written whole and on the disk before any is set out:
    // one that cannot be (a read-only file, a full disk) or that the record
    // could not name stops the set with nothing changed.
    std::vector<std::unique_ptr<FileReplacement>> files;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        auto file = std::make_unique<FileReplacement>(changes[i].path, steps, changes[i].expected);
        const std::string waiting = WaitingPath(file->Target());
        struct stat st;
        if (!accepts(file->Target())) {
            outcome.refused.push_back(i);
        } else if (!file->Write(changes[i].bytes) || !file->Prepare()) {
            outcome.refused.push_back(i);
            // An immutable file is refused as one that cannot be written:
            // it is told as what it is, since making it writable cannot
            // be done while the mark is on.
            if (steps.MayRename(waiting, file->Target()) == FileSteps::RenameCheck::Immutable)
                outcome.obstacles.push_back({i, FileObstacle::Kind::Immutable, file->Target()});
        } else if (::lstat(waiting.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            // Nothing renames a file over a folder: this set, and every
            // later one, would fail there until the folder is moved away.
            outcome.refused.push_back(i);
            outcome.obstacles.push_back({i, FileObstacle::Kind::FolderAtWaitingName, waiting});
        }
        files.push_back(std::move(file));
    }
    if (!outcome.refused.empty())
        return outcome;

    FileSetRecord record;
    record.stage = 'P';
    for (const auto& file : files)
        record.files.push_back({WaitingPath(file->Target()), file->Target()});
    if (!WriteFileSetRecord(journalPath, record, steps)) {
        outcome.recordRefused = true;
        return outcome;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i]->MoveTo(record.files[i].waiting)) {
            UndoFileSet(journalPath, record, steps);
            outcome.refused = {i};
            return outcome;
        }
    }
    // Once certain the set must be finished, so every rename that finishes
    // it is known to be allowed before. Each file's version is checked here,
    // once, as late as it can be: every new file is written, on the disk and
    // hashed, and only the record's last step comes before the renames.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (changes[i].expected && !LosesNothingOver(record.files[i].target, *changes[i].expected)) {
            outcome.changed.push_back(i);
            continue;
        }
        const FileSteps::RenameCheck check = steps.MayRename(record.files[i].waiting, record.files[i].target);
        if (check == FileSteps::RenameCheck::Allowed)
            continue;
        outcome.refused.push_back(i);
        if (check == FileSteps::RenameCheck::OthersFileInSharedFolder)
            outcome.obstacles.push_back({i, FileObstacle::Kind::OthersFileInSharedFolder, record.files[i].target});
        else if (check == FileSteps::RenameCheck::AppendOnly)
            outcome.obstacles.push_back({i, FileObstacle::Kind::AppendOnly, record.files[i].target});
        else if (check == FileSteps::RenameCheck::Immutable)
            outcome.obstacles.push_back({i, FileObstacle::Kind::Immutable, record.files[i].target});
    }
    if (!outcome.refused.empty() || !outcome.changed.empty()) {
        UndoFileSet(journalPath, record, steps);
        return outcome;
    }
    record.stage = 'C';
    if (!WriteFileSetRecord(journalPath, record, steps)) {
        UndoFileSet(journalPath, record, steps);
        outcome.recordRefused = true;
        return outcome;
    }
    // From here the set is certain: whatever stops it now, RecoverFileSet
    // puts the rest in place.
    for (const auto& file : files)
        outcome.written.push_back(file->Written());
    outcome.waiting = PutWaitingFilesInPlace(record, steps, nullptr);
    if (outcome.waiting.empty() && RemoveFileSetRecord(journalPath, steps))
        outcome.result = FileSetResult::Replaced;
    else
        outcome.result = FileSetResult::Unfinished;
    return outcome;
}

}  // namespace kettrel
