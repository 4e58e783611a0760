#pragma once
// The session window without its window: the header of one brewing session
// (brewing date, brewers, the recipe brewed with its style, and the figures:
// batch size, boil time, estimated and measured gravities, bitterness,
// colour, efficiency, alcohol and attenuation), the buttons that open its
// pages, and the document commands New, Open, Save, Save As, Pick Recipe,
// Finalize Inventory and the brewing-date calendar, with the save question
// that guards them and closing. The commands that save or replace the
// document or take it from the stock wait until no page holds edits it has
// not taken yet (model/open_page_guard.h).
//
// The whole session lives in its document parts (the recipe brewed and the
// session's own fields); the form keeps only which pages are open. Every
// figure is a display field: the window shows it read-only and the form
// writes it from the session whenever it changes.
//
// The pages are modeless windows of their own. The form keeps whether each
// is open, has the window make it or bring it forward, and hears from the
// window when it closes (the page's notice).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "model/current_session.h"
#include "model/form.h"
#include "session/session_figures.h"

namespace kettrel {

class Clock;
class MashOwner;
class Prompts;
struct CalendarDate;
struct GrainBillValues;
struct IbuCalculatorState;
struct IbuWorkFactors;
struct PickDialogState;

// What the session window works on: the session document, and the parts of
// the program the recipe's figures and the window's commands reach.
struct SessionFormParts : SessionDocumentParts {
    // Per-grain results and the bitterness figures of the recipe.
    GrainBillValues& grainBill;
    IbuCalculatorState& ibuCalculator;
    IbuWorkFactors& ibuFactors;
    // Their filters are reset, and the style set taken from the settings,
    // each time the window opens.
    PickDialogState& pickDialogs;
    int32_t& currentStyleSetIsBjcp;
    // 1 after Save As, 0 after Save: the save question saves as the last
    // choice did.
    uint8_t& saveAs;
};

// The pages of a session, in the order New and Open close them.
enum class SessionPage : uint8_t {
    Ingredients,
    Fermentation,
    Mash,
    Efficiency,
    Bottling,
    Notes,
    Inventory,
    WaterNeeded,
    WaterProfile,
};
inline constexpr int kSessionPageCount = 9;

// What the pages tell the session window when they close.
inline constexpr int kSessionIngredientsClosedNotice = 5000;
inline constexpr int kSessionFermentationOkNotice = 7001;  // before the closing notice
inline constexpr int kSessionFermentationClosedNotice = 7002;
inline constexpr int kSessionMashClosedNotice = 9000;
inline constexpr int kSessionMashOkNotice = 9001;  // the working copy is the session's now
inline constexpr int kSessionBottlingCancelledNotice = 9006;
inline constexpr int kSessionNotesClosedNotice = 9007;
inline constexpr int kSessionInventoryClosedNotice = 9008;
inline constexpr int kSessionWaterNeededClosedNotice = 9009;
inline constexpr int kSessionWaterProfileClosedNotice = 9011;
inline constexpr int kSessionWaterProfileOtherClosedNotice = 9010;
inline constexpr int kSessionBottlingKeptNotice = 9012;
inline constexpr int kSessionEfficiencyClosedNotice = 9013;
inline constexpr int kSessionEfficiencyOkNotice = 9014;
// The session's recipe was recomputed while a page is open: the mash
// schedule and efficiency buttons follow the grain left to mash.
inline constexpr int kSessionMashButtonsNotice = 5001;

// What the form asks of the window and the rest of the program.
class SessionWindowPorts {
public:
    // The file dialogs; nothing when cancelled.
    virtual std::optional<std::string> ChooseSessionToOpen() = 0;
    virtual std::optional<std::string> ChooseRecipeToPick() = 0;
    // The brewing-date calendar, modal over the window, starting at `date`;
    // true (OK) when `date` holds the chosen day.
    virtual bool PickBrewingDate(CalendarDate& date) = 0;
    // Makes the page (which is not open) and shows it; for the mash page,
    // the step mash editor or the simple mash window. Then brings the open
    // page forward.
    virtual void OpenPage(SessionPage page, bool stepMash) = 0;
    virtual void ShowPage(SessionPage page) = 0;
    // Closes the open page; its notices reach the form before this returns.
    virtual void ClosePage(SessionPage page) = 0;
    // Whether the page's window is still there. One gone without its
    // closing notice does not count as open.
    virtual bool PageWindowExists(SessionPage page) = 0;
    // The session's mash and water follow its recipe, after the ingredient
    // page closed.
    virtual void RecomputeSession() = 0;
    // Print / Export, modal over the window.
    virtual void PrintOrExport() = 0;

protected:
    ~SessionWindowPorts() = default;
};

class SessionForm final : public Form {
public:
    struct Ctrl {
        // Menu
        static constexpr int New = 40027;
        static constexpr int Open = 40004;
        static constexpr int Save = 8004;  // the Save button too
        static constexpr int SaveAs = 40037;
        static constexpr int Print = 414;  // "&Print / Export" and the Print button
        static constexpr int Help = 415;
        static constexpr int Exit = 10060;  // the OK button too
        // Session
        static constexpr int BrewDate = 9214;
        static constexpr int PickDate = 1457;  // "Pick It!"
        static constexpr int HeadBrewer = 9204;
        static constexpr int AssistantBrewer = 9203;
        static constexpr int Name = 8048;
        static constexpr int PickRecipe = 8037;
        static constexpr int AllGrain = 9050;
        static constexpr int Extract = 9051;
        static constexpr int Partial = 9052;
        // Figures
        static constexpr int BatchSize = 8028;
        static constexpr int BatchSizeLabel = 1250;
        static constexpr int BoilTime = 8045;
        static constexpr int Ibu = 8007;
        static constexpr int Colour = 8016;
        static constexpr int ColourLabel = 1447;
        static constexpr int ColourUnitLabel = 1450;
        static constexpr int EstimatedOg = 8017;
        static constexpr int EstimatedPlato = 8052;
        static constexpr int ActualOg = 1166;
        static constexpr int ActualOgPlato = 1167;
        static constexpr int ActualFg = 8018;
        static constexpr int ActualFgPlato = 8053;
        static constexpr int Efficiency = 8046;
        static constexpr int EfficiencyLabel = 1440;
        static constexpr int AlcoholByWeight = 8055;
        static constexpr int AlcoholByVolume = 8056;
        static constexpr int Adf = 8047;
        static constexpr int Rdf = 8049;
        // Pages
        static constexpr int Ingredients = 9200;
        static constexpr int MashSchedule = 9206;
        static constexpr int WaterNeeded = 9212;
        static constexpr int WaterProfile = 9213;
        static constexpr int EfficiencyPage = 9215;
        static constexpr int Fermentation = 9207;
        static constexpr int Bottling = 9208;
        static constexpr int Notes = 9209;
        static constexpr int Inventory = 9211;
        static constexpr int Finalize = 9210;
    };
    static constexpr int32_t kHelpTopic = 10000;
    static constexpr const char* kCaption = "Kettrel - Brewing Session";


