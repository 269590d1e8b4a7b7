// The sign names in Arabic script: brown on cream, all at one size and on one baseline.
#include "picgen.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace picgen {
namespace {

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
    std::vector<QRectF> counters;     // the holes in the letters, as a meem's or a waw's loop
    std::vector<QPainterPath> heads;  // small closed shapes in the letters, as a meem's head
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
            if (!outer && box.height() < 0.3 * alef)
                parts.counters.push_back(box);
            if (outer && box.width() < 0.5 * alef && box.height() < 0.5 * alef && box.height() > 0.3 * alef)
                parts.heads.push_back(contour);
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
void drawDots(QPainter &p, std::vector<QPointF> dots, const QPainterPath &letters, int density)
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
    // The dots of one letter, the two or three together, keep a clear pixel from the strokes: the
    // group moves sideways by whole pixels, the least it must. Touching a stroke a dot merges into it
    // (three over the tha then read as two, and the word as another).
    std::vector<bool> placed(dots.size(), false);
    for (size_t first = 0; first < dots.size(); ++first) {
        if (placed[first])
            continue;
        std::vector<size_t> group = {first};
        placed[first] = true;
        for (size_t g = 0; g < group.size(); ++g)
            for (size_t i = 0; i < dots.size(); ++i) {
                const QPointF d = dots[i] - dots[group[g]];
                if (!placed[i] && std::abs(d.x()) < 2 * pitch && std::abs(d.y()) < 2 * pitch) {
                    placed[i] = true;
                    group.push_back(i);
                }
            }
        const auto clear = [&](double shift) {
            for (const size_t i : group) {
                const QPointF at = dots[i] + QPointF(shift, 0);
                const double reach = size / 2 + 0.9 * density;
                if (letters.intersects(QRectF(at - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach))))
                    return false;
            }
            return true;
        };
        for (const double shift : {0.0, -1.0, 1.0, -2.0, 2.0}) {
            if (clear(shift * density)) {
                for (const size_t i : group)
                    dots[i] += QPointF(shift * density, 0);
                break;
            }
        }
    }
    for (const QPointF &dot : dots) {
        const QRectF square(dot - QPointF(size / 2, size / 2), QSizeF(size, size));
        if (density == 1) {
            // Rounded well into its corners, so that each of the four pixels is nine tenths ink: a round
            // dot reads faint beside the strokes, a square of full ink heavier than they are.
            p.drawRoundedRect(square, 0.7, 0.7);
        } else {
            // Its corners just softened: the pixels in between are whole.
            p.drawRoundedRect(square, 0.25 * size, 0.25 * size);
        }
    }
}

// The hamza drawn pixel by pixel for 100 %, where the font's outline, five or six pixels across,
// fills in to a blot: the head open to the right, its foot the stroke that runs out to the right, and
// below it the tail down to the left. Mostly full ink: drawn lighter it read as a small ʿayn. One digit
// a pixel, its ink in ninths; rows from the top.
struct PixelHamza {
    int width, height;
    const char *rows;
};
constexpr PixelHamza kHamzaLarge{6, 7,
                                 "007940"
                                 "089300"
                                 "096000"
                                 "599998"
                                 "089500"
                                 "495000"
                                 "860000"};
constexpr PixelHamza kHamzaSmall{4, 5,
                                 "0790"
                                 "9600"
                                 "9999"
                                 "0960"
                                 "8700"};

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

// Where a name is set: the scale from the font's units to pixels at 100 %, and the baseline in pixels
// from the top of the picture.
struct Placement {
    double scale;
    int baseline;
};

