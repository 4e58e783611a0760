#include "water/session_water_chemistry_form.h"

#include <optional>
#include <string>

#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/file_dialogs.h"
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

SessionWaterChemistryForm::SessionWaterChemistryForm(const SessionWaterChemistryParts& parts, Prompts& prompts,
                                                     WaterChemistryPorts& ports)
    : WaterChemistryFormBase(parts.session.waterWork, kSalts, ports, parts.live, PageFrame()),
      parts_(parts),
      prompts_(prompts)
{
}

FormUpdate SessionWaterChemistryForm::Open()
{
    keptWork_ = work_;
    keptRecipeWater_ = parts_.recipe.water;
    parts_.tool.filePath.clear();
    file_ = {};
    FormUpdate update;
    Show(update);
    return update;
}

void SessionWaterChemistryForm::Show(FormUpdate& update)
{
    work_.target = parts_.recipe.water;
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
    WaterWorkState& tool = parts_.tool;
    // The file keeps the session's mash and sparge water as its volumes.
    const float doughInQuarts = parts_.recipe.mash.doughInWater;
    const WaterWorkVolumes volumes{WaterQuartsToGallons(doughInQuarts), doughInQuarts, parts_.session.spargeGallons,
                                   parts_.session.spargeQuarts};
    const std::optional<std::string> path = SaveWaterWorkFile(
        parts_.folders, prompts_, tool.filePath, file_,
        [&](const std::string& to, const FileVersion* expected, FileVersion* written) {
            return SaveSessionWaterWork(to, work_, volumes, tool.showGrams, expected, written);
        });
    if (path)
        tool.filePath = *path;
}

FormUpdate SessionWaterChemistryForm::Load()
{
    FormUpdate update;
    const std::optional<std::string> path = OpenWaterAnalysisFileDialog(parts_.folders, prompts_);
    if (!path || path->empty())
        return update;
    WaterWorkState& tool = parts_.tool;
    FileVersion version;
    if (!ReportWaterWorkRead(prompts_, LoadSessionWaterWork(*path, work_, tool.showGrams, live_, version)))
        return update;
    tool.filePath = *path;
    file_ = {*path, version};
    // The recipe brews with the file's target water.
    parts_.recipe.water = work_.target;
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
    parts_.tool.filePath.clear();
    file_ = {};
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
    parts_.recipe.water = keptRecipeWater_;
    return WaterChemistryFormBase::Cancel();
}

void SessionWaterChemistryForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintSessionRegionalMatching(print, printers, work_);
}

}  // namespace kettrel
