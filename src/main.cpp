#include <QApplication>
#include <clocale>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Qt sets the locale from the environment; every figure we print or read
    // is formatted with a '.' decimal point.
    std::setlocale(LC_NUMERIC, "C");
    std::fputs("Kettrel: the main window is not built yet.\n", stderr);
    return 2;
}
