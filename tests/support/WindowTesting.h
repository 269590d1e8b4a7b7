// Shared steps of the window tests: a clean program state, and finding the program's windows.
#pragma once

#include "RecordingDesktop.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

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
