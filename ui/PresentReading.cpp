// The one road from a western sign name to the result window's contents.
#include "PresentReading.h"

#include "reading/modArabicAstrology.h"

#include "ui/WindowRegistry.h"
#include "ui/frmArabicAstrology/frmArabicAstrology.h"

namespace modArabicAstrology {

void PresentReading(const QString &signName)
{
    FillSignCatalogue();
    const SignTables &t = Tables();
    // The index of the exact match serves every table; the pictures use i + 1 because ImageList
    // counts from 1.
    int i = 0;
    while (i < SignCount && t.WesternNames[i] != signName)
        ++i;
    // An unknown name returns before ResultWindow() is called, so no window is created for it.
    if (i == SignCount)
        return;

    frmArabicAstrology &window = WindowRegistry::ResultWindow();
    window.SetResult(0, t.WesternNames[i]);
    window.SetResult(1, t.ShortArabicNames[i]);
    window.SetResult(2, t.LongArabicNames[i]);
    window.SetDescription(t.Descriptions[i]);
    // Each picture goes with a spoken description built from the same row of the tables.
    window.SetArabicPicture(window.IMG().ListImage(i + 1, window.devicePixelRatioF()),
                            QStringLiteral("%1 in Arabic script").arg(t.ShortArabicNames[i]));
    window.SetZodiacPicture(
        window.IMG2().ListImage(i + 1, window.devicePixelRatioF()),
        QStringLiteral("%1, %2: the constellation").arg(t.WesternNames[i], EnglishMeanings()[i]));
}

} // namespace modArabicAstrology
