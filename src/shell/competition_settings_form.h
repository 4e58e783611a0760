#pragma once
// The competition form details page of the system settings without its
// window: the brewer's address, club, phones and e-mail printed on
// competition forms and labels, stored on OK only.

#include <cstdint>

#include "model/form.h"
#include "model/system_files.h"

namespace kettrel {

class CompetitionSettingsForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Address = 1426;
        static constexpr int BrewClub = 1430;
        static constexpr int DaytimePhone = 1431;
        static constexpr int EveningPhone = 1432;
        static constexpr int EmailAddress = 1433;
        static constexpr int Help = 415;
    };
    static constexpr int32_t kHelpTopic = 2098;

    CompetitionSettingsForm(CompetitionSettings& record, const LiveSettings& live);

    FormUpdate Open() override;
    // The five texts into the record, each cut to its limit.
    FormUpdate Ok() override;

private:
    CompetitionSettings& record_;
};

}  // namespace kettrel
