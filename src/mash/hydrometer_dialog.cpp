/*
 * Opens the hydrometer correction form as a modal dialog for a given opener and returns the
 * corrected gravity. The opener decides both the form's variant and the slot its window position
 * is kept in. A gravity handed in is written into the reading before the form opens, and the
 * answer is read back from the same reading after OK.
 */
#include "mash/hydrometer_dialog.h"

#include <cstddef>

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/program_state.h"
#include "ui_hydrometerdialog.h"

namespace kettrel {

namespace {

// The calculator variant is never produced here, so every dialog gets the frame with a Cancel
// button.
HydrometerVariant VariantOf(HydrometerOpener opener)
{
    switch (opener) {
    case HydrometerOpener::MashRunnings: return HydrometerVariant::Runnings;
    case HydrometerOpener::EfficiencyPage: return HydrometerVariant::Efficiency;
    case HydrometerOpener::FermentationPage:
    case HydrometerOpener::DilutionCalculator:
    case HydrometerOpener::BoilOffCalculator: break;
    }
    return HydrometerVariant::General;
}

// The fermentation page uses the general slot, which is the default fall-through.
std::size_t SlotOf(HydrometerOpener opener)
{
    switch (opener) {
    case HydrometerOpener::MashRunnings: return kSlotBatchHydrometerDialog;
    case HydrometerOpener::EfficiencyPage: return kSlotBatchYeastHydrometerEfficiency;
    case HydrometerOpener::DilutionCalculator: return kSlotBatchYeastHydrometerFromDilution;
    case HydrometerOpener::BoilOffCalculator: return kSlotBatchYeastHydrometerFromBoilOff;
    case HydrometerOpener::FermentationPage: break;
    }
    return kSlotBatchYeastHydrometerOther;
}

}  // namespace

std::optional<float> RunHydrometerDialog(const WindowContext& context, HydrometerReading& reading,
                                         HydrometerOpener opener, std::optional<float> sg)
{
    const bool efficiency = opener == HydrometerOpener::EfficiencyPage;
    // The gravity goes into the efficiency page's own pair or the shared pair, matching the pair
    // that HydrometerForm::Measured will pick for this variant.
    if (sg)
        (efficiency ? reading.efficiencyMeasuredSg : reading.measuredSg) = *sg;
    FormDialog dialog(context);
    Ui::HydrometerDialog().setupUi(&dialog);
    HydrometerForm form(reading, context.state.liveSettings, VariantOf(opener));
    // Any result other than 1 counts as a cancel; the reading keeps whatever was edited, but no
    // gravity is returned.
    if (dialog.Run(form, SlotOf(opener)) != 1)
        return std::nullopt;
    // Recompute has already written the corrected gravity into the reading, so it is read from the
    // same pair the form used.
    return efficiency ? reading.efficiencyCorrectedSg : reading.correctedSg;
}

std::optional<float> CorrectRunningsGravity(const WindowContext& context, HydrometerReading& reading,
                                            float runningsSg)
{
    // A runnings gravity of 0 counts as none, so the dialog opens on the last gravity the reading
    // holds.
    return RunHydrometerDialog(context, reading, HydrometerOpener::MashRunnings,
                               runningsSg != 0.0f ? std::optional<float>(runningsSg) : std::nullopt);
}

}  // namespace kettrel
