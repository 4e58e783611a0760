#pragma once
// The recipe's yeast and water page without its window: the recipe's yeast
// and brewing water, each replaced by a pick from its database. A pick
// changes the recipe at once; Cancel (and Escape) put both back as they were
// when the page opened; OK and the close box keep them. Every value shown is
// a display: nothing is typed in.

#include <cstdint>
#include <vector>

#include "model/form.h"
#include "model/ingredient_records.h"

namespace kettrel {

struct CurrentRecipe;

// Whether a recipe's yeast is named: a name, a laboratory or a catalogue
// number.
bool HasYeast(const YeastRecord& yeast);
// The yeast's texts as the pages show them: name, laboratory, catalogue
// number, optimum temperature in F and C, and the attenuation range.
std::vector<FormUpdate::Text> YeastTexts(const YeastRecord& yeast);
// The heading of the pages that show the recipe's yeast: the recipe's name
// (8048), style and style type, and the yeast's texts when it is named.
void ShowRecipeYeastHeading(const CurrentRecipe& recipe, const LiveSettings& live, FormUpdate& update);

// What the page asks of its window: the pick dialogs, true when a record
// was picked into `picked`.
class YeastWaterPagePorts {
public:
    virtual bool PickYeast(YeastRecord& picked) = 0;
    virtual bool PickWater(WaterProfileRecord& picked) = 0;
    // The recipe's water changed: picked, or put back by Cancel after a
    // pick. A brewing session's water page takes it.
    virtual void WaterChanged() = 0;

protected:
    ~YeastWaterPagePorts() = default;
};

class YeastWaterPageForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Name = 8048;
        static constexpr int PickYeast = 8101;
        static constexpr int YeastLab = 5109;
        static constexpr int YeastName = 5108;
        static constexpr int Catalogue = 5107;
        static constexpr int AleYeast = 5106;
        static constexpr int LagerYeast = 5105;
        static constexpr int WineYeast = 5119;
        static constexpr int ChampagneYeast = 5120;
        static constexpr int Dry = 5104;
        static constexpr int Liquid = 5103;
        static constexpr int Agar = 5102;
        static constexpr int HighFlocculation = 5110;
        static constexpr int MediumFlocculation = 5111;
        static constexpr int LowFlocculation = 5112;
        static constexpr int TemperatureF = 5117;
        static constexpr int TemperatureC = 5118;
        static constexpr int AttenuationLow = 5113;
        static constexpr int AttenuationHigh = 5116;
        static constexpr int PickWater = 9001;
        static constexpr int WaterName = 9004;
        static constexpr int Calcium = 9018;
        static constexpr int Magnesium = 9016;
        static constexpr int Sodium = 9014;
        static constexpr int Sulfate = 9012;
        static constexpr int Chloride = 9010;
        static constexpr int Bicarbonate = 9008;
        static constexpr int Ph = 9006;
        static constexpr int Help = 415;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
        static constexpr int CloseBox = kCloseBoxCommand;
    };
    static constexpr int32_t kHelpTopic = 9001;
    // The window's caption, as the recipe's page and as the session's.
    static constexpr const char* kRecipeCaption = "Recipe Formulation - Yeast and Water";
    static constexpr const char* kSessionCaption = "Brewing Session / Recipe Formulation - Yeast and Water";

    YeastWaterPageForm(CurrentRecipe& recipe, const LiveSettings& live, YeastWaterPagePorts& ports);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Cancel() override;

private:
    void ShowYeast(FormUpdate& update);
    // The type, package and flocculation radios.
    void ShowYeastChoices(FormUpdate& update);
    // Ions with `ionFormat`, the pH with `phFormat`.
    void ShowWater(const char* ionFormat, const char* phFormat, FormUpdate& update);

    CurrentRecipe& recipe_;
    YeastWaterPagePorts& ports_;
    YeastRecord yeastBackup_{};
    WaterProfileRecord waterBackup_{};
    // A water was picked since the page opened.
    bool waterPicked_ = false;
};

}  // namespace kettrel
