#pragma once
// A modal dialog whose behaviour is a form: the window's entry function sets
// up the template in it, makes the form and runs it.
//
//     FormDialog dialog(context);
//     Ui::MaltTypeEntryDialog().setupUi(&dialog);
//     MaltEntryForm form(record, context.state.liveSettings);
//     if (dialog.Run(form, kSlotMaltTypeEntryDialog) != 1) ...
//
// Bind() paints the fields in the screen colours of their descriptions, gives
// the form's Print and Help buttons their icons, places the dialog (by its
// position slot over its owner, or centred over the owner without one) and
// shows the form's opening. An OK (result 1) remembers the position in the
// slot; Escape and the close box are the form's Cancel.

#include <QDialog>
#include <QPointer>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

#include "model/settings.h"
#include "platform/form_binder.h"
#include "platform/window_context.h"

namespace kettrel {

class FormDialog : public QDialog {
public:
    explicit FormDialog(const WindowContext& context);
    ~FormDialog() override;

    // After the template is set up. Without a position slot the dialog is
    // centred over its owner, or left where the window system puts it.
    void Bind(Form& form, std::optional<std::size_t> positionSlot, bool centred = true);
    // Bind, then modal to the owner; the result the form ended with.
    int Run(Form& form, std::optional<std::size_t> positionSlot, bool centred = true);

    const WindowContext& Context() const { return context_; }
    // The form bound to the window (none before Bind): what its field table
    // says of each control, for whoever walks the window's fields.
    const Form* BoundForm() const { return form_; }
    // A menu command of the window, routed to the form as a click on its id.
    void Command(int ctrl);
    // The document windows and the settings pages are placed over the main
    // window, not over the page or dialog that opened them.
    void PlaceOverMainWindow() { overMainWindow_ = true; }
    // A window without an owner placed over the window that opened it (the
    // recipe window's pages): remembered position, else centred over it.
    void PlaceOver(QWidget* opener) { opener_ = opener; }
    // The form's Print and Help buttons keep their texts whatever the
    // settings say (a window whose icon buttons follow another setting).
    void KeepButtonTexts() { buttonIcons_ = false; }
    // Paints a control that is no field of the form (a list box, say) in
    // screen colours.
    void PaintControl(int ctrl, ScreenColourKind kind);
    void PaintControls(std::span<const ControlColours> controls);
    // The document window's "&File" menu above the template.
    void AddFileMenu();

    void reject() override;

private:
    void PaintFields(const Form& form);
    void End(int result);

    WindowContext context_;
    std::unique_ptr<FormBinder> binder_;
    const Form* form_ = nullptr;
    std::optional<std::size_t> slot_;
    bool overMainWindow_ = false;
    bool buttonIcons_ = true;
    QPointer<QWidget> opener_;
};

// The printout of a page's Print button: `print` run over the page, on the
// printer chosen there, with what the page shows (records by std::cref).
template <class Print, class... Shown>
FormPrintout PagePrintout(FormDialog& page, Print print, Shown... shown)
{
    return [&page, print, shown...](PrintState& state, PrinterChooser& printers) {
        print(page.Context().Over(&page), state, printers, shown...);
    };
}

// Runs a form that edits a copy of a record: on OK the form's record goes
// into `record` and the answer is 1; otherwise 0, with `record` untouched.
template <class RecordForm, class Record>
int RunRecordForm(FormDialog& dialog, RecordForm& form, Record& record, std::optional<std::size_t> positionSlot)
{
    if (dialog.Run(form, positionSlot) != QDialog::Accepted)
        return 0;
    record = form.Record();
    return 1;
}

// The same answering the form's record on OK, nothing otherwise.
template <class RecordForm>
auto RunRecordForm(FormDialog& dialog, RecordForm& form, std::optional<std::size_t> positionSlot)
    -> std::optional<std::remove_cvref_t<decltype(form.Record())>>
{
    if (dialog.Run(form, positionSlot) != QDialog::Accepted)
        return std::nullopt;
    return form.Record();
}

}  // namespace kettrel
