#include "session/session_reading_dialog.h"

#include "mash/hydrometer_dialog.h"
#include "platform/form_dialog.h"
#include "session/session_fermentation_form.h"
#include "session/session_refractometer_dialog.h"
#include "shell/program_state.h"

namespace kettrel {

std::optional<float> SessionReadingDialogs::CorrectGravity(float sg)
{
    const WindowContext context = page_.Context().Over(&page_);
    HydrometerReading& reading = context.state.hydrometer;
    const bool efficiency = variant_ == HydrometerVariant::Efficiency;
    if (efficiency) {
        reading.efficiencyMeasuredSg = sg;
    } else {
        reading.measuredSg = sg;
        context.state.placementOwner = SessionFermentationForm::kPlacementCode;
    }
    if (RunHydrometerDialog(context, variant_) != 1)
        return std::nullopt;
    return efficiency ? reading.efficiencyCorrectedSg : reading.correctedSg;
}

bool SessionReadingDialogs::ReadRefractometer(SessionRefractometerDialog kind)
{
    return RunSessionRefractometerDialog(page_.Context().Over(&page_), kind) == 1;
}

}  // namespace kettrel
