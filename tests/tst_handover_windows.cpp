// What the system is asked to put on the screen during readings, on Windows: the closing window, loaded and
// hidden again within each hand-over between the input and result windows, must never appear.
#include "RecordingDesktop.h"
#include "WindowTesting.h"

#include "app/Lifecycle.h"
#include "ui/WindowRegistry.h"
#include "ui/frmArabicAstrology/frmArabicAstrology.h"
#include "ui/frmNagScreen2/frmNagScreen2.h"

#include <QPushButton>
#include <QTest>

#include <windows.h>

namespace {

// Every top-level window of this thread that the system was asked to show, in order.
QList<HWND> shown;
HHOOK hook = nullptr;

LRESULT CALLBACK RecordShowing(int code, WPARAM wParam, LPARAM lParam)
{
    const auto *sent = reinterpret_cast<const CWPSTRUCT *>(lParam);
    if (code == HC_ACTION && GetAncestor(sent->hwnd, GA_ROOT) == sent->hwnd) {
        const bool showing = (sent->message == WM_SHOWWINDOW && sent->wParam) ||
                             (sent->message == WM_WINDOWPOSCHANGING &&
                              (reinterpret_cast<const WINDOWPOS *>(sent->lParam)->flags & SWP_SHOWWINDOW));
        if (showing)
            shown.append(sent->hwnd);
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

bool wasShown(const QWidget *window)
{
    return window->internalWinId() && shown.contains(reinterpret_cast<HWND>(window->internalWinId()));
}

} // namespace

class HandOverTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        hook = SetWindowsHookExW(WH_CALLWNDPROC, RecordShowing, nullptr, GetCurrentThreadId());
        QVERIFY(hook);
    }

    void cleanupTestCase() { UnhookWindowsHookEx(hook); }

    void closingWindowStaysOffTheScreen()
    {
        QVERIFY(Lifecycle::StartUp());
        shown.clear();
        askForReading("Amira", 21, "March", 1970);
        settle();
        frmArabicAstrology *result = WindowRegistry::ExistingResultWindow();
        QVERIFY(result && result->isVisible());
        QVERIFY2(wasShown(result), "the hook saw the result window shown"); // the hook itself works
        QTest::mouseClick(child<QPushButton>(result, "cmdBack"), Qt::LeftButton);
        settle();
        askForReading("Omar", 5, "August", 1988);
        settle();

        frmNagScreen2 *closing = WindowRegistry::ExistingClosingWindow();
        QVERIFY(closing && !closing->isVisible());
        QVERIFY2(!wasShown(closing), "the closing window was put on the screen during a hand-over");

        // Leaving the reading shows it, and the hook sees that.
        result = WindowRegistry::ExistingResultWindow();
        QTest::mouseClick(child<QPushButton>(result, "cmdExit"), Qt::LeftButton);
        settle();
        QVERIFY(closing->isVisible());
        QVERIFY(wasShown(closing));
    }
};

int main(int argc, char *argv[])
{
    // The system's own windows, not the offscreen stand-in the other tests use.
    qputenv("QT_QPA_PLATFORM", "windows");
    QApplication app(argc, argv);
    HandOverTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_handover_windows.moc"
