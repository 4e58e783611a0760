/*
 * Builds and runs the six pick dialogs. PickPartsOf gathers the program-state pieces that the pick
 * form works on. PickListDialog loads the template for the kind and binds its PickListForm to the
 * list, using the kind's tab stops and template size. It also wraps an optional hop-tool runner so
 * the tool receives the dialog as its owner. RunPick runs a dialog modally and turns a result of
 * -1 into no record. RunMainWindowHopPick reuses that path with the main-window opener and a
 * runner that loads each picked hop into the shared hop-tool entry before opening the tool.
 */
#include "databases/pick_list_dialog.h"

#include <QCloseEvent>

#include <utility>

#include "platform/controls.h"
#include "platform/window_context.h"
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
    // These are the template's width and height for each kind, passed to BindList.
    case PickKind::Malt: return {373, 201};
    case PickKind::Hop: return {408, 199};
    case PickKind::Yeast: return {403, 201};
    case PickKind::WaterProfile: return {371, 177};
    case PickKind::Extra: return {349, 201};
    case PickKind::Style: return {349, 176};
    }
    // This is reached only for a kind outside the enum, which falls back to the malt size.
    return {373, 201};
}

}  // namespace

PickListDialog::PickListDialog(PickKind kind, const WindowContext& context, PickOpener opener,
                               uint8_t hopPickMode, HopToolRunner runTool)
    : DatabaseListDialog(context, PickPositionSlot(kind, opener)),
      form_(kind, PickPartsOf(context.state), context.prompts, *this, hopPickMode,
            runTool ? PickHopTool([this, runTool = std::move(runTool)](HopPickTool tool, const HopRecord& hop) {
                // Passing this makes the tool modal over the pick dialog. The lambda is held by
                // form_, which dies with the dialog.
                runTool(tool, hop, this);
            })
                    : PickHopTool())
{
    SetUpTemplate(kind, this);
    BindList(form_, kind, PickTabStops(kind), TemplateSizeOf(kind));
}

PickListDialog::~PickListDialog() = default;

void PickListDialog::closeEvent(QCloseEvent* event)
{
    // Closing from the title bar goes through the same command as the close box control, so the
    // dialog ends the same way.
    Command(PickListForm::Ctrl::CloseBox);
    event->accept();
}

// ---------------------------------------------------------------------------

namespace {

template <typename Record>
std::optional<Record> RunPick(PickKind kind, const WindowContext& context, PickOpener opener,
                              uint8_t hopPickMode = kHopPickToDocument, HopToolRunner runTool = {})
{
    PickListDialog dialog(kind, context, opener, hopPickMode, std::move(runTool));
    RunModal(dialog);
    // A result of -1 means cancelled or nothing to pick.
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
    return RunPick<HopRecord>(PickKind::Hop, context, opener, kHopPickToDocument);
}

void RunMainWindowHopPick(const WindowContext& context, uint8_t mode, MainHopToolRunner runTool)
{
    // The returned record is dropped. In this mode each pick acts through the runner while the
    // dialog stays open until Cancel.
    RunPick<HopRecord>(PickKind::Hop, context, PickOpener::MainWindow, mode,
                       [&context, runTool](HopPickTool tool, const HopRecord& hop, QWidget* pickDialog) {
                           // The tools' entry keeps its age and storage from
                           // one hop to the next.
                           RecipeHopEntry& entry = context.state.hopToolEntry;
                           // Only the hop is replaced. CompleteHopEntry then fills in the rest of
                           // the entry using the current hop storage temperature setting.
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
