#include "modHelp.h"

#include "app/Desktop.h"
#include "app/TextScrambling.h"

namespace modHelp {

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

void OpenAddress(const QString &address)
{
    desktop().openAddress(address);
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
    if (stored.isEmpty()) {
        d.writeSetting(section, key, todayText);
        return;
    }

    const QDate last = DateFromShortText(d.locale(), stored);
    if (!last.isValid())
        return;
    const qint64 days = today.daysTo(last);
    if (days >= -14 && days <= 14)
        return;

    const Desktop::Answer answer =
        d.showMessage(QStringLiteral("There maybe an update to this software available\r"
                                     "Do you want to check for an update?"),
                      Desktop::Icon::Information, Desktop::Buttons::YesNo);
    if (!d.writeSetting(section, key, todayText))
        return;
    if (answer == Desktop::Answer::Yes)
        OpenDownloadPage();
}

} // namespace modHelp
