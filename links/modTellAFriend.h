// The refer-a-friend request: the form's five fields, checked, then sent as the query of one page address.
#pragma once

#include <QString>

#include <optional>

namespace modTellAFriend {

struct ReferralDetails {
    QString SenderName;
    QString SenderEmail;
    QString Message;
    QString FriendName;
    QString FriendEmail;
    bool operator==(const ReferralDetails &) const = default;
};

// The form's fields, in the order they are checked.
enum class Field { SenderName, SenderEmail, Message, FriendName, FriendEmail };

// The text a box shows while it holds nothing of the user's; a field still holding it counts as empty.
[[nodiscard]] QString HintText(Field field);

// The most characters each box takes: an e-mail address holds at most 254, a name is given as much room,
// and the message what keeps the whole referral address of plain text within LongestAddress.
[[nodiscard]] int MaximumLength(Field field);

// Browsers everywhere take an address shorter than this; a longer one is cut or refused on the way.
inline constexpr qsizetype LongestAddress = 2000;

enum class Outcome { Accepted, SameAddresses, ImproperAddress, FieldMissing, TooLong };

struct Verdict {
    Outcome outcome = Outcome::Accepted;
    QString message;            // what the closing window tells the user; empty when accepted
    std::optional<Field> field; // the field refused, for FieldMissing
    [[nodiscard]] bool accepted() const { return outcome == Outcome::Accepted; }
    bool operator==(const Verdict &) const = default;
};

// Which checks run: the closing window's form checks the two addresses before the fields; SendReferral,
// handed details whose addresses are already checked, looks at the fields alone.
enum class Checks { WholeForm, FieldsOnly };

// The first refusal decides. The addresses, as the window hands them (blanks trimmed), must differ (letter
// case counts) and each hold an "@" and a "."; then every field, blanks trimmed, must be neither empty nor
// its hint (exact comparison); last, the referral address must be shorter than LongestAddress (letters
// beyond plain ASCII take up to nine characters each in it).
[[nodiscard]] Verdict ValidateReferral(const ReferralDetails &details, Checks checks = Checks::WholeForm);

// The referral page with the fields in its query, each value percent-encoded (UTF-8).
[[nodiscard]] QString ReferralAddress(const ReferralDetails &details);

// Refuses the first field that is empty or still holds its box's hint, or a referral too long to send,
// with a message; otherwise opens the referral address once, and says so when no browser could be asked.
void SendReferral(const ReferralDetails &details);

} // namespace modTellAFriend
