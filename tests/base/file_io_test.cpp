#include "base/file_io.h"
#include "base/file_set.h"
#include "support/file_marks.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace kettrel::KETTREL_UNITY_ID {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(std::size_t count, uint8_t value)
{
    return std::vector<uint8_t>(count, value);
}

mode_t ModeOf(const std::string& path)
{
    struct stat st;
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

// Runs body in a child process and gives its exit status (or -signal).
template <typename Body>
int InChild(Body body)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST(FileIo, SafeWriteReplacesWholeFileAndFailureKeepsTheOldOne)
{
    testing::TempFolder tmp;
    const std::string path = tmp.File("a.dat");
    const std::vector<uint8_t> first{1, 2, 3};
    ASSERT_TRUE(WriteFileSafely(path, first));
    EXPECT_EQ(ReadWholeFile(path), first);
    const std::vector<uint8_t> second{9};
    ASSERT_TRUE(WriteFileSafely(path, second));
    EXPECT_EQ(ReadWholeFile(path), second);

    // A write onto the existing file that fails leaves it as it was, and
    // nothing of the attempt behind.
    ::chmod(path.c_str(), 0444);
    EXPECT_FALSE(WriteFileSafely(path, first));
    EXPECT_EQ(ReadWholeFile(path), second);
    EXPECT_EQ(Entries(tmp.Path()), std::set<std::string>{"a.dat"});

    EXPECT_FALSE(WriteFileSafely(tmp.File("missing/b.dat"), second));
    EXPECT_FALSE(WriteFileSafely(tmp.Path(), second));  // a folder is not replaced
    EXPECT_FALSE(ReadWholeFile(tmp.File("missing.dat")).has_value());
    EXPECT_FALSE(ReadWholeFile(tmp.Path()).has_value());  // a folder is not a file
}

// A file written by something else into the temporary file (a printer
// writing a PDF file) replaces the old one only when committed; a file made
// read-only in the meantime is still refused.
TEST(FileIo, AReplacementTakesThePlaceOfTheFileOnlyWhenCommitted)
{
    testing::TempFolder tmp;
    const std::string path = tmp.File("printout.pdf");
    ASSERT_TRUE(WriteFileSafely(path, Bytes(10, 1)));
    {
        FileReplacement abandoned(path);
        ASSERT_TRUE(abandoned.Ready());
        std::FILE* printer = std::fopen(abandoned.TempPath().c_str(), "wb");
        ASSERT_NE(printer, nullptr);
        std::fputs("%PDF-1.4", printer);
        std::fclose(printer);
    }
    EXPECT_EQ(ReadWholeFile(path), Bytes(10, 1));
    EXPECT_EQ(Entries(tmp.Path()), std::set<std::string>{"printout.pdf"});

    FileReplacement refused(path);
    ASSERT_TRUE(refused.Write(Bytes(30, 3)));
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_FALSE(refused.Commit());
    EXPECT_EQ(ReadWholeFile(path), Bytes(10, 1));
    EXPECT_EQ(Entries(tmp.Path()), std::set<std::string>{"printout.pdf"});

    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    FileReplacement kept(path);
    ASSERT_TRUE(kept.Write(Bytes(40, 4)));
    EXPECT_TRUE(kept.Commit());
    EXPECT_EQ(ReadWholeFile(path), Bytes(40, 4));
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(Entries(tmp.Path()), std::set<std::string>{"printout.pdf"});
}

TEST(FileIo, FilesWithoutOwnerWritePermissionAreRefusedForEveryUser)
{
    // The tests may run as root, for whom the system would allow the rename.
    for (const mode_t mode : {0444, 0400, 0464, 0066, 0000}) {
        testing::TempFolder tmp;
        const std::string path = tmp.File("RECIPE.REC");
        ASSERT_TRUE(WriteFileSafely(path, Bytes(10, 1)));
        ::chmod(path.c_str(), mode);
        EXPECT_FALSE(WriteFileSafely(path, Bytes(5, 2))) << std::oct << mode;
        ::chmod(path.c_str(), 0600);
        EXPECT_EQ(ReadWholeFile(path), Bytes(10, 1)) << std::oct << mode;
        EXPECT_EQ(Entries(tmp.Path()).size(), 1u);
    }
}

TEST(FileIo, SavedFilesKeepTheirPermissionsAndNewOnesFollowTheUmask)
{
    testing::TempFolder tmp;
    for (const mode_t mode : {0600, 0640, 0644, 0660, 0755}) {
        const std::string path = tmp.File("kept.dat");
        ASSERT_TRUE(WriteFileSafely(path, Bytes(3, 1)));
        ::chmod(path.c_str(), mode);
        ASSERT_TRUE(WriteFileSafely(path, Bytes(4, 2)));
        EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
    }
    const mode_t old = ::umask(027);
    const bool saved = WriteFileSafely(tmp.File("new.dat"), Bytes(1, 1));
    ::umask(old);
    ASSERT_TRUE(saved);
    EXPECT_EQ(ModeOf(tmp.File("new.dat")), 0640u);
}

TEST(FileIo, SavingThroughALinkWritesTheFileItNamesAndKeepsTheLink)
{
    testing::TempFolder tmp;
    fs::create_directory(tmp.File("real"));
    fs::create_directory(tmp.File("links"));
    const std::string real = tmp.File("real/MALT.DAT");
    ASSERT_TRUE(WriteFileSafely(real, Bytes(8, 1)));
    ::chmod(real.c_str(), 0640);
    fs::create_symlink("../real/MALT.DAT", tmp.File("links/one"));  // relative, in another folder
    fs::create_symlink(tmp.File("links/one"), tmp.File("links/two"));  // a chain of two

    ASSERT_TRUE(WriteFileSafely(tmp.File("links/two"), Bytes(3, 7)));
    EXPECT_TRUE(fs::is_symlink(tmp.File("links/one")));
    EXPECT_TRUE(fs::is_symlink(tmp.File("links/two")));
    EXPECT_EQ(ReadWholeFile(real), Bytes(3, 7));
    EXPECT_EQ(ModeOf(real), 0640u);
    EXPECT_EQ(Entries(tmp.File("links")), (std::set<std::string>{"one", "two"}));
    EXPECT_EQ(Entries(tmp.File("real")), std::set<std::string>{"MALT.DAT"});

    // A link to a file not there yet creates that file.
    fs::create_symlink("later.dat", tmp.File("real/link"));
    ASSERT_TRUE(WriteFileSafely(tmp.File("real/link"), Bytes(2, 4)));
    EXPECT_TRUE(fs::is_symlink(tmp.File("real/link")));
    EXPECT_EQ(ReadWholeFile(tmp.File("real/later.dat")), Bytes(2, 4));

    // A loop of links is a failure, not a hang.
    fs::create_symlink("b", tmp.File("real/a"));
    fs::create_symlink("a", tmp.File("real/b"));
    EXPECT_FALSE(WriteFileSafely(tmp.File("real/a"), Bytes(1, 1)));
}

TEST(FileIo, ALongestFileNameCanStillBeSaved)
{
    testing::TempFolder tmp;
    const std::string path = tmp.File(std::string(251, 'n') + ".rec");
    ASSERT_TRUE(WriteFileSafely(path, Bytes(9, 3)));
    ASSERT_TRUE(WriteFileSafely(path, Bytes(9, 4)));
    EXPECT_EQ(ReadWholeFile(path), Bytes(9, 4));
    EXPECT_EQ(Entries(tmp.Path()).size(), 1u);
}

TEST(FileIo, WhatAKilledSaveLeftIsRemovedByTheNextSaveButNotWhileASaveHoldsIt)
{
    testing::TempFolder tmp;
    const std::string path = tmp.File("HOPS.DAT");
    ASSERT_TRUE(WriteFileSafely(path, Bytes(100, 1)));

    // The file size limit kills the child part-way through writing its
    // temporary file, as a crash or a kill in the middle of a save would.
    const int status = InChild([&] {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        WriteFileSafely(path, Bytes(5000, 2));
        return 0;
    });
    EXPECT_EQ(status, -SIGXFSZ);
    EXPECT_EQ(ReadWholeFile(path), Bytes(100, 1));
    std::set<std::string> left = Entries(tmp.Path());
    left.erase("HOPS.DAT");
    ASSERT_EQ(left.size(), 1u);
    const std::string leftover = tmp.File(*left.begin());

    // While a save holds its temporary file, another save leaves it alone.
    const int held = ::open(leftover.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ASSERT_TRUE(WriteFileSafely(path, Bytes(50, 3)));
    EXPECT_TRUE(fs::exists(leftover));
    ::close(held);

    ASSERT_TRUE(WriteFileSafely(path, Bytes(60, 4)));
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(Entries(tmp.Path()), std::set<std::string>{"HOPS.DAT"});
    EXPECT_EQ(ReadWholeFile(path), Bytes(60, 4));
}

TEST(FileIo, ASaveOfAnotherFileClearsEveryAbandonedTemporaryOfTheFolderAndNothingElse)
{
    testing::TempFolder tmp;
    const std::string target = tmp.File("MALT.DAT");
    ASSERT_TRUE(WriteFileSafely(target, Bytes(10, 1)));
    // A save of HOPS.DAT killed before it could clean up, and one still
    // being written (its lock held here).
    const std::string abandoned = tmp.File(".kt1a2b3c4d.Ab9XyZ");
    const std::string held = tmp.File(".kt0badf00d.q1W2e3");
    // Names that only look like the program's temporary files: a user's
    // hidden file, uppercase or short hex, a suffix of the wrong length, a
    // finalizing's waiting file, and a folder.
    const std::vector<std::string> kept = {".kettle",        ".kt1A2B3C4D.Ab9XyZ", ".kt1a2b3c.Ab9XyZ",
                                           ".kt1a2b3c4d.Ab9Xy", ".kt1a2b3c4d.Ab9XyZ1", ".kt1a2b3c4d.new",
                                           "kt1a2b3c4d.Ab9XyZ", ".kt1a2b3c4d-Ab9XyZ"};
    // Made as a killed save leaves them: a careful save would clear them.
    const auto put = [](const std::string& path) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr) << path;
        std::fputs("left", file);
        std::fclose(file);
    };
    put(abandoned);
    put(held);
    for (const std::string& name : kept)
        put(tmp.File(name));
    fs::create_directory(tmp.File(".kt00000000.folder"));
    const int lock = ::open(held.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    ASSERT_TRUE(WriteFileSafely(target, Bytes(10, 4)));
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(held));
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(tmp.File(name))) << name;
    EXPECT_TRUE(fs::is_directory(tmp.File(".kt00000000.folder")));

    // Once its save is gone, the start's clearing takes it.
    ::close(lock);
    RemoveAbandonedTemporaries(tmp.Path());
    EXPECT_FALSE(fs::exists(held));
    EXPECT_EQ(Entries(tmp.Path()).size(), kept.size() + 2);
}

