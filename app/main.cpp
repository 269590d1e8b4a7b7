#include "app/Lifecycle.h"
#include "app/QtDesktop.h"
#include "ui/WindowSupport.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Only the closing window ends the program; closing the last visible window does not.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(WindowSupport::ApplicationIcon());
    QApplication::setDesktopFileName(QStringLiteral("example.kelvani.Zarandel"));
    installDesktop(std::make_unique<QtDesktop>());
    if (!Lifecycle::StartUp())
        return 0;
    return QApplication::exec();
}
