#pragma once
// The step mash editor without its window: the recipe's step mash (and the
// brewing session's, which is the same schedule) as a list of up to 50
// steps, the dough-in water in quarts, in the fluid unit and as a ratio,
// the grain temperature, and the selected step's temperatures, times and
// decoction thickness; every change recalculates the schedule at once. A
// session's editor also holds the gravity the runnings were stopped at and
// the wort pH. Schedules are loaded from and saved to mash schedule files.
//
// OK keeps the schedule as it stands (a new Cancel copy); Cancel puts back
// the schedule, grain temperature, thermal mass, water and name as they
// were when the editor opened, whatever was loaded in between. The close
// box keeps the schedule as edited, its name as typed too. However it ends,
// the schedule is recalculated once more without the window.
//
// The steps, their fields and the schedule files are StepScheduleForm's,
// which the mash designer (mash_designer_form.h) shares; what differs
// between the two (the schedule, its grain and units, the water and the
// files' own records) is asked of the form over it.
//
// The step dialog (StepNameForm below) names a step, picks its heat type and
// its two chart colours.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "mash/mash_chart_form.h"
#include "model/form.h"
#include "model/mash_records.h"
#include "model/window_file.h"

namespace kettrel {

struct CurrentRecipe;
class MashOwner;
struct MashState;
struct SettingsBlock;
class Prompts;
enum class MashFileLoad;

// What the step dialog edits: opened with a step's name, colours, heat type
// and its place in the schedule, it hands back the edits on OK.
struct MashStepDialogValues {
    std::string name;
    uint32_t rampColour = kDefaultMashRampColour;
    uint32_t restColour = kDefaultMashRestColour;
    // The first step (0) is always the dough-in infusion.
    int32_t position = 0;
    uint8_t heatType = kMashHeatInfusion;
};

// What the editor asks of its window.
class StepMashPorts {
public:
    // The schedule file dialogs; nothing when cancelled. `changedSinceRead`:
    // the window's own schedule file when it has changed since the window
    // loaded or last saved it, which the replace question then says.
    virtual std::optional<std::string> ChooseScheduleToLoad() = 0;
    virtual std::optional<std::string> ChooseScheduleToSave(const std::string& suggestedName,
                                                            const std::string& changedSinceRead) = 0;
    // The step dialog over the editor; true when it ended with OK.
    virtual bool EditStep(MashStepDialogValues& values) = 0;
    // The schedule's chart window: a new one, or the open one brought
    // forward.
    virtual void OpenChart() = 0;
    virtual void ShowChart() = 0;
    // The session's Hydro Calc: the runnings gravity corrected for its
    // temperature, or nothing when cancelled.
    virtual std::optional<float> CorrectRunningsGravity(float runningsSg) = 0;
    // The session's refractometer reading of the runnings gravity, which
    // writes the session's runnings gravity itself: true after OK. Where
    // there is none the button is disabled.
    virtual bool RunningsRefractometerAvailable() const { return false; }
    virtual bool ReadRunningsByRefractometer() { return false; }

protected:
    ~StepMashPorts() = default;
};

// The session's own values its editor shows besides the schedule, and the
// session itself, whose water figures follow every recalculation.
struct StepMashSessionValues {
    float& runningsStoppedAt;  // SG
    float& wortPh;
    MashOwner& owner;
};

// The schedule's steps and their fields, shared by the step mash editor and
// the mash designer.
class StepScheduleForm : public Form {
public:
    struct Ctrl {
        static constexpr int Name = 714;
        static constexpr int Steps = 1189;
        static constexpr int Grain = 709;
        static constexpr int WaterQuarts = 1006;
        static constexpr int Water = 1070;
        static constexpr int Ratio = 1020;
        static constexpr int GrainTemp = 715;
        static constexpr int ThermalMass = 713;
        static constexpr int MashVolume = 710;
        // The selected step
        static constexpr int Start = 1179;
        static constexpr int Stop = 702;
        static constexpr int Rest = 705;
        static constexpr int StepTime = 711;
        static constexpr int HeatTemp = 707;
        static constexpr int Thickness = 717;
        static constexpr int Thick = 1199;
        static constexpr int Medium = 1200;
        static constexpr int Thin = 1203;
        static constexpr int Current = 1204;
        static constexpr int DirectHeat = 1177;
        static constexpr int InfuseHeat = 1178;
        static constexpr int Decoction = 1187;
        // Commands
        static constexpr int NewStep = 10061;
        static constexpr int DeleteStep = 10062;
        static constexpr int Load = 10065;
        static constexpr int Save = 10063;
        static constexpr int RevertToSimple = 1190;
        static constexpr int Graph = 5002;
        static constexpr int Print = 414;
        static constexpr int Help = 415;
        static constexpr int Ok = 999;
        static constexpr int Cancel = 2;
        static constexpr int CloseBox = kCloseBoxCommand;
        // A double click on a step: its step dialog.
        static constexpr int EditStep = 12000;
        // The document window recalculated the recipe (GrainChanged).
        static constexpr int GrainChangedNotice = 7002;
        // The chart window closed (MashChartForm::kChartClosedNotice).
        static constexpr int ChartClosedNotice = 12002;
        // The session's editor only
        static constexpr int RunningsSg = 1054;
        static constexpr int RunningsPlato = 1055;
        static constexpr int WortPh = 1056;
        static constexpr int HydroCalc = 3;
        static constexpr int Refractometer = 4;
        // Labels
        static constexpr int GrainLabel = 1272;
        static constexpr int WaterLabel = 1273;
        static constexpr int RatioLabel = 1274;
        static constexpr int UnitsNote = 1275;
        static constexpr int MashVolumeLabel = 1276;
        static constexpr int HeatTempLabel = 1651;
        static constexpr int ThicknessLabel = 1652;
        static constexpr int StepTimeColumn = 1755;
        static constexpr int HeatTempColumn = 1756;
        static constexpr int AmountColumn = 1757;
        static constexpr int StepTimeLabel = 1758;
        static constexpr int StartLabel = 1759;
        static constexpr int StopLabel = 1760;
        static constexpr int RestLabel = 1761;
    };
    // The bounds of a typed temperature, in whole degrees, and of the
    // schedule's name.
    static constexpr int32_t kMaxFahrenheit = kMashMaxTempF;
    static constexpr int32_t kMaxCelsius = 105;
    static constexpr std::size_t kScheduleNameCharacters = 80;

