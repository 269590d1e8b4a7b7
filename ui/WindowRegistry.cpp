#include "WindowRegistry.h"

#include "ui/WindowSupport.h"
#include "ui/frmAbout/frmAbout.h"
#include "ui/frmArabicAstrology/frmArabicAstrology.h"
#include "ui/frmMain/frmMain.h"
#include "ui/frmNagScreen2/frmNagScreen2.h"

#include <QApplication>
#include <QPointer>

namespace WindowRegistry {

namespace {

QPointer<frmMain> inputWindow;
QPointer<frmArabicAstrology> resultWindow;
QPointer<frmAbout> aboutWindow;
QPointer<frmNagScreen2> closingWindow;

// The window whose closing is a hand-over, while it closes.
const QWidget *handingOver = nullptr;
bool closingAll = false;
void (*programShutDown)() = nullptr;

void CloseIfOpen(QWidget *window)
{
    if (window)
        window->close();
}

template <typename Window> void ForgetIf(QPointer<Window> &registered, const QWidget *window)
{
    if (registered == window)
        registered = nullptr;
}

// A window that takes over from another also takes over the keyboard.
void ShowAndActivate(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

void HandOver(QWidget &from, QWidget &to)
{
    ShowAndActivate(to);
    handingOver = &from;
    from.close();
    handingOver = nullptr;
    HideClosingWindow();
}

} // namespace

frmMain *ExistingInputWindow()
{
    return inputWindow.data();
}

frmArabicAstrology *ExistingResultWindow()
{
    return resultWindow.data();
}

frmAbout *ExistingAboutWindow()
{
    return aboutWindow.data();
}

frmNagScreen2 *ExistingClosingWindow()
{
    return closingWindow.data();
}

frmMain &InputWindow()
{
    if (!ExistingInputWindow())
        inputWindow = new frmMain;
    return *inputWindow;
}

frmArabicAstrology &ResultWindow()
{
    if (!ExistingResultWindow())
        resultWindow = new frmArabicAstrology;
    return *resultWindow;
}

frmNagScreen2 &ClosingWindow()
{
    if (!ExistingClosingWindow())
        closingWindow = new frmNagScreen2;
    return *closingWindow;
}

void ShowInputWindow()
{
    ShowAndActivate(InputWindow());
}

void ShowResultWindow()
{
    ShowAndActivate(ResultWindow());
}

void ShowClosingWindow()
{
    // What a close handling starts while the program ends ends with it.
    if (closingAll)
        return;
    // A hand-over hides it again before the handler ends. It is loaded as the order of steps has it, but
    // not put on the screen: a platform that shows a window at once would flash it and its task-bar button.
    if (handingOver) {
        ClosingWindow();
        return;
    }
    ClosingWindow().show();
}

void HideClosingWindow()
{
    if (closingAll)
        return;
    ClosingWindow().hide();
}

void HandOverToResultWindow(QWidget &from)
{
    HandOver(from, ResultWindow());
}

void HandOverToInputWindow(QWidget &from)
{
    HandOver(from, InputWindow());
}

bool HandingOver(const QWidget *window)
{
    return window && window == handingOver;
}

void Closed(const QWidget *window)
{
    ForgetIf(inputWindow, window);
    ForgetIf(resultWindow, window);
    ForgetIf(aboutWindow, window);
    ForgetIf(closingWindow, window);
}

void ShowAboutWindow()
{
    // Owned by the window that opened it, so that it gets no task-bar button of its own.
    if (!ExistingAboutWindow())
        aboutWindow = new frmAbout(QApplication::activeWindow());
    ShowAndActivate(*aboutWindow);
}

void SetShutDown(void (*shutDown)())
{
    programShutDown = shutDown;
}

void ShutDown()
{
    if (!programShutDown)
        qFatal("WindowRegistry::ShutDown: the program has not said how it ends");
    programShutDown();
}

void CloseAll()
{
    closingAll = true;
    CloseIfOpen(ExistingAboutWindow());
    CloseIfOpen(ExistingResultWindow());
    CloseIfOpen(ExistingInputWindow());
    CloseIfOpen(ExistingClosingWindow());
    closingAll = false;
}

bool ShuttingDown()
{
    return closingAll;
}

} // namespace WindowRegistry
