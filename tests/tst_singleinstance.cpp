// The one-copy lock: whatever lies at its place, only a running copy keeps another out.
#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Outcome = SingleInstance::Outcome;

// Each case works on a lock inside its own temporary folder, except the last case, which also
// claims the user's real default place. Several cases fork children that claim the lock and report
// back one letter over a pipe.
class SingleInstanceTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    // Every case uses this same name, so init's clearing of the folder is what keeps one case's
    // leftover out of the next.
    QString lockPath() const { return scratch.filePath(QStringLiteral("zarandel.lock")); }

private slots:
    void init()
    {
        // Each case starts from an empty folder of its own.
        QDir(scratch.path()).removeRecursively();
        // removeRecursively deletes the folder itself, so the folder is made again before the case
        // writes into it.
        QDir().mkpath(scratch.path());
    }

    // What a power loss, a crash, another program or a mistake can leave at the lock's place.
    void leftoversAreTakenOver_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::newRow("nothing") << "nothing";
        QTest::newRow("empty file (cut off before it was written)") << "empty";
        QTest::newRow("half a process number") << "partial";
        QTest::newRow("a process that no longer runs") << "dead";
        QTest::newRow("text of another program") << "garbage";
        QTest::newRow("empty folder") << "folder";
        QTest::newRow("folder open to others") << "open folder";
        QTest::newRow("link to a folder") << "folder link";
        QTest::newRow("link to a file") << "link";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("pipe") << "fifo";
    }
    void leftoversAreTakenOver()
    {
        QFETCH(QString, leftover);
        // This is the raw path in the file system's encoding, used by the POSIX calls mkfifo and
        // lstat below.
        const QByteArray path = QFile::encodeName(lockPath());
        const QString target = scratch.filePath(QStringLiteral("someone-elses-file"));
        // A failing QVERIFY inside the lambda returns only from the lambda, so the failure is
        // recorded but the case carries on.
        const auto write = [&](const QByteArray &content) {
            QFile file(lockPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        };
        // Each tag sets up one leftover at the lock's place; "nothing" matches no branch and
        // leaves the place empty.
        if (leftover == "empty")
            write({});
        else if (leftover == "partial")
            write("12");
        else if (leftover == "dead")
            write("999999999\nzarandel\n");
        else if (leftover == "garbage")
            write(QByteArray(300, '\xff'));
        else if (leftover == "folder")
            QVERIFY(QDir().mkdir(lockPath()));
        else if (leftover == "open folder") {
            QVERIFY(QDir().mkdir(lockPath()));
            // A folder that gives others rights must still end as one that gives them none, as the
            // check at the end requires.
            QVERIFY(QFile::setPermissions(lockPath(), QFileDevice::Permissions(0x7777)));
        } else if (leftover == "folder link") {
            QVERIFY(QDir().mkdir(target));
            // The link points at a folder outside the lock's place; the later lstat must find a
            // real folder at the place itself.
            QVERIFY(QFile::link(target, lockPath()));
        } else if (leftover == "link") {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
            file.close();
            QVERIFY(QFile::link(target, lockPath()));
        } else if (leftover == "dangling")
            QVERIFY(QFile::link(target, lockPath()));
        else if (leftover == "fifo")
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);

        // first stays alive to the end of the case, so the claim on the next line meets a running
        // holder.
        SingleInstance first(lockPath());
        QCOMPARE(first.claim(), Outcome::Claimed);
        // This temporary is destroyed at the end of the statement, after its claim has answered.
        QCOMPARE(SingleInstance(lockPath()).claim(), Outcome::HeldByAnotherCopy);
        if (leftover == "link") {
            // The link is replaced; the file it pointed at is never written.
            QFile kept(target);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("keep me"));
        }
        // Whatever was there, the lock is now a folder nobody else may change.
        struct stat lock {};
        // lstat, not stat, so a link still sitting at the place is seen as a link and fails
        // S_ISDIR.
        QCOMPARE(::lstat(path.constData(), &lock), 0);
        QVERIFY(S_ISDIR(lock.st_mode));
        // The low six permission bits belong to group and others, and all of them must be clear.
        QCOMPARE(lock.st_mode & 077, 0u);
    }

    // A place that cannot hold a lock, or that belongs to someone else: the program runs without the
    // guarantee and says why.
    void unusablePlaceIsReportedNotFatal_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("inside a file") << "file/zarandel";
        QTest::newRow("folder of another user") << "foreign";
    }
    void unusablePlaceIsReportedNotFatal()
    {
        QFETCH(QString, place);
        // This is a plain file, so "file/zarandel" asks for a lock beneath something that is not a
        // folder.
        QFile file(scratch.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString path = scratch.filePath(place);
        if (place == "foreign") {
            // Giving a folder to another owner needs root, so any other user skips this case.
            if (::getuid() != 0)
                QSKIP("only root can give a folder to another user");
            QVERIFY(QDir().mkdir(path));
            // The folder now belongs to a user and group other than root's, which this run uses.
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        SingleInstance instance(path);
        QCOMPARE(instance.claim(), Outcome::Unavailable);
        // The reason must name the path, so the user can tell which place failed.
        QVERIFY(instance.failureReason().contains(path));
    }

    void releasedWhenTheHolderEnds()
    {
        {
            SingleInstance first(lockPath());
            QCOMPARE(first.claim(), Outcome::Claimed);
        }
        // The destructor of first let the lock go, so a new claim in the same process succeeds.
        QCOMPARE(SingleInstance(lockPath()).claim(), Outcome::Claimed);

        // A copy killed outright holds nothing afterwards.
        int ready[2];
        // The pipe tells the parent when the child's claim is done; without it, the parent could
        // check before the child held anything.
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        // The child claims, reports, then waits in pause. It ends only by SIGKILL, with no cleanup
        // of its own.
        if (child == 0) {
            SingleInstance held(lockPath());
            const char result = held.claim() == Outcome::Claimed ? 'C' : 'x';
            (void)!::write(ready[1], &result, 1);
            ::pause();
            ::_exit(0);
        }
        char result = 0;
        QCOMPARE(::read(ready[0], &result, 1), 1);
        QCOMPARE(result, 'C');
        // The parent's claim is refused while the child lives.
        QCOMPARE(SingleInstance(lockPath()).claim(), Outcome::HeldByAnotherCopy);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Once waitpid has reaped the killed child, nothing of its claim remains in force.
        QCOMPARE(SingleInstance(lockPath()).claim(), Outcome::Claimed);
        ::close(ready[0]);
        ::close(ready[1]);
    }

    // Copies started at the same instant, some finding a stale link in the way: exactly one runs.
    void simultaneousStartsLeaveOne()
    {
        // There are ten rounds, since a race may show in only some of them. Odd rounds start with
        // a link to a missing file at the lock's place; even rounds start with nothing there.
        for (int trial = 0; trial < 10; ++trial) {
            // The previous round may have left a folder or a link, so both kinds of removal are
            // tried.
            QDir(lockPath()).removeRecursively();
            QFile::remove(lockPath());
            if (trial % 2)
                QVERIFY(QFile::link(scratch.filePath(QStringLiteral("gone")), lockPath()));
            int go[2], results[2];
            // go holds every child back, and results carries one letter from each child.
            QCOMPARE(::pipe(go), 0);
            QCOMPARE(::pipe(results), 0);
            constexpr int copies = 6;
            pid_t children[copies];
            for (pid_t &child : children) {
                child = ::fork();
                if (child == 0) {
                    ::close(go[1]);
                    char start;
                    (void)!::read(go[0], &start, 1); // all wait here until the pipe closes
                    SingleInstance instance(lockPath());
                    const Outcome outcome = instance.claim();
                    // 'U' stands for Unavailable, which the final counts leave no room for.
                    const char result = outcome == Outcome::Claimed             ? 'C'
                                        : outcome == Outcome::HeldByAnotherCopy ? 'H'
                                                                                : 'U';
                    (void)!::write(results[1], &result, 1);
                    ::pause();
                    ::_exit(0);
                }
            }
            ::close(go[0]);
            ::close(go[1]);
            QByteArray seen;
            // This loop blocks until all six letters have been read.
            while (seen.size() < copies) {
                char result;
                QCOMPARE(::read(results[0], &result, 1), 1);
                seen.append(result);
            }
            // Children are killed only after every letter is in, so each refused claim was made
            // while the winner still held the lock.
            for (const pid_t child : children) {
                ::kill(child, SIGKILL);
                ::waitpid(child, nullptr, 0);
            }
            ::close(results[0]);
            ::close(results[1]);
            // With six copies, one 'C' plus five 'H' accounts for every letter.
            QCOMPARE(seen.count('C'), 1);
            QCOMPARE(seen.count('H'), copies - 1);
        }
    }

    // Two copies started from different environments must find the same lock.
    void placeIgnoresTheEnvironment()
    {
        // This first answer comes from the environment the test was started with.
        const QString place = SingleInstance::DefaultPlace();
        QVERIFY(!place.isEmpty());
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray home = qgetenv("HOME");
        // Both variables point at the scratch folder, and then XDG_RUNTIME_DIR is removed
        // altogether. Each answer must equal the first one.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
        qputenv("HOME", QFile::encodeName(scratch.path()));
        const QString elsewhere = SingleInstance::DefaultPlace();
        qunsetenv("XDG_RUNTIME_DIR");
        const QString unset = SingleInstance::DefaultPlace();
        // The variables are restored before the comparisons, since a failing QCOMPARE returns from
        // the case at once.
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("HOME", home);
        QCOMPARE(elsewhere, place);
        QCOMPARE(unset, place);
        // Nobody but the user can write where it lies.
        struct stat folder {};
        // QFileInfo::path gives the folder that holds the lock.
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(place).path()).constData(), &folder), 0);
        QCOMPARE(folder.st_uid, ::getuid());
        // Only write permission for group and others is checked; read and search permissions are
        // not.
        QCOMPARE(folder.st_mode & (S_IWGRP | S_IWOTH), 0u);
        // And the program started with a lock there sees it.
        SingleInstance first;
        // This claims the user's real lock, so a running copy of the program makes the case skip
        // rather than fail.
        if (first.claim() != Outcome::Claimed)
            QSKIP("a copy of the program is running for this user");
        QCOMPARE(SingleInstance(place).claim(), Outcome::HeldByAnotherCopy);
    }
};

// QTEST_GUILESS_MAIN runs the cases under a QCoreApplication, so no GUI is created.
QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
