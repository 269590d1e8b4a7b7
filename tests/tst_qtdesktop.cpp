// The real desktop layer, where it can be checked without a display or a user.
#include "app/QtDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <QTimer>

#ifdef Q_OS_WIN
#include "common/Desktop.h"
#include "common/TextScrambling.h"
#include "links/modHelp.h"

#include <windows.h>
// after windows.h, which it needs
#include <sddl.h>

namespace {

// The real settings store (the registry) and clock, with a user who answers Yes and a browser that records.
class RegistryDesktop final : public Desktop {
public:
    QStringList asked;
    QStringList opened;

    Answer showMessage(const QString &text, Icon, Buttons, Placement) override
    {
        asked << text;
        return Answer::Yes;
    }
    bool openAddress(const QString &address) override
    {
        opened << address;
        return true;
    }
    std::optional<QString> chooseFileToOpen(const FileRequest &) override { return std::nullopt; }
    void clearClipboard() override {}
    QString readSetting(const QString &section, const QString &key, const QString &fallback) override
    {
        return real.readSetting(section, key, fallback);
    }
    bool writeSetting(const QString &section, const QString &key, const QString &value) override
    {
        return real.writeSetting(section, key, value);
    }
    QDate today() override { return real.today(); }
    QLocale locale() override { return real.locale(); }
    void reseedRandom() override {}
    float nextRandom() override { return 0; }
    void keepAboveOthers(QWidget *) override {}
    bool claimOnlyCopy() override { return true; }
    void endProgram() override {}

private:
    QtDesktop real;
};

} // namespace
#else
#include <sys/stat.h>
#endif

class QtDesktopTest : public QObject {
    Q_OBJECT

private slots:
    // The promotional label and the support text index tables with these numbers: 1.0 would step past them.
    void randomNumbersStayBelowOne()
    {
        QtDesktop desktop;
        desktop.reseedRandom();
        float lowest = 1.0f;
        float highest = 0.0f;
        for (int i = 0; i < 200000; ++i) {
            const float r = desktop.nextRandom();
            QVERIFY(r >= 0.0f && r < 1.0f);
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
        }
        QVERIFY(lowest < 0.001f && highest > 0.999f);
    }