// The steps of every save, as the seam sees them, by the names they act on.
class RecordedSteps : public FileSteps {
public:
    bool Write(int fd, std::span<const uint8_t> bytes, const std::string& path) override
    {
        Add("write " + Name(path));
        return FileSteps::Write(fd, bytes, path);
    }
    bool Sync(int fd, const std::string& path) override
    {
        Add("sync " + Name(path));
        return FileSteps::Sync(fd, path);
    }
    bool Rename(const std::string& from, const std::string& to) override
    {
        Add("rename " + Name(from) + " " + Name(to));
        return FileSteps::Rename(from, to);
    }
    void SyncFolder(const std::string& folder) override
    {
        Add("sync folder");
        FileSteps::SyncFolder(folder);
    }
    bool Remove(const std::string& path) override
    {
        Add("remove " + Name(path));
        return FileSteps::Remove(path);
    }

    std::vector<std::string> steps;

private:
    void Add(const std::string& step)
    {
        // Two folder syncs in a row are one step for this reading.
        if (step != "sync folder" || steps.empty() || steps.back() != step)
            steps.push_back(step);
    }
    // A temporary file's random part is replaced by "*".
    std::string Name(const std::string& path) const
    {
        std::string name = fs::path(path).filename().string();
        if (name.size() == 18 && name.compare(0, 3, ".kt") == 0)
            name = name.substr(0, 12) + "*";
        return name;
    }
};

