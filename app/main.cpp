#include "app/QtDesktop.h"
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installDesktop(std::make_unique<QtDesktop>());
    if (!Startup::StartUp())
        return 0;
    return QApplication::exec();
}
