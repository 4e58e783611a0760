/*
 * Builds the art file names of a button set and loads or frees the launch-pad pictures one group
 * at a time. LoadGroup walks a group's slot-file table and stores what LoadBmpFile returns in the
 * slot of the same index; FreeGroup passes each filled slot to FreeBmp. The theme functions turn
 * an artwork theme number into a button set and a background file. A set of 0 from
 * ButtonArtSetOfTheme makes every loader return without touching a slot.
 */
#include "shell/button_art.h"

#include "base/file_io.h"

namespace kettrel {

namespace {

// The file table and the slots share N, so the file at index i always lands in slot i. A set
// outside 1..3 returns before the loop, so pictures already loaded stay where they are.
template <std::size_t N>
void LoadGroup(Prompts& prompts, const std::string& programFolder, int set, const std::array<const char*, N>& files,
               std::array<std::unique_ptr<BmpHolder>, N>& slots)
{
    if (set < 1 || set > 3)
        return;
    for (std::size_t i = 0; i < N; ++i) {
        // A null entry, such as the calculator group's third, leaves its slot as it was.
        if (files[i] == nullptr)
            continue;
        // The result is assigned over whatever the slot held before.
        slots[i] = LoadBmpFile(prompts, JoinPath(programFolder, ButtonArtFileName(files[i], set)));
    }
}

template <std::size_t N>
void FreeGroup(std::array<std::unique_ptr<BmpHolder>, N>& slots)
{
    // Slots that hold nothing are skipped, so freeing a group twice, or one never loaded, is
    // harmless here.
    for (std::unique_ptr<BmpHolder>& slot : slots) {
        if (slot)
            FreeBmp(slot);
    }
}

}  // namespace

// Only sets 2 and 3 add a suffix. For example, "rb03" with set 3 gives "art/rb03_3.bmp", and
// "db05" with set 1 gives "art/db05.bmp".
std::string ButtonArtFileName(std::string_view base, int set)
{
    if (set < 1 || set > 3)
        return {};
    std::string name = "art/";
    name += base;
    if (set == 2)
        name += "_2";
    else if (set == 3)
        name += "_3";
    name += ".bmp";
    return name;
}

void LoadButtonArtRb(Prompts& prompts, const std::string& programFolder, int set, ButtonArt& art)
{
    LoadGroup(prompts, programFolder, set, kRbSlotFiles, art.rb);
}

void LoadButtonArtCb(Prompts& prompts, const std::string& programFolder, int set, ButtonArt& art)
{
    LoadGroup(prompts, programFolder, set, kCbSlotFiles, art.cb);
}

void LoadButtonArtDb(Prompts& prompts, const std::string& programFolder, int set, ButtonArt& art)
{
    LoadGroup(prompts, programFolder, set, kDbSlotFiles, art.db);
}

void FreeButtonArtRb(ButtonArt& art) { FreeGroup(art.rb); }
void FreeButtonArtCb(ButtonArt& art) { FreeGroup(art.cb); }
void FreeButtonArtDb(ButtonArt& art) { FreeGroup(art.db); }

int ButtonArtSetOfTheme(int theme)
{
    switch (theme) {
    case 0:
        return 1;
    case 1:
    case 4:
        return 2;
    case 2:
    case 3:
        return 3;
    // A theme outside 0..4 gives 0, which the loaders treat as "load nothing".
    default:
        return 0;
    }
}

std::optional<std::string> BackgroundFileOfTheme(int theme)
{
    switch (theme) {
    case 0:
        return "art/KTBack.bmp";
    case 1:
    case 2:
        return "art/KTBack2.bmp";
    case 3:
    case 4:
        return "art/KTBack3.bmp";
    // The empty optional lets the caller tell "no background" apart from a file name.
    default:
        return std::nullopt;
    }
}

}  // namespace kettrel
