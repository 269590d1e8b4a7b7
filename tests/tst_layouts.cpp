// The four windows as laid out: sizes, order of focus, fonts, and no caption cut off. Each window is also
// saved as a picture in the build folder (layout-<window>.png) for people to look at.
#include "RecordingDesktop.h"
#include "WindowTesting.h"

#include "app/Windows.h"
#include "reading/modArabicAstrology.h"
#include "ui/frmAbout/frmAbout.h"
#include "ui/frmArabicAstrology/frmArabicAstrology.h"
#include "ui/frmMain/frmMain.h"
#include "ui/frmNagScreen2/frmNagScreen2.h"

#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

QWidget *clientArea(QWidget *window)
{
    if (auto *main = qobject_cast<QMainWindow *>(window))
        return main->centralWidget();
    return window;
}

QStringList focusChain(QWidget *window, QWidget *first)
{
    QStringList names{first->objectName()};
    for (QWidget *w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain())
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) &&
            w->isEnabled())
            names << w->objectName();
    return names;
}

} // namespace

class LayoutsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        recording = &installRecordingDesktop();
    }
    void cleanup() { closeAllWindows(); }

    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("tabOrder");
        QTest::newRow("input") << "frmMain" << QSize(480, 306) << "txtName"
                               << QStringList{"txtName", "cboMonth", "cboDate",
                                              "cboYear", "cmdNext",  "cmdOpen"};
        QTest::newRow("result") << "frmArabicAstrology" << QSize(653, 404) << "cmdExit"
                                << QStringList{"cmdExit", "cmdBack", "picArabic", "RTB", "picZodiac"};
        QTest::newRow("about") << "frmAbout" << QSize(471, 180) << "cmdOK"
                               << QStringList{"cmdOK", "Picture1"};
        QTest::newRow("closing") << "frmNagScreen2" << QSize(741, 315) << "cmdClose"
                                 << QStringList{"cmdClose",       "Check1",        "picNagscreen2Icon",
                                                "txtName",        "cmdSubmit",     "txtEmail",
                                                "txtFriendEmail", "txtFriendName", "txtMessage"};
    }

    void windows()
    {
        QFETCH(QString, window);
        QFETCH(QSize, client);
        QFETCH(QString, first);
        QFETCH(QStringList, tabOrder);

        QWidget *w = nullptr;
        if (window == "frmMain") {
            w = &Windows::InputWindow();
        } else if (window == "frmArabicAstrology") {
            modArabicAstrology::PresentReading("Sagittarius"); // the tallest Arabic name picture
            w = &Windows::ResultWindow();
        } else if (window == "frmAbout") {
            Windows::ShowAboutWindow();
            w = QApplication::activeModalWidget();
        } else {
            w = &Windows::ClosingWindow();
        }
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));

        QCOMPARE(clientArea(w)->size(), client);
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), first);
        QCOMPARE(focusChain(w, w->findChild<QWidget *>(first)), tabOrder);

        // Every caption that can be seen fits its control.
        for (QLabel *label : w->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(w) || label->text().isEmpty())
                continue;
            const QRect onClient(label->mapTo(clientArea(w), QPoint(0, 0)), label->size());
            if (!clientArea(w)->rect().intersects(onClient))
                continue;
            label->ensurePolished();
            const QSize needed = label->wordWrap()
                                     ? QSize(label->width(), label->heightForWidth(label->width()))
                                     : label->sizeHint();
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(QStringLiteral("%1 needs %2x%3, has %4x%5")
                                    .arg(label->objectName())
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(label->width())
                                    .arg(label->height())));
        }

        w->grab().save(QStringLiteral("layout-%1.png").arg(window));
    }

    void inputWindowFonts()
    {
        frmMain &input = Windows::InputWindow();
        input.ensurePolished();
        const auto font = [&](const char *name) {
            QWidget *c = input.findChild<QWidget *>(name);
            c->ensurePolished();
            return c->font();
        };
        QCOMPARE(font("cmdNext").family(), "Verdana");
        QCOMPARE(font("cmdNext").pointSizeF(), 8.25);
        QVERIFY(font("cmdNext").bold());
        QVERIFY(font("lblCobrand").underline());
        QCOMPARE(font("cmdOpen").pointSizeF(), 9.75);
        QCOMPARE(input.findChild<QLabel *>("lblCobrand")->text(),
                 "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
                 "site's name &  link here. See \"Help\" for details.    Click Here for more info on "
                 "co-branding.");
    }

private:
    QTemporaryDir folder;
    RecordingDesktop *recording = nullptr;
};

QTEST_MAIN(LayoutsTest)
#include "tst_layouts.moc"
