#pragma once
// What a brewer is shown, gathered as text, and the figures in it that no
// field could have given: the checks of the outputs of a damaged document.

#include <string>
#include <vector>

#include "support/form_driver.h"
#include "support/recording_print_device.h"

namespace kettrel::testing {

// The largest figure an output may show, in US home units. The widest
// field is a size of 3,100,000 gallons (100,000 barrels), 12,400,000 as
// quarts; the figures worked out from fields (bitterness, gravity points,
// water totals) stay well within a hundred times that. A raw whole number
// or float from a damaged file reaches 2,147,483,647 or 3.4e38.
inline constexpr double kLargestShownFigure = 1.0e9;

// Every figure in the text beyond kLargestShownFigure, thousands separators
// and all, with every "nan" and "inf" as printf writes them; empty when
// there is none.
std::string FiguresOutOfBounds(const std::string& text);

// The lines, each ended with a line break.
std::string Joined(const std::vector<std::string>& lines);

// Every text and list line the form's window shows, each after its
// control's id.
std::string FormShows(const FormDriver& form);

// Every text printed, on the pages and on their canvases, one a line.
std::string PrintedTexts(const PrintRecording& recording);

}  // namespace kettrel::testing
