#pragma once
// The gravity readings of the session's fermentation and efficiency pages:
// the hydrometer correction and the refractometer dialogs, modal over the
// page that asks.

#include "mash/hydrometer_form.h"
#include "session/session_reading_ports.h"

namespace kettrel {

class FormDialog;

class SessionReadingDialogs final : public SessionReadingPorts {
public:
    // Over `page`; `variant` is the hydrometer dialog of the page (General
    // for the fermentation page, Efficiency for the efficiency page).
    SessionReadingDialogs(FormDialog& page, HydrometerVariant variant) : page_(page), variant_(variant) {}

    std::optional<float> CorrectGravity(float sg) override;
    bool ReadRefractometer(SessionRefractometerDialog kind) override;

private:
    FormDialog& page_;
    HydrometerVariant variant_;
};

}  // namespace kettrel
