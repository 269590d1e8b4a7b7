#include "Windows.h"

#include "app/Lifecycle.h"
#include "ui/WindowSupport.h"
#include "ui/frmAbout/frmAbout.h"
#include "ui/frmArabicAstrology/frmArabicAstrology.h"
#include "ui/frmMain/frmMain.h"
#include "ui/frmNagScreen2/frmNagScreen2.h"

#include <QApplication>
#include <QPointer>

namespace Windows {

namespace {

QPointer<frmMain> inputWindow;
QPointer<frmArabicAstrology> resultWindow;
QPointer<frmAbout> aboutWindow;
QPointer<frmNagScreen2> closingWindow;

template <typename Window> Window *Alive(const QPointer<Window> &window)
{
    if (window && WindowSupport::IsClosed(window))
        return nullptr;
    return window.data();
}

// A window that takes over from another also takes over the keyboard.
void ShowAndActivate(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

frmMain *ExistingInputWindow()
{
    return Alive(inputWindow);
}

frmArabicAstrology *ExistingResultWindow()
{
    return Alive(resultWindow);
}

frmAbout *ExistingAboutWindow()
{
    return Alive(aboutWindow);
}

frmNagScreen2 *ExistingClosingWindow()
{
    return Alive(closingWindow);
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
    if (Lifecycle::ShuttingDown())
        return;
    ClosingWindow().show();
}

void HideClosingWindow()
{
    if (Lifecycle::ShuttingDown())
        return;
    ClosingWindow().hide();
}

void ShowAboutWindow()
{
    // Owned by the window that opened it, so that it gets no task-bar button of its own.
    if (!ExistingAboutWindow())
        aboutWindow = new frmAbout(QApplication::activeWindow());
    ShowAndActivate(*aboutWindow);
}

} // namespace Windows
