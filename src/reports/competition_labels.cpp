/*
 * Writes four competition labels as text, as an HTML page or on the printer, and each output loops
 * kLabels times over the same content. StyleText and Submitters supply the style line and the
 * submitters for text and page, while PrintLabel builds its own tabbed style label. LabelsOf
 * selects the recipe's or the session's variant; the two differ in blanks, line ends and the
 * handling of an empty address. Printing sets a fixed scale before the job and puts the caller's
 * printingScale back on every path.
 */
#include "reports/competition_labels.h"

#include <array>
#include <string>
#include <string_view>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/system_files.h"
#include "output/html_writer.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "recipe/style_guideline.h"
#include "reports/recipe_report_values.h"
#include "reports/recipe_text_report.h"
#include "reports/report_text.h"

namespace kettrel {

namespace {

constexpr int kLabels = 4;
constexpr float kLabelsPrintScale = 0.75f;
// A rule of 73 dashes starts each text label, and one more after the loop closes the last label.
const std::string kDashes(73, '-');

// The style entered: the competition's text when given, else the recipe's
// style after its set's name, with the blanks the labels' variant leaves
// after its number. Text and page write it the same.
std::string StyleText(const CurrentRecipe& recipe, const CompetitionSources& c, LabelsOf of)
{
    if (!c.entry.competitionStyle.empty())
        return "Competition Style: " + c.entry.competitionStyle;
    // ReportStyleLine receives 1 for session labels and 2 for recipe labels. A competition style
    // text is used unchanged in both variants.
    return std::string(StyleSetFlag(recipe.style) == 0 ? "AHA Style: " : "BJCP Style: ") +
           ReportStyleLine(recipe.style, of.session ? 1 : 2);
}

std::string Submitters(const CompetitionSources& c, LabelsOf of)
{
    // Session labels always pass the session-recipe-page origin, so they name the session's
    // brewers whatever `origin` holds. Recipe labels pass their own origin on.
    return CompetitionSubmitters(c.settings, c.session, of.session ? kReportFromSessionRecipePage : of.origin);
}

void TextLabel(ReportText& out, const CurrentRecipe& recipe, const CompetitionSources& c, LabelsOf of)
{
    const CompetitionSettings& s = c.competition;
    out.Text(kDashes + "\n\n");
    out.Text(Literal(StyleText(recipe, c, of)) + "\n\n");
    out.Line("Recipe Name:  %s\n\n", Literal(TextOf(recipe.name)).c_str());
    out.Text("Submitted By:\n\n");
    out.Text(Literal(Submitters(c, of)) + "\n");
    if (!TextOf(s.brewClub).empty())
        out.Line("Brew Club: %s\n", Literal(TextOf(s.brewClub)).c_str());
    out.Text("\n");
    out.Chars(TextOf(s.address));
    // Recipe labels put a blank line after the address, while session labels only end its line.
    out.Text(of.session ? "\n" : "\n\n");
    if (!TextOf(s.daytimePhone).empty())
        out.Line("Daytime Phone: %s\n", Literal(TextOf(s.daytimePhone)).c_str());
    if (!TextOf(s.eveningPhone).empty())
        out.Line("Evening Phone: %s\n", Literal(TextOf(s.eveningPhone)).c_str());
    if (!TextOf(s.emailAddress).empty())
        out.Line("Email:         %s\n", Literal(TextOf(s.emailAddress)).c_str());
    out.Text("\n\n");
}

void PrintLabel(PrintState& p, const CurrentRecipe& recipe, const CompetitionSources& c, LabelsOf of)
{
    using Stops = std::array<int32_t, 8>;
    // Each column is a one-column PrintColumns call in which only the first of the eight stops is
    // set; the other seven are zero-initialized.
    const auto column = [&p](int32_t stop, const std::string& text) { PrintColumns(p, 1, Stops{stop}, text); };
    const CompetitionSettings& s = c.competition;
    PrintRule(p);
    if (!c.entry.competitionStyle.empty()) {
        column(150, "Competition Style:\t" + c.entry.competitionStyle);
    } else {
        const bool aha = StyleSetFlag(recipe.style) == 0;
        // The session's labels have always had a blank before the tab.
        const char* label = aha ? (of.session ? "AHA Style: \t" : "AHA Style:\t")
                                : (of.session ? "BJCP Style: \t" : "BJCP Style:\t");
        column(150, label + ReportStyleLine(recipe.style));
    }
    PrintLine(p, 1);
    column(150, "Recipe Name:\t" + std::string(TextOf(recipe.name)));
    PrintLine(p, 1);
    // The font is switched after the style and name lines, so the entrant block prints in font 1.
    PrintSelectFont(p, 1);
    column(120, "Submitted By:");
    PrintLine(p, 1);
    column(120, Submitters(c, of));
    if (!TextOf(s.brewClub).empty())
        column(120, "Brew Club: " + std::string(TextOf(s.brewClub)));
    PrintLine(p, 1);
    const std::string_view address = TextOf(s.address);
    // The address lines go a whole line apart, as the lines around them: a
    // wrapped block's lines stand closer than this font's letters are high.
    if (!of.session) {
        PrintEnsureRoomForBlock(p, address);
        PrintTextLines(p, address);
        PrintLine(p, 1);
    } else if (!address.empty()) {
        PrintTextLines(p, address);
        PrintLine(p, 1);
    }
    if (!TextOf(s.daytimePhone).empty())
        column(120, "Daytime Phone:\t" + std::string(TextOf(s.daytimePhone)));
    if (!TextOf(s.eveningPhone).empty())
        column(120, "Evening Phone:\t" + std::string(TextOf(s.eveningPhone)));
    if (!TextOf(s.emailAddress).empty())
        column(120, "Email:\t" + std::string(TextOf(s.emailAddress)));
    // Two lines of space end each label before the next rule.
    PrintLine(p, 2);
}

}  // namespace

bool WriteCompetitionLabelsText(const CurrentRecipe& recipe, const CompetitionSources& competition, LabelsOf of,
                                const std::string& path, uint8_t destination, Clipboard* clipboard,
                                Prompts& prompts)
{
    ReportText out(destination, path, clipboard, prompts);
    if (!out.Ready())
        return false;
    for (int i = 0; i < kLabels; ++i)
        TextLabel(out, recipe, competition, of);
    out.Text(kDashes + "\n");
    return out.Finish();
}

bool WriteCompetitionLabelsHtml(const CurrentRecipe& recipe, const CompetitionSources& competition,
                                const HtmlThemeRecord& theme, LabelsOf of, const std::string& path,
                                Prompts& prompts)
{
    HtmlWriter w;
    w.PrepareHtmlThemeColors(theme);
    w.Write(HtmlMarkup("<!DOCTYPE HTML PUBLIC 'Generated by Kettrel'>\n<HTML>\n<HEAD>\n"));
    w.Write(HtmlMarkup(kHtmlCharsetMeta));
    w.WriteHtmlKeywordsMeta();
    w.Write(HtmlMarkup("<TITLE>Kettrel Competition Labels</TITLE>\n</HEAD>\n"));
    w.WriteHtmlBodyStart();
    w.WriteHtmlFontReset();
    // The submitters are computed once, because they are the same on every label.
    const std::string submitters = Submitters(competition, of);
    for (int i = 0; i < kLabels; ++i) {
        w.WriteHtmlRule();
        // The session variant's break has no line end after it, which changes only the page's
        // source text.
        w.Write(HtmlMarkup(of.session ? "<BR>" : "<BR>\n"));
        w.WriteHtmlFontOpen(1);
        w.Write(HtmlText(StyleText(recipe, competition, of)) + HtmlMarkup("<BR><BR>\n"));
        w.Write(HtmlMarkup("Recipe Name:  ") + HtmlText(TextOf(recipe.name)) + HtmlMarkup("<BR><BR>\n"));
        w.WriteHtmlFontReset();
        // The page uses the shared entrant table, so every row appears even when its field is
        // empty. The text and printed labels leave out an empty club, empty phones and an empty
        // e-mail.
        WriteCompetitionEntrantTable(w, submitters, competition.competition);
        w.WriteHtmlBreaks(1);
    }
    w.WriteHtmlRule();
    w.Write(HtmlMarkup("</FONT>\n"));
    w.WriteHtmlBreaks(2);
    w.WriteHtmlGeneratedWith();
    w.Write(HtmlMarkup("</TD></TR></TABLE>\n</BODY>\n</HTML>\n"));
    return w.SaveTo(path, prompts);
}

void PrintCompetitionLabels(const CurrentRecipe& recipe, const CompetitionSources& competition, LabelsOf of,
                            PrintState& print, PrinterChooser& printers, float printingScale)
{
    // Always the 100 % scale, whatever the print options hold.
    PrintSetScale(print, kLabelsPrintScale);
    // On a zero result nothing is printed, but the scale is still restored below.
    if (PrintBegin(print, printers) != 0) {
        // No header lines of an earlier printout on the labels' page.
        PrintClearHeaders(print);
        PrintStartDocument(print);
        PrintLine(print, 2);
        for (int i = 0; i < kLabels; ++i)
            PrintLabel(print, recipe, competition, of);
        // A closing rule after the fourth label matches the final dash line of the text labels.
        PrintRule(print);
        PrintNewPage(print);
        PrintEndDocument(print);
        PrintEnd(print);
    }
    PrintSetScale(print, printingScale);
}

}  // namespace kettrel
