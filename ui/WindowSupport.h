// Small pieces every window shares: fixed-size placement, the program icon, clickable labels.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QAction;
class QMainWindow;
class QMenuBar;
class QWidget;

namespace WindowSupport {

enum class TitleButtons { CloseOnly, MinimizeAndClose };

// Called once, right after the application object is made: toolkit settings every window relies on.
void ConfigureToolkit();

// What the input and result windows share once their layout is set up: the title with the version, exact
// font sizes, the unavailable menu item taken off the bar, deletion when closed, the icon, a fixed size
// with the given title-bar buttons, Return pressing the focused button, and frames plain inside.
void SetUpMainWindow(QMainWindow *window, QMenuBar *menuBar, QAction *unavailable, TitleButtons buttons);

// A window the user cannot resize, with the given title-bar buttons. The client area keeps the size
// the layout gave it.
void MakeFixedWindow(QWidget *window, TitleButtons buttons);

// The window's frames (group boxes) draw their border and caption as the platform's style does, but
// nothing over their contents: there they show their own background colour exactly. Some styles shade
// a frame's inside a few units darker, which makes a lighter rectangle of every picture or box of the
// window's colour set into it.
void PlainFrameInsides(QWidget *window);

// Layout files hold whole point sizes only; a control whose exact size is fractional (8.25, 9.75, 14.25)
// carries it in its "pointSizeF" property, applied here.
void ApplyExactFontSizes(QWidget *window);

// Centres the window on the screen it will appear on.
void CentreOnScreen(QWidget *window);

// "Zarandel v" and the project's version: every window's title, and the caption of two of them.
[[nodiscard]] QString TitleText();

// The application icon: the 32 x 32 picture, kept for the whole run.
const QPixmap &ApplicationIconPicture();
// The same picture as an icon, for title bars and the task bar.
const QIcon &ApplicationIcon();

// Gives a control-array member its written name, e.g. "lblResult(0)".
void NameArrayMember(QWidget *member, const QString &array, int index);

// Labels sized to their text take the size of their caption, keeping their top-left corner. A wrapped
// caption that needs more lines than its label holds (this font's line spacing is a little taller than
// the one the windows were drawn with) grows downwards, so that no caption is ever cut off.
void FitCaptions(QWidget *window, const QStringList &sizedToText);

// Return and Enter press the push button that has the focus, in every kind of window, as they do on the
// desktop the program comes from; a box that takes text keeps those keys to itself.
void PressFocusedButtonOnReturn(QWidget *window);

// Calls `handler` when the label is clicked: pressed and released over it with the left button. A double
// click is one click.
void OnClick(QLabel *label, std::function<void()> handler);

} // namespace WindowSupport
