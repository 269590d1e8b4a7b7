#include "Logging.h"

// Warnings are written at warning level but enabled only from critical up, so that nothing is printed
// unless the rules turn them on.
Q_LOGGING_CATEGORY(lcDesktop, "zarandel.desktop", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcCatalogue, "zarandel.catalogue", QtCriticalMsg)
