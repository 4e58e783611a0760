#pragma once
// The yeast entry dialog: edits a copy of one yeast record (a new one or one
// from the table); OK stores what was changed, Cancel leaves the record as
// it was. The optimum temperature shows in twin Fahrenheit and Celsius fields
// that follow each other.

#include <QDialog>

#include <memory>

#include "databases/entry_form_dialog.h"
#include "databases/ingredient_records.h"
#include "platform/change_guard.h"

namespace Ui {
class YeastTypeEntryDialog;
}

namespace kettrel {

class ContextHelp;
class Prompts;
struct ProgramState;

class YeastEntryDialog : public QDialog {
public:
    YeastEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                     const YeastRecord& record);
    ~YeastEntryDialog() override;

    // The record as edited so far; after OK, as stored.
    const YeastRecord& Record() const { return record_; }

private:
    void ShowRecord();
    void EditChanged(int ctrlId);
    void ShowCelsius();
    void ShowFahrenheit();
    void Accept();

    std::unique_ptr<Ui::YeastTypeEntryDialog> ui_;
    ProgramState& state_;
    YeastRecord record_;
    // The Celsius twin of the optimum temperature.
    float celsius_ = 0;
    EntryForm form_;
    ChangeGuard guard_;
};

}  // namespace kettrel
