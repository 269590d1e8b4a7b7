// The closing window's form and links, and the about window.
#include "RecordingDesktop.h"
#include "WindowTesting.h"

#include "links/modTellAFriend.h"
#include "ui/WindowRegistry.h"
#include "ui/frmNagScreen2/frmNagScreen2.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {} // namespace

// Each test starts from WindowTest::init's fresh recording desktop with the closing window shown,
// and reads what happened from recording: the messages shown and the addresses opened.
class ClosingTest : public WindowTest {
    Q_OBJECT

private slots:
    // Overrides the base init, so it must call it first. The recording desktop is then in place
    // before the closing window is shown.
    void init()
    {
        WindowTest::init();
        WindowRegistry::ShowClosingWindow();
        closing = WindowRegistry::ExistingClosingWindow();
        // The closing window is made active so that setFocus in the tests delivers focus in and
        // out events at once, which the hint handling reacts to.
        QApplication::setActiveWindow(closing);
    }

    // At the start each box shows its hint, the message box's with a trailing line break. The
    // focus sits on cmdClose, so no hint has been cleared yet.
    void startsWithItsHints()
    {
        QCOMPARE(child<QLineEdit>(closing, "txtName")->text(), "Your Name");
        QCOMPARE(child<QLineEdit>(closing, "txtEmail")->text(), "Your Email Address");
        QCOMPARE(child<QLineEdit>(closing, "txtFriendName")->text(), "Friend's Name");
        QCOMPARE(child<QLineEdit>(closing, "txtFriendEmail")->text(), "Friend's Email Address");
        QCOMPARE(child<QPlainTextEdit>(closing, "txtMessage")->toPlainText(), "Your Message\n");
        QCOMPARE(closing->focusWidget(), child(closing, "cmdClose"));
    }

    // Focus in clears a hint, focus out puts it back on a box left empty or blank; blanks only are
    // trimmed, so a tab or a line break is content.
    void hints_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");  // text when the focus enters; empty: the starting text
        QTest::addColumn<QString>("entered"); // expected right after focus in
        QTest::addColumn<QString>("typed");   // replaces the text while focused; "-" keeps it
        QTest::addColumn<QString>("after");   // expected after focus out

