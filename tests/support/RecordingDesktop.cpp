/*
 * Answers each Desktop call from scripts the test filled in beforehand, taking them front first,
 * and records every request for the test to inspect afterwards. When a script runs out, each
 * method falls back to a fixed reply: No or Ok, a cancelled file dialog, or a random number of 0.
 */
#include "RecordingDesktop.h"

Desktop::Answer RecordingDesktop::showMessage(const QString &text, Icon icon, Buttons buttons,
                                              Placement placement)
{
    // Recorded before answering, so scripted and unscripted messages alike appear in the list.
    messages.append({text, icon, buttons, placement});
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // An unscripted Yes/No question is answered No, so an unscripted update reminder does not open
    // the download page.
    return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}

std::optional<QString> RecordingDesktop::chooseFileToOpen(const FileRequest &request)
{
    fileRequests.append(request);
    if (chosenFiles.empty())
        return std::nullopt;
    auto chosen = chosenFiles.front();
    chosenFiles.pop_front();
    return chosen;
}

void RecordingDesktop::clearClipboard()
{
    ++clipboardClearRequests;
    // Only a clipboard this program owns is emptied; the request is counted either way.
    if (clipboardOwned) {
        clipboardOwned = false;
        ++clipboardClears;
    }
}

QString RecordingDesktop::readSetting(const QString &section, const QString &key, const QString &fallback)
{
    // Section and key are joined as "section/key", the form the settings field is keyed by.
    return settings.value(section + QLatin1Char('/') + key, fallback);
}

bool RecordingDesktop::writeSetting(const QString &section, const QString &key, const QString &value)
{
    // A failing write leaves any stored value as it was.
    if (settingsWritesFail)
        return false;
    settings.insert(section + QLatin1Char('/') + key, value);
    return true;
}

float RecordingDesktop::nextRandom()
{
    if (randomNumbers.empty())
        return 0.0f;
    const float r = randomNumbers.front();
    randomNumbers.pop_front();
    return r;
}

QStringList RecordingDesktop::messageTexts() const
{
    QStringList texts;
    for (const Message &m : messages)
        texts.append(m.text);
    return texts;
}

RecordingDesktop &installRecordingDesktop()
{
    auto recording = std::make_unique<RecordingDesktop>();
    // The reference is taken before the pointer is moved into installDesktop, which then owns the
    // object.
    RecordingDesktop &ref = *recording;
    installDesktop(std::move(recording));
    return ref;
}
