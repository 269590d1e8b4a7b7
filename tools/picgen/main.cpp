// picgen REPO_ROOT [SHEET.png]
//
// Writes the sign artworks and the Arabic name pictures (reading/pictures/artwork/ and .../arabic/,
// JPEG) and the icons (reading/pictures/icon-N.png) under REPO_ROOT, each also at twice the pixel
// density for high-density screens (<name>@2x.jpg, icon-N@2x.png), the Windows icon file made of the
// icons (packaging/windows/zarandel.ico), and a contact sheet of all of them to SHEET.png (default
// REPO_ROOT/build-picgen/pictures-sheet.png). The same input gives the same bytes on every run.
#include "picgen.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

namespace picgen {
namespace {

const QString kAmiriFile = QStringLiteral("/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Bold.ttf");
const QString kDejaVuFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

constexpr int kArtworkQuality = 92;
// The name pictures are tiny and have hard brown-on-cream edges: anything lower rings visibly.
constexpr int kArabicQuality = 99;

QString loadFont(const QString &file, const char *package)
{
    if (!QFileInfo::exists(file))
        throw Failure(
            QStringLiteral("font file %1 is missing (Debian package %2)").arg(file, QLatin1String(package)));
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty())
        throw Failure(QStringLiteral("cannot load font file %1").arg(file));
    return families.first();
}

void write(const QImage &image, const QString &path, const QSize &expected, const char *format, int quality,
           const QColor *edge = nullptr)
{
    if (image.size() != expected)
        throw Failure(QStringLiteral("%1 would be %2x%3 pixels instead of %4x%5")
                          .arg(path)
                          .arg(image.width())
                          .arg(image.height())
                          .arg(expected.width())
                          .arg(expected.height()));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw Failure(QStringLiteral("cannot create the folder of %1").arg(path));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Failure(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    if (qstrcmp(format, "jpg") == 0) {
        const QByteArray bytes =
            edge ? encodeJpegWithExactEdge(image, quality, *edge) : encodeJpeg(image, quality);
        if (file.write(bytes) != bytes.size())
            throw Failure(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    } else {
        QImageWriter writer(&file, format);
        if (!writer.write(image))
            throw Failure(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
    }
    if (!file.commit())
        throw Failure(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));

    // Read back: a missing image plugin or a writer quirk must not leave a wrong file behind silently.
    QImageReader reader(path, format);
    if (reader.size() != expected)
        throw Failure(QStringLiteral("%1 reads back as %2x%3 pixels")
                          .arg(path)
                          .arg(reader.size().width())
                          .arg(reader.size().height()));
}

void writeBytes(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Failure(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

// The file as written; the reader gives an @2x file a pixel ratio of 2, the sheet shows its pixels.
QImage fileImage(const QString &path)
{
    QImage image(path);
    image.setDevicePixelRatio(1);
    return image;
}

int run(const QStringList &args)
{
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: picgen REPO_ROOT [SHEET.png]\n");
        return 2;
    }
    const QDir root(args[1]);
    if (!root.exists(QStringLiteral("reading")))
        throw Failure(
            QStringLiteral("%1 does not look like the repository root (no reading/ folder)").arg(args[1]));
    const QString sheetPath =
        args.size() == 3 ? args[2] : root.filePath(QStringLiteral("build-picgen/pictures-sheet.png"));

    Fonts fonts;
    fonts.arabicFile = kAmiriFile;
    fonts.arabicFamily = loadFont(kAmiriFile, "fonts-hosny-amiri");
    fonts.latinFile = kDejaVuFile;
    fonts.latinFamily = loadFont(kDejaVuFile, "fonts-dejavu-core");

    const QString pictures = root.filePath(QStringLiteral("reading/pictures"));
    Sheet sheet;
    for (const int density : kDensities) {
        const QString suffix = density == 1 ? QString() : QStringLiteral("@%1x").arg(density);
        for (const Sign &sign : signs()) {
            const QString file = QString::fromLatin1(sign.key) + suffix + QStringLiteral(".jpg");
            const QString label = QString::fromLatin1(sign.key);

            const QString art = pictures + QStringLiteral("/artwork/") + file;
            write(renderArtwork(sign, fonts, density), art, QSize(kArtworkSize, kArtworkSize) * density,
                  "jpg", kArtworkQuality);
            sheet.artworks[density].push_back({label, fileImage(art)});

            const QString name = pictures + QStringLiteral("/arabic/") + file;
            write(renderArabicName(sign, fonts, density), name, sign.arabicSize * density, "jpg",
                  kArabicQuality, &kCream);
            sheet.arabic[density].push_back({label, fileImage(name)});
        }
        for (const int size : kIconSizes) {
            const QString path = pictures + QStringLiteral("/icon-%1%2.png").arg(size).arg(suffix);
            write(renderIcon(size, density), path, QSize(size, size) * density, "png", -1);
            sheet.icons[density].push_back({QStringLiteral("%1 px").arg(size), fileImage(path)});
        }
    }

    // The Windows icon file, from the same drawings.
    std::vector<QImage> icons;
    for (const SheetEntry &icon : sheet.icons.at(1))
        icons.push_back(icon.image);
    writeBytes(encodeIco(icons), root.filePath(QStringLiteral("packaging/windows/zarandel.ico")));

    // The sheet shows the files as written (after JPEG compression), not the images before it.
    const QImage page = renderContactSheet(sheet, fonts);
    write(page, sheetPath, page.size(), "png", -1);
    std::printf("%s\n", qPrintable(QDir::cleanPath(QFileInfo(sheetPath).absoluteFilePath())));
    return 0;
}

} // namespace
} // namespace picgen

int main(int argc, char **argv)
{
    // No display is needed or wanted; fonts and painting work the same offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        return picgen::run(app.arguments());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "picgen: %s\n", e.what());
        return 1;
    }
}
