// The result window: one reading, with the way back and the way out.
#pragma once

#include "ui/ImageList.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QLabel;
namespace Ui {
class frmArabicAstrology;
}

class frmArabicAstrology : public QMainWindow {
    Q_OBJECT

public:
    explicit frmArabicAstrology(QWidget *parent = nullptr);
    ~frmArabicAstrology() override;

    const ImageList &IMG() const { return IMG_; }
    const ImageList &IMG2() const { return IMG2_; }

    // The reading's values; each label and picture box follows the size of what it shows. A picture
    // comes with the words a screen reader says for it.
    void SetResult(int index, const QString &caption);
    void SetDescription(const QString &text);
    void SetArabicPicture(const QPixmap &picture, const QString &spokenAs);
    void SetZodiacPicture(const QPixmap &picture, const QString &spokenAs);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void cmdBack_Click();
    void cmdExit_Click();
    void RTB_Change();

private:
    void EmptyClipboard();

    std::unique_ptr<Ui::frmArabicAstrology> ui;
    std::array<QLabel *, 4> lblLabel{};
    std::array<QLabel *, 3> lblResult{};
    ImageList IMG_ = MakeArabicNameList();
    ImageList IMG2_ = MakeArtworkList();
};
