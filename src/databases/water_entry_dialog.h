#pragma once
// The water profile entry dialog: edits a copy of one water profile; OK
// stores what was changed, Cancel leaves the profile as it was. Three small
// calculators fill the bicarbonate and pH, the calcium or the magnesium from
// figures given as calcium carbonate, and "Calc" finds the pH of the
// profile's bicarbonate.

#include <memory>

#include "databases/entry_controls_dialog.h"
#include "databases/ingredient_records.h"

namespace Ui {
class WaterTypeEntryDialog;
}

namespace kettrel {

class WaterProfileEntryDialog : public EntryDialog {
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
    void Store();

    std::unique_ptr<Ui::WaterTypeEntryDialog> ui_;
    // The calculators show their help topics through it.
    ContextHelp* help_;
    WaterProfileRecord record_;
};

}  // namespace kettrel
