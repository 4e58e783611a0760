#pragma once
// The recipe window without its window: the recipe's own fields (name, type,
// batch and wort size, boil time, efficiency with its gravity lock, the lock
// of the ingredients to the batch size, the style), the results shown after
// every change (original gravity, Plato, bitterness, colour and its swatch,
// total weights), the grain and hop lists with their views and column sorts,
// the style guidelines, the grain and hop commands (add from the pick
// dialogs, delete, edit a line, weight, amount and boil steps), and the file
// commands New, Open, Save and Save As with the save question that guards
// closing.
//
// Every edit changes the current recipe at once; the file is written only
// by the save commands. After each kind of change the form recomputes in a
// fixed order: gravity with the grain list, bitterness with the hop list,
// colour, then the mash water that follows the mashed grain.
//
// The pages (yeast and water, extras and notes) and the colour swatch window
// are modeless windows of their own: the form keeps whether each is open,
// has the window make it or bring it forward, and hears from the window when
// it closes. The mash page is the simple or the step mash window, by the
// recipe's kind of mash. A command the window does not have is disabled:
// RecipeCommandAvailable holds that rule in one place.

#include <array>
#include <memory>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "model/form.h"
#include "model/recipe_entries.h"
#include "recipe/ingredient_sort.h"
#include "recipe/recipe_views.h"

