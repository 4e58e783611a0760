#pragma once
// The time of day as the logic sees it. The program reads the system's local
// time; tests hand in a fixed moment (tests/support/fake_clock.h), so that a
// new session's date does not depend on the day the tests run.

#include <cstdint>

namespace kettrel {

// The local date and time as the user's calendar shows it.
struct LocalDateTime {
    int32_t year = 0;  // full year, 2005
    int32_t month = 0;  // 1 to 12
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t dayOfWeek = 0;  // 0 Sunday
};

class Clock {
public:
    virtual LocalDateTime Now() const = 0;
    // Seconds since 1 January 1970 UTC. By default Now() read back through
    // the time zone; the system clock answers its own count, which stays
    // right in the hour that repeats when daylight saving ends.
    virtual int64_t Seconds() const;

protected:
    ~Clock() = default;
};

// The local time of a count of seconds since 1 January 1970 UTC.
LocalDateTime LocalTimeAt(int64_t seconds);

// The system's clock (local time).
const Clock& SystemClock();

}  // namespace kettrel
