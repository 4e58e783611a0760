#include "databases/style_entry_dialog.h"

#include "databases/database_printouts.h"
#include "databases/entry_controls_dialog.h"
#include "databases/entry_dialogs.h"
#include "model/program_state.h"
#include "model/units.h"
#include "platform/controls.h"
#include "platform/numeric_edit.h"
#include "shell/numeric_fields.h"
#include "shell/window_placement.h"
#include "ui_styleentrydialog.h"

namespace kettrel {

namespace {

constexpr int kCategoryNumber = 6134;
constexpr int kLetter = 6136;
constexpr int kCategoryName = 6131;
constexpr int kStyleName = 6130;
constexpr int kOgMin = 6125;
constexpr int kOgMax = 6123;
constexpr int kFgMin = 6121;
constexpr int kFgMax = 6119;
constexpr int kAlcoholMin = 6117;
constexpr int kAlcoholMax = 6115;
constexpr int kIbuMin = 6113;
constexpr int kIbuMax = 6133;
constexpr int kColorMin = 6111;
constexpr int kColorMax = 6109;
constexpr int kColorLabel = 1452;
constexpr int kColorNote = 6107;
constexpr int kMaltNote = 6106;
constexpr int kHopNote = 6105;
constexpr int kYeastNote = 6104;
constexpr int kExamples = 6100;
constexpr int32_t kHelpTopic = 8011;

constexpr const char* kCategoryFormat = "%02d";
constexpr const char* kGravityFormat = "%5.3f";
constexpr const char* kFigureFormat = "%4.2f";  // alcohol, IBU and colour
constexpr float kGravityStep = 0.005f;
constexpr float kFigureStep = 0.25f;
constexpr float kColourStep = 1.0f;

// The type buttons; a Sake style (4) checks none.
constexpr RadioChoice kTypeButtons[] = {
    {6129, kStyleTypeAle}, {6128, kStyleTypeLager}, {6126, kStyleTypeCider}, {6127, kStyleTypeMead},
    {6137, kStyleTypeMixed}};

// A range field: its record value (or none for the colours, which work in
// the display unit), its partner and bounds.
struct RangeField {
    int ctrlId;
    float StyleRecord::*value;
    int partner;
    bool isMin;
    float min, max, step;
    const char* format;
};
constexpr RangeField kRanges[] = {
    {kOgMin, &StyleRecord::ogMin, kOgMax, true, kStyleGravityMin, kStyleGravityMax, kGravityStep, kGravityFormat},
    {kOgMax, &StyleRecord::ogMax, kOgMin, false, kStyleGravityMin, kStyleGravityMax, kGravityStep, kGravityFormat},
    {kFgMin, &StyleRecord::fgMin, kFgMax, true, kStyleGravityMin, kStyleGravityMax, kGravityStep, kGravityFormat},
    {kFgMax, &StyleRecord::fgMax, kFgMin, false, kStyleGravityMin, kStyleGravityMax, kGravityStep, kGravityFormat},
    {kAlcoholMin, &StyleRecord::alcoholMin, 0, true, 0.0f, kStylePercentMax, kFigureStep, kFigureFormat},
    {kAlcoholMax, &StyleRecord::alcoholMax, 0, false, 0.0f, kStylePercentMax, kFigureStep, kFigureFormat},
    {kIbuMin, &StyleRecord::ibuMin, 0, true, 0.0f, kStylePercentMax, kFigureStep, kFigureFormat},
    {kIbuMax, &StyleRecord::ibuMax, 0, false, 0.0f, kStylePercentMax, kFigureStep, kFigureFormat},
    {kColorMin, nullptr, 0, true, 0.0f, kStyleColourMax, kColourStep, kFigureFormat},
    {kColorMax, nullptr, 0, false, 0.0f, kStyleColourMax, kColourStep, kFigureFormat},
};

const RangeField& RangeOf(int ctrlId)
{
    for (const RangeField& field : kRanges) {
        if (field.ctrlId == ctrlId)
            return field;
    }
    return kRanges[0];
}

}  // namespace

StyleEntryDialog::StyleEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                                   const StyleRecord& record)
    : EntryDialog(state, owner, kSlotStyleEntryDialog),
      ui_(std::make_unique<Ui::StyleEntryDialog>()),
      record_(record)
{
    ui_->setupUi(this);
    const LiveSettings& live = state_.liveSettings;
    setWindowTitle(live.styleSetIsBjcp != 0 ? "BJCP Style Entry" : "AHA Style Entry");
    SetControlText(this, kColorLabel, live.colourUnit != 0 ? "Color (EBC)" : "Color (SRM)");
    ShowRecord();
    UseFieldColours(this,
                    {kCategoryNumber, kLetter, kCategoryName, kStyleName, kOgMin, kOgMax, kFgMin, kFgMax, kAlcoholMin,
                     kAlcoholMax, kIbuMin, kIbuMax, kColorMin, kColorMax, kColorNote, kMaltNote, kHopNote, kYeastNote,
                     kExamples},
                    kEditableEntryColours, live);

    // Fields are read at OK only; the buttons and arrows change the copy at once.
    OnChoice(this, kTypeButtons, [this](uint8_t type) { record_.type = type; });
    OnSpin(this, kCategoryNumber, [this](int direction) {
        int32_t category = record_.categoryNumber;
        SpinIntField(this, kCategoryNumber, category, kStyleCategoryMin, kStyleCategoryMax, 1, kEntryNumberLength,
                     direction, kCategoryFormat);
        if (category < kStyleCategoryMin) {
            category = kStyleCategoryMin;
            SetFieldInt(this, kCategoryNumber, category, kCategoryFormat);
        }
        record_.categoryNumber = static_cast<int16_t>(category);
    });
    for (const RangeField& field : kRanges)
        OnSpin(this, field.ctrlId, [this, id = field.ctrlId](int direction) { SpinRange(id, direction); });

    FinishSetUp(
        prompts, help, kHelpTopic,
        [this](PrintState& print, PrinterChooser& printers) {
            PrintStyleDetail(print, printers, record_, state_.liveSettings);
        },
        [this] { Store(); });
}

