#include "shell/printer_settings_form.h"

#include "shell/settings_general_rules.h"

namespace kettrel {

namespace {

using Ctrl = PrinterSettingsForm::Ctrl;

}  // namespace

PrinterSettingsForm::PrinterSettingsForm(const PrinterPageParts& parts, Prompts& prompts, PrinterPageWindow& window)
    : SettingsForm(parts.block, parts.live, kHelpTopic),
      parts_(parts),
      prompts_(prompts),
      window_(window)
{
    AddField(IntegerField(Ctrl::JpgQuality, kJpgQualityLowest, 100, 1, "%3d")
                 .SpinWithin(0.0f, 100.0f)
                 .ReadLength(4)
                 .Floor(static_cast<float>(kJpgQualityLowest)),
             block_.jpgQuality);
    AddField(NumberField(Ctrl::DmeScalar, kDmeScalarLowest, 4.0f, 0.05f, "%0.2f").ReadLength(5).Floor(kDmeScalarLowest),
             block_.dmeScalar);
}

FormUpdate PrinterSettingsForm::Open()
{
    FormUpdate update;
    const std::optional<std::size_t> scale = PrintScaleChoiceOf(block_.printScale);
    CheckIndex(update, Ctrl::ScaleButtons, scale ? static_cast<int32_t>(*scale) : -1);
    CheckIndex(update, Ctrl::DateFormatButtons, block_.dateFormat);
    update.Check(Ctrl::NameBeforeDate, block_.nameBeforeDate != 0);
    update.Check(Ctrl::RememberPositions, block_.rememberWindowPositions == 1);
    ShowField(Ctrl::JpgQuality, update);
    ShowField(Ctrl::DmeScalar, update);
    return update;
}

FormUpdate PrinterSettingsForm::Clicked(int ctrl)
{
    FormUpdate update;
    if (const int scale = ButtonIndex(Ctrl::ScaleButtons, ctrl); scale >= 0) {
        block_.printScale = kPrintScaleChoices[static_cast<std::size_t>(scale)];
        CheckIndex(update, Ctrl::ScaleButtons, scale);
    } else if (const int format = ButtonIndex(Ctrl::DateFormatButtons, ctrl); format >= 0) {
        block_.dateFormat = static_cast<uint8_t>(format);
        CheckIndex(update, Ctrl::DateFormatButtons, format);
    } else if (ctrl == Ctrl::NameBeforeDate) {
        block_.nameBeforeDate = ToggledFlag(block_.nameBeforeDate);
        update.Check(ctrl, block_.nameBeforeDate != 0);
    } else if (ctrl == Ctrl::RememberPositions) {
        block_.rememberWindowPositions = ToggledRememberWindowPositions(block_.rememberWindowPositions);
        update.Check(ctrl, block_.rememberWindowPositions == 1);
    } else if (ctrl == Ctrl::ResetReminders) {
        ResetAllReminderMessages(parts_.reminderFlags, parts_.programFolder, prompts_);
    } else if (ctrl == Ctrl::ResetPositions) {
        if (ResetAllWindowPositions(parts_.windowPositions, parts_.programFolder, prompts_))
            window_.PlaceAgain();
    }
    return update;
}

FormUpdate PrinterSettingsForm::Ok()
{
    AcceptPrinterPage(block_, parts_.live);
    return Form::Ok();
}

void PrinterSettingsForm::Restore(SettingsBlock& block, const SettingsBlock& snapshot)
{
    RestorePrinterPageValues(block, TakePrinterPageValues(snapshot));
}

}  // namespace kettrel
