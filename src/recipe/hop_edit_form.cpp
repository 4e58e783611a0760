/*
 * Edits a copy of a recipe's hop line: the amount (one value in ounces, shown in two unit fields),
 * the alpha used, the boil time as text with its codes, and the hop's form. To show the IBU it
 * writes the copy's edited values into the recipe's own line and runs IbuRecipeHop over the
 * recipe. That line is therefore saved when the form is built and put back once, by Ok, Cancel or
 * the destructor. Time text is read both while typing and on leaving; when it names no time, the
 * form falls back to the time from before the typing.
 */
#include "recipe/hop_edit_form.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/prompts.h"
#include "model/numeric_fields.h"
#include "recipe/line_edits.h"

namespace kettrel {

namespace {

using Ctrl = HopEditForm::Ctrl;

constexpr const char* kNumberFormat = "%4.2f";
constexpr const char* kTimeFormat = "%3d";
constexpr int32_t kTimeReadLength = 3;
constexpr int16_t kDryHop = kDryHopMinutes;
constexpr float kOuncesMax = kHopOuncesShownMax;
constexpr float kPoundsMax = kHopPoundsShownMax;
constexpr const char* kRevertQuestion =
    "This will undo any modification made to the hop's alpha value!\nReally revert to hop's original alpha value?";

constexpr RadioChoice kFormButtons[] = {
    {Ctrl::Whole, kHopFormWhole}, {Ctrl::Plug, kHopFormPlug}, {Ctrl::Pellet, kHopFormPellet}};

// A setting of zero or less steps by 1.
float HopIncrement(const LiveSettings& live)
{
    return live.hopIncrement > 0.0f ? live.hopIncrement : 1.0f;
}

FormField OuncesField(const LiveSettings& live)
{
    const float increment = HopIncrement(live);
    if (live.hopUnits != 0)
        return NumberField(Ctrl::Ounces, 0.0f, kOuncesMax, increment, kNumberFormat);
    // Grams: the step is the increment times 28.35, e.g. 28.35 for an increment of 1.
    return NumberField(Ctrl::Ounces, 0.0f, kOuncesMax, static_cast<float>(increment * 28.35), kNumberFormat)
        .Converted(OuncesToGrams, GramsToOunces);
}

FormField PoundsField(const LiveSettings& live)
{
    const float increment = HopIncrement(live);
    const bool us = live.hopUnits != 0;
    float step = 1.0f;
    // Outside professional mode the step is 1; inside it, the step is the increment in ounces
    // turned into pounds (0.5 gives 0.03125) or into kilograms (1 gives 0.02835).
    if (live.professionalMode != 0)
        step = us ? increment / 16.0f : static_cast<float>(increment * 28.35 / 1000.0);
    const FormField field = NumberField(Ctrl::Pounds, 0.0f, kPoundsMax, step, kNumberFormat);
    // The amount is held in ounces; this field shows it divided by 16, either as pounds or turned
    // into kilograms.
    if (us)
        return field.Converted([](float ounces) { return ounces / 16.0f; },
                               [](float pounds) { return pounds * 16.0f; });
    return field.Converted([](float ounces) { return PoundsToKilograms(ounces / 16.0f); },
                           [](float kilograms) { return KilogramsToPounds(kilograms) * 16.0f; });
}

int16_t ToMinutes(int64_t minutes)
{
    // Saturates rather than wraps: 40000 becomes 32767.
    return static_cast<int16_t>(
        std::clamp<int64_t>(minutes, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// The text of a boil time: "Dry", "FWH" (boil + 1), "MH" (boil + 2), the
// minutes of boil, or nothing for a time beyond the codes.
std::string TimeText(int16_t minutes, int32_t boil)
{
    if (minutes < 0)
        return "Dry";
    // Compared in 64 bits so that boil + 1 cannot overflow. With a boil of 60: 61 shows FWH, 62
    // shows MH, 45 shows its minutes and 63 shows nothing.
    if (minutes == int64_t{boil} + 1)
        return "FWH";
    if (minutes == int64_t{boil} + 2)
        return "MH";
    if (minutes <= boil)
        return IntFieldText(kTimeFormat, minutes);
    return "";
}

// A minute count as the time field takes it: below 0 a dry hop, beyond the
// boil a first-wort hop.
int16_t NormalTime(int64_t minutes, int32_t boil)
{
    if (minutes < 0)
        return kDryHop;
    // With a boil of 60, 75 becomes 61 (FWH) and 30 stays; 62 also becomes 61, so MH comes only
    // from its letter.
    return ToMinutes(minutes > boil ? int64_t{boil} + 1 : minutes);
}

// The time a typed text stands for: a first letter D, F or M names a code;
// otherwise a whole number from -5 to twice the boil. While typing, only a
// complete number counts; on leaving, the text is read as every whole-number
// field reads it.
std::optional<int16_t> TypedTime(std::string_view text, int32_t boil, bool leaving, const LiveSettings& live)
{
    if (!text.empty()) {
        // Only the first letter counts, in either case: "f", "FWH" and "Fx" all give boil + 1.
        switch (std::toupper(static_cast<unsigned char>(text[0]))) {
        case 'D': return kDryHop;
        case 'F': return ToMinutes(int64_t{boil} + 1);
        case 'M': return ToMinutes(int64_t{boil} + 2);
        default: break;
        }
    }
    // Twice the boil, kept within -5 and 100000: a boil of 60 takes times up to 120.
    const int32_t max = static_cast<int32_t>(std::clamp<int64_t>(int64_t{boil} * 2, -5, 100000));
    const FormField field = IntegerField(Ctrl::Time, kDryHop, max, 1, kTimeFormat).ReadLength(kTimeReadLength);
    const std::optional<float> value =
        leaving ? ReadTypedText(field, text, live) : CompleteTypedValue(field, text, live);
    // A value outside the range names no time, e.g. 150 with a boil of 60; within the range, 90 is
    // read as a first-wort hop.
    if (!value || *value < kDryHop || *value > static_cast<float>(max))
        return std::nullopt;
    return NormalTime(static_cast<int64_t>(*value), boil);
}

}  // namespace

HopEditForm::HopEditForm(const RecipeHopEntry& entry, CurrentRecipe& recipe, int32_t index,
                         const IbuRecipeContext& bitterness, bool withHbu, Prompts& prompts)
    : Form(bitterness.live, Frame{Ctrl::Ok, Ctrl::Cancel, 0, 0, 0}),
      entry_(entry),
      recipe_(recipe),
      index_(index),
      bitterness_(bitterness),
      withHbu_(withHbu),
      prompts_(prompts)
{
    // Taken before any IBU is shown, since ShowBitterness overwrites this line; without a line
    // there is nothing to put back.
    if (const RecipeHopEntry* line = LiveLine())
        opening_ = *line;
    AddText(TextField(Ctrl::Name, 0).Colours(kNonEditableTextColours));
    // Both amount fields are bound to the same ounce value.
    AddField(OuncesField(live_).Floor(0.0f).Colours(kEditableEntryColours), entry_.amount);
    AddField(PoundsField(live_).Floor(0.0f).Colours(kEditableEntryColours), entry_.amount);
    AddField(NumberField(Ctrl::Alpha, 0.0f, kHopAlphaMax, 0.1f, kNumberFormat).Floor(0.0f).Colours(kEditableEntryColours),
             entry_.alphaUsed);
    AddText(TextField(Ctrl::Time, 0).Colours(kEditableEntryColours));
    AddText(TextField(Ctrl::Ibu, 0).Colours(kNonEditableNumericsColours));
    if (withHbu_) {
        AddText(TextField(Ctrl::Hbu, 0).Colours(kNonEditableNumericsColours));
        AddText(TextField(Ctrl::Mbu, 0).Colours(kNonEditableNumericsColours));
    }
}

HopEditForm::~HopEditForm()
{
    PutBackLiveLine();
}

RecipeHopEntry* HopEditForm::LiveLine()
{
    // An index outside the recipe's hops or its list gives no line, and the IBU shown is then the
    // entry's own.
    if (index_ < 0 || index_ >= recipe_.hopCount || index_ >= kRecipeListCapacity)
        return nullptr;
    return &recipe_.hops[static_cast<std::size_t>(index_)];
}

void HopEditForm::PutBackLiveLine()
{
    // One put-back only: after Ok or Cancel, the destructor writes nothing.
    if (restored_)
        return;
    restored_ = true;
    if (RecipeHopEntry* line = LiveLine())
        *line = opening_;
}

FormUpdate HopEditForm::Open()
{
    FormUpdate update;
    PutText(Ctrl::Name, std::string(TextOf(entry_.hop.name)), update);
    form_ = HopForm(entry_.hop);
    CheckChoice(update, kFormButtons, form_);
    const bool ounces = live_.hopUnits != 0;
    PutText(Ctrl::OuncesLabel, ounces ? "Oz" : "g", update);
    PutText(Ctrl::PoundsLabel, ounces ? "Lbs" : "kg", update);
    for (const int ctrl : {Ctrl::Ounces, Ctrl::Pounds, Ctrl::Alpha})
        ShowField(ctrl, update);
    ShowTime(update);
    ShowRevert(update);
    ShowHbu(update);
    // Run last, as it writes the form, the time and the amounts into the recipe's line.
    ShowBitterness(update);
    return update;
}

void HopEditForm::ShowTime(FormUpdate& update)
{
    PutText(Ctrl::Time, TimeText(entry_.boilMinutes, recipe_.boilMinutes), update);
}

void HopEditForm::ShowRevert(FormUpdate& update)
{
    // An exact comparison: any difference from the hop's alpha offers the revert.
    const bool differs = entry_.alphaUsed != entry_.hop.alpha;
    update.Enable(Ctrl::Revert, differs);
    update.Enable(Ctrl::RevertText, differs);
}

void HopEditForm::ShowHbu(FormUpdate& update)
{
    if (!withHbu_)
        return;
    // HBU is the alpha used times the amount in ounces, and MBU is that times 28.35: 5% on 2 oz
    // gives 10 and 283.5.
    const double hbu = static_cast<double>(entry_.alphaUsed) * entry_.amount;
    PutText(Ctrl::Hbu, FloatFieldText(kNumberFormat, static_cast<float>(hbu)), update);
    PutText(Ctrl::Mbu, FloatFieldText(kNumberFormat, static_cast<float>(hbu * 28.35)), update);
}

void HopEditForm::ShowBitterness(FormUpdate& update)
{
    float ibu = entry_.ibu;
    if (RecipeHopEntry* line = LiveLine()) {
        // Only the values this dialog edits are copied in before the recipe is worked out; the
        // gravity comes from the OG points, so 50 gives 1.050.
        line->hop.viabilityAndForm = entry_.hop.viabilityAndForm;
        line->boilMinutes = entry_.boilMinutes;
        line->amount = entry_.amount;
        line->alphaUsed = entry_.alphaUsed;
        const auto sg = static_cast<float>(1.0 + recipe_.ogPoints / 1000.0);
        IbuRecipeHop(recipe_, index_, 0, sg, bitterness_);
        ibu = line->ibu;
    }
    PutText(Ctrl::Ibu, FloatFieldText(kNumberFormat, ibu), update);
}

void HopEditForm::Changed(int ctrl, Cause, float, FormUpdate& update)
{
    switch (ctrl) {
    case Ctrl::Ounces: ShowField(Ctrl::Pounds, update); break;
    case Ctrl::Pounds: ShowField(Ctrl::Ounces, update); break;
    case Ctrl::Alpha: ShowRevert(update); break;
    // The time is a text field and comes through TextChanged instead.
    default: return;
    }
    ShowHbu(update);
    ShowBitterness(update);
}

bool HopEditForm::TakeTypedTime(FormUpdate& update, bool left)
{
    const std::optional<int16_t> time = TypedTime(Text(Ctrl::Time), recipe_.boilMinutes, left, live_);
    if (!time)
        return false;
    // The IBU is worked out again only when the time really changes.
    if (*time != entry_.boilMinutes) {
        entry_.boilMinutes = *time;
        ShowBitterness(update);
    }
    return true;
}

void HopEditForm::TextChanged(int ctrl, Cause cause, FormUpdate& update)
{
    if (ctrl != Ctrl::Time)
        return;
    if (cause == Cause::Typed) {
        // The first keystroke remembers the time to fall back to.
        if (!timeTyping_) {
            timeTyping_ = true;
            timeBeforeTyping_ = entry_.boilMinutes;
        }
        // While typing, an incomplete number leaves the time as it was.
        TakeTypedTime(update, false);
        return;
    }
    timeTyping_ = false;
    // A text that names no time gives back the time from before the typing.
    if (!TakeTypedTime(update, true) && entry_.boilMinutes != timeBeforeTyping_) {
        entry_.boilMinutes = timeBeforeTyping_;
        ShowBitterness(update);
    }
    // The text is rewritten in its normal form: "fw" shows FWH and, with a boil of 60, "90" does
    // too.
    ShowTime(update);
}

FormUpdate HopEditForm::Spun(int ctrl, int direction)
{
    if (ctrl != Ctrl::Time)
        return Form::Spun(ctrl, direction);
    FormUpdate update;
    // A spin ends any typing, so the next keystroke remembers the spun time as its fallback.
    timeTyping_ = false;
    const std::string& text = Text(Ctrl::Time);
    const int32_t boil = recipe_.boilMinutes;
    const int first = text.empty() ? 0 : std::toupper(static_cast<unsigned char>(text[0]));
    std::optional<int64_t> time;
    // The codes step in the order dry, boil minutes, FWH, MH: dry up goes to 0, FWH up goes to MH
    // and down to the full boil, and MH down goes to FWH; dry down and MH up go nowhere.
    if (first == 'D') {
        if (direction == kSpinUp)
            time = 0;
    } else if (first == 'F') {
        time = direction == kSpinUp ? int64_t{boil} + 2 : int64_t{boil};
    } else if (first == 'M') {
        if (direction == kSpinDown)
            time = int64_t{boil} + 1;
    } else {
        EditField edit{text};
        int32_t minutes = entry_.boilMinutes;
        const int32_t max = static_cast<int32_t>(std::clamp<int64_t>(int64_t{boil} + 5, -5, 100000));
        // Stepped between dry and boil + 5, then normalised: with a boil of 60, a step from 60 up
        // to 61 shows FWH, and any negative time shows dry.
        SpinIntField(edit, minutes, kDryHop, max, 1, kTimeReadLength, direction, kTimeFormat);
        time = NormalTime(minutes, boil);
    }
    if (!time) {
        // A code that steps nowhere keeps its time; a code typed in lower
        // case reads as the time it names.
        ShowTime(update);
        return update;
    }
    const int16_t minutes = ToMinutes(*time);
    if (minutes != entry_.boilMinutes) {
        entry_.boilMinutes = minutes;
        ShowBitterness(update);
    }
    ShowTime(update);
    return update;
}

FormUpdate HopEditForm::Clicked(int ctrl)
{
    FormUpdate update;
    if (Choose(kFormButtons, ctrl, form_, update)) {
        // Written into the copy's hop, whose viability-and-form value ShowBitterness passes on to
        // the recipe's line.
        SetHopForm(entry_.hop, form_);
        ShowBitterness(update);
    } else if (ctrl == Ctrl::Revert && entry_.alphaUsed != entry_.hop.alpha) {
        // Asks first, since the revert drops any edit of the alpha.
        if (prompts_.Message(kRevertQuestion, "Kettrel", MessageButtons::YesNo, MessageIcon::Question) ==
            MessageAnswer::Yes) {
            entry_.alphaUsed = entry_.hop.alpha;
            ShowField(Ctrl::Alpha, update);
            ShowRevert(update);
            ShowHbu(update);
            ShowBitterness(update);
        }
    }
    return update;
}

FormUpdate HopEditForm::Ok()
{
    // The recipe's line goes back to its opening values before the form closes, so the edits
    // remain only in the form's copy.
    PutBackLiveLine();
    return Form::Ok();
}

FormUpdate HopEditForm::Cancel()
{
    // Cancel also undoes the IBU edits made to the recipe's line.
    PutBackLiveLine();
    return Form::Cancel();
}

}  // namespace kettrel
