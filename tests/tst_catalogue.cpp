// The sign catalogue: names, the shape of every description, and the picture lists.
#include "reading/modArabicAstrology.h"
#include "ui/ImageList.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <utility>

using modArabicAstrology::FillSignCatalogue;
using modArabicAstrology::Tables;

// Fills the catalogue once, checks each sign's names, description and pictures against the fixed
// rows of signs_data, and then checks the two picture lists, refilling and repeated sentences.
class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test function, so Tables() is already filled for every test that
    // follows.
    void initTestCase() { FillSignCatalogue(); }

    // In the shape column, "951 / 115" means 951 characters, one line break and 115 characters:
    // 951 + 2 + 115 = 1068, the total. A "//" counts 4 characters, so Taurus is 851 + 4 + 769 + 4
    // + 422 = 2050.
    void signs_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("western");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("longName");
        // Paragraph lengths; "/" is a line break between two paragraphs, "//" a blank line.
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("total");
        QTest::addColumn<QSize>("arabicSize");

        QTest::newRow("Aries") << 0 << "Aries"
                               << "Hamal"
                               << "Al Haml"
                               << "951 / 115" << 1068 << QSize(51, 29);
        QTest::newRow("Taurus") << 1 << "Taurus"
                                << "Sawar"
                                << "Athawr"
                                << "851 // 769 // 422" << 2050 << QSize(58, 28);
        QTest::newRow("Gemini") << 2 << "Gemini"
                                << "Jawza"
                                << "Al Hauza"
                                << "185 // 555 // 591 // 500 // 471" << 2318 << QSize(73, 26);
        QTest::newRow("Cancer") << 3 << "Cancer"
                                << "Saratan"
                                << "Assaratan"
                                << "330 // 316 // 912 / 180 // 820 / 304" << 2878 << QSize(76, 31);
        QTest::newRow("Leo") << 4 << "Leo"
                             << "Asad"
                             << "Al Asad"
                             << "966 // 752 // 774 // 542 // 762" << 3812 << QSize(57, 26);
        QTest::newRow("Virgo") << 5 << "Virgo"
                               << "Sunbula"
                               << "Addalw"
                               << "828 // 932 // 491 // 535" << 2798 << QSize(62, 26);
        QTest::newRow("Libra") << 6 << "Libra"
                               << "Maizan"
                               << "Al Hizan"
                               << "483 // 346 // 609 // 503 // 712" << 2669 << QSize(72, 31);
        QTest::newRow("Scorpio") << 7 << "Scorpio"
                                 << "Aqrab"
                                 << "Al Aqrab"
                                 << "828 // 806 // 896 // 500" << 3042 << QSize(66, 30);
        QTest::newRow("Sagittarius") << 8 << "Sagittarius"
                                     << "Quos"
                                     << "Al Haus"
                                     << "820 // 477 / 740 // 837 // 781" << 3669 << QSize(64, 42);
        QTest::newRow("Capricorn") << 9 << "Capricorn"
                                   << "Jadee"
                                   << "Al Hadiy"
                                   << "821 // 511 // 880 / 127 // 287 // 892" << 3536 << QSize(65, 34);
        QTest::newRow("Aquarius") << 10 << "Aquarius"
                                  << "Dalwa"
                                  << "Ad Halw"
                                  << "981 / 220 // 886 // 746 // 522" << 3369 << QSize(65, 34);
        QTest::newRow("Pisces") << 11 << "Pisces"
                                << "Hood"
                                << "Al Hut"
                                << "912 / 177 // 901 / 95 // 417 // 363 // 587" << 3472 << QSize(73, 32);
    }

    void signs()
    {
        QFETCH(int, index);
        QFETCH(QString, western);
        QFETCH(QString, shortName);
        QFETCH(QString, longName);
        QFETCH(QString, shape);
        QFETCH(int, total);
        QFETCH(QSize, arabicSize);

        // Indexes run from 0 for Aries to 11 for Pisces, the same order in all three name tables.
        QCOMPARE(Tables().WesternNames[index], western);
        QCOMPARE(Tables().ShortArabicNames[index], shortName);
        QCOMPARE(Tables().LongArabicNames[index], longName);

        // Rebuild the description's shape from the text itself and compare it with the table.
        const QString text = Tables().Descriptions[index];
        QCOMPARE(text.size(), total);
        QStringList found;
        // Matches either a single CR LF (length 2, one line break) or a doubled one (length 4, a
        // blank line). The optional second pair is greedy, so a blank line is never counted as two
        // single breaks.
        static const QRegularExpression separator(QStringLiteral("\r\n(\r\n)?"));
        qsizetype start = 0;
        // Each paragraph's length runs from the end of the previous separator to the start of this
        // one; the separator's length then decides between "/" and "//".
        for (auto it = separator.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            found << QString::number(match.capturedStart() - start)
                  << (match.capturedLength() == 4 ? QStringLiteral("//") : QStringLiteral("/"));
            start = match.capturedEnd();
        }
        // The last paragraph has no separator after it, so its length runs to the end of the text.
        found << QString::number(text.size() - start);
        QCOMPARE(found.join(QLatin1Char(' ')), shape);

        // Each paragraph may hold only printable ASCII from space to tilde, so no tab, stray CR or
        // LF may remain inside a paragraph once the separators are split off.
        for (const QString &paragraph : text.split(separator)) {
            for (QChar c : paragraph)
                QVERIFY2(c.unicode() >= 0x20 && c.unicode() <= 0x7e,
                         qPrintable(QStringLiteral("code %1 in %2").arg(c.unicode()).arg(western)));
            QVERIFY2(!paragraph.contains(QLatin1String("  ")), qPrintable(western + ": double space"));
            QVERIFY2(!paragraph.startsWith(QLatin1Char(' ')) && !paragraph.endsWith(QLatin1Char(' ')),
                     qPrintable(western + ": blank at a paragraph's edge"));
        }

        // Sign i sits at position i + 1 of both lists, and is fetched in its own size.
        const ImageList artworks = MakeArtworkList();
        const ImageList arabic = MakeArabicNameList();
        const QString key = western.toLower() + QStringLiteral(".jpg");
        // The picture must match the resource file decoded as JPG, pixel for pixel.
        QCOMPARE(artworks.ListImage(index + 1).toImage(), QImage(":/pictures/artwork/" + key, "JPG"));
        QCOMPARE(arabic.ListImage(index + 1).toImage(), QImage(":/pictures/arabic/" + key, "JPG"));
        QCOMPARE(artworks.ListImage(index + 1).size(), QSize(200, 200));
        QCOMPARE(arabic.ListImage(index + 1).size(), arabicSize);
        // On a high-density screen: the sharp drawing at the same logical size, at 150 % resampled to
        // the screen's pixels.
        for (const auto &[list, logical] : {std::pair{&artworks, QSize(200, 200)}, {&arabic, arabicSize}}) {
            const QPixmap sharp = list->ListImage(index + 1, 2);
            QCOMPARE(sharp.devicePixelRatio(), 2.0);
            QCOMPARE(sharp.size(), logical * 2);
            QCOMPARE(sharp.deviceIndependentSize(), QSizeF(logical));
            // At ratio 1.5 the pixel size is rounded: the 51x29 Aries name becomes 76.5x43.5 and
            // then 77x44 pixels, and 77x44 divided by 1.5 rounds back to 51x29, which is why the
            // check converts the size back before comparing.
            const QPixmap between = list->ListImage(index + 1, 1.5);
            QCOMPARE(between.devicePixelRatio(), 1.5);
            QCOMPARE(between.size(), (QSizeF(logical) * 1.5).toSize());
            QCOMPARE(between.deviceIndependentSize().toSize(), logical);
            QCOMPARE(list->ListImage(index + 1, 1).devicePixelRatio(), 1.0);
        }
        // The artwork must be in colour; a grayscale image would fail here.
        QVERIFY(!artworks.ListImage(index + 1).toImage().isGrayscale());
    }

    // Both lists count from 1: positions 0 and 13, just outside the twelve signs, give a null
    // picture.
    void listsHoldTwelveAndNothingOutside()
    {
        for (const ImageList &list : {MakeArtworkList(), MakeArabicNameList()}) {
            QCOMPARE(list.Count(), 12);
            QVERIFY(list.ListImage(0).isNull());
            QVERIFY(list.ListImage(13).isNull());
        }
    }

    // Copies the filled tables, fills them again and compares, so a second fill must neither
    // append entries nor change any.
    void fillingAgainChangesNothing()
    {
        const auto first = Tables();
        FillSignCatalogue();
        QVERIFY(Tables() == first);
    }

    // Written text, not padding: no sentence may appear twice anywhere in the catalogue.
    void noSentenceRepeats()
    {
        // One set spans all twelve descriptions, so a sentence repeated across two signs fails as
        // well.
        QSet<QString> seen;
        // The split comes after '.', '!' or '?' followed by whitespace, keeping the punctuation
        // with its sentence. Line breaks count as whitespace, so paragraph ends split too.
        static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
        for (const QString &text : Tables().Descriptions)
            for (const QString &sentence : text.split(sentenceEnd, Qt::SkipEmptyParts)) {
                // Sentences under 25 characters are skipped, so short phrases may repeat.
                if (sentence.size() < 25)
                    continue;
                QVERIFY2(!seen.contains(sentence), qPrintable(sentence));
                seen.insert(sentence);
            }
    }
};

QTEST_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
