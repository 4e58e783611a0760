#pragma once
// The yeast entry dialog: edits a copy of one yeast record (a new one or one
// from the table); OK stores what was changed, Cancel leaves the record as
// it was. The optimum temperature shows in twin Fahrenheit and Celsius fields
// that follow each other.

#include <memory>

#include "databases/entry_controls_dialog.h"
#include "databases/ingredient_records.h"

namespace Ui {
class YeastTypeEntryDialog;
}

namespace kettrel {

class YeastEntryDialog : public EntryDialog {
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
    void Store();

    std::unique_ptr<Ui::YeastTypeEntryDialog> ui_;
    YeastRecord record_;
    // The Celsius twin of the optimum temperature.
    float celsius_ = 0;
};

}  // namespace kettrel
