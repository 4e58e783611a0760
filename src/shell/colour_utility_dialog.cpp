#include "shell/colour_utility_dialog.h"

#include <QAction>
#include <QLayout>
#include <QPalette>

#include "base/canvas.h"
#include "base/numeric.h"
#include "model/numeric_fields.h"
#include "model/window_placement.h"
#include "platform/colour_swatch.h"
#include "platform/controls.h"
#include "platform/numeric_edit.h"
#include "platform/tab_list_box.h"
#include "platform/text_convert.h"
#include "platform/window_context.h"
#include "platform/window_geometry.h"
#include "shell/program_state.h"
#include "ui_colorutilitydialog.h"

namespace kettrel {

namespace {

constexpr int kAuthorField = 1698;
constexpr int kVersionField = 1700;
constexpr int kColourList = 1705;
constexpr int kIndexField = 1715;
constexpr int kColourField = 1716;
constexpr int kColourUnitLabel = 1717;
constexpr int kHelpButton = 415;
constexpr int32_t kHelpTopic = 70001;

// The list's tab stops, in dialog units.
const std::vector<int> kListTabStops = {65, 105, 145, 185, 225};

// The entry fields and the adjustment fields, with the value each edits.
enum class Component { Red, Green, Blue, Alpha };

struct ValueField {
    int ctrlId;
    Component component;
};

constexpr ValueField kEntryFields[] = {
    {1707, Component::Red}, {1709, Component::Green}, {1711, Component::Blue}, {1713, Component::Alpha}};
constexpr ValueField kAdjustmentFields[] = {
    {1666, Component::Red}, {1668, Component::Green}, {1670, Component::Blue}, {1685, Component::Alpha}};

int32_t& ComponentOf(ColorRecord& entry, Component c)
{
    switch (c) {
    case Component::Red: return entry.red;
    case Component::Green: return entry.green;
    case Component::Blue: return entry.blue;
    case Component::Alpha: break;
    }
    return entry.alpha;
}

int32_t& ComponentOf(ColorAdjustments& adjust, Component c)
{
    switch (c) {
    case Component::Red: return adjust.red;
    case Component::Green: return adjust.green;
    case Component::Blue: return adjust.blue;
    case Component::Alpha: break;
    }
    return adjust.alpha;
}

// The swatches: what each one adds to the entry's colour.
struct Swatch {
    int ctrlId;
    bool useColourAdjust;
    bool useAlpha;
    bool useAlphaAdjust;
};

constexpr Swatch kSwatches[] = {
    {1706, false, false, false},  // "Raw RGB"
    {1631, true, false, false},   // "RGB With Color Adjust"
    {1632, false, true, false},   // "Raw RGB With Raw Alpha"
    {1633, true, true, true},     // "RGB + Alpha, All Adjustments"
};

// The warning texts stand out in dark red on the dialog's face.
constexpr uint32_t kWarningTextColour = RgbWord(200, 0, 0);
constexpr int kWarningTexts[] = {1773, 1774};

// A component or adjustment typed into its field. True when the value changed.
bool ReadBoundedField(QWidget* window, int ctrlId, int32_t& value, int32_t min, int32_t max, const char* format)
{
    return ApplyFieldRule(window, ctrlId,
                          [&](EditField& field) { return TypeColourUtilityValue(field, value, min, max, format); });
}

void SetColours(QWidget* control, const ScreenColourPair& colours)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, ToQColor(colours.background));
        palette.setColor(group, QPalette::Text, ToQColor(colours.text));
    }
    control->setPalette(palette);
}

}  // namespace

