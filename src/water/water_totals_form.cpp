/*
 * Computes how much of each salt goes into the mash and the sparge water from a water chemistry
 * work and two volumes, for two windows. The tool's constructor binds editable gallon and quart
 * fields to the work state's volumes, and Changed keeps each volume's two rows in step before
 * refilling the quantities. The session's constructor copies the session's water into its own
 * sessionVolumes_, shows them as text only, and on kSessionWaterNotice recomputes the session's
 * water and copies it again. Both hold the grams-or-ounces byte by reference, so a choice made
 * here is seen by its other holders.
 */
#include "water/water_totals_form.h"

#include <cstddef>

#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/numeric_fields.h"
#include "model/units.h"
#include "water/water_adjustment.h"

namespace kettrel {

namespace {

using C = WaterTotalsForm::Ctrl;

constexpr float kVolumeMax = 5000.0f;
constexpr const char* kVolumeFormat = "%4.2f";

// The common shape of the tool's four volume fields, shown with kVolumeFormat's two decimals; each
// row adds its own unit conversion.
FormField VolumeField(int ctrl)
{
    return NumberField(ctrl, 0.0f, kVolumeMax, 0.25f, kVolumeFormat).Floor(0.0f).Colours(kEditableEntryColours);
}

// The two windows' frames differ only in the help topic; the buttons are the same controls.
Form::Frame FrameOf(bool session)
{
    return Form::Frame{C::Ok, C::Cancel, C::Help,
                       session ? WaterTotalsForm::kSessionHelpTopic : WaterTotalsForm::kToolHelpTopic, C::Print};
}

}  // namespace

// Only the tool's constructor delegates here, with a null session, so session_ stays empty for it.
WaterTotalsForm::WaterTotalsForm(const WaterChemistry& work, WaterWorkVolumes& volumes, uint8_t& showGrams,
                                 const SessionWaterTotalsParts* session, const LiveSettings& live)
    : Form(live, FrameOf(session != nullptr)),
      work_(work),
      volumes_(volumes),
      showGrams_(showGrams)
{
    if (session != nullptr)
        session_.emplace(*session);
}

WaterTotalsForm::WaterTotalsForm(WaterWorkState& state, const LiveSettings& live)
    : WaterTotalsForm(state.work, state.volumes, state.showGrams, nullptr, live)
{
    const LiveSettings& l = live_;
    const auto firstRow = [&l](int ctrl) {
        // The first row shows stored gallons in the batch display unit and converts typed values
        // back to gallons.
        return VolumeField(ctrl).Converted([&l](float gallons) { return GallonsToDisplay(gallons, l); },
                                           [&l](float shown) { return DisplayToGallons(shown, l); });
    };
    const auto secondRow = [&l](int ctrl) {
        // The second row shows stored quarts as ShowWaterVolume's second value and converts typed
        // values back through WaterVolumeSecondToQuarts.
        return VolumeField(ctrl).Converted([&l](float quarts) { return ShowWaterVolume(0.0f, quarts, l).second; },
                                           [&l](float shown) { return WaterVolumeSecondToQuarts(shown, l); });
    };
    // These fields are bound to volumes_, which here refers to state.volumes, so typed volumes
    // stay in the program state after the window closes.
    AddField(firstRow(C::MashFirst), volumes_.mashGallons);
    AddField(secondRow(C::MashSecond), volumes_.mashQuarts);
    AddField(firstRow(C::SpargeFirst), volumes_.spargeGallons);
    AddField(secondRow(C::SpargeSecond), volumes_.spargeQuarts);
}

// Not delegating: the volumes live in this form, and a member may only be
// named once the form's own construction has begun.
WaterTotalsForm::WaterTotalsForm(const SessionWaterTotalsParts& session)
    : Form(session.live, FrameOf(true)),
      work_(session.session.waterWork),
      volumes_(sessionVolumes_),
      showGrams_(session.showGrams),
      session_(session)
{
    // Must run in the body: volumes_ refers to sessionVolumes_, which is filled here before Open
    // shows anything.
    TakeSessionVolumes();
}

void WaterTotalsForm::TakeSessionVolumes()
{
    const CurrentSession& session = session_->session;
    // Mash quarts are derived from the session's mash gallons, while sparge gallons and quarts are
    // taken from the session as stored.
    volumes_.mashGallons = session.mashWaterGallons;
    volumes_.mashQuarts = WaterGallonsToQuarts(session.mashWaterGallons);
    volumes_.spargeGallons = session.spargeGallons;
    volumes_.spargeQuarts = session.spargeQuarts;
}

FormUpdate WaterTotalsForm::Open()
{
    FormUpdate update;
    ShowUnits(update);
    ShowVolumes(update);
    FillQuantities(update);
    // Any value other than 1 is shown as ounces.
    update.Check(C::Grams, showGrams_ == 1);
    update.Check(C::Ounces, showGrams_ != 1);
    return update;
}

FormUpdate WaterTotalsForm::Clicked(int ctrl)
{
    FormUpdate update;
    switch (ctrl) {
    case C::Ounces:
    case C::Grams: {
        const uint8_t grams = ctrl == C::Grams ? 1 : 0;
        // Clicking the unit that is already checked returns an empty update and skips the refill.
        if (showGrams_ == grams)
            return update;
        showGrams_ = grams;
        update.Check(C::Grams, grams == 1);
        update.Check(C::Ounces, grams == 0);
        FillQuantities(update);
        return update;
    }
    // Ignored in the tool's window. In the session's, the session's sparge water and then its mash
    // water are computed again and written into the session itself, before being copied into
    // sessionVolumes_ and shown.
    case kSessionWaterNotice:
        if (!session_)
            return update;
        {
            const SessionWaterTotalsParts& s = *session_;
            TakeSessionSpargeWater(s.session);
            s.session.mashWaterGallons =
                SessionMashWaterGallons(s.recipe, s.session, s.mashWorkingCopy, s.recipe.mash.doughInWater);
        }
        TakeSessionVolumes();
        ShowVolumes(update);
        FillQuantities(update);
        return update;
    default:
        return Form::Clicked(ctrl);
    }
}

// Called after a bound volume took a new value: the other row of the same volume is recomputed
// from it and redisplayed, then the quantities follow; any other control returns without a refill.
void WaterTotalsForm::Changed(int ctrl, Cause, float, FormUpdate& update)
{
    switch (ctrl) {
    case C::MashFirst:
        volumes_.mashQuarts = WaterGallonsToQuarts(volumes_.mashGallons);
        ShowField(C::MashSecond, update);
        break;
    case C::MashSecond:
        volumes_.mashGallons = WaterQuartsToGallons(volumes_.mashQuarts);
        ShowField(C::MashFirst, update);
        break;
    case C::SpargeFirst:
        volumes_.spargeQuarts = WaterGallonsToQuarts(volumes_.spargeGallons);
        ShowField(C::SpargeSecond, update);
        break;
    case C::SpargeSecond:
        volumes_.spargeGallons = WaterQuartsToGallons(volumes_.spargeQuarts);
        ShowField(C::SpargeFirst, update);
        break;
    default:
        return;
    }
    FillQuantities(update);
}

void WaterTotalsForm::ShowUnits(FormUpdate& update)
{
    // Zero volumes are passed because only the unit names are used here.
    const WaterVolumeShown units = ShowWaterVolume(0.0f, 0.0f, live_);
    PutText(C::MashFirstLabel, units.firstUnit, update);
    PutText(C::MashSecondLabel, units.secondUnit, update);
    // The session's window labels both volumes with the mash labels.
    if (!session_) {
        PutText(C::SpargeFirstLabel, units.firstUnit, update);
        PutText(C::SpargeSecondLabel, units.secondUnit, update);
    }
}

// The tool's values come from its bound fields; the session's are converted here from
// sessionVolumes_ to display units and written as plain text.
void WaterTotalsForm::ShowVolumes(FormUpdate& update)
{
    if (!session_) {
        for (const int ctrl : {C::MashFirst, C::MashSecond, C::SpargeFirst, C::SpargeSecond})
            ShowField(ctrl, update);
        return;
    }
    const WaterVolumeShown mash = ShowWaterVolume(volumes_.mashGallons, volumes_.mashQuarts, live_);
    const WaterVolumeShown sparge = ShowWaterVolume(volumes_.spargeGallons, volumes_.spargeQuarts, live_);
    PutText(C::MashFirst, FloatFieldText(kVolumeFormat, mash.first), update);
    PutText(C::MashSecond, FloatFieldText(kVolumeFormat, mash.second), update);
    PutText(C::SpargeFirst, FloatFieldText(kVolumeFormat, sparge.first), update);
    PutText(C::SpargeSecond, FloatFieldText(kVolumeFormat, sparge.second), update);
}

// Only gallons enter the quantities; ounces when showGrams_ is 0. Salt i goes to
// kMashQuantities[i] and kSpargeQuantities[i], so SaltQuantities' order must match those arrays.
void WaterTotalsForm::FillQuantities(FormUpdate& update)
{
    const bool ounces = showGrams_ == 0;
    const auto mash = SaltQuantities(work_, volumes_.mashGallons, ounces);
    const auto sparge = SaltQuantities(work_, volumes_.spargeGallons, ounces);
    for (std::size_t i = 0; i < mash.size(); ++i) {
        PutText(kMashQuantities[i], FloatFieldText("%4.2f", mash[i]), update);
        PutText(kSpargeQuantities[i], FloatFieldText("%4.2f", sparge[i]), update);
    }
}

// The tool prints from its whole volume record; the session prints from its mash gallons and the
// session itself.
void WaterTotalsForm::Print(PrintState& print, PrinterChooser& printers)
{
    const bool ounces = showGrams_ == 0;
    if (!session_) {
        PrintWaterAdjustment(print, printers, work_, volumes_, ounces, live_);
        return;
    }
    PrintSessionWaterAdjustment(print, printers, work_, volumes_.mashGallons, session_->session, ounces, live_);
}

}  // namespace kettrel
