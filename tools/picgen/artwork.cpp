// The 200 x 200 sign artworks: the constellation on a night sky inside a border of eight-pointed
// stars, the pattern of the old star-and-cross tiles, with the sign glyph in a medallion set into the
// border at the bottom, coloured by the sign's element. No name is written: the window shows it.
#include "picgen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

namespace picgen {
namespace {

constexpr double kSize = kArtworkSize;
constexpr double kFrameInset = 4.5; // outer edge of the border band
constexpr double kBandInset = 13.5; // inner edge
// The medallion sits on the bottom of the border, in the same place in every sign.
const QPointF kMedallion(kSize / 2, kSize - 20);
constexpr double kMedallionRadius = 16;
// Room kept free around a star's core: from the border, more from its bottom side, which carries the
// medallion, and from the medallion itself; and between the medallion and any line.
constexpr double kFrameClearance = 9;
constexpr double kBottomClearance = 16;
constexpr double kMedallionStarClearance = 14;
constexpr double kMedallionLineClearance = 5;
// Where a line of the figure stops short of a star, beyond the star's core: as a rule, and at the
// closest, for a line that would otherwise show less than the shortest length.
constexpr double kLineGap = 2.2;
constexpr double kLineClosest = 0.8;
constexpr double kLineShortest = 4;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Gnomonic projection about (ra0, dec0), in degrees on the tangent plane; x grows to the west so that
// east is on the left as on a sky chart, y grows to the south (down the picture).
QPointF project(double raHours, double decDegrees, double ra0Hours, double dec0Degrees)
{
    const double a = radians(raHours * 15), d = radians(decDegrees);
    const double a0 = radians(ra0Hours * 15), d0 = radians(dec0Degrees);
    const double cosc = std::sin(d0) * std::sin(d) + std::cos(d0) * std::cos(d) * std::cos(a - a0);
    const double x = std::cos(d) * std::sin(a - a0) / cosc;
    const double y = (std::cos(d0) * std::sin(d) - std::sin(d0) * std::cos(d) * std::cos(a - a0)) / cosc;
    const double toDegrees = 180.0 / std::numbers::pi;
    return {-x * toDegrees, -y * toDegrees};
}

struct Line {
    int from, to; // indexes into stars
    bool faint;
    double bend = 0;
    bool arrowHead = false; // at the star `to`
    bool bold = false;      // an arc: the figure's main stroke
};

struct Figure {
    std::vector<QPointF> stars; // projected, in degrees
    std::vector<Line> lines;
    std::vector<std::pair<QPointF, double>> clusters; // projected centre and radius in degrees
    std::vector<bool> fine;                           // by star: drawn finer, see paintFigure
    QRectF bounds;
};

Figure projectFigure(const Sign &sign)
{
    const Constellation &c = sign.constellation;
    // Centre of the figure: circular mean of right ascension (Pisces straddles 0h), mean declination.
    double sx = 0, sy = 0, decSum = 0;
    for (const Star &s : c.stars) {
        sx += std::cos(radians(s.raHours * 15));
        sy += std::sin(radians(s.raHours * 15));
        decSum += s.decDegrees;
    }
    const double ra0 = std::atan2(sy, sx) * 180.0 / std::numbers::pi / 15.0;
    const double dec0 = decSum / c.stars.size();

    Figure f;
    std::map<std::string, int> index;
    for (const Star &s : c.stars) {
        if (!index.emplace(s.name, int(f.stars.size())).second)
            throw Failure(QStringLiteral("%1: star %2 listed twice").arg(sign.key, s.name));
        f.stars.push_back(project(s.raHours, s.decDegrees, ra0, dec0));
    }
    for (const bool faint : {false, true}) {
        for (const auto &[from, to] : faint ? c.faintLines : c.lines) {
            const auto a = index.find(from), b = index.find(to);
            if (a == index.end() || b == index.end())
                throw Failure(
                    QStringLiteral("%1: line %2 - %3 names an unknown star").arg(sign.key, from, to));
            f.lines.push_back({a->second, b->second, faint});
        }
    }
    const auto starIndex = [&](const char *name) {
        const auto at = index.find(name);
        if (at == index.end())
            throw Failure(QStringLiteral("%1: the figure names an unknown star %2").arg(sign.key, name));
        return at->second;
    };
    for (const auto &[from, through, to] : c.arcs) {
        // The circle through the three stars; each half of the arc is a quadratic curve whose control
        // point is where the circle's tangents at its ends meet, so that the halves join smoothly.
        const int ia = starIndex(from), ib = starIndex(through), ic = starIndex(to);
        const QPointF a = f.stars[ia], b = f.stars[ib], cc = f.stars[ic];
        const double d = 2 * (a.x() * (b.y() - cc.y()) + b.x() * (cc.y() - a.y()) + cc.x() * (a.y() - b.y()));
        if (std::abs(d) < 1e-9)
            throw Failure(
                QStringLiteral("%1: the arc %2 - %3 - %4 is straight").arg(sign.key, from, through, to));
        const double a2 = QPointF::dotProduct(a, a), b2 = QPointF::dotProduct(b, b),
                     c2 = QPointF::dotProduct(cc, cc);
        const QPointF centre((a2 * (b.y() - cc.y()) + b2 * (cc.y() - a.y()) + c2 * (a.y() - b.y())) / d,
                             (a2 * (cc.x() - b.x()) + b2 * (a.x() - cc.x()) + c2 * (b.x() - a.x())) / d);
        for (const auto &[i, j] : {std::pair{ia, ib}, std::pair{ib, ic}}) {
            const QPointF p = f.stars[i], q = f.stars[j];
            const QPointF u = p - centre, v = q - centre;
            const double angle =
                std::abs(std::atan2(u.x() * v.y() - u.y() * v.x(), QPointF::dotProduct(u, v)));
            const QPointF chord = q - p, left(chord.y(), -chord.x()), outward = (p + q) / 2 - centre;
            const double side = QPointF::dotProduct(outward, left) >= 0 ? 1 : -1;
            f.lines.push_back({i, j, false, side * std::tan(angle / 2) / 4, false, true});
        }
    }
    for (const char *name : c.arrowHeads) {
        const int head = starIndex(name);
        const auto line = std::find_if(f.lines.begin(), f.lines.end(),
                                       [&](const Line &l) { return l.to == head && !l.faint; });
        if (line == f.lines.end())
            throw Failure(QStringLiteral("%1: no line of the figure ends at %2").arg(sign.key, name));
        line->arrowHead = true;
    }
    for (const auto &[from, to, bend] : c.bends) {
        const auto a = index.find(from), b = index.find(to);
        const auto line = std::find_if(f.lines.begin(), f.lines.end(), [&](const Line &l) {
            return a != index.end() && b != index.end() && l.from == a->second && l.to == b->second;
        });
        if (line == f.lines.end())
            throw Failure(QStringLiteral("%1: the bent line %2 - %3 is not a line of the figure")
                              .arg(sign.key, from, to));
        line->bend = bend;
    }
    f.fine.assign(f.stars.size(), false);
    for (const char *name : c.fineStars)
        f.fine[starIndex(name)] = true;
    for (const Cluster &cl : c.clusters)
        f.clusters.emplace_back(project(cl.raHours, cl.decDegrees, ra0, dec0), cl.radiusDegrees);

    double left = std::numeric_limits<double>::max(), top = left, right = -left, bottom = -left;
    for (const QPointF &p : f.stars) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    f.bounds = QRectF(QPointF(left, top), QPointF(right, bottom));
    return f;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Where everything goes in the picture.
struct Layout {
    std::vector<QPointF> stars; // pixels
    double pixelsPerDegree = 0;
    QPointF offset;
};

// A line of the figure as drawn, from star to star: straight, or a quadratic curve whose middle stands
// off the chord by `bend` times its length, to the left going from the first star to the second.
QPolygonF linePath(QPointF from, QPointF to, double bend)
{
    if (bend == 0)
        return QPolygonF{from, to};
    const QPointF d = to - from;
    const QPointF control = (from + to) / 2 + QPointF(d.y(), -d.x()) * (2 * bend);
    QPolygonF curve;
    for (int i = 0; i <= 48; ++i) {
        const double t = i / 48.0;
        curve << (1 - t) * (1 - t) * from + 2 * t * (1 - t) * control + t * t * to;
    }
    return curve;
}

// How much room the figure (placed with scale and offset) leaves beyond what it must keep from the
// medallion; below zero if it comes too close.
double clearance(const Sign &sign, const Figure &f, double scale, QPointF offset)
{
    std::vector<QPointF> px;
    px.reserve(f.stars.size());
    for (const QPointF &p : f.stars)
        px.push_back(p * scale + offset);

    double worst = std::numeric_limits<double>::max();
    for (size_t i = 0; i < px.size(); ++i) {
        const double r = starRadius(sign.constellation.stars[i].magnitude);
        const QPointF d = px[i] - kMedallion;
        worst = std::min(worst, std::hypot(d.x(), d.y()) - kMedallionRadius - r - kMedallionStarClearance);
    }
    for (const Line &line : f.lines) {
        const QPolygonF path = linePath(px[line.from], px[line.to], line.bend);
        for (qsizetype i = 1; i < path.size(); ++i)
            worst = std::min(worst, distanceToSegment(kMedallion, path[i - 1], path[i]) - kMedallionRadius -
                                        kMedallionLineClearance);
    }
    return worst;
}

Layout placeFigure(const Sign &sign, const Figure &f)
{
    // Largest scale that fits the figure inside the border with room around the biggest star.
    double largest = 0;
    for (const Star &star : sign.constellation.stars)
        largest = std::max(largest, starRadius(star.magnitude));
    const double pad = kBandInset + largest;
    const QRectF area(QPointF(pad + kFrameClearance, pad + kFrameClearance),
                      QPointF(kSize - pad - kFrameClearance, kSize - pad - kBottomClearance));
    const double fit = std::min(area.width() / std::max(f.bounds.width(), 1e-6),
                                area.height() / std::max(f.bounds.height(), 1e-6));

    // Shrink step by step until the figure stays clear of the medallion; at each scale prefer the
    // placement closest to centred, then the one with most room around the medallion.
    for (double factor = 1.0; factor > 0.4; factor -= 0.01) {
        const double scale = fit * factor;
        const QSizeF size = f.bounds.size() * scale;
        const QPointF centred(area.left() + (area.width() - size.width()) / 2,
                              area.top() + (area.height() - size.height()) / 2);
        bool found = false;
        double bestShift = 0, bestRoom = 0;
        Layout best;
        for (int ix = 0; ix <= 16; ++ix) {
            for (int iy = 0; iy <= 16; ++iy) {
                const QPointF topLeft(area.left() + (area.width() - size.width()) * ix / 16.0,
                                      area.top() + (area.height() - size.height()) * iy / 16.0);
                const QPointF offset = topLeft - f.bounds.topLeft() * scale;
                const double room = clearance(sign, f, scale, offset);
                if (room < 0)
                    continue;
                const QPointF s = topLeft - centred;
                const double shift = std::hypot(s.x(), s.y());
                if (!found || shift < bestShift - 0.5 || (shift < bestShift + 0.5 && room > bestRoom)) {
                    found = true;
                    bestShift = shift;
                    bestRoom = room;
                    best.pixelsPerDegree = scale;
                    best.offset = offset;
                }
            }
        }
        if (found) {
            for (const QPointF &p : f.stars)
                best.stars.push_back(p * best.pixelsPerDegree + best.offset);
            return best;
        }
    }
    throw Failure(QStringLiteral("%1: found no place for the glyph beside the constellation").arg(sign.key));
}

void paintSky(QPainter &p, const Palette &pal, const Layout &layout, std::uint32_t seed)
{
    QLinearGradient sky(0, 0, 0, kSize);
    sky.setColorAt(0, pal.skyTop);
    sky.setColorAt(1, pal.skyBottom);
    p.fillRect(QRectF(0, 0, kSize, kSize), sky);

    // A soft light behind the figure.
    QPointF centre(0, 0);
    for (const QPointF &s : layout.stars)
        centre += s;
    centre /= double(layout.stars.size());
    QRadialGradient glow(centre, 120);
    glow.setColorAt(0, withAlpha(pal.skyGlow, 90));
    glow.setColorAt(0.6, withAlpha(pal.skyGlow, 24));
    glow.setColorAt(1, withAlpha(pal.skyGlow, 0));
    p.fillRect(QRectF(0, 0, kSize, kSize), glow);

    // Faint background stars inside the border, away from the medallion.
    Random random(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 130; ++i) {
        const QPointF at(random.between(7, kSize - 7), random.between(7, kSize - 7));
        const double r = 0.28 + 0.6 * std::pow(random.next(), 2.2);
        const int alpha = int(40 + 150 * random.next());
        const QPointF d = at - kMedallion;
        const QRectF inside(kBandInset + 1.5, kBandInset + 1.5, kSize - 2 * kBandInset - 3,
                            kSize - 2 * kBandInset - 3);
        if (std::hypot(d.x(), d.y()) < kMedallionRadius + 3 || !inside.contains(at))
            continue;
        p.setBrush(withAlpha(pal.faintStar, alpha));
        p.drawEllipse(at, r, r);
    }
}

void paintCluster(QPainter &p, const Palette &pal, QPointF centre, double radius, std::uint32_t seed)
{
    QRadialGradient haze(centre, radius);
    haze.setColorAt(0, withAlpha(pal.starGlow, 110));
    haze.setColorAt(0.5, withAlpha(pal.starGlow, 45));
    haze.setColorAt(1, withAlpha(pal.starGlow, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(haze);
    p.drawEllipse(centre, radius, radius);
    Random random(seed);
    for (int i = 0; i < 14; ++i) {
        const double angle = random.between(0, 2 * std::numbers::pi);
        const double dist = radius * 0.7 * std::sqrt(random.next());
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * dist;
        p.setBrush(withAlpha(pal.star, int(120 + 100 * random.next())));
        p.drawEllipse(at, 0.55, 0.55);
    }
}

void paintFigure(QPainter &p, const Sign &sign, const Palette &pal, const Figure &f, const Layout &layout)
{
    const auto &stars = sign.constellation.stars;

    for (size_t i = 0; i < f.clusters.size(); ++i) {
        const auto &[centre, radius] = f.clusters[i];
        paintCluster(p, pal, centre * layout.pixelsPerDegree + layout.offset,
                     std::max(radius * layout.pixelsPerDegree, 6.0), 0xbeef + std::uint32_t(i));
    }

    // A small asterism drawn like the rest would be a blur: its stars (f.fine) get a smaller core and
    // halo, sized by the shortest line from each, and the lines between them are drawn over the halos.
    std::vector<double> core, shortest(stars.size(), std::numeric_limits<double>::max());
    for (const Line &line : f.lines) {
        const QPointF d = layout.stars[line.to] - layout.stars[line.from];
        const double length = std::hypot(d.x(), d.y());
        for (const int i : {line.from, line.to})
            shortest[i] = std::min(shortest[i], length);
    }
    const auto crowded = [&](int i) { return f.fine[i]; };
    for (size_t i = 0; i < stars.size(); ++i) {
        const double r = starRadius(stars[i].magnitude);
        core.push_back(crowded(int(i)) ? std::min(r, std::max(1.2, shortest[i] * 0.2)) : r);
    }

    // Lines stop short of the stars, as on a printed chart; the lines that carry the shape are the
    // brighter ones.
    const auto drawLine = [&](const Line &line) {
        const auto &[a, b, faint, bend, arrowHead, bold] = line;
        p.setPen(QPen(withAlpha(pal.line, faint ? 105 : (bold ? 235 : 200)),
                      faint ? 0.75 : (bold ? 1.8 : 1.2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF from = layout.stars[a], to = layout.stars[b];
        const QPointF d = to - from;
        const double length = std::hypot(d.x(), d.y());
        // A short line stops less short, down to just clear of the stars, so that a small asterism
        // keeps its lines. An arrow runs right up to the star that is its point.
        const double coreA = core[a], coreB = core[b];
        const double spare = std::clamp((length - coreA - coreB - 2 * kLineClosest - kLineShortest) / 2, 0.0,
                                        kLineGap - kLineClosest);
        const double gapA = coreA + kLineClosest + spare;
        const double gapB = arrowHead ? coreB : coreB + kLineClosest + spare;
        if (length <= gapA + gapB + 1)
            return;
        const QPointF unit = d / length;
        if (arrowHead) {
            // Two barbs behind the point.
            const QPointF tip = to - unit * gapB, normal(-unit.y(), unit.x());
            const double barb = 6;
            p.drawLine(tip, tip - unit * barb * 0.9 + normal * barb * 0.5);
            p.drawLine(tip, tip - unit * barb * 0.9 - normal * barb * 0.5);
        }
        if (bend == 0) {
            p.drawLine(from + unit * gapA, to - unit * gapB);
            return;
        }
        // An arc, cut short of both stars like the straight lines.
        QPolygonF arc;
        for (const QPointF &at : linePath(from, to, bend)) {
            const QPointF ra = at - from, rb = at - to;
            if (std::hypot(ra.x(), ra.y()) > gapA && std::hypot(rb.x(), rb.y()) > gapB)
                arc << at;
        }
        p.drawPolyline(arc);
    };
    const auto overHalos = [&](const Line &line) { return crowded(line.from) && crowded(line.to); };
    for (const Line &line : f.lines)
        if (!overHalos(line))
            drawLine(line);

    p.setPen(Qt::NoPen);
    for (size_t i = 0; i < stars.size(); ++i) {
        const QPointF at = layout.stars[i];
        const double r = starRadius(stars[i].magnitude);
        // A crowded star's halo reaches a third of the way to its neighbour and is fainter.
        const double g = crowded(int(i)) ? std::min(r * 3.6 + 2, shortest[i] / 3) : r * 3.6 + 2;
        QRadialGradient halo(at, g);
        halo.setColorAt(0, withAlpha(pal.starGlow, crowded(int(i)) ? 110 : 150));
        halo.setColorAt(0.35, withAlpha(pal.starGlow, 50));
        halo.setColorAt(1, withAlpha(pal.starGlow, 0));
        p.setBrush(halo);
        p.drawEllipse(at, g, g);
    }
    for (const Line &line : f.lines)
        if (overHalos(line))
            drawLine(line);
    p.setPen(Qt::NoPen);
    for (size_t i = 0; i < stars.size(); ++i) {
        const QPointF at = layout.stars[i];
        const double r = core[i];
        // The brightest stars get a faint four-point sparkle.
        if (stars[i].magnitude < 2.2) {
            const double arm = r * 3.4;
            for (const QPointF dir : {QPointF(1, 0), QPointF(0, 1)}) {
                QLinearGradient ray(at - dir * arm, at + dir * arm);
                ray.setColorAt(0, withAlpha(pal.star, 0));
                ray.setColorAt(0.5, withAlpha(pal.star, 170));
                ray.setColorAt(1, withAlpha(pal.star, 0));
                p.setPen(QPen(QBrush(ray), 0.9));
                p.drawLine(at - dir * arm, at + dir * arm);
            }
            p.setPen(Qt::NoPen);
        }
        QRadialGradient glow(at, r);
        glow.setColorAt(0, QColor(255, 255, 255));
        glow.setColorAt(0.55, pal.star);
        glow.setColorAt(1, withAlpha(pal.star, 150));
        p.setBrush(glow);
        p.drawEllipse(at, r, r);
    }
}

QPainterPath glyphPath(const Sign &sign, const Fonts &fonts)
{
    const QRawFont raw(fonts.latinFile, 64);
    if (!raw.isValid())
        throw Failure(QStringLiteral("cannot read font %1").arg(fonts.latinFile));
    const QString text = QString::fromUcs4(&sign.glyph, 1);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    if (glyphs.size() != 1 || glyphs[0] == 0)
        throw Failure(QStringLiteral("%1 has no glyph for U+%2")
                          .arg(fonts.latinFile)
                          .arg(std::uint32_t(sign.glyph), 4, 16, QLatin1Char('0')));
    return raw.pathForGlyph(glyphs[0]);
}

void paintMedallion(QPainter &p, const Sign &sign, const Fonts &fonts, const Palette &pal)
{
    const QPointF centre = kMedallion;
    QRadialGradient disc(centre, kMedallionRadius);
    disc.setColorAt(0, pal.skyGlow.darker(180));
    disc.setColorAt(1, pal.skyTop);
    p.setBrush(disc);
    p.setPen(QPen(withAlpha(pal.ornament, 190), 1.0));
    p.drawEllipse(centre, kMedallionRadius - 0.5, kMedallionRadius - 0.5);
    p.setPen(QPen(withAlpha(pal.ornament, 70), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, kMedallionRadius - 3, kMedallionRadius - 3);

    // The glyph, scaled to fit a 19 px square in the middle.
    QPainterPath glyph = glyphPath(sign, fonts);
    const QRectF ink = glyph.boundingRect();
    const double box = 19;
    const double scale = box / std::max(ink.width(), ink.height());
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    t.translate(-ink.center().x(), -ink.center().y());
    glyph = t.map(glyph);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(pal.glyphDeep, 60), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glyph);
    const QRectF g = glyph.boundingRect();
    QLinearGradient fill(g.topLeft(), g.bottomRight());
    fill.setColorAt(0, pal.glyphLight);
    fill.setColorAt(1, pal.glyphDeep.lighter(115));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(glyph);
}

QPainterPath eightPointedStar(QPointF centre, double outer)
{
    // Two squares, one turned by 45 degrees: the inner corners lie where their sides cross.
    const double inner = outer * std::cos(std::numbers::pi / 4) / std::cos(std::numbers::pi / 8);
    QPainterPath star;
    for (int i = 0; i < 16; ++i) {
        const double r = i % 2 ? inner : outer;
        const double angle = i * std::numbers::pi / 8;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * r;
        if (i == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    return star;
}

// A band of eight-pointed stars between two fine rules, their points meeting so that small crosses
// show between them, broken at the bottom for the medallion.
void paintBorder(QPainter &p, const Palette &pal)
{
    const double middle = (kFrameInset + kBandInset) / 2;
    const double outer = (kBandInset - kFrameInset) / 2 - 0.6;
    QPainterPath band;
    band.addRoundedRect(QRectF(kFrameInset, kFrameInset, kSize - 2 * kFrameInset, kSize - 2 * kFrameInset), 3,
                        3);
    band.addRect(QRectF(kBandInset, kBandInset, kSize - 2 * kBandInset, kSize - 2 * kBandInset));
    p.fillPath(band, withAlpha(pal.skyTop, 150));

    std::vector<QPointF> centres;
    const double length = kSize - 2 * middle;
    const int steps = int(std::round(length / (2 * outer)));
    for (int i = 0; i < steps; ++i) {
        const double along = middle + length * i / steps;
        centres.push_back({along, middle});                 // top, left to right
        centres.push_back({kSize - middle, along});         // right, down
        centres.push_back({kSize - along, kSize - middle}); // bottom, right to left
        centres.push_back({middle, kSize - along});         // left, up
    }
    QPainterPath stars;
    for (const QPointF &c : centres) {
        const QPointF d = c - kMedallion;
        if (std::hypot(d.x(), d.y()) < kMedallionRadius + outer + 1)
            continue;
        stars.addPath(eightPointedStar(c, outer));
    }
    stars.setFillRule(Qt::WindingFill);
    p.setPen(QPen(withAlpha(pal.ornament, 125), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(withAlpha(pal.ornament, 22));
    p.drawPath(stars);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(pal.ornament, 120));
    for (const QPointF &c : centres) {
        const QPointF d = c - kMedallion;
        if (std::hypot(d.x(), d.y()) >= kMedallionRadius + outer + 1)
            p.drawEllipse(c, 0.55, 0.55);
    }

    p.setPen(QPen(withAlpha(pal.ornament, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(kFrameInset, kFrameInset, kSize - 2 * kFrameInset, kSize - 2 * kFrameInset), 3,
                      3);
    p.drawRect(QRectF(kBandInset, kBandInset, kSize - 2 * kBandInset, kSize - 2 * kBandInset));
}

} // namespace

QImage renderArtwork(const Sign &sign, const Fonts &fonts, int density)
{
    const Palette pal = paletteFor(sign.element);
    const Figure figure = projectFigure(sign);
    const Layout layout = placeFigure(sign, figure);

    QImage image(kArtworkSize * density, kArtworkSize * density, QImage::Format_RGB32);
    image.fill(pal.skyTop);
    QPainter p(&image);
    p.scale(density, density);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    std::uint32_t seed = 0x5a4a0000u;
    for (const char *c = sign.key; *c; ++c)
        seed = seed * 31 + std::uint8_t(*c);
    paintSky(p, pal, layout, seed);
    paintFigure(p, sign, pal, figure, layout);
    paintBorder(p, pal);
    paintMedallion(p, sign, fonts, pal);
    p.end();
    return image;
}

} // namespace picgen
