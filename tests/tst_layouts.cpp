// The four windows as laid out: sizes, order of focus, fonts, every control's place, kind, caption and
// colours, menus, and no caption cut off. Each window is also saved as a picture in the build folder
// (layout-<window>.png) for people to look at.
#include "RecordingDesktop.h"
#include "WindowTesting.h"

#include "links/modHelp.h"
#include "ui/PresentReading.h"
#include "ui/WindowRegistry.h"
#include "ui/frmAbout/frmAbout.h"
#include "ui/frmArabicAstrology/frmArabicAstrology.h"
#include "ui/frmMain/frmMain.h"
#include "ui/frmNagScreen2/frmNagScreen2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// Creates the window the way the program does, shown and active.
QWidget *openWindow(const QString &window)
{
    // Each window is reached the way the program reaches it. The input and result windows come
    // from the registry accessors. The about window is opened through ShowAboutWindow and then
    // taken as the application's active modal widget. Any other name falls through to the closing
    // window, so a misspelt name tests frmNagScreen2.
    QWidget *w = nullptr;
    if (window == "frmMain") {
        w = &WindowRegistry::InputWindow();
    } else if (window == "frmArabicAstrology") {
        w = &WindowRegistry::ResultWindow();
    } else if (window == "frmAbout") {
        WindowRegistry::ShowAboutWindow();
        w = QApplication::activeModalWidget();
    } else {
        w = &WindowRegistry::ClosingWindow();
    }
    // The window is shown and then made the active window. Activation is what lets a window hand
    // focus to its first control, and windows() checks that control through focusWidget().
    w->show();
    QApplication::setActiveWindow(w);
    return w;
}

// Lists the controls Tab visits, starting with first, whose name is always included. It walks
// nextInFocusChain around the ring until it comes back to first. It keeps only widgets of this
// window that take Tab focus and are visible to it and enabled, so hidden or disabled controls and
// other windows' widgets are skipped.
QStringList focusChain(QWidget *window, QWidget *first)
{
    QStringList names{first->objectName()};
    for (QWidget *w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain())
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) &&
            w->isEnabled())
            names << w->objectName();
    return names;
}

// How far a control's size may differ from its layout once the window is up.
enum class Sizing {
    Fixed,     // exactly as laid out
    ToText,    // a label sized to its caption: only its top-left corner stays
    ToTextEnd, // a label sized to its caption that ends where it was drawn to end: its top-right corner stays
    Wraps,     // a wrapped label, which grows downwards when this font needs more lines
    ToPicture, // a picture box that takes the size of its picture
};

// A caption the layout does not fix: set while the window loads, or free wording.
const QString Unfixed;

// Expected colours as exact RGB values. Text colours must occur exactly among a control's own
// pixels. Background colours only have to come within four units per channel, through looksLike.
const QColor Cream(254, 248, 234);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Navy(0, 0, 128);
const QColor Blue(0, 0, 255);
const QColor DeepBlue(0, 0, 192);
const QColor Brown(86, 38, 22);
const QColor Grey(64, 64, 64);
const QColor Yellow(255, 255, 0);

// Shared by the lblFullBrand rows of the input and result windows. The text is compared with
// QLabel::text(), so every space and ampersand must match the source exactly.
const QString FullBrandOffer = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. Get this software "
    "fully branded for your website. Click here for more details.");
// The double spaces, the "&  link" and the four spaces before "Click" are part of the expected
// caption. They must stay as written because captions are compared raw.
const QString CoBrandOffer = QStringLiteral(
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's name "
    "&  link here. See \"Help\" for details.    Click Here for more info on co-branding.");

// One control as laid out, in twips. Controls of one container are listed back to front.
struct Control {
    // The object name the control is looked up by with findChild.
    const char *name;
    // The object name of the control's parent widget. It is also the key that groups controls into
    // one container for the drawing-order check.
    const char *parent;
    // The exact class name from the meta-object, so a subclass of the expected kind fails.
    const char *kind;
    // A null caption, such as Unfixed, skips the check. An empty "" still requires an empty
    // caption.
    QString caption;
    // Converted to pixels at 15 twips per pixel, rounded to the nearest.
    QRect twips;
    // Members left out of a brace list take these defaults. For example, cmdOpen gets Fixed sizing
    // and no colour checks.
    Sizing sizing = Sizing::Fixed;
    // An invalid (default) colour skips the check.
    QColor text = {}; // a label's or button's text, a frame's caption
    // An invalid (default) colour skips the check. Otherwise the most common own pixel must come
    // within four units of it.
    QColor background = {};
    // A hidden control must also refuse focus, so Tab never lands on it.
    bool hidden = false;
};

