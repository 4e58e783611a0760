#include "session/session_reading_dialog.h"

#include "mash/hydrometer_dialog.h"
#include "platform/form_dialog.h"
#include "session/session_fermentation_form.h"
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

// The refractometer dialogs come with the refractometer tools.
bool SessionReadingDialogs::RefractometerAvailable() const
{
    return false;
}

bool SessionReadingDialogs::ReadRefractometer(SessionRefractReading)
{
    return false;
}

}  // namespace kettrel
