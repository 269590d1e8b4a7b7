// The about window: name, version, what the program does, and two links.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frmAbout;
}

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);
    ~frmAbout() override;

public slots:
    // Enter and Esc both end up here, like a click on OK.
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void cmdOK_Click();

private:
    std::unique_ptr<Ui::frmAbout> ui;
};
