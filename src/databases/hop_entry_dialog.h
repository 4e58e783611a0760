#pragma once
// The hop entry dialog: edits a copy of one hop record (a new one or one from
// the table); OK stores what was changed, Cancel leaves the record as it
// was. The storage factor and the storage viability follow each other.

#include <memory>

#include "databases/entry_controls_dialog.h"
#include "databases/ingredient_records.h"

namespace Ui {
class HopTypeEntryDialog;
}

namespace kettrel {

class HopEntryDialog : public EntryDialog {
public:
    HopEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner, const HopRecord& record);
    ~HopEntryDialog() override;

    // The record as edited so far; after OK, as stored.
    const HopRecord& Record() const { return record_; }

private:
    void ShowRecord();
    void ShowFactor();
    void SetViability(uint8_t viability);
    void EditChanged(int ctrlId);
    void Spun(int ctrlId, int direction);
    void Store();

    std::unique_ptr<Ui::HopTypeEntryDialog> ui_;
    HopRecord record_;
    // The arrows changed the alpha acids, which OK then cuts to hundredths.
    bool alphaStepped_ = false;
};

}  // namespace kettrel
