#pragma once
// A clock that stands still at the moment the test sets.

#include "base/clock.h"

namespace kettrel::testing {

class FakeClock final : public Clock {
public:
    FakeClock() = default;
    explicit FakeClock(const LocalDateTime& now) : now(now) {}
    // Noon of a day; the weekday stays 0 unless the test sets it.
    FakeClock(int32_t year, int32_t month, int32_t day) { now = LocalDateTime{year, month, day, 12, 0, 0, 0}; }

    LocalDateTime Now() const override { return now; }

    LocalDateTime now{};
};

}  // namespace kettrel::testing
