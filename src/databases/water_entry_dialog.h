#pragma once
// The water profile entry dialog: edits a copy of one water profile; OK
// stores what was changed, Cancel leaves the profile as it was. Three small
// calculators fill the bicarbonate and pH, the calcium or the magnesium from
// figures given as calcium carbonate, and "Calc" finds the pH of the
// profile's bicarbonate.

#include <QDialog>

#include <memory>

#include "databases/entry_form_dialog.h"
#include "databases/ingredient_records.h"
#include "platform/change_guard.h"

namespace Ui {
class WaterTypeEntryDialog;
}

namespace kettrel {

class ContextHelp;
class Prompts;
struct ProgramState;

class WaterProfileEntryDialog : public QDialog {
public:
    WaterProfileEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                            const WaterProfileRecord& record);
    ~WaterProfileEntryDialog() override;

    // The profile as edited so far; after OK, as stored.
    const WaterProfileRecord& Record() const { return record_; }

private:
    void ShowRecord();
    void ShowNumber(int ctrlId);
    void EditChanged(int ctrlId);
    void Accept();

    std::unique_ptr<Ui::WaterTypeEntryDialog> ui_;
    ProgramState& state_;
    ContextHelp* help_;
    WaterProfileRecord record_;
    EntryForm form_;
    ChangeGuard guard_;
};

}  // namespace kettrel
