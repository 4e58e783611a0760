#pragma once
// For the mash window tests of a session: the session as the owner of its
// mash, made as the session window makes it (its water-usage record and
// water needed follow every recalculation), with no other session window
// open to be told.

#include <cstdint>

#include "session/session_recompute.h"
#include "session/session_window.h"
#include "shell/program_state.h"

namespace kettrel::testing {

class SessionWaterFollowing final : public MashOwner {
public:
    explicit SessionWaterFollowing(ProgramState& state) : owner_(SessionDocumentPartsOf(state), windows_) {}
    SessionWaterFollowing(const SessionWaterFollowing&) = delete;
    SessionWaterFollowing& operator=(const SessionWaterFollowing&) = delete;

    bool ForSession() const override { return true; }
    void MashRecalculated() override { owner_.MashRecalculated(); }

private:
    class NoWindows final : public SessionWaterNotices {
    public:
        void Notify(int32_t) override {}
        void WaterNeededChanged() override {}
    };

    NoWindows windows_;
    SessionMashOwner owner_;
};

}  // namespace kettrel::testing
