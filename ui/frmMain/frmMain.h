// The input window: a name and a birth date in, a reading out.
#pragma once

#include <QMainWindow>

#include <array>
#include <memory>

class QLabel;
namespace Ui {
class frmMain;
}

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    enum class Promotion { CoBrand, FullBrand };

    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Puts one of the two stacked promotional labels in front of the other.
    void BringToFront(Promotion promotion);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void cmdNext_Click();
    void cmdOpen_Click();
    void mnuExit_Click();
    void mnuAbout_Click();

private:
    void Form_Load();

    std::unique_ptr<Ui::frmMain> ui;
    std::array<QLabel *, 3> lblLabel{};
};
