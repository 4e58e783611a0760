/*
 * Builds an HTML page in memory and saves it to a file. PrepareHtmlThemeColors turns the theme's
 * colour words into "#rrggbb" strings and resets the indentation depth. The Begin and End methods
 * then open and close tables, rows and cells: each Begin raises htmlDepth and each End lowers it,
 * so they must be called in matching pairs for lines to be indented by nesting. Text goes through
 * Put, which writes line ends as CR LF, and SaveTo writes the collected page in one go. Free
 * helpers escape text, format colours, clean file names and percent-encode URLs.
 */
#include "output/html_writer.h"

#include <span>
#include <utility>

#include "base/file_io.h"
#include "base/numeric.h"
#include "base/program_version.h"
#include "model/document_files.h"
#include "output/html_theme.h"

namespace kettrel {

// Only these four characters are replaced; single quotes and all other bytes pass through, so the
// double-quoted attributes written here stay closed.
std::string HtmlEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

Html HtmlMarkup(std::string_view markup)
{
    // Markup goes in unescaped; HtmlText below is the escaping path for plain text.
    return Html(std::string(markup));
}

Html HtmlText(std::string_view text)
{
    return Html(HtmlEscape(text));
}

std::string HtmlColour(uint32_t colourWord)
{
    // Example: colour word 0x00C08040 gives red 0x40, green 0x80, blue 0xC0, written as "#4080c0".
    return Format("#%02x%02x%02x", colourWord & 0xFFu, (colourWord >> 8) & 0xFFu, (colourWord >> 16) & 0xFFu);
}

namespace {

// Plain text, escaped, with each carriage return as "<BR>".
std::string MultilineHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    // The loop runs to i == size so that the text after the last CR is written too. A line feed
    // after a CR stays in the next piece: "a\r\nb" gives "a<BR>\nb", and Put later turns that \n
    // into CR LF.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\r') {
            out += HtmlEscape(text.substr(start, i - start));
            if (i < text.size())
                out += "<BR>";
            start = i + 1;
        }
    }
    return out;
}

}  // namespace

void HtmlWriter::PrepareHtmlThemeColors(const HtmlThemeRecord& theme)
{
    htmlStyle.doubleBlank = "&nbsp;&nbsp;";
    htmlStyle.blank = "&nbsp;";
    htmlStyle.bodyBackground = HtmlColour(theme.bodyBackground);
    htmlStyle.bodyText = HtmlColour(theme.bodyText);
    htmlStyle.headingBackground = HtmlColour(theme.headingBackground);
    htmlStyle.columnHeadingBackground = HtmlColour(theme.columnHeadingBackground);
    htmlStyle.descriptorBackground = HtmlColour(theme.descriptorBackground);
    htmlStyle.fieldBackground = HtmlColour(theme.fieldBackground);
    htmlStyle.headingText = HtmlColour(theme.headingText);
    htmlStyle.columnHeadingText = HtmlColour(theme.columnHeadingText);
    htmlStyle.descriptorText = HtmlColour(theme.descriptorText);
    htmlStyle.fieldText = HtmlColour(theme.fieldText);
    htmlStyle.borderColour = HtmlColour(theme.borderColour);
    htmlStyle.cellSpacing = theme.cellSpacing;
    htmlStyle.cellPadding = theme.cellPadding;
    htmlStyle.tableBorder = theme.tableBorder;
    htmlStyle.fontSize = theme.fontSize;
    // The depth starts again at 0, so each page prepared this way begins unindented.
    htmlDepth = 0;
}

// Appends to the page, writing each line feed as CR LF (a CR LF already in
// the text stays one line end).
void HtmlWriter::Put(std::string_view s)
{
    for (const char c : s) {
        // Checking the page's last byte lets a CR LF split across two Put calls stay one line end:
        // Put("a\r") then Put("\n") gives "a\r\n", not "a\r\r\n".
        if (c == '\n' && (page_.empty() || page_.back() != '\r'))
            page_ += '\r';
        page_ += c;
    }
}

// One whole line at the current depth.
void HtmlWriter::Line(std::string_view s)
{
    WriteHtmlIndent();
    Put(s);
    Put("\n");
}

std::string HtmlWriter::FontTag(int32_t size, std::string_view colour) const
{
    // The size and colour are inserted as given; callers pass the theme's size, or that size plus
    // a delta.
    std::string tag = Format("<FONT SIZE=\"%d\" FACE=\"verdana,helvetica,arial\" COLOR=\"", size);
    tag += colour;
    tag += "\">";
    return tag;
}

void HtmlWriter::Write(const Html& piece)
{
    Put(piece.Str());
}

