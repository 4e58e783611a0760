#pragma once
// The file names the recipe and session outputs propose and derive: the
// name a save dialog proposes (from the recipe name, and for a session its
// brewing date in the date format), and the names of the chart images an
// HTML page links to, which are written beside the page.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/report_outputs.h"

namespace kettrel {

struct CurrentRecipe;
struct CurrentSession;
struct SettingsBlock;

// "Comp_" for the entry form, "CompL_" for the labels, nothing for the report.
const char* ReportNamePrefix(ReportKind kind);

// The text file name proposed for a recipe output: the prefix and the
// recipe name, unchanged.
std::string ProposedRecipeTextName(ReportKind kind, std::string_view recipeName);
// The HTML file name: the same with each blank, "?", "*" and path separator
// made "_".
std::string ProposedRecipeHtmlName(ReportKind kind, std::string_view recipeName);

// A session output: the prefix, then the recipe name and the brewing date
// (in the date format), in the order of the file-naming setting.
std::string ProposedSessionTextName(ReportKind kind, const CurrentRecipe& recipe, const CurrentSession& session,
                                    const SettingsBlock& block);
std::string ProposedSessionHtmlName(ReportKind kind, const CurrentRecipe& recipe, const CurrentSession& session,
                                    const SettingsBlock& block);

// The longest file name a file system takes, in bytes: no chart image's
// name, ".jpg" included, is longer.
inline constexpr std::size_t kChartImageNameBytes = 255;

// The stem of a chart image of the HTML page at `htmlPath`: the page's file
// name without the ".html" the save dialog gives it, as it stands (blanks,
// dots and all), followed by `suffix` ("_mash", "_water"), so that only the
// page written with the image uses its name. A name that cannot be kept so
// (too long for an image name, without that ".html", or ending as a tag
// does) is cut to fit and tagged with a hash of the whole name, "~" and 16
// hex digits, before the suffix. Empty for an empty path.
std::string ChartImageStem(std::string_view htmlPath, std::string_view suffix);

// The path of the chart image with that stem: beside the page, ".jpg".
std::string ChartImagePath(std::string_view htmlPath, std::string_view stem);

}  // namespace kettrel
