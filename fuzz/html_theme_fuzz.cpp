// A theme file read as the default theme and as a chosen theme, then used to
// write a page: the colours, numbers and the unterminated name all reach the
// HTML writer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_scratch.h"
#include "shell/html_theme.h"
#include "shell/html_writer.h"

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
    const HtmlStyle& s = w.htmlStyle;
    w.BeginHtmlTable(s.tableBorder, s.cellSpacing, s.cellPadding);
    w.BeginHtmlHeadingCell(550, "LEFT", s.headingBackground, s.headingText);
    w.EndHtmlBoldCell(HtmlText(TextOf(theme.name)));
    w.EndHtmlRow();
    w.BeginHtmlRow();
    w.BeginHtmlCellRight(100, "CENTER", s.fieldBackground, s.fieldText);
    w.EndHtmlCell(HtmlMarkup(s.blank));
    w.EndHtmlRowAndTable();
    w.WriteHtmlFontOpen(s.fontSize);
    if (w.htmlDepth != 0)
        std::abort();
    return 0;
}
