// The sign names in Arabic script: brown on cream, all at one size, centred by their ink.
#include "picgen.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace picgen {
namespace {

constexpr double kMargin = 2.0;
// Shaped at a large size so the outlines are exact; the path is scaled down afterwards.
constexpr int kShapingPixelSize = 200;

// The shaped name as one outline, in the font's own coordinates (y down, baseline at 0).
QPainterPath shapedName(const Sign &sign, const Fonts &fonts)
{
    // The family may also be installed system-wide in other weights: ask for the weight of our file
    // and check below that its outlines are the ones used.
    const QRawFont fileFont(fonts.arabicFile, kShapingPixelSize, QFont::PreferNoHinting);
    if (!fileFont.isValid())
        throw Failure(QStringLiteral("cannot read font %1").arg(fonts.arabicFile));
    QFont font(fonts.arabicFamily);
    font.setWeight(QFont::Weight(fileFont.weight()));
    font.setStyle(fileFont.style());
    font.setPixelSize(kShapingPixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));

    QTextLayout layout(sign.arabicName, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid())
        throw Failure(QStringLiteral("%1: could not lay out the Arabic name").arg(sign.key));
    line.setLineWidth(100000);
    layout.endLayout();

    QPainterPath path;
    int glyphCount = 0;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        // A fallback font would mean Amiri lacks a letter; better to stop than to mix typefaces.
        if (raw.fontTable("head") != fileFont.fontTable("head"))
            throw Failure(QStringLiteral("%1: the Arabic name was set in %2 %3, not in %4")
                              .arg(sign.key, raw.familyName(), raw.styleName(), fonts.arabicFile));
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (glyphs[i] == 0)
                throw Failure(QStringLiteral("%1: %2 has no glyph for a letter of the Arabic name")
                                  .arg(sign.key, fonts.arabicFile));
            path.addPath(raw.pathForGlyph(glyphs[i]).translated(positions[i]));
            ++glyphCount;
        }
    }
    if (glyphCount == 0 || path.isEmpty())
        throw Failure(QStringLiteral("%1: the Arabic name came out empty").arg(sign.key));
    path.setFillRule(Qt::WindingFill);
    return path;
}

// The outline split into its closed contours, curves kept.
std::vector<QPainterPath> contoursOf(const QPainterPath &path)
{
    std::vector<QPainterPath> contours;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            contours.emplace_back();
            contours.back().moveTo(e);
        } else if (e.isLineTo()) {
            contours.back().lineTo(e);
        } else if (e.isCurveTo()) {
            contours.back().cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
        }
    }
    return contours;
}

double signedArea(const QPainterPath &contour)
{
    const QList<QPolygonF> polygons = contour.toSubpathPolygons();
    double area = 0;
    for (const QPolygonF &polygon : polygons)
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            area += a.x() * b.y() - b.x() * a.y();
        }
    return area / 2;
}

// Height of the alef, the tallest plain letter; the dots are measured against it.
double alefHeight(const Fonts &fonts)
{
    const QRawFont font(fonts.arabicFile, kShapingPixelSize, QFont::PreferNoHinting);
    const QList<quint32> glyphs = font.glyphIndexesForString(QStringLiteral(u"\u0627"));
    if (glyphs.size() != 1 || glyphs[0] == 0)
        throw Failure(QStringLiteral("%1 has no alef").arg(fonts.arabicFile));
    return font.pathForGlyph(glyphs[0]).boundingRect().height();
}

// At this size the font's dots are three pixels across and its pairs of dots touch, as a pen draws
// them; on screen a pair then reads as a dash and three dots as a blot. Each dot is redrawn as a
// square dot on whole pixels with a clear pixel between neighbours; letters and the hamza stay.
QPainterPath withClearDots(const QPainterPath &path, double baseline, double alef, int density)
{
    const double size = 2.0;  // logical pixels: two by two device pixels at 100 %
    const double pitch = 3.0; // centre to centre
    QPainterPath letters;
    std::vector<QPointF> dots;
    for (const QPainterPath &contour : contoursOf(path)) {
        const QRectF box = contour.boundingRect();
        const bool isDot = signedArea(contour) > 0 && box.height() < 0.26 * alef &&
                           box.width() < 0.4 * alef && std::abs(box.center().y() - baseline) > 0.2 * alef;
        if (!isDot) {
            letters.addPath(contour);
            continue;
        }
        if (box.width() < 1.3 * box.height()) {
            dots.push_back(box.center());
        } else {
            dots.push_back(box.center() - QPointF(pitch / 2, 0));
            dots.push_back(box.center() + QPointF(pitch / 2, 0));
        }
    }
    // Centres on the pixel grid: a dot covers whole device pixels.
    const double grid = 1.0 / density;
    for (QPointF &dot : dots)
        dot = QPointF(std::round(dot.x() / grid) * grid, std::round(dot.y() / grid) * grid);
    // A dot above another (the top one of three) keeps a clear pixel to the pair below it.
    std::sort(dots.begin(), dots.end(), [](QPointF a, QPointF b) { return a.y() > b.y(); });
    for (size_t i = 0; i < dots.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (std::abs(dots[i].x() - dots[j].x()) < pitch && std::abs(dots[i].y() - dots[j].y()) < pitch)
                dots[i].setY(dots[j].y() - (dots[i].y() < dots[j].y() ? pitch : -pitch));
    for (const QPointF &dot : dots)
        letters.addRoundedRect(QRectF(dot - QPointF(size / 2, size / 2), QSizeF(size, size)), 0.3, 0.3);
    letters.setFillRule(Qt::WindingFill);
    return letters;
}

// One scale for all twelve names, so that the script has the same size everywhere: the largest at
// which every name fits its own picture with the margin. The 26-pixel-high pictures decide it.
double commonScale(const Fonts &fonts)
{
    double scale = std::numeric_limits<double>::max();
    for (const Sign &sign : signs()) {
        const QRectF ink = shapedName(sign, fonts).boundingRect();
        const QSizeF room = QSizeF(sign.arabicSize) - QSizeF(2 * kMargin, 2 * kMargin);
        scale = std::min({scale, room.width() / ink.width(), room.height() / ink.height()});
    }
    return scale;
}

} // namespace

QImage renderArabicName(const Sign &sign, const Fonts &fonts, int density)
{
    static const double scale = commonScale(fonts);
    const QSize size = sign.arabicSize * density;
    QPainterPath path = shapedName(sign, fonts);
    const QRectF ink = path.boundingRect();

    // Centred by its ink; the baseline on a whole pixel keeps the joining strokes sharp.
    const double s = scale * density;
    const double left = (size.width() - ink.width() * s) / 2 - ink.left() * s;
    const double baseline = std::round((size.height() - ink.height() * s) / 2 - ink.top() * s);
    QTransform t;
    t.translate(left, baseline);
    t.scale(s, s);
    path = t.map(path);
    path = withClearDots(path, baseline, alefHeight(fonts) * s, density);

    QImage image(size, QImage::Format_RGB32);
    image.fill(kCream);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBrown);
    p.drawPath(path);
    p.end();
    return image;
}

} // namespace picgen
