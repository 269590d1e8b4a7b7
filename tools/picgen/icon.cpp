// The program icon: a golden crescent and an eight-pointed star on a night-sky disc. Each size is
// drawn on its own so that the small ones stay sharp rather than being shrunk from the large one.
#include "picgen.h"

#include <QPainter>
#include <QPainterPath>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace picgen {
namespace {

const QColor kSkyCentre(44, 52, 118);
const QColor kSkyEdge(12, 14, 40);
const QColor kGoldLight(255, 228, 140);
const QColor kGoldDeep(226, 150, 46);
const QColor kRim(214, 168, 84);

// Geometry as fractions of the icon size.
const QPointF kMoonCentre(0.42, 0.5);
constexpr double kMoonRadius = 0.28;
const QPointF kBiteCentre(0.535, 0.43);
constexpr double kBiteRadius = 0.235;
const QPointF kStarCentre(0.68, 0.42);

QPainterPath eightPointedStar(QPointF centre, double outer, double inner)
{
    QPainterPath star;
    for (int i = 0; i < 16; ++i) {
        const double r = i % 2 ? inner : outer;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 8;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * r;
        if (i == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    return star;
}

} // namespace

QImage renderIcon(int size)
{
    const double s = size;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The rim is a whole number of pixels wide so its edges land on the pixel grid.
    const double rim = std::max(1.0, std::round(s / 40));
    const QPointF centre(s / 2, s / 2);
    const double radius = s / 2 - rim / 2;

    QRadialGradient sky(QPointF(s * 0.44, s * 0.40), s * 0.62);
    sky.setColorAt(0, kSkyCentre);
    sky.setColorAt(1, kSkyEdge);
    p.setBrush(sky);
    p.setPen(QPen(kRim, rim));
    p.drawEllipse(centre, radius, radius);

    // Faint stars only where there is room for them to read as stars rather than noise.
    if (size >= 64) {
        Random random(0x1c0u + std::uint32_t(size));
        p.setPen(Qt::NoPen);
        const double inner = radius - rim - s * 0.04;
        for (int placed = 0, tries = 0; placed < size / 6 && tries < 1000; ++tries) {
            const QPointF at(random.between(0, s), random.between(0, s));
            const QPointF d = at - centre;
            if (std::hypot(d.x(), d.y()) > inner)
                continue;
            // Keep clear of the lit part of the crescent and of the star; the dark bite may have stars.
            const QPointF m = at - kMoonCentre * s, b = at - kBiteCentre * s, st = at - kStarCentre * s;
            const bool nearMoon = std::hypot(m.x(), m.y()) < (kMoonRadius + 0.04) * s &&
                                  std::hypot(b.x(), b.y()) > (kBiteRadius - 0.04) * s;
            if (nearMoon || std::hypot(st.x(), st.y()) < s * 0.2)
                continue;
            const double r = s * (0.005 + 0.008 * random.next());
            p.setBrush(QColor(230, 232, 255, int(110 + 120 * random.next())));
            p.drawEllipse(at, r, r);
            ++placed;
        }
    }

    QPainterPath moon;
    moon.addEllipse(kMoonCentre * s, kMoonRadius * s, kMoonRadius * s);
    QPainterPath bite;
    bite.addEllipse(kBiteCentre * s, kBiteRadius * s, kBiteRadius * s);
    moon = moon.subtracted(bite);
    QLinearGradient gold(QPointF(s * 0.2, s * 0.2), QPointF(s * 0.6, s * 0.85));
    gold.setColorAt(0, kGoldLight);
    gold.setColorAt(1, kGoldDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(moon);

    const QPointF starAt = kStarCentre * s;
    const double outer = s * (size <= 32 ? 0.16 : 0.14);
    QRadialGradient glow(starAt, outer * 1.9);
    glow.setColorAt(0, QColor(255, 236, 170, 110));
    glow.setColorAt(1, QColor(255, 236, 170, 0));
    p.setBrush(glow);
    p.drawEllipse(starAt, outer * 1.9, outer * 1.9);
    p.setBrush(gold);
    p.drawPath(eightPointedStar(starAt, outer, outer * 0.5));
    p.end();
    return image;
}

} // namespace picgen
