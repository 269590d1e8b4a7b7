// A desktop for tests: scripted answers, a fixed today, scripted dice, and a record of everything shown or
// opened.
#pragma once

#include "common/Desktop.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <deque>

class RecordingDesktop final : public Desktop {
public:
    struct Message {
        QString text;
        Icon icon = Icon::Information;
        Buttons buttons = Buttons::Ok;
        Placement placement = Placement::WithProgram;
        bool operator==(const Message &) const = default;
    };

    // Scripted answers, used in order; a message past the script is answered Ok (or No).
    std::deque<Answer> answers;
    // Scripted file-dialog results; nothing means the user cancelled.
    std::deque<std::optional<QString>> chosenFiles;
    // Scripted random numbers; past the script every draw is 0.
    std::deque<float> randomNumbers;
    QDate fixedToday{2026, 12, 12};
    QLocale fixedLocale{QLocale::English, QLocale::UnitedStates};
    bool settingsWritesFail = false;
    // The per-user settings, by "section/key".
    QHash<QString, QString> settings;
    bool otherCopyRunning = false;
    // Whether the clipboard holds what this program put there.
    bool clipboardOwned = false;
    // Whether a browser takes the addresses handed over (they are recorded either way).
    bool browserOpens = true;

    QList<Message> messages;
    QStringList addresses;
    QList<FileRequest> fileRequests;
    int clipboardClearRequests = 0; // every request, whatever the clipboard held
    int clipboardClears = 0;        // requests that emptied it
    int reseeds = 0;
    int endRequests = 0;
    QList<QWidget *> keptOnTop;

    Answer showMessage(const QString &text, Icon icon, Buttons buttons, Placement placement) override;
    bool openAddress(const QString &address) override
    {
        addresses.append(address);
        return browserOpens;
    }
    std::optional<QString> chooseFileToOpen(const FileRequest &request) override;
    void clearClipboard() override;
    QString readSetting(const QString &section, const QString &key, const QString &fallback) override;
    bool writeSetting(const QString &section, const QString &key, const QString &value) override;
    QDate today() override { return fixedToday; }
    QLocale locale() override { return fixedLocale; }
    void reseedRandom() override { ++reseeds; }
    float nextRandom() override;
    void keepAboveOthers(QWidget *window) override { keptOnTop.append(window); }
    bool claimOnlyCopy() override { return !otherCopyRunning; }
    void endProgram() override { ++endRequests; }

    QStringList messageTexts() const;
};

// Installs a fresh recording desktop and returns it; the previous one is discarded.
RecordingDesktop &installRecordingDesktop();
