#include "Desktop.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

Desktop::~Desktop() = default;

namespace {
std::unique_ptr<Desktop> &current()
{
    static std::unique_ptr<Desktop> instance;
    return instance;
}

QString fourDigitYearFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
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

QString ShortDateText(const QLocale &locale, QDate date)
{
    return locale.toString(date, fourDigitYearFormat(locale));
}

QDate DateFromShortText(const QLocale &locale, const QString &text)
{
    return locale.toDate(text, fourDigitYearFormat(locale));
}

QString ReadUserSetting(const QString &section, const QString &key, const QString &fallback)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, applicationBaseName(),
                       applicationBaseName());
    settings.beginGroup(section);
    return settings.value(key, fallback).toString();
}

bool WriteUserSetting(const QString &section, const QString &key, const QString &value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, applicationBaseName(),
                       applicationBaseName());
    if (!settings.isWritable())
        return false;
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}
