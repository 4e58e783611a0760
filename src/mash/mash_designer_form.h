#pragma once
// The mash designer without its window: the step schedule over the
// designer's own schedule (MashState.designerMash), whose grain, water,
// thermal mass and units are its own and editable. It keeps no Cancel copy,
// and it asks whether to save a changed schedule before a load and before it
// closes.

#include "mash/step_mash_form.h"

namespace kettrel {

class MashDesignerForm final : public StepScheduleForm {
public:
    // The designer's own controls; the others are shared.
    struct DesignerCtrl {
        static constexpr int Steps = 1181;
        static constexpr int Water = 710;
        static constexpr int Ratio = 716;
        static constexpr int MashVolume = 720;
        static constexpr int Fahrenheit = 1224;
        static constexpr int Celsius = 1214;
        static constexpr int UsUnits = 1225;
        static constexpr int Metric = 1217;
        static constexpr int GrainLabel = 1226;
        static constexpr int WaterLabel = 1227;
        static constexpr int RatioLabel = 1228;
        static constexpr int MashVolumeLabel = 1276;
    };
    static constexpr int32_t kDesignerHelpTopic = 2008;
    static constexpr const char* kDesignerTitle = "Mash Designer";

    MashDesignerForm(MashState& mash, const SettingsBlock& block, const LiveSettings& live, Prompts& prompts,
                     StepMashPorts& ports);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate RowSelected(int list, int row) override;
    FormUpdate Ok() override;
    FormUpdate Cancel() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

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
    void ShowRatio(FormUpdate& update);
    void SwitchUnits(int ctrl, FormUpdate& update);
    // The save question, the name as typed taken first; false when it was
    // cancelled.
    bool SaveChangesFirst();
    FormUpdate Close(int result);

    // The schedule file, for the life of the window.
    std::string path_;
    WindowFile file_;
};

}  // namespace kettrel
