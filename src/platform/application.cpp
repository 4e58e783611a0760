#include "platform/application.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QWidget>
#include <QtGlobal>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

// Qt reports a display it cannot open with a few warnings and then a fatal
// message, after which it aborts. While the application starts, its messages
// wait here and go out once the start has succeeded; a fatal message ends the
// program with one line of ours instead. (Qt's message handler is a plain
// function, so this is the one place where they can wait.)
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::vector<HeldMessage>& HeldStartMessages()
{
    static std::vector<HeldMessage> held;
    return held;
}

std::string NoDisplayLine()
{
    const std::string platform = qgetenv("QT_QPA_PLATFORM").toStdString();
    const std::string display = qgetenv("DISPLAY").toStdString();
    std::string reason;
    if (!platform.empty() && !platform.starts_with("xcb"))
        reason = "the Qt platform \"" + platform + "\" could not be started";
    else if (display.empty())
        reason = "DISPLAY is not set";
    else
        reason = "the display \"" + display + "\" could not be opened";
    return "Kettrel needs a graphical display (X11, or Wayland through XWayland), but " + reason + ".\n";
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs(NoDisplayLine().c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(kNoDisplayExitCode);
    }
    HeldStartMessages().push_back({type, context.file, context.line, context.function, context.category, text});
}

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

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    std::vector<HeldMessage>& held = HeldStartMessages();
    for (const HeldMessage& message : held)
        qt_message_output(message.type,
                          QMessageLogContext(message.file, message.line, message.function, message.category),
                          message.text);
    held.clear();
    return app;
}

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
