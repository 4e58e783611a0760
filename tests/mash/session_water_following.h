#pragma once
// For the mash window tests of a session: the session's own follow-up of a
// recalculated mash (its water-usage record and water needed), installed as
// the session window installs it, with no other session window open to be
// told. It is taken out again when this goes.

#include <cstdint>

#include "session/session_recompute.h"
#include "session/session_window.h"
#include "shell/program_state.h"

namespace kettrel::testing {

class SessionWaterFollowing {
public:
    explicit SessionWaterFollowing(ProgramState& state)
        : state_(state), follower_(SessionDocumentPartsOf(state), windows_)
    {
        state_.mash.sessionWater = &follower_;
    }
    ~SessionWaterFollowing() { state_.mash.sessionWater = nullptr; }
    SessionWaterFollowing(const SessionWaterFollowing&) = delete;
    SessionWaterFollowing& operator=(const SessionWaterFollowing&) = delete;

private:
    class NoWindows final : public SessionWaterNotices {
    public:
        void Notify(int32_t) override {}
        void WaterNeededChanged() override {}
    };

    ProgramState& state_;
    NoWindows windows_;
    SessionMashWaterFollower follower_;
};

}  // namespace kettrel::testing
