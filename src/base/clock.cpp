#include "base/clock.h"

#include <ctime>

namespace kettrel {

int64_t Clock::Seconds() const
{
    const LocalDateTime now = Now();
    std::tm local{};
    local.tm_year = now.year - 1900;
    local.tm_mon = now.month - 1;
    local.tm_mday = now.day;
    local.tm_hour = now.hour;
    local.tm_min = now.minute;
    local.tm_sec = now.second;
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

LocalDateTime LocalTimeAt(int64_t seconds)
{
    const auto at = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&at, &local) == nullptr)
        return {};
    LocalDateTime time;
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = local.tm_sec;
    time.dayOfWeek = local.tm_wday;
    return time;
}

namespace {

class LocalClock final : public Clock {
public:
    LocalDateTime Now() const override
    {
        const std::time_t now = std::time(nullptr);
        if (now == static_cast<std::time_t>(-1))
            return {};
        return LocalTimeAt(now);
    }
    int64_t Seconds() const override { return static_cast<int64_t>(std::time(nullptr)); }
};

}  // namespace

const Clock& SystemClock()
{
    // Stateless, so one constant instance serves the whole program.
    static const LocalClock clock;
    return clock;
}

}  // namespace kettrel
