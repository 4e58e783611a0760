#pragma once
// The form of every database maintenance dialog: its list with the heading
// buttons over the columns, the filters or the style set, the record
// commands, Save, Print, Help and OK. What the commands do is
// MaintenanceList's (maintenance_logic.h); the form shows its list,
// selection and title after each, and gives the list the keyboard back.

#include <cstdint>
#include <memory>

#include "databases/database_list_form.h"
#include "databases/maintenance_logic.h"

namespace kettrel {

class MaintenanceForm final : public DatabaseListForm {
public:
    struct Ctrl : DatabaseListForm::Ctrl {
        static constexpr int Ok = kMaintenanceOkId;
        static constexpr int Save = kMaintenanceSaveId;
        static constexpr int Print = kMaintenancePrintId;
        // "Exp": created hidden and disabled and never shown, so never sent.
        static constexpr int Export = kMaintenanceExportId;
    };

    // The entry and stock dialogs run through `editors`; messages and
    // questions through `prompts`.
    MaintenanceForm(MaintenanceKind kind, const MaintenanceParts& parts, Prompts& prompts,
                    MaintenanceEditors& editors, DatabaseListWindow& window);
    ~MaintenanceForm() override;

    const MaintenanceList& List() const { return *list_; }
    // What the dialog ended with (0, the hop dialog -1).
    int32_t Result() const { return result_; }

    // OK, and Escape and the close box: leave, unless a save on leaving
    // failed.
    FormUpdate Ok() override;
    FormUpdate Cancel() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

private:
    MaintenanceForm(std::unique_ptr<MaintenanceList> list, MaintenanceKind kind, const LiveSettings& live,
                    DatabaseListWindow& window);

    FormUpdate Leave(bool ok);
    void OpenList() override;
    std::string_view Title() const override;
    void Command(int ctrl, FormUpdate& update) override;
    // After every command, answered either way.
    void GiveListTheKeyboard();
    std::optional<StyleSet> ShownStyleSet() const override;
    void SwitchStyleSet(StyleSet set) override;
    std::string_view StyleNumberHeading(StyleSet set) const override;

    std::unique_ptr<MaintenanceList> list_;
    int32_t result_;
};

}  // namespace kettrel
