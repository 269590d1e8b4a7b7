#include "RecordingDesktop.h"
#include "common/TextScrambling.h"
#include "links/modHelp.h"

#include <QTest>

using modHelp::DateFromShortText;
using modHelp::ShortDateText;
using TextScrambling::ScrambleText;

namespace {
const QString Question =
    "There maybe an update to this software available\rDo you want to check for an update?";
const QString Download = "https://www.kelvani.example/zarandel/ssd.php?page=download-web-page";
} // namespace

class TestReminder : public QObject {
    Q_OBJECT
private slots:
    void init();
    void firstRunStoresTodayAndAsksNothing();
    void answer_data();
    void answer();
    void unreadableDateCountsAsFirstRun_data();
    void unreadableDateCountsAsFirstRun();
    void failedWriteStillOpensThePage();
    void storedTextReadsBackAsTheSameDate_data();
    void storedTextReadsBackAsTheSameDate();

private:
    QString stored() const { return recording->settings.value(SettingName); }
    void store(const QString &plain) { recording->settings.insert(SettingName, ScrambleText(plain)); }
    QString dateText(QDate date) const { return ShortDateText(recording->locale(), date); }

    const QString SettingName = "Settings/" + ScrambleText("Duration");
    RecordingDesktop *recording = nullptr;
};

void TestReminder::init()
{
    recording = &installRecordingDesktop();
}

void TestReminder::firstRunStoresTodayAndAsksNothing()
{
    modHelp::RemindOfUpdate();
    QVERIFY(recording->messages.isEmpty());
    QVERIFY(recording->addresses.isEmpty());
    QCOMPARE(stored(), ScrambleText("12/12/2026"));
}

void TestReminder::answer_data()
{
    QTest::addColumn<int>("daysFromToday");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("opened");

    const int yes = int(Desktop::Answer::Yes), no = int(Desktop::Answer::No);
    QTest::newRow("same day") << 0 << yes << false << false;
    QTest::newRow("14 days ago") << -14 << yes << false << false;
    QTest::newRow("14 days ahead") << 14 << yes << false << false;
    QTest::newRow("15 days ago, yes") << -15 << yes << true << true;
    QTest::newRow("15 days ago, no") << -15 << no << true << false;
    QTest::newRow("15 days ahead, yes") << 15 << yes << true << true;
    QTest::newRow("15 days ahead, no") << 15 << no << true << false;
    QTest::newRow("a year ago, yes") << -365 << yes << true << true;
}

void TestReminder::answer()
{
    QFETCH(int, daysFromToday);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, opened);

    const QString before = dateText(recording->fixedToday.addDays(daysFromToday));
    store(before);
    recording->answers.push_back(Desktop::Answer(answer));
    modHelp::RemindOfUpdate();

    if (asked) {
        QCOMPARE(recording->messages, QList<RecordingDesktop::Message>(
                                          {{Question, Desktop::Icon::Information, Desktop::Buttons::YesNo}}));
        QCOMPARE(stored(), ScrambleText(dateText(recording->fixedToday)));
    } else {
        QVERIFY(recording->messages.isEmpty());
        QCOMPARE(stored(), ScrambleText(before));
    }
    QCOMPARE(recording->addresses, opened ? QStringList{Download} : QStringList{});
}

// A stored text that reads as no date starts afresh as on a first run; before, it silenced the reminder
// on every later start.
void TestReminder::unreadableDateCountsAsFirstRun_data()
{
    QTest::addColumn<QString>("storedText");
    QTest::addColumn<QLocale>("writtenUnder");
    QTest::newRow("damaged") << "not a date" << QLocale::c();
    QTest::newRow("half a date") << "12/1" << QLocale::c();
    // Stored under a German short format, read after the user switched to English (US).
    QTest::newRow("another locale's format") << "" << QLocale(QLocale::German, QLocale::Germany);
}
void TestReminder::unreadableDateCountsAsFirstRun()
{
    QFETCH(QString, storedText);
    QFETCH(QLocale, writtenUnder);
    store(storedText.isEmpty() ? ShortDateText(writtenUnder, recording->fixedToday.addDays(-30))
                               : storedText);
    modHelp::RemindOfUpdate();
    QVERIFY(recording->messages.isEmpty());
    QCOMPARE(stored(), ScrambleText(dateText(recording->fixedToday)));
    // And the usual rules run from there on.
    recording->fixedToday = recording->fixedToday.addDays(15);
    modHelp::RemindOfUpdate();
    QCOMPARE(recording->messageTexts(), QStringList{Question});
}

// The user said Yes: a store that cannot be written does not take the page away, and the question is
// asked again next time, since nothing was stored.
void TestReminder::failedWriteStillOpensThePage()
{
    store(dateText(recording->fixedToday.addDays(-30)));
    recording->settingsWritesFail = true;
    recording->answers.push_back(Desktop::Answer::Yes);
    modHelp::RemindOfUpdate();
    QCOMPARE(recording->messages.size(), 1);
    QCOMPARE(recording->addresses, QStringList{Download});
}

void TestReminder::storedTextReadsBackAsTheSameDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");
    // Two-digit short years read back in the wrong century ("12/12/26" is 1926); stored years have four.
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QDate(2026, 12, 12);
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QDate(2031, 1, 2);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QDate(2026, 3, 4);
    QTest::newRow("C") << QLocale::c() << QDate(2099, 12, 31);
    // Arabic-Indic digits and right-to-left marks would be dropped by the scrambling.
    QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt) << QDate(2026, 12, 12);
    QTest::newRow("ar_MA") << QLocale(QLocale::Arabic, QLocale::Morocco) << QDate(2026, 7, 30);
    QTest::newRow("fa_IR") << QLocale(QLocale::Persian, QLocale::Iran) << QDate(2027, 1, 5);
}

void TestReminder::storedTextReadsBackAsTheSameDate()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    const QString text = ShortDateText(locale, date);
    QCOMPARE(DateFromShortText(locale, text), date);
    QCOMPARE(TextScrambling::UnscrambleText(ScrambleText(text)), text);

    // And so a reminder stored 10 days ago stays quiet under that locale, and one stored 20 days ago asks.
    recording->fixedLocale = locale;
    recording->fixedToday = date;
    store(ShortDateText(locale, date.addDays(-10)));
    modHelp::RemindOfUpdate();
    QVERIFY(recording->messages.isEmpty());
    store(ShortDateText(locale, date.addDays(-20)));
    modHelp::RemindOfUpdate();
    QCOMPARE(recording->messageTexts(), QStringList{Question});
}

QTEST_GUILESS_MAIN(TestReminder)
#include "tst_reminder.moc"
