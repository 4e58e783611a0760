#pragma once
// What the session's fermentation and efficiency pages ask of their windows:
// the gravity readings they take through other dialogs, modal over the page.

#include <cstdint>
#include <optional>

namespace kettrel {

// The refractometer readings a session page takes, each filling one session
// value.
enum class SessionRefractReading : uint8_t {
    EfficiencyOg,      // the efficiency page's recorded OG
    OriginalGravity,   // the measured OG
    FinishingGravity,  // the measured FG
    Alcohol,           // the readings of the finished beer
};

class SessionReadingPorts {
public:
    // The hydrometer correction, starting from `sg`: the corrected gravity,
    // or nothing when cancelled.
    virtual std::optional<float> CorrectGravity(float sg) = 0;
    // Whether this build has the refractometer dialogs; without them the
    // pages keep their refractometer buttons disabled.
    virtual bool RefractometerAvailable() const = 0;
    // The refractometer dialog of the reading, which writes the session's
    // value itself; true after OK. Whatever the answer, the session's
    // gravities are SG again when it returns.
    virtual bool ReadRefractometer(SessionRefractReading reading) = 0;

protected:
    ~SessionReadingPorts() = default;
};

}  // namespace kettrel
