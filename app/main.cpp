#include "app/Lifecycle.h"
#include "app/QtDesktop.h"
#include "ui/WindowSupport.h"

#include <QApplication>

int main(int argc, char *argv[])
{
#ifdef Q_OS_LINUX
    // The closing window must stay above other windows and every window opens centred; a Wayland
    // compositor allows neither to a client, so prefer X11 (XWayland) when the user has not chosen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
    QApplication app(argc, argv);
    // Only the closing window ends the program; closing the last visible window does not.
    WindowSupport::ConfigureToolkit();
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(WindowSupport::ApplicationIcon());
    QApplication::setDesktopFileName(QStringLiteral("example.kelvani.Zarandel"));
    installDesktop(std::make_unique<QtDesktop>());
    if (!Lifecycle::StartUp())
        return 0;
    return QApplication::exec();
}
