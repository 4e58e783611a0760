#pragma once
// The two small calculators of the bottling page, without their windows: the
// priming sugar that carbonates one packaging line naturally, and the
// pressure that carbonates it by force. Each is modal over the page, reads
// the line's figures from a CarbonationRequest and on OK hands its result
// back in it. The arithmetic is model/carbonation.h; the page keeps its
// figures in single precision and counts 28.35 grams to the ounce.

#include <cstdint>

#include "model/form.h"

namespace kettrel {

// What the page hands a calculator, and what it hands back.
struct CarbonationRequest {
    // The natural calculator: the fermentation temperature; the forced
    // calculator: the line's temperature while forcing. Degrees F.
    float temperatureF = 0;
    float beerGallons = 0;
    float co2Volumes = 0;
    uint8_t primingKind = 0;  // 0 corn sugar, 1 DME, 2 other
    // Results: ounces of corn sugar (before any DME factor), and psi.
    float sugarOunces = 0;
    float pressurePsi = 0;
};

inline constexpr uint8_t kLinePrimingCornSugar = 0;
inline constexpr uint8_t kLinePrimingDme = 1;
inline constexpr uint8_t kLinePrimingOther = 2;

// Corn sugar for the request's beer, CO2 level and fermentation temperature.
// Negative when the beer already holds more than the level asked for.
struct PrimingAmounts {
    float grams = 0;
    float ounces = 0;
    float pounds = 0;
    float kilograms = 0;
};
PrimingAmounts BottlingPrimingAmounts(const CarbonationRequest& request);

// The forcing pressure for the request's temperature and CO2 level.
struct ForcingPressure {
    float psi = 0;
    float kilopascals = 0;
};
ForcingPressure BottlingForcingPressure(const CarbonationRequest& request);

class NaturalCarbonationForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Heading = 1316;
        static constexpr int Ounces = 1108;
        static constexpr int Grams = 3418;
        static constexpr int Pounds = 3423;
        static constexpr int Kilograms = 3424;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
    };
    static constexpr const char* kCaption = "Brewing Session - Natural Carbonation Calculator";

    NaturalCarbonationForm(CarbonationRequest& request, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Ok() override;

private:
    CarbonationRequest& request_;
    PrimingAmounts amounts_;
};

class ForcedCarbonationForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Psi = 1109;
        static constexpr int Kilopascals = 1110;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
    };
    static constexpr const char* kCaption = "Brewing Session - Forced Carbonation Calculator";

    ForcedCarbonationForm(CarbonationRequest& request, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Ok() override;

private:
    CarbonationRequest& request_;
    ForcingPressure pressure_;
};

}  // namespace kettrel
