#include "shell/settings_base_page.h"

#include "platform/controls.h"
#include "platform/numeric_edit.h"
#include "platform/window_geometry.h"
#include "shell/program_state.h"

namespace kettrel {

namespace {

float Shown(const Conversion& toShown, float stored)
{
    return toShown ? toShown(stored) : stored;
}

float Stored(const Conversion& toStored, float shown)
{
    return toStored ? toStored(shown) : shown;
}

}  // namespace

SettingsBasePage::SettingsBasePage(ProgramState& state, Prompts& prompts, const SettingsPageHooks& hooks,
                                   QWidget* owner)
    : QDialog(owner), state_(state), prompts_(prompts), hooks_(hooks), snapshot_(state.settingsBlock)
{
}

SettingsBasePage::~SettingsBasePage() = default;

SettingsBlock& SettingsBasePage::Block()
{
    return state_.settingsBlock;
}

void SettingsBasePage::FinishOpening(std::optional<std::size_t> slot, std::optional<int> helpButton,
                                     int32_t helpTopic)
{
    slot_ = slot;
    if (helpButton) {
        SetHelpIconButton(this, *helpButton, state_.liveSettings);
        OnClicked(this, *helpButton, [this, helpTopic] {
            if (hooks_.showHelp)
                hooks_.showHelp(helpTopic);
        });
    }
    OnPageClick(1, [this] { Confirm(); });
    if (FindControlIfAny(this, 2) != nullptr)
        OnClicked(this, 2, [this] { reject(); });
    WatchEdits(this, guard_, [this](int ctrlId) { EditChanged(ctrlId); });
    if (slot_)
        PlaceWindow(this, *slot_, state_);
    guard_.Open();
}

void SettingsBasePage::Confirm()
{
    if (slot_)
        RememberWindowPos(this, *slot_, state_);
    accept();
}

void SettingsBasePage::reject()
{
    RestoreSnapshot();
    QDialog::reject();
}

void SettingsBasePage::OnPageClick(int ctrlId, std::function<void()> handler)
{
    OnClicked(this, ctrlId, [this, handler = std::move(handler)] { guard_.Run(handler); });
}

void SettingsBasePage::OnPageSpin(int ctrlId, std::function<void(int)> handler)
{
    OnSpin(this, ctrlId, [this, handler = std::move(handler)](int direction) {
        guard_.Run([&] { handler(direction); });
    });
}

void SettingsBasePage::ShowValue(int ctrlId, float stored, const char* format, const Conversion& toShown)
{
    ChangeGuard::Hold quiet(guard_);
    SetFieldFloat(this, ctrlId, Shown(toShown, stored), format);
}

void SettingsBasePage::ShowInt(int ctrlId, int32_t value, const char* format)
{
    ChangeGuard::Hold quiet(guard_);
    SetFieldInt(this, ctrlId, value, format);
}

void SettingsBasePage::ShowText(int ctrlId, const char* text)
{
    ChangeGuard::Hold quiet(guard_);
    SetControlText(this, ctrlId, text);
}

void SettingsBasePage::ApplyFloor(int ctrlId, float& shown, const FormField& field, const char* format)
{
    if (field.floor && shown < *field.floor) {
        shown = *field.floor;
        ShowValue(ctrlId, shown, format);
    }
}

bool SettingsBasePage::ReadValue(int ctrlId, float& stored, const FormField& field, const Conversion& toShown,
                                 const Conversion& toStored)
{
    float shown = Shown(toShown, stored);
    const bool took =
        field.kind == FieldKind::SignedNumber
            ? ReadSignedFloatField(this, ctrlId, shown, field.typedMin, field.typedMax, field.length)
            : ReadFloatField(this, ctrlId, shown, field.typedMin, field.typedMax, field.length);
    if (!took)
        return false;
    ApplyFloor(ctrlId, shown, field, field.floorFormat != nullptr ? field.floorFormat : field.format);
    stored = Stored(toStored, shown);
    return true;
}

bool SettingsBasePage::SpinValue(int ctrlId, float& stored, const FormField& field, int direction,
                                 const Conversion& toShown, const Conversion& toStored)
{
    float shown = Shown(toShown, stored);
    if (!SpinFloatField(this, ctrlId, shown, field.spinMin, field.spinMax, field.step, field.length, direction,
                        field.format))
        return false;
    ApplyFloor(ctrlId, shown, field, field.format);
    stored = Stored(toStored, shown);
    return true;
}

void SettingsBasePage::CheckButton(int ctrlId, bool checked)
{
    CheckControl(this, ctrlId, checked);
}

uint8_t SettingsBasePage::Toggle(int ctrlId, uint8_t flag)
{
    const uint8_t toggled = flag == 0 ? 1 : 0;
    CheckControl(this, ctrlId, toggled != 0);
    return toggled;
}

}  // namespace kettrel
