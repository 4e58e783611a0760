#pragma once
// The system settings dialog without its window: the brewer names, the
// default style set and session date, buttons that open the settings pages,
// and what becomes of the visit's changes: OK keeps them for this run,
// "Save As Default" also writes them to the system files, Cancel throws them
// all away (screen colours included), and the settings block can be saved to
// and loaded from a user settings file (*.kss).

#include <cstdint>

#include "model/form.h"
#include "shell/settings_snapshot.h"

namespace kettrel {

class Prompts;

// What the dialog opens and repaints, which its window does.
class SystemSettingsWindows {
public:
    virtual ~SystemSettingsWindows() = default;
    // The settings page of a page button, modal to the dialog.
    virtual void RunPage(int button) = 0;
    // The program's screen colour brushes after the live colours changed.
    virtual void RebuildBrushes() = 0;
};

class SystemSettingsForm final : public Form {
public:
    struct Ctrl {
        static constexpr int BrewerName = 1074;
        static constexpr int AssistantBrewerName = 1075;
        static constexpr int Bjcp = 833;
        static constexpr int Aha = 832;
        static constexpr int Today = 816;
        static constexpr int Tomorrow = 817;
        static constexpr int SaveAsDefault = 3;
        static constexpr int LoadFromFile = 5;
        static constexpr int SaveToFile = 7;
        static constexpr int Help = 1336;
        static constexpr int Measurements = 1088;
        static constexpr int Mash = 1089;
        static constexpr int Efficiency = 1090;
        static constexpr int Hops = 1073;
        static constexpr int BeerColour = 1077;
        static constexpr int Instruments = 1076;
        static constexpr int Competition = 6;
        static constexpr int Colours = 4;
        static constexpr int Printer = 1072;
        static constexpr int Folders = 1078;
        static constexpr int Pages[10] = {Measurements, Mash,        Efficiency, Hops,    BeerColour,
                                          Instruments,  Competition, Colours,    Printer, Folders};
    };
    static constexpr int32_t kHelpTopic = 60000;

    SystemSettingsForm(const SystemSettingsParts& parts, Prompts& prompts, SystemSettingsWindows& windows);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    // The names shown and the visit's changes, live for this run.
    FormUpdate Ok() override;
    // Every change of the visit undone in memory.
    FormUpdate Cancel() override;

private:
    SystemSettingsParts parts_;
    Prompts& prompts_;
    SystemSettingsWindows& windows_;
    const SettingsSnapshot snapshot_;
};

}  // namespace kettrel
