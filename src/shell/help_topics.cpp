#include "shell/help_topics.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/file_io.h"
#include "base/numeric.h"
#include "output/html_writer.h"

namespace kettrel {

namespace {

// Sorted by topic number; several windows share a number where they do the
// same job for a recipe and for a brewing session.
constexpr std::array kTopics = std::to_array<HelpTopic>({
    {2000, "units.html", "Units Conversion Calculator"},
    {2001, "hop_ageing.html", "Hop Time Degradation Calculator"},
    {2003, "ibu_calculator.html", "Hop IBU Calculator"},
    {2004, "water_profile_calculator.html", "Water Profile Calculator"},
    {2005, "water_totals.html", "Water Totals"},
    {2006, "water_needed.html", "Water Needed Calculator"},
    {2007, "strike_temperature.html", "Dough In Strike Water Temperature Calculator"},
    {2008, "mash_designer.html", "Mash Designer"},
    {2009, "carbonation.html", "Carbonation Calculator"},
    {2010, "hydrometer.html", "Hydrometer Correction Calculator"},
    {2011, "alcohol.html", "% Alcohol Calculator"},
    {2094, "competition_label_details.html", "Competition Bottle Labels: Additional Information"},
    {2095, "boil_off.html", "Boil Off Calculator"},
    {2096, "recipe_print_options.html", "Recipe Print and Export Options"},
    {2097, "competition_details.html", "Competition Printout: Additional Information"},
    {2098, "settings_competition.html", "Settings: Competition Form Details"},
    {2099, "dilution.html", "Dilution Calculator"},
    {2104, "session_water_profile.html", "Brewing Session: Water Profile Calculator"},
    {2105, "session_water_totals.html", "Brewing Session Water and Salt Totals"},
    {8000, "malt_database.html", "Malt Database Maintenance"},
    {8001, "malt_entry.html", "Grain/Extract/Sugar/Other Entry"},
    {8002, "hop_database.html", "Hop Database Maintenance"},
    {8003, "hop_entry.html", "Hop Entry"},
    {8004, "yeast_database.html", "Yeast Database Maintenance"},
    {8005, "yeast_entry.html", "Yeast Entry"},
    {8006, "water_database.html", "Water Profiles Database Maintenance"},
    {8009, "water_entry.html", "Water Profile Entry"},
    {8010, "style_database.html", "Styles Database Maintenance"},
    {8011, "style_entry.html", "Style Entry"},
    {8012, "extra_database.html", "Extra Ingredients Database Maintenance"},
    {8013, "extra_entry.html", "Extra Ingredients and Agents Entry"},
    {9000, "recipe_window.html", "Recipe Formulation"},
    {9001, "yeast_and_water.html", "Yeast and Water"},
    {9002, "extras_and_notes.html", "Extra Ingredients and Notes"},
    {9003, "recipe_simple_mash.html", "Recipe: Simple Mash Schedule"},
    {9004, "pre_boil.html", "Pre-Boil Calculator"},
    {9045, "grain_contribution.html", "Individual Malt Gravity/Color Contribution"},
    {10000, "session_window.html", "Brewing Session"},
    {10001, "fermentation.html", "Brewing Session: Fermentation Specifics"},
    {10002, "bottling_kegging.html", "Brewing Session: Bottling and Kegging"},
    {10003, "session_water_needed.html", "Brewing Session: Water Needed"},
    {10004, "inventory_analysis.html", "Brewing Session: Inventory Analysis"},
    {10005, "session_notes.html", "Brewing Session Notes"},
    {10006, "session_simple_mash.html", "Brewing Session: Simple Mash Schedule and Infusions"},
    {10007, "session_hydrometer.html", "Hydrometer Correction for Recorded Gravities"},
    {10008, "session_strike_water.html", "Brewing Session: Dough In Strike Water Temperature"},
    {11000, "pick_malt.html", "Picking a Grain, Extract or Sugar"},
    {11001, "pick_hop.html", "Picking a Hop"},
    {11002, "pick_yeast.html", "Picking a Yeast"},
    {11003, "pick_water.html", "Picking a Water Profile"},
    {11004, "pick_style.html", "Picking a Style"},
    {11005, "water_alkalinity.html", "Alkalinity As CaCO3"},
    {11007, "pick_extra.html", "Picking an Extra Ingredient"},
    {11008, "water_calcium_hardness.html", "Ca Hardness As CaCO3"},
    {11009, "water_magnesium_hardness.html", "Mg Hardness As CaCO3"},
    {11100, "efficiency.html", "Efficiency Calculator"},
    {11109, "days_between_dates.html", "Days Between Dates"},
    {11110, "session_pre_boil.html", "Brewing Session: Pre-Boil Calculator"},
    {11112, "mash_graph.html", "Mash Graph"},
    {11121, "settings_efficiency_advanced.html", "Settings: Advanced Brewhouse Efficiency"},
    {12000, "refractometer_calibration.html", "Temporary Refractometer Calibration"},
    {12001, "refractometer_wort.html", "Refractometer: Wort Gravity"},
    {12002, "refractometer_fermenting.html", "Refractometer: Gravity During Fermentation"},
    {12003, "refractometer_alcohol.html", "Refractometer: % Alcohol, OG and Residual Extract"},
    {12005, "refractometer_overview.html", "Refractometer Overview"},
    {12006, "settings_instruments.html", "Settings: Instrument Calibration"},
    {12015, "settings_efficiency.html", "Settings: Brewhouse Efficiency"},
    {20000, "tutorials.html", "Tutorials"},
    {60000, "system_settings.html", "System Settings"},
    {60001, "settings_measurements.html", "Settings: Measurements, Sizes and Precision"},
    {60002, "settings_mash.html", "Settings: Mash System, Evaporation"},
    {60003, "settings_hops.html", "Settings: Hop Calculations, Utilization and Storage"},
    {60004, "settings_colours.html", "Settings: System Colors, Bitmaps, Artwork"},
    {60005, "settings_printer.html", "Settings: Printer and Miscellaneous"},
    {70000, "colour_calibration.html", "Color Swatch Calibration"},
    {70001, "colour_spectrum_utility.html", "Color Spectrum Utility"},
    {70002, "settings_beer_colour.html", "Settings: Beer and Malt Color"},
    {70003, "settings_folders.html", "Settings: Default File Folders"},
    {70004, "session_step_mash.html", "Brewing Session: Complex Mash Schedule"},
    {70005, "colour_swatch.html", "Color Swatch Detail"},
    {70008, "recipe_step_mash.html", "Recipe: Complex Mash Schedule"},
    {70024, "session_print_options.html", "Brewing Session Print and Export Options"},
    {70060, "session_ingredients.html", "Brewing Session: Recipe Formulation and Modification"},
    {70081, "ibu_formula.html", "Type of Hop IBU Calculation Used"},
    {79001, "html_themes.html", "HTML Themes"},
});

constexpr bool StrictlyAscending()
{
    for (std::size_t i = 1; i < kTopics.size(); ++i) {
        if (kTopics[i - 1].topic >= kTopics[i].topic)
            return false;
    }
    return true;
}
static_assert(StrictlyAscending(), "the topic table is searched by halves: keep it sorted, one entry per number");

std::string NoticePage(const std::string& heading, const std::string& body)
{
    return "<html><head><title>" + heading + "</title></head><body><h1>" + heading + "</h1>" + body +
           "<p><a href=\"" + std::string(kHelpContentsPage) + "\">Help contents</a></p></body></html>";
}

}  // namespace

std::span<const HelpTopic> HelpTopics()
{
    return kTopics;
}

const HelpTopic* FindHelpTopic(int32_t topic)
{
    const auto it = std::lower_bound(kTopics.begin(), kTopics.end(), topic,
                                     [](const HelpTopic& entry, int32_t number) { return entry.topic < number; });
    return it != kTopics.end() && it->topic == topic ? &*it : nullptr;
}

std::string HelpFilePath(const std::string& programFolder)
{
    return programFolder + std::string(kHelpFolderName) + "/";
}

std::string UnknownHelpTopicNotice(int32_t topic)
{
    return NoticePage("No Help Page",
                      Format("<p>There is no help page for topic %d.</p>", static_cast<int>(topic)));
}

std::string MissingHelpPageNotice(std::string_view page, const std::string& helpFolder)
{
    return NoticePage("Help Page Missing",
                      "<p>The help page <b>" + HtmlEscape(page) + "</b> is not in the help folder <b>" +
                          HtmlEscape(helpFolder) +
                          "</b>.</p><p>The program's help pages belong in that folder; putting them back "
                          "there makes this page available again.</p>");
}

PrepareResult InstallHelpPages(const std::string& programFolder, const std::string& sourceFolder)
{
    namespace fs = std::filesystem;
    PrepareResult result;
    std::error_code ec;
    std::vector<fs::path> sources;
    for (fs::directory_iterator it(sourceFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec))
            sources.push_back(it->path());
    }
    if (ec || sources.empty()) {
        result.ok = false;
        result.error = "cannot read the help pages in " + sourceFolder + (ec ? ": " + ec.message() : "");
        return result;
    }
    std::sort(sources.begin(), sources.end());

    const fs::path folder = fs::path(programFolder) / kHelpFolderName;
    if (!fs::is_directory(folder, ec)) {
        if (!fs::create_directories(folder, ec)) {
            result.ok = false;
            result.error = "cannot create the folder " + folder.string() + (ec ? ": " + ec.message() : "");
            return result;
        }
        result.created.push_back(folder.string());
    }
    for (const fs::path& source : sources) {
        const fs::path target = folder / source.filename();
        if (fs::exists(target, ec))
            continue;
        const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(source.string());
        if (!bytes || !WriteFileSafely(target.string(), *bytes)) {
            result.ok = false;
            result.error = "cannot copy " + source.string() + " to " + target.string();
            return result;
        }
        result.created.push_back(target.string());
    }
    return result;
}

}  // namespace kettrel