    int32_t SelectedStep() const { return selected_; }

    FormUpdate Clicked(int ctrl) override;
    FormUpdate RowSelected(int list, int row) override;

protected:
    // The schedule either editor works on.
    struct Schedule {
        int32_t& stepCount;
        std::array<MashStepRecord, kMaxMashSteps>& steps;
        FixedText<255>& name;
        int32_t& grainTemp;
        float& thermalMass;
        float& waterQuarts;
        float& waterGallons;
    };
    // `stepsCtrl` and `mashVolumeCtrl` are the step list and the total mash
    // volume of the form's own window.
    StepScheduleForm(const LiveSettings& live, int32_t helpTopic, Schedule schedule, MashState& mash,
                     const SettingsBlock& block, Prompts& prompts, StepMashPorts& ports, int stepsCtrl,
                     int mashVolumeCtrl);

    // What the two forms answer differently.
    virtual bool Fahrenheit() const = 0;
    virtual bool UsFluid() const = 0;
    // Pounds and the thickness as stored, or kilograms.
    virtual bool Pounds() const = 0;
    // The mashed grain, in pounds.
    virtual float Grain() const = 0;
    // The water infused before step `index`, in quarts.
    virtual float InfusedBefore(int32_t index) const = 0;
    // Recalculates the schedule; the total mash volume as shown.
    virtual std::string RecalculateMash() = 0;
    // The grain, water, ratio and thermal mass as the schedule shows them.
    virtual void ShowAmounts(FormUpdate& update) = 0;
    // The schedule file proposed to a save; it may be set before the save.
    virtual std::string& SchedulePath() = 0;
    // The schedule file this window loaded or last saved, with the version
    // it then held: a save over it replaces only that version unasked.
    virtual WindowFile& OwnFile() = 0;
    // Writes the schedule named `name` to `path` while the file there is
    // still `expected` (none: whatever is there); `written`: the version
    // written.
    virtual FileSave WriteSchedule(const std::string& path, const std::string& name, const FileVersion* expected,
                                   FileVersion* written) = 0;
    // Reads the schedule; `version`: the version of the file read.
    virtual MashFileLoad ReadSchedule(const std::string& path, FileVersion& version) = 0;
    // After a schedule was read from `path`: the form shows it.
    virtual void ScheduleLoaded(const std::string& path, FormUpdate& update) = 0;

    MashStepRecord& Step();
    int32_t StepCount() const;
    // True when `row` of `list` was a step and is now the one selected.
    bool SelectStep(int list, int row, FormUpdate& update);

    // Everything the schedule shows: at opening and after a load.
    void ShowSchedule(FormUpdate& update);
    // The step list, its selection and the mash volume, after recalculating.
    void Recalculate(FormUpdate& update);
    void ShowStep(FormUpdate& update);
    // A change in a field of the selected step.
    void StepChanged(int ctrl, FormUpdate& update);
    void LoadSchedule(FormUpdate& update);
    // True when the schedule was written.
    bool SaveSchedule();
    void TakeName();

