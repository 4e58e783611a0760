#pragma once
// Bitterness in IBU by the four formulas of the settings (Rager, Garetz,
// Tinseth and Generic), for the hops of the current recipe and for the IBU
// calculator: the bitterness of a hop weight and the weight for a target
// bitterness. All forms share the utilisation tables (or Tinseth's curve) and
// the adjustments: plug and pellet increases, kettle-size factor, first-wort
// and mash-hop percentages.
//
// A batch or boiled volume of 0, or an alpha of 0 in a weight form, leaves
// nothing to divide by: the result is "no result" (the calculator's field
// keeps its value, a recipe hop gets 0), never an infinity.

#include <cstdint>

namespace kettrel {

struct CurrentRecipe;
struct GrainBillValues;
struct LiveSettings;

// LiveSettings.ibuFormula
inline constexpr uint8_t kIbuFormulaRager = 0;
inline constexpr uint8_t kIbuFormulaGaretz = 1;
inline constexpr uint8_t kIbuFormulaTinseth = 2;
inline constexpr uint8_t kIbuFormulaGeneric = 3;

// The inputs and result of the IBU calculator, kept for the whole run: the
// gravity, boil time and bitterness start from the values below and carry
// over from one opening to the next. The recipe form of Garetz also reads the
// hop-bag and filter flags; the recipe windows clear both when they add a hop.
struct IbuCalculatorState {
    float batchSize = 0.0f;   // gallons
    float wortBoiled = 0.0f;  // gallons of wort boiled
    float wortSg = 1.040f;
    int16_t boilMinutes = 60;
    float ibu = 35.0f;    // target of the weight forms, result of the bitterness forms
    float ounces = 0.0f;  // input of the bitterness forms, result of the weight forms
    float grams = 0.0f;   // the calculator's weight in grams: ounces x 28.35
    // Home and metric bittering units: weight x alpha percent.
    float hbu = 0.0f;
    float mbu = 0.0f;
    // The formula setting as the calculator found it; the calculator may
    // change the setting while it is open and puts this back on closing.
    uint8_t savedFormulaId = 0;
    float alpha = 0.0f;   // alpha acids percent used
    int16_t elevation = 0;  // feet (Garetz and Generic)
    int16_t hopBag = 0;     // non-zero: a hop bag is used (Garetz)
    int16_t filtered = 0;   // non-zero: the beer is filtered (Garetz)
    uint8_t form = 0;       // 1 plug, 2 pellet, anything else whole
    uint8_t firstWort = 0;  // non-zero: a first wort hop (wins over mashHop)
    uint8_t mashHop = 0;
};

// The factors of the last computation, each stored as it is computed and
// shown by the calculator. The calculator forms clear concentration, gravity
// factor and elevation factor first, so those a formula does not compute
// show 0; the others keep their last values until a formula sets them.
struct IbuWorkFactors {
    float concentration = 0.0f;  // batch size / wort boiled
    float boilGravity = 0.0f;    // SG
    // Rager: the gravity adjustment (the calculator then makes it 1 + that);
    // Garetz and Generic: the gravity factor; Tinseth: the bigness factor.
    float gravityFactor = 0.0f;
    float elevationFactor = 0.0f;
    float combinedFactor = 0.0f;
    // Rager and Tinseth a fraction, Garetz and Generic a percent.
    float utilisation = 0.0f;
};

// What the recipe forms read besides the recipe itself.
struct IbuRecipeContext {
    const LiveSettings& live;
    // Its Tinseth gravity is the boil gravity of the Tinseth formula.
    const GrainBillValues& grainBill;
    // Its hop-bag and filter flags count in the Garetz formula.
    const IbuCalculatorState& calculator;
    IbuWorkFactors& factors;
};

// The bitterness of hop entry `index` of the recipe by the formula of the
// settings, written to its ibu. `recipeSg` is the recipe's original gravity
// (Tinseth uses the grain bill's Tinseth gravity instead); an elevation of 0
// makes the elevation factor 1. A formula outside 0..3, or an index outside
// the hop list, computes nothing.
void IbuRecipeHop(CurrentRecipe& recipe, int32_t index, int32_t elevationFeet, float recipeSg,
                  const IbuRecipeContext& context);
void IbuRecipeHopRager(CurrentRecipe& recipe, int32_t index, int32_t elevationFeet, float recipeSg,
                       const IbuRecipeContext& context);
void IbuRecipeHopGaretz(CurrentRecipe& recipe, int32_t index, int32_t elevationFeet, float recipeSg,
                        const IbuRecipeContext& context);
void IbuRecipeHopTinseth(CurrentRecipe& recipe, int32_t index, int32_t elevationFeet, float recipeSg,
                         const IbuRecipeContext& context);
void IbuRecipeHopGeneric(CurrentRecipe& recipe, int32_t index, int32_t elevationFeet, float recipeSg,
                         const IbuRecipeContext& context);

// Every hop's bitterness; CurrentRecipe.totalIbu and totalHopWeight become
// their sums. Returns the total for the window to show ("%4.1f").
float IbuRecipeTotal(CurrentRecipe& recipe, int32_t elevationFeet, float recipeSg, const IbuRecipeContext& context);

// The calculator: the bitterness of state.ounces into state.ibu, by the
// formula of the settings (nothing for a formula outside 0..3).
void CalcIbuFromHopWeight(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live);
void IbuFromWeightRager(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live);
void IbuFromWeightGaretz(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live);
void IbuFromWeightTinseth(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live);
void IbuFromWeightGeneric(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live);

// The calculator: the hop weight for the bitterness state.ibu into
// state.ounces. Garetz and Generic first make a batch size or boiled volume
// of 0 or below 1.0 in the state.
void CalcHopWeightForIbu(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live);
void HopWeightForIbuRager(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live);
void HopWeightForIbuGaretz(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live);
void HopWeightForIbuTinseth(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live);
void HopWeightForIbuGeneric(IbuCalculatorState& state, IbuWorkFactors& factors, const LiveSettings& live);

}  // namespace kettrel
