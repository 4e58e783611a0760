/*
 * Computes diluted, concentrated and blended wort gravities by mass balance. Each wort becomes a
 * mass of extract and water through Plato; the masses are combined, and the resulting Plato is
 * converted back to gravity. The rest builds the volume and gravity fields, display strings,
 * labels and print lines that the dilution and boil-off calculators share. Volumes switch to
 * barrels and hectolitres in professional mode. It also reports whether the defaults were saved.
 */
#include "calculators/dilution.h"

#include "base/numeric.h"
#include "base/prompts.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"

namespace kettrel {

namespace {

constexpr double kLitresPerGallon = 3.7853;
// Kilograms per litre of water; multiplied by the gravity, it gives the wort's density.
constexpr double kKilogramsPerLitre = 0.998203;
constexpr float kGallonsPerBarrel = 31.0f;
constexpr float kLitresPerHectolitre = 100.0f;
// Upper bound of every volume field, whatever the unit shown.
constexpr float kLargestVolume = 50000.0f;
constexpr const char* kVolumeFormat = "%6.2f";

// A wort's mass in kilograms, its extract and its water; each step in
// double precision, kept as single.
struct WortMass {
    float plato;
    float mass;
    float extract;
    float water;
};

// Mass is gallons × 3.7853 × 0.998203 × sg. For example, 5 gallons at 1.050 weigh about 19.84 kg,
// and at 12.5 Plato about 2.48 kg of that is extract.
WortMass MassOf(float sg, float gallons)
{
    WortMass w{};
    w.plato = SgToPlato(sg);
    w.mass = static_cast<float>(gallons * kLitresPerGallon * kKilogramsPerLitre * sg);
    w.extract = static_cast<float>(static_cast<double>(w.mass) * w.plato / 100);
    w.water = static_cast<float>(static_cast<double>(w.mass) - w.extract);
    return w;
}

bool Professional(const LiveSettings& live)
{
    return live.professionalMode != 0;
}

// In professional mode the field shows stored / factor and stores shown × factor; otherwise the
// field is returned unchanged.
FormField InProfessionalUnits(FormField field, float factor, const LiveSettings& live)
{
    if (!Professional(live))
        return field;
    return field.Converted([factor](float v) { return v / factor; }, [factor](float v) { return v * factor; });
}

// Every volume field reads up to eight characters and steps down no further than 0.
FormField Volume(FormField field)
{
    return field.ReadLength(8).Floor(0.0f).Colours(kEditableEntryColours);
}

}  // namespace

// The extract stays the same and only the total mass changes. Adding 1 gallon (3.78 kg) of water
// to 19.84 kg holding 2.48 kg of extract gives 2.48 × 100 / 23.62, about 10.5 Plato. A negative
// amount shrinks the divisor, which concentrates the wort. When the wort's water and the added
// water sum to exactly zero, the wort's own Plato is kept.
float DiluteWithWater(float sg, float wortGallons, float waterGallons)
{
    const WortMass w = MassOf(sg, wortGallons);
    const auto waterMass = static_cast<float>(waterGallons * kLitresPerGallon * kKilogramsPerLitre);
    float plato = w.plato;
    if (static_cast<double>(w.water) + waterMass != 0)
        plato = static_cast<float>(static_cast<double>(w.extract) * 100 /
                                   (static_cast<double>(w.mass) + waterMass));
    return PlatoToSg(plato);
}

// The blend's Plato is total extract over total extract plus total water: equal masses at 10 and
// 20 Plato give 0.3 / 2.0, which is 15 Plato. With no water at all, Plato 0 is converted.
float BlendWorts(float firstSg, float secondSg, float firstGallons, float secondGallons)
{
    const WortMass a = MassOf(firstSg, firstGallons);
    const WortMass b = MassOf(secondSg, secondGallons);
    float plato = 0.0f;
    const double water = static_cast<double>(a.water) + b.water;
    if (water != 0) {
        const double extract = static_cast<double>(a.extract) + b.extract;
        plato = static_cast<float>(100 * extract / (water + extract));
    }
    return PlatoToSg(plato);
}

float LitresOfGallons(float gallons)
{
    return static_cast<float>(gallons * kLitresPerGallon);
}

// Same conversion as Gallons in the carbonation form: 33.8148 fluid ounces per litre over 128 per
// gallon.
float GallonsOfLitres(float litres)
{
    return static_cast<float>(static_cast<double>(litres) * 33.8148 / 128);
}

// In professional mode the field shows barrels of 31 gallons.
FormField GallonsField(int ctrl, const LiveSettings& live)
{
    return InProfessionalUnits(Volume(NumberField(ctrl, 0.0f, kLargestVolume, 0.25f, kVolumeFormat)),
                               kGallonsPerBarrel, live);
}

// In professional mode the field shows hectolitres of 100 litres.
FormField LitresField(int ctrl, const LiveSettings& live)
{
    return InProfessionalUnits(Volume(NumberField(ctrl, 0.0f, kLargestVolume, 0.25f, kVolumeFormat)),
                               kLitresPerHectolitre, live);
}

FormField SignedGallonsField(int ctrl, const LiveSettings& live)
{
    return InProfessionalUnits(Volume(SignedNumberField(ctrl, 0.0f, kLargestVolume, 0.25f, kVolumeFormat)),
                               kGallonsPerBarrel, live);
}

// Five characters are read; stepping stops at 1.0.
FormField SgField(int ctrl)
{
    return GravityField(ctrl, 1.0f, 5.0f, 0.001f, 5).ReadLength(5).Floor(1.0f).Colours(kEditableEntryColours);
}

FormField SgPlatoField(int ctrl)
{
    return PlatoField(ctrl, 1.0f, 100.0f, 0.1f, 6).ReadLength(5).Floor(1.0f).Colours(kEditableEntryColours);
}

// 62 gallons in professional mode shows as "  2.00", padded to six characters.
std::string ShownGallons(float gallons, const LiveSettings& live)
{
    return FloatFieldText(kVolumeFormat, Professional(live) ? gallons / kGallonsPerBarrel : gallons);
}

std::string ShownLitres(float litres, const LiveSettings& live)
{
    return FloatFieldText(kVolumeFormat, Professional(live) ? litres / kLitresPerHectolitre : litres);
}

// Formats through a scratch EditField, so a result reads exactly as a five-character gravity input
// would under the same settings.
std::string ShownSg(float sg, const LiveSettings& live)
{
    EditField field;
    SetFieldSg(field, sg, 5, live);
    return field.text;
}

// As ShownSg, with the six-character Plato formatting.
std::string ShownPlato(float plato, const LiveSettings& live)
{
    EditField field;
    SetFieldPlato(field, plato, 6, live);
    return field.text;
}

std::string VolumeUnitLabel(const char* text, const LiveSettings& live)
{
    return std::string(text) + (Professional(live) ? " (BBL)" : " (GAL)");
}

std::string VolumeLabel(const char* text, const LiveSettings& live)
{
    return VolumeUnitLabel(text, live) + ":";
}

const char* LitresLabel(const LiveSettings& live)
{
    return Professional(live) ? "Hectoliters:" : "Liters:";
}

// Both figures are divided for professional mode, so the caller always passes gallons and litres.
std::string VolumePrintLine(const std::string& label, float gallons, float litres, const LiveSettings& live)
{
    if (Professional(live))
        return Format("%s:\t%0.2f\tHectoliters:\t%0.2f", label.c_str(),
                      static_cast<double>(gallons / kGallonsPerBarrel),
                      static_cast<double>(litres / kLitresPerHectolitre));
    return Format("%s:\t%0.2f\tLiters:\t%0.2f", label.c_str(), static_cast<double>(gallons),
                  static_cast<double>(litres));
}

// Plato is derived here from the gravity, and each figure uses its own precision from the
// settings.
std::string GravityPrintLine(const char* label, float sg, const LiveSettings& live)
{
    return Format("%s:\t%0.*f\tPlato:\t%0.*f", label, SgDecimals(live), static_cast<double>(sg), PlatoDecimals(live),
                  static_cast<double>(SgToPlato(sg)));
}

// The path appears only in the failure message, where it shows which file could not be written.
void ReportDefaultsSaved(Prompts& prompts, bool saved, const std::string& path)
{
    if (saved)
        prompts.Message("Current Values Saved As Default!", "Kettrel", MessageButtons::Ok, MessageIcon::Information);
    else
        prompts.Message("The current values could not be saved as default:\n\n" + path +
                            "\n\nThe file could not be written; the defaults saved before are unchanged.",
                        "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace kettrel
