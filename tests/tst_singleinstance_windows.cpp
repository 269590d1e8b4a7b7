// The one-copy lock on Windows: a named kernel object that only a running copy holds.
#include "app/SingleInstance.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <memory>
#include <vector>

#include <windows.h>
// after windows.h, which it needs
#include <sddl.h>

using Outcome = SingleInstance::Outcome;

namespace {

QString uniquePlace(const char *what)
{
    return QStringLiteral("Local\\zarandel-test-%1-%2").arg(GetCurrentProcessId()).arg(QLatin1String(what));
}

char letter(Outcome outcome)
{
    return outcome == Outcome::Claimed ? 'C' : outcome == Outcome::HeldByAnotherCopy ? 'H' : 'U';
}

// A child copy: claims the lock (after the start event, when one is named), says how it went, then stays
// until it is ended.
int hold(const QString &place, const QString &startEvent)
{
    if (!startEvent.isEmpty()) {
        HANDLE go = OpenEventW(SYNCHRONIZE, FALSE, reinterpret_cast<LPCWSTR>(startEvent.utf16()));
        std::fputc('R', stdout);
        std::fflush(stdout);
        WaitForSingleObject(go, 30000);
    }
    SingleInstance instance(place);
    std::fputc(letter(instance.claim()), stdout);
    std::fflush(stdout);
    Sleep(60000);
    return 0;
}

// A copy started elevated: its mutex carries a security descriptor that lets no other process of the user
// open it. An empty access list grants nothing; the creator keeps the handle it was given.
int holdDenied(const QString &place)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:", SDDL_REVISION_1, &descriptor, nullptr))
        return 1;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    HANDLE mutex = CreateMutexW(&attributes, FALSE, reinterpret_cast<LPCWSTR>(place.utf16()));
    LocalFree(descriptor);
    std::fputc(mutex && GetLastError() != ERROR_ALREADY_EXISTS ? 'D' : 'E', stdout);
    std::fflush(stdout);
    Sleep(60000);
    return 0;
}

} // namespace

class TestSingleInstanceWindows : public QObject {
    Q_OBJECT

private slots:
    void heldWhileTheHolderLives()
    {
        const QString place = uniquePlace("lives");
        {
            SingleInstance first(place);
            QCOMPARE(first.claim(), Outcome::Claimed);
            QCOMPARE(SingleInstance(place).claim(), Outcome::HeldByAnotherCopy);
        }
        QCOMPARE(SingleInstance(place).claim(), Outcome::Claimed);
    }

    // A copy in another process holds the lock until it is ended by force (TerminateProcess, as Task Manager
    // does it). One started elevated made a lock this process may not even open: that is still a copy.
    void heldByAnotherProcess_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("a copy like this one") << "--hold" << QByteArray("C");
        QTest::newRow("a copy started elevated") << "--hold-denied" << QByteArray("D");
    }

    void heldByAnotherProcess()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, said);
        const QString place = uniquePlace(QTest::currentDataTag());
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {mode, place});
        QVERIFY(child.waitForReadyRead(30000));
        QCOMPARE(child.read(1), said);
        if (mode == QLatin1String("--hold-denied")) {
            HANDLE probe = CreateMutexW(nullptr, FALSE, reinterpret_cast<LPCWSTR>(place.utf16()));
            const DWORD error = GetLastError();
            if (probe)
                CloseHandle(probe);
            QVERIFY2(!probe && error == ERROR_ACCESS_DENIED,
                     "the system let this process open the denied lock");
        }
        QCOMPARE(SingleInstance(place).claim(), Outcome::HeldByAnotherCopy);
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(SingleInstance(place).claim(), Outcome::Claimed);
    }

    void simultaneousStartsLeaveOne()
    {
        const QString place = uniquePlace("together");
        const QString event = uniquePlace("go");
        HANDLE go = CreateEventW(nullptr, TRUE, FALSE, reinterpret_cast<LPCWSTR>(event.utf16()));
        QVERIFY(go);
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int i = 0; i < 6; ++i) {
            copies.push_back(std::make_unique<QProcess>());
            copies.back()->start(QCoreApplication::applicationFilePath(),
                                 {QStringLiteral("--hold"), place, event});
        }
        for (auto &copy : copies) {
            QVERIFY(copy->waitForReadyRead(30000));
            QCOMPARE(copy->read(1), QByteArray("R"));
        }
        SetEvent(go);
        QByteArray seen;
        for (auto &copy : copies) {
            QVERIFY(copy->waitForReadyRead(30000));
            seen += copy->read(1);
        }
        for (auto &copy : copies) {
            copy->kill();
            copy->waitForFinished(30000);
        }
        CloseHandle(go);
        QCOMPARE(seen.count('C'), 1);
        QCOMPARE(seen.count('H'), 5);
    }

    // One lock per user, named by the account's SID.
    void defaultPlaceNamesTheUser()
    {
        const QString place = SingleInstance::DefaultPlace();
        QVERIFY2(place.startsWith(QLatin1String("Local\\Zarandel-S-1-")), qPrintable(place));
        QCOMPARE(place.count(QLatin1Char('\\')), 1);
    }

    // A name the system cannot create lets the program run, and says why.
    void unusablePlaceIsReported()
    {
        const QString place = QStringLiteral("NoSuchNamespace\\zarandel");
        SingleInstance instance(place);
        QCOMPARE(instance.claim(), Outcome::Unavailable);
        QVERIFY2(instance.failureReason().contains(place), qPrintable(instance.failureReason()));
    }
};

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], "--hold-denied") == 0)
        return holdDenied(QString::fromLocal8Bit(argv[2]));
    if (argc >= 3 && qstrcmp(argv[1], "--hold") == 0)
        return hold(QString::fromLocal8Bit(argv[2]), argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString());
    QApplication app(argc, argv);
    TestSingleInstanceWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance_windows.moc"
