#include "platform/modeless_form_dialog.h"

#include <QCloseEvent>

#include <utility>

#include "model/form.h"

namespace kettrel {

namespace {

WindowContext WithoutOwner(WindowContext context)
{
    context.owner = nullptr;
    return context;
}

}  // namespace

ModelessFormDialog::ModelessFormDialog(const WindowContext& context, QWidget* opener,
                                       std::function<void(bool ok)> closed)
    : FormDialog(WithoutOwner(context)), closed_(std::move(closed)), keeper_(opener)
{
    PlaceOver(opener);
    connect(this, &QDialog::finished, this, [this](int result) {
        if (closed_)
            std::exchange(closed_, {})(result == QDialog::Accepted);
        deleteLater();
    });
}

void ModelessFormDialog::closeEvent(QCloseEvent* event)
{
    Command(kCloseBoxCommand);
    // A form that stays open (its close refused, or its window busy with
    // another command) keeps its window on screen.
    if (isVisible())
        event->ignore();
    else
        event->accept();
}

}  // namespace kettrel
