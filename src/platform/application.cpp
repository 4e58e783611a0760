#include "platform/application.h"

#include <QApplication>
#include <QtGlobal>

#include <clocale>

namespace kettrel {

void ChooseDisplay(Display display)
{
    if (display == Display::Offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
}

void UseCNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}

void PrepareApplication()
{
    UseCNumericLocale();
    QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace kettrel
