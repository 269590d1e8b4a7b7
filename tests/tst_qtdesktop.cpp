// The real desktop layer, where it can be checked without a display or a user.
#include "app/QtDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
        request.filterPattern = QStringLiteral("*.num");
        request.defaultSuffix = QStringLiteral("num");
        const std::optional<QString> result = QtDesktop().chooseFileToOpen(request);
        QVERIFY(!native);
        QCOMPARE(title, request.title);
        QCOMPARE(result, QDir::toNativeSeparators(QDir(folder.path()).absoluteFilePath(chosen)));
    }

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
