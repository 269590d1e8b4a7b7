#include "QtDesktop.h"

#include "common/Logging.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

// The default extension is added to a typed name that has none, except when a file of exactly the typed
// name exists: the user meant that file ("readingnum" is a saved reading too).
class OpenFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const auto *nameBox = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (nameBox && !defaultSuffix().isEmpty()) {
            const QString typed = nameBox->text();
            const QFileInfo asTyped(directory(), typed);
            if (!typed.isEmpty() && asTyped.suffix().isEmpty() && asTyped.isFile()) {
                chosen_ = asTyped.absoluteFilePath();
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

    QString chosen() const
    {
        if (!chosen_.isEmpty())
            return chosen_;
        return selectedFiles().isEmpty() ? QString() : selectedFiles().constFirst();
    }

private:
    QString chosen_;
};

QString applicationBaseName()
{
    const QString path = QCoreApplication::applicationFilePath();
    QString name = path.isEmpty() ? QStringLiteral("zarandel") : QFileInfo(path).completeBaseName();
    return name.isEmpty() ? QStringLiteral("zarandel") : name;
}

// The store itself. On Windows it is the registry; elsewhere a file in the user's configuration folder,
// which is never opened unless it is a regular file: reading a pipe put in its place would wait for ever.
std::unique_ptr<QSettings> openUserSettings()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, applicationBaseName(),
                                       applicationBaseName());
#else
    const QString path = QtDesktop::SettingsFile();
    const QFileInfo file(path);
    if (file.exists() && !file.isFile())
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
#endif
}

} // namespace

QtDesktop::QtDesktop()
{
    reseedRandom();
}

QtDesktop::~QtDesktop() = default;

Desktop::Answer QtDesktop::showMessage(const QString &text, Icon icon, Buttons buttons, Placement placement)
{
    // A carriage return alone breaks the line, as it does in the messages' original wording.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QMessageBox box(icon == Icon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    ApplicationTitle(), shown, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (placement == Placement::AboveOthers)
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int pressed = box.exec();
    if (buttons == Buttons::YesNo)
        return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
    return Answer::Ok;
}

bool QtDesktop::openAddress(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

std::optional<QString> QtDesktop::chooseFileToOpen(const FileRequest &request)
{
    OpenFileDialog dialog(QApplication::activeWindow(), request.title);
    // A platform's own dialog never runs accept() above, and each treats a typed name, a missing suffix
    // and the must-exist rule in its own way: the same dialog everywhere keeps one set of rules.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(request.filterName);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.chosen());
}

void QtDesktop::clearClipboard()
{
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard)
        return;
    // What the user copied in another program is never ours to throw away.
    if (clipboard->ownsClipboard())
        clipboard->clear(QClipboard::Clipboard);
    if (clipboard->supportsSelection() && clipboard->ownsSelection())
        clipboard->clear(QClipboard::Selection);
}

QString QtDesktop::SettingsFile()
{
#ifdef Q_OS_WIN
    return {};
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           applicationBaseName() + QLatin1Char('/') + applicationBaseName() + QStringLiteral(".conf");
#endif
}

QString QtDesktop::readSetting(const QString &section, const QString &key, const QString &fallback)
{
    const std::unique_ptr<QSettings> settings = openUserSettings();
    if (!settings)
        return fallback;
    settings->beginGroup(section);
    return settings->value(key, fallback).toString();
}

bool QtDesktop::writeSetting(const QString &section, const QString &key, const QString &value)
{
    const std::unique_ptr<QSettings> settings = openUserSettings();
    if (!settings) {
        qCWarning(lcDesktop) << "settings store is not a regular file:" << SettingsFile();
        return false;
    }
    if (!settings->isWritable()) {
        qCWarning(lcDesktop) << "settings store cannot be written:" << settings->fileName();
        return false;
    }
    settings->beginGroup(section);
    settings->setValue(key, value);
    settings->endGroup();
    settings->sync();
    if (settings->status() != QSettings::NoError) {
        qCWarning(lcDesktop) << "settings store could not be saved:" << settings->fileName()
                             << settings->status();
        return false;
    }
    return true;
}

QDate QtDesktop::today()
{
    return QDate::currentDate();
}

QLocale QtDesktop::locale()
{
    return QLocale::system();
}

void QtDesktop::reseedRandom()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

float QtDesktop::nextRandom()
{
    // 24 random bits fill a float's mantissa exactly, so the result is never rounded up to 1.
    return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f);
}

void QtDesktop::keepAboveOthers(QWidget *window)
{
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

bool QtDesktop::claimOnlyCopy()
{
    instance_ = std::make_unique<SingleInstance>();
    switch (instance_->claim()) {
    case SingleInstance::Outcome::Claimed:
        return true;
    case SingleInstance::Outcome::HeldByAnotherCopy:
        instance_.reset();
        return false;
    case SingleInstance::Outcome::Unavailable:
        break;
    }
    // A lock that cannot be had must not keep the user out: run, and say why once.
    const QByteArray line =
        "zarandel: " + instance_->failureReason().toLocal8Bit() + "; starting without the one-copy check\n";
    std::fputs(line.constData(), stderr);
    instance_.reset();
    return true;
}

void QtDesktop::endProgram()
{
    QCoreApplication::exit(0);
}
