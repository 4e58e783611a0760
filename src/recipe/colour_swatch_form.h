#pragma once
// The colour swatch window without its window: a large sample of a beer
// colour (the recipe's estimate) painted through the swatch calibration at
// an alpha the user may change here, its value in SRM or EBC, the
// transparency, and where the colour table's values come from. Nothing is
// stored: the alpha typed or stepped holds until the next refresh from the
// settings. OK and the close box close it; Cancel and Escape do nothing.

#include <cstdint>

#include "model/form.h"

namespace kettrel {

struct ColorTable;

class ColourSwatchForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Alpha = 1689;
        static constexpr int Colour = 1691;
        static constexpr int UnitLabel = 1692;
        static constexpr int Transparency = 1693;
        static constexpr int ColourSource = 1696;
        static constexpr int Author = 1698;
        static constexpr int Version = 1700;
        static constexpr int AlphaSource = 1702;
        static constexpr int Sample = 1704;
        static constexpr int Ok = 1;
        static constexpr int Help = 415;
        static constexpr int CloseBox = kCloseBoxCommand;
        // The opener's requests: the alpha from the settings again, and a
        // repaint with the colour value as it stands.
        static constexpr int RefreshFromSettings = 55667;
        static constexpr int Repaint = 0x000F;
    };
    static constexpr int32_t kHelpTopic = 70005;

    ColourSwatchForm(const ColorTable& table, const LiveSettings& live, float srm);

    // The colour shown (SRM); the next Repaint shows it.
    void SetColour(float srm) { srm_ = srm; }
    float ColourSrm() const { return srm_; }
    int32_t Alpha() const { return alpha_; }
    // The sample's colour word 0x00BBGGRR at the alpha shown.
    uint32_t SampleColour() const;

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Cancel() override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    void AlphaFromSettings();
    void ShowAll(FormUpdate& update);
    void ShowTransparency(FormUpdate& update);
    void Paint(FormUpdate& update);

    const ColorTable& table_;
    float srm_;
    int32_t alpha_ = 255;
};

}  // namespace kettrel
