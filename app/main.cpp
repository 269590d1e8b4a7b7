#include "app/Lifecycle.h"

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
    Lifecycle::PrepareApplication();
    if (!Lifecycle::StartUp())
        return 0;
    return QApplication::exec();
}
