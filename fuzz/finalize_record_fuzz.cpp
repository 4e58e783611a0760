// The record of a finalizing as a start finds it after a kill: the input is
// kt_finalize.jnl in a program folder whose databases and brew files have new
// versions waiting beside them, with files outside the folder that a record
// might name, and a record an earlier start set aside. Whatever the record
// says, every file holds its old bytes or the bytes of its own waiting
// file, nothing outside the program folder changes, the record is acted on,
// left waiting or set aside beside the earlier one, and a second start
// changes nothing more.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/file_set.h"
#include "databases/finalize_record.h"
#include "fuzz_scratch.h"

namespace {

using namespace kettrel;
namespace fs = std::filesystem;

// The syncs left out: a start that is never cut off loses nothing by them,
// and waiting for the disk would make the run crawl.
struct UnsyncedSteps : FileSteps {
    bool Sync(int, const std::string&) override { return true; }
    void SyncFolder(const std::string&) override {}
};

// A file of the folders, and the name its new version waits under.
struct Pair {
    std::string target;
    std::string waiting;
    enum Waits { Absent, File, Link } waits;
    bool targetThere;
};

struct Entry {
    fs::file_type type = fs::file_type::none;
    std::vector<uint8_t> bytes;  // a file's bytes, or where a link points
    bool operator==(const Entry&) const = default;
};
using Tree = std::map<std::string, Entry>;

Tree Snapshot(const std::string& root)
{
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        Entry e;
        e.type = entry.symlink_status().type();
        if (e.type == fs::file_type::regular) {
            e.bytes = ReadWholeFile(entry.path().string()).value_or(std::vector<uint8_t>{'?'});
        } else if (e.type == fs::file_type::symlink) {
            const std::string to = fs::read_symlink(entry.path()).string();
            e.bytes.assign(to.begin(), to.end());
        }
        tree[entry.path().string()] = std::move(e);
    }
    return tree;
}

