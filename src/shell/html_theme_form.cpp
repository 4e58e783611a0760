/*
 * Drives the HTML theme dialog from three tables that tie control ids to theme colours or presets,
 * so Clicked finds a colour or preset button by searching the tables before its switch handles the
 * other buttons. Every rule lives in the HtmlThemeEditor it holds; the form only turns the
 * editor's state into updates. ShowTheme runs after anything that replaces the working copy, and
 * PaintSamples runs after a single colour changes. Open must run first, because it takes the
 * working copy and the backup from the current theme.
 */
#include "shell/html_theme_form.h"

#include <string>

#include "base/byte_codec.h"
#include "model/system_files.h"

namespace kettrel {

namespace {

using C = HtmlThemeForm::Ctrl;

// A sample box: the colours it shows, from the working copy.
struct Sample {
    int ctrl;
    ThemeColour background;
    ThemeColour text;
};

// PaintSamples walks this table, so a sample added here is repainted on every change to the
// working colours.
constexpr Sample kSamples[] = {
    {C::BodySample, ThemeColour::BodyBackground, ThemeColour::BodyText},
    {C::HeadingSample, ThemeColour::HeadingBackground, ThemeColour::HeadingText},
    {C::ColumnHeadingSample, ThemeColour::ColumnHeadingBackground, ThemeColour::ColumnHeadingText},
    {C::DescriptorSample, ThemeColour::DescriptorBackground, ThemeColour::DescriptorText},
    {C::FieldSample, ThemeColour::FieldBackground, ThemeColour::FieldText},
    // The border colour's box shows a blank in the body text colour.
    {C::BorderSample, ThemeColour::Border, ThemeColour::BodyText},
};

struct ColourButton {
    int ctrl;
    ThemeColour colour;
};

constexpr ColourButton kColourButtons[] = {
    {C::BodyBackground, ThemeColour::BodyBackground},
    {C::BodyText, ThemeColour::BodyText},
    {C::HeadingBackground, ThemeColour::HeadingBackground},
    {C::HeadingText, ThemeColour::HeadingText},
    {C::ColumnHeadingBackground, ThemeColour::ColumnHeadingBackground},
    {C::ColumnHeadingText, ThemeColour::ColumnHeadingText},
    {C::DescriptorBackground, ThemeColour::DescriptorBackground},
    {C::DescriptorText, ThemeColour::DescriptorText},
    {C::FieldBackground, ThemeColour::FieldBackground},
    {C::FieldText, ThemeColour::FieldText},
    {C::BorderColour, ThemeColour::Border},
};

struct PresetButton {
    int ctrl;
    HtmlThemePreset preset;
};

constexpr PresetButton kPresetButtons[] = {
    {C::Mint, HtmlThemePreset::Mint},       {C::GreyGhost, HtmlThemePreset::GreyGhost},
    {C::Wheat, HtmlThemePreset::Wheat},     {C::TheBlues, HtmlThemePreset::TheBlues},
    {C::RedEye, HtmlThemePreset::RedEye},   {C::BlackAndWhite, HtmlThemePreset::BlackAndWhite},
};

}  // namespace

HtmlThemeForm::HtmlThemeForm(HtmlThemeRecord& current, ProgramFolders& folders, Prompts& prompts,
                             const LiveSettings& live)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, 0}), current_(current), folders_(folders),
      prompts_(prompts)
{
    // The name field has the same length limit that TakeThemeName cuts to.
    AddText(TextField(C::Name, kThemeNameChars));
}

FormUpdate HtmlThemeForm::Open()
{
    // The editor is reset from current_ at each opening, so the backup that Cancel restores is the
    // theme as it stood when this dialog opened.
    OpenHtmlThemeEditor(editor_, current_);
    FormUpdate update;
    for (const Sample& s : kSamples)
        PutText(s.ctrl, s.ctrl == C::BorderSample ? " " : "Text", update);
    ShowTheme(update);
    return update;
}

// The name, check boxes, enable state and samples from the working copy.
void HtmlThemeForm::ShowTheme(FormUpdate& update)
{
    PutText(C::Name, std::string(TextOf(editor_.working.name)), update);
    update.Check(C::Borders, editor_.bordersChecked);
    update.Check(C::LargeFont, editor_.largeFontChecked);
    EnableBorderColour(update);
    PaintSamples(update);
}

void HtmlThemeForm::PaintSamples(FormUpdate& update)
{
    for (const Sample& s : kSamples)
        update.PaintColours(s.ctrl, ThemeColourOf(editor_.working, s.background),
                            ThemeColourOf(editor_.working, s.text));
}

void HtmlThemeForm::EnableBorderColour(FormUpdate& update)
{
    update.Enable(C::BorderSample, editor_.bordersChecked);
    update.Enable(C::BorderColour, editor_.bordersChecked);
}

FormUpdate HtmlThemeForm::Clicked(int ctrl)
{
    FormUpdate update;
    for (const ColourButton& b : kColourButtons) {
        if (b.ctrl == ctrl) {
            // A cancelled chooser leaves the colour alone, so the samples are repainted only when
            // a colour was chosen; the update is returned either way, which ends the search.
            if (ChooseThemeColour(editor_, b.colour, prompts_))
                PaintSamples(update);
            return update;
        }
    }
    for (const PresetButton& b : kPresetButtons) {
        if (b.ctrl == ctrl) {
            ApplyThemePreset(editor_, b.preset);
            ShowTheme(update);
            return update;
        }
    }
    switch (ctrl) {
    case C::Borders:
        // The editor keeps the check box state and pushes it to the control, rather than reading
        // it back from the control.
        editor_.bordersChecked = !editor_.bordersChecked;
        update.Check(C::Borders, editor_.bordersChecked);
        EnableBorderColour(update);
        break;
    case C::LargeFont:
        editor_.largeFontChecked = !editor_.largeFontChecked;
        update.Check(C::LargeFont, editor_.largeFontChecked);
        break;
    case C::SaveTheme:
        // A save changes nothing the dialog shows, so its result is not used and the update stays
        // empty.
        SaveThemeToFile(editor_, Text(C::Name), folders_, prompts_);
        break;
    case C::LoadTheme:
        // Only a chosen file replaces the working copy, so the name, boxes and samples are redrawn
        // only then.
        if (LoadThemeFromFile(editor_, folders_, prompts_))
            ShowTheme(update);
        break;
    case C::SaveAsDefault:
        SaveThemeAsDefault(editor_, Text(C::Name), folders_.programFolder, prompts_);
        break;
    default:
        // Ids found in none of the tables or cases go to the base form.
        return Form::Clicked(ctrl);
    }
    return update;
}

FormUpdate HtmlThemeForm::Ok()
{
    // The name is read from the field at OK, because typed text reaches the working copy only
    // through TakeThemeName.
    AcceptHtmlThemeEditor(editor_, Text(C::Name), current_);
    return Form::Ok();
}

// Cancel, Escape and the close box: the current theme as it was when the
// dialog opened.
FormUpdate HtmlThemeForm::Cancel()
{
    CancelHtmlThemeEditor(editor_, current_);
    return Form::Cancel();
}

}  // namespace kettrel
