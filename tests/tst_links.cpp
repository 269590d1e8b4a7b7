/*
 * Tests the help page links and the tell-a-friend referral against a recording desktop, which
 * keeps every address handed to the browser and every message shown instead of acting on them.
 * Page openers must hand over their address on each call. SendReferral must either refuse a form
 * with exactly one error message and no address, or open exactly one address whose query holds the
 * typed fields unchanged. ValidateReferral only returns a Verdict and shows nothing. Each data
 * function builds rows that the test of the same name fetches and checks.
 */
#include "RecordingDesktop.h"
#include "links/modHelp.h"
#include "links/modTellAFriend.h"

#include <QTest>
#include <QUrlQuery>
#include <functional>

using namespace modTellAFriend;

class TestLinks : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function and every data row, so each check reads
    // addresses and messages from the desktop installRecordingDesktop returns at that point.
    void init() { recording = &installRecordingDesktop(); }
    void pages_data();
    void pages();
    void refusals_data();
    void refusals();
    void verdicts_data();
    void verdicts();
    void referralCarriesWhatWasTyped();
    void browserThatCannotOpen();

private:
    RecordingDesktop *recording = nullptr;
};

void TestLinks::pages_data()
{
    // Each row pairs a page opener, wrapped in std::function so plain functions fit one column,
    // with the only address it may open: the shared base followed by that page's name.
    QTest::addColumn<std::function<void()>>("open");
    QTest::addColumn<QString>("address");
    const QString base = "https://www.kelvani.example/zarandel/ssd.php?page=";
    QTest::newRow("home") << std::function<void()>(modHelp::OpenHomePage) << base + "home-page";
    QTest::newRow("help") << std::function<void()>(modHelp::OpenHelpPage) << base + "help-web-page";
    QTest::newRow("download") << std::function<void()>(modHelp::OpenDownloadPage)
                              << base + "download-web-page";
    QTest::newRow("donate") << std::function<void()>(modHelp::OpenDonatePage) << base + "donate";
    QTest::newRow("fully branded") << std::function<void()>(modHelp::OpenFullyBrandedPage)
                                   << base + "fully-branded";
    QTest::newRow("co-brand") << std::function<void()>(modHelp::OpenCoBrandPage) << base + "co-brand";
    QTest::newRow("softwares") << std::function<void()>(modHelp::OpenSoftwaresPage)
                               << base + "kelvanisoftwares";
}

void TestLinks::pages()
{
    QFETCH(std::function<void()>, open);
    QFETCH(QString, address);
    open();
    open(); // every use opens the page again
    // Both calls must be recorded, in order, and opening a page must never show a message.
    QCOMPARE(recording->addresses, QStringList({address, address}));
    QVERIFY(recording->messages.isEmpty());
}

void TestLinks::refusals_data()
{
    QTest::addColumn<ReferralDetails>("details");
    QTest::addColumn<QString>("message");

    const ReferralDetails good{"Amal", "amal@mail.example", "Try this", "Sami", "sami@mail.example"};
    auto with = [&](auto member, const QString &value) {
        ReferralDetails d = good;
        d.*member = value;
        return d;
    };
    QTest::newRow("all hints: the name comes first")
        << ReferralDetails{"Your Name", "Your Email Address", "Your Message", "Friend's Name",
                           "Friend's Email Address"}
        << "Please Enter Your Name";
    QTest::newRow("name empty") << with(&ReferralDetails::SenderName, "") << "Please Enter Your Name";
    QTest::newRow("name blanks") << with(&ReferralDetails::SenderName, "   ") << "Please Enter Your Name";
    QTest::newRow("email hint") << with(&ReferralDetails::SenderEmail, "Your Email Address")
                                << "Please Enter Your Email";
    // Spaces around the hint are ignored when it is compared, so " Your Message " is refused like
    // the bare hint.
    QTest::newRow("message typed as its hint")
        << with(&ReferralDetails::Message, " Your Message ") << "Please Enter Your Message";
    QTest::newRow("friend's name hint")
        << with(&ReferralDetails::FriendName, "Friend's Name") << "Please Enter Your Friend's Name";
    QTest::newRow("friend's email empty")
        << with(&ReferralDetails::FriendEmail, "") << "Please Enter Your Friend's Email";
}

