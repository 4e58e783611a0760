#pragma once
// Puts the whole process into a German locale (decimal comma) for a scope,
// as a user's environment would before the program resets the numeric part.
// scripts/setup generates the locale; Active() is false when it is missing.

#include <string>

namespace kettrel::testing {

class GermanLocale {
public:
    GermanLocale();
    ~GermanLocale();
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    bool Active() const { return active_; }

    // Why a test that needs the locale is skipped without it.
    static constexpr const char* kMissing =
        "the German locale de_DE.UTF-8 is not installed (scripts/setup generates it)";

private:
    std::string previous_;
    bool active_ = false;
};

}  // namespace kettrel::testing
