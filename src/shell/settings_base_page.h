#pragma once
// What the settings pages of settings_pages.h share: the page conventions
// (help icon and topic, placement by the page's window slot over the main
// window, the copy of the block that Cancel restores from, OK remembering the
// position) and number fields shown in another unit than the block stores.
//
// Every handler of a page runs through the page's guard, so the fields it
// rewrites are not read back as if typed (a value shown in litres and read
// back would drift). Number fields are read on every change of their text.

#include <QDialog>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "base/help.h"
#include "model/form_field.h"
#include "model/settings.h"
#include "platform/change_guard.h"
#include "platform/controls.h"
#include "shell/settings_pages.h"

namespace kettrel {

class SettingsBasePage : public QDialog {
public:
    ~SettingsBasePage() override;

protected:
    SettingsBasePage(ProgramState& state, Prompts& prompts, const SettingsPageHooks& hooks, QWidget* owner);

    // The last step of a page's opening: help icon and topic of the help
    // button (none: no help button), placement by the slot (none: left to the
    // window system), OK and Cancel connected, the edits watched, the guard
    // opened.
    void FinishOpening(std::optional<std::size_t> slot, std::optional<int> helpButton, int32_t helpTopic);

    // The page's OK: remembers the position (when it has a slot) and ends with 1.
    virtual void Confirm();
    // The page's Cancel: restores what it edits; reject() then ends with 0.
    virtual void RestoreSnapshot() = 0;
    void reject() override;

    // A typed change of a watched edit.
    virtual void EditChanged(int ctrlId) = 0;

    // Handlers run with the guard closed; a click that arrives while the page
    // is writing its own fields is ignored.
    void OnPageClick(int ctrlId, std::function<void()> handler);
    void OnPageSpin(int ctrlId, std::function<void(int direction)> handler);

    // Shows the stored value in the shown unit without it being read back.
    void ShowValue(int ctrlId, float stored, const char* format, const Conversion& toShown = {});
    void ShowInt(int ctrlId, int32_t value, const char* format);
    void ShowText(int ctrlId, const char* text);
    // Reads a typed value by the field's description (its control id is not
    // used; a SignedNumber field puts the value into its bounds); when one
    // was taken, stores it back in the stored unit, after the floor. True
    // when the stored value changed.
    bool ReadValue(int ctrlId, float& stored, const FormField& field, const Conversion& toShown = {},
                   const Conversion& toStored = {});
    // One step of the spin arrows in the shown unit; the stored value follows.
    bool SpinValue(int ctrlId, float& stored, const FormField& field, int direction,
                   const Conversion& toShown = {}, const Conversion& toStored = {});

    // Checks the button of the group whose id is `checkedId` and clears the
    // rest; none is checked for an id outside the group.
    template <std::size_t N>
    void CheckOnly(const int (&group)[N], int checkedId)
    {
        for (const int id : group)
            CheckButton(id, id == checkedId);
    }
    void CheckButton(int ctrlId, bool checked);
    // A check box's flag after a click, and its check to match.
    uint8_t Toggle(int ctrlId, uint8_t flag);

    SettingsBlock& Block();
    const SettingsBlock& Snapshot() const { return snapshot_; }

    ProgramState& state_;
    Prompts& prompts_;
    SettingsPageHooks hooks_;
    ChangeGuard guard_;

private:
    void ApplyFloor(int ctrlId, float& shown, const FormField& field, const char* format);

    SettingsBlock snapshot_;
    std::optional<std::size_t> slot_;
};

// The Help buttons of a page that is a form (settings_form.h): the help of
// the hooks.
class PageHelp : public ContextHelp {
public:
    explicit PageHelp(const SettingsPageHooks& hooks) : hooks_(hooks) {}
    void ShowTopic(int32_t topic) override
    {
        if (hooks_.showHelp)
            hooks_.showHelp(topic);
    }
    void ShowContents() override {}

private:
    const SettingsPageHooks& hooks_;
};

// Runs a page modal to its owner; true when it was confirmed.
template <class Page>
bool RunSettingsPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks)
{
    Page page(state, prompts, hooks, owner);
    return RunModal(page) == QDialog::Accepted;
}

}  // namespace kettrel
