/*
 * Runs the input window: a name box and three lists for day, month and year, filled by Form_Load.
 * Next validates the entries, builds the birth data, finds the western sign, presents its reading
 * and hands over to the result window. Open sets the lists from a saved file and then takes the
 * same path through cmdNext_Click. Every close, a hand-over included, shows the closing window and
 * tells the window registry.
 */
#include "frmMain.h"

#include "ui_frmMain.h"

#include "birth/BirthRules.h"
#include "birth/SavedReading.h"
#include "common/Desktop.h"
#include "links/modHelp.h"
#include "ui/Accessibility.h"
#include "ui/PresentReading.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowSupport.h"

#include <QCloseEvent>

frmMain::frmMain(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::frmMain>())
{
    Accessibility::AnnounceListsByName(); // before the lists exist
    ui->setupUi(this);
    WindowSupport::SetUpMainWindow(this, ui->menuBar, ui->mnuMakeMoney,
                                   WindowSupport::TitleButtons::CloseOnly);

    lblLabel = {ui->lblLabel_0, ui->lblLabel_1, ui->lblLabel_2};
    for (int i = 0; i < 3; ++i)
        WindowSupport::NameArrayMember(lblLabel[i], QStringLiteral("lblLabel"), i);
    ui->Label61->setText(QStringLiteral("The Most Popular Online Kelvani Discussion Board. Best Resource For "
                                        "Everything Kelvani. Visit %1 Now")
                             .arg(QStringView(modHelp::SiteHost)));
    WindowSupport::FitCaptions(this, {QStringLiteral("lblLabel(0)"), QStringLiteral("lblLabel(1)")});

    connect(ui->cmdNext, &QPushButton::clicked, this, &frmMain::cmdNext_Click);
    connect(ui->cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
    connect(ui->mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(ui->mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    connect(ui->mnuOnline, &QAction::triggered, this, &modHelp::OpenHelpPage);
    connect(ui->mnuVisit, &QAction::triggered, this, &modHelp::OpenHomePage);
    connect(ui->mnuUpdate, &QAction::triggered, this, &modHelp::OpenDownloadPage);
    connect(ui->mnuDonate, &QAction::triggered, this, &modHelp::OpenDonatePage);
    connect(ui->mnuMakeMoney, &QAction::triggered, this, &modHelp::OpenFullyBrandedPage);
    WindowSupport::OnClick(ui->Label61, &modHelp::OpenHomePage);
    WindowSupport::OnClick(ui->lblCobrand, &modHelp::OpenCoBrandPage);
    WindowSupport::OnClick(ui->lblFullBrand, &modHelp::OpenFullyBrandedPage);

    Form_Load();
    WindowSupport::CentreOnScreen(this);
    ui->txtName->setFocus();
}

frmMain::~frmMain() = default;

// raise() puts the chosen label above its siblings, so it covers the other where they overlap.
void frmMain::BringToFront(Promotion promotion)
{
    (promotion == Promotion::CoBrand ? ui->lblCobrand : ui->lblFullBrand)->raise();
}

void frmMain::Form_Load()
{
    // An entry's index is the day minus one: index 4 holds "5".
    for (int day = 1; day <= 31; ++day)
        ui->cboDate->addItem(QString::number(day));
    ui->cboMonth->addItems(BirthRules::MonthNames());
    // Years 1900 to 2050 give 151 entries, and index 0 is 1900.
    for (int year = 1900; year <= 2050; ++year)
        ui->cboYear->addItem(QString::number(year));
    // Each list starts at its first entry: day 1, the first month name and 1900.
    ui->cboMonth->setCurrentIndex(0);
    ui->cboDate->setCurrentIndex(0);
    ui->cboYear->setCurrentIndex(0);
}

void frmMain::cmdNext_Click()
{
    // Validation takes the day and month by list index but the year as text, while MakeBirthData
    // below takes all three as text.
    const BirthRules::Verdict verdict =
        BirthRules::ValidateBirthData(ui->txtName->text(), ui->cboDate->currentIndex(),
                                      ui->cboMonth->currentIndex(), ui->cboYear->currentText());
    if (verdict.outcome != BirthRules::Outcome::Accepted) {
        desktop().showMessage(verdict.message, verdict.icon);
        // Only a missing name moves the focus, to the name box; any other refusal leaves the focus
        // where it was.
        if (verdict.outcome == BirthRules::Outcome::NameMissing)
            ui->txtName->setFocus();
        return;
    }
    const BirthRules::BirthData birth =
        BirthRules::MakeBirthData(ui->txtName->text(), ui->cboDate->currentText(),
                                  ui->cboMonth->currentText(), ui->cboYear->currentText());
    // The sign comes from the day and the month name alone.
    const QString sign = BirthRules::FindWesternSign(birth.Day, birth.MonthName);
    modArabicAstrology::PresentReading(sign);
    WindowRegistry::HandOverToResultWindow(*this);
}

void frmMain::cmdOpen_Click()
{
    Desktop::FileRequest request;
    request.title = QStringLiteral("Select the source file");
    request.filterName = QStringLiteral("Tessaly (*.num)");
    request.defaultSuffix = QStringLiteral("num");
    request.mustExist = true;
    // With no path returned, nothing changes and no message is shown.
    const std::optional<QString> path = desktop().chooseFileToOpen(request);
    if (!path)
        return;
    // A path without the reading extension is refused before the file is read.
    if (!SavedReading::HasReadingExtension(*path)) {
        desktop().showMessage(QStringLiteral("Please Check The File."), Desktop::Icon::Error);
        return;
    }
    // A file that cannot be read, that is too short, or none of whose values names an entry is no saved
    // reading: reading it anyway would show a reading for whatever the lists happened to show.
    const std::optional<SavedReading::StoredDate> stored = SavedReading::ReadStoredDate(*path);
    // Finds the entry whose text equals the value exactly, case included, or returns -1. A stored
    // " 5" with a leading space names no entry in cboDate, whose items are "1" to "31".
    const auto entry = [](const QComboBox *list, const QString &value) {
        return list->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    };
    const int month = stored ? entry(ui->cboMonth, stored->Month) : -1;
    const int day = stored ? entry(ui->cboDate, stored->Day) : -1;
    const int year = stored ? entry(ui->cboYear, stored->Year) : -1;
    // The file is refused only when all three miss: a matching month alone is enough to go on.
    if (month < 0 && day < 0 && year < 0) {
        desktop().showMessage(QStringLiteral("Please Check The File."), Desktop::Icon::Error);
        return;
    }
    // A value that names no entry leaves its list as it was.
    if (month >= 0)
        ui->cboMonth->setCurrentIndex(month);
    if (day >= 0)
        ui->cboDate->setCurrentIndex(day);
    if (year >= 0)
        ui->cboYear->setCurrentIndex(year);
    // The loaded values go through the same validation and hand-over as a click on Next.
    cmdNext_Click();
}

void frmMain::mnuExit_Click()
{
    close();
}

void frmMain::mnuAbout_Click()
{
    WindowRegistry::ShowAboutWindow();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Shown on a hand-over to the result window too, which hides it again at once.
    WindowRegistry::ShowClosingWindow();
    WindowRegistry::Closed(this);
    event->accept();
}
