/*
 * Keeps its own copy of the hop entry, and holds the storage temperature in F and in C and the age
 * in months in members bound to the number fields. Open sets the packaging multiplier and the
 * first alpha left. Each later edit goes through Changed or Clicked, which update the copy, work
 * out the alpha left with HopAlphaAfterStorage, show it and ask the window to repaint. Chart()
 * packs the current values into one chart that serves the screen, the printer and the JPEG alike.
 */
#include "recipe/hop_ageing_form.h"

#include <algorithm>

#include "base/byte_codec.h"
#include "model/numeric_fields.h"
#include "model/settings.h"

namespace kettrel {

namespace {

using C = HopAgeingForm::Ctrl;

constexpr const char* kFormat = "%4.2f";

constexpr RadioChoice kStorageKinds[] = {
    {C::NoSeal, kHopStoredNoSeal}, {C::Barrier, kHopStoredBarrier}, {C::Vacuum, kHopStoredBarrierVacuum}};

// Fahrenheit to Celsius: 68 F gives (68 - 32) / 1.8 = 20 C.
float CelsiusOf(float tempF)
{
    return (tempF - 32.0f) / 1.8f;
}

}  // namespace

// The Celsius member is derived from the entry's Fahrenheit temperature, so both fields open
// agreeing; the alpha field is bound to the copy's hop alpha itself.
HopAgeingForm::HopAgeingForm(const RecipeHopEntry& entry, HopAgeingState& state, const LiveSettings& live,
                             ProgramFolders& folders, Prompts& prompts, HopAgeingPorts& ports,
                             uint32_t captionColour)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, C::Print}),
      entry_(entry),
      state_(state),
      folders_(folders),
      prompts_(prompts),
      ports_(ports),
      captionColour_(captionColour),
      tempF_(entry.storageTemp),
      tempC_(CelsiusOf(entry.storageTemp)),
      months_(entry.ageMonths)
{
    AddText(TextField(C::Name, 0).Colours(kNonEditableTextColours));
    AddField(NumberField(C::Alpha, 0.0f, kPercentFieldMax, 0.25f, kFormat).Colours(kEditableEntryColours), entry_.hop.alpha);
    AddField(SignedNumberField(C::TempF, kHopStorageTempMinF, kHopStorageTempMaxF, 1.0f, kFormat).Colours(kEditableEntryColours), tempF_);
    AddField(SignedNumberField(C::TempC, kHopStorageTempMinC, kHopStorageTempMaxC, 1.0f, kFormat).Colours(kEditableEntryColours), tempC_);
    AddField(IntegerField(C::Months, 0, kHopAgeMonthsMax, 1, "%4d").Colours(kEditableEntryColours), months_);
    AddText(TextField(C::Result, 0).Colours(kNonEditableNumericsColours));
}

float HopAgeingForm::AlphaLeft() const
{
    return HopAlphaAfterStorage(entry_.hop.alpha, static_cast<int16_t>(months_),
                                entry_.hop.storageFactor, tempC_, state_.storageMultiplier);
}

HopAgeingChart HopAgeingForm::Chart() const
{
    HopAgeingChart chart;
    chart.name = std::string(TextOf(entry_.hop.name));
    chart.startAlpha = entry_.hop.alpha;
    chart.storageFactor = entry_.hop.storageFactor;
    chart.months = months_;
    chart.tempF = tempF_;
    chart.tempC = tempC_;
    chart.storedIn = entry_.storedIn;
    chart.storageMultiplier = state_.storageMultiplier;
    chart.adjustedAlpha = adjustedAlpha_;
    chart.monthRange = HopMonthRange(months_);
    chart.captionColour = captionColour_;
    // Set last, since the screen layout takes the alpha top from the start alpha already filled
    // in.
    SetHopChartScreenLayout(chart);
    return chart;
}

void HopAgeingForm::Paint(Canvas& canvas) const
{
    DrawHopChartForScreen(canvas, Chart());
}

FormUpdate HopAgeingForm::Open()
{
    FormUpdate update;
    update.title = kTitle;
    PutText(C::Name, std::string(TextOf(entry_.hop.name)), update);
    for (const int ctrl : {C::Alpha, C::TempF, C::TempC, C::Months})
        ShowField(ctrl, update);
    CheckChoice(update, kStorageKinds, entry_.storedIn);
    // A storage kind that is none of the three leaves the multiplier last chosen in this run.
    if (const std::optional<float> multiplier = HopStorageMultiplier(entry_.storedIn))
        state_.storageMultiplier = *multiplier;
    adjustedAlpha_ = AlphaLeft();
    PutText(C::Result, FloatFieldText(kFormat, adjustedAlpha_), update);
    return update;
}

void HopAgeingForm::Recompute(FormUpdate& update)
{
    adjustedAlpha_ = AlphaLeft();
    PutText(C::Result, FloatFieldText(kFormat, adjustedAlpha_), update);
    // Repainted only after adjustedAlpha_ is set, since the chart is built from it.
    ports_.RepaintChart();
}

void HopAgeingForm::Changed(int ctrl, Cause, float, FormUpdate& update)
{
    switch (ctrl) {
    case C::TempF:
        entry_.storageTemp = tempF_;
        tempC_ = CelsiusOf(tempF_);
        ShowField(C::TempC, update);
        break;
    case C::TempC:
        // The entry stores Fahrenheit, so a Celsius edit is turned back into F before it is kept.
        tempF_ = HopStorageFahrenheit(tempC_);
        entry_.storageTemp = tempF_;
        ShowField(C::TempF, update);
        break;
    case C::Months:
        entry_.ageMonths = static_cast<int16_t>(months_);
        break;
    case C::Alpha:
        break;
    // Other controls change nothing that the alpha left depends on.
    default:
        return;
    }
    Recompute(update);
}

FormUpdate HopAgeingForm::Clicked(int ctrl)
{
    FormUpdate update;
    if (Choose(kStorageKinds, ctrl, entry_.storedIn, update)) {
        state_.storageMultiplier = HopStorageMultiplier(entry_.storedIn).value_or(state_.storageMultiplier);
        Recompute(update);
        return update;
    }
    if (ctrl == C::Jpg) {
        // jpegFileName_ takes the file chosen, so the next export suggests it; the outcome is not
        // checked.
        SaveHopChartAsJpeg(ports_.ChartSurface(), folders_, prompts_, live_.jpgQuality, jpegFileName_, Chart());
        return update;
    }
    return Form::Clicked(ctrl);
}

FormUpdate HopAgeingForm::Ok()
{
    // Worked out again at OK, so that the alpha used stored is the one for the fields as they
    // stand.
    adjustedAlpha_ = AlphaLeft();
    entry_.alphaUsed = adjustedAlpha_;
    return Form::Ok();
}

void HopAgeingForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintHopDegradationChart(print, printers, Chart());
}

}  // namespace kettrel
