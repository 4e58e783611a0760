#pragma once
// What the HTML theme dialog does, without its widgets: it edits a working
// copy of the current theme, keeps a backup for Cancel, remembers the theme
// file last saved or loaded, and holds the two check boxes, which reach the
// working copy only when it is saved or accepted.

#include <cstdint>
#include <string>
#include <string_view>

#include "output/html_theme.h"

namespace kettrel {

class Prompts;
struct ProgramFolders;

// At most this many characters of the name field are taken.
inline constexpr std::size_t kThemeNameChars = 252;

// The colours the dialog's buttons choose.
enum class ThemeColour {
    BodyBackground,
    BodyText,
    HeadingBackground,
    HeadingText,
    ColumnHeadingBackground,
    ColumnHeadingText,
    DescriptorBackground,
    DescriptorText,
    FieldBackground,
    FieldText,
    Border,
};

uint32_t& ThemeColourOf(HtmlThemeRecord& theme, ThemeColour which);

struct HtmlThemeEditor {
    HtmlThemeRecord working;
    HtmlThemeRecord backup;
    // The theme file last saved or loaded; empty when none (and after a preset).
    std::string themePath;
    bool bordersChecked = false;
    bool largeFontChecked = false;
};

// Opening: both copies from the current theme, no remembered file, the check
// boxes from the working copy.
void OpenHtmlThemeEditor(HtmlThemeEditor& editor, const HtmlThemeRecord& current);

// The colour chooser for one colour; true when the user chose one.
bool ChooseThemeColour(HtmlThemeEditor& editor, ThemeColour which, Prompts& prompts);

// A preset button: the preset into the working copy, the remembered file
// forgotten, the check boxes from the result.
void ApplyThemePreset(HtmlThemeEditor& editor, HtmlThemePreset preset);

// The name field's text into the working copy (at most 252 characters).
void TakeThemeName(HtmlThemeEditor& editor, std::string_view nameField);

// "Save Theme": the save dialog (proposing the remembered file, else the
// theme's name), then the check boxes and the working copy into the file. A
// file that cannot be written is reported. True when the theme was saved.
bool SaveThemeToFile(HtmlThemeEditor& editor, std::string_view nameField, ProgramFolders& folders, Prompts& prompts);

// "Load Theme": the open dialog, then the file into the working copy (the
// grey built-in theme when it cannot be read) and the check boxes from it.
// True when a file was chosen.
bool LoadThemeFromFile(HtmlThemeEditor& editor, ProgramFolders& folders, Prompts& prompts);

// "Save As Default Theme": asks first; on Yes writes the working copy (name
// and check boxes taken) as the default theme file in the program folder.
// The current theme does not change. True when the file was written.
bool SaveThemeAsDefault(HtmlThemeEditor& editor, std::string_view nameField, const std::string& programFolder,
                        Prompts& prompts);

// OK: the check boxes and the name into the working copy, which becomes the
// current theme.
void AcceptHtmlThemeEditor(HtmlThemeEditor& editor, std::string_view nameField, HtmlThemeRecord& current);
// Cancel: the current theme is what it was when the dialog opened.
void CancelHtmlThemeEditor(const HtmlThemeEditor& editor, HtmlThemeRecord& current);

}  // namespace kettrel
