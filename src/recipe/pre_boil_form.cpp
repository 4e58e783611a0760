#include "recipe/pre_boil_form.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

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

// The recipe's calculator writes the hectolitre "hl".
constexpr const char* kHectolitres = "hl";

bool Us(const LiveSettings& live)
{
    return live.usFluidUnits != 0;
}
bool Pro(const LiveSettings& live)
{
    return live.professionalMode != 0;
}

float EvaporationShown(const PreBoilFigures& f, const LiveSettings& live)
{
    return live.evaporationAsVolume != 0 ? GallonsToDisplay(f.evaporationRate, live) : f.evaporationRate;
}

}  // namespace

const char* PreBoilVolumeUnit(const LiveSettings& live, const char* hectolitres)
{
    return Us(live) ? (Pro(live) ? "bbl" : "Gal") : (Pro(live) ? hectolitres : "L");
}

std::string PreBoilFigureText(const char* format, float shown)
{
    return std::isfinite(shown) ? FloatFieldText(format, shown) : std::string(kNoPreBoilFigure);
}

PreBoilGravityTexts PreBoilGravityTextsOf(bool exists, float points, const LiveSettings& live)
{
    const float sg = 1.0f + points / 1000.0f;
    if (!exists || !std::isfinite(sg))
        return {kNoPreBoilFigure, kNoPreBoilFigure};
    return {SgFieldText(sg, 0, live), PlatoFieldText(SgToPlato(sg), 0, live)};
}

std::string PreBoilSizeLine(const char* label, bool exists, float gallons, const LiveSettings& live,
                            const char* hectolitres)
{
    const std::string size = exists ? PreBoilFigureText("%0.2f", GallonsToDisplay(gallons, live)) : kNoPreBoilFigure;
    return std::string(label) + ":\t" + size + "\t" + PreBoilVolumeUnit(live, hectolitres);
}

std::string PreBoilGravityLine(const char* label, bool exists, float points, const LiveSettings& live)
{
    const float sg = 1.0f + points / 1000.0f;
    if (!exists || !std::isfinite(sg))
        return Format("%s:\t%s\tSG", label, kNoPreBoilFigure);
    return Format("%s:\t%0.*f\tSG\t%0.*f\tPlato", label, SgDecimals(live), static_cast<double>(sg),
                  PlatoDecimals(live), static_cast<double>(SgToPlato(sg)));
}

std::string PreBoilEvaporationLine(const PreBoilFigures& f, const LiveSettings& live, const char* hectolitres)
{
    const std::string rate = PreBoilFigureText("%0.2f", EvaporationShown(f, live));
    if (live.evaporationAsVolume == 0)
        return "Evaporation Rate:\t" + rate + "\t% Per Hour";
    const char* per = Us(live) ? (Pro(live) ? "Barrels" : "Gallons") : (Pro(live) ? hectolitres : "L");
    return "Evaporation Rate:\t" + rate + "\t" + per + " Per Hour";
}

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

void PreBoilStartDocument(PrintState& print)
{
    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, "Kettrel Pre-Boil Calculator");
    PrintSetHeaderLine(print, 1, "");
    PrintSetHeaderLine(print, 3, "");
    PrintSetHeaderLine(print, 4, "");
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

    PreBoilStartDocument(print);
    PrintLine(print, 1);
    PrintColumns(print, 1, {120}, "Recipe:\t" + std::string(TextOf(recipe.name)));
    PrintLine(print, 2);
    PrintColumns(print, 2, kTwo, PreBoilSizeLine("End-Of-Boil Wort Size", true, f.endGallons, live, kHectolitres));
    PrintColumns(print, 4, kFour, PreBoilGravityLine("End-Of-Boil Gravity", true, f.endPoints, live));
    PrintLine(print, 1);
    PrintColumns(print, 2, kTwo, Format("Boil Time:\t%0d\tMinutes", f.boilMinutes));
    PrintColumns(print, 2, kTwo, PreBoilEvaporationLine(f, live, kHectolitres));
    PrintLine(print, 1);
    PrintColumns(print, 2, kSizeStops,
                 PreBoilSizeLine("Pre-Boil Wort Size", f.computable, f.preBoilGallons, live, kHectolitres));
    PrintColumns(print, 4, kFour, PreBoilGravityLine("Pre-Boil Gravity", f.computable, f.preBoilPoints, live));
    PrintLine(print, 1);
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
    return 1;
}

PreBoilForm::PreBoilForm(CurrentRecipe& recipe, const LiveSettings& live, float evaporationRate)
    : PreBoilForm(recipe, live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, C::Print}, kHectolitres)
{
    evaporationRate_ = evaporationRate;
}

PreBoilForm::PreBoilForm(CurrentRecipe& recipe, const LiveSettings& live, Frame frame, const char* hectolitres)
    : Form(live, frame),
      recipe_(recipe),
      hectolitres_(hectolitres)
{
    for (const int ctrl : {C::EndSize, C::EndSg, C::EndPlato, C::BoilTime, C::EvaporationRate, C::PreBoilSize,
                           C::PreBoilSg, C::PreBoilPlato})
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

FormUpdate PreBoilForm::Open()
{
    FormUpdate u;
    ShowPreBoilFigures(ComputePreBoil(recipe_, live_, evaporationRate_), u);
    return u;
}

void PreBoilForm::ShowPreBoilFigures(const PreBoilFigures& shown, FormUpdate& u)
{
    figures_ = shown;
    const PreBoilFigures& f = figures_;
    const char* unit = PreBoilVolumeUnit(live_, hectolitres_);
    if (live_.evaporationAsVolume == 0)
        u.PutText(C::EvaporationUnitLabel, "% Per Hour");
    else
        u.PutText(C::EvaporationUnitLabel, std::string(unit) + " Per Hour");
    u.PutText(C::EndSizeUnitLabel, unit);
    u.PutText(C::PreBoilSizeUnitLabel, unit);
    PutText(C::EndSize, PreBoilFigureText("%0.1f", GallonsToDisplay(f.endGallons, live_)), u);
    ShowGravity(C::EndSg, C::EndPlato, true, f.endPoints, u);
    PutText(C::BoilTime, IntFieldText("%d", f.boilMinutes), u);
    PutText(C::EvaporationRate, PreBoilFigureText("%0.2f", EvaporationShown(f, live_)), u);
    PutText(C::PreBoilSize,
            f.computable ? PreBoilFigureText("%0.2f", GallonsToDisplay(f.preBoilGallons, live_)) : kNoPreBoilFigure,
            u);
    ShowGravity(C::PreBoilSg, C::PreBoilPlato, f.computable, f.preBoilPoints, u);
}

void PreBoilForm::ShowGravity(int sgCtrl, int platoCtrl, bool exists, float points, FormUpdate& u)
{
    PreBoilGravityTexts texts = PreBoilGravityTextsOf(exists, points, live_);
    PutText(sgCtrl, std::move(texts.sg), u);
    PutText(platoCtrl, std::move(texts.plato), u);
}

void PreBoilForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintPreBoilCalculation(print, printers, recipe_, live_, evaporationRate_);
}

}  // namespace kettrel
