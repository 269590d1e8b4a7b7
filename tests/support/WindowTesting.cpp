#include "WindowTesting.h"

#include "app/Windows.h"
#include "ui/WindowSupport.h"
#include "ui/frmMain/frmMain.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

void useScratchSettings(const QString &folder)
{
    // The registry's place on Windows, the configuration folder elsewhere.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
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
        if (w->isVisible() && !WindowSupport::IsClosed(w))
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
    frmMain &input = Windows::InputWindow();
    input.findChild<QLineEdit *>("txtName")->setText(name);
    auto *months = input.findChild<QComboBox *>("cboMonth");
    months->setCurrentIndex(months->findText(month));
    input.findChild<QComboBox *>("cboDate")->setCurrentIndex(day - 1);
    input.findChild<QComboBox *>("cboYear")->setCurrentIndex(year - 1900);
    QTest::mouseClick(input.findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
}