    MashState& mash_;
    const SettingsBlock& block_;
    Prompts& prompts_;
    StepMashPorts& ports_;
    Schedule schedule_;

    int32_t selected_ = 0;
    // The selected step's values as the fields edit them; written to the
    // step after each change.
    int32_t start_ = 0;
    int32_t stop_ = 0;
    int32_t rest_ = 0;
    int32_t stepTime_ = 0;
    int32_t heatTemp_ = 0;
    float thickness_ = 0.0f;  // as shown
    // The ratio as shown: quarts per pound, or litres per kilogram.
    float ratio_ = 0.0f;

private:
    void FillSteps(FormUpdate& update);
    void ShowNoStep(FormUpdate& update);
    void ShowThickness(FormUpdate& update, float shown, const char* format);
    void EnableStepFields(FormUpdate& update, bool on);
    void SetThickness(float quartsPerPound, FormUpdate& update);
    // The water already in the mash before step `index`, per pound of grain.
    std::optional<float> CurrentThickness(int32_t index) const;
    void NewStep(FormUpdate& update);
    void DeleteStep(FormUpdate& update);
    void EditStep(FormUpdate& update);

    const int stepsCtrl_;
    const int mashVolumeCtrl_;
    MashChartOpenFlag chart_;
};

class StepMashForm final : public StepScheduleForm {
public:
    static constexpr int32_t kRecipeHelpTopic = 70008;
    static constexpr int32_t kSessionHelpTopic = 70004;
    static constexpr const char* kRecipeTitle = "Recipe Formulation - Complex Mash Schedule, Mash Designer";
    static constexpr const char* kSessionTitle = "Brewing Session - Complex Mash Schedule, Mash Designer";

    // The editor of the recipe's schedule, or with `session` the session's.
    StepMashForm(CurrentRecipe& recipe, MashState& mash, const SettingsBlock& block, const LiveSettings& live,
                 Prompts& prompts, StepMashPorts& ports, std::optional<StepMashSessionValues> session);

    bool ForSession() const { return session_.has_value(); }

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Ok() override;
    // Revert To Simple Schedule replaces the editor by the simple mash window.
    bool EndsWindow(int ctrl) const override;
    FormUpdate Cancel() override;
    // The schedule's details printout, titled for the recipe or the session.
    void Print(PrintState& print, PrinterChooser& printers) override;

    // The document window recalculated the recipe: the mashed grain may have
    // changed, the water follows it at the ratio kept.
    FormUpdate GrainChanged();
    // However the window ends: the schedule once more without the window.
    void Closed();

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

    bool Fahrenheit() const override;
    bool UsFluid() const override;
    bool Pounds() const override;
    float Grain() const override;
    float InfusedBefore(int32_t index) const override;
    std::string RecalculateMash() override;
    void ShowAmounts(FormUpdate& update) override;
    std::string& SchedulePath() override;
    WindowFile& OwnFile() override;
    FileSave WriteSchedule(const std::string& path, const std::string& name, const FileVersion* expected,
                           FileVersion* written) override;
    MashFileLoad ReadSchedule(const std::string& path, FileVersion& version) override;
    void ScheduleLoaded(const std::string& path, FormUpdate& update) override;

private:
    void ShowLabels(FormUpdate& update);
    void ShowWater(FormUpdate& update, bool quarts, bool display, bool ratio);
    void ShowRatio(FormUpdate& update);
    void ShowRunnings(FormUpdate& update, bool sg, bool plato);
    void WaterChanged(int ctrl, FormUpdate& update);

    CurrentRecipe& recipe_;
    std::optional<StepMashSessionValues> session_;
    // Whose mash it is: the session's, or the recipe's.
    MashOwner& owner_;
    float runningsPlato_ = 0.0f;
    // The mash ratio and dough-in water when the editor opened, for Cancel.
    float ratioAtOpen_ = 0.0f;
    float waterAtOpen_ = 0.0f;
};

// The step dialog: name (at most 18 characters), heat type and the colours
// of the step's ramp and rest in the chart.
class StepNameForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Name = 1182;
        static constexpr int RampColourButton = 1184;
        static constexpr int RestColourButton = 1185;
        static constexpr int RampColour = 1186;
        static constexpr int RestColour = 1132;
        static constexpr int Infusion = 1199;
        static constexpr int DirectHeat = 1200;
        static constexpr int Decoction = 1201;
        static constexpr int Ok = 1;
        static constexpr int OkCommand = 10060;
        static constexpr int Cancel = 2;
    };
    static constexpr std::size_t kNameCharacters = 18;

    StepNameForm(MashStepDialogValues& values, const LiveSettings& live, Prompts& prompts);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Ok() override;
    bool EndsWindow(int ctrl) const override;

private:
    MashStepDialogValues& values_;
    Prompts& prompts_;
};

}  // namespace kettrel
