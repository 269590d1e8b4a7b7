// The real desktop layer, where it can be checked without a display or a user.
#include "app/QtDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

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
