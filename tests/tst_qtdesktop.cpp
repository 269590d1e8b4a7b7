// The real desktop layer, where it can be checked without a display or a user.
#include "app/QtDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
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
