#include "shell/html_theme_dialog.h"

#include <QLineEdit>
#include <QPalette>

#include "platform/controls.h"
#include "platform/text_convert.h"
#include "platform/window_context.h"
#include "platform/window_geometry.h"
#include "shell/program_state.h"
#include "ui_htmldialog.h"

namespace kettrel {

namespace {

constexpr int kNameField = 1783;
constexpr int kBordersCheck = 1785;
constexpr int kLargeFontCheck = 1786;
constexpr int kBorderSample = 1140;
constexpr int kBorderColourButton = 1141;
constexpr int kHelpButton = 415;
constexpr int32_t kHelpTopic = 79001;

// A sample box: the colours it shows, from the working copy.
struct Sample {
    int ctrlId;
    ThemeColour background;
    ThemeColour text;
};

constexpr Sample kSamples[] = {
    {1125, ThemeColour::BodyBackground, ThemeColour::BodyText},
    {1134, ThemeColour::HeadingBackground, ThemeColour::HeadingText},
    {1143, ThemeColour::ColumnHeadingBackground, ThemeColour::ColumnHeadingText},
    {1131, ThemeColour::DescriptorBackground, ThemeColour::DescriptorText},
    {1133, ThemeColour::FieldBackground, ThemeColour::FieldText},
    // The border colour's box shows a blank in the body text colour.
    {kBorderSample, ThemeColour::Border, ThemeColour::BodyText},
};

struct ColourButton {
    int ctrlId;
    ThemeColour colour;
};

constexpr ColourButton kColourButtons[] = {
    {1126, ThemeColour::BodyBackground},          {1127, ThemeColour::BodyText},
    {1135, ThemeColour::HeadingBackground},       {1137, ThemeColour::HeadingText},
    {1144, ThemeColour::ColumnHeadingBackground}, {1145, ThemeColour::ColumnHeadingText},
    {1132, ThemeColour::DescriptorBackground},    {1138, ThemeColour::DescriptorText},
    {1136, ThemeColour::FieldBackground},         {1139, ThemeColour::FieldText},
    {kBorderColourButton, ThemeColour::Border},
};

struct PresetButton {
    int ctrlId;
    HtmlThemePreset preset;
};

constexpr PresetButton kPresetButtons[] = {
    {1682, HtmlThemePreset::Mint},     {1683, HtmlThemePreset::GreyGhost}, {1684, HtmlThemePreset::Wheat},
    {1685, HtmlThemePreset::TheBlues}, {1686, HtmlThemePreset::RedEye},    {1687, HtmlThemePreset::BlackAndWhite},
};

const char* SampleText(int ctrlId)
{
    return ctrlId == kBorderSample ? " " : "Text";
}

}  // namespace

HtmlThemeDialog::HtmlThemeDialog(ProgramState& state, Prompts& prompts, HtmlThemeRecord& currentTheme,
                                 QWidget* owner, std::function<void(int32_t topic)> showHelp)
    : QDialog(owner),
      ui_(std::make_unique<Ui::HtmlThemeDialog>()),
      state_(state),
      prompts_(prompts),
      current_(currentTheme),
      showHelp_(std::move(showHelp))
{
    ui_->setupUi(this);
    OpenHtmlThemeEditor(editor_, current_);
    ShowTheme();

    WatchEdits(this, guard_, [this](int id) { SampleEdited(id); });
    for (const ColourButton& b : kColourButtons) {
        OnClicked(this, b.ctrlId, [this, b] {
            if (ChooseThemeColour(editor_, b.colour, prompts_))
                PaintSamples();
        });
    }
    for (const PresetButton& b : kPresetButtons) {
        OnClicked(this, b.ctrlId, [this, b] {
            ApplyThemePreset(editor_, b.preset);
            ShowTheme();
        });
    }
    OnClicked(this, kBordersCheck, [this] {
        editor_.bordersChecked = IsControlChecked(this, kBordersCheck);
        EnableBorderColour();
    });
    OnClicked(this, kLargeFontCheck, [this] { editor_.largeFontChecked = IsControlChecked(this, kLargeFontCheck); });
    OnClicked(this, 1679, [this] { SaveThemeToFile(editor_, ControlText(this, kNameField), state_, prompts_); });
    OnClicked(this, 1680, [this] {
        if (LoadThemeFromFile(editor_, state_, prompts_))
            ShowTheme();
    });
    OnClicked(this, 1681,
              [this] { SaveThemeAsDefault(editor_, ControlText(this, kNameField), state_.programFolder, prompts_); });
    OnClicked(this, kHelpButton, [this] {
        if (showHelp_)
            showHelp_(kHelpTopic);
    });
    OnClicked(this, 1, [this] {
        AcceptHtmlThemeEditor(editor_, ControlText(this, kNameField), current_);
        accept();
    });
    OnClicked(this, 2, [this] { reject(); });

    SetHelpIconButton(this, kHelpButton, state_.liveSettings);
    CentreOverParentOrActive(this, nullptr, state_);
    guard_.Open();
}

HtmlThemeDialog::~HtmlThemeDialog() = default;

void HtmlThemeDialog::reject()
{
    CancelHtmlThemeEditor(editor_, current_);
    QDialog::reject();
}

// The name, check boxes, enable state and samples from the working copy.
void HtmlThemeDialog::ShowTheme()
{
    ChangeGuard::Hold quiet(guard_);
    SetControlText(this, kNameField, TextOf(editor_.working.name));
    CheckControl(this, kBordersCheck, editor_.bordersChecked);
    CheckControl(this, kLargeFontCheck, editor_.largeFontChecked);
    EnableBorderColour();
    for (const Sample& s : kSamples)
        SetControlText(this, s.ctrlId, SampleText(s.ctrlId));
    PaintSamples();
}

void HtmlThemeDialog::PaintSamples()
{
    for (const Sample& s : kSamples) {
        QWidget* box = FindControl(this, s.ctrlId);
        if (!box)
            continue;
        QPalette palette = box->palette();
        const QColor background = ToQColor(ThemeColourOf(editor_.working, s.background));
        const QColor text = ToQColor(ThemeColourOf(editor_.working, s.text));
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Base, background);
            palette.setColor(group, QPalette::Text, text);
        }
        box->setPalette(palette);
        box->update();
    }
}

void HtmlThemeDialog::EnableBorderColour()
{
    EnableControl(this, kBorderSample, editor_.bordersChecked);
    EnableControl(this, kBorderColourButton, editor_.bordersChecked);
}

// Typing into a sample box is undone at once.
void HtmlThemeDialog::SampleEdited(int ctrlId)
{
    for (const Sample& s : kSamples) {
        if (s.ctrlId == ctrlId && ControlText(this, ctrlId) != SampleText(ctrlId))
            SetControlText(this, ctrlId, SampleText(ctrlId));
    }
}

int RunHtmlThemeDialog(const WindowContext& context)
{
    HtmlThemeDialog dialog(context.state, context.prompts, context.state.currentHtmlTheme, context.owner,
                           [&context](int32_t topic) { context.ShowHelp(topic); });
    return RunModal(dialog) == QDialog::Accepted ? 1 : 0;
}

}  // namespace kettrel
