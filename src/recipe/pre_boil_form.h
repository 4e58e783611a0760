#pragma once
// The pre-boil calculator without its window: how much wort to collect
// before the boil, and at what gravity, so that the recipe's boil at the
// evaporation rate of the water-needed defaults ends at the recipe's
// end-of-boil size and gravity; and its printout. Everything is a display.

#include <cstdint>
#include <string>

#include "model/form.h"

namespace kettrel {

struct CurrentRecipe;

struct PreBoilFigures {
    float endGallons = 0.0f;      // S: end-of-boil size
    float endPoints = 0.0f;       // G: end-of-boil gravity points
    int32_t boilMinutes = 0;      // T
    float evaporationRate = 0.0f; // E: percent or gallons per hour
    float preBoilGallons = 0.0f;  // P
    float preBoilPoints = 0.0f;   // Q: the same extract in P
    // False when no pre-boil size exists: at the rate given the boil takes
    // the whole wort (or the inputs are no numbers). P and Q are 0 then.
    bool computable = true;
};

// The figures of the recipe: with the wort size following the batch size,
// the batch size and the recipe's gravity; otherwise the wort size and the
// grain bill's gravity in it (which rewrites the grain lines' contributions
// for the wort size, as every wort-size estimate does).
PreBoilFigures ComputePreBoil(CurrentRecipe& recipe, const LiveSettings& live, float evaporationRate);

// Shown where a figure does not exist.
inline constexpr const char* kNoPreBoilFigure = "N/A";

// The pieces the recipe's and the session's calculators show alike; the
// hectolitre's symbol is the one thing they write differently.
// The volume unit: "Gal", "bbl", "L" or `hectolitres`.
const char* PreBoilVolumeUnit(const LiveSettings& live, const char* hectolitres);
// A figure shown with the format; "N/A" when it is no number.
std::string PreBoilFigureText(const char* format, float shown);
// The SG and Plato texts of a gravity of `points`, by the precisions; "N/A"
// in both where it does not exist.
struct PreBoilGravityTexts {
    std::string sg;
    std::string plato;
};
PreBoilGravityTexts PreBoilGravityTextsOf(bool exists, float points, const LiveSettings& live);
// The printout's lines: "<label>:\t<size>\t<unit>" ("%0.2f" in display
// units), "<label>:\t<SG>\tSG\t<Plato>\tPlato" (by the precisions) and the
// evaporation rate in percent or the volume per hour. A figure that does not
// exist prints as "N/A".
std::string PreBoilSizeLine(const char* label, bool exists, float gallons, const LiveSettings& live,
                            const char* hectolitres);
std::string PreBoilGravityLine(const char* label, bool exists, float points, const LiveSettings& live);
std::string PreBoilEvaporationLine(const PreBoilFigures& f, const LiveSettings& live, const char* hectolitres);

struct PrintState;
// Starts a printout's document, its running header "Kettrel Pre-Boil
// Calculator" with three empty lines.
void PreBoilStartDocument(PrintState& print);

class PrinterChooser;

// "Kettrel Pre-Boil Calculator" on a printer the user chooses; 0 when the
// printer dialog was cancelled.
int32_t PrintPreBoilCalculation(PrintState& print, PrinterChooser& printers, CurrentRecipe& recipe,
                                const LiveSettings& live, float evaporationRate);

class PreBoilForm : public Form {
public:
    struct Ctrl {
        static constexpr int EvaporationUnitLabel = 1353;
        static constexpr int EndSizeUnitLabel = 1348;
        static constexpr int PreBoilSizeUnitLabel = 1349;
        static constexpr int EndSize = 1350;
        static constexpr int EndSg = 1351;
        static constexpr int EndPlato = 1354;
        static constexpr int BoilTime = 1352;
        static constexpr int EvaporationRate = 1171;
        static constexpr int PreBoilSize = 1169;
        static constexpr int PreBoilSg = 1174;
        static constexpr int PreBoilPlato = 1175;
        static constexpr int Print = 414;
        static constexpr int Help = 415;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
    };
    static constexpr int32_t kHelpTopic = 9004;

    PreBoilForm(CurrentRecipe& recipe, const LiveSettings& live, float evaporationRate);

    const PreBoilFigures& Figures() const { return figures_; }

    FormUpdate Open() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    // For a calculator with more figures: its own buttons and hectolitre
    // symbol; it computes and shows the figures itself.
    PreBoilForm(CurrentRecipe& recipe, const LiveSettings& live, Frame frame, const char* hectolitres);
    // The unit labels, the end-of-boil figures and the pre-boil figures
    // from the evaporation rate ("N/A" where there are none); Figures()
    // answers them from then on.
    void ShowPreBoilFigures(const PreBoilFigures& shown, FormUpdate& u);
    // A gravity of `points` in its SG and Plato fields, or "N/A" in both.
    void ShowGravity(int sgCtrl, int platoCtrl, bool exists, float points, FormUpdate& u);

    CurrentRecipe& recipe_;

private:
    const char* hectolitres_;
    float evaporationRate_ = 0.0f;
    PreBoilFigures figures_;
};

}  // namespace kettrel