StyleEntryDialog::~StyleEntryDialog() = default;

void StyleEntryDialog::ShowRecord()
{
    SetFieldInt(this, kCategoryNumber, record_.categoryNumber, kCategoryFormat);
    // One letter; the byte after it is the terminator.
    form_.ShowText(kLetter, TextOf(record_.subCategoryLetter).substr(0, 1), 1);
    form_.ShowText(kCategoryName, TextOf(record_.categoryName), kStyleNameLimit);
    form_.ShowText(kStyleName, TextOf(record_.styleName), kStyleNameLimit);
    CheckChoice(this, kTypeButtons, record_.type);

    colorMin_ = colorMinAtOpening_ = ColorToDisplay(record_.colorMin, state_.liveSettings);
    colorMax_ = colorMaxAtOpening_ = ColorToDisplay(record_.colorMax, state_.liveSettings);
    for (const RangeField& field : kRanges) {
        const float value = field.value != nullptr ? record_.*field.value
                            : field.ctrlId == kColorMin ? colorMin_
                                                        : colorMax_;
        form_.ShowFloat(field.ctrlId, value, field.format);
    }
    form_.ShowText(kColorNote, TextOf(record_.colorNote), kStyleNoteLimit);
    form_.ShowText(kMaltNote, TextOf(record_.maltNote), kStyleNoteLimit);
    form_.ShowText(kHopNote, TextOf(record_.hopNote), kStyleNoteLimit);
    form_.ShowText(kYeastNote, TextOf(record_.yeastNote), kStyleNoteLimit);
    form_.ShowText(kExamples, TextOf(record_.examples), kStyleExamplesLimit);
}

void StyleEntryDialog::SpinRange(int ctrlId, int direction)
{
    const RangeField& field = RangeOf(ctrlId);
    if (field.value == nullptr) {
        // The colours: OK compares them with what the fields showed at opening.
        float& colour = ctrlId == kColorMin ? colorMin_ : colorMax_;
        SpinFloatField(this, ctrlId, colour, field.min, field.max, field.step, kEntryNumberLength, direction,
                       field.format);
        return;
    }
    float& value = record_.*field.value;
    if (!SpinFloatField(this, ctrlId, value, field.min, field.max, field.step, kEntryNumberLength, direction,
                        field.format))
        return;
    form_.Remember(ctrlId);
    if (field.partner == 0)
        return;
    // A gravity range stays ordered: the partner follows and is shown again.
    const RangeField& partner = RangeOf(field.partner);
    float& other = record_.*partner.value;
    const float before = other;
    if (field.isMin)
        OrderRangeAfterMinSpin(value, other);
    else
        OrderRangeAfterMaxSpin(other, value);
    if (other != before)
        form_.ShowFloat(partner.ctrlId, other, partner.format);
}

void StyleEntryDialog::Store()
{
    StyleEntryTexts fields;
    fields.categoryNumber = ControlText(this, kCategoryNumber);
    fields.subCategoryLetter = form_.AtOk(kLetter);
    fields.categoryName = form_.AtOk(kCategoryName);
    fields.styleName = form_.AtOk(kStyleName);
    fields.ogMin = form_.AtOk(kOgMin);
    fields.ogMax = form_.AtOk(kOgMax);
    fields.fgMin = form_.AtOk(kFgMin);
    fields.fgMax = form_.AtOk(kFgMax);
    fields.alcoholMin = form_.AtOk(kAlcoholMin);
    fields.alcoholMax = form_.AtOk(kAlcoholMax);
    fields.ibuMin = form_.AtOk(kIbuMin);
    fields.ibuMax = form_.AtOk(kIbuMax);
    const EntryFieldText colorMin = form_.AtOk(kColorMin);
    const EntryFieldText colorMax = form_.AtOk(kColorMax);
    fields.colorMin = {colorMin.text, colorMin.shown, colorMin_, colorMinAtOpening_};
    fields.colorMax = {colorMax.text, colorMax.shown, colorMax_, colorMaxAtOpening_};
    fields.colorNote = form_.AtOk(kColorNote);
    fields.maltNote = form_.AtOk(kMaltNote);
    fields.hopNote = form_.AtOk(kHopNote);
    fields.yeastNote = form_.AtOk(kYeastNote);
    fields.examples = form_.AtOk(kExamples);
    StoreStyleEntry(fields, state_.liveSettings, record_);
}

int RunStyleEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                        StyleRecord& record)
{
    return RunEntryDialog<StyleEntryDialog>(state, prompts, help, owner, record);
}

}  // namespace kettrel
