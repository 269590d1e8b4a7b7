// The one door to the desktop: messages, browser, file dialog, clipboard, settings, clock, dice, single
// instance.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

class Desktop {
public:
    enum class Icon { Error, Information };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };
    // Where a message opens: with the program's windows, or above every window on the desktop (for a
    // message shown before the program has a window, which another program's window could hide).
    enum class Placement { WithProgram, AboveOthers };

    struct FileRequest {
        QString title;
        QString filterName;    // shown to the user with its pattern, e.g. "Tessaly (*.num)"
        QString defaultSuffix; // added when the user types a name without one
        bool mustExist = true;
    };

    virtual ~Desktop();

    // A modal message titled with the application title; returns the button pressed.
    virtual Answer showMessage(const QString &text, Icon icon, Buttons buttons = Buttons::Ok,
                               Placement placement = Placement::WithProgram) = 0;
    // Hands an address to the default browser and returns at once. False when no browser could be asked to
    // open it (none found, or the address refused on the way); what the browser then does goes unnoticed.
    virtual bool openAddress(const QString &address) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> chooseFileToOpen(const FileRequest &request) = 0;
    // Empties the clipboard, but only when what it holds came from this program.
    virtual void clearClipboard() = 0;

    virtual QString readSetting(const QString &section, const QString &key, const QString &fallback) = 0;
    // False when the store could not be written.
    virtual bool writeSetting(const QString &section, const QString &key, const QString &value) = 0;

    virtual QDate today() = 0;
    virtual QLocale locale() = 0;

    virtual void reseedRandom() = 0;
    // Uniform in [0, 1); never 1.
    virtual float nextRandom() = 0;

    // Must be called before the window is first shown.
    virtual void keepAboveOthers(QWidget *window) = 0;
    // Claims the one-copy-per-user lock for the rest of the run; false when another copy holds it.
    virtual bool claimOnlyCopy() = 0;
    // Leaves the event loop; called once every window is closed.
    virtual void endProgram() = 0;
};

// The desktop in use. The program installs the real one at start; tests install a recording one. Asking
// for it before one is installed ends the program with a message, in every build.
Desktop &desktop();
void installDesktop(std::unique_ptr<Desktop> replacement);

// The application title shown on every message.
inline const QString &ApplicationTitle()
{
    static const QString title = QStringLiteral("Zarandel");
    return title;
}
