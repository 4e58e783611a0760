#pragma once
// The style entry dialog: edits a copy of one style of the style set in use;
// OK stores what was changed, Cancel leaves the style as it was. The colour
// range shows in the colour unit of the settings, and the gravity ranges stay
// ordered under the spin arrows.

#include <memory>

#include "databases/entry_controls_dialog.h"
#include "databases/ingredient_records.h"

namespace Ui {
class StyleEntryDialog;
}

namespace kettrel {

class StyleEntryDialog : public EntryDialog {
public:
    StyleEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                     const StyleRecord& record);
    ~StyleEntryDialog() override;

    // The style as edited so far; after OK, as stored.
    const StyleRecord& Record() const { return record_; }

private:
    void ShowRecord();
    void SpinRange(int ctrlId, int direction);
    void Store();

    std::unique_ptr<Ui::StyleEntryDialog> ui_;
    StyleRecord record_;
    // The colour range in the display unit, and as it was at opening.
    float colorMin_ = 0;
    float colorMax_ = 0;
    float colorMinAtOpening_ = 0;
    float colorMaxAtOpening_ = 0;
};

}  // namespace kettrel
