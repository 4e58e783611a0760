#pragma once
// The recipe print and export options dialog without its window: which
// optional sections the recipe outputs include, the mash chart options, the
// printout's scale and the output (printer, text file, HTML file or
// clipboard, each as the report, a competition entry form or competition
// labels). Every click changes the options at once; Cancel puts back the
// options as they were when the dialog opened; "Save As Default" writes
// them to the program folder's recipe print defaults.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "model/form.h"
#include "model/system_files.h"

namespace kettrel {

class Prompts;

class RecipePrintOptionsForm final : public Form {
public:
    struct Ctrl {
        static constexpr int StyleGuidelines = 1456;
        static constexpr int PreBoilSpecifics = 1345;
        static constexpr int FormulaSpecifics = 1342;
        static constexpr int WaterProfile = 1343;
        static constexpr int MashSchedule = 1301;
        static constexpr int NotesAndAwards = 1341;
        static constexpr int MashGraph = 1307;
        static constexpr int FineTempLines = 1311;
        static constexpr int SolidFill = 1312;
        static constexpr int DecoctionSpikes = 1316;
        static constexpr int InfusionSpikes = 1317;
        static constexpr int Scale125 = 1310;
        static constexpr int Scale100 = 1313;
        static constexpr int Scale75 = 1314;
        static constexpr int Scale50 = 1315;
        static constexpr int PrintToPrinter = 1200;
        static constexpr int TextFile = 1338;
        static constexpr int HtmlFile = 1344;
        static constexpr int Clipboard = 1656;
        static constexpr int CompetitionForm = 1346;
        static constexpr int CompetitionLabels = 1347;
        static constexpr int HtmlThemes = 1784;
        static constexpr int SaveAsDefault = 3;
        static constexpr int Help = 415;
        static constexpr int Ok = 1;
        static constexpr int Cancel = 2;
    };

    // `mashableGrain`: the recipe has grain to mash (the mash schedule and
    // the mash chart exist).
    RecipePrintOptionsForm(RecipePrintOptions& options, bool mashableGrain, const std::string& programFolder,
                           Prompts& prompts, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Cancel() override;

    // Set by the window: what the HTML Themes button opens.
    void SetHtmlThemesRunner(std::function<void()> run) { runThemes_ = std::move(run); }

private:
    uint8_t& Flag(RecipePrintOption option) { return options_.options[option]; }
    bool On(RecipePrintOption option) const { return options_.options[option] != 0; }
    void Set(int ctrl, bool on) { enabled_[ctrl] = on; }
    void EnableGraphOptions();
    void InitOutputs(FormUpdate& update);
    void ShowFlags(FormUpdate& update);
    void ShowScale(FormUpdate& update);
    void ShowEnables(FormUpdate& update);

    RecipePrintOptions& options_;
    RecipePrintOptions atOpen_;
    const bool mashable_;
    const std::string programFolder_;
    Prompts& prompts_;
    std::map<int, bool> enabled_;
    std::function<void()> runThemes_;
};

}  // namespace kettrel