// How RecordedSteps names the temporary files of a target: they share a
// prefix made from its name, seen here in a save of a file of that name.
std::string TempOf(const std::string& name)
{
    testing::TempFolder tmp;
    FileReplacement file(tmp.File(name));
    return fs::path(file.TempPath()).filename().string().substr(0, 12) + "*";
}

TEST(FileIo, ASaveHasItsBytesOnTheDiskBeforeTheNameMovesOntoThem)
{
    testing::TempFolder tmp;
    const std::string path = tmp.File("YEAST.DAT");
    ASSERT_TRUE(WriteFileSafely(path, Bytes(10, 1)));
    RecordedSteps steps;
    FileReplacement file(path, steps);
    ASSERT_TRUE(file.Write(Bytes(3, 2)));
    ASSERT_TRUE(file.Write(Bytes(4, 3)));
    ASSERT_TRUE(file.Commit());
    const std::string temp = TempOf("YEAST.DAT");
    // The folder entry is made lasting once the rename is done.
    EXPECT_EQ(steps.steps, (std::vector<std::string>{"write " + temp, "write " + temp, "sync " + temp,
                                                      "rename " + temp + " YEAST.DAT", "sync folder"}));
    EXPECT_EQ(ReadWholeFile(path), (std::vector<uint8_t>{2, 2, 2, 3, 3, 3, 3}));
}

TEST(FileIo, FilesReplacedTogetherAreAllOnTheDiskBeforeTheSetIsCertain)
{
    testing::TempFolder tmp;
    ASSERT_TRUE(WriteFileSafely(tmp.File("MALT.DAT"), Bytes(10, 1)));
    ASSERT_TRUE(WriteFileSafely(tmp.File("HOPS.DAT"), Bytes(10, 1)));
    const std::vector<uint8_t> malt = Bytes(7, 2);
    const std::vector<uint8_t> hops = Bytes(8, 3);
    const FileChange changes[] = {{tmp.File("MALT.DAT"), malt}, {tmp.File("HOPS.DAT"), hops}};
    RecordedSteps steps;
    const std::string journal = tmp.File("set.jnl");
    const FileSetOutcome outcome =
        ReplaceFilesTogether(journal, changes, [](const std::string&) { return true; }, steps);
    EXPECT_EQ(outcome.result, FileSetResult::Replaced);
    EXPECT_EQ(ReadWholeFile(tmp.File("MALT.DAT")), malt);
    EXPECT_EQ(ReadWholeFile(tmp.File("HOPS.DAT")), hops);
    EXPECT_EQ(Entries(tmp.Path()), (std::set<std::string>{"MALT.DAT", "HOPS.DAT"}));

    const std::string maltTemp = TempOf("MALT.DAT");
    const std::string hopsTemp = TempOf("HOPS.DAT");
    const std::string journalTemp = TempOf("set.jnl");
    const std::string maltWaiting = maltTemp.substr(0, 12) + "new";
    const std::string hopsWaiting = hopsTemp.substr(0, 12) + "new";
    const std::vector<std::string> expected = {
        // Both written whole and on the disk,
        "write " + maltTemp, "sync " + maltTemp, "write " + hopsTemp, "sync " + hopsTemp,
        // the set recorded as begun,
        "write " + journalTemp, "sync " + journalTemp, "rename " + journalTemp + " set.jnl", "sync folder",
        // both set out under their waiting names,
        "rename " + maltTemp + " " + maltWaiting, "sync folder", "rename " + hopsTemp + " " + hopsWaiting,
        "sync folder",
        // the set recorded as certain,
        "write " + journalTemp, "sync " + journalTemp, "rename " + journalTemp + " set.jnl", "sync folder",
        // both put in place, and the record removed last.
        "rename " + maltWaiting + " MALT.DAT", "rename " + hopsWaiting + " HOPS.DAT", "sync folder",
        "remove set.jnl", "sync folder"};
    EXPECT_EQ(steps.steps, expected);
}

