#include "water/session_water_chemistry_form.h"

#include <optional>
#include <string>

#include "model/file_dialogs.h"
#include "shell/program_state.h"
#include "water/water_adjustment.h"

namespace kettrel {

namespace {

using C = SessionWaterChemistryForm::Ctrl;

Form::Frame PageFrame()
{
    return Form::Frame{C::Ok, C::Cancel, C::Help, SessionWaterChemistryForm::kHelpTopic, C::Print};
}

constexpr float kResetPh = 7.0f;

}  // namespace

SessionWaterChemistryForm::SessionWaterChemistryForm(ProgramState& state, Prompts& prompts,
                                                     WaterChemistryPorts& ports)
    : WaterChemistryFormBase(state.session.waterWork, kSalts, ports, state.liveSettings, PageFrame()),
      state_(state),
      prompts_(prompts)
{
}

FormUpdate SessionWaterChemistryForm::Open()
{
    keptWork_ = work_;
    keptRecipeWater_ = state_.recipe.water;
    state_.waterWork.filePath.clear();
    FormUpdate update;
    Show(update);
    return update;
}

void SessionWaterChemistryForm::Show(FormUpdate& update)
{
    work_.target = state_.recipe.water;
    ComputeWaterDifference(work_);
    Refresh(update);
}

FormUpdate SessionWaterChemistryForm::Clicked(int ctrl)
{
    FormUpdate update;
    switch (ctrl) {
    case C::PickOwn:
        Pick(work_.yourWater, update);
        return update;
    case C::Save:
        Save();
        return update;
    case C::Load:
        return Load();
    case C::Reset:
        return Reset();
    case C::RecipeWaterNotice:
        Show(update);
        return update;
    case kCloseBoxCommand:
        // The close box keeps the visit's changes.
        update.end = 0;
        return update;
    default:
        return WaterChemistryFormBase::Clicked(ctrl);
    }
}

void SessionWaterChemistryForm::Save()
{
    WaterWorkState& tool = state_.waterWork;
    const std::optional<std::string> path = SaveWaterAnalysisFileDialog(state_, prompts_, tool.filePath);
    if (!path || path->empty())
        return;
    // The file keeps the session's mash and sparge water as its volumes.
    const float doughInQuarts = state_.recipe.mash.doughInWater;
    const WaterWorkVolumes volumes{WaterQuartsToGallons(doughInQuarts), doughInQuarts, state_.session.spargeGallons,
                                   state_.session.spargeQuarts};
    if (!SaveSessionWaterWork(*path, work_, volumes, tool.showGrams)) {
        ReportWaterWorkNotSaved(prompts_, *path);
        return;
    }
    tool.filePath = *path;
}

FormUpdate SessionWaterChemistryForm::Load()
{
    FormUpdate update;
    const std::optional<std::string> path = OpenWaterAnalysisFileDialog(state_, prompts_);
    if (!path || path->empty())
        return update;
    WaterWorkState& tool = state_.waterWork;
    if (!ReportWaterWorkRead(prompts_, LoadSessionWaterWork(*path, work_, tool.showGrams, live_)))
        return update;
    tool.filePath = *path;
    // The recipe brews with the file's target water.
    state_.recipe.water = work_.target;
    Show(update);
    return update;
}

FormUpdate SessionWaterChemistryForm::Reset()
{
    work_.saltAmounts.fill(0.0f);
    work_.totals = WaterProfileRecord{};
    for (const int slot : kStoredSaltSlots)
        work_.saltContributions[static_cast<std::size_t>(slot)] = WaterProfileRecord{};
    work_.totals.ph = kResetPh;
    state_.waterWork.filePath.clear();
    FormUpdate update;
    Show(update);
    return update;
}

FormUpdate SessionWaterChemistryForm::Cancel()
{
    // The own water with additions is the chart's; it follows the next
    // refresh of the page.
    const WaterProfileRecord plus = work_.yoursPlusAdditions;
    work_ = keptWork_;
    work_.yoursPlusAdditions = plus;
    state_.recipe.water = keptRecipeWater_;
    return WaterChemistryFormBase::Cancel();
}

void SessionWaterChemistryForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintSessionRegionalMatching(print, printers, work_);
}

}  // namespace kettrel
