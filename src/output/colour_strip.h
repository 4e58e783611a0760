#pragma once
// Colour strips: a beer-colour table read from a JPEG image of the colours
// from light to dark, as the colour spectrum utility imports them.

#include <string>

#include "model/colour_table.h"

namespace kettrel {

class Prompts;

// Builds the table from the first row of a JPEG colour strip: entry i takes
// the pixel at x = trunc(i / 400 x 1120), alpha 255 and srm i / 400 x 40 +
// 0.1; the fillers are cleared. An image that cannot be read, or is narrower
// than 1120 pixels, leaves the table unchanged with "Could not read JPG
// file!". Wider images are cut to their first 1120 columns.
bool ReadColorJpg(const std::string& path, ColorEntries& entries, Prompts& prompts);

}  // namespace kettrel