namespace kettrel {

struct ColorTable;
struct CurrentRecipe;
struct GrainBillValues;
struct IbuCalculatorState;
struct IbuWorkFactors;
class MashOwner;
struct MashState;
struct PickDialogState;
struct RecipeSnapshot;
struct SessionPageOpening;
struct SettingsBlock;
struct SimpleMashInfusionSpikes;
struct StyleRecord;
class Prompts;

// The parts of the program state the recipe window works on.
struct RecipeDocumentParts {
    CurrentRecipe& recipe;
    RecipeSnapshot& snapshot;
    GrainBillValues& grainBill;
    MashState& mash;
    // The infusion spikes the simple mash recalculation writes.
    SimpleMashInfusionSpikes& spikes;
    const SettingsBlock& block;
    const LiveSettings& live;
    const ColorTable& colorTable;
    // Their filters are reset each time the window opens.
    PickDialogState& pickDialogs;
    // The bitterness calculator's options count in the Garetz formula; a
    // hop added to the recipe clears them.
    IbuCalculatorState& ibuCalculator;
    IbuWorkFactors& ibuFactors;
    // The style set the style pick starts with and last picked from (1
    // BJCP).
    int32_t& currentStyleSetIsBjcp;
    RecipeWindowShared& shared;
};

// Which window the form is: the recipe window, or the brewing session's
// ingredient page, which edits the session's recipe with the same lists and
// rules. The page has no File menu or mash button; it saves the recipe only
// as a recipe file (Save As), its Cancel puts back the recipe as it was when
// the page opened, and every change that touches the mash (grains, sizes,
// type, boil time, efficiency) brings the session's mash and water up to
// date through RecipeWindowPorts::RecomputeSession.
enum class RecipeFormKind : uint8_t { RecipeWindow, SessionIngredients };

// The modeless pages of the recipe window.
enum class RecipePage : uint8_t { YeastAndWater, ExtrasAndNotes };

// What the pages tell the recipe window: OK, and closed (by any means).
inline constexpr int kYeastWaterPageOkNotice = 9002;
inline constexpr int kYeastWaterPageClosedNotice = 9003;
inline constexpr int kExtrasPageOkNotice = 9004;
inline constexpr int kExtrasPageClosedNotice = 9005;
// The mash page's: confirmed (the working copy of the simple mash is the
// recipe's now), and closed.
inline constexpr int kMashPageOkNotice = 9001;
inline constexpr int kMashPageClosedNotice = 9000;

// What the form asks of the window and the rest of the program.
class RecipeWindowPorts {
public:
    // The style pick dialog over the recipe window; nothing when cancelled.
    // The set it picked from is RecipeDocumentParts::currentStyleSetIsBjcp.
    virtual std::optional<StyleRecord> PickStyle() = 0;
    // The recipe file dialogs; nothing when cancelled. `changedSinceRead`:
    // the recipe's own file when it has changed since it was read or last
    // saved, which the save dialog's replace question then says.
    virtual std::optional<std::string> ChooseRecipeToOpen() = 0;
    virtual std::optional<std::string> ChooseRecipeToSave(const std::string& suggestedName,
                                                          const std::string& changedSinceRead) = 0;
    // The water-needed settings are read again when the window opens.
    virtual void ReloadWaterUsage() = 0;
    // The recipe's mash page, when open, shows the recalculated mash.
    virtual void MashRecalculated() = 0;
    // The malt pick and the hop pick for a recipe, over the recipe window;
    // nothing when cancelled.
    virtual std::optional<MaltRecord> PickMalt() = 0;
    virtual std::optional<HopRecord> PickHop() = 0;
    // The short edit dialog of one grain or hop line, over the recipe window,
    // on a copy of the line; true (OK) when the copy holds the edits. The
    // hop dialog shows the bitterness of its edits on line `index` of the
    // recipe while it is open and leaves the line as it was.
    virtual bool EditGrainLine(RecipeGrainEntry& entry) = 0;
    virtual bool EditHopLine(int32_t index, RecipeHopEntry& entry) = 0;
    // The hop ageing dialog over the window on a copy of hop line `index`;
    // true (OK) when the copy holds the hop's age, storage and the alpha
    // left as its alpha used.
    virtual bool AgeHopLine(int32_t index, RecipeHopEntry& entry) = 0;
    // Makes the page (which is not open) and shows it, or brings the open
    // page forward.
    virtual void OpenPage(RecipePage page) = 0;
    virtual void ShowPage(RecipePage page) = 0;
    // The mash page, which is not open: the simple mash window, or the step
    // mash window for a recipe that uses the step mash. Then brings the open
    // one forward.
    virtual void OpenSimpleMashPage() = 0;
    virtual void OpenStepMashPage() = 0;
    virtual void ShowMashPage() = 0;
    // Closes the open pages, and with `swatchToo` the colour swatch window;
    // each tells the form as it closes (PageNotice, ColourSwatchClosed).
    virtual void ClosePages(bool swatchToo) = 0;
    // The colour swatch window: made showing the colour (SRM), brought
    // forward, or told of a new colour (after reading its alpha from the
    // settings again with `fromSettings`).
    virtual void OpenColourSwatch(float srm) = 0;
    virtual void ShowColourSwatch() = 0;
    virtual void ColourSwatchChanged(float srm, bool fromSettings) = 0;
    // The pre-boil calculator, modal over the window.
    virtual void RunPreBoil() = 0;
    // The recipe's Print / Export command over the window.
    virtual void PrintOrExport() = 0;
    // The contribution of grain line `index` of the computed grain bill,
    // modal over the window.
    virtual void ShowGrainDetail(int32_t index) = 0;
    // The session's ingredient page: the session's mash and water follow an
    // edit of its recipe, and the session window its mash buttons.
    virtual void RecomputeSession() = 0;
    // The session's ingredient page: every amount scaled by new / old, with
    // the session's own mash water; false when nothing was scaled.
    virtual bool ScaleSession(float oldGallons, float newGallons) = 0;
    // The session's ingredient page after Cancel put the recipe and its mash
    // water back: as RecomputeSession, but the session's mash is worked out
    // from the water as it was put back, not made to follow the grain again.
    virtual void RecomputeRestoredSession() = 0;
    // The session's ingredient page: the session's mash page is open, and
    // the simple mash working copy and the mash water hold what is typed on
    // it. (The recipe window's own mash page never is when its form opens.)
    virtual bool SessionMashPageOpen() const { return false; }

protected:
    ~RecipeWindowPorts() = default;
};

// Whether the window has a command: the recipe window has no Save As Recipe
// or Cancel, the session's ingredient page no file commands or mash button.
// Every other control is enabled by its own rules; these stay disabled,
// whatever those say.
bool RecipeCommandAvailable(int ctrl);
bool SessionIngredientCommandAvailable(int ctrl);

// The window's own state, from one opening (or New, or Open) to the next.
struct RecipeWindowState {
    int32_t grainSelectedRow = -1;
    int32_t hopSelectedRow = -1;
    uint8_t gravityLock = 0;
    // The efficiency the grain weights were last fitted to under the lock.
    float gravityLockEfficiency = 0.0f;
    uint8_t lockIngredientsToBatchSize = 0;
    // Gallons the next scaling starts from; 0 until a batch change takes it.
    float scalingBaseBatchSize = 0.0f;
    // The estimated colour (SRM) the colour field and the swatch show.
    float recipeColourSrm = 0.0f;
    GrainSortDirections grainSort;
    HopSortDirections hopSort;
    // The style set in use when the window opened (1 BJCP).
    int32_t styleSetAtOpen = 0;
    // The recipe's mash page is open, and it is the step mash window (else
    // the simple one): the kind of mash the recipe had when it opened.
    bool mashPageOpen = false;
    bool mashPageStep = false;
    bool yeastWaterPageOpen = false;
    bool extrasPageOpen = false;
    bool colourSwatchOpen = false;
};

class RecipeForm final : public Form {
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
        // The recipe's fields
        static constexpr int Name = 8048;
        static constexpr int AllGrain = 9050;
        static constexpr int Extract = 9051;
        static constexpr int Partial = 9052;
        static constexpr int BatchSize = 8028;
        static constexpr int BatchSizeLabel = 1240;
        static constexpr int WortSize = 8000;
        static constexpr int WortSizeLabel = 1241;
        static constexpr int BoilTime = 8045;
        static constexpr int Efficiency = 8019;
        static constexpr int EfficiencyLabel = 1441;
        static constexpr int GravityLock = 1202;
        static constexpr int LockToBatchSize = 1198;
        static constexpr int PickStyle = 8037;
        // Results
        static constexpr int OriginalGravity = 8017;
        static constexpr int Plato = 8052;
        static constexpr int TotalIbu = 8007;
        static constexpr int Colour = 8016;
        static constexpr int ColourLabel = 1446;
        static constexpr int ColourUnitLabel = 1448;
        static constexpr int GrainWeight = 8049;
        static constexpr int GrainWeightLabel = 1243;
        static constexpr int HopWeight = 8050;
        static constexpr int HopWeightLabel = 1245;
        static constexpr int Swatch = 1665;
        static constexpr int SwatchButton = 1666;  // "CLR"
        // Grain bill
        static constexpr int GrainList = 8026;
        static constexpr int GrainNew = 8024;
        static constexpr int GrainDelete = 8023;
        static constexpr int GrainEdit = 8020;
        static constexpr int GrainMore = 8022;
        static constexpr int GrainLess = 8021;
        static constexpr int GrainPercent = 8042;
        static constexpr int PotentialView = 1200;
        static constexpr int ExtractView = 1201;
        static constexpr int MaltNameColumn = 1594;
        static constexpr int OriginColumn = 1595;
        static constexpr int GravityColumn = 1596;
        static constexpr int ColourColumn = 1593;
        static constexpr int WeightColumn = 1592;
        static constexpr int PercentColumn = 1603;
        // Hop schedule
        static constexpr int HopList = 8025;
        static constexpr int HopNew = 8015;
        static constexpr int HopDelete = 8014;
        static constexpr int HopEdit = 8011;
        static constexpr int HopLoss = 8010;
        static constexpr int HopMore = 8013;
        static constexpr int HopLess = 8012;
        static constexpr int HopMoreBoil = 8046;
        static constexpr int HopLessBoil = 8047;
        static constexpr int IbuView = 1490;
        static constexpr int HbuView = 1199;
        static constexpr int HopNameColumn = 1600;
        static constexpr int FormColumn = 1602;
        static constexpr int AlphaColumn = 1601;
        static constexpr int IbuColumn = 1599;
        static constexpr int AmountColumn = 1598;
        static constexpr int BoilColumn = 1597;
        // The session's ingredient page
        static constexpr int SaveAsRecipe = 3;
        static constexpr int CancelButton = 2;
        // Pages and tools
        static constexpr int YeastAndWater = 8100;
        static constexpr int ExtrasAndNotes = 8058;
        static constexpr int MashSchedule = 8059;
        static constexpr int PreBoil = 1352;
    };
    static constexpr int32_t kHelpTopic = 9000;
    static constexpr int32_t kSessionHelpTopic = 70060;
    // Tab stops of the lists, in dialog units.
    static constexpr std::array<int, 5> kGrainTabStops = {95, 140, 175, 200, 233};
    static constexpr std::array<int, 5> kHopTabStops = {95, 140, 180, 205, 240};
    // The lists' column headings, in the order of their columns.
    static constexpr std::array<int, 6> kGrainHeadings = {Ctrl::MaltNameColumn, Ctrl::OriginColumn,
                                                          Ctrl::GravityColumn,  Ctrl::ColourColumn,
                                                          Ctrl::WeightColumn,   Ctrl::PercentColumn};
    static constexpr std::array<int, 6> kHopHeadings = {Ctrl::HopNameColumn, Ctrl::FormColumn,
                                                        Ctrl::AlphaColumn,   Ctrl::IbuColumn,
                                                        Ctrl::AmountColumn,  Ctrl::BoilColumn};

