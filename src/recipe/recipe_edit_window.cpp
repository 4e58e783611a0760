#include "recipe/recipe_edit_window.h"

#include "databases/pick_dialogs.h"
#include "model/file_dialogs.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "platform/tab_list_box.h"
#include "platform/window_context.h"
#include "recipe/colour_swatch_window.h"
#include "recipe/grain_detail_dialog.h"
#include "recipe/hop_ageing_dialog.h"
#include "recipe/line_edit_dialogs.h"
#include "shell/program_state.h"

namespace kettrel {

namespace {

using C = RecipeForm::Ctrl;

}  // namespace

RecipeDocumentParts RecipeDocumentPartsOf(ProgramState& s)
{
    return RecipeDocumentParts{s.recipe,
                               s.recipeSnapshot,
                               s.grainBillValues,
                               s.mash,
                               s.session.spikes,
                               s.settingsBlock,
                               s.liveSettings,
                               s.colorTable,
                               s.pickDialogs,
                               s.ibuCalculatorState,
                               s.ibuWorkFactors,
                               s.currentStyleSetIsBjcp,
                               s.recipeWindow};
}

RecipeEditingPorts::RecipeEditingPorts(FormDialog& window, ProgramState& state, RecipeFormKind kind)
    : window_(window), state_(state), kind_(kind),
      opener_(kind == RecipeFormKind::RecipeWindow ? PickOpener::Recipe : PickOpener::Other)
{
}

RecipeEditingPorts::~RecipeEditingPorts()
{
    // A swatch window the form no longer hears from.
    delete colourSwatch_.data();
}

std::optional<StyleRecord> RecipeEditingPorts::PickStyle()
{
    return kettrel::PickStyle(window_.Context().Over(&window_), opener_);
}

std::optional<MaltRecord> RecipeEditingPorts::PickMalt()
{
    return kettrel::PickMalt(window_.Context().Over(&window_), opener_);
}

std::optional<HopRecord> RecipeEditingPorts::PickHop()
{
    return kettrel::PickHop(window_.Context().Over(&window_), opener_);
}

bool RecipeEditingPorts::EditGrainLine(RecipeGrainEntry& entry)
{
    const std::optional<RecipeGrainEntry> edited = RunGrainEditDialog(window_.Context().Over(&window_), kind_, entry);
    if (!edited)
        return false;
    entry = *edited;
    return true;
}

bool RecipeEditingPorts::EditHopLine(int32_t index, RecipeHopEntry& entry)
{
    const std::optional<RecipeHopEntry> edited =
        RunHopEditDialog(window_.Context().Over(&window_), kind_, entry, index);
    if (!edited)
        return false;
    entry = *edited;
    return true;
}

bool RecipeEditingPorts::AgeHopLine(int32_t, RecipeHopEntry& entry)
{
    // The dialog works on the one hop entry it keeps for the run, whoever
    // opens it.
    state_.hopToolEntry = entry;
    if (RunHopAgeingDialog(window_.Context().Over(&window_), state_.hopToolEntry) != 1)
        return false;
    entry = state_.hopToolEntry;
    return true;
}

void RecipeEditingPorts::ShowGrainDetail(int32_t index)
{
    RunGrainDetailDialog(window_.Context().Over(&window_), index);
}

void RecipeEditingPorts::OpenColourSwatch(float srm)
{
    colourSwatch_ = new ColourSwatchWindow(window_.Context(), &window_, srm, [this] {
        if (form_ != nullptr)
            form_->ColourSwatchClosed();
    });
    colourSwatch_->show();
}

void RecipeEditingPorts::ShowColourSwatch()
{
    BringForward(colourSwatch_.data());
}

void RecipeEditingPorts::ColourSwatchChanged(float srm, bool fromSettings)
{
    if (colourSwatch_ != nullptr)
        colourSwatch_->ShowColour(srm, fromSettings);
}

std::optional<std::string> RecipeEditingPorts::ChooseRecipeToSave(const std::string& suggestedName,
                                                                  const std::string& changedSinceRead)
{
    return SaveRecipeFileDialog(state_, window_.Context().prompts, suggestedName, changedSinceRead);
}

void RecipeEditingPorts::SetUpLists()
{
    auto* grains = FindControl<TabListBox>(&window_, C::GrainList);
    auto* hops = FindControl<TabListBox>(&window_, C::HopList);
    grains->SetTabStops({RecipeForm::kGrainTabStops.begin(), RecipeForm::kGrainTabStops.end()});
    hops->SetTabStops({RecipeForm::kHopTabStops.begin(), RecipeForm::kHopTabStops.end()});
    grainHeadings_.emplace(&window_, grains, RecipeForm::kGrainHeadings, std::span<const int>(), "grainHeadingRow");
    hopHeadings_.emplace(&window_, hops, RecipeForm::kHopHeadings, std::span<const int>(), "hopHeadingRow");
    // A double click on a line edits it: the click before it selected the
    // line already. (Not "activated", which some styles raise on a single
    // click.)
    QObject::connect(grains, &QListWidget::itemDoubleClicked, &window_, [this] { window_.Command(C::GrainEdit); });
    QObject::connect(hops, &QListWidget::itemDoubleClicked, &window_, [this] { window_.Command(C::HopEdit); });
}

void RecipeEditingPorts::BringForward(QWidget* window)
{
    if (window == nullptr)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace kettrel
