// The sign catalogue: names and descriptions of the twelve signs, and the keys of their pictures.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace modArabicAstrology {

inline constexpr int SignCount = 12;

// Four parallel tables indexed by sign (0 Aries .. 11 Pisces). Only FillSignCatalogue writes them.
struct SignTables {
    std::array<QString, SignCount> WesternNames;
    std::array<QString, SignCount> ShortArabicNames;
    std::array<QString, SignCount> LongArabicNames;
    std::array<QString, SignCount> Descriptions;
    bool operator==(const SignTables &) const = default;
};

// Empty until the first FillSignCatalogue.
const SignTables &Tables();

void FillSignCatalogue();

// What each western sign name means ("the Ram" for Aries), in sign order: said for the artwork to those
// who cannot see it.
const std::array<QString, SignCount> &EnglishMeanings();

// Paragraphs one per line; adjacent lines are joined by a line break (CR LF), lines with one empty
// line between them by a blank line (CR LF CR LF).
QString JoinParagraphs(const QString &source);

// The keys of both picture lists, in sign order: "aries.jpg" .. "pisces.jpg".
QStringList PictureKeys();

} // namespace modArabicAstrology