ColourUtilityDialog::ColourUtilityDialog(ProgramState& state, Prompts& prompts, QWidget* owner,
                                       std::function<void(int32_t topic)> showHelp)
    : QDialog(owner),
      ui_(std::make_unique<Ui::ColorUtilityDialog>()),
      state_(state),
      prompts_(prompts),
      showHelp_(std::move(showHelp))
{
    ui_->setupUi(this);
    layout()->setMenuBar(ui_->menuBar);
    StartColourUtility(utility_, state_.colorTable, state_.liveSettings, state_.settingsBlock.colourUnit);

    {
        ChangeGuard::Hold quiet(guard_);
        ShowTexts();
        SetControlText(this, kColourUnitLabel, utility_.colourUnit != 0 ? "EBC" : "SRM");
        for (const ValueField& f : kAdjustmentFields)
            SetFieldInt(this, f.ctrlId, ComponentOf(utility_.adjustments, f.component), "%3d");
    }
    ui_->colourList->SetTabStops(kListTabStops);
    FillList();
    ShowSelection();

    const auto& colours = state_.liveSettings.screenColours;
    SetColours(FindControl(this, kColourList), colours[kIngredientListBoxColours]);
    for (const int id : {kIndexField, kColourField})
        SetColours(FindControl(this, id), colours[kNonEditableTextColours]);
    for (const int id : {kAuthorField, kVersionField})
        SetColours(FindControl(this, id), colours[kEditableEntryColours]);
    for (const ValueField& f : kEntryFields)
        SetColours(FindControl(this, f.ctrlId), colours[kEditableEntryColours]);
    for (const ValueField& f : kAdjustmentFields)
        SetColours(FindControl(this, f.ctrlId), colours[kEditableEntryColours]);
    for (const int id : kWarningTexts) {
        QWidget* text = FindControl(this, id);
        QPalette palette = text->palette();
        palette.setColor(QPalette::WindowText, ToQColor(kWarningTextColour));
        text->setPalette(palette);
    }

    WatchEdits(this, guard_, [this](int id) { EditChanged(id); });
    for (const ValueField& f : kEntryFields)
        OnSpin(this, f.ctrlId, [this, id = f.ctrlId](int direction) { Spin(id, direction); });
    for (const ValueField& f : kAdjustmentFields)
        OnSpin(this, f.ctrlId, [this, id = f.ctrlId](int direction) { Spin(id, direction); });
    connect(ui_->colourList, &TabListBox::lineSelected, this, [this](int index) { SelectEntry(index); });
    connect(ui_->colourList, &TabListBox::lineActivated, this, [this](int index) { SelectEntry(index); });

    OnClicked(this, 1727, [this] {
        CombineSelectedEntry(utility_);
        ShowEntry();
        PaintSwatches();
        UpdateListLine(utility_.selected);
    });
    OnClicked(this, 1728, [this] {
        CombineAllEntries(utility_);
        FillList();
        ShowSelection();
    });

    OnMenu(1718, [this] { AfterLoad(LoadColourUtilityFile(utility_, state_, prompts_)); });
    OnMenu(1724, [this] { AfterLoad(LoadColourUtilityText(utility_, state_, prompts_)); });
    OnMenu(1725, [this] { AfterLoad(LoadColourUtilityJpg(utility_, state_, prompts_)); });
    OnMenu(1723, [this] { AfterLoad(ResetColourUtility(utility_, prompts_)); });
    OnMenu(1719, [this] {
        SaveColourUtilityFile(utility_, ControlText(this, kAuthorField), ControlText(this, kVersionField), state_,
                             prompts_);
    });
    OnMenu(1720, [this] {
        SaveColourUtilityDefault(utility_, ControlText(this, kAuthorField), ControlText(this, kVersionField),
                                state_.colorTable, state_.programFolder, prompts_);
    });

    OnClicked(this, kHelpButton, [this] {
        if (showHelp_)
            showHelp_(kHelpTopic);
    });
    OnClicked(this, 1, [this] { Accept(); });
    OnClicked(this, 2, [this] { reject(); });

    SetHelpIconButton(this, kHelpButton, state_.liveSettings);
    PlaceWindow(this, kSlotColorUtilityDialog, state_);
    guard_.Open();
}

ColourUtilityDialog::~ColourUtilityDialog() = default;

QAction* ColourUtilityDialog::MenuCommand(int ctrlId) const
{
    for (QAction* action : findChildren<QAction*>()) {
        if (action->property(kCtrlIdProperty).toInt() == ctrlId)
            return action;
    }
    return nullptr;
}

void ColourUtilityDialog::OnMenu(int ctrlId, std::function<void()> command)
{
    QAction* action = MenuCommand(ctrlId);
    if (!action) {
        qWarning("kettrel: no menu command %d", ctrlId);
        return;
    }
    connect(action, &QAction::triggered, this, [command = std::move(command)] { command(); });
}

void ColourUtilityDialog::reject()
{
    if (CancelColourUtility(utility_, state_.colorTable, prompts_))
        QDialog::reject();
}

void ColourUtilityDialog::Accept()
{
    if (!AcceptColourUtility(utility_, state_.colorTable, prompts_))
        return;
    RememberWindowPos(this, kSlotColorUtilityDialog, state_);
    accept();
}

void ColourUtilityDialog::ShowTexts()
{
    ChangeGuard::Hold quiet(guard_);
    SetControlText(this, kAuthorField, TextOf(utility_.texts.author));
    SetControlText(this, kVersionField, TextOf(utility_.texts.version));
}

