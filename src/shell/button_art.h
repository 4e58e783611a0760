#pragma once
// The launch-pad artwork: the 22 button pictures of the main window in three
// sets, and the background picture, chosen by the artwork theme. The files
// live in the "art" folder of the program folder.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/prompts.h"
#include "output/bmp_file.h"

namespace kettrel {

// Every launch-pad button picture is this many pixels square.
inline constexpr int32_t kLaunchPadButtonSize = 65;

// The base names of each group's files in slot order. The calculator group's
// third slot has no file and stays empty.
inline constexpr std::array<const char*, 4> kRbSlotFiles = {"rb01", "rb02", "rb03", "rb04"};
inline constexpr std::array<const char*, 13> kCbSlotFiles = {
    "cb01", "cb02", nullptr, "cb04", "cb05", "cb07", "cb08", "cb06", "cb11", "cb09", "cb10", "cb12", "cb13"};
inline constexpr std::array<const char*, 6> kDbSlotFiles = {"db01", "db02", "db03", "db04", "db05", "db06"};

// The loaded launch-pad pictures: rb (document buttons), cb (calculator
// buttons), db (database buttons). An empty slot draws nothing.
struct ButtonArt {
    std::array<std::unique_ptr<BmpHolder>, kRbSlotFiles.size()> rb;
    std::array<std::unique_ptr<BmpHolder>, kCbSlotFiles.size()> cb;
    std::array<std::unique_ptr<BmpHolder>, kDbSlotFiles.size()> db;
};

// "art/cb01.bmp" for set 1, "art/cb01_2.bmp" for set 2, "art/cb01_3.bmp" for
// set 3; empty for another set.
std::string ButtonArtFileName(std::string_view base, int set);

// Load the group's files of the set (1, 2 or 3) from the program folder's
// art folder into its slots; another set loads nothing. Each file that fails
// is reported by LoadBmpFile and leaves its slot empty.
void LoadButtonArtRb(Prompts& prompts, const std::string& programFolder, int set, ButtonArt& art);
void LoadButtonArtCb(Prompts& prompts, const std::string& programFolder, int set, ButtonArt& art);
void LoadButtonArtDb(Prompts& prompts, const std::string& programFolder, int set, ButtonArt& art);
// Release the group's pictures; empty slots are left alone.
void FreeButtonArtRb(ButtonArt& art);
void FreeButtonArtCb(ButtonArt& art);
void FreeButtonArtDb(ButtonArt& art);

// The button set of an artwork theme: 0 ("Kettrel Default") set 1; 1
// ("Stainless on Copper") and 4 ("Stainless on Stainless") set 2, the
// stainless buttons; 2 ("Copper on Copper") and 3 ("Copper on Stainless") set
// 3, the copper buttons; 0 for any other theme (nothing is loaded).
int ButtonArtSetOfTheme(int theme);

// The background of an artwork theme, under the program folder: 0
// "art/KTBack.bmp"; 1 and 2 "art/KTBack2.bmp" (copper); 3 and 4
// "art/KTBack3.bmp" (stainless); nothing for any other theme.
std::optional<std::string> BackgroundFileOfTheme(int theme);

// The about box's logo, under the program folder.
inline constexpr const char* kAboutLogoFile = "art/ketlogo.bmp";

}  // namespace kettrel
