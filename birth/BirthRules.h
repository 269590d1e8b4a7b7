// What a name and birth date must satisfy, and the sun sign a day and month fall in.
#pragma once

#include "common/Desktop.h"

#include <QString>

namespace BirthRules {

struct BirthData {
    QString Name;
    qint16 Day = 1;
    QString MonthName;
    qint16 Year = 1900;
    bool operator==(const BirthData &) const = default;
};

enum class Outcome { Accepted, NameMissing, BadFebruaryDay, BadThirtyFirst };

struct Verdict {
    Outcome outcome = Outcome::Accepted;
    QString message; // what the input window tells the user; empty when accepted
    Desktop::Icon icon = Desktop::Icon::Information;
    bool operator==(const Verdict &) const = default;
};

// dayPosition and monthPosition count from 0 (day 1, January); yearText is the year list's text.
[[nodiscard]] Verdict ValidateBirthData(const QString &name, int dayPosition, int monthPosition,
                                        const QString &yearText);

// Builds the record from what the lists show, once the check has passed.
[[nodiscard]] BirthData MakeBirthData(const QString &name, const QString &dayText, const QString &monthText,
                                      const QString &yearText);

// The western sign name ("Aries" ... "Pisces") for a day and an exactly spelled month name;
// an empty text for anything that is not a month name.
[[nodiscard]] QString FindWesternSign(int day, const QString &monthName);

// "January" ... "December", in calendar order.
[[nodiscard]] const QStringList &MonthNames();

} // namespace BirthRules
