#include "mash/strike_water_form.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/numeric.h"
#include "mash/mash_arithmetic.h"
#include "mash/mash_fields.h"
#include "mash/simple_mash.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/mash_records.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/units.h"
#include "output/printing.h"

namespace kettrel {

namespace {

using C = StrikeWaterForm::Ctrl;

// Shown and printed where there is no strike temperature.
constexpr const char* kNoFigure = "N/A";

// 0.2 / r of the strike rule is 0 without grain: r has no upper bound.
float WaterToGrain(float waterQt, float grainLb)
{
    return waterQt / grainLb;
}

}  // namespace

int32_t PrintStrikeWaterCalculation(PrintState& print, PrinterChooser& printers, const LiveSettings& live,
                                    float desiredF, float grainTempF, float grainPounds, float waterQuarts,
                                    std::optional<float> strikeF, float thermalMass, bool sessionTitle)
{
    if (PrintBegin(print, printers) == 0)
        return 0;
    constexpr std::array<int32_t, 8> kColumns = {175, 255, 330, 415};
    constexpr std::array<int32_t, 8> kStrike = {365, 425};
    const double pounds = grainPounds;
    const double quarts = waterQuarts;
    const double kilograms = pounds * kGramsPerPound / 1000;
    const double litres = quarts / 4 * 3.7853;

    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0,
                       sessionTitle ? "Kettrel - Brewing Session Dough In Strike Water Calculation"
                                    : "Kettrel - Dough In Strike Water Calculation");
    for (const int line : {2, 3, 4})
        PrintSetHeaderLine(print, line, "");
    PrintSetFlag(print, 1);
    PrintLine(print, 1);
    PrintColumns(print, 4, kColumns, Format("Tun Thermal Mass:\t%0.3f", static_cast<double>(thermalMass)));
    PrintLine(print, 1);
    PrintColumns(print, 4, kColumns, Format("Total Grain:\t%0.2f\tLBS\t%0.2f\tkg", pounds, kilograms));
    if (live.professionalMode != 0)
        PrintColumns(print, 4, kColumns, Format("Total Water:\t%0.2f\tGAL\t%0.2f\tLiters", quarts / 4, litres));
    else
        PrintColumns(print, 4, kColumns, Format("Total Water:\t%0.2f\tQTS\t%0.2f\tLiters", quarts, litres));
    const bool grain = grainPounds > 0.0f;
    PrintColumns(print, 4, kColumns,
                 Format("Water/Grain Ratio:\t%0.2f\t\t%0.2f\t", grain ? quarts / pounds : 0.0,
                        grain ? litres / kilograms : 0.0));
    PrintColumns(print, 4, kColumns,
                 Format("Desired Mash Temp:\t%0.2f\tF\t%0.2f\tC", static_cast<double>(desiredF),
                        (static_cast<double>(desiredF) - 32) / 1.8));
    PrintColumns(print, 4, kColumns,
                 Format("Grain Temp:\t%0.2f\tF\t%0.2f\tC", static_cast<double>(grainTempF),
                        (static_cast<double>(grainTempF) - 32) / 1.8));
    PrintLine(print, 1);
    if (strikeF) {
        const double strike = *strikeF;
        PrintColumns(print, 2, kStrike,
                     Format("Initial Dough In Strike Water Temp Shoud Be\t%0.2f\tDegrees Fahrenheit", strike));
        PrintColumns(print, 2, kStrike, Format("\t%0.2f\tDegrees Celsius", (strike - 32) / 1.8));
    } else {
        PrintColumns(print, 2, kStrike,
                     Format("Initial Dough In Strike Water Temp Shoud Be\t%s\tDegrees Fahrenheit", kNoFigure));
        PrintColumns(print, 2, kStrike, Format("\t%s\tDegrees Celsius", kNoFigure));
    }
    PrintLine(print, 2);
    const double volume = MashVolume(grainPounds, waterQuarts, live);
    PrintColumns(print, 4, kColumns, Format("Total Mash Volume:\t%0.2f\tGAL\t%0.2f\tLiters", volume, volume * 3.7853));
    PrintLine(print, 1);
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
    return 1;
}

StrikeWaterForm::StrikeWaterForm(const SimpleMashSchedule& schedule, CurrentRecipe& recipe, const LiveSettings& live)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, C::Print}), schedule_(schedule), recipe_(recipe)
{
    const bool fahrenheit = live.fahrenheit != 0;
    AddField(MashTemperatureField(C::DesiredTemp, fahrenheit, 221, 4), desiredF_);
    AddField(MashTemperatureField(C::GrainTemp, fahrenheit, 221, 4), grainTempF_);
    for (const int ctrl : {C::GrainWeight, C::Water, C::ThermalMass, C::Strike})
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

FormUpdate StrikeWaterForm::Open()
{
    FormUpdate u;
    const LiveSettings& live = live_;
    const bool us = live.usFluidUnits != 0;
    const bool pro = live.professionalMode != 0;
    u.PutText(C::StrikeUnitLabel, live.fahrenheit != 0 ? "Degrees F" : "Degrees C");
    u.PutText(C::GrainLabel, us ? "Total Grain LBS" : "Total Grain kg");
    u.PutText(C::WaterLabel, us ? (pro ? "Total Water GAL" : "Total Water QTS") : "Total Water L");

    desiredF_ = TruncToInt32(FirstSimpleMashRestTemp(schedule_)).value_or(0);
    thermalMass_ = live.tunThermalMass;
    TotalMashGrainWeight(recipe_);
    grain_ = recipe_.mashedGrainWeight;
    water_ = recipe_.mash.doughInWater;
    ratio_ = WaterToGrain(water_, grain_);
    grainTempF_ = recipe_.mash.grainTemp;

    ShowField(C::DesiredTemp, u);
    ShowField(C::GrainTemp, u);
    ShowStrike(u);
    PutText(C::GrainWeight, FloatFieldText("%6.2f", us ? grain_ : GrainKilograms(grain_)), u);
    const float water = us ? (pro ? water_ / 4.0f : water_) : WaterLitres(water_);
    PutText(C::Water, FloatFieldText("%6.2f", water), u);
    PutText(C::ThermalMass, FloatFieldText("%5.2f", thermalMass_), u);
    return u;
}

void StrikeWaterForm::ShowStrike(FormUpdate& u)
{
    strike_ = StrikeTemperature(desiredF_, grainTempF_, ratio_, thermalMass_);
    if (!strike_) {
        PutText(C::Strike, kNoFigure, u);
        return;
    }
    const int32_t shown = live_.fahrenheit != 0 ? *strike_ : std::max(0, FahrenheitToMashCelsius(*strike_));
    PutText(C::Strike, IntFieldText("%d", shown), u);
}

void StrikeWaterForm::Changed(int, Cause, float, FormUpdate& u)
{
    ShowStrike(u);
}

FormUpdate StrikeWaterForm::Ok()
{
    recipe_.mash.grainTemp = grainTempF_;
    FormUpdate u;
    u.end = 1;
    return u;
}

void StrikeWaterForm::Print(PrintState& print, PrinterChooser& printers)
{
    std::optional<float> strike;
    if (strike_)
        strike = static_cast<float>(*strike_);
    PrintStrikeWaterCalculation(print, printers, live_, static_cast<float>(desiredF_),
                                static_cast<float>(grainTempF_), grain_, water_, strike, thermalMass_, true);
}

}  // namespace kettrel