// Adds one controls row per listed control, named "<window> <control>". The values go in the
// column order declared in controls_data. Each row also carries the name of the control listed
// just before it in the same container. The first control of each container gets an empty string
// from QHash::value, which skips the drawing-order check.
void addControls(const char *window, std::initializer_list<Control> controls)
{
    // Example: fraFullBrand's {8, 3720, 7185, 855} becomes (1, 248, 479, 57), since 8 / 15 = 0.53
    // rounds up to 1. For cboDate, 3457 / 15 = 230.47 gives x 230.
    const auto pixels = [](int twips) { return qRound(twips / 15.0); };
    QHash<QString, QString> frontmost; // per container, the control listed last so far
    for (const Control &c : controls) {
        const QRect geometry(pixels(c.twips.x()), pixels(c.twips.y()), pixels(c.twips.width()),
                             pixels(c.twips.height()));
        // The order of these values must match the addColumn calls in controls_data. Otherwise
        // QFETCH finds the wrong type in a column.
        QTest::addRow("%s %s", window, c.name)
            << QString::fromLatin1(window) << QString::fromLatin1(c.name) << QString::fromLatin1(c.parent)
            << QString::fromLatin1(c.kind) << c.caption << geometry << c.sizing << c.text << c.background
            << c.hidden << frontmost.value(QString::fromLatin1(c.parent));
        // Updated only after the row is added, so each row names its predecessor rather than
        // itself.
        frontmost[QString::fromLatin1(c.parent)] = QString::fromLatin1(c.name);
    }
}

// Reads the text a user sees for each kind of control. QAbstractButton covers both push buttons
// and check boxes. A label's text comes back raw, with any '&' included. Drop-down lists, plain
// frames and any other kind give an empty string, which only matches an empty expected caption.
QString captionOf(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    if (auto *line = qobject_cast<const QLineEdit *>(control))
        return line->text();
    if (auto *box = qobject_cast<const QPlainTextEdit *>(control))
        return box->toPlainText();
    if (auto *box = qobject_cast<const QTextEdit *>(control))
        return box->toPlainText();
    return {};
}

// The colours a control draws itself, as rendered: the pixels none of its children covers. A text box
// draws its inside in its viewport.
QList<QRgb> ownPixels(QWidget *control)
{
    // A scroll area paints its inside on its viewport, so the viewport is the widget grabbed.
    if (auto *scrolling = qobject_cast<QAbstractScrollArea *>(control))
        control = scrolling->viewport();
    // RGB32 pixels read back as 0xffRRGGBB. That is the same form QColor::rgb() gives, so
    // contains() and the counts compare like with like.
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Starts from the whole grabbed picture and cuts out each visible direct child's rectangle.
    // Children's geometry is in the parent's coordinates, which are the picture's coordinates
    // here.
    QRegion own(image.rect());
    for (const QWidget *child : control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(control))
            own -= child->geometry();
    // A QRegion iterates as non-overlapping rectangles, so each remaining pixel is collected once.
    // right() and bottom() are inclusive, hence the <= bounds.
    QList<QRgb> pixels;
    for (const QRect &part : own)
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                pixels << image.pixel(x, y);
    return pixels;
}

// What the user sees as the control's background: the colour most of its own pixels have. A drop-down
// list's face is a gradient the style makes from its button colour, so that colour stands for it.
QColor backgroundOf(QWidget *control)
{
    // The list is polished first so the style has set its palette before the Button colour is
    // read.
    if (auto *list = qobject_cast<QComboBox *>(control)) {
        list->ensurePolished();
        return list->palette().color(QPalette::Button);
    }
    // Counts how often each colour occurs among the control's own pixels. The strict > keeps the
    // first colour met at the highest count, and QHash iteration order decides ties.
    QHash<QRgb, int> counts;
    for (QRgb pixel : ownPixels(control))
        ++counts[pixel];
    // If children cover every pixel, nothing is counted and the result is QColor(0), black.
    QRgb most = 0;
    int highest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > highest)
            most = it.key(), highest = it.value();
    return QColor(most);
}

