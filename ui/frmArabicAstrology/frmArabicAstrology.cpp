/*
 * Builds the result window for one reading: captions with their values, a description box, and two
 * pictures drawn from the window's own image lists. The constructor names the label arrays so
 * FitCaptions can find them and shows placeholder pictures. It routes Back and Exit, both buttons
 * and menu items, to cmdBack_Click and cmdExit_Click. The Set methods then fill in a reading, and
 * each resizes its control to fit. Back hands the window over to the input window, while any other
 * close also shows the closing window. Any text change or mouse action in the description box
 * empties the clipboard.
 */
#include "frmArabicAstrology.h"

#include "ui_frmArabicAstrology.h"

#include "common/Desktop.h"
#include "links/modHelp.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowSupport.h"

#include <QCloseEvent>

namespace {

// The position both lists show before a reading fills the window.
constexpr int PositionShownAtCreation = 11;

// Shows the picture and sizes the box to the picture's logical size plus the frame on both sides.
// For example, a 128 x 128 pixmap at device pixel ratio 2 with a 1-unit frame gives a 66 x 66 box.
void ShowSizedToPicture(QLabel *box, const QPixmap &picture, const QString &spokenAs)
{
    box->setPixmap(picture);
    box->setAccessibleName(spokenAs);
    const int border = box->frameWidth();
    box->resize(picture.deviceIndependentSize().toSize() + QSize(2 * border, 2 * border));
}

} // namespace

frmArabicAstrology::frmArabicAstrology(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::frmArabicAstrology>())
{
    ui->setupUi(this);
    WindowSupport::SetUpMainWindow(this, ui->menuBar, ui->mnuMakeMoney,
                                   WindowSupport::TitleButtons::MinimizeAndClose);

    // Index i of lblLabel and of lblResult is control i of its array. SetResult pairs the two by
    // that index, so its index must be 0 to 2.
    lblLabel = {ui->lblLabel_0, ui->lblLabel_1, ui->lblLabel_2, ui->lblLabel_3};
    for (int i = 0; i < 4; ++i)
        WindowSupport::NameArrayMember(lblLabel[i], QStringLiteral("lblLabel"), i);
    lblResult = {ui->lblResult_0, ui->lblResult_1, ui->lblResult_2};
    for (int i = 0; i < 3; ++i)
        WindowSupport::NameArrayMember(lblResult[i], QStringLiteral("lblResult"), i);
    ui->Label14->setText(
        QStringLiteral("The Most Popular Online Kelvani Discussion Forum. Click Here To Visit %1 Now")
            .arg(QStringView(modHelp::SiteHost)));
    // Comes after NameArrayMember, because FitCaptions finds the labels by the names given there.
    WindowSupport::FitCaptions(this, {QStringLiteral("lblLabel(0)"), QStringLiteral("lblLabel(1)"),
                                      QStringLiteral("lblLabel(2)"), QStringLiteral("lblLabel(3)"),
                                      QStringLiteral("lblResult(0)"), QStringLiteral("lblResult(1)"),
                                      QStringLiteral("lblResult(2)")});
    // Every reading names its pictures; these names only stand in until the first one.
    ShowSizedToPicture(ui->picZodiac, IMG2_.ListImage(PositionShownAtCreation, devicePixelRatioF()),
                       QStringLiteral("The constellation of the sign"));
    // IMG_ and IMG2_ are default member initialisers, so both are already built when the
    // constructor body runs.
    ShowSizedToPicture(ui->picArabic, IMG_.ListImage(PositionShownAtCreation, devicePixelRatioF()),
                       QStringLiteral("The name of the sign in Arabic script"));

    connect(ui->cmdBack, &QPushButton::clicked, this, &frmArabicAstrology::cmdBack_Click);
    connect(ui->mnuBack, &QAction::triggered, this, &frmArabicAstrology::cmdBack_Click);
    connect(ui->cmdExit, &QPushButton::clicked, this, &frmArabicAstrology::cmdExit_Click);
    connect(ui->mnuExit, &QAction::triggered, this, &frmArabicAstrology::cmdExit_Click);
    connect(ui->mnuOnline, &QAction::triggered, this, &modHelp::OpenHelpPage);
    connect(ui->mnuVisit, &QAction::triggered, this, &modHelp::OpenHomePage);
    connect(ui->mnuUpdate, &QAction::triggered, this, &modHelp::OpenDownloadPage);
    connect(ui->mnuAbout, &QAction::triggered, this, &WindowRegistry::ShowAboutWindow);
    connect(ui->mnuDonate, &QAction::triggered, this, &modHelp::OpenDonatePage);
    connect(ui->mnuMakeMoney, &QAction::triggered, this, &modHelp::OpenFullyBrandedPage);
    WindowSupport::OnClick(ui->Label14, &modHelp::OpenHomePage);
    WindowSupport::OnClick(ui->lblCobrand, &modHelp::OpenCoBrandPage);
    WindowSupport::OnClick(ui->lblFullBrand, &modHelp::OpenFullyBrandedPage);

    connect(ui->RTB, &QTextEdit::textChanged, this, &frmArabicAstrology::RTB_Change);
    // Mouse events of a text box arrive at its viewport; moves count even with no button held.
    ui->RTB->viewport()->setMouseTracking(true);
    // The window itself filters the viewport's events in eventFilter.
    ui->RTB->viewport()->installEventFilter(this);

    WindowSupport::CentreOnScreen(this);
    ui->cmdExit->setFocus();
}

frmArabicAstrology::~frmArabicAstrology() = default;

void frmArabicAstrology::SetResult(int index, const QString &caption)
{
    lblResult[index]->setText(caption);
    lblResult[index]->adjustSize();
    // Each value sits beside the caption of the same index; a listener hears the two together.
    lblResult[index]->setAccessibleName(QStringLiteral("%1: %2").arg(lblLabel[index]->text(), caption));
}

void frmArabicAstrology::SetDescription(const QString &text)
{
    ui->RTB->setPlainText(text);
}

void frmArabicAstrology::SetArabicPicture(const QPixmap &picture, const QString &spokenAs)
{
    ShowSizedToPicture(ui->picArabic, picture, spokenAs);
}

void frmArabicAstrology::SetZodiacPicture(const QPixmap &picture, const QString &spokenAs)
{
    ShowSizedToPicture(ui->picZodiac, picture, spokenAs);
}

void frmArabicAstrology::cmdBack_Click()
{
    WindowRegistry::HandOverToInputWindow(*this);
}

void frmArabicAstrology::cmdExit_Click()
{
    close();
}

void frmArabicAstrology::closeEvent(QCloseEvent *event)
{
    // Back hands over to the input window: no closing steps then.
    if (!WindowRegistry::HandingOver(this))
        WindowRegistry::ShowClosingWindow();
    // Reached on both paths, after the closing window has been asked for or skipped.
    WindowRegistry::Closed(this);
    event->accept();
}

void frmArabicAstrology::RTB_Change()
{
    // Runs on every change of the text, including the one that SetDescription makes.
    EmptyClipboard();
}

bool frmArabicAstrology::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->RTB->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            EmptyClipboard();
            break;
        default:
            break;
        }
    }
    // The event is passed on and never consumed, so the box still takes clicks, selections and
    // moves.
    return QMainWindow::eventFilter(watched, event);
}

void frmArabicAstrology::EmptyClipboard()
{
    // The desktop layer empties it only when it holds what this program put there.
    desktop().clearClipboard();
}
