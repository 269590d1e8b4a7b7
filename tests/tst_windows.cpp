// The road of one reading through the windows: start-up, Next, Back, Exit, links, and the way out.
#include "RecordingDesktop.h"
#include "WindowTesting.h"

#include "app/Lifecycle.h"
#include "reading/modArabicAstrology.h"
#include "ui/PresentReading.h"
#include "ui/WindowRegistry.h"
#include "ui/frmArabicAstrology/frmArabicAstrology.h"
#include "ui/frmMain/frmMain.h"
#include "ui/frmNagScreen2/frmNagScreen2.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

// Reads the text of a QLabel found under the window by its object name; the result window's labels
// carry names such as "lblResult(0)", with the index in the name.
QString caption(QWidget *window, const char *name)
{
    return child<QLabel>(window, name)->text();
}

// The promotional label a click in the middle of the frame reaches.
QString frontPromotion(QWidget *input)
{
    // Only the promotion frame is searched, so a hit on any widget outside it cannot count.
    auto *frame = child<QGroupBox>(input, "fraFullBrand");
    // childAt returns the topmost visible child under the centre of lblCobrand's geometry, so of
    // the two labels stacked on that spot, the one in front is named.
    QWidget *hit = frame->childAt(child<QLabel>(input, "lblCobrand")->geometry().center());
    // With nothing under the point the name is empty; that matches no row's expected label, so the
    // comparison fails.
    return hit ? hit->objectName() : QString();
}

} // namespace

// Every start-up here is a first run (the recording desktop starts with no setting), so none asks anything.
class WindowsTest : public WindowTest {
    Q_OBJECT

private slots:
    // A first start-up builds only the input window, registers it, and reseeds once.
    void startUpShowsAFreshInputWindow()
    {
        QVERIFY(Lifecycle::StartUp());
        QCOMPARE(visibleWindows(), QStringList{"frmMain"});
        frmMain *input = WindowRegistry::ExistingInputWindow();
        QVERIFY(input);
        QCOMPARE(recording->reseeds, 1);

        auto *days = child<QComboBox>(input, "cboDate");
        auto *months = child<QComboBox>(input, "cboMonth");
        auto *years = child<QComboBox>(input, "cboYear");
        // 31 day entries, from 1 to 31 whatever the month; an impossible date is caught when a
        // reading is asked for, not by the list.
        QCOMPARE(days->count(), 31);
        QCOMPARE(months->count(), 12);
        // 151 years ending at 2050 run from 1900 (2050 - 1900 + 1 = 151), so the default "1900"
        // checked below is the first entry.
        QCOMPARE(years->count(), 151);
        QCOMPARE(days->itemText(30), "31");
        QCOMPARE(years->itemText(150), "2050");
        QCOMPARE(QStringList({days->currentText(), months->currentText(), years->currentText()}),
                 QStringList({"1", "January", "1900"}));
        QCOMPARE(child<QLineEdit>(input, "txtName")->text(), QString());
        // A month combo that cannot be edited accepts only the twelve listed names.
        QVERIFY(!months->isEditable());
    }

    // A second copy reports itself and asks to end, builds no window, and, with no reseed, stops
    // before any random setup.
    void secondCopyOnlySaysSo()
    {
        recording->otherCopyRunning = true;
        QVERIFY(!Lifecycle::StartUp());
        // Above every window: the first copy's closing window stays on top of the others.
        const RecordingDesktop::Message said{"Application is already running", Desktop::Icon::Information,
                                             Desktop::Buttons::Ok, Desktop::Placement::AboveOthers};
        // Comparing whole lists pins the text, icon, buttons and placement, and that exactly one
        // message was shown.
        QCOMPARE(recording->messages, QList<RecordingDesktop::Message>{said});
        QCOMPARE(recording->endRequests, 1);
        QCOMPARE(recording->reseeds, 0);
        QCOMPARE(visibleWindows(), QStringList());
    }