void HtmlWriter::WriteHtmlKeywordsMeta()
{
    Put("<META HTTP-EQUIV=\"Keywords\" CONTENT=\"");
    Put(kHtmlKeywords);
    Put("\">\n");
}

void HtmlWriter::WriteHtmlBodyStart()
{
    Put("<BODY BGCOLOR=\"" + htmlStyle.bodyBackground + "\" TEXT=\"" + htmlStyle.bodyText + "\">\n");
    // The 550-pixel table, its cell and the font opened here are left open; this method writes no
    // closing tags for them.
    Put("<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\" WIDTH=\"550\"><TR><TD>\n");
    Put(FontTag(htmlStyle.fontSize, htmlStyle.bodyText));
    Put("\n");
}

// Plain text, not a link: the program has no web address of its own yet.
void HtmlWriter::WriteHtmlGeneratedWith()
{
    Put("<B>Generated with ");
    Put(kKettrelProgramName);
    Put(" ");
    Put(kProgramVersion);
    Put("</B>");
}

void HtmlWriter::WriteHtmlRule()
{
    // The default rule is 650 pixels wide, wider than the 550-pixel body table.
    WriteHtmlRuleWidth(650);
}

void HtmlWriter::WriteHtmlRuleWidth(int32_t width)
{
    Line(Format("<HR WIDTH=\"%d\" ALIGN=\"LEFT\" SIZE=\"1\" NOSHADE=\"NOSHADE\">", width));
}

void HtmlWriter::WriteHtmlBreaks(int32_t count)
{
    // All breaks go on one indented line; a count of 0 or less gives an indented empty line.
    WriteHtmlIndent();
    for (int32_t i = 0; i < count; ++i)
        Put("<BR>");
    Put("\n");
}

void HtmlWriter::WriteHtmlFontOpen(int32_t delta)
{
    Line(FontTag(htmlStyle.fontSize + delta, htmlStyle.bodyText));
}

void HtmlWriter::WriteHtmlFontReset()
{
    // Closes a font and at once opens another at the theme's size and body colour, so the page
    // keeps one font tag open.
    Line("</FONT>" + FontTag(htmlStyle.fontSize, htmlStyle.bodyText));
}

void HtmlWriter::WriteHtmlBold(bool on)
{
    Put(on ? "<b>" : "</b>");
}

void HtmlWriter::WriteHtmlItalic(bool on)
{
    Put(on ? "<i>" : "</i>");
}

void HtmlWriter::WriteHtmlMultiline(std::string_view text)
{
    Put(MultilineHtml(text));
}

void HtmlWriter::WriteHtmlIndent()
{
    // Tabs are appended directly rather than through Put, since they need no line-end handling.
    for (int32_t i = 0; i < htmlDepth; ++i)
        page_ += '\t';
}

// Opens the table and its first row, raising the depth twice, so the first row needs no
// BeginHtmlRow; EndHtmlRowAndTable closes both. The one border colour fills all three
// border-colour attributes.
void HtmlWriter::BeginHtmlTable(int32_t border, int32_t spacing, int32_t padding)
{
    Put("\n");
    const std::string& c = htmlStyle.borderColour;
    Line(Format("<TABLE BORDER=\"%d\" CELLSPACING=\"%d\" CELLPADDING=\"%d\"", border, spacing, padding) +
         " BORDERCOLOR=\"" + c + "\" BORDERCOLORLIGHT=\"" + c + "\" BORDERCOLORDARK=\"" + c + "\">");
    ++htmlDepth;
    Line("<TR>");
    ++htmlDepth;
}

void HtmlWriter::BeginHtmlRow()
{
    Line("<TR>");
    ++htmlDepth;
}

namespace {

// "<TD ...>" with the width (none for a heading cell), the optional alignment
// and the background.
std::string CellTag(const int32_t* width, const char* align, std::string_view background)
{
    // A null width leaves out the WIDTH attribute, as heading cells do.
    std::string td = "<TD";
    if (width)
        td += Format(" WIDTH=\"%d\"", *width);
    td += " VALIGN=\"TOP\"";
    if (align) {
        td += " ALIGN=\"";
        td += align;
        td += "\"";
    }
    td += " BGCOLOR=\"";
    td += background;
    td += "\">";
    return td;
}

}  // namespace

void HtmlWriter::BeginCell(int32_t width, const char* align, std::string_view background, std::string_view textColour)
{
    // Leaves the depth one higher with a FONT open; each End...Cell writes the content and
    // "</FONT>", lowers the depth and writes "</TD>".
    Line(CellTag(&width, align, background));
    ++htmlDepth;
    Line(FontTag(htmlStyle.fontSize, textColour));
}

