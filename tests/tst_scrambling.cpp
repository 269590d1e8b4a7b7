/*
 * Checks the text scrambling, where ScrambleText moves each character code up by Addend and
 * UnscrambleText moves it back down. The round-trip cases must come back unchanged and at the same
 * length. A character whose shifted code would go above 255 or below 0 is dropped, not wrapped,
 * and its neighbours keep their order.
 */
#include "common/TextScrambling.h"

#include <QTest>

using namespace TextScrambling;

class TestScrambling : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void shiftsEveryCharacterByTheAddend();
    void dropsWhatLeavesTheRange();
};

void TestScrambling::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("month") << "September";
    QTest::newRow("day") << "21";
    QTest::newRow("date text") << "12/31/2026";
    QTest::newRow("letters and digits") << "Duration0123456789abcXYZ";
    // Both codes must lie at or below 255 - Addend, or scrambling would drop them.
    QTest::newRow("latin-1 below the top") << QString(QChar(0xFA)) + QChar(0xE9);
}

void TestScrambling::roundTrip()
{
    QFETCH(QString, text);
    const QString scrambled = ScrambleText(text);
    // Equal sizes show that no character was dropped on the way.
    QCOMPARE(scrambled.size(), text.size());
    QCOMPARE(UnscrambleText(scrambled), text);
    // A non-empty text must change, so the shift is never zero.
    if (!text.isEmpty())
        QVERIFY(scrambled != text);
}

void TestScrambling::shiftsEveryCharacterByTheAddend()
{
    const QString shifted =
        QString(QChar('A' + Addend)) + QChar('Z' + Addend) + QChar('0' + Addend) + QChar('9' + Addend);
    QCOMPARE(ScrambleText("AZ09"), shifted);
}

void TestScrambling::dropsWhatLeavesTheRange()
{
    // Codes above 255 - Addend have nowhere to go; the characters around them keep their order.
    const QChar top(255);
    const QChar lastKept(255 - Addend);
    QCOMPARE(ScrambleText(QString("a") + top + "b"), ScrambleText("ab"));
    // lastKept lands exactly on 255, the highest code that is kept.
    QCOMPARE(ScrambleText(QString(lastKept)), QString(QChar(255)));
    QCOMPARE(ScrambleText(QString(QChar(0x0643))), QString()); // outside the single-byte range altogether

    // Codes below the addend have nowhere to go when unscrambled.
    const QString low = QString("x") + QChar(Addend - 1) + "y";
    QCOMPARE(UnscrambleText(low), UnscrambleText("xy"));
    // Addend itself unscrambles to code 0, the lowest code that is kept.
    QCOMPARE(UnscrambleText(QString(QChar(Addend))), QString(QChar(0)));
}

QTEST_GUILESS_MAIN(TestScrambling)
#include "tst_scrambling.moc"
