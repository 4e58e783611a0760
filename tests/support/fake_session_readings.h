#pragma once
// The gravity readings of the session's pages, scripted: the hydrometer's
// answer, whether the refractometer dialogs exist, and what a refractometer
// dialog does to the session before it answers.

#include <functional>
#include <optional>
#include <vector>

#include "session/session_reading_ports.h"

namespace kettrel::testing {

class FakeSessionReadings : public SessionReadingPorts {
public:
    // The hydrometer's corrected gravity; none for Cancel.
    std::optional<float> corrected;
    std::vector<float> hydrometerStarts;
    bool refractometer = false;
    // Runs as the dialog; its answer is the dialog's (true for OK).
    std::function<bool(SessionRefractReading)> refractDialog;
    std::vector<SessionRefractReading> refractReadings;

    std::optional<float> CorrectGravity(float sg) override
    {
        hydrometerStarts.push_back(sg);
        return corrected;
    }
    bool RefractometerAvailable() const override { return refractometer; }
    bool ReadRefractometer(SessionRefractReading reading) override
    {
        refractReadings.push_back(reading);
        return refractDialog ? refractDialog(reading) : false;
    }
};

}  // namespace kettrel::testing
