// The result window on a screen of device pixel ratio 2: the pictures come from their sharper @2x
// drawings, every box keeps the size it has at 100 %, and the Arabic name sits on plain cream. The
// window is also saved as a picture in the build folder (highdensity-<sign>.png) for looking at.
#include "WindowTesting.h"

#include "ui/PresentReading.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowSupport.h"
#include "ui/frmArabicAstrology/frmArabicAstrology.h"

#include <QTest>

class HighDensityTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void picturesAreTheSharpOnesAtTheirLogicalSize_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QSize>("arabicSize");
        QTest::newRow("Aries") << "Aries" << QSize(51, 29);
        QTest::newRow("Leo") << "Leo" << QSize(57, 26);
        QTest::newRow("Sagittarius") << "Sagittarius" << QSize(64, 42);
    }

    void picturesAreTheSharpOnesAtTheirLogicalSize()
    {
        QFETCH(QString, sign);
        QFETCH(QSize, arabicSize);

        // Before any reading the window shows the eleventh sign, also from the sharp drawings.
        frmArabicAstrology &window = WindowRegistry::ResultWindow();
        QCOMPARE(child<QLabel>(&window, "picZodiac")->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(child<QLabel>(&window, "picArabic")->pixmap().devicePixelRatio(), 2.0);

        modArabicAstrology::PresentReading(sign);
        WindowRegistry::ShowResultWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString key = sign.toLower();

        auto *zodiac = child<QLabel>(&window, "picZodiac");
        QCOMPARE(zodiac->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(zodiac->pixmap().deviceIndependentSize(), QSizeF(200, 200));
        QCOMPARE(zodiac->size(), QSize(204, 204));
        QCOMPARE(zodiac->pixmap().toImage(), QImage(QStringLiteral(":/pictures/artwork/%1@2x.jpg").arg(key))
                                                 .convertToFormat(zodiac->pixmap().toImage().format()));

        auto *arabic = child<QLabel>(&window, "picArabic");
        QCOMPARE(arabic->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(arabic->pixmap().deviceIndependentSize(), QSizeF(arabicSize));
        QCOMPARE(arabic->size(), arabicSize);
        // At twice the pixels too, the name shows no rectangle on the frame's cream.
        const QStringList notCream = notCreamAroundArabicName(&window);
        QVERIFY2(notCream.isEmpty(), qPrintable(notCream.mid(0, 6).join(QStringLiteral("; "))));

        window.grab().save(QStringLiteral("highdensity-%1.png").arg(key));
    }

    void iconIsTheSharpOne()
    {
        const QPixmap &icon = WindowSupport::ApplicationIconPicture();
        QCOMPARE(icon.devicePixelRatio(), 2.0);
        QCOMPARE(icon.deviceIndependentSize(), QSizeF(32, 32));
    }
};

int main(int argc, char **argv)
{
    // Set before the application exists, as a desktop scaled to 200 % would.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdensity.moc"
