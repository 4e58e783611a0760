#pragma once
// Launch-pad artwork for tests: solid-colour BMP files under "art/" of a
// program folder, one colour per button, so a test can tell which picture
// was loaded or painted where.

#include <cstdint>
#include <string>

#include "shell/launch_pad.h"

namespace kettrel::testing {

// The colour (0x00BBGGRR) of a button's picture in a set (1 to 3).
uint32_t ButtonArtColour(const LaunchPadButton& button, int set);
// The colour of a background file: KTBack.bmp, KTBack2.bmp or KTBack3.bmp.
uint32_t BackgroundColour(int number);

// Writes the 22 button files of the set into programFolder/art.
void WriteButtonArt(const std::string& programFolder, int set);
// Writes one background file (1 for KTBack.bmp, 2 and 3 for the others),
// 640 x 480.
void WriteBackground(const std::string& programFolder, int number);
// Every set and every background.
void WriteAllLaunchPadArt(const std::string& programFolder);

}  // namespace kettrel::testing
