#pragma once
// The competition dialog without its window: before a competition entry
// form or labels are printed or exported, for a recipe or a session, the
// brewer confirms the competition's name (entry form only) and the
// competition's own style text. OK takes the texts into the run's
// CompetitionEntry; Cancel leaves it as it was.
//
// It sits with the recipe, the lower of the two documents that print
// competition output, so that the recipe's and the session's print commands
// can both open it.

#include <cstdint>

#include "model/form.h"
#include "model/system_files.h"

namespace kettrel {

enum class CompetitionDialogMode : uint8_t {
    EntryForm = 0,  // name and style
    Labels = 1,     // style only
};

class CompetitionEntryForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Name = 1431;
        static constexpr int Style = 1432;
        // The labels template's layout radios, hidden and disabled: every
        // labels output prints one column, so nothing reads them.
        static constexpr int SingleColumn = 1199;
        static constexpr int ThreeColumn = 1200;
        static constexpr int Help = 415;
        static constexpr int Ok = 1;
        static constexpr int Cancel = 2;
    };
    static constexpr int32_t kEntryFormHelpTopic = 2097;
    static constexpr int32_t kLabelsHelpTopic = 2094;

    CompetitionEntryForm(CompetitionEntry& entry, CompetitionDialogMode mode, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Ok() override;

private:
    CompetitionEntry& entry_;
    const CompetitionDialogMode mode_;
};

}  // namespace kettrel