    // The screen colours of the controls that are not fields of the form
    // (the fields carry their own).
    static std::span<const ControlColours> OtherControlColours();

    // The recipe window, whose mash is the recipe's.
    RecipeForm(const RecipeDocumentParts& parts, Prompts& prompts, RecipeWindowPorts& ports);
    // The window of `kind`, for the mash of `mashOwner` (the session's, for
    // the session's ingredient page).
    RecipeForm(const RecipeDocumentParts& parts, Prompts& prompts, RecipeWindowPorts& ports, RecipeFormKind kind,
               MashOwner& mashOwner);
    ~RecipeForm() override;

    const RecipeWindowState& WindowState() const { return state_; }
    // The caption of the open page that edits the recipe (yeast and water,
    // extras and notes, the mash page; not the colour swatch, which only
    // shows), or nullptr. New, Open, Save, Save As and the session page's
    // Save As Recipe are refused while there is one, and so is closing the
    // recipe window (OK, Exit, Escape, the close box, the program's
    // shutdown) or keeping the session's ingredient page (its OK and close
    // box), which would close the page as Cancel.
    const char* OpenEditingPage() const;

    // Everything the window shows when it opens: runs the initialisation.
    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate RowSelected(int list, int row) override;
    // The batch size's arrows take the size each step starts from as the
    // base of the next scaling.
    FormUpdate Spun(int ctrl, int direction) override;
    // OK and Exit: the name is taken, then the window closes as Cancel does.
    FormUpdate Ok() override;
    // Escape and the close box, and the program's shutdown: a changed recipe
    // (a name typed counts) asks the save question first; Cancel keeps the
    // window open. On the
    // session's page Cancel and Escape put the recipe back as it was when
    // the page opened, and the close box keeps the edits.
    FormUpdate Cancel() override;

