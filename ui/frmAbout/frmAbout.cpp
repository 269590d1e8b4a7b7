/*
 * Sets up the about dialog with the versioned title and caption, the program icon and a home-page
 * link, then right-aligns the two links. OK, Return, Esc and the title-bar button all end in
 * close(). closeEvent then tells the window registry and accepts, and the window deletes itself
 * once closed.
 */
#include "frmAbout.h"

#include "ui_frmAbout.h"

#include "links/modHelp.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowSupport.h"

#include <QCloseEvent>

frmAbout::frmAbout(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::frmAbout>())
{
    ui->setupUi(this);
    setWindowTitle(WindowSupport::TitleText());
    ui->Label2->setText(WindowSupport::TitleText());
    WindowSupport::ApplyExactFontSizes(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowIcon(WindowSupport::ApplicationIcon());
    WindowSupport::MakeFixedWindow(this, WindowSupport::TitleButtons::CloseOnly);
    WindowSupport::PressFocusedButtonOnReturn(this);
    WindowSupport::NameArrayMember(ui->Line1_2, QStringLiteral("Line1"), 2);

    ui->Picture1->setPixmap(WindowSupport::ApplicationIconPicture());
    ui->lblHomePage->setText(QStringLiteral("Click here to visit %1").arg(QStringView(modHelp::SiteAddress)));
    // The two links end at the right margin as drawn, whatever width this font gives their captions.
    const int linksEnd = ui->lblHomePage->geometry().right();
    // The right edge was read before this call, because this call changes the links' widths.
    WindowSupport::FitCaptions(
        this, {QStringLiteral("Label2"), QStringLiteral("lblCobrand"), QStringLiteral("lblHomePage")});
    // Puts each link's right edge on linksEnd: with linksEnd 300 and a width of 120, x becomes
    // 181, and right() is 181 + 120 - 1 = 300.
    for (QLabel *link : {ui->lblHomePage, ui->lblCobrand})
        link->move(linksEnd - link->width() + 1, link->y());

    connect(ui->cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    WindowSupport::OnClick(ui->lblCobrand, &modHelp::OpenFullyBrandedPage);
    WindowSupport::OnClick(ui->lblHomePage, &modHelp::OpenHomePage);

    WindowSupport::CentreOnScreen(this);
    ui->cmdOK->setFocus();
}

frmAbout::~frmAbout() = default;

void frmAbout::cmdOK_Click()
{
    close();
}

// Routing Enter and Esc to close() makes them pass through closeEvent, as the title-bar button
// does.
void frmAbout::accept()
{
    close();
}

void frmAbout::reject()
{
    close();
}

void frmAbout::closeEvent(QCloseEvent *event)
{
    // Not QDialog's own handling, which would only hide the window.
    WindowRegistry::Closed(this);
    event->accept();
}
