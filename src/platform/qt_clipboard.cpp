#include "platform/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/text_convert.h"

namespace kettrel {

bool QtClipboard::OpenAndEmpty()
{
    if (!QGuiApplication::instance())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->clear();
    return true;
}

void QtClipboard::SetTextAndClose(std::string_view text)
{
    if (!QGuiApplication::instance())
        return;
    QGuiApplication::clipboard()->setText(ToQString(text));
}

}  // namespace kettrel