TEST(FileIo, SavesOfOneFileAtOnceAndKilledAtRandomNeverTearIt)
{
    testing::TempFolder tmp;
    const std::string path = tmp.File("MALT.DAT");
    constexpr std::size_t kSize = 256 * 1024;
    ASSERT_TRUE(WriteFileSafely(path, Bytes(kSize, 0)));

    // Writer processes, killed however the test ends.
    struct Writers : std::vector<pid_t> {
        ~Writers()
        {
            for (const pid_t pid : *this) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    } writers;
    for (uint8_t w = 1; w <= 4; ++w) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const std::vector<uint8_t> mine = Bytes(kSize, w);
            for (;;)
                WriteFileSafely(path, mine);
        }
        writers.push_back(pid);
    }
    // Every read sees one whole save; the writers are killed wherever they are.
    for (int i = 0; i < 200; ++i) {
        const auto bytes = ReadWholeFile(path);
        ASSERT_TRUE(bytes.has_value());
        ASSERT_EQ(bytes->size(), kSize);
        ASSERT_EQ(std::count(bytes->begin(), bytes->end(), bytes->front()), static_cast<long>(kSize));
        if (i % 50 == 49) {
            ::kill(writers.back(), SIGKILL);
            ::waitpid(writers.back(), nullptr, 0);
            writers.pop_back();
        }
    }
    while (!writers.empty()) {
        ::kill(writers.back(), SIGKILL);
        ::waitpid(writers.back(), nullptr, 0);
        writers.pop_back();
    }
    const auto last = ReadWholeFile(path);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(std::count(last->begin(), last->end(), last->front()), static_cast<long>(kSize));
    // The next save clears whatever the killed writers left.
    ASSERT_TRUE(WriteFileSafely(path, Bytes(10, 9)));
    EXPECT_EQ(Entries(tmp.Path()), std::set<std::string>{"MALT.DAT"});
}

TEST(FileIo, AWritableFileInAFolderThatCannotBeWrittenIsReportedAndKept)
{
    testing::TempFolder tmp;
    const std::string folder = tmp.File("locked");
    fs::create_directory(folder);
    const std::string path = folder + "/WATER.DAT";
    ASSERT_TRUE(WriteFileSafely(path, Bytes(20, 5)));
    ::chmod(path.c_str(), 0666);
    ::chmod(folder.c_str(), 0555);
    ::chmod(tmp.Path().c_str(), 0755);

    // Root may write into any folder, so the save is tried as an ordinary user.
    const int status = InChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return 2;
        return WriteFileSafely(path, Bytes(3, 6)) ? 1 : 0;
    });
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadWholeFile(path), Bytes(20, 5));
    EXPECT_EQ(Entries(folder), std::set<std::string>{"WATER.DAT"});
}

// In a shared folder with the sticky bit another user's file may be written
// but not renamed over: the set is refused before it is certain, not left
// with one file in place and the other waiting.
TEST(FileIo, ASetWhoseRenameWouldBeRefusedIsRefusedBeforeItIsCertain)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file of another user takes root to make";
    testing::TempFolder tmp;
    ::chmod(tmp.Path().c_str(), 0755);
    const std::string own = tmp.File("own");
    const std::string shared = tmp.File("shared");
    fs::create_directory(own);
    fs::create_directory(shared);
    const std::string malt = own + "/MALT.DAT";
    const std::string brew = shared + "/pale.brw";
    ASSERT_TRUE(WriteFileSafely(malt, Bytes(10, 1)));
    ASSERT_TRUE(WriteFileSafely(brew, Bytes(10, 2)));
    ::chmod(brew.c_str(), 0666);
    ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(malt.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(brew.c_str(), 65533, 65533), 0);
    ::chmod(shared.c_str(), 01777);

    const std::vector<uint8_t> newMalt = Bytes(7, 3);
    const std::vector<uint8_t> newBrew = Bytes(8, 4);
    const int status = InChild([&] {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            return 2;
        const FileChange changes[] = {{malt, newMalt}, {brew, newBrew}};
        const FileSetOutcome outcome =
            ReplaceFilesTogether(own + "/set.jnl", changes, [](const std::string&) { return true; });
        return outcome.result == FileSetResult::NotReplaced && outcome.refused == std::vector<std::size_t>{1} ? 0
                                                                                                               : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadWholeFile(malt), Bytes(10, 1));
    EXPECT_EQ(ReadWholeFile(brew), Bytes(10, 2));
    EXPECT_EQ(Entries(own), std::set<std::string>{"MALT.DAT"});
    EXPECT_EQ(Entries(shared), std::set<std::string>{"pale.brw"});
}

