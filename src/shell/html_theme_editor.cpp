/*
 * Keeps the HTML theme dialog's state apart from its widgets: a working copy, and a backup taken
 * at opening that Cancel puts back. Presets, colour choices and loads change the working copy. The
 * two check boxes live apart from the working copy: ChecksFromWorkingCopy sets them whenever
 * something replaces the copy, and ChecksIntoWorkingCopy writes them back just before the copy is
 * saved or accepted. Saving and accepting also take the name field first, so the record that is
 * written matches what the dialog shows.
 */
#include "shell/html_theme_editor.h"

#include "base/prompts.h"
#include "model/file_dialogs.h"

namespace kettrel {

namespace {

// Any nonzero border counts as checked, and only font size 2 counts as large; for example, a
// loaded border of 3 checks the box but is written back as 1.
void ChecksFromWorkingCopy(HtmlThemeEditor& editor)
{
    editor.bordersChecked = editor.working.tableBorder != 0;
    editor.largeFontChecked = editor.working.fontSize == 2;
}

void ChecksIntoWorkingCopy(HtmlThemeEditor& editor)
{
    editor.working.tableBorder = editor.bordersChecked ? 1 : 0;
    editor.working.fontSize = editor.largeFontChecked ? 2 : 1;
}

void ReportNotWritten(Prompts& prompts)
{
    prompts.Message("Error Writing Theme File!", "Kettrel Error", MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace

// Returns a reference into the record, so the colour chooser writes straight into the working
// copy; Border, and any value outside the listed cases, falls through to borderColour.
uint32_t& ThemeColourOf(HtmlThemeRecord& theme, ThemeColour which)
{
    switch (which) {
    case ThemeColour::BodyBackground: return theme.bodyBackground;
    case ThemeColour::BodyText: return theme.bodyText;
    case ThemeColour::HeadingBackground: return theme.headingBackground;
    case ThemeColour::HeadingText: return theme.headingText;
    case ThemeColour::ColumnHeadingBackground: return theme.columnHeadingBackground;
    case ThemeColour::ColumnHeadingText: return theme.columnHeadingText;
    case ThemeColour::DescriptorBackground: return theme.descriptorBackground;
    case ThemeColour::DescriptorText: return theme.descriptorText;
    case ThemeColour::FieldBackground: return theme.fieldBackground;
    case ThemeColour::FieldText: return theme.fieldText;
    case ThemeColour::Border: break;
    }
    return theme.borderColour;
}

void OpenHtmlThemeEditor(HtmlThemeEditor& editor, const HtmlThemeRecord& current)
{
    editor.working = current;
    editor.backup = current;
    editor.themePath.clear();
    ChecksFromWorkingCopy(editor);
}

bool ChooseThemeColour(HtmlThemeEditor& editor, ThemeColour which, Prompts& prompts)
{
    return ChooseColorDialog(prompts, ThemeColourOf(editor.working, which));
}

void ApplyThemePreset(HtmlThemeEditor& editor, HtmlThemePreset preset)
{
    ApplyHtmlThemePreset(editor.working, preset);
    editor.themePath.clear();
    ChecksFromWorkingCopy(editor);
}

void TakeThemeName(HtmlThemeEditor& editor, std::string_view nameField)
{
    SetText(editor.working.name, nameField.substr(0, kThemeNameChars));
}

bool SaveThemeToFile(HtmlThemeEditor& editor, std::string_view nameField, ProgramFolders& folders, Prompts& prompts)
{
    TakeThemeName(editor, nameField);
    // A remembered file is proposed before the name, so a second save offers the same file; a name
    // such as "a/b" is proposed as "a_b".
    std::string proposal = editor.themePath;
    if (proposal.empty()) {
        // The theme's name as a file name; a separator in it would pick a folder.
        proposal = std::string(TextOf(editor.working.name));
        for (char& c : proposal)
            if (c == '/' || c == '\\')
                c = '_';
    }
    const std::optional<std::string> path = SaveHtmlThemeFileDialog(folders, prompts, proposal);
    if (!path)
        return false;
    // The path is remembered before the write, so a failed write still makes it the next proposal.
    editor.themePath = *path;
    ChecksIntoWorkingCopy(editor);
    if (!SaveHtmlThemeFile(*path, editor.working)) {
        ReportNotWritten(prompts);
        return false;
    }
    return true;
}

bool LoadThemeFromFile(HtmlThemeEditor& editor, ProgramFolders& folders, Prompts& prompts)
{
    const std::optional<std::string> path = OpenHtmlThemeFileDialog(folders, prompts);
    if (!path)
        return false;
    editor.themePath = *path;
    // The result of the read is not checked, so the path is remembered and true is returned even
    // when the file could not be read.
    LoadHtmlThemeFile(*path, editor.working);
    ChecksFromWorkingCopy(editor);
    return true;
}

bool SaveThemeAsDefault(HtmlThemeEditor& editor, std::string_view nameField, const std::string& programFolder,
                        Prompts& prompts)
{
    if (prompts.Message("Really Save This Theme as the Kettrel Default?", "Kettrel", MessageButtons::YesNo,
                        MessageIcon::Question) != MessageAnswer::Yes)
        return false;
    TakeThemeName(editor, nameField);
    ChecksIntoWorkingCopy(editor);
    if (!SaveDefaultHtmlTheme(programFolder, kDefaultHtmlThemeFileName, editor.working)) {
        ReportNotWritten(prompts);
        return false;
    }
    return true;
}

void AcceptHtmlThemeEditor(HtmlThemeEditor& editor, std::string_view nameField, HtmlThemeRecord& current)
{
    ChecksIntoWorkingCopy(editor);
    TakeThemeName(editor, nameField);
    current = editor.working;
}

void CancelHtmlThemeEditor(const HtmlThemeEditor& editor, HtmlThemeRecord& current)
{
    current = editor.backup;
}

}  // namespace kettrel