    // Whatever platform it runs on, the chosen name goes through the program's own rules: the toolkit's
    // dialog, never a platform dialog that would skip them.
    void openDialogKeepsItsRules_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("no dot, file exists as typed")
            << QStringList{"readingnum", "readingnum.num"} << "readingnum"
            << "readingnum";
        QTest::newRow("no extension typed") << QStringList{"omar.num"} << "omar"
                                            << "omar.num";
        QTest::newRow("full name") << QStringList{"omar.num"} << "omar.num"
                                   << "omar.num";
    }
    void openDialogKeepsItsRules()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTemporaryDir folder;
        for (const QString &name : files) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        bool native = true;
        QString title;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
            title = dialog->windowTitle();
            dialog->setDirectory(folder.path());
            auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!nameBox) {
                dialog->reject();
                return;
            }
            // As the user types it: into the focused name box (without focus the dialog rewrites the box
            // from its list's selection).
            QApplication::setActiveWindow(dialog);
            nameBox->setFocus();
            QTest::keyClicks(nameBox, typed);
            QMetaObject::invokeMethod(dialog, "accept"); // what the Open button does
            if (dialog->isVisible())
                dialog->reject();
        });
        Desktop::FileRequest request;
        request.title = QStringLiteral("Select the source file");
        request.filterName = QStringLiteral("Tessaly (*.num)");
        request.defaultSuffix = QStringLiteral("num");
        const std::optional<QString> result = QtDesktop().chooseFileToOpen(request);
        QVERIFY(!native);
        QCOMPARE(title, request.title);
        QCOMPARE(result, QDir::toNativeSeparators(QDir(folder.path()).absoluteFilePath(chosen)));
    }

    // The message a second copy shows before it has a window of its own goes above every window, the
    // first copy's closing window included; other messages open with the program's windows.
    void messagePlacement_data()
    {
        QTest::addColumn<Desktop::Placement>("placement");
        QTest::addColumn<bool>("onTop");
        QTest::newRow("above others") << Desktop::Placement::AboveOthers << true;
        QTest::newRow("with the program") << Desktop::Placement::WithProgram << false;
    }

    void messagePlacement()
    {
        QFETCH(Desktop::Placement, placement);
        QFETCH(bool, onTop);
        QString shown;
        bool shownOnTop = !onTop;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->windowTitle() + ": " + box->text();
            shownOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            box->button(QMessageBox::Ok)->click();
        });
        QtDesktop desktop;
        const Desktop::Answer answer =
            desktop.showMessage(QStringLiteral("Application is already running"), Desktop::Icon::Information,
                                Desktop::Buttons::Ok, placement);
        QCOMPARE(answer, Desktop::Answer::Ok);
        QCOMPARE(shown, QStringLiteral("Zarandel: Application is already running"));
        QCOMPARE(shownOnTop, onTop);
    }

    // The real settings store, kept in a scratch folder: a value written reads back, and a pipe in the
    // settings file's place is never opened (the first read would wait for ever, before any window).
    void settingsStore()
    {
#ifdef Q_OS_WIN
        QSKIP("the store is the registry");
#else
        // The file found is the one the toolkit's own store uses for the program's name, so a setting
        // written by an earlier version is read.
        QCOMPARE(QtDesktop::SettingsFile(),
                 QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::applicationName(),
                           QCoreApplication::applicationName())
                     .fileName());
        QTemporaryDir folder;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
        QtDesktop desktop;
        const QString path = QtDesktop::SettingsFile();
        QVERIFY(path.startsWith(folder.path()));
        QVERIFY(desktop.writeSetting("Settings", "Itwfynts", "76/75/7=7;"));
        QCOMPARE(desktop.readSetting("Settings", "Itwfynts", "fallback"), "76/75/7=7;");

        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QCOMPARE(desktop.readSetting("Settings", "Itwfynts", "fallback"), "fallback"); // would hang here
        QVERIFY(!desktop.writeSetting("Settings", "Itwfynts", "x"));
        QVERIFY(!QFileInfo(path).isFile());
        qunsetenv("XDG_CONFIG_HOME");
#endif
    }

