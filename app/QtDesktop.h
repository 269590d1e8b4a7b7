// The desktop as Qt gives it: the implementation the program runs with.
#pragma once

#include "SingleInstance.h"
#include "common/Desktop.h"

#include <random>

class QtDesktop final : public Desktop {
public:
    QtDesktop();
    ~QtDesktop() override;

    Answer showMessage(const QString &text, Icon icon, Buttons buttons, Placement placement) override;
    bool openAddress(const QString &address) override;
    std::optional<QString> chooseFileToOpen(const FileRequest &request) override;
    void clearClipboard() override;
    QString readSetting(const QString &section, const QString &key, const QString &fallback) override;
    bool writeSetting(const QString &section, const QString &key, const QString &value) override;
    QDate today() override;
    QLocale locale() override;
    void reseedRandom() override;
    float nextRandom() override;
    void keepAboveOthers(QWidget *window) override;
    bool claimOnlyCopy() override;
    void endProgram() override;

    // Where the setting lives outside Windows (empty on Windows, where it is the registry).
    [[nodiscard]] static QString SettingsFile();

private:
    std::mt19937 generator_;
    std::unique_ptr<SingleInstance> instance_;
};
