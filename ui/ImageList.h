// The result window's picture lists: numbered pictures compiled into the program, one a sign.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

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
