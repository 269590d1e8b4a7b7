/*
 * Test helpers that drive the program's windows as a user would and inspect what they show. Each
 * test starts with init, which installs a fresh recording desktop and wires the registry's
 * shutdown, and ends with cleanup, which closes every window. openWindowAsReached starts the
 * program and clicks or closes its way to the named window. cutCaptions, overlappingControls and
 * notCreamAroundArabicName then examine that window's layout and pixels, returning one line per
 * problem found and an empty list when there are none.
 */
#include "WindowTesting.h"

#include "app/Lifecycle.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowSupport.h"
#include "ui/frmArabicAstrology/frmArabicAstrology.h"
#include "ui/frmMain/frmMain.h"
#include "ui/frmNagScreen2/frmNagScreen2.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

void WindowTest::init()
{
    // A fresh desktop for every test, so scripted answers, settings and records never carry over
    // from one test into the next.
    recording = &installRecordingDesktop();
    WindowRegistry::SetShutDown(&Lifecycle::ShutDown);
}

void WindowTest::cleanup()
{
    closeAllWindows();
}

void settle()
{
    // Deferred deletes are sent explicitly first, because processEvents called outside an event
    // loop does not run them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void closeAllWindows()
{
    // Only these window classes are closed through their own close handling; a fresh list of
    // top-level widgets is taken for each class, since closing one can change the others.
    for (const char *kind : {"frmAbout", "frmArabicAstrology", "frmMain"})
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits(kind))
                w->close();
    // Deleting the closing window skips its close handling, which would ask for the shutdown.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("frmNagScreen2"))
            delete w;
    // Lets pending deletes and posted events run, so the next test starts with no windows left
    // over.
    settle();
}

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << QString::fromLatin1(w->metaObject()->className());
    // Sorted so a test can compare against a fixed list whatever order the windows were created
    // in.
    names.sort();
    return names;
}

void clickLabel(QLabel *label)
{
    // Clicks the label's centre with the left button, as a user would.
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
}

