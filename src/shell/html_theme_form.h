#pragma once
// The HTML theme dialog without its window: edits a working copy of the
// current theme's colours, table options and name, applies the preset
// themes, saves and loads theme files and writes the default theme (the
// rules are HtmlThemeEditor's). Six samples show the working colours. Changes
// reach the current theme only through OK.

#include <cstdint>

#include "model/form.h"
#include "shell/html_theme_editor.h"

namespace kettrel {

class Prompts;
struct ProgramFolders;

class HtmlThemeForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Name = 1783;
        static constexpr int Borders = 1785;
        static constexpr int LargeFont = 1786;
        // The samples, each showing its background and text colours.
        static constexpr int BodySample = 1125;
        static constexpr int HeadingSample = 1134;
        static constexpr int ColumnHeadingSample = 1143;
        static constexpr int DescriptorSample = 1131;
        static constexpr int FieldSample = 1133;
        static constexpr int BorderSample = 1140;
        // The colour buttons.
        static constexpr int BodyBackground = 1126;
        static constexpr int BodyText = 1127;
        static constexpr int HeadingBackground = 1135;
        static constexpr int HeadingText = 1137;
        static constexpr int ColumnHeadingBackground = 1144;
        static constexpr int ColumnHeadingText = 1145;
        static constexpr int DescriptorBackground = 1132;
        static constexpr int DescriptorText = 1138;
        static constexpr int FieldBackground = 1136;
        static constexpr int FieldText = 1139;
        static constexpr int BorderColour = 1141;
        // The presets.
        static constexpr int Mint = 1682;
        static constexpr int GreyGhost = 1683;
        static constexpr int Wheat = 1684;
        static constexpr int TheBlues = 1685;
        static constexpr int RedEye = 1686;
        static constexpr int BlackAndWhite = 1687;
        static constexpr int SaveTheme = 1679;
        static constexpr int LoadTheme = 1680;
        static constexpr int SaveAsDefault = 1681;
        static constexpr int Help = 415;
        static constexpr int Ok = 1;
        static constexpr int Cancel = 2;
    };
    static constexpr int32_t kHelpTopic = 79001;

    // `folders`: where the theme files are chosen and the default theme is
    // written.
    HtmlThemeForm(HtmlThemeRecord& current, ProgramFolders& folders, Prompts& prompts, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Ok() override;
    FormUpdate Cancel() override;

    const HtmlThemeEditor& Editor() const { return editor_; }

private:
    void ShowTheme(FormUpdate& update);
    void PaintSamples(FormUpdate& update);
    void EnableBorderColour(FormUpdate& update);

    HtmlThemeRecord& current_;
    ProgramFolders& folders_;
    Prompts& prompts_;
    HtmlThemeEditor editor_;
};

}  // namespace kettrel