TEST(FileIo, AFileOnAReadOnlyFileSystemIsRefusedAndKept)
{
    testing::TempFolder tmp;
    const std::string path = tmp.File("YEAST.DAT");
    ASSERT_TRUE(WriteFileSafely(path, Bytes(20, 5)));
    // A private mount namespace lets the test turn its folder read-only
    // without touching anything else; where that is not allowed it is skipped.
    const int status = InChild([&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(tmp.Path().c_str(), tmp.Path().c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, tmp.Path().c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return 2;
        const bool saved = WriteFileSafely(path, Bytes(3, 6));
        return saved ? 1 : 0;
    });
    if (status == 2)
        GTEST_SKIP() << "no private read-only mount here";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadWholeFile(path), Bytes(20, 5));
}

TEST(FileIo, ReadsStopOneBytePastTheirCapAndReadFilesOfUnknownSize)
{
    testing::TempFolder tmp;
    const std::string path = tmp.File("big.dat");
    ASSERT_TRUE(WriteFileSafely(path, Bytes(200000, 1)));
    EXPECT_EQ(ReadWholeFile(path, 200000)->size(), 200000u);
    EXPECT_EQ(ReadWholeFile(path, 1000)->size(), 1001u);
    EXPECT_EQ(ReadWholeFile(path, 0)->size(), 1u);
    EXPECT_EQ(ReadWholeFile(path)->size(), 200000u);
    ASSERT_TRUE(WriteFileSafely(path, {}));
    EXPECT_EQ(ReadWholeFile(path)->size(), 0u);
    // A file whose size the system does not know still reads whole, and
    // stops one byte past its cap too.
    const auto status = ReadWholeFile("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    // A short read ends the test here: the texts below are taken from its first bytes.
    ASSERT_GT(status->size(), 100u);
    EXPECT_EQ(std::string(status->begin(), status->begin() + 5), "Name:");
    EXPECT_EQ(status->back(), '\n');
    const auto start = ReadWholeFile("/proc/self/status", 5);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(std::string(start->begin(), start->end()), "Name:\t");
}

TEST(FileIo, WhatIsNotARegularFileGivesNoBytesAndNeverWaits)
{
    testing::TempFolder tmp;
    const std::string pipe = tmp.File("MALT.DAT");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // In a child that an alarm ends: a read that waits for a writer fails
    // the test instead of hanging it.
    EXPECT_EQ(InChild([&] {
                  ::alarm(10);
                  return ReadWholeFile(pipe).has_value() ? 1 : 0;
              }),
              0);
    EXPECT_FALSE(ReadWholeFile(tmp.Path()).has_value());
    EXPECT_FALSE(ReadWholeFile("/dev/zero").has_value());
}

// ---- Saves over the version a copy was read from

// Writes the bytes over the file where it is, as another program might,
// and puts its modification time back: only its bytes tell it changed.
void OverwriteInPlaceKeepingTheTime(const std::string& path, const std::vector<uint8_t>& bytes)
{
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// What happens to the file between its read and the save from that copy.
struct Meanwhile {
    const char* name;
    bool thereWhenRead;
    std::function<void(const std::string& path)> change;
};

const Meanwhile kMeanwhile[] = {
    {"another save", true, [](const std::string& path) { ASSERT_TRUE(WriteFileSafely(path, Bytes(8, 7))); }},
    {"the same size changed in place at the same time", true,
     [](const std::string& path) { OverwriteInPlaceKeepingTheTime(path, Bytes(10, 7)); }},
    {"made since", false, [](const std::string& path) { ASSERT_TRUE(WriteFileSafely(path, Bytes(8, 7))); }},
};

TEST(FileIo, ASaveFromACopyReplacesOnlyTheVersionTheCopyWasReadFrom)
{
    for (const Meanwhile& meanwhile : kMeanwhile) {
        SCOPED_TRACE(meanwhile.name);
        testing::TempFolder tmp;
        const std::string path = tmp.File("MALT.DAT");
        const auto start = [&] {
            std::filesystem::remove(path);
            if (meanwhile.thereWhenRead) {
                ASSERT_TRUE(WriteFileSafely(path, Bytes(10, 1)));
            }
        };
        start();
        FileVersion read;
        static_cast<void>(ReadWholeFile(path, 100, read));
        EXPECT_EQ(read, FileVersionOf(path));
        EXPECT_TRUE(IsFileVersion(path, read));

        meanwhile.change(path);
        const std::optional<std::vector<uint8_t>> left = ReadWholeFile(path);
        const std::set<std::string> entries = Entries(tmp.Path());
        EXPECT_FALSE(IsFileVersion(path, read));
        FileVersion written;
        EXPECT_EQ(WriteFileSafely(path, Bytes(20, 2), &read, &written), FileSave::ChangedSinceRead);
        EXPECT_EQ(ReadWholeFile(path), left);
        EXPECT_EQ(Entries(tmp.Path()), entries);  // nothing written beside it
        EXPECT_EQ(written, FileVersion{});

        // Changed after the new file was written, before it takes the place.
        start();
        FileReplacement late(path, SystemFileSteps(), &read);
        ASSERT_TRUE(late.Write(Bytes(20, 2)));
        meanwhile.change(path);
        EXPECT_FALSE(late.Commit());
        EXPECT_TRUE(late.ChangedSinceRead());
        EXPECT_EQ(ReadWholeFile(path), left);
        EXPECT_EQ(Entries(tmp.Path()), entries);
    }
}

TEST(FileIo, ASaveOverTheVersionReadKeepsTheVersionWrittenForTheNext)
{
    for (const bool there : {true, false}) {
        testing::TempFolder tmp;
        const std::string path = tmp.File("pale.brw");
        if (there) {
            ASSERT_TRUE(WriteFileSafely(path, Bytes(10, 1)));
        }
        FileVersion version;
        static_cast<void>(ReadWholeFile(path, 100, version));
        EXPECT_EQ(WriteFileSafely(path, Bytes(20, 2), &version, &version), FileSave::Saved);
        EXPECT_EQ(ReadWholeFile(path), Bytes(20, 2));
        EXPECT_EQ(version, FileVersionOf(path));
        EXPECT_EQ(WriteFileSafely(path, Bytes(30, 3), &version, &version), FileSave::Saved);
        EXPECT_EQ(ReadWholeFile(path), Bytes(30, 3));
        EXPECT_EQ(Entries(tmp.Path()), std::set<std::string>{"pale.brw"});
        // A file removed since holds nothing a save could undo: it is made again.
        ASSERT_EQ(::unlink(path.c_str()), 0);
        EXPECT_EQ(WriteFileSafely(path, Bytes(40, 4), &version, &version), FileSave::Saved);
        EXPECT_EQ(ReadWholeFile(path), Bytes(40, 4));
    }
}

// A save made while a set is being set out, before it is certain.
struct SaveBeforeTheSetIsCertain : FileSteps {
    RenameCheck MayRename(const std::string& from, const std::string& to) override
    {
        if (meanwhile) {
            const std::function<void()> change = std::move(meanwhile);
            meanwhile = nullptr;
            change();
        }
        return FileSteps::MayRename(from, to);
    }
    std::function<void()> meanwhile;
};

// Two files of a set, each read with its version.
struct TwoFilesRead {
    TwoFilesRead()
    {
        EXPECT_TRUE(WriteFileSafely(malt, Bytes(10, 1)));
        EXPECT_TRUE(WriteFileSafely(hops, Bytes(10, 1)));
        static_cast<void>(ReadWholeFile(malt, 100, maltRead));
        static_cast<void>(ReadWholeFile(hops, 100, hopsRead));
    }
    testing::TempFolder tmp;
    const std::string malt = tmp.File("MALT.DAT");
    const std::string hops = tmp.File("HOPS.DAT");
    FileVersion maltRead;
    FileVersion hopsRead;
};

TEST(FileIo, FilesReplacedTogetherReplaceOnlyTheVersionsTheirCopiesWereReadFrom)
{
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "saved while the set is set out" : "saved before the set");
        TwoFilesRead files;
        auto& [tmp, malt, hops, maltRead, hopsRead] = files;
        const std::vector<uint8_t> newMalt = Bytes(7, 2);
        const std::vector<uint8_t> newHops = Bytes(8, 3);
        const FileChange changes[] = {{malt, newMalt, &maltRead}, {hops, newHops, &hopsRead}};
        SaveBeforeTheSetIsCertain steps;
        const auto otherSave = [&] { ASSERT_TRUE(WriteFileSafely(files.hops, Bytes(9, 9))); };
        if (late)
            steps.meanwhile = otherSave;
        else
            otherSave();
        const FileSetOutcome outcome =
            ReplaceFilesTogether(tmp.File("set.jnl"), changes, [](const std::string&) { return true; }, steps);
        EXPECT_EQ(outcome.result, FileSetResult::NotReplaced);
        EXPECT_EQ(outcome.changed, std::vector<std::size_t>{1});
        EXPECT_TRUE(outcome.refused.empty());
        EXPECT_EQ(ReadWholeFile(malt), Bytes(10, 1));
        EXPECT_EQ(ReadWholeFile(hops), Bytes(9, 9));
        EXPECT_EQ(Entries(tmp.Path()), (std::set<std::string>{"MALT.DAT", "HOPS.DAT"}));

        // From copies of the files as they are now, the set goes through and
        // tells the versions it wrote.
        static_cast<void>(ReadWholeFile(hops, 100, hopsRead));
        const FileSetOutcome done =
            ReplaceFilesTogether(tmp.File("set.jnl"), changes, [](const std::string&) { return true; });
        EXPECT_EQ(done.result, FileSetResult::Replaced);
        EXPECT_EQ(ReadWholeFile(hops), newHops);
        EXPECT_EQ(done.written, (std::vector<FileVersion>{FileVersionOf(malt), FileVersionOf(hops)}));
    }
}

