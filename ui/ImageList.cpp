/*
 * Serves a numbered list of pictures from one resource folder, under the names that
 * modArabicAstrology::PictureKeys returns. Each fetch decodes one file, at folder/key or its @2x
 * twin on dense screens; the two factories fix the folder for artworks and for Arabic names.
 */
#include "ImageList.h"

#include "common/Logging.h"
#include "reading/modArabicAstrology.h"

ImageList::ImageList(QString resourceFolder)
    : folder_(std::move(resourceFolder)), keys_(modArabicAstrology::PictureKeys())
{}

QPixmap ImageList::ListImage(int position, qreal devicePixelRatio) const
{
    if (position < 1 || position > Count())
        return {};
    QString path = folder_ + QLatin1Char('/') + keys_[position - 1];
    if (devicePixelRatio > 1) {
        path.insert(path.size() - 4, QLatin1String("@2x"));
        QPixmap sharp(path, "JPG");
        if (sharp.isNull())
            qCWarning(lcCatalogue) << "picture missing from the resources:" << path;
        // At other ratios than 2 the drawing is resampled here to the screen's pixels: scaled while
        // it is painted it would lose its one-pixel lines.
        const QSize onScreen = (QSizeF(sharp.size()) / 2 * devicePixelRatio).toSize();
        // A 200 x 100 @2x drawing at ratio 1.5 becomes 150 x 75; at ratio 2 it is kept as read.
        if (!sharp.isNull() && onScreen != sharp.size())
            sharp = sharp.scaled(onScreen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        sharp.setDevicePixelRatio(devicePixelRatio);
        return sharp;
    }
    QPixmap picture(path, "JPG");
    if (picture.isNull())
        qCWarning(lcCatalogue) << "picture missing from the resources:" << path;
    return picture;
}

ImageList MakeArtworkList()
{
    return ImageList(QStringLiteral(":/pictures/artwork"));
}

ImageList MakeArabicNameList()
{
    return ImageList(QStringLiteral(":/pictures/arabic"));
}
