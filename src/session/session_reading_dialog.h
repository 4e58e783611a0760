#pragma once
// The gravity readings of the session's fermentation and efficiency pages:
// the hydrometer correction and the refractometer dialogs, modal over the
// page that asks.

#include "mash/hydrometer_dialog.h"
#include "session/session_reading_ports.h"

namespace kettrel {

class FormDialog;

class SessionReadingDialogs final : public SessionReadingPorts {
public:
    // Over `page`, which opens the hydrometer dialog as `opener` (the
    // fermentation or the efficiency page).
    SessionReadingDialogs(FormDialog& page, HydrometerOpener opener) : page_(page), opener_(opener) {}

    std::optional<float> CorrectGravity(float sg) override;
    bool ReadRefractometer(SessionRefractometerDialog kind) override;

private:
    FormDialog& page_;
    HydrometerOpener opener_;
};

}  // namespace kettrel
