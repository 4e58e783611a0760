#pragma once
// The screen colours, bitmaps and artwork page of the system settings
// without its window: the text and background colours of the seven kinds of
// dialog field (live at once, with their brushes), the main screen artwork,
// the button bitmaps and the mash chart spike lines. Cancel puts back the
// live colours and the page's five settings; OK warns when the artwork
// chosen needs a restart.

#include <cstdint>

#include "model/form.h"
#include "shell/settings_general_rules.h"

namespace kettrel {

class Prompts;

// The colour samples of the page, painted by its window.
class ColourSamples {
public:
    virtual ~ColourSamples() = default;
    // The brushes of a kind after its background colour changed.
    virtual void RebuildBrush(ScreenColourKind kind) = 0;
    // A sample shows the live colours of its kind.
    virtual void Paint(int sample, ScreenColourKind kind) = 0;
};

class ColourSettingsForm final : public Form {
public:
    // The page lists the kinds in its own order; each row names its kind.
    struct Row {
        ScreenColourKind kind;
        int sample;
        int foregroundButton;
        int backgroundButton;
    };
    struct Ctrl {
        static constexpr Row Rows[kScreenColourPairCount] = {
            {kStyleGuidelinesColours, 1125, 1126, 1127},     {kNonEditableNumericsColours, 1128, 1129, 1130},
            {kNonEditableTextColours, 1131, 1132, 1133},     {kEditableEntryColours, 1134, 1135, 1136},
            {kNoteEntryColours, 1143, 1144, 1145},           {kIngredientListBoxColours, 1137, 1138, 1139},
            {kPickListBoxColours, 1140, 1141, 1142},
        };
        // By SettingsBlock.artworkTheme.
        static constexpr int ArtworkButtons[5] = {1199, 1200, 1201, 1202, 1203};
        static constexpr int ToolBitmaps = 1492;
        static constexpr int PrinterHelpBitmaps = 1493;
        static constexpr int Thin = 1662;
        static constexpr int Thick = 1663;
        static constexpr int Dashed = 1664;
        static constexpr int Solid = 1665;
        static constexpr int Help = 1678;
    };
    static constexpr int32_t kHelpTopic = 60004;

    // `live`: its screen colours change at once.
    ColourSettingsForm(SettingsBlock& block, LiveSettings& live, Prompts& prompts, ColourSamples& samples);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Ok() override;
    FormUpdate Cancel() override;

private:
    void ShowChoices(FormUpdate& update) const;
    void PaintSamples();

    SettingsBlock& block_;
    LiveSettings& liveSettings_;
    Prompts& prompts_;
    ColourSamples& samples_;
    const ColourPageValues saved_;
};

}  // namespace kettrel
