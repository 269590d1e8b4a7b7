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

// The shaped name in the font's own coordinates (y down, baseline at 0): the lone hamza, if the name
// has one, apart from the rest, which the two together make the ink of.
struct ShapedName {
    QPainterPath letters;
    QPainterPath hamza;
    QRectF ink() const { return letters.boundingRect().united(hamza.boundingRect()); }
};

ShapedName shapedName(const Sign &sign, const Fonts &fonts)
{
    // The family may also be installed system-wide in other weights: ask for the weight of our file
    // and check below that its outlines are the ones used.
    const QRawFont fileFont(fonts.arabicFile, kShapingPixelSize, QFont::PreferNoHinting);
    if (!fileFont.isValid())
        throw Failure(QStringLiteral("cannot read font %1").arg(fonts.arabicFile));
    const QList<quint32> hamzaGlyph = fileFont.glyphIndexesForString(QStringLiteral(u"\u0621"));
    if (hamzaGlyph.size() != 1 || hamzaGlyph[0] == 0)
        throw Failure(QStringLiteral("%1 has no hamza").arg(fonts.arabicFile));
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
    // The glyph positions are on the line's baseline, its ascent below the top of the line.
    const QPointF toBaseline(0, -line.ascent());

    ShapedName name;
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
            const QPainterPath outline = raw.pathForGlyph(glyphs[i]).translated(positions[i] + toBaseline);
            (glyphs[i] == hamzaGlyph[0] ? name.hamza : name.letters).addPath(outline);
            ++glyphCount;
        }
    }
    if (glyphCount == 0 || name.letters.isEmpty())
        throw Failure(QStringLiteral("%1: the Arabic name came out empty").arg(sign.key));
    name.letters.setFillRule(Qt::WindingFill);
    name.hamza.setFillRule(Qt::WindingFill);
    return name;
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

// The name at its final size and place, in device pixels, taken apart for drawing.
struct NameParts {
    QPainterPath letters;
    std::vector<QPointF> dots;        // centres; one entry a dot
    std::vector<QPainterPath> hamzas; // on its own or above a letter
};

// At this size the font's dots are three pixels across and its pairs of dots touch, as a pen draws
// them; on screen a pair then reads as a dash and three dots as a blot. Each dot is taken out of the
// outline to be drawn on whole device pixels, with a clear gap between neighbours; so is the hamza.
NameParts takeApart(const ShapedName &name, double baseline, double alef, double pitch)
{
    NameParts parts;
    for (const QPainterPath &contour : contoursOf(name.letters)) {
        const QRectF box = contour.boundingRect();
        const bool outer = signedArea(contour) > 0;
        if (outer && box.height() < 0.26 * alef && box.width() < 0.4 * alef) {
            // One dot, or two the font joins into one shape.
            if (box.width() < 1.3 * box.height()) {
                parts.dots.push_back(box.center());
            } else {
                parts.dots.push_back(box.center() - QPointF(pitch / 2, 0));
                parts.dots.push_back(box.center() + QPointF(pitch / 2, 0));
            }
        } else if (outer && box.bottom() < baseline - 0.9 * alef && box.height() < 0.5 * alef) {
            parts.hamzas.push_back(contour); // above an alef
        } else {
            parts.letters.addPath(contour);
        }
    }
    if (!name.hamza.isEmpty())
        parts.hamzas.push_back(name.hamza);
    parts.letters.setFillRule(Qt::WindingFill);
    return parts;
}

