#include "recipe/pre_boil_form.h"

#include <array>
#include <cmath>
#include <string>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/units.h"
#include "output/printing.h"

namespace kettrel {

namespace {

using C = PreBoilForm::Ctrl;

// Shown where a figure does not exist.
constexpr const char* kNoFigure = "N/A";

bool Us(const LiveSettings& live)
{
    return live.usFluidUnits != 0;
}
bool Pro(const LiveSettings& live)
{
    return live.professionalMode != 0;
}

const char* VolumeUnit(const LiveSettings& live)
{
    return Us(live) ? (Pro(live) ? "bbl" : "Gal") : (Pro(live) ? "hl" : "L");
}

float EvaporationShown(const PreBoilFigures& f, const LiveSettings& live)
{
    return live.evaporationAsVolume != 0 ? GallonsToDisplay(f.evaporationRate, live) : f.evaporationRate;
}

// The SG and Plato columns of a gravity: "%0.3f\tSG\t%0.1f\tPlato" by the precisions.
std::string GravityColumns(float sg, const LiveSettings& live)
{
    return Format("%0.*f\tSG\t%0.*f\tPlato", SgDecimals(live), static_cast<double>(sg), PlatoDecimals(live),
                  static_cast<double>(SgToPlato(sg)));
}

}  // namespace

PreBoilFigures ComputePreBoil(CurrentRecipe& recipe, const LiveSettings& live, float evaporationRate)
{
    PreBoilFigures f;
    if (live.wortSizeEqualsBatchSize != 0) {
        f.endGallons = recipe.batchSize;
        f.endPoints = recipe.ogPoints;
    } else {
        f.endGallons = recipe.wortSize;
        f.endPoints = RecipeOriginalGravity(recipe, live, recipe.grainCount);
    }
    f.boilMinutes = recipe.boilMinutes;
    f.evaporationRate = evaporationRate;
    const double s = f.endGallons;
    const double hours = f.boilMinutes / 60.0;
    double p = 0.0;
    if (live.evaporationAsVolume != 0) {
        p = s + static_cast<double>(evaporationRate) * hours;
    } else {
        // A rate that boils off the whole volume (or more) leaves no size to
        // start from.
        const double kept = 1.0 - evaporationRate / 100.0 * hours;
        p = kept > 0.0 ? s / kept : NAN;
    }
    const auto preBoil = static_cast<float>(p);
    const float points = preBoil > 0.0f ? static_cast<float>(f.endPoints * s / preBoil) : f.endPoints;
    f.computable = std::isfinite(preBoil) && std::isfinite(points) && (preBoil > 0.0f || s == 0.0);
    if (f.computable) {
        f.preBoilGallons = preBoil;
        f.preBoilPoints = points;
    }
    return f;
}

int32_t PrintPreBoilCalculation(PrintState& print, PrinterChooser& printers, CurrentRecipe& recipe,
                                const LiveSettings& live, float evaporationRate)
{
    if (PrintBegin(print, printers) == 0)
        return 0;
    const PreBoilFigures f = ComputePreBoil(recipe, live, evaporationRate);
    constexpr std::array<int32_t, 8> kTwo = {175, 245};
    constexpr std::array<int32_t, 8> kFour = {175, 245, 325, 390};
    constexpr std::array<int32_t, 8> kSizeStops = {175, 245, 325, 400};
    const char* unit = VolumeUnit(live);

    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, "Kettrel Pre-Boil Calculator");
    PrintSetHeaderLine(print, 1, "");
    PrintSetHeaderLine(print, 3, "");
    PrintSetHeaderLine(print, 4, "");
    PrintLine(print, 1);
    PrintColumns(print, 1, {120}, "Recipe:\t" + std::string(TextOf(recipe.name)));
    PrintLine(print, 2);
    PrintColumns(print, 2, kTwo,
                 Format("End-Of-Boil Wort Size:\t%0.2f\t%s",
                        static_cast<double>(GallonsToDisplay(f.endGallons, live)), unit));
    PrintColumns(print, 4, kFour, "End-Of-Boil Gravity:\t" + GravityColumns(1.0f + f.endPoints / 1000.0f, live));
    PrintLine(print, 1);
    PrintColumns(print, 2, kTwo, Format("Boil Time:\t%0d\tMinutes", f.boilMinutes));
    const double rate = EvaporationShown(f, live);
    if (live.evaporationAsVolume == 0) {
        PrintColumns(print, 2, kTwo, Format("Evaporation Rate:\t%0.2f\t%c Per Hour", rate, '%'));
    } else {
        const char* per = Us(live) ? (Pro(live) ? "Barrels" : "Gallons") : (Pro(live) ? "hl" : "L");
        PrintColumns(print, 2, kTwo, Format("Evaporation Rate:\t%0.2f\t%s Per Hour", rate, per));
    }
    PrintLine(print, 1);
    if (f.computable) {
        PrintColumns(print, 2, kSizeStops,
                     Format("Pre-Boil Wort Size:\t%0.2f\t%s",
                            static_cast<double>(GallonsToDisplay(f.preBoilGallons, live)), unit));
        PrintColumns(print, 4, kFour,
                     "Pre-Boil Gravity:\t" + GravityColumns(1.0f + f.preBoilPoints / 1000.0f, live));
    } else {
        PrintColumns(print, 2, kSizeStops, Format("Pre-Boil Wort Size:\t%s\t%s", kNoFigure, unit));
        PrintColumns(print, 2, kTwo, Format("Pre-Boil Gravity:\t%s\tSG", kNoFigure));
    }
    PrintLine(print, 1);
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
    return 1;
}

