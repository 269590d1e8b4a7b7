// The refer-a-friend request: the form's five fields, checked, then sent as the query of one page address.
#pragma once

#include <QString>

namespace modTellAFriend {

struct ReferralDetails {
    QString SenderName;
    QString SenderEmail;
    QString Message;
    QString FriendName;
    QString FriendEmail;
    bool operator==(const ReferralDetails &) const = default;
};

// The referral page with the fields in its query, each value percent-encoded (UTF-8).
[[nodiscard]] QString ReferralAddress(const ReferralDetails &details);

// Refuses the first field that is empty or still holds its box's hint, with a message;
// otherwise opens the referral address once.
void SendReferral(const ReferralDetails &details);

} // namespace modTellAFriend
