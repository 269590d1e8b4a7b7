#include "modTellAFriend.h"

#include "common/Blanks.h"
#include "common/Desktop.h"
#include "links/modHelp.h"

#include <QUrl>

namespace modTellAFriend {
namespace {
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

QString ReferralAddress(const ReferralDetails &details)
{
    return QString::fromUtf16(modHelp::SiteAddress) +
           QStringLiteral("/zarandel/ssd.php?page=kvks-refer-a-friend") + QStringLiteral("&taf1=") +
           encoded(details.SenderName) + QStringLiteral("&taf2=") + encoded(details.SenderEmail) +
           QStringLiteral("&taf3=") + encoded(details.Message) + QStringLiteral("&taf4=") +
           encoded(details.FriendName) + QStringLiteral("&taf5=") + encoded(details.FriendEmail) +
           QStringLiteral("&taf6=") + encoded(modHelp::ProductDirectoryAddress());
}

void SendReferral(const ReferralDetails &details)
{
    struct Field {
        const QString &value;
        const char *hint;
        const char *message;
    };
    const Field fields[] = {
        {details.SenderName, "Your Name", "Please Enter Your Name"},
        {details.SenderEmail, "Your Email Address", "Please Enter Your Email"},
        {details.Message, "Your Message", "Please Enter Your Message"},
        {details.FriendName, "Friend's Name", "Please Enter Your Friend's Name"},
        {details.FriendEmail, "Friend's Email Address", "Please Enter Your Friend's Email"},
    };
    for (const Field &field : fields) {
        const QString text = TrimBlanks(field.value);
        if (text.isEmpty() || text == QLatin1String(field.hint)) {
            desktop().showMessage(QString::fromLatin1(field.message), Desktop::Icon::Error);
            return;
        }
    }
    modHelp::OpenAddress(ReferralAddress(details));
}

} // namespace modTellAFriend
