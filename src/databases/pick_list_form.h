#pragma once
// The form of every pick dialog: its list with the heading buttons over the
// columns, the filters or the style set, and Pick, Cancel and Help. What the
// commands do is PickList's (pick_logic.h); the form shows its list and
// selection, and asks its window for what needs one (remembering where it
// stands) and for the hop tools.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "databases/database_list_form.h"
#include "databases/pick_logic.h"

namespace kettrel {

class Prompts;

// Opens a hop tool on the picked hop and waits for it; none: the pick opens
// no tools.
using PickHopTool = std::function<void(HopPickTool tool, const HopRecord& hop)>;

class PickListForm final : public DatabaseListForm {
public:
    struct Ctrl : DatabaseListForm::Ctrl {
        static constexpr int Pick = kPickButtonId;
        static constexpr int Cancel = kPickCancelId;
        // The close box, whose meaning differs from Cancel's in the hop pick.
        static constexpr int CloseBox = kCloseBoxCommand;
    };

    // A damaged database file is reported through `prompts` as the form
    // opens. A hop pick sends the hop picked where `hopPickMode` says: to
    // the document (ending the pick), or to `runTool`.
    PickListForm(PickKind kind, const PickParts& parts, Prompts& prompts, DatabaseListWindow& window,
                 uint8_t hopPickMode = kHopPickToDocument, PickHopTool runTool = {});
    ~PickListForm() override;

    // What the pick ended with: the picked index (1 for a recipe's hop), or
    // -1.
    int32_t Result() const { return result_; }
    // The record last picked, when the list is of `Record`s.
    template <typename Record>
    std::optional<Record> Picked() const
    {
        const auto* picked = dynamic_cast<const PickedRecord<Record>*>(list_.get());
        return picked != nullptr ? picked->Picked() : std::nullopt;
    }

    // Pick.
    FormUpdate Ok() override;
    // Cancel and Escape.
    FormUpdate Cancel() override;

private:
    PickListForm(std::unique_ptr<PickList> list, const LiveSettings& live, DatabaseListWindow& window,
                 PickHopTool runTool);

    void OpenList() override;
    std::string_view Title() const override;
    void Command(int ctrl, FormUpdate& update) override;
    std::optional<StyleSet> ShownStyleSet() const override;
    void SwitchStyleSet(StyleSet set) override;
    std::string_view StyleNumberHeading(StyleSet set) const override;

    std::unique_ptr<PickList> list_;
    PickHopTool runTool_;
    int32_t result_ = -1;
};

}  // namespace kettrel