// The style shades the inside of a frame by a few units.
bool looksLike(const QColor &seen, const QColor &expected)
{
    // Each channel may differ by up to 4. Seen (250, 246, 232) passes for Cream (254, 248, 234),
    // but a red of 249 would fail with a difference of 5.
    return qAbs(seen.red() - expected.red()) <= 4 && qAbs(seen.green() - expected.green()) <= 4 &&
           qAbs(seen.blue() - expected.blue()) <= 4;
}

// The menu bar as the user sees it: each entry's title, then the items of its drop-down menu.
QStringList menuOutline(const QMenuBar *bar)
{
    // Entries and items that are not visible are left out, so hidden menu items such as
    // mnuMakeMoney never show in the outline. Separators appear as "-". An entry with no
    // drop-down, like "&Donate", gives its title alone. A menu gives e.g. "&File: &Back, -,
    // E&xit".
    QStringList entries;
    for (const QAction *entry : bar->actions()) {
        if (!entry->isVisible())
            continue;
        QString line = entry->text();
        if (const QMenu *menu = entry->menu()) {
            QStringList items;
            for (const QAction *item : menu->actions())
                if (item->isVisible())
                    items << (item->isSeparator() ? QStringLiteral("-") : item->text());
            line += QStringLiteral(": ") + items.join(QStringLiteral(", "));
        }
        entries << line;
    }
    return entries;
}

} // namespace

// Registering Sizing as a meta-type lets it be a column type for addColumn and QFETCH in
// controls_data and controls.
Q_DECLARE_METATYPE(Sizing)