void askForReading(const QString &name, int day, const QString &month, int year)
{
    // Fills the input window and presses Next. The day and year lists are indexed from 1 and from
    // 1900, so day 5 is index 4 and year 1990 is index 90.
    frmMain &input = WindowRegistry::InputWindow();
    input.findChild<QLineEdit *>("txtName")->setText(name);
    auto *months = input.findChild<QComboBox *>("cboMonth");
    // The month is chosen by its displayed text, so the name must match the list exactly.
    months->setCurrentIndex(months->findText(month));
    input.findChild<QComboBox *>("cboDate")->setCurrentIndex(day - 1);
    input.findChild<QComboBox *>("cboYear")->setCurrentIndex(year - 1900);
    QTest::mouseClick(input.findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
}

QWidget *openWindowAsReached(const QString &window)
{
    // Null when start-up fails; otherwise the reached window, which is null if the registry holds
    // none.
    if (!Lifecycle::StartUp())
        return nullptr;
    QWidget *w = WindowRegistry::ExistingInputWindow();
    // "result aries" asks for 21 March 1970, and any other result name for 5 January 1990; the
    // accessible-name table expects the Aries and Capricorn pictures for these two.
    if (window.startsWith("result")) {
        if (window.endsWith("aries"))
            askForReading("Amira", 21, "March", 1970);
        else
            askForReading("Amira", 5, "January", 1990);
        settle();
        w = WindowRegistry::ExistingResultWindow();
    } else if (window == "about") {
        QApplication::setActiveWindow(w);
        WindowRegistry::ShowAboutWindow();
        // The about window is taken as the active modal widget once ShowAboutWindow returns.
        w = QApplication::activeModalWidget();
    } else if (window == "closing") {
        // Closing the input window leads to the closing window; settle lets the posted events run
        // before the registry is asked for it.
        w->close();
        settle();
        w = WindowRegistry::ExistingClosingWindow();
    }
    // Whatever path was taken, the returned widget is made active, and an unrecognised name leaves
    // the input window.
    QApplication::setActiveWindow(w);
    return w;
}

namespace {

// Whether the user can see any of the control inside the window's client area.
bool seenIn(QWidget *window, QWidget *control)
{
    // For a main window the client area is the central widget, so the menu bar and status bar lie
    // outside it.
    const QWidget *client = clientAreaOf(window);
    const QRect clientOnWindow(client->mapTo(window, QPoint(0, 0)), client->size());
    // Both rectangles are in window coordinates; a control visible but placed wholly outside the
    // client area does not count as seen.
    return control->isVisibleTo(window) &&
           clientOnWindow.intersects(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
}

} // namespace

QWidget *clientAreaOf(QWidget *window)
{
    if (auto *main = qobject_cast<QMainWindow *>(window))
        return main->centralWidget();
    return window;
}

QStringList cutCaptions(QWidget *window)
{
    QStringList cut;
    // Records a control whose needed size exceeds its room in either dimension, as "name needs
    // WxH, has WxH".
    const auto check = [&](QWidget *control, QSize needed, QSize has) {
        if (needed.width() > has.width() || needed.height() > has.height())
            cut << QStringLiteral("%1 needs %2x%3, has %4x%5")
                       .arg(control->objectName())
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(has.width())
                       .arg(has.height());
    };
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // Skips controls inside child windows and those the user cannot see.
        if (control->window() != window || !seenIn(window, control))
            continue;
        // Polished first so the style's font and metrics apply before measuring.
        control->ensurePolished();
        if (auto *label = qobject_cast<QLabel *>(control); label && !label->text().isEmpty()) {
            // A wrapping label needs the height its text takes at its current width; any other
            // label needs its size hint.
            check(label,
                  label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                    : label->sizeHint(),
                  label->size());
        } else if (auto *button = qobject_cast<QAbstractButton *>(control);
                   button && !button->text().isEmpty()) {
            // The text against the room the style leaves it inside its frame, padding and box.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // Any button that is not a push button, such as a radio button, is measured against
            // the check-box contents rectangle.
            QStyle::SubElement contents = QStyle::SE_CheckBoxContents;
            if (auto *push = qobject_cast<QPushButton *>(button)) {
                contents = QStyle::SE_PushButtonContents;
                if (push->isFlat())
                    option.features |= QStyleOptionButton::Flat;
                if (push->menu())
                    option.features |= QStyleOptionButton::HasMenu;
                if (push->autoDefault())
                    option.features |= QStyleOptionButton::AutoDefaultButton;
                if (push->isDefault())
                    option.features |= QStyleOptionButton::DefaultButton;
                if (!push->isFlat())
                    option.state |= QStyle::State_Raised;
            }
            // TextShowMnemonic so an "&" marking a shortcut is not counted as a character.
            QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            if (!button->icon().isNull()) // drawn before the text, 4 pixels from it
                text.rwidth() += button->iconSize().width() + 4;
            check(button, text, button->style()->subElementRect(contents, &option, button).size());
        } else if (auto *frame = qobject_cast<QGroupBox *>(control); frame && !frame->title().isEmpty()) {
            // The title's place as the style lays it out, as QGroupBox describes itself to the style; the
            // frame shows none of it beyond its own edges.
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.lineWidth = 1;
            option.midLineWidth = 0;
            option.textAlignment = frame->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            if (frame->isFlat())
                option.features |= QStyleOptionFrame::Flat;
            if (frame->isCheckable()) {
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
                // A checkable title also holds a check box, which the style places beside the
                // label text.
                option.state |= frame->isChecked() ? QStyle::State_On : QStyle::State_Off;
            }
            const QRect title =
                frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            // One line of the font high, as the styles lay a title out: the text's own height may round up
            // to a pixel more.
            const QFontMetrics metrics = frame->fontMetrics();
            // The needed width comes from the title text and the height from one font line. The
            // room is the title rectangle clipped to the frame, so a title running past the
            // frame's edges counts as cut.
            check(frame, QSize(metrics.size(Qt::TextShowMnemonic, frame->title()).width(), metrics.height()),
                  title.intersected(frame->rect()).size());
        }
    }
    return cut;
}

QStringList overlappingControls(QWidget *window)
{
    QStringList overlapping;
    QList<QWidget *> containers = window->findChildren<QWidget *>();
    // The window itself is included, so its own direct children are compared with one another too.
    containers.prepend(window);
    for (QWidget *container : containers) {
        // Scroll areas are skipped, so the widgets they arrange among their own direct children
        // are never compared.
        if (container->window() != window || qobject_cast<QAbstractScrollArea *>(container))
            continue;
        QList<QWidget *> controls;
        // Only siblings are compared, each pair once, leaving out child windows, unseen controls
        // and menu bars.
        for (QWidget *c : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!c->isWindow() && seenIn(window, c) && !qobject_cast<QMenuBar *>(c))
                controls << c;
        for (qsizetype i = 0; i < controls.size(); ++i)
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                if (controls[i]->geometry().intersects(controls[j]->geometry()))
                    overlapping << controls[j]->objectName() + " over " + controls[i]->objectName();
    }
    return overlapping;
}

QStringList notCreamAroundArabicName(QWidget *resultWindow)
{
    const QColor cream(254, 248, 234);
    // Converted to RGB32 so every pixel compares as an opaque colour, whatever format the grab
    // returns.
    const QImage shot = resultWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.devicePixelRatio();
    // A rectangle of the window in the grab's pixels.
    const auto pixels = [&](const QWidget *control, QRect rect) {
        rect.moveTopLeft(control->mapTo(resultWindow, rect.topLeft()));
        // Scaled by the device pixel ratio: a 10x10 rectangle at ratio 2 covers 20x20 grab pixels.
        return QRect((QPointF(rect.topLeft()) * ratio).toPoint(), (QSizeF(rect.size()) * ratio).toSize());
    };
    QStringList wrong;
    const auto look = [&](const QRegion &region, const QString &where) {
        for (const QRect &rect : region)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    const QColor seen = shot.pixelColor(x, y);
                    // Exact match, so any edge or blended pixel of another colour is reported with
                    // its position and RGB values.
                    if (seen != cream)
                        wrong << QStringLiteral("%1 %2,%3: %4,%5,%6")
                                     .arg(where)
                                     .arg(x)
                                     .arg(y)
                                     .arg(seen.red())
                                     .arg(seen.green())
                                     .arg(seen.blue());
                }
    };

    const auto *picture = child<QLabel>(resultWindow, "picArabic");
    const QRect name = pixels(picture, picture->rect());
    // Only the picture's outermost one-pixel ring: its rectangle minus the same rectangle shrunk
    // by 1 on every side.
    look(QRegion(name).subtracted(name.adjusted(1, 1, -1, -1)), QStringLiteral("picture edge"));

    // A few pixels inside the area the style keeps for the frame's contents, clear of every control and
    // of the focus or shadow lines drawn around one.
    const auto *frame = child<QGroupBox>(resultWindow, "Frame1");
    QRegion inside(pixels(frame, frame->contentsRect().adjusted(4, 4, -4, -4)));
    for (const QWidget *control : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(frame))
            inside -= pixels(frame, control->geometry().adjusted(-2, -2, 2, 2));
    look(inside, QStringLiteral("frame inside"));
    // Empty when every tested pixel is cream.
    return wrong;
}
