/*
 * Drives the yeast and water page: it shows the recipe's yeast and water as read-only displays and
 * replaces either one with a record picked through the ports. Open snapshots both records and
 * clears the water-picked flag, so it must run before Cancel can restore anything. A pick writes
 * straight into the shared CurrentRecipe. Cancel restores both snapshots and, when a water was
 * picked, tells the ports the water changed again. The close box ends the page without restoring.
 * The free heading helpers are also used by other pages that show the recipe's yeast.
 */
#include "recipe/yeast_water_page_form.h"

#include <string>
#include <utility>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/numeric_fields.h"
#include "recipe/style_guideline.h"

namespace kettrel {

namespace {

using C = YeastWaterPageForm::Ctrl;

// Pairs each radio with the value of the record field it stands for; for example, a yeast type of
// 1 means Lager.
constexpr RadioChoice kYeastTypes[] = {
    {C::AleYeast, 0}, {C::LagerYeast, 1}, {C::WineYeast, 2}, {C::ChampagneYeast, 3}};
constexpr RadioChoice kPackages[] = {{C::Dry, 0}, {C::Liquid, 1}, {C::Agar, 2}};
constexpr RadioChoice kFlocculations[] = {
    {C::HighFlocculation, 0}, {C::MediumFlocculation, 1}, {C::LowFlocculation, 2}};

// Registered in the constructor with non-editable colours; nothing on the page takes typed input.
constexpr int kTextDisplays[] = {C::Name, C::YeastLab, C::YeastName, C::Catalogue, C::WaterName};
constexpr int kNumberDisplays[] = {C::TemperatureF, C::TemperatureC, C::AttenuationLow, C::AttenuationHigh,
                                   C::Calcium,      C::Magnesium,    C::Sodium,         C::Sulfate,
                                   C::Chloride,     C::Bicarbonate,  C::Ph};

}  // namespace

bool HasYeast(const YeastRecord& yeast)
{
    // Any one of the three texts being non-empty counts as a yeast. A temperature or attenuation
    // alone does not.
    return !TextOf(yeast.name).empty() || !TextOf(yeast.lab).empty() || !TextOf(yeast.catalogNumber).empty();
}

std::vector<FormUpdate::Text> YeastTexts(const YeastRecord& yeast)
{
    // Fahrenheit to Celsius, computed in double: 68 F gives (68 - 32) / 1.8 = 20 C.
    const auto celsius = static_cast<float>((static_cast<double>(yeast.optimumTemp) - 32.0) / 1.8);
    return {{C::YeastName, std::string(TextOf(yeast.name))},
            {C::YeastLab, std::string(TextOf(yeast.lab))},
            {C::Catalogue, std::string(TextOf(yeast.catalogNumber))},
            {C::TemperatureF, FloatFieldText("%5.2f", yeast.optimumTemp)},
            {C::TemperatureC, FloatFieldText("%5.2f", celsius)},
            {C::AttenuationHigh, IntFieldText("%d", yeast.attenuationHigh)},
            {C::AttenuationLow, IntFieldText("%d", yeast.attenuationLow)}};
}

// Only the style's category and name boxes are written, plus the type radios, each set or cleared.
// An unnamed yeast leaves the yeast boxes untouched.
void ShowRecipeYeastHeading(const CurrentRecipe& recipe, const LiveSettings& live, FormUpdate& u)
{
    u.PutText(C::Name, std::string(TextOf(recipe.name)));
    const StyleGuidelineTexts style = StyleShow(recipe.style, live);
    u.PutText(kStyleCategoryId, style.category);
    u.PutText(kStyleNameId, style.name);
    for (const int radio : kStyleTypeRadioIds)
        u.Check(radio, radio == style.checkedRadio);
    if (HasYeast(recipe.yeast)) {
        for (FormUpdate::Text& t : YeastTexts(recipe.yeast))
            u.PutText(t.ctrl, std::move(t.text));
    }
}

// The frame names the OK, Cancel and Help controls and the help topic. Each display gets colours
// for its kind, and the two style boxes get the guideline colours.
YeastWaterPageForm::YeastWaterPageForm(CurrentRecipe& recipe, const LiveSettings& live, YeastWaterPagePorts& ports)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, 0}), recipe_(recipe), ports_(ports)
{
    for (const int ctrl : kTextDisplays)
        AddText(TextField(ctrl, 0).Colours(kNonEditableTextColours));
    for (const int ctrl : kNumberDisplays)
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
    AddText(TextField(kStyleCategoryId, 0).Colours(kStyleGuidelinesColours));
    AddText(TextField(kStyleNameId, 0).Colours(kStyleGuidelinesColours));
}

