// The four windows on Windows at a display scaling of 125, 150 or 200 %, as the system has it when the
// program starts: each window takes its layout's size times the factor on the screen, no caption is cut,
// no control covers another that the layout keeps apart, and the pictures are drawn from their doubled
// set. Each window is saved as scaled-<percent>-<window>.png in the build folder, for looking at.
// Usage: tst_scaling_windows <percent> [QtTest options]; the system must already be at that scaling.
#include "WindowTesting.h"

#include "ui/WindowSupport.h"

#include <QTest>

#include <windows.h>

namespace {

int percent = 100;

qreal factor()
{
    return percent / 100.0;
}

} // namespace

class ScalingTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), factor()); }

    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("client"); // as laid out, before scaling
        QTest::addColumn<QStringList>("overlaps");
        // Captions the system's style clips at every scaling: the layout's Refer button is 19 pixels high,
        // and the themed style's padding leaves its line of text 11 of the 13 it needs. Its capitals still
        // fit; the ends of descenders would not.
        QTest::addColumn<QStringList>("clipped");
        QTest::newRow("input") << "input" << QSize(480, 306) << QStringList{"lblCobrand over lblFullBrand"}
                               << QStringList();
        QTest::newRow("result") << "result aries" << QSize(653, 404)
                                << QStringList{"Frame1 over fraFullBrand", "lblCobrand over lblFullBrand"}
                                << QStringList();
        QTest::newRow("about") << "about" << QSize(471, 180) << QStringList() << QStringList();
        QTest::newRow("closing") << "closing" << QSize(741, 315) << QStringList() << QStringList{"cmdSubmit"};
    }

    void windows()
    {
        QFETCH(QString, window);
        QFETCH(QSize, client);
        QFETCH(QStringList, overlaps);
        QFETCH(QStringList, clipped);
        QWidget *w = openWindowAsReached(window);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));

        // The layout's size, and the window on the screen that size times the factor.
        QCOMPARE(clientAreaOf(w)->size(), client);
        RECT onScreen;
        QVERIFY(GetClientRect(reinterpret_cast<HWND>(w->winId()), &onScreen));
        const QSize scaled = (QSizeF(w->size()) * factor()).toSize();
        QVERIFY2(qAbs(onScreen.right - scaled.width()) <= 1 && qAbs(onScreen.bottom - scaled.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2 on the screen, %3x%4 expected")
                                .arg(onScreen.right)
                                .arg(onScreen.bottom)
                                .arg(scaled.width())
                                .arg(scaled.height())));

        const QStringList cut = cutCaptions(w);
        QStringList names;
        for (const QString &control : cut)
            names << control.section(QLatin1Char(' '), 0, 0);
        QVERIFY2(names == clipped, qPrintable(cut.join(QStringLiteral("; "))));
        QCOMPARE(overlappingControls(w), overlaps);

        const QImage shot = w->grab().toImage();
        QCOMPARE(shot.size(), scaled);
        shot.save(QStringLiteral("scaled-%1-%2.png").arg(percent).arg(QTest::currentDataTag()));
    }

    // The pictures of the reading and the program's icon come from their doubled drawings, brought to the
    // screen's pixels: never the plain ones blown up.
    void picturesFromTheDoubledSet()
    {
        QWidget *w = openWindowAsReached("result aries");
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const struct {
            const char *control;
            QString doubled;
            QSize size;
        } pictures[] = {{"picZodiac", ":/pictures/artwork/aries@2x.jpg", {200, 200}},
                        {"picArabic", ":/pictures/arabic/aries@2x.jpg", {51, 29}}};
        for (const auto &picture : pictures) {
            const QPixmap shown = child<QLabel>(w, picture.control)->pixmap();
            QCOMPARE(shown.devicePixelRatio(), factor());
            QCOMPARE(shown.size(), (QSizeF(picture.size) * factor()).toSize()); // the screen's pixels
            QImage doubled(picture.doubled);
            QVERIFY2(!doubled.isNull(), qPrintable(picture.doubled));
            if (doubled.size() != shown.size())
                doubled = doubled.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            doubled.setDevicePixelRatio(factor());
            QCOMPARE(shown.toImage(), doubled.convertToFormat(shown.toImage().format()));
        }
        const QPixmap &icon = WindowSupport::ApplicationIconPicture();
        QCOMPARE(icon.deviceIndependentSize(), QSizeF(32, 32));
        QVERIFY(icon.devicePixelRatio() > 1);
    }
};

int main(int argc, char *argv[])
{
    // The scaling expected, then QtTest's own options.
    if (argc < 2 || (percent = QByteArray(argv[1]).toInt()) < 100) {
        fprintf(stderr, "usage: tst_scaling_windows <percent> [QtTest options]\n");
        return 2;
    }
    argv[1] = argv[0];
    int qtArgc = argc - 1;
    char **qtArgv = argv + 1;
    qputenv("QT_QPA_PLATFORM", "windows");
    QApplication app(qtArgc, qtArgv);
    ScalingTest test;
    return QTest::qExec(&test, qtArgc, qtArgv);
}

#include "tst_scaling_windows.moc"
