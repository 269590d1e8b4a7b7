// The one road from a western sign name to the result window's contents.
#pragma once

#include <QString>

namespace modArabicAstrology {

// Fills the result window (creating it hidden if need be) with the reading of one western sign name;
// a name that is not exactly one of them changes nothing. Never shows a window.
void PresentReading(const QString &signName);

} // namespace modArabicAstrology