FormUpdate YeastWaterPageForm::Open()
{
    FormUpdate u;
    // The snapshots are retaken on every Open, so Cancel restores the state at the latest opening,
    // not at construction.
    yeastBackup_ = recipe_.yeast;
    waterBackup_ = recipe_.water;
    waterPicked_ = false;
    ShowRecipeYeastHeading(recipe_, live_, u);
    // The radios are set only for a named yeast, the same test the heading helper uses for the
    // texts.
    if (HasYeast(recipe_.yeast))
        ShowYeastChoices(u);
    // Opening shows the ions and pH with no field width, while a pick uses the padded %4.1f and
    // %4.2f formats.
    ShowWater("%0.1f", "%0.2f", u);
    return u;
}

FormUpdate YeastWaterPageForm::Clicked(int ctrl)
{
    FormUpdate u;
    if (ctrl == C::CloseBox) {
        // The picks stay.
        u.end = 0;
        return u;
    }
    if (ctrl == C::PickYeast) {
        YeastRecord picked{};
        // A declined pick leaves the recipe and the shown values as they were.
        if (ports_.PickYeast(picked)) {
            recipe_.yeast = picked;
            ShowYeast(u);
        }
    } else if (ctrl == C::PickWater) {
        WaterProfileRecord picked{};
        if (ports_.PickWater(picked)) {
            recipe_.water = picked;
            // Remembered so Cancel knows whether the restored water must be announced.
            waterPicked_ = true;
            ShowWater("%4.1f", "%4.2f", u);
            // The notice goes out at the pick, not at OK.
            ports_.WaterChanged();
        }
    }
    return u;
}

void YeastWaterPageForm::ShowYeast(FormUpdate& u)
{
    // Rewrites every yeast text and radio, so nothing of the previous yeast remains on the page.
    for (FormUpdate::Text& t : YeastTexts(recipe_.yeast))
        PutText(t.ctrl, std::move(t.text), u);
    ShowYeastChoices(u);
}

void YeastWaterPageForm::ShowYeastChoices(FormUpdate& u)
{
    const YeastRecord& yeast = recipe_.yeast;
    CheckChoice(u, kYeastTypes, yeast.type);
    CheckChoice(u, kPackages, yeast.package);
    CheckChoice(u, kFlocculations, yeast.flocculation);
}

void YeastWaterPageForm::ShowWater(const char* ionFormat, const char* phFormat, FormUpdate& u)
{
    const WaterProfileRecord& water = recipe_.water;
    PutText(C::WaterName, std::string(TextOf(water.name)), u);
    const struct {
        int ctrl;
        float value;
    } ions[] = {{C::Calcium, water.calcium}, {C::Magnesium, water.magnesium}, {C::Sodium, water.sodium},
                {C::Sulfate, water.sulfate}, {C::Chloride, water.chloride},   {C::Bicarbonate, water.bicarbonate}};
    for (const auto& ion : ions)
        PutText(ion.ctrl, FloatFieldText(ionFormat, ion.value), u);
    PutText(C::Ph, FloatFieldText(phFormat, water.ph), u);
}

FormUpdate YeastWaterPageForm::Cancel()
{
    // Both records are restored even if only one or neither was picked; all picks since Open are
    // undone together.
    recipe_.yeast = yeastBackup_;
    recipe_.water = waterBackup_;
    // Without a water pick the recipe's water is unchanged, so no notice is sent.
    if (waterPicked_)
        ports_.WaterChanged();
    FormUpdate u;
    u.end = 0;
    return u;
}

}  // namespace kettrel
