#pragma once
// The extra entry dialog: edits a copy of one extra-ingredient record (a new
// one or one from the table); OK stores what was changed, Cancel leaves the
// record as it was.

#include <QDialog>

#include <memory>

#include "databases/entry_form_dialog.h"
#include "databases/ingredient_records.h"
#include "platform/change_guard.h"

namespace Ui {
class ExtraEntryDialog;
}

namespace kettrel {

class ContextHelp;
class Prompts;
struct ProgramState;

class ExtraEntryDialog : public QDialog {
public:
    ExtraEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                     const ExtraRecord& record);
    ~ExtraEntryDialog() override;

    // The record as edited so far; after OK, as stored.
    const ExtraRecord& Record() const { return record_; }

private:
    void ShowRecord();
    void Accept();

    std::unique_ptr<Ui::ExtraEntryDialog> ui_;
    ProgramState& state_;
    ExtraRecord record_;
    EntryForm form_;
};

}  // namespace kettrel