    // The screen colours of the controls that are not fields of the form
    // (the fields carry their own).
    static std::span<const ControlColours> OtherControlColours();
    // The page button of a page, and the page of a button.
    static int ButtonOf(SessionPage page);
    static std::optional<SessionPage> PageOfButton(int ctrl);

    // `mashOwner` is the session as the owner of its mash, which the form's
    // recalculations of the mash are for.
    SessionForm(const SessionFormParts& parts, Prompts& prompts, SessionWindowPorts& ports, MashOwner& mashOwner,
                const Clock& clock);

    // The page was opened, has not told its closing, and its window is there.
    bool PageOpen(SessionPage page) const { return pageOpen_[Index(page)] && ports_.PageWindowExists(page); }
    // The caption of the first open page that edits the document (every page
    // but the inventory analysis, which only shows), or nullptr. New, Open,
    // Save, Save As, Pick Recipe and Finalize Inventory are refused while
    // there is one, and so is closing the window (OK, Exit, Escape, the
    // close box, the program's shutdown), which would close it as Cancel.
    const char* OpenEditingPage() const;
    // The fermentation page's working copy of the session's record, made
    // when the page opens and taken back on its OK notice.
    SessionFermentationRecord& FermentationWorkingCopy() { return fermentationCopy_; }
    // The document counts as changed against its last load or save.
    bool DocumentChanged() const;

    // Everything the window shows when it opens, for the document the
    // parts hold (a new session, or one read from its file).
    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    // OK and Exit, and Escape and the close box: the open pages close, then
    // a changed session asks the save question; Cancel keeps the window.
    FormUpdate Ok() override;
    FormUpdate Cancel() override;

    // A page's closing notice (kSessionIngredientsClosedNotice and the
    // others); what it shows. The window routes a notice as a click on its
    // id; one that arrives while a command of the form runs (the pages it
    // closes) comes here directly, its update left to that command.
    FormUpdate PageNotice(int notice);
    // A mash page's notice; `fromStepPage` tells which kind sent it. Only
    // the open mash page is heard; a page that switched the session's kind of
    // mash has the other kind opened in its place.
    void MashPageNotice(int notice, bool fromStepPage);

protected:
    void TextChanged(int ctrl, Cause cause, FormUpdate& update) override;

private:
    static std::size_t Index(SessionPage page) { return static_cast<std::size_t>(page); }
    // The first open page that edits the document.
    std::optional<SessionPage> EditingPage() const;
    bool Loaded() const;
    bool IsExtract() const;

    // The header
    void ShowLabels(FormUpdate& update);
    void ShowRecipeType(FormUpdate& update);
    void ShowStyle(FormUpdate& update);
    void ShowRecipeFigures(FormUpdate& update);
    void ShowMeasuredFigures(FormUpdate& update);
    void ShowColour(FormUpdate& update);
    void ShowEfficiency(FormUpdate& update);
    void ShowBrewDate(FormUpdate& update);
    void EnableButtons(FormUpdate& update);

    // Commands
    void TakeNames();
    // The save question before New and Open; false when the command stops
    // (Cancel, or a Yes whose save did not happen).
    bool SaveChangesFirst(const char* question, bool askMethod);
    void SaveCommand(bool saveAs);
    FormUpdate NewCommand();
    FormUpdate OpenCommand();
    FormUpdate PickRecipeCommand();
    FormUpdate PickDateCommand();
    FormUpdate FinalizeCommand();
    FormUpdate PageCommand(SessionPage page);
    void CloseAllPages();
    // Mash and snapshots after a document was loaded or made.
    void SettleMash();
    FormUpdate Close(int result);

    const SessionFormParts parts_;
    Prompts& prompts_;
    SessionWindowPorts& ports_;
    MashOwner& mashOwner_;
    const Clock& clock_;
    std::array<bool, kSessionPageCount> pageOpen_{};
    // The mash page is the step mash editor: the kind of mash when it opened.
    bool mashPageStep_ = false;
    // The bottling record when the bottling page opened: a page closed
    // without OK puts it back.
    SessionBottlingRecord bottlingBackup_{};
    SessionFermentationRecord fermentationCopy_{};
    // Name edits are taken only once the header is filled.
    bool ready_ = false;
};

}  // namespace kettrel
