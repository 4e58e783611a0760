#include "calculators/refractometer_calibration_form.h"

#include <cstddef>
#include <utility>

#include "calculators/refractometer_forms.h"
#include "model/settings.h"

namespace kettrel {

namespace {

using C = RefractometerCalibrationForm::Ctrl;

// The Zeiss and RI water readings take no minus sign when typed; their
// arrows reach their lower bounds. The Brix water reading takes one and is
// put into its bounds.
FormField Entry(FormField field)
{
    return field.ReadLength(6).Colours(kEditableEntryColours);
}

int NoticeOf(int ctrl)
{
    switch (ctrl) {
    case C::BrixWater: return kRefractNoticeBrixWater;
    case C::ZeissWater: return kRefractNoticeZeissWater;
    case C::RiWater: return kRefractNoticeRiWater;
    default: return kRefractNoticeFactor;
    }
}

bool SameReadings(const RefractReadings& a, const RefractReadings& b)
{
    return a.rawBrix == b.rawBrix && a.rawZeiss == b.rawZeiss && a.rawRi == b.rawRi;
}

}  // namespace

RefractometerCalibrationForm::RefractometerCalibrationForm(LiveSettings& live, RefractometerToolsState& calculators,
                                                           std::function<void(int notice)> notify)
    : ToolForm(live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, 0}),
      calibration_(live),
      calculators_(calculators),
      notify_(std::move(notify))
{
    AddField(Entry(NumberField(C::Factor, 1.0f, 2.0f, 0.005f, "%0.3f")), calibration_.brixFactor);
    AddField(Entry(NumberField(C::ZeissWater, -1000.0f, 1000.0f, 0.05f, "%0.2f")),
             calibration_.zeissWaterReading);
    AddField(Entry(SignedNumberField(C::BrixWater, -200.0f, 200.0f, 0.05f, "%0.2f")),
             calibration_.brixWaterReading);
    AddField(Entry(NumberField(C::RiWater, -2.0f, 2.0f, 0.0001f, "%0.5f")), calibration_.riWater);
}

FormUpdate RefractometerCalibrationForm::Open()
{
    opening_ = {calibration_.brixFactor, calibration_.zeissWaterReading, calibration_.brixWaterReading,
                calibration_.riWater};
    const std::array<RefractReadings*, 3> readings = Readings();
    for (std::size_t i = 0; i < readings.size(); ++i) {
        openingReadings_[i] = *readings[i];
        movedReadings_[i] = *readings[i];
        entered_[i] = false;
    }
    FormUpdate u;
    for (const int ctrl : {C::Factor, C::ZeissWater, C::BrixWater, C::RiWater})
        ShowField(ctrl, u);
    return u;
}

std::array<RefractReadings*, 3> RefractometerCalibrationForm::Readings()
{
    return {&calculators_.wort.readings, &calculators_.fermenting.readings, &calculators_.alcohol.readings};
}

void RefractometerCalibrationForm::NoteEntries()
{
    const std::array<RefractReadings*, 3> readings = Readings();
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (!SameReadings(*readings[i], movedReadings_[i]))
            entered_[i] = true;
    }
}

void RefractometerCalibrationForm::Send(int notice)
{
    NoteEntries();
    if (notify_)
        notify_(notice);
    const std::array<RefractReadings*, 3> readings = Readings();
    for (std::size_t i = 0; i < readings.size(); ++i)
        movedReadings_[i] = *readings[i];
}

void RefractometerCalibrationForm::Changed(int ctrl, Cause, float, FormUpdate&)
{
    Send(NoticeOf(ctrl));
}

void RefractometerCalibrationForm::Restore(float& value, float opening, int notice)
{
    if (value == opening)
        return;
    value = opening;
    Send(notice);
}

FormUpdate RefractometerCalibrationForm::Cancel()
{
    // Each water reading goes back as if it were entered again, one at a
    // time, so that the open calculators move the readings of its scale
    // with it (which readings entered here need); the factor moves no
    // reading, and its notice ends the Cancel.
    Restore(calibration_.zeissWaterReading, opening_.zeissWater, kRefractNoticeZeissWater);
    Restore(calibration_.brixWaterReading, opening_.brixWater, kRefractNoticeBrixWater);
    Restore(calibration_.riWater, opening_.riWater, kRefractNoticeRiWater);
    calibration_.brixFactor = opening_.factor;
    // Readings that only the notices moved are the ones from the opening
    // again, exactly; the factor's notice shows them.
    NoteEntries();
    const std::array<RefractReadings*, 3> readings = Readings();
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (!entered_[i])
            *readings[i] = openingReadings_[i];
    }
    Send(kRefractNoticeFactor);
    return ToolForm::Cancel();
}

FormUpdate RefractometerCalibrationForm::Clicked(int ctrl)
{
    // The close box keeps the values entered, as OK does, but the position
    // is not remembered.
    if (ctrl == kCloseBoxCommand) {
        FormUpdate u;
        u.end = 0;
        return u;
    }
    return ToolForm::Clicked(ctrl);
}

}  // namespace kettrel
