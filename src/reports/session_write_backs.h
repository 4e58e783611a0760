#pragma once
// What a session output brings up to date as it goes (the recipe, the
// session, the water needed and the working simple mash), kept as it was
// before the output and put back unless the output reached its destination:
// an output that fails changes nothing.

#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/mash_records.h"
#include "reports/session_text_report.h"
#include "water/water_needed.h"

namespace kettrel {

class SessionWriteBacks {
public:
    explicit SessionWriteBacks(const SessionReportSources& sources);
    // Puts the values back unless they were kept.
    ~SessionWriteBacks();
    SessionWriteBacks(const SessionWriteBacks&) = delete;
    SessionWriteBacks& operator=(const SessionWriteBacks&) = delete;

    // `written`: the output reached its destination, and what it brought up
    // to date stays. Gives `written`.
    bool Keep(bool written);

private:
    const SessionReportSources& sources_;
    const CurrentRecipe recipe_;
    const CurrentSession session_;
    const WaterNeededResults waterNeeded_;
    const SimpleMashSchedule workingSimpleMash_;
    bool kept_ = false;
};

}  // namespace kettrel
