/*
 * Keeps the one installed Desktop in a function-local static, hands it out by reference and swaps
 * it on install.
 */
#include "Desktop.h"

#include <QtGlobal>

Desktop::~Desktop() = default;

namespace {
std::unique_ptr<Desktop> &current()
{
    static std::unique_ptr<Desktop> instance;
    return instance;
}
} // namespace

Desktop &desktop()
{
    if (!current())
        qFatal("desktop(): no desktop installed");
    return *current();
}

void installDesktop(std::unique_ptr<Desktop> replacement)
{
    current() = std::move(replacement);
}
