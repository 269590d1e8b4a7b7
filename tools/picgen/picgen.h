// Shared declarations of the picture generator (tools/picgen).
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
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
    std::vector<std::pair<const char *, const char *>> faintLines = {}; // limbs and outliers, lighter
    // Lines drawn as arcs: how far the arc's middle stands off the straight line, as a fraction of its
    // length, to the left going from the first star to the second.
    std::vector<std::tuple<const char *, const char *, double>> bends = {};
    // Arcs drawn as one curve: from the first star through the second to the third, on the circle
    // through all three; as bright as the stick figure.
    std::vector<std::tuple<const char *, const char *, const char *>> arcs = {};
    // Stars a line of the figure ends at in an arrowhead, the star its point.
    std::vector<const char *> arrowHeads = {};
    // Stars of an asterism too small for the usual halos: drawn finer, their lines over the halos.
    std::vector<const char *> fineStars = {};
};

struct Sign {
    const char *key;    // lower-case western name; the pictures are <key>.jpg
    QString arabicName; // name in Arabic script, logical order
    char32_t glyph;     // U+2648 .. U+2653
    Element element;
    QSize arabicSize; // exact size of the Arabic name picture
    Constellation constellation;
};

// The twelve signs, Aries to Pisces.
const std::vector<Sign> &signs();

// Font files and the family names QFontDatabase registered them under.
struct Fonts {
    QString arabicFile; // Amiri
    QString arabicFamily;
    QString latinFile; // DejaVu Sans: zodiac glyphs and captions
    QString latinFamily;
};

// Colours of the night-sky artworks for one element.
struct Palette {
    QColor skyTop, skyBottom, skyGlow; // background gradient and the soft light behind the figure
    QColor faintStar;                  // the scattered background stars
    QColor line;                       // stick-figure lines
    QColor star, starGlow;             // figure stars: core and halo
    QColor glyphLight, glyphDeep;      // gradient of the sign glyph
    QColor ornament;                   // border, medallion ring
};
Palette paletteFor(Element element);

// Window background and text colour of the result window the Arabic names are shown in.
inline const QColor kCream(254, 248, 234);
inline const QColor kBrown(86, 38, 22);

inline constexpr int kArtworkSize = 200;
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
inline constexpr int kDensities[] = {1, 2};

// Each picture is drawn for its logical size at a pixel density of 1 or 2 (the @2x files).
QImage renderArtwork(const Sign &sign, const Fonts &fonts, int density);
QImage renderArabicName(const Sign &sign, const Fonts &fonts, int density);
QImage renderIcon(int size, int density);

// Baseline JPEG with full colour resolution (jpeg.cpp).
QByteArray encodeJpeg(const QImage &image, int quality);
// The same, for a picture whose outermost pixels are all one colour: they decode to exactly that colour,
// so that the picture's edge cannot be told from a background of it.
QByteArray encodeJpegWithExactEdge(const QImage &image, int quality, const QColor &edge);

// A Windows icon file holding the given square images, 16 to 256 pixels (ico.cpp).
QByteArray encodeIco(const std::vector<QImage> &images);

struct SheetEntry {
    QString label;
    QImage image;
};
// What the contact sheet shows, by pixel density.
struct Sheet {
    std::map<int, std::vector<SheetEntry>> artworks, arabic, icons;
};
// Everything on one page: both densities of the artworks, the Arabic names (also enlarged with hard
// pixel edges) and the icons on light and dark ground.
QImage renderContactSheet(const Sheet &sheet, const Fonts &fonts);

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
