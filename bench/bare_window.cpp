// The yardstick of the start-up benchmark (bench/startup_bench.py): a bare
// Qt window of the main window's size that prints "shown: <title>" once it
// has been painted, then closes and ends, as the program does when
// KETTREL_CLOSE_WHEN_SHOWN is set. With --menu-bar it is a main window with
// the program's six empty menus, to tell what a menu bar alone costs.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        if (painted_)
            return;
        painted_ = true;
        std::printf("shown: %s\n", windowTitle().toUtf8().constData());
        std::fflush(stdout);
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "--menu-bar") {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Bare with menu bar"));
        for (const char* menu : {"&File", "&Calculators", "&Utilities", "&Databases", "&Options", "&Help"})
            window.menuBar()->addMenu(QString::fromLatin1(menu));
        window.setCentralWidget(new BareWindow);
        window.resize(640, 480);
        window.show();
        return app.exec();
    }
    BareWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
