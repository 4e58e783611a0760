#include "databases/pick_list_dialog.h"

#include <QCloseEvent>
#include <QPushButton>

#include "base/help.h"
#include "platform/controls.h"
#include "platform/screen_colours.h"
#include "platform/text_convert.h"
#include "platform/window_context.h"
#include "platform/window_geometry.h"
#include "shell/program_state.h"
#include "ui_extrapickdialog.h"
#include "ui_hopchoosedialog.h"
#include "ui_maltchoosedialog.h"
#include "ui_stylepickdialog.h"
#include "ui_waterpickdialog.h"
#include "ui_yeastpickdialog.h"

namespace kettrel {

PickParts PickPartsOf(ProgramState& s)
{
    return PickParts{s.programFolder, s.liveSettings, s.pickDialogs, s.currentStyleSetIsBjcp, s.waterProfiles,
                     s.databaseProblemsReported};
}

namespace {

std::unique_ptr<PickList> NewPickList(PickKind kind, const PickParts& parts, Prompts& prompts)
{
    switch (kind) {
    case PickKind::Malt: return std::make_unique<MaltPickList>(parts, prompts);
    case PickKind::Hop: return std::make_unique<HopPickList>(parts, prompts);
    case PickKind::Yeast: return std::make_unique<YeastPickList>(parts, prompts);
    case PickKind::WaterProfile: return std::make_unique<WaterProfilePickList>(parts);
    case PickKind::Extra: return std::make_unique<ExtraPickList>(parts, prompts);
    case PickKind::Style: break;
    }
    return std::make_unique<StylePickList>(parts, prompts);
}

void SetUpTemplate(PickKind kind, QDialog* dialog)
{
    switch (kind) {
    case PickKind::Malt: Ui::MaltChooseDialog().setupUi(dialog); return;
    case PickKind::Hop: Ui::HopChooseDialog().setupUi(dialog); return;
    case PickKind::Yeast: Ui::YeastPickDialog().setupUi(dialog); return;
    case PickKind::WaterProfile: Ui::WaterPickDialog().setupUi(dialog); return;
    case PickKind::Extra: Ui::ExtraPickDialog().setupUi(dialog); return;
    case PickKind::Style: Ui::StylePickDialog().setupUi(dialog); return;
    }
}

TemplateSize TemplateSizeOf(PickKind kind)
{
    switch (kind) {
    case PickKind::Malt: return {373, 201};
    case PickKind::Hop: return {408, 199};
    case PickKind::Yeast: return {403, 201};
    case PickKind::WaterProfile: return {371, 177};
    case PickKind::Extra: return {349, 201};
    case PickKind::Style: return {349, 176};
    }
    return {373, 201};
}

StylePickList* StyleListOf(PickList& list)
{
    return list.Kind() == PickKind::Style ? static_cast<StylePickList*>(&list) : nullptr;
}

}  // namespace

PickListDialog::PickListDialog(PickKind kind, const WindowContext& context, PickOpener opener, HopToolRunner runTool)
    : DatabaseListDialog(context.owner), kind_(kind), state_(context.state), help_(context.help),
      runTool_(std::move(runTool)), slot_(PickPositionSlot(kind, opener)),
      list_(NewPickList(kind, PickPartsOf(context.state), context.prompts))
{
    SetUpTemplate(kind, this);
    SetUpList(kind, PickListId(kind), PickTabStops(kind));

    // The filter (or style set) found at opening, and the title it gives.
    if (kind == PickKind::Style) {
        ShowStyleSet();
    } else {
        if (const PickFilterButton* button = PickFilterButtonOf(kind, list_->Filter()))
            CheckControl(this, button->ctrlId, true);
        ShowTitle();
    }

    const LiveSettings& live = state_.liveSettings;
    ShowUnitHeadings(kind, live);

    list_->Open();
    if (list_->HasFilters())
        CheckControl(this, kPickInStockOnlyId, list_->InStockOnly());
    ShowLines();

    for (const PickHeading& heading : PickHeadings(kind)) {
        OnClicked(this, heading.ctrlId, [this, heading] {
            list_->ClickHeading(heading.column);
            ShowLines();
        });
    }
    for (const PickFilterButton& button : PickFilterButtons(kind)) {
        OnClicked(this, button.ctrlId, [this, button] {
            list_->SetFilter(button.value);
            ShowTitle();
            ShowLines();
        });
    }
    if (list_->HasFilters()) {
        OnClicked(this, kPickInStockOnlyId, [this] {
            list_->ToggleInStockOnly();
            CheckControl(this, kPickInStockOnlyId, list_->InStockOnly());
            ShowLines();
        });
    }
    if (kind == PickKind::Style) {
        OnClicked(this, kStylePickAhaId, [this] { SwitchStyleSet(StyleSet::Aha); });
        OnClicked(this, kStylePickBjcpId, [this] { SwitchStyleSet(StyleSet::Bjcp); });
    }
    ForwardSelection(*list_, [this] {
        if (list_->DoubleClickPicks())
            PickCommand();
    });
    OnClicked(this, kPickButtonId, [this] { PickCommand(); });
    OnClicked(this, kPickCancelId, [this] { reject(); });
    OnClicked(this, kPickHelpButtonId, [this] {
        if (help_ != nullptr)
            help_->ShowTopic(PickHelpTopic(kind_));
    });

    static const ScreenColourBrushes kNone;
    UseListColours(context.colours != nullptr ? *context.colours : kNone, live);
    SetHelpIconButton(this, kPickHelpButtonId, live);
    SizeAsTemplate(TemplateSizeOf(kind));
    PlaceWindowOverParent(this, slot_, state_);
}

PickListDialog::~PickListDialog() = default;

void PickListDialog::reject()
{
    if (!list_->Ended())
        result_ = list_->Cancel();
    QDialog::reject();
}

void PickListDialog::closeEvent(QCloseEvent* event)
{
    if (!list_->Ended())
        result_ = list_->CloseBox();
    QDialog::closeEvent(event);
}

void PickListDialog::PickCommand()
{
    if (list_->Ended() || !IsControlEnabled(this, kPickButtonId))
        return;
    const PickOutcome outcome = list_->Pick();
    if (outcome.rememberPosition)
        RememberWindowPos(this, slot_, state_);
    if (outcome.ends) {
        result_ = outcome.result;
        done(QDialog::Accepted);
        return;
    }
    const std::optional<HopRecord> hop = Picked<HopRecord>();
    if (outcome.tool != HopPickTool::None && runTool_ && hop) {
        const int32_t line = list_->SelectedLine();
        runTool_(outcome.tool, *hop, this);
        // Back from the tool, ready for the next hop.
        list_->SelectLine(line);
        ShowLines();
    }
}

void PickListDialog::SwitchStyleSet(StyleSet set)
{
    StylePickList* styles = StyleListOf(*list_);
    if (styles == nullptr)
        return;
    styles->SwitchSet(set);
    ShowStyleSet();
    ShowLines();
}

void PickListDialog::ShowTitle()
{
    const std::string_view title = list_->Title();
    if (!title.empty())
        setWindowTitle(ToQString(title));
}

void PickListDialog::ShowStyleSet()
{
    const StylePickList* styles = StyleListOf(*list_);
    if (styles == nullptr)
        return;
    const StyleSet set = styles->Set();
    CheckRadioButton(this, kStylePickAhaId, kStylePickBjcpId,
                     set == StyleSet::Bjcp ? kStylePickBjcpId : kStylePickAhaId);
    SetControlText(this, kStyleNumberHeadingId, StylePickNumberHeading(set));
    ShowTitle();
}

void PickListDialog::ShowLines()
{
    ShowListLines(*list_);
}

// ---------------------------------------------------------------------------

namespace {

template <typename Record>
std::optional<Record> RunPick(PickKind kind, const WindowContext& context, PickOpener opener,
                              HopToolRunner runTool = {})
{
    PickListDialog dialog(kind, context, opener, std::move(runTool));
    RunModal(dialog);
    if (dialog.Result() == -1)
        return std::nullopt;
    return dialog.Picked<Record>();
}

}  // namespace

std::optional<MaltRecord> PickMalt(const WindowContext& context, PickOpener opener)
{
    return RunPick<MaltRecord>(PickKind::Malt, context, opener);
}

std::optional<HopRecord> PickHop(const WindowContext& context, PickOpener opener)
{
    return RunPick<HopRecord>(PickKind::Hop, context, opener);
}

void RunMainWindowHopPick(const WindowContext& context, MainHopToolRunner runTool)
{
    RunPick<HopRecord>(PickKind::Hop, context, PickOpener::MainWindow,
                       [&context, runTool](HopPickTool tool, const HopRecord& hop, QWidget* pickDialog) {
                           // The tools' entry keeps its age and storage from
                           // one hop to the next.
                           RecipeHopEntry& entry = context.state.hopToolEntry;
                           entry.hop = hop;
                           CompleteHopEntry(entry, context.state.liveSettings.hopStorageTemp);
                           runTool(context, tool, pickDialog);
                       });
}

std::optional<YeastRecord> PickYeast(const WindowContext& context, PickOpener opener)
{
    return RunPick<YeastRecord>(PickKind::Yeast, context, opener);
}

std::optional<WaterProfileRecord> PickWaterProfile(const WindowContext& context, PickOpener opener)
{
    return RunPick<WaterProfileRecord>(PickKind::WaterProfile, context, opener);
}

std::optional<ExtraRecord> PickExtra(const WindowContext& context, PickOpener opener)
{
    return RunPick<ExtraRecord>(PickKind::Extra, context, opener);
}

std::optional<StyleRecord> PickStyle(const WindowContext& context, PickOpener opener)
{
    return RunPick<StyleRecord>(PickKind::Style, context, opener);
}

}  // namespace kettrel
