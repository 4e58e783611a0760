#include "recipe/colour_swatch_form.h"

#include <algorithm>
#include <string>

#include "model/colour_table.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/swatch_colour.h"
#include "model/units.h"

namespace kettrel {

namespace {

using C = ColourSwatchForm::Ctrl;

constexpr int kDisplays[] = {C::Colour, C::Transparency, C::ColourSource, C::Author, C::Version, C::AlphaSource};

}  // namespace

ColourSwatchForm::ColourSwatchForm(const ColorTable& table, const LiveSettings& live, float srm)
    : Form(live, Frame{C::Ok, 0, C::Help, kHelpTopic, 0}), table_(table), srm_(srm)
{
    AddField(IntegerField(C::Alpha, 0, 255, 1, "%d").ReadLength(3).Colours(kEditableEntryColours), alpha_);
    for (const int ctrl : kDisplays)
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

uint32_t ColourSwatchForm::SampleColour() const
{
    // The calibration offsets, then the channels seen at this alpha over
    // white, whatever the transparency setting of the other swatches.
    SwatchLook look = LiveSwatchLook(live_);
    look.transparencyMode = kSwatchGlobalAlpha;
    look.globalAlpha = alpha_;
    return SwatchColourOfSrm(table_, srm_, look);
}

void ColourSwatchForm::AlphaFromSettings()
{
    int64_t alpha = 255;
    if (live_.swatchTransparencyMode == kSwatchEntryAlpha)
        alpha = int64_t{table_.entries[static_cast<std::size_t>(ColorTableIndex(srm_))].alpha} +
                live_.swatchAlphaOffset;
    else if (live_.swatchTransparencyMode == kSwatchGlobalAlpha)
        alpha = live_.swatchAlpha;
    alpha_ = static_cast<int32_t>(std::clamp<int64_t>(alpha, 0, 255));
}

FormUpdate ColourSwatchForm::Open()
{
    FormUpdate u;
    AlphaFromSettings();
    u.PutText(C::UnitLabel, live_.colourUnit == 0 ? "SRM:" : "EBC:");
    ShowAll(u);
    PutText(C::ColourSource, live_.colourTableSourceText, u);
    PutText(C::AlphaSource, live_.colourFileText, u);
    PutText(C::Author, std::string(TextOf(table_.texts.author)), u);
    PutText(C::Version, std::string(TextOf(table_.texts.version)), u);
    return u;
}

void ColourSwatchForm::ShowAll(FormUpdate& u)
{
    ShowField(C::Alpha, u);
    ShowTransparency(u);
    Paint(u);
}

void ColourSwatchForm::ShowTransparency(FormUpdate& u)
{
    PutText(C::Transparency, FloatFieldText("%0.2f", (255.0f - static_cast<float>(alpha_)) / 255.0f * 100.0f), u);
}

void ColourSwatchForm::Paint(FormUpdate& u)
{
    u.PaintSwatch(C::Sample, SampleColour());
    PutText(C::Colour, FloatFieldText("%0.1f", ColorToDisplay(srm_, live_)), u);
}

FormUpdate ColourSwatchForm::Clicked(int ctrl)
{
    FormUpdate u;
    switch (ctrl) {
    case C::RefreshFromSettings:
        AlphaFromSettings();
        ShowAll(u);
        break;
    case C::Repaint:
        Paint(u);
        break;
    case C::CloseBox:
        u.end = 0;
        break;
    default:
        break;
    }
    return u;
}

FormUpdate ColourSwatchForm::Cancel()
{
    // Escape leaves the window open.
    return {};
}

void ColourSwatchForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    if (ctrl != C::Alpha)
        return;
    ShowTransparency(u);
    Paint(u);
}

}  // namespace kettrel
