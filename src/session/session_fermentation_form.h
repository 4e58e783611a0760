#pragma once
// The session's fermentation page without its window: how the beer was
// fermented (the yeast pitched, the lag time, the two fermenters with their
// days and temperatures) and the measured original and final gravity, with
// the alcohol and the degrees of fermentation that follow from them. The
// recipe's name, style and yeast are shown for reference.
//
// The record is a working copy that the session window made when the page
// opened and takes back on the OK notice; Cancel and the close box drop it.
// The measured gravities are the session's own and change at once: Cancel
// puts back those of the opening, the close box keeps them.
//
// Temperatures are stored in whole degrees F. With the Celsius setting they
// are shown in whole degrees C, and only a temperature the user changed is
// converted back, so that opening and OK never move a stored value.

#include <cstdint>

#include "model/form.h"

namespace kettrel {

struct CurrentRecipe;
struct CurrentSession;
struct SessionFermentationRecord;
class SessionReadingPorts;

class SessionFermentationForm final : public Form {
public:
    struct Ctrl {
        static constexpr int RecipeName = 8048;
        // The recipe's yeast
        static constexpr int YeastLab = 5109;
        static constexpr int YeastName = 5108;
        static constexpr int Catalogue = 5107;
        static constexpr int YeastType = 5110;
        static constexpr int AttenuationLow = 5113;
        static constexpr int AttenuationHigh = 5116;
        static constexpr int OptimumF = 5117;
        static constexpr int OptimumC = 5118;
        // Pitched from
        static constexpr int Starter = 1021;
        static constexpr int LiquidPack = 1019;
        static constexpr int Tube = 1020;
        static constexpr int DryPack = 1022;
        static constexpr int Slurry = 1024;
        static constexpr int AmountPitched = 1035;
        static constexpr int AmountUnit = 1027;  // combo box
        static constexpr int LagTime = 1023;
        // Primary fermenter
        static constexpr int PrimaryGlass = 1025;
        static constexpr int PrimaryStainless = 1030;
        static constexpr int PrimaryPlastic = 1028;
        static constexpr int PrimaryWood = 1032;
        static constexpr int PrimaryOther = 1029;
        static constexpr int PrimaryClosed = 1034;
        static constexpr int PrimaryOpen = 1033;
        static constexpr int PrimaryDays = 1026;
        static constexpr int PrimaryTemp = 1044;
        static constexpr int PrimaryTempUnit = 1276;
        // Secondary fermenter
        static constexpr int SecondaryGlass = 1031;
        static constexpr int SecondaryStainless = 1040;
        static constexpr int SecondaryPlastic = 1038;
        static constexpr int SecondaryWood = 1041;
        static constexpr int SecondaryOther = 1039;
        static constexpr int SecondaryClosed = 1043;
        static constexpr int SecondaryOpen = 1042;
        static constexpr int SecondaryDays = 1047;
        static constexpr int SecondaryTemp = 1049;
        static constexpr int SecondaryTempUnit = 1277;
        // Gravities and figures
        static constexpr int Og = 1052;
        static constexpr int Fg = 1053;
        static constexpr int OgPlato = 1054;
        static constexpr int FgPlato = 1055;
        static constexpr int HydroOg = 1337;
        static constexpr int HydroFg = 4;
        static constexpr int RefractOg = 5;
        static constexpr int RefractFg = 6;
        static constexpr int RefractAlcohol = 7;
        static constexpr int ByGravities = 1199;
        static constexpr int ByRefractometer = 1200;
        static constexpr int Adf = 8047;
        static constexpr int Rdf = 8049;
        static constexpr int AlcoholByWeight = 1558;
        static constexpr int AlcoholByVolume = 8057;
        static constexpr int Print = 414;
        static constexpr int Help = 415;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
        static constexpr int CloseBox = kCloseBoxCommand;
    };
    static constexpr int32_t kHelpTopic = 10001;

    // `record` is the working copy; `session` holds the measured gravities.
    // `printout` prints the working copy.
    SessionFermentationForm(SessionFermentationRecord& record, CurrentSession& session, const CurrentRecipe& recipe,
                            const LiveSettings& live, SessionReadingPorts& ports, FormPrintout printout = {});

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate RowSelected(int list, int row) override;
    FormUpdate Ok() override;
    FormUpdate Cancel() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    // A gravity and its Plato mirror, both fields, and the figures.
    void ShowGravities(FormUpdate& update);
    void ShowFigures(FormUpdate& update);
    void ShowChoices(FormUpdate& update);
    void TakeRefractometerReading(int ctrl, FormUpdate& update);

    SessionFermentationRecord& record_;
    CurrentSession& session_;
    const CurrentRecipe& recipe_;
    SessionReadingPorts& ports_;
    // The page's printout of what it shows; none: Print stays disabled.
    FormPrintout printout_;
    // The gravities in degrees Plato, as their fields show them.
    float ogPlato_ = 0.0f;
    float fgPlato_ = 0.0f;
    // The gravities of the opening, for Cancel.
    float savedOg_ = 0.0f;
    float savedFg_ = 0.0f;
};

}  // namespace kettrel
