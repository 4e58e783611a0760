#include "shell/system_settings_form.h"

#include <algorithm>


namespace kettrel {

namespace {

using Ctrl = SystemSettingsForm::Ctrl;

}  // namespace

SystemSettingsForm::SystemSettingsForm(const SystemSettingsParts& parts, Prompts& prompts,
                                       SystemSettingsWindows& windows)
    : Form(parts.live, Frame{1, 2, Ctrl::Help, kHelpTopic, 0}),
      parts_(parts),
      prompts_(prompts),
      windows_(windows),
      snapshot_(TakeSettingsSnapshot(parts))
{
    AddText(TextField(Ctrl::BrewerName, kBrewerNameChars));
    AddText(TextField(Ctrl::AssistantBrewerName, kBrewerNameChars));
}

FormUpdate SystemSettingsForm::Open()
{
    FormUpdate update;
    const SettingsBlock& block = parts_.block;
    update.Check(Ctrl::Today, block.sessionDateTomorrow == 0);
    update.Check(Ctrl::Tomorrow, block.sessionDateTomorrow == 1);
    update.Check(Ctrl::Aha, block.styleSetIsBjcp == 0);
    update.Check(Ctrl::Bjcp, block.styleSetIsBjcp != 0);
    PutText(Ctrl::BrewerName, std::string(TextOf(block.brewerName)), update);
    PutText(Ctrl::AssistantBrewerName, std::string(TextOf(block.assistantBrewerName)), update);
    return update;
}

FormUpdate SystemSettingsForm::Clicked(int ctrl)
{
    FormUpdate update;
    SettingsBlock& block = parts_.block;
    switch (ctrl) {
    case Ctrl::Today:
    case Ctrl::Tomorrow:
        block.sessionDateTomorrow = ctrl == Ctrl::Tomorrow ? 1 : 0;
        update.Check(Ctrl::Today, ctrl == Ctrl::Today);
        update.Check(Ctrl::Tomorrow, ctrl == Ctrl::Tomorrow);
        break;
    case Ctrl::Aha:
    case Ctrl::Bjcp:
        block.styleSetIsBjcp = ctrl == Ctrl::Bjcp ? 1 : 0;
        update.Check(Ctrl::Aha, ctrl == Ctrl::Aha);
        update.Check(Ctrl::Bjcp, ctrl == Ctrl::Bjcp);
        break;
    case Ctrl::SaveAsDefault:
        SaveSettingsAsDefault(parts_, prompts_, Text(Ctrl::BrewerName),
                              Text(Ctrl::AssistantBrewerName));
        break;
    // The dialog's own fields keep what they show, so that OK stores the
    // names shown over the loaded ones.
    case Ctrl::LoadFromFile:
        if (LoadSettingsFromFile(parts_, prompts_))
            windows_.RebuildBrushes();
        break;
    case Ctrl::SaveToFile: SaveSettingsToFile(parts_, prompts_); break;
    default:
        if (std::find(std::begin(Ctrl::Pages), std::end(Ctrl::Pages), ctrl) != std::end(Ctrl::Pages))
            windows_.RunPage(ctrl);
        break;
    }
    return update;
}

FormUpdate SystemSettingsForm::Ok()
{
    AcceptSystemSettings(parts_, Text(Ctrl::BrewerName), Text(Ctrl::AssistantBrewerName));
    return Form::Ok();
}

FormUpdate SystemSettingsForm::Cancel()
{
    RestoreSettingsSnapshot(parts_, snapshot_);
    windows_.RebuildBrushes();
    return Form::Cancel();
}

}  // namespace kettrel
