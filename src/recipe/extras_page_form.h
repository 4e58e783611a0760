#pragma once
// The recipe's extras and notes page without its window: the list of extra
// ingredients (spices, fruit, finings and the like) with its commands, the
// notes and awards texts, and the recipe's name, batch size and style for
// reference.
//
// List commands change the recipe at once; the notes and awards are taken
// on OK. Cancel (and Escape) put the list, its count, the notes and the
// awards back as they were when the page opened. The close box keeps the
// list as edited and drops what was typed into the two texts.

#include <array>
#include <cstdint>
#include <memory>

#include "model/current_recipe.h"
#include "model/form.h"
#include "recipe/ingredient_sort.h"

namespace kettrel {

struct ExtraRecord;
enum class RecipeFormKind : uint8_t;

// What the page asks of its window.
class ExtrasPagePorts {
public:
    // The extras pick dialog; true when an extra was picked into `picked`.
    virtual bool PickExtra(ExtraRecord& picked) = 0;
    // The line edit dialog on `entry`; true when it ended with OK (the
    // entry then holds the edit), false with the entry untouched.
    virtual bool EditExtra(RecipeExtraEntry& entry) = 0;

protected:
    ~ExtrasPagePorts() = default;
};

class ExtrasPageForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Name = 8048;
        static constexpr int BatchSizeLabel = 1248;
        static constexpr int BatchSize = 8028;
        static constexpr int ColourUnitLabel = 1448;
        static constexpr int NameColumn = 1593;
        static constexpr int TypeColumn = 1594;
        static constexpr int TimeColumn = 1595;
        static constexpr int AmountColumn = 1596;
        static constexpr int List = 8050;
        static constexpr int New = 8057;
        static constexpr int Delete = 8056;
        static constexpr int Edit = 8055;
        static constexpr int MoreAmount = 8054;
        static constexpr int LessAmount = 8053;
        static constexpr int MoreTime = 8051;
        static constexpr int LessTime = 8052;
        static constexpr int Notes = 5307;
        static constexpr int Awards = 5308;
        static constexpr int Help = 415;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
        static constexpr int CloseBox = kCloseBoxCommand;
    };
    // The list's column headings, in the order of its columns.
    static constexpr std::array<int, 4> kHeadings = {Ctrl::NameColumn, Ctrl::TypeColumn, Ctrl::TimeColumn,
                                                     Ctrl::AmountColumn};
    static constexpr int32_t kHelpTopic = 9002;
    // The window's caption, as the recipe's page and as the session's.
    static constexpr const char* kRecipeCaption = "Recipe Formulation - Extra Ingredients and Notes";
    static constexpr const char* kSessionCaption =
        "Brewing Session / Recipe Formulation - Extra Ingredients and Notes";
    // Bytes of notes and of awards kept on OK.
    static constexpr std::size_t kTextBytes = 4021;
    // Tab stops of the list, in dialog units: the recipe window's page's,
    // and the session's, which differ in the last.
    static constexpr std::array<int, 4> kTabStops = {120, 170, 220, 235};
    static constexpr std::array<int, 4> kSessionTabStops = {120, 170, 220, 245};

    // The recipe window's page, or with `owner` the session ingredient page's.
    ExtrasPageForm(CurrentRecipe& recipe, const LiveSettings& live, ExtrasPagePorts& ports, RecipeFormKind owner);
    ~ExtrasPageForm() override;

    int32_t SelectedRow() const { return selectedRow_; }
    const std::array<int, 4>& TabStops() const { return session_ ? kSessionTabStops : kTabStops; }

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate RowSelected(int list, int row) override;
    FormUpdate Ok() override;
    FormUpdate Cancel() override;

private:
    struct Backup;

    void NewEntry(FormUpdate& update);
    void DeleteEntry(FormUpdate& update);
    void EditEntry(FormUpdate& update);
    // Refills the list and shows the selected row and the buttons.
    void ShowList(FormUpdate& update) const;
    void EnableButtons(FormUpdate& update) const;
    RecipeExtraEntry* Selected();

    CurrentRecipe& recipe_;
    ExtrasPagePorts& ports_;
    bool session_;
    std::unique_ptr<Backup> backup_;
    int32_t selectedRow_ = -1;
    ExtraSortDirections sort_{};
};

}  // namespace kettrel