// Another program's save made at one step of a save: at the first write or
// the first flush to the disk of a new file.
struct AnotherSaveAt : FileSteps {
    bool Write(int fd, std::span<const uint8_t> bytes, const std::string& path) override
    {
        const bool written = FileSteps::Write(fd, bytes, path);
        At("write");
        return written;
    }
    bool Sync(int fd, const std::string& path) override
    {
        const bool synced = FileSteps::Sync(fd, path);
        At("sync");
        return synced;
    }
    void At(const std::string& step)
    {
        if (step != at || !save)
            return;
        const std::function<void()> now = std::move(save);
        save = nullptr;
        now();
    }
    std::string at;
    std::function<void()> save;
};

// The file is looked at once, as late as it can be: after the new version is
// written and on the disk, right before it takes the file's place. A save
// made by another program while the new version was flushed is not undone.
TEST(FileIo, ASaveLooksAtTheFileItReplacesAfterItsNewVersionIsOnTheDisk)
{
    for (const bool set : {false, true}) {
        for (const char* at : {"write", "sync"}) {
            SCOPED_TRACE(std::string(set ? "set, " : "one file, ") + "another save at the " + at);
            TwoFilesRead files;
            auto& [tmp, malt, hops, maltRead, hopsRead] = files;
            AnotherSaveAt steps;
            steps.at = at;
            steps.save = [&] { ASSERT_TRUE(WriteFileSafely(files.malt, Bytes(9, 9))); };
            const std::vector<uint8_t> newMalt = Bytes(20, 2);
            const std::vector<uint8_t> newHops = Bytes(20, 3);
            if (set) {
                const FileChange changes[] = {{malt, newMalt, &maltRead}, {hops, newHops, &hopsRead}};
                const FileSetOutcome outcome = ReplaceFilesTogether(
                    tmp.File("set.jnl"), changes, [](const std::string&) { return true; }, steps);
                EXPECT_EQ(outcome.result, FileSetResult::NotReplaced);
                EXPECT_EQ(outcome.changed, std::vector<std::size_t>{0});
            } else {
                FileReplacement file(malt, steps, &maltRead);
                ASSERT_TRUE(file.Write(newMalt));
                EXPECT_FALSE(file.Commit());
                EXPECT_TRUE(file.ChangedSinceRead());
            }
            EXPECT_FALSE(steps.save);  // it was made
            EXPECT_EQ(ReadWholeFile(malt), Bytes(9, 9));
            EXPECT_EQ(ReadWholeFile(hops), Bytes(10, 1));
            EXPECT_EQ(Entries(tmp.Path()), (std::set<std::string>{"MALT.DAT", "HOPS.DAT"}));
        }
    }
}

