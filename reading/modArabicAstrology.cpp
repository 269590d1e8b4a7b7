/*
 * Keeps the sign catalogue in one file-local SignTables that FillSignCatalogue fills and Tables
 * hands out read-only. Descriptions come from resource files named after the catalogue keys. They
 * are loaded once on first need and converted to CR LF breaks by JoinParagraphs, and the same keys
 * give the picture file names. Every table is indexed 0 Aries to 11 Pisces, so the key list and
 * each name list must stay in that order.
 */
#include "modArabicAstrology.h"

#include "common/Logging.h"

#include <QFile>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace modArabicAstrology {

namespace {

// Default-constructed with empty strings, so reading it before FillSignCatalogue gives empty names
// and descriptions.
SignTables tables;

// The catalogue's file names; the description of a sign is descriptions/<key>.txt.
const std::array<const char *, SignCount> Keys = {"aries",       "taurus",    "gemini",   "cancer",
                                                  "leo",         "virgo",     "libra",    "scorpio",
                                                  "sagittarius", "capricorn", "aquarius", "pisces"};

QString LoadDescription(int index)
{
    // The index must lie in 0 to SignCount-1: Keys is indexed without a check.
    QFile file(QStringLiteral(":/descriptions/%1.txt").arg(QLatin1StringView(Keys[index])));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCatalogue) << "description missing from the resources:" << file.fileName();
        return {};
    }
    // Read as Latin-1, so each byte of the file becomes one character.
    return JoinParagraphs(QString::fromLatin1(file.readAll()));
}

// Read from the program's resources the first time they are needed; they never change.
const std::array<QString, SignCount> &JoinedDescriptions()
{
    // A static local is initialised on the first call only, so each missing resource is warned
    // about once and stays an empty description from then on.
    static const std::array<QString, SignCount> joined = [] {
        std::array<QString, SignCount> all;
        for (int i = 0; i < SignCount; ++i)
            all[i] = LoadDescription(i);
        return all;
    }();
    return joined;
}

} // namespace

const SignTables &Tables()
{
    return tables;
}

QString JoinParagraphs(const QString &source)
{
    QString text = source;
    // Every CR is removed before LF is turned into CR LF, so a file already in CR LF does not end
    // up with CR CR LF. For example, "a\r\nb\n\n" becomes "a\r\nb".
    text.remove(QLatin1Char('\r'));
    // Trailing newlines are dropped so the text never ends in a break.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text;
}

void FillSignCatalogue()
{
    tables.WesternNames = {u"Aries"_s,       u"Taurus"_s,    u"Gemini"_s,   u"Cancer"_s,
                           u"Leo"_s,         u"Virgo"_s,     u"Libra"_s,    u"Scorpio"_s,
                           u"Sagittarius"_s, u"Capricorn"_s, u"Aquarius"_s, u"Pisces"_s};
    // Copies the cached descriptions; a second FillSignCatalogue assigns the same values again.
    tables.Descriptions = JoinedDescriptions();
    tables.ShortArabicNames = {u"Hamal"_s,  u"Sawar"_s, u"Jawza"_s, u"Saratan"_s, u"Asad"_s,  u"Sunbula"_s,
                               u"Maizan"_s, u"Aqrab"_s, u"Quos"_s,  u"Jadee"_s,   u"Dalwa"_s, u"Hood"_s};
    tables.LongArabicNames = {u"Al Haml"_s, u"Athawr"_s,   u"Al Hauza"_s, u"Assaratan"_s,
                              u"Al Asad"_s, u"Addalw"_s,   u"Al Hizan"_s, u"Al Aqrab"_s,
                              u"Al Haus"_s, u"Al Hadiy"_s, u"Ad Halw"_s,  u"Al Hut"_s};
}

const std::array<QString, SignCount> &EnglishMeanings()
{
    static const std::array<QString, SignCount> meanings = {
        u"the Ram"_s,    u"the Bull"_s,   u"the Twins"_s,        u"the Crab"_s,
        u"the Lion"_s,   u"the Virgin"_s, u"the Scales"_s,       u"the Scorpion"_s,
        u"the Archer"_s, u"the Goat"_s,   u"the Water Bearer"_s, u"the Fishes"_s};
    return meanings;
}

QStringList PictureKeys()
{
    QStringList keys;
    // The same key order as the descriptions, so picture i belongs to sign i.
    for (const char *key : Keys)
        keys << QLatin1StringView(key) + QLatin1StringView(".jpg");
    return keys;
}

} // namespace modArabicAstrology
