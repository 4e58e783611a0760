#pragma once
// A filled-in recipe and session, and the table of every figure a document
// read holds to the range its window field takes, shared by the tests of
// the readers and of the outputs that show what was read.

#include <functional>
#include <memory>
#include <vector>

#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/settings.h"

namespace kettrel::testing {

// The tun thermal mass of the sample settings and documents.
inline constexpr float kSampleTunThermalMass = 0.3f;

// A recipe and a session together, on the heap: the two are some 100 KB.
struct RecipeAndSession {
    CurrentRecipe recipe;
    CurrentSession session;
};

// A new session (and its recipe) as the program makes one, grain at 80 F
// and the sample tun.
std::unique_ptr<RecipeAndSession> NewRecipeAndSession();
// The settings a sample session file is read with.
SettingsBlock SampleSettingsBlock();

// A filled-in document whose values a read keeps as they are: grain yields
// already follow their potentials, a simple mash type other than 0, the
// setting's tun thermal mass, recorded volume and OG set. Texts carry bytes
// after their terminators, which must survive too.
std::unique_ptr<RecipeAndSession> SampleRecipeAndSession(int hops = 2, int grains = 3, int extras = 1);

// One figure a window edits: how to plant a value in a document and read it
// back, and the range a read holds it to (in the stored unit, the widest
// over the unit systems). A value beyond the field's type is planted as the
// type's nearest extreme. `sessionOnly` figures are in session files only.
struct HeldFigure {
    const char* name;
    std::function<void(RecipeAndSession&, double)> set;
    std::function<double(const RecipeAndSession&)> get;
    double min;
    double max;
    bool sessionOnly;
};

// Every whole number and float of the recipe and session files a window
// edits; a damaged file's extremes must come in at the nearer end.
std::vector<HeldFigure> HeldFigures();

}  // namespace kettrel::testing
