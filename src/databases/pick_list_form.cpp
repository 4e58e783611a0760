/*
 * Builds the pick form around a PickList chosen by kind and turns the form's commands into calls
 * on that list. The public constructor makes the list with NewPickList and hands it to the private
 * one. The private one gives the base the list's id, filter buttons and frame before list_ takes
 * ownership. Pick, Cancel and the close box ask the list how the pick ended, copy its result into
 * result_ and set update.end. A hop pick that stays open runs its tool through runTool_ and then
 * selects the same line again. The style-set hooks act only when the list's kind is Style.
 */
#include "databases/pick_list_form.h"

#include <utility>

namespace kettrel {

namespace {

// Only the hop list takes hopPickMode; every list gets the same parts and prompts.
std::unique_ptr<PickList> NewPickList(PickKind kind, const PickParts& parts, Prompts& prompts, uint8_t hopPickMode)
{
    switch (kind) {
    case PickKind::Malt: return std::make_unique<MaltPickList>(parts, prompts);
    case PickKind::Hop: return std::make_unique<HopPickList>(parts, prompts, hopPickMode);
    case PickKind::Yeast: return std::make_unique<YeastPickList>(parts, prompts);
    case PickKind::WaterProfile: return std::make_unique<WaterProfilePickList>(parts, prompts);
    case PickKind::Extra: return std::make_unique<ExtraPickList>(parts, prompts);
    case PickKind::Style: break;
    }
    // Style breaks out of the switch and lands here, as would any value outside the enum.
    return std::make_unique<StylePickList>(parts, prompts);
}

// The frame ties the form's Pick, Cancel and Help controls to the base's OK, cancel and help
// roles, with the kind's help topic.
Form::Frame PickFrame(PickKind kind)
{
    return {.ok = PickListForm::Ctrl::Pick, .cancel = PickListForm::Ctrl::Cancel,
            .help = PickListForm::Ctrl::Help, .helpTopic = PickHelpTopic(kind)};
}

}  // namespace

PickListForm::PickListForm(PickKind kind, const PickParts& parts, Prompts& prompts, DatabaseListWindow& window,
                           uint8_t hopPickMode, PickHopTool runTool)
    : PickListForm(NewPickList(kind, parts, prompts, hopPickMode), parts.live, window, std::move(runTool))
{
}

// Bases are built before members, so the base reads the kind through the raw `list` while it still
// owns the object; moving it into list_ afterwards keeps the same object the base was given.
PickListForm::PickListForm(std::unique_ptr<PickList> list, const LiveSettings& live, DatabaseListWindow& window,
                           PickHopTool runTool)
    : DatabaseListForm(*list, window, PickListId(list->Kind()), PickFilterButtons(list->Kind()), list->Kind(), live,
                       PickFrame(list->Kind())),
      list_(std::move(list)), runTool_(std::move(runTool))
{
}

PickListForm::~PickListForm() = default;

void PickListForm::OpenList()
{
    list_->Open();
}

std::string_view PickListForm::Title() const
{
    return list_->Title();
}

FormUpdate PickListForm::Ok()
{
    FormUpdate update;
    if (list_->Ended())
        return update;
    const PickOutcome outcome = list_->Pick();
    if (outcome.rememberPosition)
        Window().RememberPosition();
    if (outcome.ends) {
        result_ = outcome.result;
        update.end = 1;
        return update;
    }
    // Picked<HopRecord> has a value only for a hop list that picked a record, so other kinds stop
    // here.
    const std::optional<HopRecord> hop = Picked<HopRecord>();
    if (outcome.tool == HopPickTool::None || !hop || !runTool_)
        return update;
    // The line is taken before the tool runs, so it can be selected again once the tool returns.
    const int32_t line = list_->SelectedLine();
    runTool_(outcome.tool, *hop);
    // Back from the tool, ready for the next hop.
    list_->SelectLine(line);
    ShowLines(update);
    return update;
}

FormUpdate PickListForm::Cancel()
{
    FormUpdate update;
    if (!list_->Ended())
        result_ = list_->Cancel();
    update.end = 0;
    return update;
}

void PickListForm::Command(int ctrl, FormUpdate& update)
{
    if (ctrl == Ctrl::CloseBox) {
        if (!list_->Ended())
            result_ = list_->CloseBox();
        update.end = 0;
        return;
    }
    // A double-click picks only a line whose record is in the table.
    if (ctrl == ListId()) {
        // Ok's update is appended, so a double-click ends or refreshes the form just as the Pick
        // button would.
        if (list_->DoubleClickPicks())
            update.Append(Ok());
    }
}

std::optional<StyleSet> PickListForm::ShownStyleSet() const
{
    if (list_->Kind() != PickKind::Style)
        return std::nullopt;
    // The downcast relies on a list of kind Style being a StylePickList, the only shown list built
    // with that kind.
    return static_cast<const StylePickList&>(*list_).Set();
}

void PickListForm::SwitchStyleSet(StyleSet set)
{
    // Ignored for every other kind.
    if (list_->Kind() == PickKind::Style)
        static_cast<StylePickList&>(*list_).SwitchSet(set);
}

std::string_view PickListForm::StyleNumberHeading(StyleSet set) const
{
    return StylePickNumberHeading(set);
}

}  // namespace kettrel
