// The reversible shift applied to every text the program stores or reads back from outside.
#pragma once

#include <QString>

namespace TextScrambling {

// Saved reading files and the stored reminder date depend on this value: never change it.
inline constexpr int Addend = 5;

// Shifts each character code (0-255) up by Addend; a character that would leave 0-255 is dropped.
[[nodiscard]] QString ScrambleText(const QString &text);
// Shifts each character code down by Addend; a character that would fall below 0 is dropped.
[[nodiscard]] QString UnscrambleText(const QString &text);

} // namespace TextScrambling
