// The program icon: a brass astrolabe, the instrument of the old astronomers who named the stars.
//
// What tells it from a coin, a watch or a planet: the suspension ring on a broad throne above the disc,
// the dark plate, over the plate the rete, brass lace of an outer ring, the ecliptic ring set off the
// centre and pointers to bright stars, and over the rete the rule, a sighting bar with a vane standing
// at each end. Each size is drawn on its own, with less detail as it gets smaller, so that the small
// ones stay sharp rather than being shrunk from the large one:
// - 64 pixels and up: degree marks on the rim, the lines engraved on the plate, the rete's outer ring
//   and five star pointers, and the rule; at 64 only the coarsest marks and lines;
// - 32 and 48: drawn bold, ring, throne, rim, plate, the ecliptic ring alone and the rule, nothing
//   finer: notches on the rim made a compass of it, and pointers between the arcs a pinwheel. The disc
//   is smaller, so that the throne shows above it as a mount, and the rule stays clear of the rim and
//   crosses the ecliptic ring near its edge. At 100 % the rule is set on whole pixels, or its slant
//   would smear into a grey staircase;
// - 16: drawn pixel by pixel: ring, rim, plate and the ecliptic ring; a rule across its eight pixels
//   of plate would cut the ring to pieces (the doubled drawing is a bold one without the rule).
#include "picgen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

namespace picgen {
namespace {

const QColor kBrassLight(255, 226, 138);
const QColor kBrass(232, 178, 80);
const QColor kBrassDeep(196, 128, 38);
const QColor kBrassEdge(110, 66, 16);
const QColor kPlateCentre(40, 50, 112);
const QColor kPlateEdge(14, 16, 44);
const QColor kEngraving(150, 170, 230);

// The rule's slant, in degrees clockwise from the east-west line.
constexpr double kRuleAngle = -50;
// In the bold icons flatter, across the ecliptic ring's lower side far from its centre: at the other
// slant ring and bar read as a slashed O.
constexpr double kBoldRuleAngle = -45; // an even staircase of whole pixels

// The 16-pixel icon, one letter a pixel: k outline, l b d light, middle and deep brass, q and p the
// plate lit and in shadow, r the rete's brass on the plate. A round disc under a small ring; the
// ecliptic ring well off the centre, against the rim at the upper left, or it reads as a gem in a
// setting or a target.
constexpr const char *kSixteen[] = {
    "......kkkk......", //
    ".....kl..dk.....", //
    ".....kb..dk.....", //
    "......kbdk......", //
    "......kkkk......", //
    "....kklbbbkk....", //
    "...klbrrqqbdk...", //
    "...kbrqqrqpdk...", //
    "..klrqqqqrppdk..", //
    "..kbrqqqqrppdk..", //
    "..kbqrqqrpppdk..", //
    "..kbqqrrppppdk..", //
    "...kbqpppppdk...", //
    "...kddppppddk...", //
    "....kkddddkk....", //
    "......kkkk......", //
};

QImage sixteen()
{
    const std::map<char, QColor> colours = {
        {'k', kBrassEdge}, {'l', kBrassLight},          {'b', kBrass}, {'d', kBrassDeep}, {'q', kPlateCentre},
        {'p', kPlateEdge}, {'r', QColor(226, 170, 70)},
    };
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const auto colour = colours.find(kSixteen[y][x]);
            if (colour != colours.end())
                image.setPixelColor(x, y, colour->second);
        }
    return image;
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

QPointF polar(QPointF centre, double radius, double degrees)
{
    return centre + QPointF(std::cos(radians(degrees)), std::sin(radians(degrees))) * radius;
}

// Snaps a length to whole device pixels (at least one), so strokes land on the pixel grid.
double pixels(double length, int density)
{
    return std::max(1.0, std::round(length * density)) / density;
}

// A slim brass blade from `base` to its point at `tip`, as the rete's star pointers are cut.
QPainterPath blade(QPointF base, QPointF tip, double halfWidth)
{
    const QPointF d = tip - base;
    const QPointF side = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y()) * halfWidth;
    QPainterPath path;
    path.moveTo(base + side);
    path.quadTo(base + d * 0.55 + side * 0.9, tip);
    path.quadTo(base + d * 0.55 - side * 0.9, base - side);
    path.closeSubpath();
    return path;
}

// The rule as a sighting bar (alidade): a straight bar through the centre, square at both ends, with a
// vane standing across it near each end, which seen from the front is a short crossbar. Nothing about
// it is pointed and no pin marks its middle, so it cannot pass for a compass needle.
struct Alidade {
    double halfLength, halfWidth; // of the bar
    double vaneFrom, vaneTo;      // where each vane stands, from the centre
    double vaneHalfWidth;
};

QPainterPath alidade(QPointF centre, double degrees, const Alidade &a)
{
    QPainterPath shape;
    shape.addRect(QRectF(-a.halfLength, -a.halfWidth, 2 * a.halfLength, 2 * a.halfWidth));
    for (const double from : {a.vaneFrom, -a.vaneTo}) {
        QPainterPath vane;
        vane.addRect(QRectF(from, -a.vaneHalfWidth, a.vaneTo - a.vaneFrom, 2 * a.vaneHalfWidth));
        shape = shape.united(vane);
    }
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    return t.map(shape.simplified());
}

// Fills `path` (in pixels) with hard edges: a pixel the shape covers at least half of in `solid`, one
// it covers a third of in `partial`, any other not at all.
void fillOnPixels(QImage &image, const QPainterPath &path, const QColor &solid, const QColor &partial)
{
    QImage coverage(image.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    QPainter p(&coverage);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, Qt::black);
    p.end();
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = coverage.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] >= 128)
                image.setPixelColor(x, y, solid);
            else if (line[x] >= 85)
                image.setPixelColor(x, y, partial);
        }
    }
}

} // namespace

