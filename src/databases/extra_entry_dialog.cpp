#include "databases/extra_entry_dialog.h"

#include "databases/database_printouts.h"
#include "databases/entry_controls_dialog.h"
#include "databases/entry_dialogs.h"
#include "databases/extra_entry.h"
#include "model/program_state.h"
#include "platform/controls.h"
#include "platform/numeric_edit.h"
#include "shell/window_placement.h"
#include "ui_extraentrydialog.h"

namespace kettrel {

namespace {

constexpr int kName = 5127;
constexpr int kTime = 5212;
constexpr int kUse = 5203;
constexpr int kComment = 5202;
constexpr int32_t kHelpTopic = 8013;

constexpr RadioChoice kTypeButtons[] = {
    {5216, kExtraTypeSpice}, {5215, kExtraTypeFruit},  {5214, kExtraTypeCoffee},
    {5213, kExtraTypeOther}, {5217, kExtraTypeFining}, {5223, kExtraTypeHerb},
};
constexpr RadioChoice kProcessButtons[] = {
    {5210, kExtraProcessBoil}, {5209, kExtraProcessFermenter}, {5222, kExtraProcessMash}};
constexpr RadioChoice kTimeUnitButtons[] = {{5208, kExtraTimeDays}, {5207, kExtraTimeMinutes}};
constexpr RadioChoice kMeasureButtons[] = {
    {5206, kExtraMeasureOunces},     {5205, kExtraMeasureGrams}, {5204, kExtraMeasurePounds},
    {5218, kExtraMeasureTeaspoon},   {5219, kExtraMeasureTablespoon}, {5220, kExtraMeasureCup},
    {5221, kExtraMeasureUnits},
};

}  // namespace

ExtraEntryDialog::ExtraEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                                   const ExtraRecord& record)
    : EntryDialog(state, owner, kSlotExtraEntryDialog),
      ui_(std::make_unique<Ui::ExtraEntryDialog>()),
      record_(record)
{
    ui_->setupUi(this);
    ShowRecord();
    UseFieldColours(this, {kName, kTime, kUse, kComment}, kEditableEntryColours, state_.liveSettings);

    OnSpin(this, kTime, [this](int direction) {
        // Stored at once; OK compares the field with what the arrows showed.
        if (SpinIntField(this, kTime, record_.time, kExtraTimeMin, kExtraTimeMax, kExtraTimeStep,
                         kExtraTimeReadLength, direction, kExtraTimeFormat))
            form_.Remember(kTime);
    });
    OnChoice(this, kTypeButtons, [this](uint8_t type) { record_.type = type; });
    OnChoice(this, kProcessButtons, [this](uint8_t process) { record_.process = process; });
    OnChoice(this, kTimeUnitButtons, [this](uint8_t unit) { record_.timeUnit = unit; });
    OnChoice(this, kMeasureButtons, [this](uint8_t measure) { record_.measure = measure; });

    FinishSetUp(
        prompts, help, kHelpTopic,
        [this](PrintState& print, PrinterChooser& printers) { PrintExtraDetail(print, printers, record_); },
        [this] { Store(); });
}

ExtraEntryDialog::~ExtraEntryDialog() = default;

void ExtraEntryDialog::ShowRecord()
{
    form_.ShowText(kName, TextOf(record_.name), kExtraNameLimit);
    form_.ShowText(kUse, TextOf(record_.useIn), kExtraUseLimit);
    form_.ShowText(kComment, TextOf(record_.comment), kExtraCommentLimit);
    SetFieldInt(this, kTime, record_.time, kExtraTimeFormat);
    form_.Remember(kTime);
    CheckChoice(this, kTypeButtons, record_.type);
    CheckChoice(this, kProcessButtons, record_.process);
    CheckChoice(this, kTimeUnitButtons, record_.timeUnit);
    CheckChoice(this, kMeasureButtons, record_.measure);
}

void ExtraEntryDialog::Store()
{
    ExtraEntryTexts fields;
    fields.name = form_.AtOk(kName);
    fields.useIn = form_.AtOk(kUse);
    fields.comment = form_.AtOk(kComment);
    fields.time = form_.AtOk(kTime);
    StoreExtraEntry(fields, record_);
}

int RunExtraEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner, ExtraRecord& record)
{
    return RunEntryDialog<ExtraEntryDialog>(state, prompts, help, owner, record);
}

}  // namespace kettrel
