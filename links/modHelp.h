// The publisher's pages, the one way an address reaches the browser, and the update reminder.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace modHelp {

// The publisher's site: scheme and host, no trailing "/". A reserved example domain, so that nothing a
// user types into the referral form can reach a stranger's server.
inline constexpr char16_t SiteAddress[] = u"https://www.kelvani.example";
// The host alone, as captions show it.
inline constexpr char16_t SiteHost[] = u"www.kelvani.example";

// Every page of this program lives below the product directory.
[[nodiscard]] QString ProductDirectoryAddress();
[[nodiscard]] QString PageAddress(const QString &pageKey);

// Hands a complete address to the default browser; nothing is waited for. False when no browser could be
// asked to open it; the page links pass over that in silence, as a link that leads nowhere does.
bool OpenAddress(const QString &address);

void OpenHomePage();
void OpenHelpPage();
void OpenDownloadPage();
void OpenDonatePage();
void OpenFullyBrandedPage();
void OpenCoBrandPage();
void OpenSoftwaresPage();

// Once more than 14 days lie between today and the stored date, asks whether to look for an update.
void RemindOfUpdate();

// The reminder's date as it is stored: the user's short date order, always with a four-digit year, so
// that the text reads back as the same date whatever century it names.
[[nodiscard]] QString ShortDateText(const QLocale &locale, QDate date);
[[nodiscard]] QDate DateFromShortText(const QLocale &locale, const QString &text);

} // namespace modHelp
