/*
 * Works out the session's pre-boil figures: the recipe's raw targets, and a second size and
 * gravity from the water that the session's water usage puts into the kettle.
 * ComputeSessionPreBoil does this on each show, recompute and print, and writes the total water
 * into the shared WaterNeededResults each time. The form shows both sets over PreBoilForm's
 * fields, and printing computes afresh rather than using what is shown.
 */
#include "session/session_pre_boil_form.h"

#include <array>
#include <cmath>
#include <string>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/units.h"
#include "output/printing.h"
#include "session/session_dates.h"
#include "session/session_figures.h"

namespace kettrel {

namespace {

using C = SessionPreBoilForm::Ctrl;

// The session's calculator writes the hectolitre "hL".
constexpr const char* kHectolitres = "hL";

}  // namespace

// Points scale by volume: end-of-boil points times gallons are spread over the kettle volume.
// Example: 50 points in 5 gallons with 6 gallons into the kettle gives 50 × 5 / 6 ≈ 41.7 points.
SessionPreBoilFigures ComputeSessionPreBoil(CurrentRecipe& recipe, CurrentSession& session,
                                            WaterNeededResults& results, const LiveSettings& live)
{
    SessionPreBoilFigures f;
    // The raw targets take the evaporation rate recorded in the session's water usage.
    f.raw = ComputePreBoil(recipe, live, session.waterUsage.evaporationRate);
    // Whatever the recipe's type, the calculator takes the mash path of the
    // water figures.
    const MashPathWater water = ComputeMashPathWater(session.waterUsage, live);
    // Written on every call, printing included.
    results.totalWater = water.totalWater;
    const float kettle = water.intoKettle;
    // No wort in the kettle (the grain holds back or the losses take all the
    // water) leaves no size and no gravity to show.
    const float points = kettle > 0.0f
                             ? static_cast<float>(f.raw.endPoints * static_cast<double>(f.raw.endGallons) / kettle)
                             : 0.0f;
    // An infinite kettle volume, or points that come out NaN or infinite, also make the figures
    // not computable; the water-needed fields then stay as the struct starts them.
    f.waterNeededComputable = kettle > 0.0f && std::isfinite(kettle) && std::isfinite(points);
    if (f.waterNeededComputable) {
        f.waterNeededGallons = kettle;
        f.waterNeededPoints = points;
    }
    return f;
}

int32_t PrintSessionPreBoilCalculation(PrintState& print, PrinterChooser& printers, CurrentRecipe& recipe,
                                       CurrentSession& session, WaterNeededResults& results,
                                       const LiveSettings& live)
{
    // Figures are computed before the printer is asked for, so even when PrintBegin returns 0,
    // results.totalWater has been updated.
    const SessionPreBoilFigures f = ComputeSessionPreBoil(recipe, session, results, live);
    if (PrintBegin(print, printers) == 0)
        return 0;
    constexpr std::array<int32_t, 8> kHeadingStops = {175, 245};
    constexpr std::array<int32_t, 8> kStops = {270, 340};
    constexpr std::array<int32_t, 8> kGravityStops = {270, 340, 400, 460};
    constexpr std::array<int32_t, 8> kTextStops = {160, 250};
    const PreBoilFigures& raw = f.raw;
    const auto size = [&](const char* label, bool exists, float gallons) {
        PrintColumns(print, 2, kStops, PreBoilSizeLine(label, exists, gallons, live, kHectolitres));
    };
    const auto gravity = [&](const char* label, bool exists, float points) {
        PrintColumns(print, 4, kGravityStops, PreBoilGravityLine(label, exists, points, live));
    };

    PreBoilStartDocument(print);
    PrintSetFlag(print, 1);
    PrintLine(print, 1);
    PrintColumns(print, 2, kHeadingStops, BrewingDateLine(session, live.dateFormat));
    PrintColumns(print, 2, kHeadingStops, "Recipe:\t" + std::string(TextOf(recipe.name)));
    PrintLine(print, 2);

    // The end-of-boil rows are always marked as existing; the raw rows depend on raw.computable
    // and the water-needed rows on waterNeededComputable.
    size("End-Of-Boil Wort Size", true, raw.endGallons);
    gravity("End-Of-Boil Gravity", true, raw.endPoints);
    PrintLine(print, 1);
    PrintColumns(print, 2, kStops, Format("Boil Time:\t%0d\tMinutes", raw.boilMinutes));
    PrintColumns(print, 2, kStops, PreBoilEvaporationLine(raw, live, kHectolitres));
    PrintLine(print, 2);

    PrintColumns(print, 2, kTextStops, "Raw Pre-Boil Targets - only targeted volume/gravity and evaporation");
    PrintColumns(print, 2, kTextStops, "rate taken into account:");
    PrintLine(print, 1);
    size("Raw Pre-Boil Wort Size", raw.computable, raw.preBoilGallons);
    gravity("Raw Pre-Boil Gravity", raw.computable, raw.preBoilPoints);
    PrintLine(print, 2);

    PrintColumns(print, 2, kTextStops,
                 "With sparge water, mash water, additional infusions, vessel losses, top-up");
    PrintColumns(print, 2, kTextStops, "water and evaporation rate recorded in the Water Needed Calculator:");
    PrintLine(print, 1);
    size("Water Needed Pre-Boil Wort Size", f.waterNeededComputable, f.waterNeededGallons);
    gravity("Water Needed Pre-Boil Gravity", f.waterNeededComputable, f.waterNeededPoints);
    PrintLine(print, 1);
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
    return 1;
}

SessionPreBoilForm::SessionPreBoilForm(CurrentRecipe& recipe, CurrentSession& session, WaterNeededResults& results,
                                       const LiveSettings& live, const SimpleMashSchedule* mash)
    : PreBoilForm(recipe, live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, C::Print}, kHectolitres),
      session_(session),
      results_(results),
      mash_(mash)
{
    for (const int ctrl : {C::WaterNeededSize, C::WaterNeededSg, C::WaterNeededPlato})
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

FormUpdate SessionPreBoilForm::Open()
{
    // With a mash working copy, the totals are recomputed from it before the first figures are
    // shown; without one, they stay as the caller left them.
    if (mash_ != nullptr)
        ComputeMashWaterTotals(recipe_, session_, *mash_, recipe_.mash.doughInWater);
    return ShowFigures();
}

FormUpdate SessionPreBoilForm::ShowFigures()
{
    FormUpdate u;
    // figures_ is replaced on each show, so Recompute picks up any change to the session's water
    // usage since the last one.
    figures_ = ComputeSessionPreBoil(recipe_, session_, results_, live_);
    ShowPreBoilFigures(figures_.raw, u);
    u.PutText(C::WaterNeededSizeUnitLabel, PreBoilVolumeUnit(live_, kHectolitres));
    const SessionPreBoilFigures& f = figures_;
    PutText(C::WaterNeededSize,
            f.waterNeededComputable ? PreBoilFigureText("%0.2f", GallonsToDisplay(f.waterNeededGallons, live_))
                                    : kNoPreBoilFigure,
            u);
    ShowGravity(C::WaterNeededSg, C::WaterNeededPlato, f.waterNeededComputable, f.waterNeededPoints, u);
    return u;
}

FormUpdate SessionPreBoilForm::Clicked(int ctrl)
{
    if (ctrl == C::Recompute)
        return ShowFigures();
    return PreBoilForm::Clicked(ctrl);
}

void SessionPreBoilForm::Print(PrintState& print, PrinterChooser& printers)
{
    // Computes afresh instead of using figures_, so it prints the session as it stands when Print
    // is pressed.
    PrintSessionPreBoilCalculation(print, printers, recipe_, session_, results_, live_);
}

}  // namespace kettrel
