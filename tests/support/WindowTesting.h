// Shared steps of the window tests: a clean program state, and finding the program's windows.
#pragma once

#include "RecordingDesktop.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

// What every window test starts and ends with: a fresh recording desktop (settings included) before each
// test function, every window closed after it. A test class with an init() of its own calls this one.
class WindowTest : public QObject {
    Q_OBJECT

protected:
    RecordingDesktop *recording = nullptr;

protected slots:
    void init();
    void cleanup();
};

// The address of one of the publisher's pages, as the program opens it.
inline QString pageAddress(const char *key)
{
    return QStringLiteral("https://www.kelvani.example/zarandel/ssd.php?page=") + QLatin1String(key);
}

// A control of a window by its name; the test stops if there is none.
template <typename T = QWidget> T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Lets closed windows finish being deleted.
void settle();

// Closes every window the program has open, without the closing window's shutdown, and lets them go.
void closeAllWindows();

// The visible top-level windows, by class name (e.g. "frmMain").
QStringList visibleWindows();

// Clicks a label as the user would: press and release over its middle.
void clickLabel(QLabel *label);

// Types a name, picks a date, and presses "Get My Arabic Astrology Sign" on the input window.
void askForReading(const QString &name, int day, const QString &month, int year);

// Starts the program and opens one window as the user reaches it: "input" at start-up, "result" after a
// reading of 5 January 1990 (Capricorn), "result aries" after one of 21 March 1970, "about" over the input
// window, "closing" after the input window. Null when the program does not start.
QWidget *openWindowAsReached(const QString &window);

// Where a window lays out its controls: a main window's central widget, another window itself.
QWidget *clientAreaOf(QWidget *window);

// The controls of a window whose caption the user sees cut off, each as "name needs WxH, has WxH": labels
// (wrapped ones at their width), and the captions of buttons, check boxes and frames against the room their
// style leaves them (inside a button's frame and padding, a frame's title place). Empty when all fit.
QStringList cutCaptions(QWidget *window);

// Pairs of visible controls of one container that cover part of each other, each as "name over name".
QStringList overlappingControls(QWidget *window);

// The places around the Arabic name on the result window, as grabbed, that are not the window's cream
// (254, 248, 234) exactly, each as "where: r,g,b": the picture's outermost pixels, and the inside of the
// result frame away from its border and from every control in it. Empty when all of them are cream.
// The frame's border and caption are the platform style's own and are not looked at.
QStringList notCreamAroundArabicName(QWidget *resultWindow);
