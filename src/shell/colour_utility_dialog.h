#pragma once
// The colour spectrum utility: inspects and edits the 400 entries of the
// beer-colour table with four swatches that preview the colour adjustments
// and the entry's alpha, folds the adjustments into the table, and loads,
// saves and resets whole tables. The live table changes only on OK and on
// "Save As Default"; Cancel puts back the table as it was (or as last saved
// as the default).

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/change_guard.h"
#include "shell/colour_utility.h"

class QAction;

namespace Ui {
class ColorUtilityDialog;
}

namespace kettrel {

class Prompts;
struct ProgramState;
struct WindowContext;

class ColourUtilityDialog : public QDialog {
public:
    // showHelp opens the program's help at a topic (none: the Help button does nothing).
    ColourUtilityDialog(ProgramState& state, Prompts& prompts, QWidget* owner,
                       std::function<void(int32_t topic)> showHelp = {});
    ~ColourUtilityDialog() override;

    const ColourUtility& Utility() const { return utility_; }
    // The menu command with the id (nullptr when there is none).
    QAction* MenuCommand(int ctrlId) const;

    // Cancel, Escape and closing the window.
    void reject() override;

private:
    void OnMenu(int ctrlId, std::function<void()> command);
    void ShowTexts();
    void FillList();
    void UpdateListLine(int index);
    void ShowEntry();
    void ShowSelection();
    void PaintSwatches();
    void SelectEntry(int index);
    void EntryEdited();
    void EditChanged(int ctrlId);
    void Spin(int ctrlId, int direction);
    void AfterLoad(bool loaded);
    void Accept();

    std::unique_ptr<Ui::ColorUtilityDialog> ui_;
    ProgramState& state_;
    Prompts& prompts_;
    std::function<void(int32_t)> showHelp_;
    ColourUtility utility_;
    ChangeGuard guard_;
};

// Runs the utility over context.owner: 1 when closed with OK, 0 with Cancel.
int RunColourUtilityDialog(const WindowContext& context);

}  // namespace kettrel
