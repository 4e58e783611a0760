#pragma once
// What the recipe page tests write with besides a report fixture: a theme
// whose every colour differs, a colour table of one colour, and the
// competition details.

#include <cstdint>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "base/canvas.h"
#include "mash/mash_chart.h"
#include "model/colour_table.h"
#include "model/current_session.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "output/html_theme.h"
#include "output/offscreen_surface.h"
#include "reports/recipe_html_export.h"
#include "support/report_fixtures.h"

namespace kettrel::testing {

// Headings #102030 on #a1a1a1 text, column headings #203040/#a2a2a2,
// descriptors #304050/#a3a3a3, fields #405060/#a4a4a4, black on white,
// spacing 1, padding 2, borders, font size 2.
inline HtmlThemeRecord DistinctHtmlTheme()
{
    HtmlThemeRecord t;
    t.bodyText = RgbWord(0, 0, 0);
    t.bodyBackground = RgbWord(255, 255, 255);
    t.headingBackground = RgbWord(0x10, 0x20, 0x30);
    t.headingText = RgbWord(0xa1, 0xa1, 0xa1);
    t.columnHeadingBackground = RgbWord(0x20, 0x30, 0x40);
    t.columnHeadingText = RgbWord(0xa2, 0xa2, 0xa2);
    t.descriptorBackground = RgbWord(0x30, 0x40, 0x50);
    t.descriptorText = RgbWord(0xa3, 0xa3, 0xa3);
    t.fieldBackground = RgbWord(0x40, 0x50, 0x60);
    t.fieldText = RgbWord(0xa4, 0xa4, 0xa4);
    t.borderColour = RgbWord(0, 0, 0);
    t.cellSpacing = 1;
    t.cellPadding = 2;
    t.tableBorder = 1;
    t.fontSize = 2;
    return t;
}

// Every beer colour shows as #c87828.
inline ColorTable OneColourTable()
{
    ColorTable table;
    for (ColorRecord& entry : table.entries) {
        entry.red = 0xc8;
        entry.green = 0x78;
        entry.blue = 0x28;
        entry.alpha = 255;
    }
    return table;
}

// Everything a page is written from, with the surface windows it draws on.
struct RecipePageSetup {
    RecipeReportFixture fixture = UsHomeAllGrain();
    HtmlThemeRecord theme = DistinctHtmlTheme();
    ColorTable colours = OneColourTable();
    MashChartOptions chartOptions;
    SettingsBlock settings;
    CurrentSession session = SimpleSession();
    CompetitionSettings competition;
    CompetitionEntry entry;
    std::string mashJpgStem;
    int32_t jpegQuality = 75;
    std::function<std::unique_ptr<SurfaceWindow>(CanvasSize)> chartWindow;
    std::vector<CanvasSize> chartSizes;

    RecipeHtmlResult Export(Prompts& prompts, uint8_t origin, const std::string& path)
    {
        const RecipeChartSources charts{chartOptions, colours};
        const RecipeHtmlSources html{theme,       settings,    session,
                                     competition, entry,       mashJpgStem,
                                     jpegQuality, [this](CanvasSize size) {
                                         chartSizes.push_back(size);
                                         return chartWindow(size);
                                     },
                                     prompts};
        return ExportRecipeHtml(fixture.Sources(), charts, html, origin, path);
    }
};

}  // namespace kettrel::testing
