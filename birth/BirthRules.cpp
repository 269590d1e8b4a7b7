/*
 * Checks a name and birth date given as zero-based list positions, builds the trimmed birth record
 * from the texts the lists show, and finds the western sun sign for a day and month name. The sign
 * lookup turns the month name into its index in MonthNames and uses it to index SignChanges, so
 * both must keep calendar order.
 */
#include "BirthRules.h"

#include "common/Blanks.h"

#include <algorithm>
#include <array>

namespace BirthRules {
namespace {
// Months here are zero-based list positions like monthPosition, so 1 is February and
// ThirtyDayMonths holds positions too.
constexpr int February = 1;
constexpr std::array ThirtyDayMonths{3, 5, 8, 10}; // April, June, September, November

// Gregorian rule: 1900 is not a leap year, 2000 and 2024 are.
bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

struct SignChange {
    int day;             // first day of the later sign
    const char *earlier; // sign before that day
    const char *later;   // sign from that day to the month's end
};

// Indexed by zero-based month; for January, day 20 and later is Aquarius and earlier days are
// Capricorn.
constexpr std::array<SignChange, 12> SignChanges{{
    {20, "Capricorn", "Aquarius"},
    {19, "Aquarius", "Pisces"},
    {21, "Pisces", "Aries"},
    {21, "Aries", "Taurus"},
    {21, "Taurus", "Gemini"},
    {21, "Gemini", "Cancer"},
    {21, "Cancer", "Leo"},
    {21, "Leo", "Virgo"},
    {21, "Virgo", "Libra"},
    {21, "Libra", "Scorpio"},
    {21, "Scorpio", "Sagittarius"},
    {21, "Sagittarius", "Capricorn"},
}};
} // namespace

const QStringList &MonthNames()
{
    static const QStringList names{
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December"),
    };
    return names;
}

Verdict ValidateBirthData(const QString &name, int dayPosition, int monthPosition, const QString &yearText)
{
    // A name of blanks only is still a name here; only a box left empty is refused.
    if (name.isEmpty())
        return {Outcome::NameMissing, QStringLiteral("Please Enter Your Name"), Desktop::Icon::Error};

    const int day = dayPosition + 1;
    if (monthPosition == February) {
        // toInt() gives 0 for text that is not a number, and 0 counts as a leap year here.
        // Example: day 29 is refused in February 1900 but accepted in February 2000.
        const int lastDay = isLeapYear(yearText.toInt()) ? 29 : 28;
        if (day > lastDay)
            return {Outcome::BadFebruaryDay, QStringLiteral("Please Enter Correct Date Or Month!"),
                    Desktop::Icon::Information};
    }
    // Day 31 is refused only in April, June, September and November. February days above 29 were
    // already refused above.
    if (day == 31 &&
        std::find(ThirtyDayMonths.begin(), ThirtyDayMonths.end(), monthPosition) != ThirtyDayMonths.end())
        return {Outcome::BadThirtyFirst, QStringLiteral("Please Enter Correct Date Or Month !"),
                Desktop::Icon::Information};

    // A default Verdict is Accepted with an empty message.
    return {};
}

BirthData MakeBirthData(const QString &name, const QString &dayText, const QString &monthText,
                        const QString &yearText)
{
    // A day or year text that is not a number becomes 0.
    return {TrimBlanks(name), static_cast<qint16>(TrimBlanks(dayText).toInt()), TrimBlanks(monthText),
            static_cast<qint16>(TrimBlanks(yearText).toInt())};
}

QString FindWesternSign(int day, const QString &monthName)
{
    // indexOf compares case-sensitively, so "march" gives -1 and therefore an empty sign.
    const qsizetype month = MonthNames().indexOf(monthName);
    if (month < 0)
        return {};
    const SignChange &change = SignChanges[static_cast<std::size_t>(month)];
    // Example: "February" with day 19 gives Pisces and day 18 gives Aquarius. The day is not
    // checked against the month's length.
    return QString::fromLatin1(day >= change.day ? change.later : change.earlier);
}

} // namespace BirthRules