void ColourUtilityDialog::FillList()
{
    TabListBox* list = ui_->colourList;
    list->setUpdatesEnabled(false);
    list->ClearLines();
    for (const ColorRecord& entry : utility_.working)
        list->AddLine(ColorListLine(entry, utility_.colourUnit));
    list->setUpdatesEnabled(true);
}

void ColourUtilityDialog::UpdateListLine(int index)
{
    TabListBox* list = ui_->colourList;
    list->DeleteLine(index);
    list->InsertLine(index, ColorListLine(utility_.working[static_cast<std::size_t>(index)], utility_.colourUnit));
    list->Select(index);
}

// The selected entry's colour, components and position in the fields.
void ColourUtilityDialog::ShowEntry()
{
    ChangeGuard::Hold quiet(guard_);
    ColorRecord& entry = utility_.working[static_cast<std::size_t>(utility_.selected)];
    SetControlText(this, kColourField,
                   Format("%3.2f", static_cast<double>(ColourInUnit(entry.srm, utility_.colourUnit))));
    for (const ValueField& f : kEntryFields)
        SetFieldInt(this, f.ctrlId, ComponentOf(entry, f.component), "%d");
    SetControlText(this, kIndexField, Format("%d", utility_.selected + 1));
}

// The selected entry shown, its swatches painted and its line selected.
void ColourUtilityDialog::ShowSelection()
{
    ShowEntry();
    PaintSwatches();
    ui_->colourList->Select(utility_.selected);
}

void ColourUtilityDialog::PaintSwatches()
{
    for (const Swatch& s : kSwatches) {
        if (auto* swatch = FindControl<ColourSwatch>(this, s.ctrlId))
            swatch->SetColour(
                ColourUtilitySwatch(utility_, utility_.selected, s.useColourAdjust, s.useAlpha, s.useAlphaAdjust));
    }
}

void ColourUtilityDialog::SelectEntry(int index)
{
    if (index < 0 || index >= kColorEntryCount)
        return;
    utility_.selected = index;
    ShowEntry();
    PaintSwatches();
}

// An entry component changed: its swatches and its list line follow.
void ColourUtilityDialog::EntryEdited()
{
    PaintSwatches();
    UpdateListLine(utility_.selected);
}

void ColourUtilityDialog::EditChanged(int ctrlId)
{
    ColorRecord& entry = utility_.working[static_cast<std::size_t>(utility_.selected)];
    for (const ValueField& f : kEntryFields) {
        if (f.ctrlId == ctrlId) {
            if (ReadBoundedField(this, ctrlId, ComponentOf(entry, f.component), kColourComponentMin,
                                 kColourComponentMax, "%d"))
                EntryEdited();
            return;
        }
    }
    for (const ValueField& f : kAdjustmentFields) {
        if (f.ctrlId == ctrlId) {
            if (ReadBoundedField(this, ctrlId, ComponentOf(utility_.adjustments, f.component), kColorAdjustmentMin,
                                 kColorAdjustmentMax, "%3d"))
                PaintSwatches();
            return;
        }
    }
    // The index and the colour only show the selected entry: typing is undone.
    if (ctrlId == kIndexField || ctrlId == kColourField)
        ShowEntry();
}

void ColourUtilityDialog::Spin(int ctrlId, int direction)
{
    guard_.Run([&] {
        ColorRecord& entry = utility_.working[static_cast<std::size_t>(utility_.selected)];
        for (const ValueField& f : kEntryFields) {
            if (f.ctrlId == ctrlId && SpinIntField(this, ctrlId, ComponentOf(entry, f.component), kColourComponentMin,
                                                   kColourComponentMax, 1, kColourUtilityFieldLength, direction, "%3d"))
                EntryEdited();
        }
        for (const ValueField& f : kAdjustmentFields) {
            if (f.ctrlId == ctrlId &&
                SpinIntField(this, ctrlId, ComponentOf(utility_.adjustments, f.component), kColorAdjustmentMin,
                             kColorAdjustmentMax, 1, kColourUtilityFieldLength, direction, "%3d"))
                PaintSwatches();
        }
    });
}

// After a load or the reset the table is shown again from entry 0.
void ColourUtilityDialog::AfterLoad(bool loaded)
{
    if (!loaded)
        return;
    ShowTexts();
    FillList();
    ShowSelection();
}

int RunColourUtilityDialog(const WindowContext& context)
{
    ColourUtilityDialog dialog(context.state, context.prompts, context.owner,
                               [&context](int32_t topic) { context.ShowHelp(topic); });
    return RunModal(dialog) == QDialog::Accepted ? 1 : 0;
}

}  // namespace kettrel
