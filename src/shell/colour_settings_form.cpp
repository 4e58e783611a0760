/*
 * Runs the screen colours page. The constructor snapshots the page values. Open labels and paints
 * each sample and checks the current choices. Clicked applies a button either to the live colours
 * or to the settings block, then re-checks every choice. Ok warns when the artwork needs a
 * restart, and Cancel restores the snapshot. Colours and settings change in place while the page
 * is open, which is why Cancel must put them back and rebuild the brushes.
 */
#include "shell/colour_settings_form.h"

#include "base/prompts.h"

namespace kettrel {

namespace {

using Ctrl = ColourSettingsForm::Ctrl;

}  // namespace

// saved_ is taken here, before any click, and it is what Cancel restores.
ColourSettingsForm::ColourSettingsForm(SettingsBlock& block, LiveSettings& live, Prompts& prompts,
                                       ColourSamples& samples)
    : Form(live, Frame{1, 2, Ctrl::Help, kHelpTopic, 0}),
      block_(block),
      liveSettings_(live),
      prompts_(prompts),
      samples_(samples),
      saved_(TakeColourPageValues(block, live))
{
}

FormUpdate ColourSettingsForm::Open()
{
    FormUpdate update;
    // Each sample shows the word "Text" so that both its text and background colours are visible.
    for (const Row& row : Ctrl::Rows)
        PutText(row.sample, "Text", update);
    PaintSamples();
    ShowChoices(update);
    return update;
}

void ColourSettingsForm::ShowChoices(FormUpdate& update) const
{
    const SettingsBlock& block = block_;
    for (std::size_t i = 0; i < std::size(Ctrl::ArtworkButtons); ++i)
        update.Check(Ctrl::ArtworkButtons[i], block.artworkTheme == i);
    update.Check(Ctrl::ToolBitmaps, block.toolButtonBitmaps != 0);
    // This box is checked when the stored flag is 0, the reverse of the tool bitmaps box.
    update.Check(Ctrl::PrinterHelpBitmaps, block.noPrinterHelpBitmaps == 0);
    update.Check(Ctrl::Thin, block.spikeLineThickness == 1);
    update.Check(Ctrl::Thick, block.spikeLineThickness != 1);
    update.Check(Ctrl::Dashed, block.spikeLineSolid != 1);
    update.Check(Ctrl::Solid, block.spikeLineSolid == 1);
}

void ColourSettingsForm::PaintSamples()
{
    for (const Row& row : Ctrl::Rows)
        samples_.Paint(row.sample, row.kind);
}

FormUpdate ColourSettingsForm::Clicked(int ctrl)
{
    FormUpdate update;
    SettingsBlock& block = block_;
    for (const Row& row : Ctrl::Rows) {
        // The samples are repainted only when ChooseScreenColour returns true. A background change
        // rebuilds that kind's brush first, because the samples paint with the brushes; a text
        // colour change needs no new brush.
        if (ctrl == row.foregroundButton && ChooseScreenColour(liveSettings_, prompts_, row.kind, false)) {
            PaintSamples();
        } else if (ctrl == row.backgroundButton &&
                   ChooseScreenColour(liveSettings_, prompts_, row.kind, true)) {
            samples_.RebuildBrush(row.kind);
            PaintSamples();
        }
    }
    for (std::size_t i = 0; i < std::size(Ctrl::ArtworkButtons); ++i) {
        // The position of the artwork button in ArtworkButtons becomes the stored theme.
        if (ctrl == Ctrl::ArtworkButtons[i])
            block.artworkTheme = static_cast<uint8_t>(i);
    }
    switch (ctrl) {
    case Ctrl::ToolBitmaps: block.toolButtonBitmaps = ToggledFlag(block.toolButtonBitmaps); break;
    case Ctrl::PrinterHelpBitmaps: block.noPrinterHelpBitmaps = ToggledFlag(block.noPrinterHelpBitmaps); break;
    case Ctrl::Thin: block.spikeLineThickness = 1; break;
    case Ctrl::Thick: block.spikeLineThickness = 2; break;
    case Ctrl::Dashed: block.spikeLineSolid = 0; break;
    case Ctrl::Solid: block.spikeLineSolid = 1; break;
    default: break;
    }
    // Choices are re-checked after every click, colour buttons included, so the checks always
    // follow the block.
    ShowChoices(update);
    return update;
}

FormUpdate ColourSettingsForm::Ok()
{
    // The warning is only a message; OK goes ahead whatever the answer.
    if (ArtworkThemeNeedsRestart(block_, liveSettings_))
        prompts_.Message(kArtworkRestartMessage, "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
    return Form::Ok();
}

FormUpdate ColourSettingsForm::Cancel()
{
    // Any background may have changed, so after the values come back every kind's brush is rebuilt
    // before the repaint.
    RestoreColourPageValues(block_, liveSettings_, saved_);
    for (const Row& row : Ctrl::Rows)
        samples_.RebuildBrush(row.kind);
    PaintSamples();
    return Form::Cancel();
}

}  // namespace kettrel