// Each dot covers two by two pixels at 100 % and four by four at 200 %, on whole device pixels, with
// a clear gap of one pixel (two) to its neighbours: at either density it reads as a dot, never as a
// grey smudge or, beside another, as a dash.
void drawDots(QPainter &p, std::vector<QPointF> dots, int density)
{
    const double size = 2.0 * density;
    const double pitch = 3.0 * density;
    // A square of an even number of pixels covers whole pixels when its centre is on a pixel corner.
    for (QPointF &dot : dots)
        dot = QPointF(std::round(dot.x()), std::round(dot.y()));
    // Two dots side by side keep exactly one pitch between them, whatever the rounding did.
    std::sort(dots.begin(), dots.end(),
              [](QPointF a, QPointF b) { return a.y() != b.y() ? a.y() > b.y() : a.x() < b.x(); });
    for (size_t i = 1; i < dots.size(); ++i)
        if (dots[i].y() == dots[i - 1].y() && std::abs(dots[i].x() - dots[i - 1].x()) < pitch + 1)
            dots[i].setX(dots[i - 1].x() + pitch);
    // A dot above another (the top one of three) keeps a clear gap to the pair below it.
    for (size_t i = 0; i < dots.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (std::abs(dots[i].x() - dots[j].x()) < pitch && std::abs(dots[i].y() - dots[j].y()) < pitch)
                dots[i].setY(dots[j].y() - (dots[i].y() < dots[j].y() ? pitch : -pitch));
    for (const QPointF &dot : dots) {
        if (density == 1) {
            // Round, so that each of the four pixels is a little lighter than full ink: a square of
            // full ink looks heavier than the antialiased strokes beside it.
            p.drawEllipse(dot, 1.0, 1.0);
        } else {
            // Its corners just softened: the pixels in between are whole.
            const QRectF square(dot - QPointF(size / 2, size / 2), QSizeF(size, size));
            p.drawRoundedRect(square, 0.25 * size, 0.25 * size);
        }
    }
}

// The hamza drawn pixel by pixel for 100 %, where the font's outline, five or six pixels across,
// fills in to a blot: the head open to the right above the stroke that runs down to the left into the
// tail. One digit a pixel, its ink in ninths; rows from the top.
struct PixelHamza {
    int width, height;
    const char *rows;
};
constexpr PixelHamza kHamzaLarge{6, 7,
                                 "000597"
                                 "008600"
                                 "009300"
                                 "004996"
                                 "079300"
                                 "693000"
                                 "599985"};
constexpr PixelHamza kHamzaSmall{4, 5,
                                 "0079"
                                 "0930"
                                 "0397"
                                 "8900"
                                 "4996"};

void drawHamza(QPainter &p, const QPainterPath &hamza, int density)
{
    if (density > 1) {
        p.drawPath(hamza);
        return;
    }
    // The size nearest the font's, in the font's place.
    const QRectF box = hamza.boundingRect();
    const PixelHamza &drawing = box.height() + 0.5 >= kHamzaLarge.height ? kHamzaLarge : kHamzaSmall;
    const int left = int(std::round(box.center().x() - drawing.width / 2.0));
    const int top = int(std::round(box.center().y() - drawing.height / 2.0));
    for (int y = 0; y < drawing.height; ++y)
        for (int x = 0; x < drawing.width; ++x) {
            const int ninths = drawing.rows[y * drawing.width + x] - '0';
            if (ninths > 0)
                p.fillRect(QRect(left + x, top + y, 1, 1), withAlpha(kBrown, ninths * 255 / 9));
        }
}

// One scale for all twelve names, so that the script has the same size everywhere: the largest at
// which every name fits its own picture with the margin. The 26-pixel-high pictures decide it.
double commonScale(const Fonts &fonts)
{
    double scale = std::numeric_limits<double>::max();
    for (const Sign &sign : signs()) {
        const QRectF ink = shapedName(sign, fonts).ink();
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
    const ShapedName shaped = shapedName(sign, fonts);
    const QRectF ink = shaped.ink();

    // Centred by its ink; the baseline on a whole device pixel keeps the joining strokes sharp.
    const double s = scale * density;
    const double left = (size.width() - ink.width() * s) / 2 - ink.left() * s;
    const double baseline = std::round((size.height() - ink.height() * s) / 2 - ink.top() * s);
    QTransform t;
    t.translate(left, baseline);
    t.scale(s, s);
    const ShapedName placed{t.map(shaped.letters), t.map(shaped.hamza)};
    const NameParts parts = takeApart(placed, baseline, alefHeight(fonts) * s, 3.0 * density);

    QImage image(size, QImage::Format_RGB32);
    image.fill(kCream);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBrown);
    p.drawPath(parts.letters);
    drawDots(p, parts.dots, density);
    for (const QPainterPath &hamza : parts.hamzas)
        drawHamza(p, hamza, density);
    p.end();
    return image;
}

} // namespace picgen
