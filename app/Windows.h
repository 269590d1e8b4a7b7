// The program's windows, each existing at most once and addressed by name. Showing or hiding a window
// that does not exist creates it.
#pragma once

class frmMain;
class frmArabicAstrology;
class frmAbout;
class frmNagScreen2;

namespace Windows {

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
// The closing window is shown and hidden, never closed, until the program ends.
void ShowClosingWindow();
void HideClosingWindow();
// Modal over the whole program; returns at once, the about window closes itself.
void ShowAboutWindow();

} // namespace Windows
