#pragma once
// What the recipe window and the session's ingredient page answer alike for
// their form: the style, malt and hop picks, the short edit dialogs of one
// grain or hop line, the hop ageing dialog of a hop line, a grain line's contribution, the colour swatch window
// and the recipe file chosen for a save. Each is modal over the window
// (the swatch window modeless, kept by the window); the picks and the line
// edits remember their places in the slots of the window's kind.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

#include "databases/pick_logic.h"
#include "platform/list_headings.h"
#include "recipe/recipe_form.h"

namespace kettrel {

class ColourSwatchWindow;
class FormDialog;
struct ProgramState;

// The parts of the program state the recipe form works on.
RecipeDocumentParts RecipeDocumentPartsOf(ProgramState& state);

class RecipeEditingPorts : public RecipeWindowPorts {
protected:
    // `kind`: the recipe window's, or the session's ingredient page's.
    RecipeEditingPorts(FormDialog& window, ProgramState& state, RecipeFormKind kind);
    ~RecipeEditingPorts();

    // The form the swatch window tells when it closes.
    void HearSwatchClosing(RecipeForm& form) { form_ = &form; }
    ColourSwatchWindow* Swatch() const { return colourSwatch_.data(); }

    std::optional<StyleRecord> PickStyle() override;
    std::optional<MaltRecord> PickMalt() override;
    std::optional<HopRecord> PickHop() override;
    bool EditGrainLine(RecipeGrainEntry& entry) override;
    bool EditHopLine(int32_t index, RecipeHopEntry& entry) override;
    bool AgeHopLine(int32_t index, RecipeHopEntry& entry) override;
    void ShowGrainDetail(int32_t index) override;
    void OpenColourSwatch(float srm) override;
    void ShowColourSwatch() override;
    void ColourSwatchChanged(float srm, bool fromSettings) override;
    std::optional<std::string> ChooseRecipeToSave(const std::string& suggestedName,
                                                  const std::string& changedSinceRead) override;

    static void BringForward(QWidget* window);

    // After the template is set up: the lists' tab stops and column
    // headings, and a double click on a line that edits it.
    void SetUpLists();

private:
    FormDialog& window_;
    ProgramState& state_;
    RecipeFormKind kind_;
    PickOpener opener_;
    RecipeForm* form_ = nullptr;
    QPointer<ColourSwatchWindow> colourSwatch_;
    std::optional<ListWithHeadings> grainHeadings_;
    std::optional<ListWithHeadings> hopHeadings_;
};

}  // namespace kettrel
