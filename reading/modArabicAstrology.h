// The sign catalogue: names and descriptions of the twelve signs, and the picture lists' contents.
#pragma once

#include <QPixmap>
#include <QSize>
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

// Fills the result window (creating it hidden if need be) with the reading of one western sign name;
// a name that is not exactly one of them changes nothing. Never shows a window.
void PresentReading(const QString &signName);

// What each western sign name means ("the Ram" for Aries), in sign order: said for the artwork to those
// who cannot see it.
const std::array<QString, SignCount> &EnglishMeanings();

// Paragraphs one per line; adjacent lines are joined by a line break (CR LF), lines with one empty
// line between them by a blank line (CR LF CR LF).
QString JoinParagraphs(const QString &source);

// The keys of both picture lists, in sign order: "aries.jpg" .. "pisces.jpg".
QStringList PictureKeys();

} // namespace modArabicAstrology

// A list of numbered pictures compiled into the program, counted from 1 and fetched by position.
// Pictures are decoded only when fetched.
class ImageList {
public:
    explicit ImageList(QString resourceFolder);

    int Count() const { return static_cast<int>(keys_.size()); }
    // The picture whole, in its own size; a null pixmap outside 1..Count or when it cannot be read.
    // For a screen of device pixel ratio above 1 it is the sharper drawing with twice the pixels
    // (<key>@2x.jpg), resampled to the ratio if that is not 2, and carries the ratio: the same size
    // in logical pixels.
    QPixmap ListImage(int position, qreal devicePixelRatio = 1) const;

private:
    QString folder_;
    QStringList keys_;
};

// The result window's two lists: IMG2 holds the artworks, IMG the names in Arabic script.
ImageList MakeArtworkList();
ImageList MakeArabicNameList();
