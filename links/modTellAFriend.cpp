#include "modTellAFriend.h"

#include "common/Blanks.h"
#include "common/Desktop.h"
#include "links/modHelp.h"

#include <QUrl>

#include <array>

namespace modTellAFriend {
namespace {
struct FieldRule {
    Field field;
    QString ReferralDetails::*value;
    const char *hint;
    const char *missing;
};

constexpr std::array<FieldRule, 5> FieldRules{{
    {Field::SenderName, &ReferralDetails::SenderName, "Your Name", "Please Enter Your Name"},
    {Field::SenderEmail, &ReferralDetails::SenderEmail, "Your Email Address", "Please Enter Your Email"},
    {Field::Message, &ReferralDetails::Message, "Your Message", "Please Enter Your Message"},
    {Field::FriendName, &ReferralDetails::FriendName, "Friend's Name", "Please Enter Your Friend's Name"},
    {Field::FriendEmail, &ReferralDetails::FriendEmail, "Friend's Email Address",
     "Please Enter Your Friend's Email"},
}};

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

QString HintText(Field field)
{
    return QString::fromLatin1(FieldRules[static_cast<std::size_t>(field)].hint);
}

Verdict ValidateReferral(const ReferralDetails &details, Checks checks)
{
    if (checks == Checks::WholeForm) {
        const QString &sender = details.SenderEmail;
        const QString &friendAddress = details.FriendEmail;
        if (sender == friendAddress)
            return {Outcome::SameAddresses, QStringLiteral("Please Enter Distinct Email Addresses"), {}};
        const QChar at = QLatin1Char('@'), dot = QLatin1Char('.');
        if (!sender.contains(at) || !friendAddress.contains(at) || !sender.contains(dot) ||
            !friendAddress.contains(dot))
            return {Outcome::ImproperAddress, QStringLiteral("Please Enter Proper Email Address"), {}};
    }
    for (const FieldRule &rule : FieldRules) {
        const QString text = TrimBlanks(details.*rule.value);
        if (text.isEmpty() || text == QLatin1String(rule.hint))
            return {Outcome::FieldMissing, QString::fromLatin1(rule.missing), rule.field};
    }
    return {};
}

QString ReferralAddress(const ReferralDetails &details)
{
    return modHelp::PageAddress(QStringLiteral("kvks-refer-a-friend")) + QStringLiteral("&taf1=") +
           encoded(details.SenderName) + QStringLiteral("&taf2=") + encoded(details.SenderEmail) +
           QStringLiteral("&taf3=") + encoded(details.Message) + QStringLiteral("&taf4=") +
           encoded(details.FriendName) + QStringLiteral("&taf5=") + encoded(details.FriendEmail) +
           QStringLiteral("&taf6=") + encoded(modHelp::ProductDirectoryAddress());
}

void SendReferral(const ReferralDetails &details)
{
    const Verdict verdict = ValidateReferral(details, Checks::FieldsOnly);
    if (verdict.accepted())
        modHelp::OpenAddress(ReferralAddress(details));
    else
        desktop().showMessage(verdict.message, Desktop::Icon::Error);
}

} // namespace modTellAFriend
