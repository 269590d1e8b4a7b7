#include "modHelp.h"

#include "common/Desktop.h"
#include "common/TextScrambling.h"

namespace modHelp {

namespace {

// The user's short date order with a four-digit year, in characters that survive scrambling: direction
// marks and other characters above Latin-1 are left out.
QString storableDateFormat(const QLocale &locale)
{
    // A run of exactly two y's is a two-digit year. Scanned by hand: a regular expression here would load
    // the expression engine at every start for this one line.
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    QString format;
    format.reserve(shortFormat.size() + 2);
    for (qsizetype i = 0; i < shortFormat.size();) {
        qsizetype run = 1;
        if (shortFormat[i] == u'y') {
            while (i + run < shortFormat.size() && shortFormat[i + run] == u'y')
                ++run;
            format += run == 2 ? QStringLiteral("yyyy") : shortFormat.mid(i, run);
        } else if (shortFormat[i].unicode() <= 0xff) {
            format += shortFormat[i];
        }
        i += run;
    }
    return format;
}

} // namespace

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

using TextScrambling::ScrambleText;
using TextScrambling::UnscrambleText;

QString ProductDirectoryAddress()
{
    return QString::fromUtf16(SiteAddress) + QStringLiteral("/zarandel/");
}

QString PageAddress(const QString &pageKey)
{
    return QString::fromUtf16(SiteAddress) + QStringLiteral("/zarandel/ssd.php?page=") + pageKey;
}

bool OpenAddress(const QString &address)
{
    return desktop().openAddress(address);
}

void OpenHomePage()
{
    OpenAddress(PageAddress(QStringLiteral("home-page")));
}

void OpenHelpPage()
{
    OpenAddress(PageAddress(QStringLiteral("help-web-page")));
}

void OpenDownloadPage()
{
    OpenAddress(PageAddress(QStringLiteral("download-web-page")));
}

void OpenDonatePage()
{
    OpenAddress(PageAddress(QStringLiteral("donate")));
}

void OpenFullyBrandedPage()
{
    OpenAddress(PageAddress(QStringLiteral("fully-branded")));
}

void OpenCoBrandPage()
{
    OpenAddress(PageAddress(QStringLiteral("co-brand")));
}

void OpenSoftwaresPage()
{
    OpenAddress(PageAddress(QStringLiteral("kelvanisoftwares")));
}

void RemindOfUpdate()
{
    Desktop &d = desktop();
    const QString section = QStringLiteral("Settings");
    const QString key = ScrambleText(QStringLiteral("Duration"));
    const QDate today = d.today();
    const QString todayText = ScrambleText(ShortDateText(d.locale(), today));

    const QString stored = UnscrambleText(d.readSetting(section, key, QString()));
    const QDate last = DateFromShortText(d.locale(), stored);
    // A text that is no date (damaged, or written under another locale's date format) is a first run
    // too: stopping there would silence the reminder for good.
    if (!last.isValid()) {
        d.writeSetting(section, key, todayText);
        return;
    }
    const qint64 days = today.daysTo(last);
    if (days >= -14 && days <= 14)
        return;

    const Desktop::Answer answer =
        d.showMessage(QStringLiteral("There maybe an update to this software available\r"
                                     "Do you want to check for an update?"),
                      Desktop::Icon::Information, Desktop::Buttons::YesNo);
    d.writeSetting(section, key, todayText);
    // The user asked for the page: a store that cannot be written does not take that back.
    if (answer == Desktop::Answer::Yes)
        OpenDownloadPage();
}

} // namespace modHelp
