// Starting a reading from a saved *.num file, through the input window's Open action.
#include "RecordingDesktop.h"
#include "WindowTesting.h"

#include "birth/SavedReading.h"
#include "common/TextScrambling.h"
#include "ui/WindowRegistry.h"
#include "ui/frmArabicAstrology/frmArabicAstrology.h"
#include "ui/frmMain/frmMain.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// Six lines as the sibling program writes them: lines 4 to 6 scrambled.
QByteArray numFile(const QStringList &lines, const QByteArray &ending = "\r\n")
{
    QByteArray out;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = i >= 3 && i <= 5 ? TextScrambling::ScrambleText(lines[i]) : lines[i];
        out += line.toLatin1();
        if (i + 1 < lines.size())
            out += ending;
    }
    return out + ending;
}

QStringList date(const char *month, const char *day, const char *year)
{
    return {"Amira Haddad", "12/03/2019", "Tessaly 4.2", month, day, year, "lucky number 7"};
}

#ifdef Q_OS_UNIX
// Something that is not a regular file but, read to its end, gives a whole saved reading: only the check
// of what was opened keeps the reader from taking it. The descriptors stay open while the test runs.
struct NotAFile {
    int keep[2] = {-1, -1};
    ~NotAFile()
    {
        for (int fd : keep)
            if (fd >= 0)
                ::close(fd);
    }

    // A pipe whose writer is still there, holding six good lines and enough after them to fill everything
    // the reader takes, so that it never has to wait for more.
    bool pipeAt(const QString &path, const QByteArray &content)
    {
        const QByteArray name = QFile::encodeName(path);
        if (::mkfifo(name.constData(), 0600) != 0)
            return false;
        keep[0] = ::open(name.constData(), O_RDWR | O_NONBLOCK);
        if (keep[0] < 0 || ::fcntl(keep[0], F_SETPIPE_SZ, 4 * SavedReading::ReadLimit) < 0)
            return false;
        const QByteArray filled = content + QByteArray(SavedReading::ReadLimit, 'x');
        return ::write(keep[0], filled.constData(), size_t(filled.size())) == filled.size();
    }

    // A terminal, a character device, that yields six good lines and then the end of its input.
    bool terminalAt(const QString &path, const QByteArray &content)
    {
        keep[0] = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (keep[0] < 0 || ::grantpt(keep[0]) != 0 || ::unlockpt(keep[0]) != 0)
            return false;
        const char *device = ::ptsname(keep[0]);
        keep[1] = device ? ::open(device, O_RDWR | O_NOCTTY) : -1;
        termios mode{};
        if (keep[1] < 0 || ::tcgetattr(keep[1], &mode) != 0)
            return false;
        // Lines as they are, no echo; end of input (Ctrl+D) after the last line.
        mode.c_iflag &= ~tcflag_t(ICRNL | INLCR | IGNCR);
        mode.c_lflag &= ~tcflag_t(ECHO | ECHONL);
        mode.c_lflag |= ICANON;
        if (::tcsetattr(keep[1], TCSANOW, &mode) != 0)
            return false;
        const QByteArray typed = content + char(mode.c_cc[VEOF]);
        return ::write(keep[0], typed.constData(), size_t(typed.size())) == typed.size() &&
               QFile::link(QString::fromLocal8Bit(device), path);
    }
};
#endif

} // namespace

class SavedReadingTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void open_data()
    {
        QTest::addColumn<QString>("fileName"); // empty: the dialog is cancelled
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");   // empty: none
        QTest::addColumn<QString>("selection"); // the lists afterwards; empty when the reading replaced them
        QTest::addColumn<QString>("sign");      // the reading shown, if any

        const QByteArray march21 = numFile(date("March", "21", "1970"));
        QTest::newRow("21 March 1970 with a name") << "r.num" << march21 << "Omar"
                                                   << ""
                                                   << ""
                                                   << "Aries";
        QTest::newRow("21 March 1970 without a name") << "r.num" << march21 << ""
                                                      << "Please Enter Your Name"
                                                      << "March 21 1970"
                                                      << "";
        QTest::newRow("day 05 names no entry") << "r.num" << numFile(date("March", "05", "1970")) << ""
                                               << "Please Enter Your Name"
                                               << "March 1 1970"
                                               << "";
        QTest::newRow("30 February 1984") << "r.num" << numFile(date("February", "30", "1984")) << "Omar"
                                          << "Please Enter Correct Date Or Month!"
                                          << "February 30 1984"
                                          << "";
        QTest::newRow("lower-case month names no entry")
            << "r.num" << numFile(date("march", "21", "1970")) << ""
            << "Please Enter Your Name"
            << "January 21 1970"
            << "";
        // A file that is no usable saved reading is reported and changes nothing.
        const QString unusable = QStringLiteral("Please Check The File.");
        QTest::newRow("five lines") << "r.num" << numFile(date("March", "21", "1970").mid(0, 5)) << "Omar"
                                    << unusable << "January 1 1900"
                                    << "";
        QTest::newRow("no value names an entry")
            << "r.num" << numFile(date("Smarch", "41", "3000")) << "Omar" << unusable << "January 1 1900"
            << "";
        QTest::newRow("empty file") << "empty.num" << QByteArray() << "Omar" << unusable << "January 1 1900"
                                    << "";
        QByteArray noise(4096, Qt::Uninitialized);
        QRandomGenerator random(1970);
        for (char &byte : noise)
            byte = char(random.bounded(256));
        QTest::newRow("random bytes") << "noise.num" << noise << "Omar" << unusable << "January 1 1900"
                                      << "";
        QTest::newRow("CR-only line ends") << "r.num" << numFile(date("July", "4", "2001"), "\r") << "Omar"
                                           << ""
                                           << ""
                                           << "Cancer";
        QTest::newRow("LF alone ends no line")
            << "r.num" << numFile(date("July", "4", "2001"), "\n") << "Omar" << unusable << "January 1 1900"
            << "";
        QTest::newRow("no dot before num") << "readingnum" << march21 << "Omar"
                                           << ""
                                           << ""
                                           << "Aries";
        QTest::newRow("upper-case .NUM") << "r.NUM" << march21 << "Omar"
                                         << "Please Check The File."
                                         << "January 1 1900"
                                         << "";
        // Chosen, then removed before it was read.
        QTest::newRow("missing file") << "gone.num" << QByteArray() << "Omar" << unusable << "January 1 1900"
                                      << "";
        QTest::newRow("a folder") << "folder.num" << QByteArray() << "Omar" << unusable << "January 1 1900"
                                  << "";
#ifdef Q_OS_UNIX
        // Each holds a good reading, which only the check of what was opened refuses.
        QTest::newRow("a device behind the name")
            << "device.num" << march21 << "Omar" << unusable << "January 1 1900"
            << "";
        // A pipe with no writer would make a reader that waits freeze the window.
        QTest::newRow("a pipe") << "pipe.num" << march21 << "Omar" << unusable << "January 1 1900"
                                << "";
        QTest::newRow("a pipe without a writer")
            << "lonely-pipe.num" << QByteArray() << "Omar" << unusable << "January 1 1900"
            << "";
#endif
        QTest::newRow("cancelled") << "" << QByteArray() << "Omar"
                                   << ""
                                   << "January 1 1900"
                                   << "";
    }

    void open()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, selection);
        QFETCH(QString, sign);

        const QString path = folder.filePath(fileName);