// The bytes this process has read from files so far, or nothing where the
// system does not count them.
std::optional<uint64_t> BytesReadSoFar()
{
    std::FILE* io = std::fopen("/proc/self/io", "re");
    if (!io)
        return std::nullopt;
    unsigned long long read = 0;
    const bool found = std::fscanf(io, "rchar: %llu", &read) == 1;
    std::fclose(io);
    return found ? std::optional<uint64_t>(read) : std::nullopt;
}

// A version costs about a plain read of the file: a save over a copy reads
// the file it replaces once, and the new version it wrote once (from
// memory, for the version written); files replaced together likewise.
TEST(FileIo, ASaveOverACopyReadsTheFileItReplacesOnce)
{
    if (!BytesReadSoFar())
        GTEST_SKIP() << "the system does not count the bytes read here";
    constexpr std::size_t kSize = 4u << 20;
    // Whatever else a save reads (its folder, the file creation mask) is
    // far below a read of a file.
    constexpr uint64_t kBesides = 256u << 10;
    testing::TempFolder tmp;
    const std::string malt = tmp.File("MALT.DAT");
    const std::string hops = tmp.File("HOPS.DAT");
    ASSERT_TRUE(WriteFileSafely(malt, Bytes(kSize, 1)));
    ASSERT_TRUE(WriteFileSafely(hops, Bytes(kSize, 1)));
    FileVersion maltRead;
    FileVersion hopsRead;
    uint64_t before = *BytesReadSoFar();
    static_cast<void>(ReadWholeFile(malt, kSize, maltRead));
    static_cast<void>(ReadWholeFile(hops, kSize, hopsRead));
    EXPECT_LE(*BytesReadSoFar() - before, 2 * kSize + kBesides) << "reading with the version";

    const std::vector<uint8_t> newMalt = Bytes(kSize, 2);
    const std::vector<uint8_t> newHops = Bytes(kSize, 3);
    FileVersion written;
    before = *BytesReadSoFar();
    ASSERT_EQ(WriteFileSafely(malt, newMalt, &maltRead, &written), FileSave::Saved);
    EXPECT_LE(*BytesReadSoFar() - before, 2 * kSize + kBesides) << "one save";
    EXPECT_EQ(written, FileVersionOf(malt));

    maltRead = written;
    const FileChange changes[] = {{malt, newHops, &maltRead}, {hops, newMalt, &hopsRead}};
    before = *BytesReadSoFar();
    const FileSetOutcome outcome =
        ReplaceFilesTogether(tmp.File("set.jnl"), changes, [](const std::string&) { return true; });
    EXPECT_LE(*BytesReadSoFar() - before, 4 * kSize + kBesides) << "a set of two";
    EXPECT_EQ(outcome.result, FileSetResult::Replaced);
    EXPECT_EQ(outcome.written, (std::vector<FileVersion>{FileVersionOf(malt), FileVersionOf(hops)}));
}