#ifdef Q_OS_WIN
    // The registry may hold anything under the setting's name: text no date format reads, a number, binary
    // data, nothing at all. Each is a first run, as on other systems: today is written and nothing is
    // asked. A date more than 14 days old asks, and today replaces it all the same.
    void registryValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("asks");
        const auto text = [](const QString &value) {
            const QString scrambled = TextScrambling::ScrambleText(value);
            return QByteArray(reinterpret_cast<const char *>(scrambled.utf16()), (scrambled.size() + 1) * 2);
        };
        const QDate today = QDate::currentDate();
        QTest::newRow("damaged text") << int(REG_SZ) << text("not a date") << false;
        QTest::newRow("empty text") << int(REG_SZ) << text("") << false;
        QTest::newRow("a number") << int(REG_DWORD) << QByteArray("\x15\x2b\x35\x01", 4) << false;
        QTest::newRow("binary data") << int(REG_BINARY) << QByteArray("\x01\x02\xfe\xff\x00", 5) << false;
        QTest::newRow("no data") << int(REG_BINARY) << QByteArray() << false;
        QTest::newRow("20 days ago") << int(REG_SZ)
                                     << text(modHelp::ShortDateText(QLocale::system(), today.addDays(-20)))
                                     << true;
        QTest::newRow("13 days ago") << int(REG_SZ)
                                     << text(modHelp::ShortDateText(QLocale::system(), today.addDays(-13)))
                                     << false;
    }

    void registryValues()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, data);
        QFETCH(bool, asks);
        const QString app = QCoreApplication::applicationName();
        const QString key = QStringLiteral("Software\\%1\\%1\\Settings").arg(app);
        const QString name = TextScrambling::ScrambleText(QStringLiteral("Duration"));
        QCOMPARE(RegSetKeyValueW(HKEY_CURRENT_USER, reinterpret_cast<LPCWSTR>(key.utf16()),
                                 reinterpret_cast<LPCWSTR>(name.utf16()), DWORD(type), data.constData(),
                                 DWORD(data.size())),
                 LONG(ERROR_SUCCESS));

        installDesktop(std::make_unique<QtDesktop>());
        QStringList asked;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                asked << box->text();
                box->button(QMessageBox::No)->click();
            }
        });
        answer.start(20);
        modHelp::RemindOfUpdate();
        answer.stop();

        QCOMPARE(asked.size(), asks ? 1 : 0);
        // A recent date stays as it was; everything else is now today.
        const QString stored = TextScrambling::UnscrambleText(QtDesktop().readSetting("Settings", name, {}));
        const QDate shown = QString(QTest::currentDataTag()) == QLatin1String("13 days ago")
                                ? QDate::currentDate().addDays(-13)
                                : QDate::currentDate();
        QCOMPARE(stored, modHelp::ShortDateText(QLocale::system(), shown));
    }

    // A settings key the user may only read: the date cannot be stored, and Yes still opens the page.
    void readOnlyKeyStillOpensThePage()
    {
        const QString app = QCoreApplication::applicationName();
        const std::wstring key = QStringLiteral("Software\\%1\\%1\\Settings").arg(app).toStdWString();
        const QString name = TextScrambling::ScrambleText(QStringLiteral("Duration"));
        const QString old = TextScrambling::ScrambleText(
            modHelp::ShortDateText(QLocale::system(), QDate::currentDate().addDays(-20)));
        QCOMPARE(RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), reinterpret_cast<LPCWSTR>(name.utf16()),
                                 REG_SZ, old.utf16(), DWORD((old.size() + 1) * 2)),
                 LONG(ERROR_SUCCESS));
        const auto setAccess = [&](const wchar_t *sddl) {
            HKEY handle = nullptr;
            PSECURITY_DESCRIPTOR descriptor = nullptr;
            bool done =
                RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, WRITE_DAC, &handle) == ERROR_SUCCESS &&
                ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor,
                                                                     nullptr) &&
                RegSetKeySecurity(handle, DACL_SECURITY_INFORMATION, descriptor) == ERROR_SUCCESS;
            if (descriptor)
                LocalFree(descriptor);
            if (handle)
                RegCloseKey(handle);
            return done;
        };
        QVERIFY(setAccess(L"D:P(A;;KR;;;WD)")); // everyone may read, nobody may write
        HKEY probe = nullptr;
        const LONG writable = RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_SET_VALUE, &probe);
        if (probe)
            RegCloseKey(probe);

        auto owned = std::make_unique<RegistryDesktop>();
        RegistryDesktop &registry = *owned;
        installDesktop(std::move(owned));
        modHelp::RemindOfUpdate();
        const QString stored = QtDesktop().readSetting("Settings", name, {});
        QVERIFY(setAccess(L"D:(A;;KA;;;WD)"));

        QCOMPARE(writable, LONG(ERROR_ACCESS_DENIED));
        QCOMPARE(registry.asked.size(), 1);
        QCOMPARE(registry.opened,
                 QStringList{
                     QStringLiteral("https://www.kelvani.example/zarandel/ssd.php?page=download-web-page")});
        QCOMPARE(stored, old);
    }
#endif

    // What another program put on the clipboard is not ours to empty (this platform's clipboard never
    // reports that the program owns it).
    void foreignClipboardIsKept()
    {
        QApplication::clipboard()->setText(QStringLiteral("copied elsewhere"));
        if (QApplication::clipboard()->ownsClipboard())
            QSKIP("this platform reports the clipboard as ours");
        QtDesktop().clearClipboard();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("copied elsewhere"));
    }
};

QTEST_MAIN(QtDesktopTest)
#include "tst_qtdesktop.moc"
