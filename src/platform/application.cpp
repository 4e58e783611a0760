#include "platform/application.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QWidget>
#include <QtGlobal>

#include <clocale>

namespace kettrel {

void ChooseDisplay(Display display)
{
    // The menu bar belongs to the main window, above its launch pad, on every
    // desktop; this also spares the start-up the search for a global menu
    // service.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    if (display == Display::Offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
}

namespace {

// The platform's style, except for the chevron of a menu bar too narrow for
// its menus: the base style reads it through the icon plugins and the icon
// theme, which costs the start-up a few milliseconds for a button that is
// hidden unless the main window is made very narrow. A drawn chevron needs no
// font and no file.
class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        QPixmap chevron(16, 16);
        chevron.fill(Qt::transparent);
        QPainter painter(&chevron);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(widget != nullptr ? widget->palette().color(QPalette::ButtonText) : QColor(Qt::black), 1.5));
        for (const int x : {4, 9}) {
            painter.drawLine(QPointF(x, 4), QPointF(x + 3.5, 8));
            painter.drawLine(QPointF(x + 3.5, 8), QPointF(x, 12));
        }
        return QIcon(chevron);
    }
};

}  // namespace

void UseCNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}

void PrepareApplication()
{
    UseCNumericLocale();
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new ProgramStyle);
}

}  // namespace kettrel
