// What a keyboard or screen-reader user meets in the four windows: Return on a focused button, the name
// each control announces, one page a click on a link.
#include "AccessibleNames.h"
#include "RecordingDesktop.h"
#include "WindowTesting.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QString nameOf(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// Focuses the control and presses the key on its window, as the keyboard would.
void pressOn(QWidget *control, Qt::Key key)
{
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);
    QTest::keyClick(control->window()->windowHandle(), key,
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    settle();
}

} // namespace

class AccessTest : public WindowTest {
    Q_OBJECT

private slots:
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("happened");
        const auto row = [](const char *window, const char *button, const QStringList &happened) {
            for (const char *key : {"Return", "Enter"})
                QTest::addRow("%s %s %s", window, button, key) << window << button << happened;
        };
        row("input", "cmdNext", {"message: Please Enter Your Name", "windows: frmMain"});
        row("input", "cmdOpen", {"file dialog", "windows: frmMain"});
        row("result", "cmdBack", {"windows: frmMain"});
        row("result", "cmdExit", {"windows: frmNagScreen2"});
        row("about", "cmdOK", {"windows: frmMain"});
        row("closing", "cmdClose", {"program ended", "windows: "});
        row("closing", "cmdSubmit", {"message: Please Enter Proper Email Address", "windows: frmNagScreen2"});
        row("closing", "Check1", {"opened: home-page", "windows: frmNagScreen2"});
    }

    void returnPressesTheFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QStringList, happened);
        QWidget *w = openWindowAsReached(window);
        QVERIFY(w);
        auto *pressed = child<QPushButton>(w, qPrintable(button));
        recording = &installRecordingDesktop();
        pressOn(pressed,
                QByteArray(QTest::currentDataTag()).endsWith("Enter") ? Qt::Key_Enter : Qt::Key_Return);
        QCOMPARE(whatHappened(), happened);
    }

    // Return in a box that takes text leaves it to the box: no button of the window is pressed.
    void returnInATextBoxPressesNoButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("windows");
        const auto row = [](const char *window, const char *box, const char *windows) {
            QTest::addRow("%s %s", window, box) << window << box << windows;
        };
        row("input", "txtName", "frmMain");
        row("input", "cboYear", "frmMain");
        row("result", "RTB", "frmArabicAstrology");
        for (const char *box : {"txtName", "txtEmail", "txtMessage", "txtFriendName", "txtFriendEmail"})
            row("closing", box, "frmNagScreen2");
    }

    void returnInATextBoxPressesNoButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, windows);
        QWidget *w = openWindowAsReached(window);
        QVERIFY(w);
        if (auto *name = w->findChild<QLineEdit *>("txtName"); name && window == "input")
            name->setText("Amira"); // a name that Next would accept
        recording = &installRecordingDesktop();
        pressOn(child(w, qPrintable(box)), Qt::Key_Return);
        QCOMPARE(whatHappened(), QStringList{"windows: " + windows});
    }

    void namesAnnounced_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        for (const AccessibleControl &c : accessibleControls)
            QTest::addRow("%s %s", c.window, c.control) << c.window << c.control << c.kind << c.name;
    }

    void namesAnnounced()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QWidget *w = openWindowAsReached(window);
        QVERIFY(w);
        QWidget *c = child(w, qPrintable(control));
        QCOMPARE(nameOf(c), name);
        // What the reader calls it: a box to type in, a list, a picture, a piece of text.
        const QHash<QString, QAccessible::Role> roles = {{"text box", QAccessible::EditableText},
                                                         {"list", QAccessible::ComboBox},
                                                         {"picture", QAccessible::Graphic},
                                                         {"label", QAccessible::StaticText},
                                                         {"reading", QAccessible::EditableText}};
        QCOMPARE(QAccessible::queryAccessibleInterface(c)->role(), roles.value(kind));
        // A hint box keeps its name once the focus has cleared its hint.
        if (window == "closing" && control.startsWith("txt")) {
            c->setFocus();
            QCOMPARE(nameOf(c), name);
        }
    }

    // Every control the Tab key reaches is named for itself: not by the frame it sits in, and a list not
    // by the entry it shows, which it still tells as its value.
    void everyFocusableControlHasItsOwnName_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window : {"input", "result", "about", "closing"})
            QTest::newRow(window) << window;
    }

    void everyFocusableControlHasItsOwnName()
    {
        QFETCH(QString, window);
        QWidget *w = openWindowAsReached(window);
        QVERIFY(w);
        int checked = 0;
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (!(c->focusPolicy() & Qt::TabFocus) || !c->isVisibleTo(w) || c->focusProxy() ||
                c->window() != w)
                continue;
            ++checked;
            const QString name = nameOf(c);
            QVERIFY2(!name.isEmpty(), qPrintable(c->objectName()));
            if (auto *frame = qobject_cast<QGroupBox *>(c->parentWidget()))
                QVERIFY2(name != frame->title(), qPrintable(c->objectName() + " is called " + name));
            if (auto *list = qobject_cast<QComboBox *>(c)) {
                QVERIFY2(name != list->currentText(), qPrintable(c->objectName() + " is called " + name));
                QCOMPARE(QAccessible::queryAccessibleInterface(c)->text(QAccessible::Value),
                         list->currentText());
            }
        }
        QVERIFY(checked >= 2);
    }

    void doubleClickOpensOnePage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("page");
        const auto row = [](const char *window, const char *label, const char *page) {
            QTest::addRow("%s %s", window, label) << window << label << page;
        };
        row("input", "Label61", "home-page");
        row("input", "lblCobrand", "co-brand");
        row("result", "Label14", "home-page");
        row("result", "lblCobrand", "co-brand");
        row("about", "lblCobrand", "fully-branded");
        row("about", "lblHomePage", "home-page");
        row("closing", "lblGoToHome", "kelvanisoftwares");
    }

    void doubleClickOpensOnePage()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QString, page);
        recording->randomNumbers = {0.0f}; // co-brand in front on the input window
        QWidget *w = openWindowAsReached(window);
        QVERIFY(w);
        auto *link = child<QLabel>(w, qPrintable(label));
        recording->addresses.clear();
        // Through the window, as the mouse does: press, release, press (a double click), release.
        QWindow *screen = w->windowHandle();
        const QPoint middle = link->mapTo(w, link->rect().center());
        QTest::mouseDClick(screen, Qt::LeftButton, {}, middle);
        QCOMPARE(recording->addresses, QStringList{pageAddress(qPrintable(page))});
        // The next click is a click of its own (the test's clock moves past the double-click interval).
        QTest::mouseClick(screen, Qt::LeftButton, {}, middle);
        QCOMPARE(recording->addresses, QStringList(2, pageAddress(qPrintable(page))));
    }

private:
    // Messages, pages, dialogs and the end, in that order, then the windows left on screen.
    QStringList whatHappened() const
    {
        QStringList seen;
        for (const RecordingDesktop::Message &m : recording->messages)
            seen << "message: " + m.text;
        for (const QString &address : recording->addresses)
            seen << "opened: " + address.section("page=", 1);
        if (!recording->fileRequests.isEmpty())
            seen << "file dialog";
        if (recording->endRequests > 0)
            seen << "program ended";
        seen << "windows: " + visibleWindows().join(", ");
        return seen;
    }
};

QTEST_MAIN(AccessTest)
#include "tst_access.moc"
