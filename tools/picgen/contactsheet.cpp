// One page with every picture, for checking them by eye: the artworks, Arabic names and icons at
// both densities, the small ones again enlarged with hard pixel edges, the icons on light and dark.
#include "picgen.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace picgen {
namespace {

constexpr int kPageWidth = 1720;
constexpr int kMargin = 24;
constexpr int kGap = 16;
const QColor kPage(228, 228, 224);
const QColor kInk(40, 40, 40);
const QColor kLightGround(250, 250, 250);
const QColor kDarkGround(28, 28, 30);

class Page {
public:
    // The canvas is a fixed 12000 pixels tall; finish() crops it to the height the headings and
    // grids reached.
    explicit Page(const Fonts &fonts) : image_(kPageWidth, 12000, QImage::Format_RGB32), painter_(&image_)
    {
        image_.fill(kPage);
        label_ = QFont(fonts.latinFamily);
        label_.setPixelSize(12);
        heading_ = QFont(fonts.latinFamily);
        heading_.setPixelSize(17);
        heading_.setBold(true);
    }

    void heading(const QString &text)
    {
        y_ += kGap;
        painter_.setFont(heading_);
        painter_.setPen(kInk);
        // The baseline sits 17 pixels down, the heading font's size, and y_ then moves past the
        // text plus 10 pixels.
        painter_.drawText(QPointF(kMargin, y_ + 17), text);
        y_ += 17 + 10;
    }

    // Pictures left to right, each with its label below, starting a new row when the page is full;
    // scale > 1 enlarges without smoothing.
    void grid(const std::vector<SheetEntry> &entries, int scale, const QColor *ground = nullptr,
              int minimumCellWidth = 64)
    {
        // A coloured ground gets a 10-pixel border on every side, so the picture's edges show
        // against it.
        const int pad = ground ? 10 : 0;
        int x = kMargin, rowHeight = 0;
        for (const SheetEntry &e : entries) {
            const QImage &picture = e.image;
            const QSize shownSize = picture.size() * scale;
            const int cellWidth = std::max(shownSize.width(), minimumCellWidth) + 2 * pad;
            // A row breaks only after its first cell, so a picture wider than the page still gets
            // a row of its own; e.g. a 300-wide cell at x = 1500 passes 1696 and moves down.
            if (x > kMargin && x + cellWidth > kPageWidth - kMargin) {
                // The extra 22 pixels hold the label, whose baseline is 15 below the cell.
                y_ += rowHeight + 22;
                x = kMargin;
                rowHeight = 0;
            }
            const int cellHeight = shownSize.height() + 2 * pad;
            if (ground)
                painter_.fillRect(QRect(x, y_, cellWidth, cellHeight), *ground);
            // Fast transformation repeats each pixel as a scale-by-scale block with no blending,
            // e.g. a 48-pixel icon at scale 4 becomes 192 pixels.
            const QImage shown =
                scale == 1 ? picture
                           : picture.scaled(shownSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            painter_.drawImage(QPoint(x + pad, y_ + pad), shown);
            painter_.setFont(label_);
            painter_.setPen(kInk);
            painter_.drawText(QPointF(x, y_ + cellHeight + 15), e.label);
            x += cellWidth + kGap;
            rowHeight = std::max(rowHeight, cellHeight);
        }
        // Closes the last row so the next heading starts below its labels; an empty list still
        // adds 22.
        y_ += rowHeight + 22;
    }

    QImage finish()
    {
        // Painting ends before the copy so the image holds every stroke; the page takes no drawing
        // after this.
        painter_.end();
        return image_.copy(0, 0, kPageWidth, y_ + kMargin);
    }

private:
    QImage image_;
    QPainter painter_;
    QFont label_, heading_;
    // Starts one gap above the margin, so the first heading, which adds kGap first, begins at 24 -
    // 16 + 16 = 24.
    int y_ = kMargin - kGap;
};

// Adds the pixel size to each label, e.g. "name  120x40", and keeps each picture as it is.
std::vector<SheetEntry> withSizes(const std::vector<SheetEntry> &entries)
{
    std::vector<SheetEntry> out;
    for (const SheetEntry &e : entries)
        out.push_back(
            {QStringLiteral("%1  %2x%3").arg(e.label).arg(e.image.width()).arg(e.image.height()), e.image});
    return out;
}

} // namespace

QImage renderContactSheet(const Sheet &pictures, const Fonts &fonts)
{
    Page page(fonts);
    page.heading(QStringLiteral("Artworks, 1x"));
    page.grid(pictures.artworks.at(1), 1);
    page.heading(QStringLiteral("Artworks, 2x (each pixel of the @2x file shown as one pixel)"));
    page.grid(pictures.artworks.at(2), 1);
    page.heading(QStringLiteral("Arabic names, 1x"));
    page.grid(withSizes(pictures.arabic.at(1)), 1, nullptr, 190);
    page.heading(QStringLiteral("Arabic names, 2x"));
    page.grid(withSizes(pictures.arabic.at(2)), 1, nullptr, 190);
    page.heading(QStringLiteral("Arabic names, 1x enlarged 4x"));
    page.grid(pictures.arabic.at(1), 4);
    for (const int density : kDensities) {
        page.heading(QStringLiteral("Icons %1x on a light ground").arg(density));
        page.grid(pictures.icons.at(density), 1, &kLightGround);
        page.heading(QStringLiteral("Icons %1x on a dark ground").arg(density));
        page.grid(pictures.icons.at(density), 1, &kDarkGround);
    }
    std::vector<SheetEntry> small;
    // Only icons up to 48 pixels wide are enlarged, so the 4x copies are at most 192 pixels.
    for (const SheetEntry &e : pictures.icons.at(1))
        if (e.image.width() <= 48)
            small.push_back(e);
    page.heading(QStringLiteral("Small icons 1x, enlarged 4x"));
    page.grid(small, 4, &kLightGround);
    // The dark copy follows under the light one, without a heading of its own.
    page.grid(small, 4, &kDarkGround);
    return page.finish();
}

} // namespace picgen
