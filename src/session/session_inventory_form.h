#pragma once
// The session's inventory analysis window without its window: one list of
// what the session's ingredients need against the stock of the ingredient
// databases (BuildInventoryAnalysis, session/session_inventory.h), built
// once before the window opens and kept as it is while it stays open. OK,
// Escape and the close box close it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/form.h"

namespace kettrel {

class SessionInventoryForm final : public Form {
public:
    struct Ctrl {
        static constexpr int List = 1164;
        static constexpr int Ok = 2;
        static constexpr int Print = 414;
        static constexpr int Help = 415;
        static constexpr int CloseBox = kCloseBoxCommand;
    };
    static constexpr int32_t kHelpTopic = 10004;
    static constexpr const char* kCaption = "Brewing Session - Inventory Analysis";
    // Tab stops of the list, in dialog units, in the order they are set.
    static constexpr std::array<int, 4> kTabStops = {170, 220, 270, 245};

    // `printout` prints the analysis afresh.
    SessionInventoryForm(std::vector<std::string> analysis, const LiveSettings& live, FormPrintout printout = {});

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    void Print(PrintState& print, PrinterChooser& printers) override;

private:
    std::vector<std::string> analysis_;
    // The page's printout of what it shows; none: Print stays disabled.
    FormPrintout printout_;
};

}  // namespace kettrel