PreBoilForm::PreBoilForm(CurrentRecipe& recipe, const LiveSettings& live, float evaporationRate)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, C::Print}),
      recipe_(recipe),
      evaporationRate_(evaporationRate)
{
    for (const int ctrl : {C::EndSize, C::EndSg, C::EndPlato, C::BoilTime, C::EvaporationRate, C::PreBoilSize,
                           C::PreBoilSg, C::PreBoilPlato})
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

FormUpdate PreBoilForm::Open()
{
    FormUpdate u;
    figures_ = ComputePreBoil(recipe_, live_, evaporationRate_);
    const PreBoilFigures& f = figures_;
    if (live_.evaporationAsVolume == 0)
        u.PutText(C::EvaporationUnitLabel, "% Per Hour");
    else
        u.PutText(C::EvaporationUnitLabel, Us(live_) ? (Pro(live_) ? "bbl Per Hour" : "Gal Per Hour")
                                                     : (Pro(live_) ? "hl Per Hour" : "L Per Hour"));
    u.PutText(C::EndSizeUnitLabel, VolumeUnit(live_));
    u.PutText(C::PreBoilSizeUnitLabel, VolumeUnit(live_));
    PutText(C::EndSize, FloatFieldText("%0.1f", GallonsToDisplay(f.endGallons, live_)), u);
    EditField field;
    const float endSg = 1.0f + f.endPoints / 1000.0f;
    SetFieldSg(field, endSg, 0, live_);
    PutText(C::EndSg, field.text, u);
    SetFieldPlato(field, SgToPlato(endSg), 0, live_);
    PutText(C::EndPlato, field.text, u);
    PutText(C::BoilTime, IntFieldText("%d", f.boilMinutes), u);
    PutText(C::EvaporationRate, FloatFieldText("%0.2f", EvaporationShown(f, live_)), u);
    if (!f.computable) {
        for (const int ctrl : {C::PreBoilSize, C::PreBoilSg, C::PreBoilPlato})
            PutText(ctrl, kNoFigure, u);
        return u;
    }
    PutText(C::PreBoilSize, FloatFieldText("%0.2f", GallonsToDisplay(f.preBoilGallons, live_)), u);
    const float preBoilSg = 1.0f + f.preBoilPoints / 1000.0f;
    SetFieldSg(field, preBoilSg, 0, live_);
    PutText(C::PreBoilSg, field.text, u);
    SetFieldPlato(field, SgToPlato(preBoilSg), 0, live_);
    PutText(C::PreBoilPlato, field.text, u);
    return u;
}

void PreBoilForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintPreBoilCalculation(print, printers, recipe_, live_, evaporationRate_);
}

}  // namespace kettrel
