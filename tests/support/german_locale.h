#pragma once
// Puts the whole process into a German locale (decimal comma) for a scope,
// as a user's environment would before the program resets the numeric part.
// When the system has no German locale, one is compiled into a scratch
// folder with localedef. Active() is false when neither works.

#include <string>

namespace kettrel::testing {

class GermanLocale {
public:
    GermanLocale();
    ~GermanLocale();
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    bool Active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

}  // namespace kettrel::testing