void HtmlWriter::BeginHtmlCell(int32_t width, const char* align, std::string_view background,
                               std::string_view textColour)
{
    BeginCell(width, align, background, textColour);
}

void HtmlWriter::BeginHtmlCellRight(int32_t width, const char* align, std::string_view background,
                                    std::string_view textColour)
{
    // With borders (tableBorder 1 or more), the given alignment is used. Without them, any given
    // alignment becomes RIGHT and a null one stays absent: tableBorder 0 with "CENTER" gives
    // "RIGHT".
    if (align && htmlStyle.tableBorder < 1)
        align = "RIGHT";
    BeginCell(width, align, background, textColour);
}

void HtmlWriter::BeginHtmlCellLeft(int32_t width, const char* align, std::string_view background,
                                   std::string_view textColour)
{
    if (align && htmlStyle.tableBorder < 1)
        align = "LEFT";
    BeginCell(width, align, background, textColour);
}

void HtmlWriter::BeginHtmlHeadingCell(int32_t /*width*/, const char* align, std::string_view background,
                                      std::string_view textColour)
{
    // The width argument is ignored. The font is one size above the theme's, and the <B> opened
    // here is closed by EndHtmlBoldCell.
    Line(CellTag(nullptr, align, background));
    ++htmlDepth;
    Line(FontTag(htmlStyle.fontSize + 1, textColour) + "<B>");
}

void HtmlWriter::BeginHtmlCellRgb(int32_t width, const char* align, int32_t red, int32_t green, int32_t blue)
{
    // The components are formatted as given, two hex digits each only while they lie between 0 and
    // 255.
    Line(CellTag(&width, align, Format("#%02x%02x%02x", red, green, blue)));
    ++htmlDepth;
    WriteHtmlIndent();
    // No line end follows this font tag, so the next Line of the cell continues on the same text
    // line, after its tabs.
    Put(FontTag(htmlStyle.fontSize, htmlStyle.bodyText));
}

// The last line of a cell (its content and the font's end), then "</TD>".
void HtmlWriter::CloseCell(std::string_view lastLine)
{
    Line(lastLine);
    --htmlDepth;
    Line("</TD>");
}

void HtmlWriter::EndHtmlCell(const std::optional<Html>& text)
{
    CloseCell((text ? text->Str() : std::string()) + "</FONT>");
}

void HtmlWriter::EndHtmlBoldCell(const std::optional<Html>& text)
{
    CloseCell((text ? text->Str() : std::string()) + "</B></FONT>");
}

void HtmlWriter::EndHtmlItalicCell(const std::optional<Html>& text)
{
    // Without text, no <I> pair is written, only the font's end.
    CloseCell(text ? "<I>" + text->Str() + "</I></FONT>" : std::string("</FONT>"));
}

void HtmlWriter::EndHtmlMultilineCell(const std::optional<std::string_view>& text)
{
    // The text is raw: it is escaped here, with each CR becoming <BR>.
    CloseCell((text ? MultilineHtml(*text) : std::string()) + "</FONT>");
}

void HtmlWriter::EndHtmlRow()
{
    --htmlDepth;
    Line("</TR>");
}

void HtmlWriter::EndHtmlTable()
{
    --htmlDepth;
    Line("</TABLE>");
}

void HtmlWriter::EndHtmlRowAndTable()
{
    EndHtmlRow();
    EndHtmlTable();
}

bool HtmlWriter::SaveTo(const std::string& path, Prompts& prompts) const
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(page_.data());
    // The page's bytes are written as Put collected them, CR LF line ends included.
    if (WriteFileSafely(path, std::span<const uint8_t>(bytes, page_.size())))
        return true;
    // A failed write shows the program's write-error message before returning false.
    ShowWriteError(prompts);
    return false;
}

std::size_t SanitizeFileName(std::string& name)
{
    for (char& c : name) {
        // Only these five characters are replaced, one for one, so the returned size equals the
        // size the name had on entry.
        if (c == ' ' || c == '?' || c == '*' || c == '/' || c == '\\')
            c = '_';
    }
    return name.size();
}

std::string UrlEncode(std::string_view source)
{
    std::string out;
    out.reserve(source.size() * 3);
    for (const char c : source) {
        const auto byte = static_cast<unsigned char>(c);
        // Letters, digits and - _ . ~ pass through. Every other byte, including space and each
        // byte of a multi-byte character, becomes % and two lowercase hex digits: "a b" gives
        // "a%20b".
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (unreserved)
            out += c;
        else
            out += Format("%%%02x", static_cast<unsigned>(byte));
    }
    return out;
}

}  // namespace kettrel