void Write(const std::string& path, const std::string& text)
{
    fuzz::Scratch().Put(fs::relative(path, fuzz::Scratch().Path()).string(),
                        reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// The name the program gives the new version of `target` while it waits.
std::string WaitingNameOf(const std::string& target)
{
    FileReplacement probe(target);
    if (!probe.Ready())
        std::abort();
    const std::string temp = FileNameOfPath(probe.TempPath());
    return JoinPath(FolderOfPath(target), temp.substr(0, 12) + "new");
}

void Check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string root = fuzz::Scratch().Path();
    const std::string program = root + "program/";
    const std::string outside = root + "outside/";
    fs::remove_all(program);
    fs::remove_all(outside);
    fs::create_directories(program + "Sessions");
    fs::create_directories(outside);

    // The databases and the session a finalizing wrote, the hops already in
    // place; a database it never writes; a brew file whose waiting name is
    // a link out of the folder, one that is not there yet; and outside, a
    // malt database with its own new version waiting (under the name the
    // program folder's malts wait under too).
    static const std::vector<Pair> pairs = [&] {
        const std::vector<std::tuple<std::string, Pair::Waits, bool>> files = {
            {program + "MALT.DAT", Pair::File, true},          {program + "HOPS.DAT", Pair::Absent, true},
            {program + "EXTRA.DAT", Pair::File, true},         {program + "YEAST.DAT", Pair::File, true},
            {program + "STYLES.DAT", Pair::File, true},        {program + "Sessions/pale.brw", Pair::File, true},
            {program + "Sessions/other.brw", Pair::Link, true}, {program + "Sessions/gone.brw", Pair::File, false},
            {outside + "MALT.DAT", Pair::File, true},
        };
        std::vector<Pair> made;
        for (const auto& [target, waits, there] : files)
            made.push_back({target, WaitingNameOf(target), waits, there});
        return made;
    }();
    const std::string lure = outside + "lure";
    Write(lure, "lure");
    Write(outside + "victim.txt", "victim");
    for (const Pair& pair : pairs) {
        if (pair.targetThere)
            Write(pair.target, "old " + pair.target);
        if (pair.waits == Pair::File)
            Write(pair.waiting, "new " + pair.target);
        else if (pair.waits == Pair::Link)
            fs::create_symlink(lure, pair.waiting);
    }
    const std::string record = FinalizeJournalPath(program);
    const std::string setAsideBefore = record + ".set-aside";
    Write(setAsideBefore, "set aside by an earlier start");
    fuzz::Scratch().Put("program/" + std::string(kFinalizeJournalFileName), data, size);
    const std::vector<uint8_t> input(data, data + size);

    const Tree outsideBefore = Snapshot(outside);
    const Tree before = Snapshot(program);
    fuzz::SilentPrompts prompts;
    UnsyncedSteps steps;
    const FileSetRecovery recovery = SettleFinalizeRecord(program, prompts, steps);
    const Tree after = Snapshot(program);
    Check(Snapshot(outside) == outsideBefore);

    // A file that changed holds what waited for it, and that is gone; one
    // of the files a finalizing writes, never a link that waited.
    for (const Pair& pair : pairs) {
        const auto was = before.find(pair.target);
        const auto is = after.find(pair.target);
        const bool same = (was == before.end() && is == after.end()) ||
                          (was != before.end() && is != after.end() && was->second == is->second);
        if (same)
            continue;
        Check(pair.waits == Pair::File && IsFinalizeTarget(program, pair.target));
        Check(is != after.end() && is->second == before.at(pair.waiting));
        Check(!after.contains(pair.waiting));
    }
    // What waited is still there as it was, or gone (put in place, or its
    // set undone) when it waited for a file a finalizing writes; the record
    // stays (files still wait) or is gone, set aside whole when it does not
    // pass; nothing else appears or changes.
    const auto pairOf = [&](const std::string& path, std::string Pair::*name) -> const Pair* {
        const auto found = std::find_if(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.*name == path; });
        return found == pairs.end() ? nullptr : &*found;
    };
    int setAside = 0;
    for (const auto& [path, entry] : after) {
        if (before.contains(path) || pairOf(path, &Pair::target))
            continue;
        Check(FileNameOfPath(path).starts_with(std::string(kFinalizeJournalFileName) + ".set-aside"));
        Check(entry.type == fs::file_type::regular && entry.bytes == input);
        ++setAside;
    }
    for (const auto& [path, entry] : before) {
        if (pairOf(path, &Pair::target))
            continue;
        const Pair* waitsFor = pairOf(path, &Pair::waiting);
        const auto is = after.find(path);
        const bool mayGo = path == record || (waitsFor && IsFinalizeTarget(program, waitsFor->target));
        Check((mayGo && is == after.end()) || (is != after.end() && is->second == entry));
    }
    // A record in a folder it may be renamed in is never stuck.
    const bool recordLeft = after.contains(record);
    switch (recovery.state) {
    case FileSetRecordState::Finished:
        Check(!recordLeft && setAside == 0 && recovery.waiting.empty());
        break;
    case FileSetRecordState::Waiting:
        Check(recordLeft && after.at(record).bytes == input && setAside == 0 && !recovery.waiting.empty());
        break;
    case FileSetRecordState::SetAside:
        Check(!recordLeft && setAside == 1 && after.contains(recovery.setAsidePath) && recovery.placed.empty());
        break;
    case FileSetRecordState::None:
    case FileSetRecordState::Stuck:
        Check(false);
    }
    for (const std::string& placed : recovery.placed) {
        const std::string path = fs::path(placed).lexically_normal().string();
        const Pair* pair = pairOf(path, &Pair::target);
        Check(pair && after.contains(path) && after.at(path) == before.at(pair->waiting));
    }

    // A second start finds the same: nothing is taken twice.
    const bool settled = recovery.state != FileSetRecordState::Waiting;
    Check(CompleteInterruptedFinalizing(program, prompts, steps) == settled);
    Check(Snapshot(program) == after);
    Check(Snapshot(outside) == outsideBefore);
    return 0;
}
