/*
 * Turns a carbonation request into priming-sugar amounts or a forcing pressure, and shows them in
 * read-only fields of the two calculator forms. Each form works out its figures once in Open and
 * keeps them in a member. Ok then hands back what was worked out, in the request: corn-sugar
 * ounces before any DME factor, or psi. Open must therefore run before Ok, or Ok hands back zeros.
 */
#include "session/bottling_carbonation_form.h"

#include "model/carbonation.h"
#include "model/numeric_fields.h"
#include "model/settings.h"

namespace kettrel {

namespace {

// Every figure is six wide with two decimals, so 3.5 shows as "  3.50".
constexpr const char* kFigure = "%6.2f";
constexpr float kGramsPerOunce = 28.35f;

}  // namespace

PrimingAmounts BottlingPrimingAmounts(const CarbonationRequest& request)
{
    PrimingAmounts a;
    // The model works in double, and the float grams are the base for every other unit. For
    // example, 99.225 g gives 3.5 oz, 0.21875 lb and 0.099225 kg.
    a.grams = static_cast<float>(PrimingSugarGrams(request.beerGallons, request.temperatureF, request.co2Volumes));
    a.ounces = a.grams / kGramsPerOunce;
    a.pounds = a.ounces / 16.0f;
    a.kilograms = a.grams / 1000.0f;
    return a;
}

ForcingPressure BottlingForcingPressure(const CarbonationRequest& request)
{
    ForcingPressure p;
    p.psi = static_cast<float>(ForceCarbonationPsi(request.temperatureF, request.co2Volumes));
    // The kilopascals are worked out in double from the float psi and then narrowed again.
    p.kilopascals = static_cast<float>(static_cast<double>(p.psi) * kKilopascalsPerPsi);
    return p;
}

// ---------------------------------------------------------------- natural

NaturalCarbonationForm::NaturalCarbonationForm(CarbonationRequest& request, const LiveSettings& live)
    : Form(live, Frame{Ctrl::Ok, Ctrl::Cancel, 0, 0, 0}), request_(request)
{
    // The four amount fields are display-only and bound to no stored value.
    for (const int ctrl : {Ctrl::Ounces, Ctrl::Grams, Ctrl::Pounds, Ctrl::Kilograms})
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

FormUpdate NaturalCarbonationForm::Open()
{
    const bool dme = request_.primingKind == kLinePrimingDme;
    amounts_ = BottlingPrimingAmounts(request_);
    // The amounts are corn sugar; dry malt extract takes the brewer's factor.
    const float factor = dme ? live_.dmeScalar : 1.0f;
    FormUpdate u;
    u.PutText(Ctrl::Heading, dme ? "You Will Need The Following Amount Of DME:"
                                 : "You Will Need The Following Amount Of Priming Sugar:");
    // The DME factor scales only what is shown here.
    PutText(Ctrl::Ounces, FloatFieldText(kFigure, amounts_.ounces * factor), u);
    PutText(Ctrl::Grams, FloatFieldText(kFigure, amounts_.grams * factor), u);
    PutText(Ctrl::Pounds, FloatFieldText(kFigure, amounts_.pounds * factor), u);
    PutText(Ctrl::Kilograms, FloatFieldText(kFigure, amounts_.kilograms * factor), u);
    return u;
}

FormUpdate NaturalCarbonationForm::Ok()
{
    // Stores the unscaled corn-sugar ounces even for DME. The bottling page applies the DME factor
    // itself when it takes the result, so scaling here would apply it twice.
    request_.sugarOunces = amounts_.ounces;
    FormUpdate u;
    // End code 1 is what the dialog runner reads as OK.
    u.end = 1;
    return u;
}

// ---------------------------------------------------------------- forced

ForcedCarbonationForm::ForcedCarbonationForm(CarbonationRequest& request, const LiveSettings& live)
    : Form(live, Frame{Ctrl::Ok, Ctrl::Cancel, 0, 0, 0}), request_(request)
{
    for (const int ctrl : {Ctrl::Psi, Ctrl::Kilopascals})
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

FormUpdate ForcedCarbonationForm::Open()
{
    pressure_ = BottlingForcingPressure(request_);
    FormUpdate u;
    PutText(Ctrl::Psi, FloatFieldText(kFigure, pressure_.psi), u);
    PutText(Ctrl::Kilopascals, FloatFieldText(kFigure, pressure_.kilopascals), u);
    return u;
}

FormUpdate ForcedCarbonationForm::Ok()
{
    request_.pressurePsi = pressure_.psi;
    FormUpdate u;
    u.end = 1;
    return u;
}

}  // namespace kettrel
