#include "WindowTesting.h"

#include "app/Lifecycle.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowSupport.h"
#include "ui/frmMain/frmMain.h"

#include <QComboBox>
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