#ifdef Q_OS_UNIX
        NotAFile special;
#endif
        if (fileName == "folder.num") {
            QVERIFY(QDir(folder.path()).mkpath(fileName));
#ifdef Q_OS_UNIX
        } else if (fileName == "device.num") {
            QVERIFY(special.terminalAt(path, content));
        } else if (fileName == "pipe.num") {
            QVERIFY(special.pipeAt(path, content));
        } else if (fileName == "lonely-pipe.num") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        } else if (fileName != "gone.num" && !fileName.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        if (!fileName.isEmpty())
            recording->chosenFiles.push_back(path);

        WindowRegistry::ShowInputWindow();
        frmMain *input = WindowRegistry::ExistingInputWindow();
        input->findChild<QLineEdit *>("txtName")->setText(name);
        QTest::mouseClick(input->findChild<QPushButton *>("cmdOpen"), Qt::LeftButton);
        settle();

        QCOMPARE(recording->fileRequests.size(), 1);
        const Desktop::FileRequest &asked = recording->fileRequests.first();
        QCOMPARE(asked.title, "Select the source file");
        QCOMPARE(asked.filterName, "Tessaly (*.num)");
        QCOMPARE(asked.defaultSuffix, "num");
        QVERIFY(asked.mustExist);

        QCOMPARE(recording->messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (selection.isEmpty()) {
            QVERIFY(!WindowRegistry::ExistingInputWindow());
        } else {
            QVERIFY(WindowRegistry::ExistingInputWindow());
            const auto text = [&](const char *list) {
                return input->findChild<QComboBox *>(list)->currentText();
            };
            QCOMPARE(QStringList({text("cboMonth"), text("cboDate"), text("cboYear")}).join(' '), selection);
        }
        frmArabicAstrology *result = WindowRegistry::ExistingResultWindow();
        QCOMPARE(result ? result->findChild<QLabel *>("lblResult(0)")->text() : QString(), sign);
    }

    // A file picked by mistake may be huge and hold no line end: it opens as fast as a small one.
    void hugeFileWithoutLineEnds()
    {
        const QString path = folder.filePath("huge.num");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 64; ++i)
            file.write(block);
        file.close();

        QElapsedTimer clock;
        clock.start();
        const std::optional<QByteArray> bytes = SavedReading::ReadHead(path);
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(bytes);
        const SavedReading::Head head = SavedReading::LinesFrom(*bytes);
        QCOMPARE(head.lineCount, 1);
        QCOMPARE(head.lines[0].size(), SavedReading::ReadLimit);
        QVERIFY(!SavedReading::ReadStoredDate(path));
    }

    // Bytes above 127 are characters of the file's code page, read one to one.
    void linesKeepEveryByte()
    {
        const QString path = folder.filePath("bytes.num");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("caf\xe9\r\n\xff\x01\rthird\n still third\r\r");
        file.close();
        const SavedReading::Head head = SavedReading::LinesFrom(SavedReading::ReadHead(path).value());
        const auto &lines = head.lines;
        QCOMPARE(head.lineCount, 4);
        QCOMPARE(lines[0], QString::fromLatin1("caf\xe9"));
        QCOMPARE(lines[1], QString::fromLatin1("\xff\x01"));
        QCOMPARE(lines[2], "third\n still third");
        QCOMPARE(lines[3], "");
        QCOMPARE(lines[4], "");
    }

private:
    QTemporaryDir folder;
};

QTEST_MAIN(SavedReadingTest)
#include "tst_savedreading.moc"