// Drawn at the given density, centred across its picture with the alef's right edge on a whole pixel:
// the alef then comes out the same, pixel for pixel, in all twelve names.
QImage drawName(const Sign &sign, const ShapedName &shaped, double alef, Placement at, int density)
{
    const QRectF ink = shaped.ink();
    const double right = std::round((sign.arabicSize.width() + ink.width() * at.scale) / 2);
    const double left = (right - ink.right() * at.scale) * density;
    const double baseline = at.baseline * density;
    const double s = at.scale * density;
    QTransform t;
    t.translate(left, baseline);
    t.scale(s, s);
    const ShapedName placed{t.map(shaped.letters), t.map(shaped.hamza)};
    const NameParts parts = takeApart(placed, baseline, alef * s, 3.0 * density);

    QImage image(sign.arabicSize * density, QImage::Format_RGB32);
    image.fill(kCream);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBrown);
    p.drawPath(parts.letters);
    drawDots(p, parts.dots, parts.letters, density);
    for (const QPainterPath &hamza : parts.hamzas)
        drawHamza(p, hamza, density);
    if (density == 1) {
        // At 100 % a loop of a meem or a waw is a pixel or two across and fills in; the pixel at its
        // middle is kept clear, so that the loop stays open rather than a blob.
        for (const QRectF &counter : parts.counters)
            if (counter.width() >= 0.8 && counter.height() >= 0.8)
                p.fillRect(QRectF(std::floor(counter.center().x()), std::floor(counter.center().y()), 1, 1),
                           kCream);
        // A meem's head with no hole in the outline at all is a solid blob at this size: the pixel of
        // the head most closely surrounded by ink, on at least three sides, is lightened, which opens it.
        for (const QPainterPath &head : parts.heads) {
            const QRectF box = head.boundingRect();
            std::optional<QPoint> best;
            int most = 2;
            double nearest = std::numeric_limits<double>::max();
            for (int y = int(box.top()); y <= int(box.bottom()); ++y)
                for (int x = int(box.left()); x <= int(box.right()); ++x) {
                    if (!head.contains(QPointF(x + 0.5, y + 0.5)))
                        continue;
                    int around = 0;
                    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                        around += parts.letters.contains(QPointF(x + step.x() + 0.5, y + step.y() + 0.5));
                    const QPointF d = QPointF(x + 0.5, y + 0.5) - box.center();
                    const double distance = std::hypot(d.x(), d.y());
                    if (around > most || (around == most && best && distance < nearest)) {
                        most = around;
                        nearest = distance;
                        best = QPoint(x, y);
                    }
                }
            if (best)
                p.fillRect(QRect(*best, QSize(1, 1)), withAlpha(kCream, 200));
        }
    }
    p.end();
    return image;
}

// Whether the two outermost rings of pixels are all cream. The outermost must be, so that the picture's
// edge cannot be told from the window; ink in the next one rings through the JPEG into it.
bool clearEdge(const QImage &image)
{
    constexpr int kDepth = 2;
    const QRgb cream = kCream.rgb();
    const QRect inside = image.rect().adjusted(kDepth, kDepth, -kDepth, -kDepth);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!inside.contains(x, y) && image.pixel(x, y) != cream)
                return false;
    return true;
}

// One size and one baseline for all twelve names. The picture keeps its top left corner in the window
// while its size changes from sign to sign, so only a baseline at the same height in every picture keeps
// the name from jumping between readings. The size is the largest at which the alef is a whole number
// of pixels and every name, on some common baseline, clears the edge of its own picture at both
// densities; the baseline is the middle one of those that do.
Placement commonPlacement(const Fonts &fonts)
{
    std::vector<ShapedName> shaped;
    for (const Sign &sign : signs())
        shaped.push_back(shapedName(sign, fonts));
    const double alef = alefHeight(fonts);
    int lowest = std::numeric_limits<int>::max();
    for (const Sign &sign : signs())
        lowest = std::min(lowest, sign.arabicSize.height());

    for (int alefPixels = lowest; alefPixels > lowest / 3; --alefPixels) {
        const double scale = alefPixels / alef;
        std::vector<int> fitting;
        for (int baseline = alefPixels; baseline < lowest; ++baseline) {
            bool fits = true;
            for (size_t i = 0; i < signs().size() && fits; ++i)
                for (const int density : kDensities)
                    fits =
                        fits && clearEdge(drawName(signs()[i], shaped[i], alef, {scale, baseline}, density));
            if (fits)
                fitting.push_back(baseline);
        }
        if (!fitting.empty())
            return {scale, fitting[fitting.size() / 2]};
    }
    throw Failure(QStringLiteral("the Arabic names fit their pictures at no size"));
}

} // namespace

QImage renderArabicName(const Sign &sign, const Fonts &fonts, int density)
{
    static const Placement placement = commonPlacement(fonts);
    return drawName(sign, shapedName(sign, fonts), alefHeight(fonts), placement, density);
}

} // namespace picgen
