#pragma once
// What the session's fermentation and efficiency pages ask of their windows:
// the gravity readings they take through other dialogs, modal over the page.

#include <optional>

#include "session/session_refractometer.h"

namespace kettrel {

class SessionReadingPorts {
public:
    // The hydrometer correction, starting from `sg`: the corrected gravity,
    // or nothing when cancelled.
    virtual std::optional<float> CorrectGravity(float sg) = 0;
    // The refractometer dialog of the kind, which writes the session's
    // value itself; true after OK. Whatever the answer, the session's
    // gravities are SG again when it returns.
    virtual bool ReadRefractometer(SessionRefractometerDialog kind) = 0;

protected:
    ~SessionReadingPorts() = default;
};

}  // namespace kettrel
