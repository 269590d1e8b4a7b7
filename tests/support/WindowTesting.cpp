#include "WindowTesting.h"

#include "app/Lifecycle.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowSupport.h"
#include "ui/frmArabicAstrology/frmArabicAstrology.h"
#include "ui/frmMain/frmMain.h"
#include "ui/frmNagScreen2/frmNagScreen2.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

void WindowTest::init()
{
    recording = &installRecordingDesktop();
    WindowRegistry::SetShutDown(&Lifecycle::ShutDown);
}

void WindowTest::cleanup()
{
    closeAllWindows();
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void closeAllWindows()
{
    for (const char *kind : {"frmAbout", "frmArabicAstrology", "frmMain"})
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits(kind))
                w->close();
    // Deleting the closing window skips its close handling, which would ask for the shutdown.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("frmNagScreen2"))
            delete w;
    settle();
}

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << QString::fromLatin1(w->metaObject()->className());
    names.sort();
    return names;
}

void clickLabel(QLabel *label)
{
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
}

void askForReading(const QString &name, int day, const QString &month, int year)
{
    frmMain &input = WindowRegistry::InputWindow();
    input.findChild<QLineEdit *>("txtName")->setText(name);
    auto *months = input.findChild<QComboBox *>("cboMonth");
    months->setCurrentIndex(months->findText(month));
    input.findChild<QComboBox *>("cboDate")->setCurrentIndex(day - 1);
    input.findChild<QComboBox *>("cboYear")->setCurrentIndex(year - 1900);
    QTest::mouseClick(input.findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
}

QWidget *openWindowAsReached(const QString &window)
{
    if (!Lifecycle::StartUp())
        return nullptr;
    QWidget *w = WindowRegistry::ExistingInputWindow();
    if (window.startsWith("result")) {
        if (window.endsWith("aries"))
            askForReading("Amira", 21, "March", 1970);
        else
            askForReading("Amira", 5, "January", 1990);
        settle();
        w = WindowRegistry::ExistingResultWindow();
    } else if (window == "about") {
        QApplication::setActiveWindow(w);
        WindowRegistry::ShowAboutWindow();
        w = QApplication::activeModalWidget();
    } else if (window == "closing") {
        w->close();
        settle();
        w = WindowRegistry::ExistingClosingWindow();
    }
    QApplication::setActiveWindow(w);
    return w;
}

QStringList notCreamAroundArabicName(QWidget *resultWindow)
{
    const QColor cream(254, 248, 234);
    const QImage shot = resultWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.devicePixelRatio();
    // A rectangle of the window in the grab's pixels.
    const auto pixels = [&](const QWidget *control, QRect rect) {
        rect.moveTopLeft(control->mapTo(resultWindow, rect.topLeft()));
        return QRect((QPointF(rect.topLeft()) * ratio).toPoint(), (QSizeF(rect.size()) * ratio).toSize());
    };
    QStringList wrong;
    const auto look = [&](const QRegion &region, const QString &where) {
        for (const QRect &rect : region)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    const QColor seen = shot.pixelColor(x, y);
                    if (seen != cream)
                        wrong << QStringLiteral("%1 %2,%3: %4,%5,%6")
                                     .arg(where)
                                     .arg(x)
                                     .arg(y)
                                     .arg(seen.red())
                                     .arg(seen.green())
                                     .arg(seen.blue());
                }
    };

    const auto *picture = child<QLabel>(resultWindow, "picArabic");
    const QRect name = pixels(picture, picture->rect());
    look(QRegion(name).subtracted(name.adjusted(1, 1, -1, -1)), QStringLiteral("picture edge"));

    // A few pixels inside the area the style keeps for the frame's contents, clear of every control and
    // of the focus or shadow lines drawn around one.
    const auto *frame = child<QGroupBox>(resultWindow, "Frame1");
    QRegion inside(pixels(frame, frame->contentsRect().adjusted(4, 4, -4, -4)));
    for (const QWidget *control : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(frame))
            inside -= pixels(frame, control->geometry().adjusted(-2, -2, 2, 2));
    look(inside, QStringLiteral("frame inside"));
    return wrong;
}