        // Entering the box clears the exact hint, and leaving it unchanged and empty puts the hint
        // back.
        QTest::newRow("name hint cleared and restored") << "txtName"
                                                        << ""
                                                        << ""
                                                        << "-"
                                                        << "Your Name";
        // "  Your Name " equals the hint once its outer blanks are trimmed, so it is cleared on
        // entry and comes back as the bare hint.
        QTest::newRow("hint with outer blanks counts") << "txtName"
                                                       << "  Your Name "
                                                       << ""
                                                       << "-"
                                                       << "Your Name";
        // Text typed to match the hint is handled as the hint itself, so it is cleared on entry.
        QTest::newRow("typed hint counts as hint") << "txtEmail"
                                                   << "Your Email Address"
                                                   << ""
                                                   << "-"
                                                   << "Your Email Address";
        // The hint comparison is case-sensitive: a lowercase copy stays as content.
        QTest::newRow("other case is content") << "txtFriendName"
                                               << "friend's name"
                                               << "friend's name"
                                               << "-"
                                               << "friend's name";
        // A box holding only blanks counts as empty when left, so the hint returns.
        QTest::newRow("blanks give the hint back") << "txtFriendName"
                                                   << ""
                                                   << ""
                                                   << "   "
                                                   << "Friend's Name";
        QTest::newRow("a tab is content") << "txtName"
                                          << ""
                                          << ""
                                          << "\t"
                                          << "\t";
        // Trimming is used only to compare with the hint; content keeps its outer blanks.
        QTest::newRow("outer blanks kept on content") << "txtName"
                                                      << ""
                                                      << ""
                                                      << " Amira "
                                                      << " Amira ";
        // The message box starts as "Your Message" plus a line break, which is not the bare hint,
        // so entering it clears nothing.
        QTest::newRow("message start is not its hint") << "txtMessage"
                                                       << ""
                                                       << "Your Message\n"
                                                       << "-"
                                                       << "Your Message\n";
        // A message box left empty gets the hint without the line break, which the next row then
        // clears on entry.
        QTest::newRow("empty message gets the bare hint") << "txtMessage"
                                                          << ""
                                                          << "Your Message\n"
                                                          << ""
                                                          << "Your Message";
        QTest::newRow("bare message hint is cleared") << "txtMessage"
                                                      << "Your Message"
                                                      << ""
                                                      << "-"
                                                      << "Your Message";
    }

    void hints()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, entered);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        // The box is either a QLineEdit or a QPlainTextEdit; read and write below pick whichever
        // cast succeeded.
        QWidget *target = child(closing, qPrintable(box));
        auto *line = qobject_cast<QLineEdit *>(target);
        auto *text = qobject_cast<QPlainTextEdit *>(target);
        const auto read = [&] { return line ? line->text() : text->toPlainText(); };
        const auto write = [&](const QString &t) { line ? line->setText(t) : text->setPlainText(t); };
        // An empty before column keeps the starting text instead of writing an empty one.
        if (!before.isEmpty())
            write(before);
        target->setFocus();
        QCOMPARE(read(), entered);
        if (typed != "-")
            write(typed);
        // Moving the focus to cmdClose is what makes the box lose focus and apply its hint rule.
        child(closing, "cmdClose")->setFocus();
        QCOMPARE(read(), after);
    }

    // A message or another program taking the focus is not the user leaving the box; a box clicked while
    // the window was inactive gets the focus, and the box left behind its hint, when the window returns.
    void focusThroughAnotherWindow()
    {
        // Trace: name is entered and cleared; switching to another window and back keeps it empty.
        // Then friendName is focused while the other window is active, and on return friendName
        // gets the focus, so name gets its hint back and friendName is cleared.
        auto *name = child<QLineEdit>(closing, "txtName");
        auto *friendName = child<QLineEdit>(closing, "txtFriendName");
        name->setFocus();
        QCOMPARE(name->text(), "");
        // A plain local window, destroyed at the end of the test, stands for another program
        // taking the focus.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QApplication::setActiveWindow(closing);
        QCOMPARE(name->text(), "");
        QApplication::setActiveWindow(&other);
        friendName->setFocus();
        QApplication::setActiveWindow(closing);
        QCOMPARE(name->text(), "Your Name");
        QCOMPARE(friendName->text(), "");
    }

    void spaceIsRefusedInAddresses_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("sender") << "txtEmail";
        QTest::newRow("friend") << "txtFriendEmail";
    }

    void spaceIsRefusedInAddresses()
    {
        QFETCH(QString, box);
        auto *edit = child<QLineEdit>(closing, qPrintable(box));
        edit->setFocus();
        // Typing "a b" leaves "ab": the space is refused as it is typed.
        QTest::keyClicks(edit, "a b");
        QCOMPARE(edit->text(), "ab");
        // The refusal shows one Error message with an OK button, and the focus stays in the
        // address box afterwards.
        const RecordingDesktop::Message said{"Email Address Cannot Contain Space", Desktop::Icon::Error,
                                             Desktop::Buttons::Ok};
        QCOMPARE(recording->messages, QList<RecordingDesktop::Message>{said});
        QCOMPARE(closing->focusWidget(), edit);
        // Names may hold spaces.
        auto *name = child<QLineEdit>(closing, "txtName");
        name->setFocus();
        // The name box takes spaces, and the message count stays at the one from the address box.
        QTest::keyClicks(name, "Amira H");
        QCOMPARE(name->text(), "Amira H");
        QCOMPARE(recording->messages.size(), 1);
    }

    void submit_data()
    {
        QTest::addColumn<QStringList>(
            "form"); // name, e-mail, friend's name, friend's e-mail; "-" keeps the hint
        QTest::addColumn<QString>("message"); // expected message; empty when the referral is sent
        QTest::addColumn<QString>("email");   // the sender's address as sent

        // Rows where the referral is sent have an empty message column and give in email the
        // sender's address as it goes out.
        QTest::newRow("all hints") << QStringList{"-", "-", "-", "-"} << "Please Enter Proper Email Address"
                                   << "";
        QTest::newRow("same address")
            << QStringList{"Amira", "a@x.org", "Omar", "a@x.org"} << "Please Enter Distinct Email Addresses"
            << "";
        QTest::newRow("no at-sign") << QStringList{"Amira", "a.x.org", "Omar", "o@x.org"}
                                    << "Please Enter Proper Email Address"
                                    << "";
        QTest::newRow("friend without dot")
            << QStringList{"Amira", "a@x.org", "Omar", "o@xorg"} << "Please Enter Proper Email Address"
            << "";
        // Addresses that differ only in case, with the name still its hint, report the missing
        // name.
        QTest::newRow("case differs, name still a hint")
            << QStringList{"-", "a@x.org", "Omar", "A@x.org"} << "Please Enter Your Name"
            << "";
        // The text is set directly, so the key refusal of spaces never runs. The email column
        // shows the leading blank dropped and the inner blank kept.
        QTest::newRow("pasted blank goes out unchanged")
            << QStringList{"Amira", " a b@x.org", "Omar", "o@x.org"} << ""
            << "a b@x.org";
        // A dot before the at-sign and none after it is still accepted.
        QTest::newRow("dot before at-sign is enough")
            << QStringList{"Amira", "a.b@x", "Omar", "o@x.org"} << ""
            << "a.b@x";
    }

    void submit()
    {
        QFETCH(QStringList, form);
        QFETCH(QString, message);
        QFETCH(QString, email);
        // The four boxes in the order of the form column; "-" leaves a box showing its hint.
        const char *boxes[] = {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail"};
        for (int i = 0; i < 4; ++i)
            if (form[i] != "-")
                child<QLineEdit>(closing, boxes[i])->setText(form[i]);
        QTest::mouseClick(child<QPushButton>(closing, "cmdSubmit"), Qt::LeftButton);

        // At most one message is expected; an empty message column means none was shown.
        QCOMPARE(recording->messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (message.isEmpty()) {
            // The untouched message box goes out as it started, line break included.
            const modTellAFriend::ReferralDetails sent{form[0], email, "Your Message\r\n", form[2], form[3]};
            // The opened address must equal the one ReferralAddress builds from the expected
            // details, with the untouched message box's line break sent as CR LF.
            QCOMPARE(recording->addresses, QStringList{modTellAFriend::ReferralAddress(sent)});
        } else {
            QVERIFY(recording->addresses.isEmpty());
        }
        // The window stays open either way, and the name box is not cleared by the submit.
        QVERIFY(closing->isVisible());
        QCOMPARE(child<QLineEdit>(closing, "txtName")->text(), form[0] == "-" ? "Your Name" : form[0]);
    }

    // A referral longer than a browser takes would be lost on the way: each box stops at its limit, and a
    // message box cut back keeps what it held before the paste, and no half of a character.
    void boxesTakeNoMoreThanCanBeSent_data()
    {
        // Each box gets far more than it takes; the line edits must keep exactly the first limit
        // characters.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("limit");
        const QString letters(32767, QLatin1Char('x'));
        QTest::newRow("name") << "txtName" << letters << 100;
        QTest::newRow("e-mail address") << "txtEmail" << letters << 254;
        QTest::newRow("friend's name") << "txtFriendName" << letters << 100;
        QTest::newRow("friend's e-mail address") << "txtFriendEmail" << letters << 254;
        QTest::newRow("message") << "txtMessage" << letters << 500;
        // The limit is counted in UTF-16 units, and a cut must not leave half of a character,
        // which is why text is checked with isValidUtf16 below.
        QTest::newRow("message of faces")
            << "txtMessage" << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(300) << 500;
    }

    void boxesTakeNoMoreThanCanBeSent()
    {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(int, limit);
        QWidget *target = child(closing, qPrintable(box));
        target->setFocus();
        // A line edit cuts an insert at its limit, so its text is the paste's first limit
        // characters.
        if (auto *line = qobject_cast<QLineEdit *>(target)) {
            line->insert(pasted);
            QCOMPARE(line->text(), pasted.left(limit));
            return;
        }
        auto *message = static_cast<QPlainTextEdit *>(target);
        // The paste goes in front of the existing text, so any cut falls in the pasted part and
        // the original "Your Message" line survives at the end.
        message->moveCursor(QTextCursor::Start);
        message->insertPlainText(pasted);
        const QString text = message->toPlainText();
        // Between limit - 1 and limit units: dropping one unit lets the cut avoid splitting a
        // character in two.
        QVERIFY2(text.size() <= limit && text.size() >= limit - 1, qPrintable(QString::number(text.size())));
        QVERIFY(text.endsWith("Your Message\n"));
        QVERIFY(text.isValidUtf16());
    }

    void typedLineBreakIsSentAsCrLf()
    {
        child<QLineEdit>(closing, "txtName")->setText("Amira");
        child<QLineEdit>(closing, "txtEmail")->setText("a@x.org");
        child<QLineEdit>(closing, "txtFriendName")->setText("Omar");
        child<QLineEdit>(closing, "txtFriendEmail")->setText("o@x.org");
        auto *box = child<QPlainTextEdit>(closing, "txtMessage");
        box->setFocus();
        // The cursor goes to the end so the typing follows the starting text, which entering the
        // box did not clear.
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, "Hello");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "there");
        QTest::mouseClick(child<QPushButton>(closing, "cmdSubmit"), Qt::LeftButton);
        const modTellAFriend::ReferralDetails sent{"Amira", "a@x.org", "Your Message\r\nHello\r\nthere",
                                                   "Omar", "o@x.org"};
        // Each line break, the starting one and the typed Return, goes out as CR LF.
        QCOMPARE(recording->addresses, QStringList{modTellAFriend::ReferralAddress(sent)});
    }

    // Check1 is a push button: each click opens the home page once more and leaves it unchecked,
    // three clicks giving three addresses.
    void homePageButtonOpensOnceAClick()
    {
        auto *button = child<QPushButton>(closing, "Check1");
        QCOMPARE(button->text(), "Click Here To Visit www.kelvani.example Now");
        for (int i = 1; i <= 3; ++i) {
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(!button->isChecked());
            QCOMPARE(recording->addresses.size(), i);
        }
        QCOMPARE(recording->addresses, QStringList(3, pageAddress("home-page")));
    }

    void softwaresLink()
    {
        // A single click on the label is enough to open its page.
        clickLabel(child<QLabel>(closing, "lblGoToHome"));
        QCOMPARE(recording->addresses, QStringList{pageAddress("kelvanisoftwares")});
    }

    void aboutWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "click";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Esc") << "escape";
        QTest::newRow("close box") << "close";
    }

    // The about window is opened twice for each way of closing it, to show that it opens again
    // afterwards.
    void aboutWindow()
    {
        QFETCH(QString, how);
        // The closing window is hidden and the input window shown, so the about window opens over
        // frmMain, the only window expected once it closes.
        WindowRegistry::HideClosingWindow();
        WindowRegistry::ShowInputWindow();
        for (int opening = 0; opening < 2; ++opening) {
            WindowRegistry::ShowAboutWindow();
            // The window is looked up after the call, so ShowAboutWindow returns with it still
            // open and modal.
            QWidget *about = QApplication::activeModalWidget();
            QVERIFY(about && about->inherits("frmAbout"));
            QCOMPARE(child<QLabel>(about, "lblHomePage")->text(),
                     "Click here to visit https://www.kelvani.example");
            QCOMPARE(child<QLabel>(about, "Label2")->text(), "Zarandel v1.15");
            clickLabel(child<QLabel>(about, "lblCobrand"));
            clickLabel(child<QLabel>(about, "lblHomePage"));
            clickLabel(child<QLabel>(about, "lblHomePage"));
            QVERIFY(about->isVisible());
            if (how == "click")
                QTest::mouseClick(child<QPushButton>(about, "cmdOK"), Qt::LeftButton);
            else if (how == "close")
                about->close();
            else
                QTest::keyClick(about, how == "enter" ? Qt::Key_Return : Qt::Key_Escape);
            // Lets the closed about window be deleted before the visible windows are counted.
            settle();
            QCOMPARE(visibleWindows(), QStringList{"frmMain"});
        }
        // Each opening adds co-brand, home page and home page again, six addresses in order. No
        // end request shows that closing the about window never ends the program.
        QCOMPARE(recording->addresses, QStringList({pageAddress("fully-branded"), pageAddress("home-page"),
                                                    pageAddress("home-page"), pageAddress("fully-branded"),
                                                    pageAddress("home-page"), pageAddress("home-page")}));
        QCOMPARE(recording->endRequests, 0);
    }

private:
    // Set in init from the registry for each test; the test does not own it, and the window is
    // closed by WindowTest's cleanup.
    frmNagScreen2 *closing = nullptr;
};

QTEST_MAIN(ClosingTest)
#include "tst_closing.moc"
