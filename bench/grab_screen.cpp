// Saves a picture of the whole screen (the X display in $DISPLAY) as a PNG
// file: bench/startup_bench.py --screenshot uses it under Xvfb.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kettrel_grab_screen FILE.png\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "kettrel_grab_screen: could not grab the screen into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
