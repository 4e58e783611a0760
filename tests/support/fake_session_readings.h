#pragma once
// The gravity readings of the session's pages, scripted: the hydrometer's
// answer, and what a refractometer dialog does to the session before it
// answers.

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
    // Runs as the dialog; its answer is the dialog's (true for OK).
    std::function<bool(SessionRefractometerDialog)> refractDialog;
    std::vector<SessionRefractometerDialog> refractReadings;

    std::optional<float> CorrectGravity(float sg) override
    {
        hydrometerStarts.push_back(sg);
        return corrected;
    }
    bool ReadRefractometer(SessionRefractometerDialog kind) override
    {
        refractReadings.push_back(kind);
        return refractDialog ? refractDialog(kind) : false;
    }
};

}  // namespace kettrel::testing