class LayoutsTest : public WindowTest {
    Q_OBJECT

private slots:
    // One row per window with the expected outer facts: client size, first focus, Tab order,
    // title, background, menu outline, hidden menu items and overlapping controls.
    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("tabOrder");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QStringList>("unavailable"); // menu items the user can neither see nor use
        QTest::addColumn<QStringList>("overlaps");    // as laid out: the branding offers share one place
        // The input window takes focus in txtName. Its Tab order runs through the three date lists
        // in month, date, year order, not the order they are drawn in.
        QTest::newRow("input") << "frmMain" << QSize(480, 306) << "txtName"
                               << QStringList{"txtName", "cboMonth", "cboDate",
                                              "cboYear", "cmdNext",  "cmdOpen"}
                               << "Zarandel v1.15" << Cream
                               << QStringList{"&File: E&xit",
                                              "&Help: &Online Help, &Visit Us Online, -, "
                                              "&Check for Software Update, -, &About Software",
                                              "&Donate"}
                               << QStringList{"mnuMakeMoney"} << QStringList{"lblCobrand over lblFullBrand"};
        // The result window starts on cmdExit. Print and Make Money are present in its menus but
        // must be neither visible nor enabled.
        QTest::newRow("result") << "frmArabicAstrology" << QSize(653, 404) << "cmdExit"
                                << QStringList{"cmdExit", "cmdBack", "picArabic", "RTB", "picZodiac"}
                                << "Zarandel v1.15" << Cream
                                << QStringList{"&File: &Back, -, E&xit",
                                               "&Help: &Online Help, &Visit Us Online, -, "
                                               "Check for Software &Update, -, &About Software",
                                               "&Donate"}
                                << QStringList{"mnuPrint", "mnuMakeMoney"}
                                << QStringList{"Frame1 over fraFullBrand", "lblCobrand over lblFullBrand"};
        // The about window has no menu bar, which windows() turns into an empty outline.
        QTest::newRow("about") << "frmAbout" << QSize(471, 180) << "cmdOK" << QStringList{"cmdOK", "Picture1"}
                               << "Zarandel v1.15" << Cream << QStringList() << QStringList()
                               << QStringList();
        // The closing window's title is replaced while it loads, before anyone can see it.
        QTest::newRow("closing") << "frmNagScreen2" << QSize(741, 315) << "cmdClose"
                                 << QStringList{"cmdClose",       "Check1",        "picNagscreen2Icon",
                                                "txtName",        "cmdSubmit",     "txtEmail",
                                                "txtFriendEmail", "txtFriendName", "txtMessage"}
                                 << "Zarandel v1.15" << White << QStringList() << QStringList()
                                 << QStringList();
    }

    // Opens one window and checks its size, fixedness, focus, title, background, menus, captions
    // and overlaps. A failing QCOMPARE or QVERIFY returns early, so the picture at the end is
    // saved only when every check passed.
    void windows()
    {
        QFETCH(QString, window);
        QFETCH(QSize, client);
        QFETCH(QString, first);
        QFETCH(QStringList, tabOrder);
        QFETCH(QString, title);
        QFETCH(QColor, background);
        QFETCH(QStringList, menus);
        QFETCH(QStringList, unavailable);
        QFETCH(QStringList, overlaps);

        // The reading has to be presented before openWindow, because the result window shows
        // whichever reading was presented last.
        if (window == "frmArabicAstrology")
            modArabicAstrology::PresentReading("Sagittarius"); // the tallest Arabic name picture
        QWidget *w = openWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(w));

        // The client area is compared rather than the whole window, so the title bar and frame the
        // platform adds do not count.
        QCOMPARE(clientAreaOf(w)->size(), client);
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Relies on openWindow having made the window active, since focusWidget() is only set once
        // focus is handed out.
        QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), first);
        // The chain is walked from the expected first control. A wrong order shows up as a
        // differing list even when focus starts correctly.
        QCOMPARE(focusChain(w, w->findChild<QWidget *>(first)), tabOrder);
        QCOMPARE(w->windowTitle(), title);
        // Compared exactly here, unlike the per-control backgrounds in controls(), which allow the
        // style's small shading.
        QCOMPARE(backgroundOf(clientAreaOf(w)), background);

        const auto *bar = w->findChild<QMenuBar *>();
        QCOMPARE(bar ? menuOutline(bar) : QStringList(), menus);
        // Each name must exist as an action in the window, yet be both disabled and hidden. Hiding
        // alone would already keep it out of the menu outline.
        for (const QString &name : unavailable) {
            const auto *item = w->findChild<QAction *>(name);
            QVERIFY2(item, qPrintable(name));
            QVERIFY2(!item->isEnabled() && !item->isVisible(), qPrintable(name));
        }

        // cutCaptionsByTheStyle pins down what cutCaptions reports as cut.
        const QStringList cut = cutCaptions(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        // The expected overlaps are compared as an exact ordered list, so any new overlap or a
        // missing one fails.
        QCOMPARE(overlappingControls(w), overlaps);

        // Saved into the working folder, one picture per window.
        w->grab().save(QStringLiteral("layout-%1.png").arg(window));
    }

    // What counts as a cut caption: the room the style leaves a caption inside its button or frame, not the
    // control's whole size. Each control is sized to its raw text, one line of its font high, plus some room.
    void cutCaptionsByTheStyle_data()
    {
        // Each row builds one control sized to its caption's raw text and asks cutCaptions whether
        // it is cut.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("style"); // empty: the application's
        QTest::addColumn<QSize>("room");
        QTest::addColumn<bool>("cut");
        // With no extra room the text only just fits the control's outer size. The style's padding
        // then leaves less than that inside, so a cut is expected.
        QTest::newRow("button, raw text only") << "button" << QString() << QSize(0, 0) << true;
        QTest::newRow("button, room to spare") << "button" << QString() << QSize(30, 12) << false;
        QTest::newRow("check box, raw text only") << "check box" << QString() << QSize(0, 0) << true;
        QTest::newRow("check box, room to spare") << "check box" << QString() << QSize(30, 12) << false;
        QTest::newRow("frame, raw text only") << "frame" << QString() << QSize(0, 0) << true;
        // Thirty pixels of width and twelve of height cover what the application's style takes
        // around a caption.
        QTest::newRow("frame, room to spare") << "frame" << QString() << QSize(30, 12) << false;
        // A style that starts the title 8 pixels into the frame.
        QTest::newRow("frame, title past the margin") << "frame"
                                                      << "Windows" << QSize(4, 12) << true;
    }

    // Builds one unshown window holding a single control and checks cutCaptions against the
    // expected verdict.
    void cutCaptionsByTheStyle()
    {
        QFETCH(QString, kind);
        QFETCH(QString, style);
        QFETCH(QSize, room);
        QFETCH(bool, cut);
        // Outlives the window, whose control draws with it.
        const std::unique_ptr<QStyle> own(style.isEmpty() ? nullptr : QStyleFactory::create(style));
        // The window is never shown, so cutCaptions is run on a window that is not on the screen.
        QWidget window;
        window.resize(400, 200);
        QWidget *control = nullptr;
        if (kind == "button")
            control = new QPushButton(QStringLiteral("Refer A Friend &Now"), &window);
        else if (kind == "check box")
            control = new QCheckBox(QStringLiteral("Refer A Friend &Now"), &window);
        else
            control = new QGroupBox(QStringLiteral("Personal Details"), &window);
        control->setObjectName(kind);
        // Only the control gets the named style, and the rest of the window keeps the
        // application's.
        if (own)
            control->setStyle(own.get());
        // Polishing first makes fontMetrics() give the font the style actually uses.
        control->ensurePolished();
        const QFontMetrics metrics = control->fontMetrics();
        // TextShowMnemonic measures "&Now" as the underlined "Now", without the ampersand's width.
        // The height is one line of the font.
        const QSize text(metrics.size(Qt::TextShowMnemonic, captionOf(control)).width(), metrics.height());
        // Placed at (10, 10) inside the 400 × 200 window, so only the control's own size can cut
        // its caption.
        control->setGeometry(QRect(QPoint(10, 10), text + room));
        const QStringList found = cutCaptions(&window);
        // The test passes when something is reported exactly when a cut is expected.
        QVERIFY2(found.isEmpty() != cut, qPrintable(found.join(QStringLiteral("; "))));
    }

    // Every control of the four layouts as the window is created: kind, container, caption, place and size,
    // colours, and drawing order within its container.
    void controls_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<Sizing>("sizing");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("inFrontOf"); // the control listed just before it in the same container

        using enum Sizing;
        // The site host comes from modHelp as UTF-16, and the expected captions below put it where
        // the windows show it.
        const QString host = QString::fromUtf16(modHelp::SiteHost);

        // clang-format off
        // cmdOpen and fraBirthDay lie below the client area.
        addControls("frmMain", {
            {"fraFullBrand", "centralwidget", "QGroupBox", "", {8, 3720, 7185, 855}, Fixed, {}, Cream},
            {"Frame1", "centralwidget", "QGroupBox", "Personal Details", {893, 1680, 5415, 1815},
             Fixed, Brown, Cream},
            {"cmdOpen", "centralwidget", "QPushButton", "&Open Previously Saved Reading",
             {120, 5400, 6135, 375}},
            {"fraBirthDay", "centralwidget", "QGroupBox", "* Birth Day", {1440, 5880, 3645, 885},
             Fixed, Grey, White},
            {"lblLabel(2)", "centralwidget", "QLabel",
             "Do you want to know your Arabic zodiac sign? Then what are you waiting for? Just enter "
             "your date of birth and get your result!",
             {120, 960, 6855, 435}, Wraps, Brown},
            {"Label61", "centralwidget", "QLabel",
             QStringLiteral("The Most Popular Online Kelvani Discussion Board. Best Resource For "
                            "Everything Kelvani. Visit %1 Now").arg(host),
             {1185, 90, 4830, 585}, Wraps, Navy},
            {"lblFullBrand", "fraFullBrand", "QLabel", FullBrandOffer, {120, 165, 6945, 615},
             Wraps, Blue, Cream},
            {"lblCobrand", "fraFullBrand", "QLabel", CoBrandOffer, {120, 160, 6945, 615},
             Wraps, Blue, Cream},
            {"cboYear", "Frame1", "QComboBox", Unfixed, {4280, 840, 975, 315}, Fixed, {}, Cream},
            {"cboMonth", "Frame1", "QComboBox", Unfixed, {1880, 840, 1455, 315}, Fixed, {}, Cream},
            {"cboDate", "Frame1", "QComboBox", Unfixed, {3457, 840, 700, 315}, Fixed, {}, Cream},
            {"cmdNext", "Frame1", "QPushButton", "&Get My Arabic Astrology Sign", {1880, 1320, 3375, 350}},
            {"txtName", "Frame1", "QLineEdit", "", {1880, 360, 3375, 350}, Fixed, {}, Cream},
            {"lblLabel(1)", "Frame1", "QLabel", "Date of Birth", {180, 900, 1230, 195}, ToText, Brown},
            {"lblLabel(0)", "Frame1", "QLabel", "Name", {180, 435, 555, 195}, ToText, Brown},
            {"Label7", "fraBirthDay", "QLabel", "Year", {2610, 210, 390, 195}, Fixed, {}, White},
            {"Label6", "fraBirthDay", "QLabel", "Month", {120, 210, 510, 195}, Fixed, {}, White},
            {"Label3", "fraBirthDay", "QLabel", "Date", {1650, 210, 405, 195}, Fixed, {}, White},
        });

        // The result window's rows are checked against whatever reading was presented last when
        // controls() opens it.
        addControls("frmArabicAstrology", {
            {"fraFullBrand", "centralwidget", "QGroupBox", "", {30, 5160, 7185, 855}, Fixed, {}, Cream},
            {"cmdBack", "centralwidget", "QPushButton", "&Back", {8745, 5415, 1005, 345}},
            {"cmdExit", "centralwidget", "QPushButton", "E&xit", {7680, 5415, 1005, 345}},
            {"Frame1", "centralwidget", "QGroupBox", "Zarandel Result", {30, 360, 9735, 4815},
             Fixed, {}, Cream},
            {"Label14", "centralwidget", "QLabel",
             QStringLiteral("The Most Popular Online Kelvani Discussion Forum. Click Here To Visit %1 Now")
                 .arg(host),
             {202, 30, 9390, 195}, Fixed, Navy},
            {"lblFullBrand", "fraFullBrand", "QLabel", FullBrandOffer, {120, 165, 6945, 615},
             Wraps, Blue, Cream},
            {"lblCobrand", "fraFullBrand", "QLabel", CoBrandOffer, {120, 160, 6945, 615},
             Wraps, Blue, Cream},
            {"picZodiac", "Frame1", "QLabel", Unfixed, {120, 1560, 3060, 3060}, ToPicture},
            {"picArabic", "Frame1", "QLabel", Unfixed, {8280, 930, 975, 510}, ToPicture},
            {"RTB", "Frame1", "QTextEdit", Unfixed, {3240, 1560, 6345, 3060}, Fixed, {}, Cream},
            {"lblLabel(3)", "Frame1", "QLabel", "Urdu Name", {6720, 1200, 1110, 210}, ToText},
            {"lblLabel(0)", "Frame1", "QLabel", "English Sun Sign", {120, 1200, 1635, 210}, ToText},
            {"lblLabel(1)", "Frame1", "QLabel", "Arabic Sun Sign", {120, 480, 1560, 210}, ToText},
            {"lblLabel(2)", "Frame1", "QLabel", "Phonetic", {120, 840, 855, 210}, ToText},
            {"lblResult(1)", "Frame1", "QLabel", "Label1", {2280, 413, 1080, 345}, ToText, Brown},
            {"lblResult(2)", "Frame1", "QLabel", "Label1", {2280, 855, 645, 195}, ToText, Brown},
            {"lblResult(0)", "Frame1", "QLabel", "Label1", {2280, 1215, 645, 195}, ToText, Brown},
        });

        // The about window's controls sit directly on the window, so "frmAbout" is their
        // container.
        addControls("frmAbout", {
            {"Picture1", "frmAbout", "QLabel", Unfixed, {120, 150, 480, 480}, ToPicture},
            {"cmdOK", "frmAbout", "QPushButton", "OK", {5655, 2280, 1260, 345}},
            // The line from (-60, 2190) to (7680, 2190), two pixels thick.
            {"Line1(2)", "frmAbout", "QFrame", Unfixed, {-60, 2190, 7740, 30}, Fixed, {}, Black},
            {"Label1", "frmAbout", "QLabel", Unfixed, {810, 390, 6135, 585}, Wraps, DeepBlue},
            {"Label2", "frmAbout", "QLabel", "Zarandel v1.15", {810, 150, 2865, 240}, ToText, Navy},
            {"lblCobrand", "frmAbout", "QLabel", "Click here for more details", {4620, 1845, 2295, 195},
             ToTextEnd, Black},
            {"Label3", "frmAbout", "QLabel",
             "Home Business Opportunity. Start your own Internet business and make money online. Get "
             "this software fully branded for your website.",
             {120, 1410, 6795, 435}, Wraps, Navy},
            {"lblHomePage", "frmAbout", "QLabel",
             QStringLiteral("Click here to visit %1").arg(QString::fromUtf16(modHelp::SiteAddress)),
             {2865, 1095, 4050, 195}, ToTextEnd, Black},
        });

        // The three cmdExit buttons and txtMessage lie below the client area of their containers.
        addControls("frmNagScreen2", {
            {"Frame6", "frmNagScreen2", "QGroupBox", "Download Kelvani Softwares", {7320, 120, 3735, 4575},
             Fixed, White, Navy},
            {"Frame2", "frmNagScreen2", "QGroupBox", "Refer A Friend", {120, 3240, 7065, 1455},
             Fixed, White, Navy},
            {"cmdClose", "frmNagScreen2", "QPushButton", "E&xit", {6000, 2760, 1245, 375}},
            {"cmdExit(1)", "frmNagScreen2", "QPushButton", "Exit", {2955, 6540, 1335, 315},
             Fixed, {}, {}, true},
            {"Check1", "frmNagScreen2", "QPushButton", QStringLiteral("Click Here To Visit %1 Now").arg(host),
             {30, 2040, 7185, 555}, Fixed, DeepBlue},
            {"cmdExit(2)", "frmNagScreen2", "QPushButton", "Exit", {5880, 6540, 1335, 315},
             Fixed, {}, {}, true},
            {"cmdExit(0)", "frmNagScreen2", "QPushButton", "Exit", {30, 6540, 1335, 315},
             Fixed, {}, {}, true},
            {"picNagscreen2Icon", "frmNagScreen2", "QLabel", Unfixed, {360, 120, 540, 540}},
            {"Label2", "frmNagScreen2", "QLabel", Unfixed, {120, 840, 6975, 1095}, Wraps},
            // Loading puts the title text here.
            {"lblNagScreen2Caption", "frmNagScreen2", "QLabel", "Zarandel v1.15", {1080, 240, 720, 435},
             ToText},
            {"lblGoToHome", "Frame6", "QLabel", "Click Here To Visit Kelvani Softwares",
             {75, 4250, 3585, 210}, ToText, Yellow},
            {"Label3", "Frame6", "QLabel",
             QStringLiteral("If you have enjoyed this software you will surely be interested in our other "
                            "Kelvani Softwares. From a single software, we have now grown to become the "
                            "world\u2019s largest resource of kelvani softwares. Be it astrology, psychic, "
                            "tarot, numerology or occult, we have programs in all fields thus giving our "
                            "users a wide choice depending on their interests.") +
                 QString(61, QLatin1Char(' ')) +
                 QStringLiteral("All the programs in the Kelvani Softwares suite are simple and easy to use. "
                                "They are not only fun to use but also very informative. Try them out "
                                "today and share your experience with your friends and family. "),
             {120, 360, 3495, 3855}, Wraps, White},
            {"txtMessage", "Frame2", "QPlainTextEdit", "Your Message\n", {4800, 3600, 1815, 495}},
            {"txtFriendName", "Frame2", "QLineEdit", "Friend's Name", {85, 720, 3375, 285}},
            {"txtFriendEmail", "Frame2", "QLineEdit", "Friend's Email Address", {3600, 720, 3375, 285}},
            {"txtEmail", "Frame2", "QLineEdit", "Your Email Address", {3600, 360, 3375, 285}},
            {"cmdSubmit", "Frame2", "QPushButton", "Refer A Friend &Now", {1920, 1080, 3375, 285}},
            {"txtName", "Frame2", "QLineEdit", "Your Name", {85, 360, 3375, 285}},
        });
        // clang-format on
    }

    // Opens the row's window and checks one control's class, container, caption, place, size,
    // visibility, drawing order and colours.
    void controls()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(Sizing, sizing);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(bool, hidden);
        QFETCH(QString, inFrontOf);

        QWidget *w = openWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto *control = w->findChild<QWidget *>(name);
        QVERIFY(control);
        // An exact class-name match, so for example a QLabel subclass would not pass as "QLabel".
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        // Unfixed is a null QString and skips the check. The "" given for fraFullBrand and txtName
        // is empty but not null, so those captions must be empty.
        if (!caption.isNull())
            QCOMPARE(captionOf(control), caption);

        // For lblHomePage, {2865, 1095, 4050, 195} gives x 191, width 270 and y 73. QRect::right()
        // is x + width − 1, so the label must end at x 460 on row 73 whatever width its text
        // needs.
        if (sizing == Sizing::ToTextEnd)
            QCOMPARE(QPoint(control->geometry().right(), control->y()), geometry.topRight());
        else
            QCOMPARE(control->pos(), geometry.topLeft());
        if (sizing == Sizing::Fixed)
            QCOMPARE(control->size(), geometry.size());
        // A wrapped label keeps its laid-out width exactly but may grow taller, never shorter.
        if (sizing == Sizing::Wraps) {
            QCOMPARE(control->width(), geometry.width());
            QVERIFY2(control->height() >= geometry.height(), qPrintable(QString::number(control->height())));
        }

        // isVisibleTo compares against the window, so a control hidden by a hidden container also
        // counts as hidden.
        QCOMPARE(control->isVisibleTo(w), !hidden);
        if (hidden)
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);

        // Within one parent, children() lists widgets from back to front, so a control drawn in
        // front of its predecessor must come later in that list.
        if (!inFrontOf.isEmpty()) {
            const QObjectList order = control->parentWidget()->children();
            const auto *behind =
                control->parentWidget()->findChild<QWidget *>(inFrontOf, Qt::FindDirectChildrenOnly);
            QVERIFY(behind);
            QVERIFY2(order.indexOf(behind) < order.indexOf(control), qPrintable(inFrontOf + " is in front"));
        }

        // The expected text colour must occur exactly on at least one of the control's own pixels.
        if (text.isValid())
            QVERIFY2(ownPixels(control).contains(text.rgb()), qPrintable(text.name() + " not drawn"));
        // For a drop-down list this is the palette's Button colour rather than rendered pixels, as
        // backgroundOf explains.
        if (background.isValid()) {
            const QColor seen = backgroundOf(control);
            QVERIFY2(looksLike(seen, background),
                     qPrintable(seen.name() + " instead of " + background.name()));
        }
    }

    // The Arabic name sits on the result frame's cream with no lighter or darker rectangle around it: the
    // picture's edge and the frame's inside are the window's cream exactly, whatever the style draws as
    // the frame's border. Each name has its own size and its own ink near the edge.
    void arabicNameOnTheFramesCream_data()
    {
        // One row for each of the twelve signs.
        QTest::addColumn<QString>("sign");
        for (const char *sign : {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
                                 "Sagittarius", "Capricorn", "Aquarius", "Pisces"})
            QTest::newRow(sign) << QString::fromLatin1(sign);
    }

    // Presents the sign before opening, so the result window shows that sign's Arabic name.
    void arabicNameOnTheFramesCream()
    {
        QFETCH(QString, sign);
        modArabicAstrology::PresentReading(sign);
        QWidget *w = openWindow("frmArabicAstrology");
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Only the first six wrong pixels go into the failure message, next to the total count.
        const QStringList wrong = notCreamAroundArabicName(w);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 pixels are not cream: %2")
                                                 .arg(wrong.size())
                                                 .arg(wrong.mid(0, 6).join(QStringLiteral("; ")))));
    }

    // Reads fonts without showing the input window. Polishing the window and then each control
    // makes font() reflect what the style would draw with.
    void inputWindowFonts()
    {
        frmMain &input = WindowRegistry::InputWindow();
        input.ensurePolished();
        // Looks a control up by name and polishes it before its font is read.
        const auto font = [&](const char *name) {
            QWidget *c = input.findChild<QWidget *>(name);
            c->ensurePolished();
            return c->font();
        };
        // The button's font is bold Verdana at 8.25 points.
        QCOMPARE(font("cmdNext").family(), "Verdana");
        QCOMPARE(font("cmdNext").pointSizeF(), 8.25);
        QVERIFY(font("cmdNext").bold());
        QVERIFY(font("lblCobrand").underline());
        QCOMPARE(font("cmdOpen").pointSizeF(), 9.75);
        // Checks the same raw text as CoBrandOffer through the input window's own label, with the
        // double spaces and "&  link" intact.
        QCOMPARE(input.findChild<QLabel *>("lblCobrand")->text(),
                 "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
                 "site's name &  link here. See \"Help\" for details.    Click Here for more info on "
                 "co-branding.");
    }

private:
};

// QTEST_MAIN creates the application without setting a platform or scale factor. The layouts are
// therefore checked under whatever the environment provides, and windows_data expects a device
// pixel ratio of 1, where 15 twips are one pixel.
QTEST_MAIN(LayoutsTest)
#include "tst_layouts.moc"
