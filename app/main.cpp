#include "app/Lifecycle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
#ifdef Q_OS_LINUX
    // The closing window must stay above other windows and every window opens centred; a Wayland
    // compositor allows neither to a client, so prefer X11 (XWayland) when the user has not chosen.
    const bool choosePlatform = !qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (choosePlatform)
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
    QApplication app(argc, argv);
#ifdef Q_OS_LINUX
    // The choice is this program's alone: the browser it starts gets the user's own environment.
    if (choosePlatform)
        qunsetenv("QT_QPA_PLATFORM");
#endif
    Lifecycle::PrepareApplication();
    if (!Lifecycle::StartUp())
        return 0;
    return QApplication::exec();
}
