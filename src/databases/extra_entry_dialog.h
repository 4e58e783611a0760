#pragma once
// The extra entry dialog: edits a copy of one extra-ingredient record (a new
// one or one from the table); OK stores what was changed, Cancel leaves the
// record as it was.

#include <memory>

#include "databases/entry_controls_dialog.h"
#include "databases/ingredient_records.h"

namespace Ui {
class ExtraEntryDialog;
}

namespace kettrel {

class ExtraEntryDialog : public EntryDialog {
public:
    ExtraEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                     const ExtraRecord& record);
    ~ExtraEntryDialog() override;

    // The record as edited so far; after OK, as stored.
    const ExtraRecord& Record() const { return record_; }

private:
    void ShowRecord();
    void Store();

    std::unique_ptr<Ui::ExtraEntryDialog> ui_;
    ExtraRecord record_;
};

}  // namespace kettrel