    // Each row's name traces r to the number it becomes and how that rounds. Halves go to the even
    // neighbour, so 2.5 and 5.5 test the tie rule. In every row an odd number puts lblCobrand in
    // front and an even one lblFullBrand.
    void promotionInFront_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("front");
        QTest::newRow("n=1") << 0.0f << "lblCobrand";
        QTest::newRow("1.6 rounds to 2") << 0.1f << "lblFullBrand";
        QTest::newRow("2.5 rounds to even 2") << 0.25f << "lblFullBrand";
        QTest::newRow("3.25 rounds to 3") << 0.375f << "lblCobrand";
        QTest::newRow("5.5 rounds to even 6") << 0.75f << "lblFullBrand";
        // 0.999 is the top of the range; its 7 leaves the labels in the order the layout stacks
        // them.
        QTest::newRow("n=7 keeps the layout's order") << 0.999f << "lblCobrand";
    }

    void promotionInFront()
    {
        QFETCH(float, r);
        QFETCH(QString, front);
        // The recording desktop hands out these numbers as its random draws; at start-up the first
        // one decides the promotion.
        recording->randomNumbers = {r};
        QVERIFY(Lifecycle::StartUp());
        QCOMPARE(frontPromotion(WindowRegistry::ExistingInputWindow()), front);
    }

    // An empty name and a day the month does not have are both refused with a message. Only the
    // empty name moves focus, to the name box.
    void refusedRequestStaysOnTheInputWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("focusOnName");
        QTest::newRow("no name") << "" << 12 << "May"
                                 << "Please Enter Your Name" << true;
        // June has 30 days, so day 31 is refused.
        QTest::newRow("31 June") << "Amira" << 31 << "June"
                                 << "Please Enter Correct Date Or Month !" << false;
    }

    void refusedRequestStaysOnTheInputWindow()
    {
        QFETCH(QString, name);
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(QString, message);
        QFETCH(bool, focusOnName);
        QVERIFY(Lifecycle::StartUp());
        frmMain *input = WindowRegistry::ExistingInputWindow();
        QApplication::setActiveWindow(input);
        // Focus starts on the year box, away from txtName, so the check at the end can tell a move
        // to the name box from focus left where it was.
        child(input, "cboYear")->setFocus();
        askForReading(name, day, month, 1990);
        settle();
        // Exactly one message, with the expected text.
        QCOMPARE(recording->messageTexts(), QStringList{message});
        QCOMPARE(visibleWindows(), QStringList{"frmMain"});
        QVERIFY(!WindowRegistry::ExistingResultWindow());
        // Focus is on txtName exactly when the row expects it.
        QCOMPARE(input->focusWidget() == child(input, "txtName"), focusOnName);
    }

    // The closing window is built, hidden, in the first idle moment after the input window is painted, so
    // that the first reading does not wait for it; the hand-over then shows and hides that same window.
    void closingWindowIsBuiltAheadOfTheFirstReading()
    {
        QVERIFY(Lifecycle::StartUp());
        // Settling lets the idle moment after painting pass, so the hidden closing window exists
        // before any reading is asked for.
        settle();
        QPointer<frmNagScreen2> closing = WindowRegistry::ExistingClosingWindow();
        QVERIFY(closing);
        QVERIFY(!closing->isVisible());
        QCOMPARE(visibleWindows(), QStringList{"frmMain"});
        askForReading("Amira", 21, "March", 1970);
        settle();
        // The same object after the hand-over: the reading reused the window built ahead. Had it
        // been deleted, the QPointer would be null and the comparison would fail.
        QCOMPARE(WindowRegistry::ExistingClosingWindow(), closing.data());
        QVERIFY(!closing->isVisible());
        QCOMPARE(visibleWindows(), QStringList{"frmArabicAstrology"});
    }

    void readingReplacesTheInputWindow()
    {
        QVERIFY(Lifecycle::StartUp());
        // Blanks around the name do not make it count as missing: the reading goes ahead with no
        // message.
        askForReading("  Amira  ", 21, "March", 1970);
        settle();
        QCOMPARE(visibleWindows(), QStringList{"frmArabicAstrology"});
        QVERIFY(!WindowRegistry::ExistingInputWindow());
        QVERIFY(WindowRegistry::ExistingClosingWindow());
        QVERIFY(recording->messages.isEmpty());

        frmArabicAstrology *result = WindowRegistry::ExistingResultWindow();
        // 21 March 1970 gives Aries, whose description is entry 0 of the table.
        QCOMPARE(caption(result, "lblResult(0)"), "Aries");
        QCOMPARE(caption(result, "lblResult(1)"), "Hamal");
        QCOMPARE(caption(result, "lblResult(2)"), "Al Haml");
        QCOMPARE(child<QLabel>(result, "picArabic")->size(), QSize(51, 29));
        QCOMPARE(child<QLabel>(result, "picZodiac")->size(), QSize(204, 204));
        const QString shown = child<QTextEdit>(result, "RTB")->toPlainText();
        // The table's descriptions use CRLF line ends, while the text box's plain text uses "\n",
        // so they are converted before comparing.
        QCOMPARE(shown, QString(modArabicAstrology::Tables().Descriptions[0]).replace("\r\n", "\n"));
        // The result window opens with focus on its Exit button.
        QCOMPARE(result->focusWidget(), child(result, "cmdExit"));
    }

    void back_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("button") << false;
        QTest::newRow("menu") << true;
    }

    // Back, from the button or the menu, gives the same outcome. The result window is destroyed, a
    // fresh input window appears, the closing window stays hidden, and the program is not asked to
    // end.
    void back()
    {
        QFETCH(bool, fromMenu);
        QVERIFY(Lifecycle::StartUp());
        askForReading("Amira", 5, "August", 1988);
        settle();
        frmArabicAstrology *result = WindowRegistry::ExistingResultWindow();
        if (fromMenu)
            child<QAction>(result, "mnuBack")->trigger();
        else
            QTest::mouseClick(child<QPushButton>(result, "cmdBack"), Qt::LeftButton);
        settle();
        QCOMPARE(visibleWindows(), QStringList{"frmMain"});
        QVERIFY(!WindowRegistry::ExistingResultWindow());
        QVERIFY(!WindowRegistry::ExistingClosingWindow()->isVisible());
        // A fresh input window: nothing typed or picked before survives.
        frmMain *input = WindowRegistry::ExistingInputWindow();
        QCOMPARE(child<QLineEdit>(input, "txtName")->text(), QString());
        QCOMPARE(child<QComboBox>(input, "cboMonth")->currentText(), "January");
        QCOMPARE(child<QComboBox>(input, "cboDate")->currentText(), "1");
        QCOMPARE(child<QComboBox>(input, "cboYear")->currentText(), "1900");
        QCOMPARE(recording->endRequests, 0);
    }

    // After Back, a second reading builds a new result window. Counting top-level widgets of that
    // class, hidden ones included, shows the first one no longer exists.
    void secondReadingIsAFreshWindow()
    {
        QVERIFY(Lifecycle::StartUp());
        askForReading("Amira", 5, "August", 1988);
        settle();
        QTest::mouseClick(child<QPushButton>(WindowRegistry::ExistingResultWindow(), "cmdBack"),
                          Qt::LeftButton);
        settle();
        askForReading("Omar", 1, "March", 1960);
        settle();
        QCOMPARE(visibleWindows(), QStringList{"frmArabicAstrology"});
        int resultWindows = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            resultWindows += w->inherits("frmArabicAstrology");
        // Exactly one, so the window from the first reading was not just hidden.
        QCOMPARE(resultWindows, 1);
        frmArabicAstrology *result = WindowRegistry::ExistingResultWindow();
        QCOMPARE(caption(result, "lblResult(0)"), "Pisces");
        QCOMPARE(caption(result, "lblResult(1)"), "Hood");
        QCOMPARE(caption(result, "lblResult(2)"), "Al Hut");
        // The Arabic picture's size follows the sign: 73 by 29... 73 by 32 here, against 51 by 29
        // for Aries.
        QCOMPARE(child<QLabel>(result, "picArabic")->size(), QSize(73, 32));
    }

    void leavingAMainWindowShowsTheClosingWindow_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"input close box", "input File Exit", "result close box",
                                "result Exit button", "result File Exit"})
            QTest::newRow(way) << way;
    }

    // Every way out of either main window shows only the closing window: no message, and no end
    // request yet. Ending waits for the closing window itself.
    void leavingAMainWindowShowsTheClosingWindow()
    {
        QFETCH(QString, way);
        QVERIFY(Lifecycle::StartUp());
        if (way.startsWith("result")) {
            askForReading("Amira", 5, "August", 1988);
            settle();
        }
        // The cast gives both branches of the conditional one pointer type.
        QWidget *window = way.startsWith("input")
                              ? static_cast<QWidget *>(WindowRegistry::ExistingInputWindow())
                              : WindowRegistry::ExistingResultWindow();
        if (way.endsWith("close box"))
            window->close();
        else if (way.endsWith("Exit button"))
            QTest::mouseClick(child<QPushButton>(window, "cmdExit"), Qt::LeftButton);
        else
            child<QAction>(window, "mnuExit")->trigger();
        settle();
        QCOMPARE(visibleWindows(), QStringList{"frmNagScreen2"});
        QVERIFY(recording->messages.isEmpty());
        QCOMPARE(recording->endRequests, 0);
    }

    // One row for each link on each window. The home-page label is Label61 on the input window and
    // Label14 on the result window.
    void linksOpenTheirPages_data()
    {
        QTest::addColumn<bool>("onResult");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("page");
        for (bool onResult : {false, true}) {
            const char *w = onResult ? "result " : "input ";
            const auto row = [&](const char *control, const char *page) {
                QTest::newRow(qPrintable(QString(w) + control)) << onResult << control << page;
            };
            row("mnuOnline", "help-web-page");
            row("mnuVisit", "home-page");
            row("mnuUpdate", "download-web-page");
            row("mnuDonate", "donate");
            row(onResult ? "Label14" : "Label61", "home-page");
            row("lblCobrand", "co-brand");
            row("lblFullBrand", "fully-branded");
        }
    }

    void linksOpenTheirPages()
    {
        QFETCH(bool, onResult);
        QFETCH(QString, control);
        QFETCH(QString, page);
        // A first draw of 0.0 puts the co-brand label in front, as in the n=1 row above.
        recording->randomNumbers = {0.0f}; // co-brand in front on the input window
        QVERIFY(Lifecycle::StartUp());
        QWidget *window = WindowRegistry::ExistingInputWindow();
        if (onResult) {
            askForReading("Amira", 5, "August", 1988);
            settle();
            window = WindowRegistry::ExistingResultWindow();
        }
        // Raising the full-brand label brings it to the front so it receives the click; the
        // co-brand label needs no raise.
        if (control == "lblFullBrand") // only the label in front can be clicked
            static_cast<QWidget *>(child<QLabel>(window, "lblFullBrand"))->raise();
        // Menu entries are QActions and are triggered; anything else is a label and is clicked.
        if (auto *action = window->findChild<QAction *>(control))
            action->trigger();
        else
            clickLabel(child<QLabel>(window, qPrintable(control)));
        // Exactly one address is opened, the one the test helper gives for that page.
        QCOMPARE(recording->addresses, QStringList{pageAddress(qPrintable(page))});
        // Opening a page neither adds nor closes a window.
        QCOMPARE(visibleWindows().size(), 1);
    }

    // mnuMakeMoney is both disabled and hidden on both windows; mnuPrint is checked only on the
    // result window.
    void unavailableMenuItems()
    {
        QVERIFY(Lifecycle::StartUp());
        const auto unavailable = [](QWidget *window, const char *name) {
            auto *item = child<QAction>(window, name);
            return !item->isEnabled() && !item->isVisible();
        };
        QVERIFY(unavailable(WindowRegistry::ExistingInputWindow(), "mnuMakeMoney"));
        askForReading("Amira", 5, "August", 1988);
        settle();
        QVERIFY(unavailable(WindowRegistry::ExistingResultWindow(), "mnuMakeMoney"));
        QVERIFY(unavailable(WindowRegistry::ExistingResultWindow(), "mnuPrint"));
    }

    void accessKeys()
    {
        QVERIFY(Lifecycle::StartUp());
        frmMain *input = WindowRegistry::ExistingInputWindow();
        QApplication::setActiveWindow(input);
        // Access keys reach a window only while it is active, so the test waits for that first.
        QVERIFY(QTest::qWaitForWindowActive(input));
        // A button pressed by its access key clicks a moment later, after showing itself pressed.
        QTest::keyClick(input, Qt::Key_G, Qt::AltModifier);
        // QTRY_COMPARE polls, because the click arrives after the pressed look is shown. With the
        // name empty, the request is refused with the name prompt.
        QTRY_COMPARE(recording->messageTexts(), QStringList{"Please Enter Your Name"});
        // The open button lies outside the window's visible part and still answers its key.
        QTest::keyClick(input, Qt::Key_O, Qt::AltModifier);
        // Alt+O leads to one file request on the recording desktop.
        QTRY_COMPARE(recording->fileRequests.size(), 1);
    }

    // PresentReading works without StartUp. A second call reuses the result window and replaces
    // each of the six values the first one set.
    void aSecondReadingReplacesAllSixValues()
    {
        modArabicAstrology::PresentReading("Sagittarius");
        frmArabicAstrology *result = WindowRegistry::ExistingResultWindow();
        modArabicAstrology::PresentReading("Leo");
        // Still the same window object: nothing was rebuilt.
        QCOMPARE(WindowRegistry::ExistingResultWindow(), result);
        QCOMPARE(caption(result, "lblResult(0)"), "Leo");
        QCOMPARE(caption(result, "lblResult(1)"), "Asad");
        QCOMPARE(caption(result, "lblResult(2)"), "Al Asad");
        // Leo is entry 4 in the description table.
        QCOMPARE(child<QTextEdit>(result, "RTB")->toPlainText(),
                 QString(modArabicAstrology::Tables().Descriptions[4]).replace("\r\n", "\n"));
        QCOMPARE(child<QLabel>(result, "picArabic")->size(), QSize(57, 26));
        const QImage shown = child<QLabel>(result, "picZodiac")->pixmap().toImage();
        // Leo is image 5 in the image list: the two lists are indexed differently.
        QCOMPARE(shown, result->IMG2().ListImage(5).toImage());
    }

    // The About window is reachable through activeModalWidget right after the trigger returns, so
    // it is modal without blocking the trigger. OK closes it and leaves only the input window.
    void aboutIsModalAndClosesWithOK()
    {
        QVERIFY(Lifecycle::StartUp());
        child<QAction>(WindowRegistry::ExistingInputWindow(), "mnuAbout")->trigger();
        QWidget *about = QApplication::activeModalWidget();
        QVERIFY(about && about->inherits("frmAbout"));
        QTest::mouseClick(child<QPushButton>(about, "cmdOK"), Qt::LeftButton);
        settle();
        QCOMPARE(visibleWindows(), QStringList{"frmMain"});
    }

    // Sign names are matched exactly: case, trailing blanks and an empty name all miss.
    void presentingAnUnknownNameLoadsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower case") << "aries";
        QTest::newRow("capitals") << "ARIES";
        QTest::newRow("trailing blank") << "Aries ";
        QTest::newRow("empty") << "";
    }

    // An unknown name builds no result window. It also requests no clipboard clear, while a loaded
    // description requests one for its text change.
    void presentingAnUnknownNameLoadsNothing()
    {
        QFETCH(QString, name);
        modArabicAstrology::PresentReading(name);
        QVERIFY(!WindowRegistry::ExistingResultWindow());
        QCOMPARE(recording->clipboardClearRequests, 0);
    }

    // The description box empties the clipboard on every mouse event and change, but only of what this
    // program put there: what the user copied in another program is never touched.
    void clipboard_data()
    {
        QTest::addColumn<bool>("ours");
        QTest::newRow("copied from the description") << true;
        QTest::newRow("copied in another program") << false;
    }

    // Counts clear requests and actual clears. Every mouse event on the description's viewport
    // requests a clear, but the clipboard is emptied only while this program owns it.
    void clipboard()
    {
        QFETCH(bool, ours);
        modArabicAstrology::PresentReading("Leo");
        // Loading Leo's text counts as one change, so the count starts at 1.
        QCOMPARE(recording->clipboardClearRequests, 1); // the text change
        frmArabicAstrology *result = WindowRegistry::ExistingResultWindow();
        QWidget *box = child<QTextEdit>(result, "RTB")->viewport();
        // Ownership is set after loading, so only the mouse events below see the row's value.
        recording->clipboardOwned = ours;
        QMouseEvent move(QEvent::MouseMove, QPointF(25, 25), box->mapToGlobal(QPointF(25, 25)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
        QCOMPARE(recording->clipboardClearRequests, 2);
        // A clear happened only if the clipboard was ours; after it, the clipboard is no longer
        // owned.
        QCOMPARE(recording->clipboardClears, ours ? 1 : 0);
        QCOMPARE(recording->clipboardOwned, false);
        // A click is a press and a release: each empties it.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(recording->clipboardClearRequests, 4);
        // Keys alone do not touch it.
        recording->clipboardOwned = ours;
        QTest::keyClick(child<QTextEdit>(result, "RTB"), Qt::Key_C, Qt::ControlModifier);
        // Ctrl+C leaves the request count at 4: key events make no clear request.
        QCOMPARE(recording->clipboardClearRequests, 4);
    }

    void closingWindowIsCreatedOnceAndStaysOnTop()
    {
        recording->randomNumbers = {0.0f, 0.6f}; // promotion, then support text 2
        QVERIFY(Lifecycle::StartUp());
        askForReading("Amira", 5, "August", 1988); // shows, then hides the closing window
        settle();
        frmNagScreen2 *closing = WindowRegistry::ExistingClosingWindow();
        QVERIFY(closing && !closing->isVisible());
        QCOMPARE(closing->windowTitle(), "Zarandel v1.15");
        QCOMPARE(caption(closing, "lblNagScreen2Caption"), "Zarandel v1.15");
        QCOMPARE(caption(closing, "Label2"), frmNagScreen2::SupportTexts()[2]);
        QVERIFY(!child<QLabel>(closing, "picNagscreen2Icon")->pixmap().isNull());
        // The closing window is kept on top exactly once.
        QCOMPARE(recording->keptOnTop, QList<QWidget *>{closing});
        // Two reseeds: one at start-up, one when the closing window was built.
        QCOMPARE(recording->reseeds, 2);

        QTest::mouseClick(child<QPushButton>(WindowRegistry::ExistingResultWindow(), "cmdBack"),
                          Qt::LeftButton);
        WindowRegistry::ExistingInputWindow()->close();
        settle();
        QCOMPARE(WindowRegistry::ExistingClosingWindow(), closing);
        // Still two reseeds and the same window after Back and closing the input window: the
        // closing window was built once and only shown again.
        QCOMPARE(recording->reseeds, 2);
        QCOMPARE(visibleWindows(), QStringList{"frmNagScreen2"});
    }

    void leavingTheClosingWindowEndsTheProgram_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Exit button") << "button";
        QTest::newRow("close box") << "close";
        QTest::newRow("shut down from outside") << "shutdown";
    }

    // Each way of leaving the closing window gives one end request and exactly one close event. A
    // shutdown from outside does not close the window a second time.
    void leavingTheClosingWindowEndsTheProgram()
    {
        QFETCH(QString, way);
        QVERIFY(Lifecycle::StartUp());
        askForReading("Amira", 5, "August", 1988);
        settle();
        WindowRegistry::ExistingResultWindow()->close();
        settle();
        QPointer<frmNagScreen2> closing = WindowRegistry::ExistingClosingWindow();
        int closeEvents = 0;
        // Counts close events without consuming them: returning false lets each one reach the
        // window.
        struct Counter : QObject {
            int *count;
            explicit Counter(int *c) : count(c) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                *count += e->type() == QEvent::Close;
                return false;
            }
        } counter(&closeEvents);
        closing->installEventFilter(&counter);

        if (way == "button")
            QTest::mouseClick(child<QPushButton>(closing, "cmdClose"), Qt::LeftButton);
        else if (way == "close")
            closing->close();
        else
            Lifecycle::ShutDown();
        QCOMPARE(recording->endRequests, 1);
        QCOMPARE(closeEvents, 1);
        settle();
        QCOMPARE(visibleWindows(), QStringList());
        // Once everything has settled, the shutting-down state is cleared again.
        QVERIFY(!WindowRegistry::ShuttingDown());
    }

    // With the input window shown and the closing window built but hidden, a shutdown asks once to
    // end and removes both from the registry.
    void shutDownClosesEveryWindowOnce()
    {
        QVERIFY(Lifecycle::StartUp());
        WindowRegistry::HideClosingWindow(); // exists, hidden, as after a reading
        Lifecycle::ShutDown();
        QCOMPARE(recording->endRequests, 1);
        settle();
        QCOMPARE(visibleWindows(), QStringList());
        QVERIFY(!WindowRegistry::ExistingInputWindow());
        QVERIFY(!WindowRegistry::ExistingClosingWindow());
    }

private:
};

// Builds the application and runs each private slot as a test; a slot ending in _data supplies the
// rows for the slot of the same name. The moc include is needed because a Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