void TestLinks::refusals()
{
    QFETCH(ReferralDetails, details);
    QFETCH(QString, message);
    SendReferral(details);
    // A refusal is exactly one error message with an Ok button, and no address may be opened.
    QCOMPARE(recording->messages,
             QList<RecordingDesktop::Message>({{message, Desktop::Icon::Error, Desktop::Buttons::Ok}}));
    QVERIFY(recording->addresses.isEmpty());
}

// The whole form's order: the two addresses before any field; SendReferral alone looks at the fields.
void TestLinks::verdicts_data()
{
    QTest::addColumn<ReferralDetails>("details");
    // Checks picks WholeForm, which checks the addresses before the fields, or FieldsOnly, which
    // skips the address rules.
    QTest::addColumn<Checks>("checks");
    QTest::addColumn<Verdict>("expected");

    const ReferralDetails good{"Amal", "amal@mail.example", "Your Message\r\n", "Sami", "sami@mail.example"};
    const ReferralDetails hints{"Your Name", "Your Email Address", "Your Message", "Friend's Name",
                                "Friend's Email Address"};
    // Unlike the lambda in refusals_data, this one takes the form by value, so calls nest and a
    // row can change two fields.
    auto with = [&](ReferralDetails d, auto member, const QString &value) {
        d.*member = value;
        return d;
    };
    auto missing = [](const char *message, Field field) {
        return Verdict{Outcome::FieldMissing, message, field};
    };
    // Address verdicts name no field, so their Field is value-initialised.
    const Verdict improper{Outcome::ImproperAddress, "Please Enter Proper Email Address", {}};
    const Verdict same{Outcome::SameAddresses, "Please Enter Distinct Email Addresses", {}};

    QTest::newRow("accepted") << good << Checks::WholeForm << Verdict{};
    QTest::newRow("all hints: the addresses come first") << hints << Checks::WholeForm << improper;
    QTest::newRow("all hints, fields only")
        << hints << Checks::FieldsOnly << missing("Please Enter Your Name", Field::SenderName);
    // Two empty addresses are equal, and sameness is checked first: the "ab"/"ab" row is reported
    // as the same addresses, not as improper ones.
    QTest::newRow("both addresses empty are the same")
        << with(with(good, &ReferralDetails::SenderEmail, ""), &ReferralDetails::FriendEmail, "")
        << Checks::WholeForm << same;
    QTest::newRow("same before improper")
        << with(with(good, &ReferralDetails::SenderEmail, "ab"), &ReferralDetails::FriendEmail, "ab")
        << Checks::WholeForm << same;
    QTest::newRow("letter case makes addresses differ")
        << with(with(good, &ReferralDetails::SenderEmail, "A@x.org"), &ReferralDetails::FriendEmail,
                "a@x.org")
        << Checks::WholeForm << Verdict{};
    QTest::newRow("sender without at-sign")
        << with(good, &ReferralDetails::SenderEmail, "amal.mail") << Checks::WholeForm << improper;
    QTest::newRow("friend without dot")
        << with(good, &ReferralDetails::FriendEmail, "sami@mail") << Checks::WholeForm << improper;
    // An address needs an at-sign and a dot anywhere in it; "a.b@x" passes although no dot follows
    // the at-sign.
    QTest::newRow("dot before at-sign is enough")
        << with(good, &ReferralDetails::SenderEmail, "a.b@x") << Checks::WholeForm << Verdict{};
    QTest::newRow("addresses pass, name blank")
        << with(good, &ReferralDetails::SenderName, "  ") << Checks::WholeForm
        << missing("Please Enter Your Name", Field::SenderName);
    QTest::newRow("message typed as its hint")
        << with(good, &ReferralDetails::Message, "Your Message") << Checks::WholeForm
        << missing("Please Enter Your Message", Field::Message);
    QTest::newRow("friend's name hint")
        << with(good, &ReferralDetails::FriendName, "Friend's Name") << Checks::WholeForm
        << missing("Please Enter Your Friend's Name", Field::FriendName);

    // Every box as full as it lets itself be, of plain text, still makes an address browsers take.
    auto filled = [](Field field, const QString &pattern, const QString &ending = {}) {
        QString text;
        while (text.size() + ending.size() < MaximumLength(field))
            text += pattern;
        text.truncate(MaximumLength(field) - ending.size());
        return text + ending;
    };
    const ReferralDetails fullest{
        filled(Field::SenderName, "Amira "), filled(Field::SenderEmail, "a", "@x.org"),
        filled(Field::Message, "Try this, it is fun!\r\n"), filled(Field::FriendName, "Omar "),
        filled(Field::FriendEmail, "o", "@x.org")};
    QTest::newRow("every box full of plain text") << fullest << Checks::WholeForm << Verdict{};
    // Arabic letters take six characters each in the address; the last check keeps it within bounds.
    const Verdict tooLong{Outcome::TooLong, "The Referral Is Too Long. Please Shorten Your Message.", {}};
    QTest::newRow("a long message in Arabic")
        << with(good, &ReferralDetails::Message, QString(MaximumLength(Field::Message), QChar(0x0634)))
        << Checks::FieldsOnly << tooLong;
    // With 400 Arabic letters and an empty friend's name, the missing field is reported, so length
    // is judged only after every field passes.
    QTest::newRow("missing field before length")
        << with(with(good, &ReferralDetails::Message, QString(400, QChar(0x0634))),
                &ReferralDetails::FriendName, "")
        << Checks::FieldsOnly << missing("Please Enter Your Friend's Name", Field::FriendName);
}

