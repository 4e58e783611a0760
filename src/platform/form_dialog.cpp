#include "platform/form_dialog.h"

#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "platform/controls.h"
#include "platform/running_dialogs.h"
#include "platform/screen_colours.h"
#include "platform/window_geometry.h"
#include "shell/program_state.h"

namespace kettrel {

FormDialog::FormDialog(const WindowContext& context) : QDialog(context.owner), context_(context) {}

FormDialog::~FormDialog() = default;

void FormDialog::Bind(Form& form, std::optional<std::size_t> positionSlot, bool centred)
{
    slot_ = positionSlot;
    form_ = &form;
    binder_ = std::make_unique<FormBinder>(this, form, context_, [this](int result) { End(result); });
    PaintFields(form);
    const LiveSettings& live = context_.state.liveSettings;
    if (buttonIcons_ && form.Buttons().print != 0)
        SetPrinterIconButton(this, form.Buttons().print, live);
    if (buttonIcons_ && form.Buttons().help != 0)
        SetHelpIconButton(this, form.Buttons().help, live);
    if (slot_ && opener_ != nullptr)
        PlaceWindow(this, opener_.data(), *slot_, context_.state);
    else if (slot_ && overMainWindow_)
        PlaceWindow(this, *slot_, context_.state);
    else if (slot_)
        PlaceWindowOverParent(this, *slot_, context_.state);
    else if (centred)
        CentreOverActiveWindow(this, context_.owner, context_.state);
    binder_->Open();
}

int FormDialog::Run(Form& form, std::optional<std::size_t> positionSlot, bool centred)
{
    Bind(form, positionSlot, centred);
    return RunModal(*this);
}

void FormDialog::Command(int ctrl)
{
    if (binder_ != nullptr)
        binder_->Command(ctrl);
}

void FormDialog::PaintFields(const Form& form)
{
    const LiveSettings& live = context_.state.liveSettings;
    const bool shared = context_.colours != nullptr && context_.colours->Created();
    ScreenColourBrushes own;
    for (const FormField& field : form.Fields()) {
        if (!field.colours)
            continue;
        if (!shared)
            own.Rebuild(*field.colours, live);
        if (QWidget* control = FindControl(this, field.ctrl))
            UseScreenColours(control, *field.colours, shared ? *context_.colours : own, live);
    }
}

void FormDialog::PaintControl(int ctrl, ScreenColourKind kind)
{
    const LiveSettings& live = context_.state.liveSettings;
    QWidget* control = FindControl(this, ctrl);
    if (control == nullptr)
        return;
    if (context_.colours != nullptr && context_.colours->Created()) {
        UseScreenColours(control, kind, *context_.colours, live);
        return;
    }
    ScreenColourBrushes own;
    own.Rebuild(kind, live);
    UseScreenColours(control, kind, own, live);
}

void FormDialog::PaintControls(std::span<const ControlColours> controls)
{
    for (const ControlColours& c : controls)
        PaintControl(c.ctrl, c.kind);
}

void FormDialog::AddFileMenu()
{
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    for (const FileMenuItem& item : kDocumentFileMenu) {
        QAction* action = file->addAction(QString::fromLatin1(item.text));
        action->setData(item.ctrl);
        const int ctrl = item.ctrl;
        connect(action, &QAction::triggered, this, [this, ctrl] {
            // The document's commands (New, Open and Exit end it) wait for
            // a dialog the window stands on.
            if (!RefuseEndWhileHeld(this))
                Command(ctrl);
        });
    }
    layout()->setMenuBar(bar);
}

void FormDialog::End(int result)
{
    EndWhenNoLongerHeld(this, [this, result] {
        if (result == 1 && slot_)
            RememberWindowPos(this, *slot_, context_.state);
        done(result == 1 ? QDialog::Accepted : QDialog::Rejected);
    });
}

void FormDialog::reject()
{
    if (binder_ == nullptr || binder_->Ended()) {
        if (!RefuseEndWhileHeld(this))
            QDialog::reject();
        return;
    }
    binder_->Escape();
}

}  // namespace kettrel
