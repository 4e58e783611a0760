// A damaged mash schedule file whose figures stand at the extremes of their
// types, loaded into the mash designer and into the recipe's step mash
// editor: each window's figures, step by step, and its details printout
// show what a file holding the figure the read keeps shows, and nothing a
// brewer could not have typed or worked out.

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "mash/mash_designer_form.h"
#include "mash/step_mash.h"
#include "mash/mash_test_support.h"
#include "mash/step_mash_form.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "support/form_driver.h"
#include "support/golden_file.h"
#include "support/recipe_builders.h"
#include "support/recording_print_device.h"
#include "support/scripted_prompts.h"
#include "support/shown_figures.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using C = StepMashForm::Ctrl;
using D = MashDesignerForm::DesignerCtrl;
using testing::FiguresOutOfBounds;
using testing::FormShows;

class LoadingPorts final : public StepMashPorts {
public:
    std::optional<std::string> load;
    std::optional<std::string> ChooseScheduleToLoad() override { return load; }
    std::optional<std::string> ChooseScheduleToSave(const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    bool EditStep(MashStepDialogValues&) override { return false; }
    void OpenChart() override {}
    void ShowChart() override {}
    std::optional<float> CorrectRunningsGravity(float) override { return std::nullopt; }
};

// 10 lb in 12.5 quarts: a dough-in, a decoction and a mash-out infusion.
std::unique_ptr<MashScheduleFile> SampleSchedule()
{
    auto file = std::make_unique<MashScheduleFile>();
    file->grainWeight = 10.0f;
    file->grainTemp = 68;
    file->doughInWater = 12.5f;
    file->thermalMass = 0.3f;
    SetText(file->name, "Three step");
    file->steps[0] = testing::MashStep("Dough In", kMashHeatInfusion, 122, 122, 0, 1.25f);
    file->steps[1] = testing::MashStep("Sacch", kMashHeatDecoction, 152, 152, 212, 1.5f);
    file->steps[2] = testing::MashStep("Mash Out", kMashHeatInfusion, 168, 168, 210, 2.0f);
    file->steps[1].restMinutes = 60;
    file->stepCount = 3;
    return file;
}

// One figure of the file: where it stands and the range a read holds it
// to; none for a figure every recalculation works out again, which then
// counts for nothing.
struct ScheduleFigure {
    std::string name;
    std::function<void(MashScheduleFile&, double)> set;
    std::function<double(MashScheduleFile&)> get;
    std::optional<std::pair<double, double>> range;
};

std::vector<ScheduleFigure> ScheduleFigures()
{
    // A value beyond the field's type is planted as its nearest extreme.
    const auto figure = [](std::string name, auto member, std::optional<std::pair<double, double>> range) {
        return ScheduleFigure{
            std::move(name),
            [member](MashScheduleFile& f, double v) {
                using T = std::remove_reference_t<decltype(member(f))>;
                member(f) = static_cast<T>(std::clamp(v, static_cast<double>(std::numeric_limits<T>::lowest()),
                                                      static_cast<double>(std::numeric_limits<T>::max())));
            },
            [member](MashScheduleFile& f) { return static_cast<double>(member(f)); }, range};
    };
    const std::pair<double, double> temp{0, kMashMaxTempF};
    const std::pair<double, double> minutes{0, kMashStepMaxMinutes};
    std::vector<ScheduleFigure> figures = {
        figure("grain weight", [](MashScheduleFile& f) -> float& { return f.grainWeight; },
               std::pair<double, double>{0, kMashGrainMaxPounds}),
        figure("grain temperature", [](MashScheduleFile& f) -> int32_t& { return f.grainTemp; }, temp),
        figure("dough-in water", [](MashScheduleFile& f) -> float& { return f.doughInWater; },
               std::pair<double, double>{0, kMashWaterMaxQuarts}),
        figure("thermal mass", [](MashScheduleFile& f) -> float& { return f.thermalMass; },
               std::pair<double, double>{0, kTunThermalMassMax}),
    };
    for (const int step : {0, 1, 2}) {
        const std::string of = " of step " + std::to_string(step + 1);
        const auto at = [step](auto field) {
            return [step, field](MashScheduleFile& f) -> auto& { return field(f.steps[static_cast<std::size_t>(step)]); };
        };
        figures.push_back(figure("start" + of, at([](MashStepRecord& s) -> int32_t& { return s.startTemp; }), temp));
        figures.push_back(figure("stop" + of, at([](MashStepRecord& s) -> int32_t& { return s.stopTemp; }), temp));
        figures.push_back(figure("heat" + of, at([](MashStepRecord& s) -> int32_t& { return s.heatTemp; }), temp));
        figures.push_back(
            figure("rest" + of, at([](MashStepRecord& s) -> int32_t& { return s.restMinutes; }), minutes));
        figures.push_back(
            figure("ramp" + of, at([](MashStepRecord& s) -> int32_t& { return s.stepMinutes; }), minutes));
        // A decoction's thickness is the brewer's, as the step editor's
        // field takes it (to 100 quarts a pound); an infusion's ratio is
        // worked out again.
        figures.push_back(figure("ratio" + of, at([](MashStepRecord& s) -> float& { return s.ratio; }),
                                 std::pair<double, double>{0, 100}));
        figures.push_back(
            figure("amount" + of, at([](MashStepRecord& s) -> float& { return s.amount; }), std::nullopt));
    }
    return figures;
}

// What one window shows of a loaded schedule: its figures with each step
// selected in turn, and its details printout.
struct Shown {
    std::string window;
    std::string printout;
    std::string printLog;
};

// The built-in settings (US units, Fahrenheit), a tun of 0.3, and a recipe
// of 10 lb of grain whose step mash editor loads the file.
class Program {
public:
    Program()
    {
        DefaultSystemSettings(state_->settingsBlock);
        state_->settingsBlock.tunThermalMass = 0.3f;
        ApplySystemSettings(SystemSettingsPartsOf(*state_), true);
        CurrentRecipe& r = state_->recipe;
        r.grains[0] = testing::MakeGrain("Pale", "US", 10.0f);
        r.grainCount = 1;
        r.useStepMash = 1;
        r.mash.doughInWater = 12.5f;
        r.mash.doughInGallons = 12.5f / 4.0f;
        r.mash.thermalMass = 0.3f;
    }

