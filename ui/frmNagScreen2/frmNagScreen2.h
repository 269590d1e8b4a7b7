// The closing window: a word of support, links, a refer-a-friend form, and the way out.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class QPushButton;
namespace Ui {
class frmNagScreen2;
}

class frmNagScreen2 : public QWidget {
    Q_OBJECT

public:
    explicit frmNagScreen2(QWidget *parent = nullptr);
    ~frmNagScreen2() override;

    // The four words of support, one of them chosen when the window is created.
    static const std::array<QString, 4> &SupportTexts();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void cmdClose_Click();
    void cmdSubmit_Click();
    void Check1_Click();
    void FocusMoved(QWidget *old, QWidget *now);
    void txtMessage_Change();

private:
    void Form_Load();
    QString BoxText(QWidget *box) const;
    void SetBoxText(QWidget *box, const QString &text);

    std::unique_ptr<Ui::frmNagScreen2> ui;
    std::array<QPushButton *, 3> cmdExit{};
    QPointer<QWidget> focusWithin; // the control of this window that last had the focus
    QMetaObject::Connection focusWatch;
};
