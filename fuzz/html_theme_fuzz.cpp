// A theme file read as the default theme and as a chosen theme, then used to
// write a page as the exports do: the colours, numbers and the unterminated
// name all reach the HTML writer, and every font size on the page is one
// that HTML knows (1 to 7).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_scratch.h"
#include "output/html_theme.h"
#include "output/html_writer.h"

namespace {

void RequireHtmlFontSizes(const std::string& page)
{
    static constexpr std::string_view kSize = "<FONT SIZE=\"";
    std::size_t found = 0;
    for (std::size_t at = page.find(kSize); at != std::string::npos; at = page.find(kSize, at + 1)) {
        const std::size_t digit = at + kSize.size();
        if (digit + 1 >= page.size() || page[digit] < '1' || page[digit] > '7' || page[digit + 1] != '"')
            std::abort();
        ++found;
    }
    if (found == 0)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kDefaultHtmlThemeFileName, data, size);

    HtmlThemeRecord theme;
    LoadDefaultHtmlTheme(scratch.Path(), kDefaultHtmlThemeFileName, theme);
    HtmlThemeRecord chosen;
    LoadHtmlThemeFile(JoinPath(scratch.Path(), kDefaultHtmlThemeFileName), chosen);
    if (EncodeHtmlThemeRecord(theme) != EncodeHtmlThemeRecord(chosen))
        std::abort();

    HtmlWriter w;
    w.PrepareHtmlThemeColors(theme);
    w.WriteHtmlBodyStart();
    w.WriteHtmlFontOpen(1);  // a large line, as the exports' headings
    w.WriteHtmlFontReset();
    const HtmlStyle& s = w.htmlStyle;
    w.BeginHtmlTable(s.tableBorder, s.cellSpacing, s.cellPadding);
    w.BeginHtmlHeadingCell(550, "LEFT", s.headingBackground, s.headingText);
    w.EndHtmlBoldCell(HtmlText(TextOf(theme.name)));
    w.EndHtmlRow();
    w.BeginHtmlRow();
    w.BeginHtmlCellRight(100, "CENTER", s.fieldBackground, s.fieldText);
    w.EndHtmlCell(HtmlMarkup(s.blank));
    w.EndHtmlRowAndTable();
    if (w.htmlDepth != 0)
        std::abort();
    RequireHtmlFontSizes(w.Page());
    return 0;
}
