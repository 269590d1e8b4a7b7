#include "Lifecycle.h"

#include "app/QtDesktop.h"
#include "common/Desktop.h"
#include "links/modHelp.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowSupport.h"
#include "ui/frmMain/frmMain.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cmath>

namespace Lifecycle {

namespace {

// The first hand-over to the result window builds the closing window (it is shown there and hidden again
// at once), and building it is most of what makes a first reading slower than the next ones: its fonts,
// its captions fitted. Built instead in the first idle moment after the input window is on the screen,
// while the user is still typing a name, it is the same window in the same state, built earlier.
class BuildClosingWindowWhenIdle final : public QObject {
public:
    explicit BuildClosingWindowWhenIdle(QWidget *input) : QObject(input) { input->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // A zero timer runs once the paint has reached the screen and nothing else is waiting.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                if (!WindowRegistry::ShuttingDown())
                    WindowRegistry::ClosingWindow();
            });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void PrepareApplication()
{
    WindowSupport::ConfigureToolkit();
    // Only the closing window ends the program; closing the last visible window does not.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(WindowSupport::ApplicationIcon());
    QApplication::setDesktopFileName(QStringLiteral("example.kelvani.Zarandel"));
    installDesktop(std::make_unique<QtDesktop>());
}

bool StartUp()
{
    WindowRegistry::SetShutDown(&ShutDown);
    Desktop &d = desktop();
    if (!d.claimOnlyCopy()) {
        // The first copy's closing window stays above all others and would hide a message beneath it.
        d.showMessage(QStringLiteral("Application is already running"), Desktop::Icon::Information,
                      Desktop::Buttons::Ok, Desktop::Placement::AboveOthers);
        ShutDown();
        return false;
    }
    d.reseedRandom();
    modHelp::RemindOfUpdate();
    WindowRegistry::ShowInputWindow();
    CoBrand_Randomize();
    new BuildClosingWindowWhenIdle(&WindowRegistry::InputWindow());
    return true;
}

void CoBrand_Randomize()
{
    const double r = desktop().nextRandom();
    // lrint rounds a value halfway between two whole numbers to the even one.
    const long n = std::lrint(6.0 * r + 1.0);
    frmMain *input = WindowRegistry::ExistingInputWindow();
    if (!input)
        return;
    if (n == 1 || n == 3 || n == 5)
        input->BringToFront(frmMain::Promotion::CoBrand);
    else if (n == 2 || n == 4 || n == 6)
        input->BringToFront(frmMain::Promotion::FullBrand);
}

void ShutDown()
{
    // Entered again from the closing window's own close handling: the outer call finishes the work.
    if (WindowRegistry::ShuttingDown())
        return;
    WindowRegistry::CloseAll();
    desktop().endProgram();
}

} // namespace Lifecycle
