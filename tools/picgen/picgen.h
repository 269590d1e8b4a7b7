// Shared declarations of the picture generator (tools/picgen).
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace picgen {

// Any failure that should stop the run with a message; main() prints it and exits with status 1.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString &message) : std::runtime_error(message.toStdString()) {}
};

enum class Element { Fire, Earth, Air, Water };

// One star of a constellation figure, in equatorial coordinates (J2000).
struct Star {
    const char *name;
    double raHours;
    double decDegrees;
    double magnitude;
};

// A star cluster shown as a soft patch instead of a single dot (e.g. the Beehive in Cancer).
struct Cluster {
    double raHours;
    double decDegrees;
    double radiusDegrees;
};

struct Constellation {
    std::vector<Star> stars;
    std::vector<std::pair<const char *, const char *>> lines; // stick figure, by star name
    std::vector<Cluster> clusters;
};

struct Sign {
    const char *key;     // lower-case western name; the pictures are <key>.jpg
    const char *name;    // English name for the artwork caption
    QString arabicName;  // name in Arabic script, logical order
    char32_t glyph;      // U+2648 .. U+2653
    Element element;
    QSize arabicSize;    // exact size of the Arabic name picture
    Constellation constellation;
};

// The twelve signs, Aries to Pisces.
const std::vector<Sign> &signs();

// Font files and the family names QFontDatabase registered them under.
struct Fonts {
    QString arabicFile;   // Amiri
    QString arabicFamily;
    QString latinFile;    // DejaVu Sans: zodiac glyphs and captions
    QString latinFamily;
};

// Colours of the night-sky artworks for one element.
struct Palette {
    QColor skyTop, skyBottom, skyGlow; // background gradient and the soft light behind the figure
    QColor faintStar;                  // the scattered background stars
    QColor line;                       // stick-figure lines
    QColor star, starGlow;             // figure stars: core and halo
    QColor glyphLight, glyphDeep;      // gradient of the sign glyph
    QColor caption;                    // English name and frame
};
Palette paletteFor(Element element);

// Window background and text colour of the result window the Arabic names are shown in.
inline const QColor kCream(254, 248, 234);
inline const QColor kBrown(86, 38, 22);

inline constexpr int kArtworkSize = 200;
inline constexpr int kIconSizes[] = {32, 48, 64, 128, 256};

QImage renderArtwork(const Sign &sign, const Fonts &fonts);
QImage renderArabicName(const Sign &sign, const Fonts &fonts);
QImage renderIcon(int size);

// Baseline JPEG with full colour resolution (jpeg.cpp).
QByteArray encodeJpeg(const QImage &image, int quality);

struct SheetEntry {
    QString label;
    QImage image;
};
// Everything on one page: artworks, Arabic names at 100 % and 4x, icons on light and dark ground.
QImage renderContactSheet(const std::vector<SheetEntry> &artworks, const std::vector<SheetEntry> &arabic,
                          const std::vector<SheetEntry> &icons, const Fonts &fonts);

// Small deterministic helpers (drawing.cpp).

// Uniform numbers from a fixed seed; the same sequence on every machine and compiler.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    double next(); // [0, 1)
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint32_t state_;
};

// Radius in pixels of a figure star's core for its visual magnitude.
double starRadius(double magnitude);

QColor withAlpha(QColor colour, int alpha);

} // namespace picgen
