#include "mash/hydrometer_dialog.h"

#include <cstddef>

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/program_state.h"
#include "ui_hydrometerdialog.h"

namespace kettrel {

namespace {

// The placement codes of the general variant's openers.
constexpr int32_t kFromDilution = 14;
constexpr int32_t kFromBoilOff = 15;

std::size_t SlotOf(HydrometerVariant variant, int32_t placementOwner)
{
    switch (variant) {
    case HydrometerVariant::Runnings:
        return kSlotBatchHydrometerDialog;
    case HydrometerVariant::Efficiency:
        return kSlotBatchYeastHydrometerEfficiency;
    case HydrometerVariant::General:
        if (placementOwner == kFromDilution)
            return kSlotBatchYeastHydrometerFromDilution;
        if (placementOwner == kFromBoilOff)
            return kSlotBatchYeastHydrometerFromBoilOff;
        return kSlotBatchYeastHydrometerOther;
    case HydrometerVariant::Calculator:
        break;
    }
    return kSlotHydrometerDialog;
}

}  // namespace

int RunHydrometerDialog(const WindowContext& context, HydrometerVariant variant)
{
    ProgramState& state = context.state;
    FormDialog dialog(context);
    Ui::HydrometerDialog().setupUi(&dialog);
    HydrometerForm form(state.hydrometer, state.liveSettings, variant);
    return dialog.Run(form, SlotOf(variant, state.placementOwner)) == 1 ? 1 : 0;
}

std::optional<float> CorrectRunningsGravity(const WindowContext& context, float runningsSg)
{
    HydrometerReading& reading = context.state.hydrometer;
    if (runningsSg != 0.0f)
        reading.measuredSg = runningsSg;
    if (RunHydrometerDialog(context, HydrometerVariant::Runnings) != 1)
        return std::nullopt;
    return reading.correctedSg;
}

}  // namespace kettrel
