// The window registry: the program's windows, each existing at most once and addressed by name, and the
// moves between them. Showing or hiding a window that does not exist creates it.
#pragma once

class frmMain;
class frmArabicAstrology;
class frmAbout;
class frmNagScreen2;
class QWidget;

namespace WindowRegistry {

// Existing windows, or nullptr.
frmMain *ExistingInputWindow();
frmArabicAstrology *ExistingResultWindow();
frmAbout *ExistingAboutWindow();
frmNagScreen2 *ExistingClosingWindow();

// The window, created (hidden) and loaded if it does not exist yet.
frmMain &InputWindow();
frmArabicAstrology &ResultWindow();
frmNagScreen2 &ClosingWindow();

void ShowInputWindow();
void ShowResultWindow();

// The moves between the two main windows (Next and Back): the other window is shown first, so one of the
// two is always on screen, then `from` is closed as a hand-over, then the closing window is hidden again.
// A main window's close handling asks HandingOver() to tell a hand-over from a real closing.
void HandOverToResultWindow(QWidget &from);
void HandOverToInputWindow(QWidget &from);
[[nodiscard]] bool HandingOver(const QWidget *window);

// Called by every window's close handling: from then on the window no longer counts as existing, though
// it is deleted only a moment later.
void Closed(const QWidget *window);
// The closing window is shown and hidden, never closed, until the program ends.
void ShowClosingWindow();
void HideClosingWindow();
// Modal over the whole program; returns at once, the about window closes itself.
void ShowAboutWindow();

// Ending the program belongs to the program, which says how once, before any window can ask.
void SetShutDown(void (*shutDown)());
// A window's way of asking the program to end.
void ShutDown();
// Closes the about, result, input and closing windows, each once, in that order. While it runs,
// ShuttingDown() is true and a close handling starts nothing new.
void CloseAll();
[[nodiscard]] bool ShuttingDown();

} // namespace WindowRegistry