    Shown Designer(const std::vector<uint8_t>& file)
    {
        MashDesignerForm form(state_->mash, state_->settingsBlock, state_->liveSettings, prompts_, ports_);
        return Load(form, file, D::Steps);
    }

    Shown StepEditor(const std::vector<uint8_t>& file)
    {
        StepMashForm form(state_->recipe, state_->mash, state_->settingsBlock, state_->liveSettings, prompts_, ports_,
                          std::nullopt);
        return Load(form, file, C::Steps);
    }

private:
    Shown Load(StepScheduleForm& form, const std::vector<uint8_t>& file, int steps)
    {
        const std::string path = folder_.File("damaged.msh");
        EXPECT_TRUE(WriteFileSafely(path, file));
        ports_.load = path;
        testing::FormDriver window(form);
        window.Click(C::Load);
        EXPECT_TRUE(prompts_.messages.empty()) << prompts_.messages.front().text;
        Shown shown;
        for (int row = 0; row < static_cast<int>(window.Lines(steps).size()); ++row) {
            window.SelectRow(steps, row);
            shown.window += FormShows(window);
        }
        window.Click(C::Print);
        testing::RecordingPrinterChooser printers;
        form.Print(state_->printState, printers);
        shown.printout = testing::PrintedTexts(printers.recording);
        shown.printLog = printers.recording.Log();
        return shown;
    }

    testing::TempFolder folder_{testing::MemoryFolderParent()};
    std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
    testing::ScriptedPrompts prompts_;
    LoadingPorts ports_;
};

void ExpectShowsTheHeldFigure(const Shown& damaged, const Shown& held)
{
    EXPECT_EQ(FiguresOutOfBounds(damaged.window), "");
    EXPECT_EQ(FiguresOutOfBounds(damaged.printout), "");
    EXPECT_TRUE(testing::FirstDifference(held.window, damaged.window).empty())
        << testing::FirstDifference(held.window, damaged.window);
    EXPECT_TRUE(testing::FirstDifference(held.printLog, damaged.printLog).empty())
        << testing::FirstDifference(held.printLog, damaged.printLog);
}

TEST(ScheduleFileOutputs, TheDesignerAndTheStepEditorShowEveryFigureOfADamagedFileHeldWithinItsField)
{
    for (const ScheduleFigure& figure : ScheduleFigures()) {
        for (const double extreme : {double{INT_MIN}, double{INT_MAX}, -double{FLT_MAX}, double{FLT_MAX}}) {
            SCOPED_TRACE(figure.name + " at " + std::to_string(extreme));
            auto damaged = SampleSchedule();
            figure.set(*damaged, extreme);
            auto held = SampleSchedule();
            if (figure.range)
                figure.set(*held, std::clamp(figure.get(*damaged), figure.range->first, figure.range->second));
            const std::vector<uint8_t> damagedFile = EncodeMashScheduleFile(*damaged);
            const std::vector<uint8_t> heldFile = EncodeMashScheduleFile(*held);
            {
                SCOPED_TRACE("the mash designer");
                ExpectShowsTheHeldFigure(Program().Designer(damagedFile), Program().Designer(heldFile));
            }
            {
                SCOPED_TRACE("the step mash editor");
                ExpectShowsTheHeldFigure(Program().StepEditor(damagedFile), Program().StepEditor(heldFile));
            }
        }
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
