// The one-copy lock on Windows: a named kernel object that only a running copy holds.
#include "app/NamedMutex.h"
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

// A copy of the program as it really runs: the user's own lock and the running marker; then, on "release"
// on its input, its lock object is destroyed, as at the end of the program, and it says so and stays.
int holdUntilReleased()
{
    auto instance = std::make_unique<SingleInstance>();
    std::fputc(letter(instance->claim()), stdout);
    std::fflush(stdout);
    char line[16] = {};
    std::fgets(line, sizeof line, stdin);
    instance.reset();
    std::fputc('X', stdout);
    std::fflush(stdout);
    Sleep(60000);
    return 0;
}

// What the system calls answer, in order, for the table of create-or-open cases.
struct ScriptedAnswer {
    bool handle = false;
    DWORD error = ERROR_SUCCESS;
};
QList<ScriptedAnswer> scripted;
QStringList called;
const HANDLE FakeHandle = reinterpret_cast<HANDLE>(0x1234);

HANDLE answer(const char *call)
{
    called << QLatin1String(call);
    const ScriptedAnswer next =
        scripted.isEmpty() ? ScriptedAnswer{false, ERROR_GEN_FAILURE} : scripted.takeFirst();
    SetLastError(next.error);
    return next.handle ? FakeHandle : nullptr;
}

// The running marker of the program, named in the installer's script too.
constexpr const wchar_t *RunningMarker = L"Global\\Zarandel-Running";

bool markerOpens(DWORD access, DWORD *error = nullptr)
{
    HANDLE marker = OpenMutexW(access, FALSE, RunningMarker);
    if (error)
        *error = marker ? ERROR_SUCCESS : GetLastError();
    if (marker)
        CloseHandle(marker);
    return marker != nullptr;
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

    // Between the system's create and open calls another process may come and go; every order of events
    // ends in a lock held, a copy seen, or a reason.
    void createOrOpen_data()
    {
        using Answers = QList<ScriptedAnswer>;
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QString>("calls");
        QTest::addColumn<bool>("handle");
        QTest::addColumn<bool>("existed");
        QTest::newRow("new") << Answers{{true, ERROR_SUCCESS}} << "create" << true << false;
        QTest::newRow("held, and opened whole")
            << Answers{{true, ERROR_ALREADY_EXISTS}} << "create" << true << true;
        QTest::newRow("held by an elevated copy, waited on")
            << Answers{{false, ERROR_ACCESS_DENIED}, {true, ERROR_SUCCESS}} << "create open" << true << true;
        QTest::newRow("held by a copy that shuts everyone out")
            << Answers{{false, ERROR_ACCESS_DENIED}, {false, ERROR_ACCESS_DENIED}} << "create open" << false
            << true;
        // The elevated holder ended between the two calls: the name is free, and taken on the second try.
        QTest::newRow("holder gone in between")
            << Answers{{false, ERROR_ACCESS_DENIED}, {false, ERROR_FILE_NOT_FOUND}, {true, ERROR_SUCCESS}}
            << "create open create" << true << false;
        QTest::newRow("gone in between, and held again by the time of the second try")
            << Answers{{false, ERROR_ACCESS_DENIED},
                       {false, ERROR_FILE_NOT_FOUND},
                       {true, ERROR_ALREADY_EXISTS}}
            << "create open create" << true << true;
        QTest::newRow("a name the system refuses")
            << Answers{{false, ERROR_BAD_PATHNAME}} << "create" << false << false;
    }

    void createOrOpen()
    {
        QFETCH(QList<ScriptedAnswer>, answers);
        QFETCH(QString, calls);
        QFETCH(bool, handle);
        QFETCH(bool, existed);
        scripted = answers;
        called.clear();
        const NamedMutexCalls fake{[](SECURITY_ATTRIBUTES *, const wchar_t *) { return answer("create"); },
                                   [](const wchar_t *) { return answer("open"); }};
        const NamedMutex mutex = CreateOrOpenMutex(L"Local\\zarandel-scripted", nullptr, fake);
        QCOMPARE(called.join(QLatin1Char(' ')), calls);
        QCOMPARE(mutex.handle != nullptr, handle);
        QCOMPARE(mutex.existed, existed);
    }

    // The marker an installer looks for: any process may wait on it, as installers and copies of other
    // users do, but none may take it over; it is there from the claim until the process ends, even after
    // the program has let go of its lock, while its files are still loaded.
    void runningMarkerLastsAsLongAsTheProcess()
    {
        QVERIFY2(!markerOpens(SYNCHRONIZE), "a marker exists before the test starts a copy");
        QProcess copy;
        copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-until-released")});
        QVERIFY(copy.waitForReadyRead(30000));
        QCOMPARE(copy.read(1), QByteArray("C"));
        QVERIFY(markerOpens(SYNCHRONIZE));
        DWORD error = ERROR_SUCCESS;
        QVERIFY2(!markerOpens(MUTEX_ALL_ACCESS, &error) && error == ERROR_ACCESS_DENIED,
                 "another process could take the marker over");
        copy.write("release\n");
        QVERIFY(copy.waitForReadyRead(30000));
        QCOMPARE(copy.read(1), QByteArray("X"));
        QVERIFY2(markerOpens(SYNCHRONIZE), "the marker went with the lock, before the process ended");
        copy.kill();
        QVERIFY(copy.waitForFinished(30000));
        QVERIFY2(!markerOpens(SYNCHRONIZE), "the marker outlived the process");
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
    if (argc >= 2 && qstrcmp(argv[1], "--hold-until-released") == 0)
        return holdUntilReleased();
    if (argc >= 3 && qstrcmp(argv[1], "--hold-denied") == 0)
        return holdDenied(QString::fromLocal8Bit(argv[2]));
    if (argc >= 3 && qstrcmp(argv[1], "--hold") == 0)
        return hold(QString::fromLocal8Bit(argv[2]), argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString());
    QApplication app(argc, argv);
    TestSingleInstanceWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance_windows.moc"