    // A page's notice (kYeastWaterPageOkNotice and the others): the page is
    // no longer open.
    void PageNotice(int notice);
    // A mash page's notice (kMashPageOkNotice, kMashPageClosedNotice); `fromStepPage`
    // tells which kind of page sent it. Only the open mash page is heard: a
    // page that switched the recipe's kind of mash has the other kind opened
    // in its place, and its own closing notice then changes nothing.
    void MashPageNotice(int notice, bool fromStepPage);
    // The colour swatch window closed.
    void ColourSwatchClosed() { state_.colourSwatchOpen = false; }

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    // The recipe's fields
    void TakeName();
    void ShowUnitLabels(FormUpdate& update);
    void ShowRecipeType(FormUpdate& update);
    void ChangeRecipeType(uint8_t type, FormUpdate& update);
    void EfficiencyChanged(FormUpdate& update);
    void WortSizeChanged(FormUpdate& update);
    void BatchSizeChanged(float gallonsBefore, FormUpdate& update);
    void PickStyle(FormUpdate& update);
    void ShowStyle(FormUpdate& update);
    void ClearStyle(FormUpdate& update);

    // Recomputation and what it shows
    float RecipeSg() const;
    void FillGrains(FormUpdate& update, bool select);
    void FillGrainsWithGravityLock(FormUpdate& update);
    void RefillGrains(FormUpdate& update);
    void FillHops(FormUpdate& update);
    void RecomputeIbu(FormUpdate& update);
    void UpdateColour(FormUpdate& update);
    void PaintSwatch(FormUpdate& update) const;
    void ShowOriginalGravity(FormUpdate& update);
    void ShowGrainWeight(FormUpdate& update);
    void ShowHopWeight(FormUpdate& update);
    void RederiveMash();
    void EnableMashSchedule(FormUpdate& update);
    void EnableIngredientButtons(FormUpdate& update);
    void ScaleToBatchSize(float oldGallons, float newGallons, FormUpdate& update);

