/*
 * Checks the five referral fields against one table of rules and builds the referral page address
 * from them, percent-encoding each value. ValidateReferral measures the finished address through
 * ReferralAddress, and SendReferral runs the field checks alone before handing that same address
 * to the desktop's browser. HintText and MaximumLength index the same table by the Field's numeric
 * value, so the table's rows must stay in the order of the Field enum.
 */
#include "modTellAFriend.h"

#include "common/Blanks.h"
#include "common/Desktop.h"
#include "links/modHelp.h"

#include <QUrl>

#include <array>

namespace modTellAFriend {
namespace {
// One row per field: the ReferralDetails member it reads, through a pointer to member, the box's
// hint and missing-field text as Latin-1, and the box's length limit.
struct FieldRule {
    Field field;
    QString ReferralDetails::*value;
    const char *hint;
    const char *missing;
    int maximumLength;
};

// With every other box full of plain text, 500 characters of a message still leave the address within
// its limit (about 1,800 of 2,000 characters).
constexpr std::array<FieldRule, 5> FieldRules{{
    {Field::SenderName, &ReferralDetails::SenderName, "Your Name", "Please Enter Your Name", 100},
    {Field::SenderEmail, &ReferralDetails::SenderEmail, "Your Email Address", "Please Enter Your Email", 254},
    {Field::Message, &ReferralDetails::Message, "Your Message", "Please Enter Your Message", 500},
    {Field::FriendName, &ReferralDetails::FriendName, "Friend's Name", "Please Enter Your Friend's Name",
     100},
    {Field::FriendEmail, &ReferralDetails::FriendEmail, "Friend's Email Address",
     "Please Enter Your Friend's Email", 254},
}};

// QUrl::toPercentEncoding turns the text into UTF-8 and escapes every byte outside the unreserved
// characters, so the result is plain ASCII; "é" becomes "%C3%A9", six characters.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

QString HintText(Field field)
{
    return QString::fromLatin1(FieldRules[static_cast<std::size_t>(field)].hint);
}

int MaximumLength(Field field)
{
    return FieldRules[static_cast<std::size_t>(field)].maximumLength;
}

Verdict ValidateReferral(const ReferralDetails &details, Checks checks)
{
    if (checks == Checks::WholeForm) {
        const QString &sender = details.SenderEmail;
        const QString &friendAddress = details.FriendEmail;
        // Exact comparison, so two empty addresses also count as the same and are refused here,
        // before the missing-field check can name them.
        if (sender == friendAddress)
            return {Outcome::SameAddresses, QStringLiteral("Please Enter Distinct Email Addresses"), {}};
        const QChar at = QLatin1Char('@'), dot = QLatin1Char('.');
        // Each address passes with an "@" and a "." anywhere in it; their order and position are
        // not looked at.
        if (!sender.contains(at) || !friendAddress.contains(at) || !sender.contains(dot) ||
            !friendAddress.contains(dot))
            return {Outcome::ImproperAddress, QStringLiteral("Please Enter Proper Email Address"), {}};
    }
    // Rules are walked in table order, so the first empty field in form order is the one reported.
    // The trimmed text is used only for this test; the address is built from the untrimmed fields.
    for (const FieldRule &rule : FieldRules) {
        const QString text = TrimBlanks(details.*rule.value);
        if (text.isEmpty() || text == QLatin1String(rule.hint))
            return {Outcome::FieldMissing, QString::fromLatin1(rule.missing), rule.field};
    }
    // The address is built only once every field is present, and one exactly LongestAddress long
    // is already refused.
    if (ReferralAddress(details).size() >= LongestAddress)
        return {
            Outcome::TooLong, QStringLiteral("The Referral Is Too Long. Please Shorten Your Message."), {}};
    // The default Verdict: Accepted, an empty message and no field.
    return {};
}

QString ReferralAddress(const ReferralDetails &details)
{
    // The fields go into taf1 to taf5 in form order, and taf6 carries the product directory
    // address, itself percent-encoded because it holds ":" and "/".
    return modHelp::PageAddress(QStringLiteral("kvks-refer-a-friend")) + QStringLiteral("&taf1=") +
           encoded(details.SenderName) + QStringLiteral("&taf2=") + encoded(details.SenderEmail) +
           QStringLiteral("&taf3=") + encoded(details.Message) + QStringLiteral("&taf4=") +
           encoded(details.FriendName) + QStringLiteral("&taf5=") + encoded(details.FriendEmail) +
           QStringLiteral("&taf6=") + encoded(modHelp::ProductDirectoryAddress());
}

void SendReferral(const ReferralDetails &details)
{
    // FieldsOnly skips the two address checks, but the field and length checks still run.
    const Verdict verdict = ValidateReferral(details, Checks::FieldsOnly);
    if (!verdict.accepted()) {
        // On a refusal the browser is never asked; only the message is shown.
        desktop().showMessage(verdict.message, Desktop::Icon::Error);
        return;
    }
    // The user filled in a form and pressed a button: it must not end in silence.
    if (!modHelp::OpenAddress(ReferralAddress(details)))
        desktop().showMessage(
            QStringLiteral("Your Web Browser Could Not Be Opened. The Referral Was Not Sent."),
            Desktop::Icon::Error);
}

} // namespace modTellAFriend
