/*
 * Checks the birth-data rules with no window: the verdict ValidateBirthData gives for name and
 * date combinations, how MakeBirthData trims its text, and FindWesternSign on both sides of every
 * sign change. Each _data function builds rows that the test function of the same name fetches
 * column by column, so a column added to one must be fetched in the other in the same order. Only
 * free functions of BirthRules are called, which is why a GUI-less test main is enough.
 */
#include "birth/BirthRules.h"

#include <QTest>

using namespace BirthRules;

class TestBirthRules : public QObject {
    Q_OBJECT
private slots:
    void validate_data();
    void validate();
    void birthDataTrimsBlanksOnly();
    void westernSign_data();
    void westernSign();
    void westernSignNeedsAnExactMonthName();
};

void TestBirthRules::validate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");

    // The enum values go into the table as ints, and validate() casts the verdict's values to int
    // before comparing them.
    const int ok = int(Outcome::Accepted), noName = int(Outcome::NameMissing),
              feb = int(Outcome::BadFebruaryDay), thirty = int(Outcome::BadThirtyFirst);
    const int err = int(Desktop::Icon::Error), info = int(Desktop::Icon::Information);
    // The two messages differ only by the blank before "!", so exact text comparison tells a
    // February failure from a thirty-first failure.
    const QString febText = "Please Enter Correct Date Or Month!";
    const QString thirtyText = "Please Enter Correct Date Or Month !";

    // The name is checked before the date: an empty name with 31 April reports only the name, with
    // the Error icon, while the date failures below carry the Information icon.
    QTest::newRow("empty name with an impossible date: only the name is reported")
        << "" << 31 << "April"
        << "1999" << noName << "Please Enter Your Name" << err;
    // ValidateBirthData takes the name as given, so a name of blanks only passes here, although
    // MakeBirthData would turn it into an empty name.
    QTest::newRow("blanks only count as a name") << "   " << 1 << "January"
                                                 << "1900" << ok << "" << info;
    // 2000 is divisible by 400 and 1984 by 4 but not by 100, so both are leap years and the 29th
    // is accepted.
    QTest::newRow("29 Feb 2000 (divisible by 400)") << "Amal" << 29 << "February"
                                                    << "2000" << ok << "" << info;
    QTest::newRow("29 Feb 1984") << "Amal" << 29 << "February"
                                 << "1984" << ok << "" << info;
    // Not a leap year: centuries count only when divisible by 400.
    QTest::newRow("29 Feb 1900") << "Amal" << 29 << "February"
                                 << "1900" << feb << febText << info;
    // 1901 is not divisible by 4, so it is not a leap year.
    QTest::newRow("29 Feb 1901") << "Amal" << 29 << "February"
                                 << "1901" << feb << febText << info;
    // A 30th or 31st of February is rejected in any year, leap or not.
    QTest::newRow("30 Feb 2000") << "Amal" << 30 << "February"
                                 << "2000" << feb << febText << info;
    QTest::newRow("31 Feb 2050") << "Amal" << 31 << "February"
                                 << "2050" << feb << febText << info;
    // The 28th of February is accepted even in a year that is not a leap year.
    QTest::newRow("28 Feb 1901") << "Amal" << 28 << "February"
                                 << "1901" << ok << "" << info;
    // The 31st is rejected in each of the four 30-day months.
    QTest::newRow("31 April") << "Amal" << 31 << "April"
                              << "1970" << thirty << thirtyText << info;
    QTest::newRow("31 June") << "Amal" << 31 << "June"
                             << "1970" << thirty << thirtyText << info;
    QTest::newRow("31 September") << "Amal" << 31 << "September"
                                  << "1970" << thirty << thirtyText << info;
    QTest::newRow("31 November") << "Amal" << 31 << "November"
                                 << "1970" << thirty << thirtyText << info;
    // The last real day of a 30-day and of a 31-day month pass, which pins the boundary on both
    // sides.
    QTest::newRow("30 April") << "Amal" << 30 << "April"
                              << "1970" << ok << "" << info;
    QTest::newRow("31 March") << "Amal" << 31 << "March"
                              << "1970" << ok << "" << info;
    QTest::newRow("31 December") << "Amal" << 31 << "December"
                                 << "2050" << ok << "" << info;
}

