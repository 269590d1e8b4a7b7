#include "Startup.h"

#include "app/Desktop.h"
#include "links/modHelp.h"

namespace Startup {

bool StartUp()
{
    Desktop &d = desktop();
    if (d.anotherCopyRunning()) {
        d.showMessage(QStringLiteral("Application is already running"), Desktop::Icon::Information);
        return false;
    }
    d.reseedRandom();
    modHelp::RemindOfUpdate();
    // The windows are not built yet, so there is nothing to keep the program running.
    return false;
}

} // namespace Startup
