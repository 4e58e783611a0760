/*
 * Implements the pages' reading ports by running the hydrometer and refractometer dialogs over the
 * page, in the page's context.
 */
#include "session/session_reading_dialog.h"

#include "mash/hydrometer_dialog.h"
#include "platform/form_dialog.h"
#include "session/session_refractometer_dialog.h"
#include "shell/program_state.h"

namespace kettrel {

std::optional<float> SessionReadingDialogs::CorrectGravity(float sg)
{
    return RunHydrometerDialog(page_.Context().Over(&page_), page_.Context().state.hydrometer, opener_, sg);
}

bool SessionReadingDialogs::ReadRefractometer(SessionRefractometerDialog kind)
{
    // Only a result of 1 counts as OK.
    return RunSessionRefractometerDialog(page_.Context().Over(&page_), kind) == 1;
}

}  // namespace kettrel
