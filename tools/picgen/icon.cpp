// The program icon: a brass astrolabe, the instrument of the old astronomers who named the stars:
// the suspension ring and throne on top, the rim with its degree marks, the night-blue plate, the
// rete's eccentric ecliptic ring with a few star pointers, and the rule across it. Each size is drawn
// on its own, with less detail as it gets smaller, so that the small ones stay sharp rather than
// being shrunk from the large one.
#include "picgen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <tuple>

namespace picgen {
namespace {

const QColor kBrassLight(255, 226, 138);
const QColor kBrassDeep(196, 128, 38);
const QColor kBrassEdge(110, 66, 16);
const QColor kPlateCentre(40, 50, 112);
const QColor kPlateEdge(14, 16, 44);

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

} // namespace

QImage renderIcon(int size, int density)
{
    const double s = size;
    QImage image(size * density, size * density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(density, density);

    const bool small = size < 64;
    const double edge = pixels(s / 40, density); // dark outline around the brass

    // Geometry: the disc stands on the bottom edge, the ring touches the top one, the throne joins them.
    const double discRadius = std::round(s * 0.39 * density) / density;
    const QPointF centre(s / 2, s - discRadius - edge);
    const double rimWidth = pixels(s * (small ? 0.10 : 0.085), density);
    const double plateRadius = discRadius - rimWidth;

    QLinearGradient brass(QPointF(s * 0.2, s * 0.1), QPointF(s * 0.8, s * 0.95));
    brass.setColorAt(0, kBrassLight);
    brass.setColorAt(1, kBrassDeep);
    const QPen outline(kBrassEdge, edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Ring and throne, one outline with the disc so that no seam shows between them.
    const double ringRadius = s * (small ? 0.085 : 0.07);
    const double ringWidth = pixels(s * (small ? 0.05 : 0.035), density);
    const QPointF ringCentre(s / 2, ringRadius + ringWidth / 2 + edge);
    QPainterPath body;
    body.addEllipse(centre, discRadius, discRadius);
    QPainterPath throne;
    const double throneTop = ringCentre.y() + ringRadius * 0.3;
    const double half = s * (small ? 0.15 : 0.13);
    throne.moveTo(s / 2 - half, centre.y() - discRadius * 0.8);
    throne.cubicTo(QPointF(s / 2 - half * 0.9, throneTop + s * 0.04), QPointF(s / 2 - half * 0.45, throneTop),
                   QPointF(s / 2, throneTop));
    throne.cubicTo(QPointF(s / 2 + half * 0.45, throneTop), QPointF(s / 2 + half * 0.9, throneTop + s * 0.04),
                   QPointF(s / 2 + half, centre.y() - discRadius * 0.8));
    throne.closeSubpath();
    body = body.united(throne);

    p.setPen(QPen(kBrassEdge, ringWidth + 2 * edge));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ringCentre, ringRadius, ringRadius);
    p.setPen(QPen(QBrush(brass), ringWidth));
    p.drawEllipse(ringCentre, ringRadius, ringRadius);

    p.setPen(outline);
    p.setBrush(brass);
    p.drawPath(body);
    if (!small) {
        // A pierced hole in the throne, as on the real instrument.
        p.setBrush(kBrassEdge);
        p.setPen(Qt::NoPen);
        const double hole = s * 0.022;
        p.drawEllipse(QPointF(s / 2, (throneTop + centre.y() - discRadius) / 2), hole, hole);
    }

    // Degree marks on the rim: every 10 degrees, longer every 30; only the 30s when small.
    p.setPen(QPen(kBrassEdge, pixels(s / (small ? 48 : 128), density), Qt::SolidLine, Qt::FlatCap));
    for (int degrees = 0; degrees < 360; degrees += small ? 30 : (size >= 128 ? 5 : 10)) {
        const double length =
            degrees % 30 == 0 ? rimWidth * 0.75 : (degrees % 10 == 0 ? rimWidth * 0.5 : rimWidth * 0.3);
        p.drawLine(polar(centre, plateRadius, degrees), polar(centre, plateRadius + length, degrees));
    }

    // The plate.
    QRadialGradient plate(centre - QPointF(s * 0.06, s * 0.08), plateRadius * 1.3);
    plate.setColorAt(0, kPlateCentre);
    plate.setColorAt(1, kPlateEdge);
    p.setBrush(plate);
    p.setPen(QPen(kBrassEdge, edge));
    p.drawEllipse(centre, plateRadius, plateRadius);

    // Engraved lines on the plate: horizon and meridian, and at larger sizes the circles of altitude.
    p.setBrush(Qt::NoBrush);
    const QColor engraving(150, 170, 230, small ? 110 : 90);
    p.setPen(QPen(engraving, pixels(s / 128, density)));
    if (!small) {
        p.drawLine(QPointF(centre.x() - plateRadius, centre.y()),
                   QPointF(centre.x() + plateRadius, centre.y()));
        p.drawLine(QPointF(centre.x(), centre.y() - plateRadius),
                   QPointF(centre.x(), centre.y() + plateRadius));
        for (const double f : {0.28, 0.5, 0.72})
            p.drawEllipse(QPointF(centre.x(), centre.y() - plateRadius * f * 0.35),
                          plateRadius * (1 - f * 0.55), plateRadius * (1 - f * 0.55) * 0.9);
    }

    // The rete: the eccentric ecliptic ring and star pointers, in brass.
    const double ring = pixels(s * (small ? 0.045 : 0.028), density);
    const QPointF eclipticCentre = centre + QPointF(0, -plateRadius * 0.32);
    const double eclipticRadius = plateRadius * 0.62;
    p.setPen(QPen(QBrush(brass), ring));
    p.drawEllipse(eclipticCentre, eclipticRadius, eclipticRadius);
    if (!small) {
        p.setPen(QPen(QBrush(brass), ring * 0.7));
        p.drawEllipse(centre, plateRadius * 0.92, plateRadius * 0.92);
    }
    if (size >= 128) {
        // Star pointers: slim blades from the rete's rings, their tips marking bright stars.
        p.setPen(Qt::NoPen);
        p.setBrush(brass);
        for (const auto &[angle, from, to] : {std::tuple{200.0, 0.92, 0.7},
                                              {320.0, 0.92, 0.72},
                                              {20.0, 0.92, 0.74},
                                              {110.0, 0.92, 0.7},
                                              {250.0, 0.3, 0.12}}) {
            const QPointF base = polar(centre, plateRadius * from, angle);
            const QPointF tip = polar(centre, plateRadius * to, angle + 8);
            const QPointF d = tip - base;
            const QPointF side = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y()) * (s * 0.014);
            QPainterPath blade;
            blade.moveTo(base + side);
            blade.quadTo(base + d * 0.55 + side * 0.9, tip);
            blade.quadTo(base + d * 0.55 - side * 0.9, base - side);
            blade.closeSubpath();
            p.drawPath(blade);
        }
    }

    // The rule across the plate, and the pin through the middle.
    const double ruleAngle = -35;
    const double ruleWidth = s * (small ? 0.085 : 0.06);
    const QPointF along = polar(QPointF(0, 0), plateRadius * 0.97, ruleAngle);
    const QPointF across = polar(QPointF(0, 0), ruleWidth / 2, ruleAngle + 90);
    QPainterPath rule;
    rule.moveTo(centre - along + across * 0.45);
    rule.lineTo(centre - across);
    rule.lineTo(centre + along + across * 0.45);
    rule.lineTo(centre + along - across * 0.45);
    rule.lineTo(centre + across);
    rule.lineTo(centre - along - across * 0.45);
    rule.closeSubpath();
    p.setPen(QPen(kBrassEdge, edge * (small ? 0.8 : 0.7)));
    p.setBrush(brass);
    p.drawPath(rule);
    const double pin = s * (small ? 0.07 : 0.045);
    p.drawEllipse(centre, pin, pin);
    p.end();
    image.setDevicePixelRatio(1); // the files carry pixels only; the program sets the ratio
    return image;
}

} // namespace picgen
