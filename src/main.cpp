#include <QApplication>

#include <cstdio>

#include "platform/application.h"

int main(int argc, char* argv[])
{
    kettrel::ChooseDisplay(kettrel::Display::Screen);
    QApplication app(argc, argv);
    kettrel::PrepareApplication();
    std::fputs("Kettrel: the main window is not built yet.\n", stderr);
    return 2;
}