QImage renderIcon(int size, int density)
{
    if (size == 16 && density == 1)
        return sixteen();
    const bool tiny = size < 24;
    const bool bold = size < 64;
    const bool withRule = !tiny;

    const double s = size;
    QImage image(size * density, size * density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(density, density);
    const double edge = pixels(s / 40, density); // dark outline around the brass

    // Geometry: the disc stands on the bottom edge, the ring touches the top one, the throne joins them.
    // The bold icons have a smaller disc, so that the throne shows above it as a mount of its own, a
    // lobe with a pierced hole, rather than a neck: with a neck it passed for a locket.
    const double discRadius = std::round(s * (tiny ? 0.375 : bold ? 0.34 : 0.39) * density) / density;
    const QPointF centre(s / 2, s - discRadius - edge);
    const double rimWidth = pixels(s * (tiny ? 0.125 : bold ? 0.075 : 0.085), density);
    const double plateRadius = discRadius - rimWidth;

    QLinearGradient brass(QPointF(s * 0.2, s * 0.1), QPointF(s * 0.8, s * 0.95));
    brass.setColorAt(0, kBrassLight);
    brass.setColorAt(1, kBrassDeep);
    const QPen outline(kBrassEdge, edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Ring and throne; below 32 pixels one outline with the disc, so that no seam shows between them.
    const double ringRadius = s * (tiny ? 0.125 : bold ? 0.095 : 0.07);
    const double ringWidth = pixels(s * (tiny ? 0.0625 : bold ? 0.055 : 0.035), density);
    const QPointF ringCentre(s / 2, ringRadius + ringWidth / 2 + edge);
    const bool lobed = bold && !tiny;
    const double throneTop = ringCentre.y() + ringRadius * (lobed ? 0.9 : bold ? 0.4 : 0.3);
    const double half = s * (lobed ? 0.22 : bold ? 0.19 : 0.2);
    const double foot = centre.y() - discRadius * (lobed ? 0.6 : bold ? 0.55 : 0.65);
    const double lobe = s * 0.13;
    const double lobeY = centre.y() - discRadius - lobe * 0.2;
    QPainterPath throne;
    if (lobed) {
        // A round lobe on the top of the disc, flaring out at its foot into the rim.
        const double side = s * 0.3;
        const double footY = centre.y() - std::sqrt(discRadius * discRadius - side * side) + edge;
        throne.moveTo(s / 2 - side, footY);
        throne.cubicTo(QPointF(s / 2 - side + (side - lobe) * 0.6, footY),
                       QPointF(s / 2 - lobe, lobeY + (footY - lobeY) * 0.5), QPointF(s / 2 - lobe, lobeY));
        throne.arcTo(QRectF(s / 2 - lobe, lobeY - lobe * 0.55, 2 * lobe, 1.1 * lobe), 180, -180);
        throne.cubicTo(QPointF(s / 2 + lobe, lobeY + (footY - lobeY) * 0.5),
                       QPointF(s / 2 + side - (side - lobe) * 0.6, footY), QPointF(s / 2 + side, footY));
        throne.lineTo(s / 2, centre.y());
    } else {
        throne.moveTo(s / 2 - half, foot);
        throne.cubicTo(QPointF(s / 2 - half * 0.9, throneTop + s * 0.04),
                       QPointF(s / 2 - half * 0.45, throneTop), QPointF(s / 2, throneTop));
        throne.cubicTo(QPointF(s / 2 + half * 0.45, throneTop),
                       QPointF(s / 2 + half * 0.9, throneTop + s * 0.04), QPointF(s / 2 + half, foot));
    }
    throne.closeSubpath();
    QPainterPath body;
    body.addEllipse(centre, discRadius, discRadius);
    body = body.united(throne);

    p.setPen(QPen(kBrassEdge, ringWidth + 2 * edge));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ringCentre, ringRadius, ringRadius);
    p.setPen(QPen(QBrush(brass), ringWidth));
    p.drawEllipse(ringCentre, ringRadius, ringRadius);

    p.setPen(outline);
    p.setBrush(brass);
    if (lobed) {
        // The disc in front of the throne, its outline across the throne's foot.
        p.drawPath(throne);
        QPainterPath disc;
        disc.addEllipse(centre, discRadius, discRadius);
        p.drawPath(disc);
    } else {
        p.drawPath(body);
    }
    if (!bold) {
        // A pierced hole in the throne, as on the real instrument.
        p.setBrush(kBrassEdge);
        p.setPen(Qt::NoPen);
        const double hole = s * 0.022;
        p.drawEllipse(QPointF(s / 2, (throneTop + centre.y() - discRadius) / 2), hole, hole);

        // Degree marks on the rim: from 128 pixels every 5 degrees, longer every 10 and 30; at 64 only
        // every 30, as finer ones are a grey fringe at 100 %.
        p.setPen(QPen(kBrassEdge, pixels(s / 128, density), Qt::SolidLine, Qt::FlatCap));
        for (int degrees = 0; degrees < 360; degrees += size >= 128 ? 5 : 30) {
            const double length =
                degrees % 30 == 0 ? rimWidth * 0.75 : (degrees % 10 == 0 ? rimWidth * 0.5 : rimWidth * 0.3);
            p.drawLine(polar(centre, plateRadius, degrees), polar(centre, plateRadius + length, degrees));
        }
    }

    // The plate.
    QRadialGradient plate(centre - QPointF(s * 0.06, s * 0.08), plateRadius * 1.3);
    plate.setColorAt(0, kPlateCentre);
    plate.setColorAt(1, kPlateEdge);
    p.setBrush(plate);
    p.setPen(QPen(kBrassEdge, edge));
    p.drawEllipse(centre, plateRadius, plateRadius);

    // Engraved on the plate, from 64 pixels: the horizon and circles of altitude, crowding towards the
    // zenith, the meridian and the east-west line; at 64 only every other circle, or they run together.
    p.setBrush(Qt::NoBrush);
    if (!bold) {
        p.save();
        QPainterPath inside;
        inside.addEllipse(centre, plateRadius - edge / 2, plateRadius - edge / 2);
        p.setClipPath(inside);
        p.setPen(QPen(withAlpha(kEngraving, 90), pixels(s / 128, density)));
        for (const double f : {0.0, 0.28, 0.5, 0.72}) {
            if (size < 128 && (f == 0.28 || f == 0.72))
                continue;
            p.drawEllipse(QPointF(centre.x(), centre.y() - plateRadius * (0.25 + f * 0.35)),
                          plateRadius * (1.05 - f * 0.6), plateRadius * (1.05 - f * 0.6) * 0.8);
        }
        p.drawLine(QPointF(centre.x() - plateRadius, centre.y()),
                   QPointF(centre.x() + plateRadius, centre.y()));
        p.drawLine(QPointF(centre.x(), centre.y() - plateRadius),
                   QPointF(centre.x(), centre.y() + plateRadius));
        p.restore();
    }

    // The rete: the ecliptic ring, set off the centre towards the upper left (turned that way, not
    // straight up, it makes no face); from 64 pixels also its outer ring and the star pointers.
    const double ring = pixels(s * (tiny ? 0.0625 : bold ? 0.085 : 0.028), density);
    const double ecliptic = plateRadius * (tiny ? 0.62 : bold ? 0.44 : 0.58);
    const QPointF eclipticCentre = polar(centre,
                                         plateRadius * (tiny   ? 0.35
                                                        : bold ? 0.38
                                                               : 0.36),
                                         tiny || bold ? -135 : -120);
    p.setPen(QPen(QBrush(brass), ring));
    p.drawEllipse(eclipticCentre, ecliptic, ecliptic);
    if (!bold) {
        const double outer = 0.92;
        p.setPen(QPen(QBrush(brass), ring * 0.7));
        p.drawEllipse(centre, plateRadius * outer, plateRadius * outer);

        p.setPen(Qt::NoPen);
        p.setBrush(brass);
        using Pointer = std::tuple<double, double, double>; // angle, from and to, in plate radii
        const std::vector<Pointer> pointers = {
            {200.0, outer, 0.7}, {270.0, outer, 0.72}, {20.0, outer, 0.74},
            {95.0, outer, 0.7},  {250.0, 0.3, 0.12},
        };
        for (const auto &[angle, from, to] : pointers)
            p.drawPath(blade(polar(centre, plateRadius * from, angle),
                             polar(centre, plateRadius * to, angle + 8), s * 0.014));
    }

    // The rule, over the rete, slanting across the ecliptic ring off its centre: through the centre,
    // ring and bar would make a "no entry" sign. The bold one is shorter, its vanes clear of the rim; at
    // 100 % it is set on whole pixels, where it crosses the ring with a dark line on either side to keep
    // the two apart.
    const Alidade a =
        bold ? Alidade{plateRadius * 0.74, s * 0.02, plateRadius * 0.58, plateRadius * 0.74, s * 0.075}
             : Alidade{plateRadius * 0.97, s * 0.018, plateRadius * 0.74, plateRadius * 0.84, s * 0.045};
    const double ruleAngle = bold ? kBoldRuleAngle : kRuleAngle;
    const QPainterPath rule = alidade(centre, ruleAngle, a);
    const bool onPixels = bold && density == 1;
    if (withRule && !onPixels) {
        p.setPen(QPen(kBrassEdge, bold ? edge : edge * 0.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(brass);
        p.drawPath(rule);
        if (size >= 128) {
            // The sight hole in each vane.
            p.setPen(Qt::NoPen);
            p.setBrush(kBrassEdge);
            const double hole = a.halfWidth * 0.7;
            for (const double degrees : {ruleAngle, ruleAngle + 180})
                p.drawEllipse(polar(centre, (a.vaneFrom + a.vaneTo) / 2, degrees), hole, hole);
        }
    }
    p.end();
    if (withRule && onPixels) {
        QPainterPathStroker around;
        around.setWidth(1.2 * edge);
        around.setJoinStyle(Qt::MiterJoin);
        QPainterPathStroker band;
        band.setWidth(ring);
        QPainterPath eclipticRing;
        eclipticRing.addEllipse(eclipticCentre, ecliptic, ecliptic);
        fillOnPixels(image, around.createStroke(rule).intersected(band.createStroke(eclipticRing)),
                     kBrassEdge, kBrassEdge);
        fillOnPixels(image, rule, kBrass, kBrassDeep);
    }
    image.setDevicePixelRatio(1); // the files carry pixels only; the program sets the ratio
    return image;
}

} // namespace picgen
