#include "Desktop.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

Desktop::~Desktop() = default;

namespace {
std::unique_ptr<Desktop> &current()
{
    static std::unique_ptr<Desktop> instance;
    return instance;
}

// The user's short date order with a four-digit year, in characters that survive scrambling: direction
// marks and other characters above Latin-1 are left out.
QString storableDateFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    format.removeIf([](QChar c) { return c.unicode() > 0xff; });
    return format;
}

QString applicationBaseName()
{
    const QString path = QCoreApplication::applicationFilePath();
    QString name = path.isEmpty() ? QStringLiteral("zarandel") : QFileInfo(path).completeBaseName();
    return name.isEmpty() ? QStringLiteral("zarandel") : name;
}

} // namespace

Desktop &desktop()
{
    Q_ASSERT_X(current(), "desktop()", "no desktop installed");
    return *current();
}

void installDesktop(std::unique_ptr<Desktop> replacement)
{
    current() = std::move(replacement);
}

// Digits are always written 0-9 (the C locale's): Arabic-Indic or other digits would not survive
// scrambling, and the stored date could never be read back.
QString ShortDateText(const QLocale &locale, QDate date)
{
    return QLocale::c().toString(date, storableDateFormat(locale));
}

QDate DateFromShortText(const QLocale &locale, const QString &text)
{
    return QLocale::c().toDate(text, storableDateFormat(locale));
}

namespace {

// The store itself. On Windows it is the registry; elsewhere a file in the user's configuration folder,
// which is never opened unless it is a regular file: reading a pipe put in its place would wait for ever.
std::unique_ptr<QSettings> openUserSettings()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, applicationBaseName(),
                                       applicationBaseName());
#else
    const QString path = UserSettingsFile();
    const QFileInfo file(path);
    if (file.exists() && !file.isFile())
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
#endif
}

} // namespace

QString UserSettingsFile()
{
#ifdef Q_OS_WIN
    return {};
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           applicationBaseName() + QLatin1Char('/') + applicationBaseName() + QStringLiteral(".conf");
#endif
}

QString ReadUserSetting(const QString &section, const QString &key, const QString &fallback)
{
    const std::unique_ptr<QSettings> settings = openUserSettings();
    if (!settings)
        return fallback;
    settings->beginGroup(section);
    return settings->value(key, fallback).toString();
}

bool WriteUserSetting(const QString &section, const QString &key, const QString &value)
{
    const std::unique_ptr<QSettings> settings = openUserSettings();
    if (!settings || !settings->isWritable())
        return false;
    settings->beginGroup(section);
    settings->setValue(key, value);
    settings->endGroup();
    settings->sync();
    return settings->status() == QSettings::NoError;
}
