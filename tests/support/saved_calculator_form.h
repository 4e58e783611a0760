#pragma once
// For the form tests of the calculators that save their values as defaults
// (dilution, boil-off): a form over its state, a program folder to save in,
// scripted prompts and hydrometer corrections, the texts shown and the
// one-page printout.

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculators/dilution.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "output/print_state.h"
#include "support/form_driver.h"
#include "support/recording_print_device.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::testing {

// Hands back the gravities of its script and notes what it was given.
class ScriptedCorrector : public GravityCorrector {
public:
    std::optional<float> CorrectGravity(float sg) override
    {
        given.push_back(sg);
        std::optional<float> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<float>> answers;
    std::vector<float> given;
};

template <class CalculatorForm, class State>
class SavedCalculatorFormTest : public ::testing::Test {
protected:
    struct Shown {
        int ctrl;
        const char* text;
    };

    SavedCalculatorFormTest() { folders.programFolder = folder.Path() + "/"; }

    FormDriver& Open()
    {
        form = std::make_unique<CalculatorForm>(state, folders, live, prompts, hydrometer);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    void ExpectShown(std::initializer_list<Shown> expected) const
    {
        for (const Shown& e : expected)
            EXPECT_EQ(driver->Text(e.ctrl), e.text) << e.ctrl;
    }
    // A text typed into a field, and the texts that follow it.
    struct Typing {
        int ctrl;
        const char* typed;
        std::vector<Shown> shown;
    };
    // Each typing into a form over the start values.
    void ExpectEachTypingShows(std::initializer_list<Typing> typings)
    {
        for (const Typing& t : typings) {
            state = State{};
            FormDriver& d = Open();
            d.Replace(t.ctrl, t.typed);
            for (const Shown& e : t.shown)
                EXPECT_EQ(d.Text(e.ctrl), e.text) << t.typed << " in " << t.ctrl << ", field " << e.ctrl;
        }
    }
    // The text runs of the one-page printout, in order.
    std::vector<std::string> Printed()
    {
        RecordingPrinterChooser printers;
        PrintState print;
        form->Print(print, printers);
        EXPECT_EQ(printers.Pages().size(), 1u);
        return printers.Pages().empty() ? std::vector<std::string>() : printers.Pages()[0].Texts();
    }

    TempFolder folder;
    ProgramFolders folders;
    LiveSettings live;
    ScriptedPrompts prompts;
    ScriptedCorrector hydrometer;
    State state;
    std::unique_ptr<CalculatorForm> form;
    std::unique_ptr<FormDriver> driver;
};

}  // namespace kettrel::testing