void TestBirthRules::validate()
{
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    QFETCH(int, icon);

    // ValidateBirthData takes a zero-based day and the month's position in MonthNames(), with the
    // year still as text; for 29 February 2000 it gets day 28, the index of "February" and "2000".
    const Verdict verdict = ValidateBirthData(name, day - 1, int(MonthNames().indexOf(month)), year);
    QCOMPARE(int(verdict.outcome), outcome);
    QCOMPARE(verdict.message, message);
    // The icon is checked only for rejected data; on accepted rows the icon column is never
    // compared.
    if (verdict.outcome != Outcome::Accepted)
        QCOMPARE(int(verdict.icon), icon);
}

void TestBirthRules::birthDataTrimsBlanksOnly()
{
    // Ordinary blanks around the name, day and month are stripped and the day and year become
    // numbers: " 7" gives 7.
    QCOMPARE(MakeBirthData("  Amal Nasser ", " 7", "March ", "1970"),
             (BirthData{"Amal Nasser", 7, "March", 1970}));
    QCOMPARE(MakeBirthData("   ", "1", "January", "1900").Name, QString());
    // Only blanks are trimmed: a tab and a carriage return with line feed stay part of the name.
    QCOMPARE(MakeBirthData("\tAmal\r\n", "1", "January", "1900").Name, QString("\tAmal\r\n"));
}

void TestBirthRules::westernSign_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("sign");

    // Last day of the earlier sign and first day of the later one, for every month.
    const struct {
        // change is the first day of the later sign in that month; the day before it still belongs
        // to the earlier sign.
        const char *month;
        int change;
        const char *earlier;
        const char *later;
    } months[] = {
        {"January", 20, "Capricorn", "Aquarius"},
        {"February", 19, "Aquarius", "Pisces"},
        {"March", 21, "Pisces", "Aries"},
        {"April", 21, "Aries", "Taurus"},
        {"May", 21, "Taurus", "Gemini"},
        {"June", 21, "Gemini", "Cancer"},
        {"July", 21, "Cancer", "Leo"},
        {"August", 21, "Leo", "Virgo"},
        {"September", 21, "Virgo", "Libra"},
        {"October", 21, "Libra", "Scorpio"},
        {"November", 21, "Scorpio", "Sagittarius"},
        {"December", 21, "Sagittarius", "Capricorn"},
    };
    // Each month gives two rows, for example 19 January as Capricorn and 20 January as Aquarius.
    for (const auto &m : months) {
        QTest::addRow("%d %s", m.change - 1, m.month) << m.change - 1 << m.month << m.earlier;
        QTest::addRow("%d %s", m.change, m.month) << m.change << m.month << m.later;
    }
    // The year's first and last days are both Capricorn, and 29 February is past the change on the
    // 19th, so it is Pisces.
    QTest::newRow("1 January") << 1 << "January"
                               << "Capricorn";
    QTest::newRow("31 December") << 31 << "December"
                                 << "Capricorn";
    QTest::newRow("29 February") << 29 << "February"
                                 << "Pisces";
}

void TestBirthRules::westernSign()
{
    QFETCH(int, day);
    QFETCH(QString, month);
    QFETCH(QString, sign);
    QCOMPARE(FindWesternSign(day, month), sign);
}

// The month is matched exactly: a lowercase name, a leading blank or an empty month each give an
// empty sign.
void TestBirthRules::westernSignNeedsAnExactMonthName()
{
    QCOMPARE(FindWesternSign(21, "march"), QString());
    QCOMPARE(FindWesternSign(21, " March"), QString());
    QCOMPARE(FindWesternSign(21, ""), QString());
}

QTEST_GUILESS_MAIN(TestBirthRules)
#include "tst_birthrules.moc"
