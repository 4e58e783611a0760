#pragma once
// The session's print and export options without their window: which
// sections go into the session report, which charts are drawn and at what
// scale, and where the output goes (the printer, a text file, an HTML page
// or the clipboard, optionally as a competition entry form or as
// competition labels). Every click changes the run's SessionPrintOptions at
// once, and Cancel keeps what was changed; "Save As Default" stores them.
//
// The enabling rules: a grain bill with nothing to mash has no mash
// schedule, mash chart or efficiency; text and clipboard output have no
// charts and no scale, HTML no scale; the labels keep only the style
// guidelines, the entry form no charts and only its own sections; the mash
// chart's options follow the mash chart.

#include <cstdint>
#include <functional>
#include <string>

#include "model/form.h"
#include "model/system_files.h"

namespace kettrel {

class Prompts;
struct CurrentRecipe;

class SessionPrintOptionsForm final : public Form {
public:
    struct Ctrl {
        // Sections
        static constexpr int StyleGuidelines = 1456;
        static constexpr int PreBoilSpecifics = 1345;
        static constexpr int FormulaSpecifics = 1342;
        static constexpr int WaterProfile = 1343;
        static constexpr int NotesAndAwards = 1341;
        static constexpr int MashSchedule = 1301;
        static constexpr int WaterProfileAnalysis = 1302;
        static constexpr int WaterNeeded = 1303;
        static constexpr int EfficiencySpecifics = 1316;
        static constexpr int FermentationSpecifics = 1304;
        static constexpr int BottlingSpecifics = 1305;
        static constexpr int InventoryAnalysis = 1309;
        static constexpr int SessionNotes = 1306;
        // Charts and the mash chart's options
        static constexpr int MashGraph = 1307;
        static constexpr int WaterProfileGraph = 1308;
        static constexpr int FineTempLines = 1311;
        static constexpr int SolidFill = 1312;
        static constexpr int DecoctionSpikes = 1652;
        static constexpr int InfusionSpikes = 1318;
        // Output
        static constexpr int AsCompetitionForm = 1346;
        static constexpr int AsCompetitionLabels = 1347;
        static constexpr int Printer = 1199;
        static constexpr int TextFile = 1338;
        static constexpr int HtmlFile = 1348;
        static constexpr int Clipboard = 1656;
        // Scale
        static constexpr int Scale125 = 1310;
        static constexpr int Scale100 = 1313;
        static constexpr int Scale75 = 1314;
        static constexpr int Scale50 = 1315;
        static constexpr int HtmlThemes = 1784;
        static constexpr int SaveAsDefault = 1344;
        static constexpr int Help = 415;
        static constexpr int Ok = 1;
        static constexpr int Cancel = 2;
    };
    static constexpr int32_t kHelpTopic = 70024;
    static constexpr const char* kCaption = "Brewing Session Print and Export Options";
    static constexpr const char* kSaveQuestion = "Really save these settings as the brewing session print defaults?";

    // `htmlThemes` opens the HTML theme editor.
    SessionPrintOptionsForm(SessionPrintOptions& options, const CurrentRecipe& recipe, const std::string& programFolder,
                            const LiveSettings& live, Prompts& prompts, std::function<void()> htmlThemes);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;

private:
    uint8_t& Flag(std::size_t option) { return options_.options[option]; }
    bool On(std::size_t option) const { return options_.options[option] != 0; }
    void EnableMashGraphOptions(FormUpdate& update);
    void EnableMashPrintOptions(FormUpdate& update);
    void SetPrintOutputChecks(FormUpdate& update);
    void CheckScale(FormUpdate& update);
    void SaveAsDefault();

    SessionPrintOptions& options_;
    const CurrentRecipe& recipe_;
    const std::string& programFolder_;
    Prompts& prompts_;
    std::function<void()> htmlThemes_;
};

}  // namespace kettrel
