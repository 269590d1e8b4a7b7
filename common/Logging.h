// Failures the program carries on past without telling the user. Quiet unless asked for, e.g.
// QT_LOGGING_RULES="zarandel.*=true".
#pragma once

#include <QLoggingCategory>

// The per-user settings store.
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)
// The texts and pictures compiled into the program.
Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)