// The version a replacement tells it wrote is the version of the file it
// put in place, however its bytes got there.
TEST(FileIo, TheVersionWrittenIsTheVersionOfTheFilePutInPlace)
{
    testing::TempFolder tmp;
    const std::string path = tmp.File("session.ses");
    const struct {
        const char* how;
        std::function<void(FileReplacement&)> write;
    } cases[] = {
        {"nothing", [](FileReplacement&) {}},
        {"one piece", [](FileReplacement& file) { ASSERT_TRUE(file.Write(Bytes(100, 1))); }},
        {"pieces",
         [](FileReplacement& file) {
             for (std::size_t n = 0; n < 300; ++n)
                 ASSERT_TRUE(file.Write(Bytes(n * 7 % 251, static_cast<uint8_t>(n))));
         }},
        {"by its name",
         [](FileReplacement& file) {
             std::FILE* printer = std::fopen(file.TempPath().c_str(), "wb");
             ASSERT_NE(printer, nullptr);
             std::fputs("%PDF-1.4", printer);
             std::fclose(printer);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        FileReplacement file(path);
        c.write(file);
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(file.Written(), FileVersionOf(path));
        FileVersion read;
        static_cast<void>(ReadWholeFile(path, 1u << 20, read));
        EXPECT_EQ(file.Written(), read);
    }
}

// A file the rename check finds marked, as the system would tell it.
struct MarkedFile : FileSteps {
    RenameCheck MayRename(const std::string& from, const std::string& to) override
    {
        return to == marked ? mark : FileSteps::MayRename(from, to);
    }
    std::string marked;
    RenameCheck mark = RenameCheck::Allowed;
};

// An immutable file cannot be written, so it is refused with the files that
// are only read-only; it is told as immutable all the same, as an
// append-only one is told as append-only.
TEST(FileIo, AnImmutableFileInASetIsToldAsSuch)
{
    using Check = FileSteps::RenameCheck;
    using Kind = FileObstacle::Kind;
    const struct {
        const char* what;
        bool readOnly;
        Check mark;
        std::vector<FileObstacle::Kind> told;
    } cases[] = {
        {"immutable", false, Check::Immutable, {Kind::Immutable}},
        {"immutable and read-only", true, Check::Immutable, {Kind::Immutable}},
        {"append-only", false, Check::AppendOnly, {Kind::AppendOnly}},
        {"read-only", true, Check::Allowed, {}},
        {"append-only and read-only", true, Check::AppendOnly, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwoFilesRead files;
        const auto& [tmp, malt, hops, maltRead, hopsRead] = files;
        ::chmod(hops.c_str(), c.readOnly ? 0444 : 0644);
        MarkedFile steps;
        steps.marked = hops;
        steps.mark = c.mark;
        const std::vector<uint8_t> newMalt = Bytes(7, 2);
        const std::vector<uint8_t> newHops = Bytes(8, 3);
        const FileChange changes[] = {{malt, newMalt}, {hops, newHops}};
        const FileSetOutcome outcome =
            ReplaceFilesTogether(tmp.File("set.jnl"), changes, [](const std::string&) { return true; }, steps);
        EXPECT_EQ(outcome.result, FileSetResult::NotReplaced);
        EXPECT_EQ(outcome.refused, std::vector<std::size_t>{1});
        std::vector<FileObstacle::Kind> told;
        for (const FileObstacle& obstacle : outcome.obstacles) {
            EXPECT_EQ(obstacle.change, 1u);
            EXPECT_EQ(obstacle.path, hops);
            told.push_back(obstacle.kind);
        }
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(ReadWholeFile(malt), Bytes(10, 1));
        EXPECT_EQ(ReadWholeFile(hops), Bytes(10, 1));
        EXPECT_EQ(Entries(tmp.Path()), (std::set<std::string>{"MALT.DAT", "HOPS.DAT"}));
    }

    // And as the system marks it, where it can.
    testing::TempFolder tmp;
    const std::string malt = tmp.File("MALT.DAT");
    ASSERT_TRUE(WriteFileSafely(malt, Bytes(10, 1)));
    if (!testing::SetFileMark(malt, FS_IMMUTABLE_FL, true))
        GTEST_SKIP() << "no immutable files here";
    const std::vector<uint8_t> newMalt = Bytes(7, 2);
    const FileChange changes[] = {{malt, newMalt}};
    const FileSetOutcome outcome =
        ReplaceFilesTogether(tmp.File("set.jnl"), changes, [](const std::string&) { return true; });
    ASSERT_TRUE(testing::SetFileMark(malt, FS_IMMUTABLE_FL, false));
    EXPECT_EQ(outcome.refused, std::vector<std::size_t>{0});
    ASSERT_EQ(outcome.obstacles.size(), 1u);
    EXPECT_EQ(outcome.obstacles[0].kind, FileObstacle::Kind::Immutable);
    EXPECT_EQ(ReadWholeFile(malt), Bytes(10, 1));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