    // Views and sorts
    void ShowGrainView(FormUpdate& update);
    void ChooseGrainView(uint8_t view, FormUpdate& update);
    void ChooseHopView(uint8_t view, FormUpdate& update);
    bool SortColumn(int ctrl, FormUpdate& update);

    // Grain bill and hop schedule commands (recipe_grain_editing.cpp,
    // recipe_hop_editing.cpp); false for other controls.
    bool GrainCommand(int ctrl, FormUpdate& update);
    bool HopCommand(int ctrl, FormUpdate& update);
    void NewGrain(FormUpdate& update);
    void DeleteGrain(FormUpdate& update);
    void EditGrain(FormUpdate& update);
    void StepGrainWeight(int direction, FormUpdate& update);
    // After a grain change: gravity and list, weights, bitterness, colour,
    // buttons, mash water. `totalFirst` sums the grain weight first.
    void RecomputeGrains(bool totalFirst, FormUpdate& update);
    void NewHop(FormUpdate& update);
    void DeleteHop(FormUpdate& update);
    void EditHop(FormUpdate& update);
    void AgeHop(FormUpdate& update);
    void StepHopAmount(int direction, FormUpdate& update);
    void StepHopBoil(int direction, FormUpdate& update);
    // A change of one hop keeps the totals by difference: its bitterness
    // (and amount) come out before the change and go back in after it.
    void TakeHopOut(int32_t row, bool withAmount);
    void PutHopBack(int32_t row, bool withAmount, FormUpdate& update);
    void ShowTotalIbu(FormUpdate& update);

    bool Session() const { return kind_ == RecipeFormKind::SessionIngredients; }
    bool Available(int ctrl) const;

    // Files and closing
    bool RecipeChanged() const;
    void SaveAsRecipeFile();
    FormUpdate CloseSessionPage(int result, bool keep);
    // The save question when the recipe changed, the name as typed taken
    // first; before New and Open a Yes
    // also asks about the efficiency method. False when the command must
    // stop: Cancel, or a Yes whose save did not happen.
    bool SaveChangesFirst(bool askMethod);
    // True when the recipe was written.
    bool SaveRecipeCommand();
    void SaveCommand(bool saveAs);
    FormUpdate NewCommand();
    FormUpdate OpenCommand();
    FormUpdate Close(int result);
    // The caption of the window's own open page that edits the recipe, or
    // nullptr.
    const char* OwnEditingPage() const;
    // A close that would close such a page as Cancel is refused with the
    // page named and brought forward: true.
    bool CloseRefusedWhilePageOpen();
    FormUpdate Reopen();
    void OpenPage(RecipePage page);
    void OpenMashPage();
    void OpenColourSwatch();

    RecipeFormKind kind_;
    RecipeDocumentParts parts_;
    CurrentRecipe& recipe_;
    Prompts& prompts_;
    RecipeWindowPorts& ports_;
    MashOwner& mashOwner_;
    RecipeWindowState state_;
    // The batch size (gallons) as the last change left it.
    float batchGallons_ = 0.0f;
    // The session's page: the recipe and its mash water as they were when the
    // page opened, which Cancel puts back. (The session's own snapshot stays
    // the base of its change test.)
    std::unique_ptr<SessionPageOpening> pageOpening_;
};

}  // namespace kettrel
