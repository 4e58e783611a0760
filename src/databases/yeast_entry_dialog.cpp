#include "databases/yeast_entry_dialog.h"

#include "databases/database_printouts.h"
#include "databases/entry_controls_dialog.h"
#include "databases/entry_dialogs.h"
#include "model/program_state.h"
#include "platform/controls.h"
#include "platform/numeric_edit.h"
#include "platform/window_geometry.h"
#include "shell/numeric_fields.h"
#include "shell/window_placement.h"
#include "ui_yeasttypeentrydialog.h"

namespace kettrel {

namespace {

constexpr int kName = 5108;
constexpr int kLab = 5109;
constexpr int kCatalog = 5107;
constexpr int kFlavors = 5101;
constexpr int kComment = 5100;
constexpr int kAttenuationHigh = 5116;
constexpr int kAttenuationLow = 5113;
constexpr int kFahrenheit = 5117;
constexpr int kCelsius = 5121;
constexpr int32_t kHelpTopic = 8005;

constexpr const char* kTempFormat = "%5.2f";
constexpr const char* kAttenuationFormat = "%3d";

// The radio buttons of each choice.
constexpr RadioChoice kTypeButtons[] = {
    {5106, kYeastTypeAle}, {5105, kYeastTypeLager}, {5119, kYeastTypeWine}, {5120, kYeastTypeChampagne}};
constexpr RadioChoice kPackageButtons[] = {
    {5104, kYeastPackageDry}, {5103, kYeastPackageLiquid}, {5102, kYeastPackageAgar}};
constexpr RadioChoice kFlocculationButtons[] = {
    {5110, kYeastFlocculationHigh}, {5111, kYeastFlocculationMedium}, {5112, kYeastFlocculationLow}};

}  // namespace

YeastEntryDialog::YeastEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                                   const YeastRecord& record)
    : EntryDialog(state, owner, kSlotYeastTypeEntryDialog),
      ui_(std::make_unique<Ui::YeastTypeEntryDialog>()),
      record_(record)
{
    ui_->setupUi(this);
    ShowRecord();
    UseFieldColours(this,
                    {kName, kLab, kCatalog, kFlavors, kComment, kAttenuationHigh, kAttenuationLow, kFahrenheit,
                     kCelsius},
                    kEditableEntryColours, state_.liveSettings);

    WatchEdits(this, guard_, [this](int id) { EditChanged(id); });
    OnChoice(this, kTypeButtons, [this](uint8_t type) { record_.type = type; });
    OnChoice(this, kPackageButtons, [this](uint8_t package) { record_.package = package; });
    OnChoice(this, kFlocculationButtons, [this](uint8_t flocculation) { record_.flocculation = flocculation; });

    OnSpinQuietly({kAttenuationHigh, kAttenuationLow}, [this](int id, int direction) {
        int32_t& value = id == kAttenuationHigh ? record_.attenuationHigh : record_.attenuationLow;
        SpinIntField(this, id, value, 0, 100, 1, kEntryNumberLength, direction, kAttenuationFormat);
    });
    OnSpinQuietly({kFahrenheit}, [this](int, int direction) {
        if (SpinFloatField(this, kFahrenheit, record_.optimumTemp, 0.0f, kYeastTempSpinMax, 1.0f, kEntryNumberLength,
                           direction, kTempFormat)) {
            form_.Remember(kFahrenheit);
            celsius_ = YeastCelsiusOf(record_.optimumTemp);
            ShowCelsius();
        }
    });
    OnSpinQuietly({kCelsius}, [this](int, int direction) {
        // The spin reaches the negative values a typed minus sign cannot.
        if (SpinFloatField(this, kCelsius, celsius_, kYeastCelsiusMin, kYeastTempSpinMax, 1.0f, kEntryNumberLength,
                           direction, kTempFormat)) {
            record_.optimumTemp = YeastFahrenheitOf(celsius_);
            ShowFahrenheit();
        }
    });

    FinishSetUp(
        prompts, help, kHelpTopic,
        [this](PrintState& print, PrinterChooser& printers) { PrintYeastDetail(print, printers, record_); },
        [this] { Store(); });
}

YeastEntryDialog::~YeastEntryDialog() = default;

void YeastEntryDialog::ShowRecord()
{
    ChangeGuard::Hold quiet(guard_);
    form_.ShowText(kName, TextOf(record_.name), kYeastNameLimit);
    form_.ShowText(kLab, TextOf(record_.lab), kYeastNameLimit);
    form_.ShowText(kCatalog, TextOf(record_.catalogNumber), kYeastCatalogLimit);
    form_.ShowText(kFlavors, TextOf(record_.flavors), kYeastFlavorsLimit);
    form_.ShowText(kComment, TextOf(record_.comment), kYeastCommentLimit);
    CheckChoice(this, kTypeButtons, record_.type);
    CheckChoice(this, kPackageButtons, record_.package);
    CheckChoice(this, kFlocculationButtons, record_.flocculation);
    SetFieldInt(this, kAttenuationHigh, record_.attenuationHigh, kAttenuationFormat);
    SetFieldInt(this, kAttenuationLow, record_.attenuationLow, kAttenuationFormat);
    ShowFahrenheit();
    celsius_ = YeastCelsiusOf(record_.optimumTemp);
    ShowCelsius();
}

void YeastEntryDialog::ShowCelsius()
{
    ChangeGuard::Hold quiet(guard_);
    SetFieldFloat(this, kCelsius, celsius_, kTempFormat);
}

void YeastEntryDialog::ShowFahrenheit()
{
    ChangeGuard::Hold quiet(guard_);
    form_.ShowFloat(kFahrenheit, record_.optimumTemp, kTempFormat);
}

void YeastEntryDialog::EditChanged(int ctrlId)
{
    if (ctrlId == kFahrenheit) {
        if (ReadFloatField(this, kFahrenheit, record_.optimumTemp, 0.0f, kYeastFahrenheitTypedMax, kEntryNumberLength)) {
            celsius_ = YeastCelsiusOf(record_.optimumTemp);
            ShowCelsius();
        }
    } else if (ctrlId == kCelsius) {
        if (ReadFloatField(this, kCelsius, celsius_, kYeastCelsiusMin, kYeastFahrenheitTypedMax, kEntryNumberLength)) {
            record_.optimumTemp = YeastFahrenheitOf(celsius_);
            ShowFahrenheit();
        }
    }
}

void YeastEntryDialog::Store()
{
    YeastEntryTexts fields;
    fields.name = form_.AtOk(kName);
    fields.lab = form_.AtOk(kLab);
    fields.catalogNumber = form_.AtOk(kCatalog);
    fields.flavors = form_.AtOk(kFlavors);
    fields.comment = form_.AtOk(kComment);
    fields.fahrenheit = form_.AtOk(kFahrenheit);
    fields.attenuationHigh = ControlText(this, kAttenuationHigh);
    fields.attenuationLow = ControlText(this, kAttenuationLow);
    StoreYeastEntry(fields, record_);
}

int RunYeastEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                        YeastRecord& record)
{
    return RunEntryDialog<YeastEntryDialog>(state, prompts, help, owner, record);
}

}  // namespace kettrel
