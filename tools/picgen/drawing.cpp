// Colours and small helpers shared by the artworks, the icon and the contact sheet.
#include "picgen.h"

#include <algorithm>

namespace picgen {

double Random::next()
{
    // xorshift32: tiny, and the same numbers everywhere (unlike the standard distributions).
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 4294967296.0;
}

double starRadius(double magnitude)
{
    return std::clamp(0.95 + (4.9 - magnitude) * 0.62, 0.95, 3.6);
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

Palette paletteFor(Element element)
{
    switch (element) {
    case Element::Fire: // deep ember night, gold stars, orange figure
        return {
            QColor(22, 8, 16),    QColor(66, 20, 14),    QColor(140, 46, 22),  QColor(255, 214, 190),
            QColor(255, 150, 80), QColor(255, 244, 222), QColor(255, 150, 60), QColor(255, 226, 150),
            QColor(226, 118, 40), QColor(248, 190, 120),
        };
    case Element::Earth: // forest night, ochre figure, pale moss glow
        return {
            QColor(8, 18, 14),    QColor(30, 44, 22),    QColor(82, 100, 44),   QColor(226, 232, 200),
            QColor(214, 176, 92), QColor(250, 246, 224), QColor(186, 206, 120), QColor(238, 214, 140),
            QColor(168, 128, 52), QColor(214, 190, 128),
        };
    case Element::Air: // lavender dusk, pale yellow figure, sky-blue glow
        return {
            QColor(18, 18, 48),    QColor(62, 54, 106),   QColor(128, 116, 190), QColor(232, 228, 255),
            QColor(246, 232, 160), QColor(255, 253, 240), QColor(176, 200, 255), QColor(250, 244, 214),
            QColor(188, 170, 240), QColor(226, 218, 250),
        };
    case Element::Water: // deep sea night, teal figure, aqua glow
        return {
            QColor(4, 14, 34),    QColor(8, 54, 72),     QColor(20, 110, 130), QColor(210, 236, 255),
            QColor(90, 206, 214), QColor(236, 252, 255), QColor(96, 190, 255), QColor(196, 246, 250),
            QColor(56, 170, 200), QColor(150, 214, 226),
        };
    }
    throw Failure(QStringLiteral("unknown element"));
}

} // namespace picgen
