#pragma once
// The session's water profile page ("Brewing Session - Water Profile
// Calculator") without its window: the water profile tool working on the
// session's own water chemistry, whose target is the recipe's water. The own
// water, the dilution, the salts and the pH are the session's and are saved
// with it. Load takes a water work file's salts and waters, and its target
// becomes the recipe's water; Save writes the session's work with its mash
// and sparge water. Reset clears the salts and keeps the waters.
//
// OK keeps what the visit changed; Cancel (and Escape) puts back the session's
// water work and the recipe's water as they were when the page opened, Reset
// and Load included. The close box keeps the changes, as OK does.

#include "water/water_chemistry_form.h"

namespace kettrel {

struct CurrentRecipe;
struct CurrentSession;
struct ProgramFolders;

// What the page works on.
struct SessionWaterChemistryParts {
    // Its water is the target, which Load replaces; its dough-in water is
    // the mash water a Save keeps.
    CurrentRecipe& recipe;
    // Its water work and sparge water.
    CurrentSession& session;
    // The water profile tool's file and grams-or-ounces choice.
    WaterWorkState& tool;
    const LiveSettings& live;
    // The file dialogs' folders.
    ProgramFolders& folders;
};

class SessionWaterChemistryForm final : public WaterChemistryFormBase {
public:
    struct Ctrl : WaterChemistryFormBase::Ctrl {
        static constexpr int BakingSoda = 1808;
        static constexpr int Save = 1816;
        static constexpr int Cancel = 2;
        static constexpr int Help = 415;
        // The recipe's water was picked again.
        static constexpr int RecipeWaterNotice = 7003;
    };
    static constexpr std::array<SaltControls, 6> kSalts = SaltsWith(Ctrl::BakingSoda);
    static constexpr int32_t kHelpTopic = 2104;

    SessionWaterChemistryForm(const SessionWaterChemistryParts& parts, Prompts& prompts, WaterChemistryPorts& ports);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Cancel() override;
    // The session's regional matching printout.
    void Print(PrintState& print, PrinterChooser& printers) override;

private:
    void Save();
    FormUpdate Load();
    FormUpdate Reset();
    // The target from the recipe's water, the difference following, and
    // everything shown.
    void Show(FormUpdate& update);

    const SessionWaterChemistryParts parts_;
    Prompts& prompts_;
    // What Cancel puts back.
    WaterChemistry keptWork_;
    WaterProfileRecord keptRecipeWater_;
    // The file this page loaded or last saved.
    WindowFile file_;
};

}  // namespace kettrel