void TestLinks::verdicts()
{
    QFETCH(ReferralDetails, details);
    QFETCH(Checks, checks);
    QFETCH(Verdict, expected);
    const Verdict verdict = ValidateReferral(details, checks);
    // Comparing the message first gives a readable failure before the whole verdict is compared.
    QCOMPARE(verdict.message, expected.message);
    QCOMPARE(verdict, expected);
    QCOMPARE(verdict.accepted(), expected.message.isEmpty());
    // An accepted form must also fit: its address stays shorter than LongestAddress.
    if (verdict.accepted())
        QVERIFY(ReferralAddress(details).size() < LongestAddress);
    QVERIFY(recording->messages.isEmpty()); // a verdict only; showing it is the caller's
}

void TestLinks::referralCarriesWhatWasTyped()
{
    // The untouched message box holds its hint with a line break: that is not the hint, and it is sent.
    const ReferralDetails details{"Amal & Sons=1", "amal@mail.example", "Your Message\r\n", "Sami #2 50%",
                                  "sami@mail.example"};
    // The ampersand, equals, hash and percent signs in the names would break the query if they
    // were not encoded.
    SendReferral(details);
    QVERIFY(recording->messages.isEmpty());
    QCOMPARE(recording->addresses.size(), 1);

    const QString address = recording->addresses.constFirst();
    QVERIFY(
        address.startsWith("https://www.kelvani.example/zarandel/ssd.php?page=kvks-refer-a-friend&taf1="));
    // Strict parsing accepts only an address whose characters are all properly encoded.
    const QUrl url(address, QUrl::StrictMode);
    QVERIFY(url.isValid());
    const QUrlQuery query(url);
    QList<QPair<QString, QString>> items;
    // Fully decoding the items must give back exactly what was typed, line break and separators
    // included.
    for (const auto &item : query.queryItems(QUrl::FullyDecoded))
        items.append(item);
    // The page name comes first, the five fields follow as taf1 to taf5 in form order, and taf6
    // carries the site's base address.
    const QList<QPair<QString, QString>> expected{
        {"page", "kvks-refer-a-friend"},
        {"taf1", "Amal & Sons=1"},
        {"taf2", "amal@mail.example"},
        {"taf3", "Your Message\r\n"},
        {"taf4", "Sami #2 50%"},
        {"taf5", "sami@mail.example"},
        {"taf6", "https://www.kelvani.example/zarandel/"},
    };
    QCOMPARE(items, expected);
}

// A referral the desktop cannot hand to any browser is not lost in silence; a page link is, as a link
// to nowhere is.
void TestLinks::browserThatCannotOpen()
{
    recording->browserOpens = false;
    SendReferral({"Amal", "amal@mail.example", "Try this", "Sami", "sami@mail.example"});
    // The address is still handed over once; the refusal comes back from the desktop.
    QCOMPARE(recording->addresses.size(), 1);
    QCOMPARE(recording->messages, QList<RecordingDesktop::Message>(
                                      {{"Your Web Browser Could Not Be Opened. The Referral Was Not Sent.",
                                        Desktop::Icon::Error, Desktop::Buttons::Ok}}));
    // Clearing the earlier error lets the next check see only what the page link shows.
    recording->messages.clear();
    modHelp::OpenHomePage();
    QCOMPARE(recording->addresses.size(), 2);
    QVERIFY(recording->messages.isEmpty());
}

// Runs without a window system: the recording desktop shows nothing, so no widgets are needed.
QTEST_GUILESS_MAIN(TestLinks)
#include "tst_links.moc"
