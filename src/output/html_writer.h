#pragma once
// The HTML writer: the small routines with which every HTML export builds its
// page (body, tables, rows and cells in the colours of the current theme,
// fonts, rules, breaks, the keywords line and the footer), and the two string
// helpers for image file names and links.
//
// The page is built in memory and written whole at the end. Line ends are
// CR LF. Text that comes from the user or from a file reaches the page only
// escaped: the cell routines take Html pieces, made either from the program's
// own fixed markup (HtmlMarkup) or from plain text (HtmlText), so a recipe
// name can never add markup to a page.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kettrel {

class Prompts;
struct HtmlThemeRecord;

inline constexpr const char* kHtmlKeywords =
    "Kettrel Brewing Software, Kettrel Recipe, Recipe, Kettrel, Beer Recipe, Ale Recipe, Lager Recipe";
// The pages' texts are the program's 8-bit texts.
inline constexpr const char* kHtmlCharsetMeta =
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\n";
// The name the footer gives the program, before its version.
inline constexpr const char* kKettrelProgramName = "Kettrel Brewing Software";

// &, <, > and " as character references; every other byte unchanged.
std::string HtmlEscape(std::string_view text);

// A piece of a page.
class Html {
public:
    Html() = default;
    const std::string& Str() const { return s_; }
    bool Empty() const { return s_.empty(); }
    Html& operator+=(const Html& more)
    {
        s_ += more.s_;
        return *this;
    }
    friend Html operator+(Html a, const Html& b) { return a += b; }
    bool operator==(const Html&) const = default;

private:
    friend Html HtmlMarkup(std::string_view markup);
    friend Html HtmlText(std::string_view text);
    explicit Html(std::string s) : s_(std::move(s)) {}
    std::string s_;
};

// The program's own markup and entities, written as they stand.
Html HtmlMarkup(std::string_view markup);
// Plain text (names, notes, figures), escaped.
Html HtmlText(std::string_view text);

// "#rrggbb" in lower-case hexadecimal of a colour word (red in the low byte).
std::string HtmlColour(uint32_t colourWord);

// The strings and numbers derived from the current theme.
struct HtmlStyle {
    std::string doubleBlank;
    std::string blank;
    std::string bodyBackground;
    std::string bodyText;
    std::string headingBackground;
    std::string headingText;
    std::string columnHeadingBackground;
    std::string columnHeadingText;
    std::string descriptorBackground;
    std::string descriptorText;
    std::string fieldBackground;
    std::string fieldText;
    std::string borderColour;
    int32_t cellSpacing = 0;
    int32_t cellPadding = 0;
    int32_t tableBorder = 0;
    int32_t fontSize = 0;
};

class HtmlWriter {
public:
    HtmlStyle htmlStyle;
    // The number of open nested elements: each line a routine begins starts
    // with this many tabs (none when it is below one).
    int32_t htmlDepth = 0;

    // Fills htmlStyle from the theme and sets the depth to 0. Every export
    // calls it first.
    void PrepareHtmlThemeColors(const HtmlThemeRecord& theme);

    // A piece of the page as it is (the exports' own frame lines); "\n" ends a line.
    void Write(const Html& piece);

    void WriteHtmlKeywordsMeta();
    void WriteHtmlBodyStart();
    // The footer: "Generated with", the program's name and its version, in
    // bold; no line end.
    void WriteHtmlGeneratedWith();
    void WriteHtmlRule();
    void WriteHtmlRuleWidth(int32_t width);
    void WriteHtmlBreaks(int32_t count);
    void WriteHtmlFontOpen(int32_t delta);
    void WriteHtmlFontReset();
    void WriteHtmlBold(bool on);
    void WriteHtmlItalic(bool on);
    // Plain text, escaped, with each carriage return written as "<BR>".
    void WriteHtmlMultiline(std::string_view text);
    void WriteHtmlIndent();

    // align is a fixed word such as "LEFT" or "CENTER", or nullptr for none;
    // the colours are colour strings of htmlStyle.
    void BeginHtmlTable(int32_t border, int32_t spacing, int32_t padding);
    void BeginHtmlRow();
    void BeginHtmlCell(int32_t width, const char* align, std::string_view background, std::string_view textColour);
    // As BeginHtmlCell; without table borders a given alignment becomes RIGHT.
    void BeginHtmlCellRight(int32_t width, const char* align, std::string_view background,
                            std::string_view textColour);
    // As BeginHtmlCell; without table borders a given alignment becomes LEFT.
    void BeginHtmlCellLeft(int32_t width, const char* align, std::string_view background,
                           std::string_view textColour);
    // The width is not written; closed by EndHtmlBoldCell.
    void BeginHtmlHeadingCell(int32_t width, const char* align, std::string_view background,
                              std::string_view textColour);
    // A cell in any colour; the font tag ends without a line end, so the
    // closing routine writes the text on the same line.
    void BeginHtmlCellRgb(int32_t width, const char* align, int32_t red, int32_t green, int32_t blue);
    void EndHtmlCell(const std::optional<Html>& text = std::nullopt);
    void EndHtmlBoldCell(const std::optional<Html>& text = std::nullopt);
    void EndHtmlItalicCell(const std::optional<Html>& text = std::nullopt);
    // The text is plain text, written through WriteHtmlMultiline.
    void EndHtmlMultilineCell(const std::optional<std::string_view>& text = std::nullopt);
    void EndHtmlRow();
    void EndHtmlTable();
    void EndHtmlRowAndTable();

    // The page so far, with CR LF line ends.
    const std::string& Page() const { return page_; }
    // Writes the page to the file; false, with the file as it was and the
    // write-error message shown, when it could not be written.
    bool SaveTo(const std::string& path, Prompts& prompts) const;

private:
    void Put(std::string_view s);
    void Line(std::string_view s);
    std::string FontTag(int32_t size, std::string_view colour) const;
    void BeginCell(int32_t width, const char* align, std::string_view background, std::string_view textColour);
    void CloseCell(std::string_view lastLine);

    std::string page_;
};

// Replaces each blank, "?" and "*" of the name by "_", and each path separator
// ("/" or "\") too, so that a file name built from it stays in its folder.
// Returns the name's length.
std::size_t SanitizeFileName(std::string& name);

// The source with every byte but letters, digits, "-", "_", "." and "~"
// written as "%" and two lower-case hexadecimal digits ("My Beer" gives
// "My%20Beer"). A file name's bytes beyond ASCII are encoded too: the page
// that links to the file is not written in the file system's character set.
std::string UrlEncode(std::string_view source);

}  // namespace kettrel
