#include "base/clock.h"

#include <ctime>

namespace kettrel {

namespace {

class LocalClock final : public Clock {
public:
    LocalDateTime Now() const override
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr)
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
};

}  // namespace

const Clock& SystemClock()
{
    // Stateless, so one constant instance serves the whole program.
    static const LocalClock clock;
    return clock;
}

}  // namespace kettrel
