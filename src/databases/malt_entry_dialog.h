#pragma once
// The malt entry dialog: edits a copy of one malt record (a new one or one
// from the table); OK stores what was changed, Cancel leaves the record as it
// was. The potential, the colour and the extract yields show in the units of
// the settings; the yields follow the potential and each other while the
// user types, and the layout follows the malt's type.

#include <memory>

#include "databases/entry_controls_dialog.h"
#include "databases/ingredient_records.h"
#include "databases/malt_entry.h"

namespace Ui {
class MaltTypeEntryDialog;
}

namespace kettrel {

class MaltEntryDialog : public EntryDialog {
public:
    MaltEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                    const MaltRecord& record);
    ~MaltEntryDialog() override;

    // The record as edited so far; after OK, as stored.
    const MaltRecord& Record() const { return record_; }

private:
    void ShowRecord();
    void ShowLayout();
    void ShowPotential();
    void ShowYield(int ctrlId);
    void ChooseType(uint8_t type);
    void EditChanged(int ctrlId);
    void Spun(int ctrlId, int direction);
    void YieldsChanged(MaltYieldInput input);
    float* YieldOf(int ctrlId);
    void Store();

    std::unique_ptr<Ui::MaltTypeEntryDialog> ui_;
    MaltRecord record_;
    MaltYields yields_;
    // The potential and the colour in their display units.
    float potentialShown_ = 0;
    float colour_ = 0;
};

}  // namespace kettrel
