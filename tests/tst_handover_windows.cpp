// What the system is asked to put on the screen during readings, on Windows: the input and result windows
// and nothing else. The closing window, loaded and hidden again within each hand-over, must never appear.
#include "RecordingDesktop.h"
#include "WindowTesting.h"

#include "app/Lifecycle.h"
#include "ui/WindowRegistry.h"
#include "ui/frmArabicAstrology/frmArabicAstrology.h"
#include "ui/frmMain/frmMain.h"
#include "ui/frmNagScreen2/frmNagScreen2.h"

#include <QPushButton>
#include <QTest>

#include <algorithm>

#include <windows.h>

namespace {

// A top-level window of this thread that the system was asked to show, as it was at that moment: a window
// that is gone by the end of the readings (a result window closed by Back) is still told apart.
struct Showing {
    HWND window;
    bool inputOrResult; // the program's input or result window
    QString what;       // its class and title, for a failure to name it
};
QList<Showing> shown;
HHOOK hook = nullptr;

QString describe(HWND window)
{
    if (const QWidget *widget = QWidget::find(reinterpret_cast<WId>(window)))
        return QStringLiteral("%1 \"%2\"")
            .arg(QLatin1String(widget->metaObject()->className()), widget->windowTitle());
    wchar_t kind[256] = {};
    wchar_t title[256] = {};
    GetClassNameW(window, kind, 256);
    GetWindowTextW(window, title, 256);
    return QStringLiteral("a window of class %1 \"%2\"")
        .arg(QString::fromWCharArray(kind), QString::fromWCharArray(title));
}

LRESULT CALLBACK RecordShowing(int code, WPARAM wParam, LPARAM lParam)
{
    const auto *sent = reinterpret_cast<const CWPSTRUCT *>(lParam);
    if (code == HC_ACTION && GetAncestor(sent->hwnd, GA_ROOT) == sent->hwnd) {
        const bool showing = (sent->message == WM_SHOWWINDOW && sent->wParam) ||
                             (sent->message == WM_WINDOWPOSCHANGING &&
                              (reinterpret_cast<const WINDOWPOS *>(sent->lParam)->flags & SWP_SHOWWINDOW));
        if (showing) {
            const QWidget *widget = QWidget::find(reinterpret_cast<WId>(sent->hwnd));
            const bool inputOrResult = widget && (widget == WindowRegistry::ExistingInputWindow() ||
                                                  widget == WindowRegistry::ExistingResultWindow());
            shown.append({sent->hwnd, inputOrResult, describe(sent->hwnd)});
        }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

// The last showing of the window, or null.
const Showing *lastShowing(const QWidget *window)
{
    const auto handle = reinterpret_cast<HWND>(window->internalWinId());
    const auto found = std::find_if(shown.crbegin(), shown.crend(),
                                    [&](const Showing &s) { return handle && s.window == handle; });
    return found == shown.crend() ? nullptr : &*found;
}

} // namespace

class HandOverTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // At 100 %, whatever scaling an earlier test left in the shared prefix.
        QCOMPARE(qApp->devicePixelRatio(), 1.0);
        hook = SetWindowsHookExW(WH_CALLWNDPROC, RecordShowing, nullptr, GetCurrentThreadId());
        QVERIFY(hook);
    }

    void cleanupTestCase() { UnhookWindowsHookEx(hook); }

    void onlyTheInputAndResultWindowsAppear()
    {
        QVERIFY(Lifecycle::StartUp());
        shown.clear();
        askForReading("Amira", 21, "March", 1970);
        settle();
        frmArabicAstrology *result = WindowRegistry::ExistingResultWindow();
        QVERIFY(result && result->isVisible());
        QVERIFY2(lastShowing(result), "the hook saw the result window shown"); // the hook itself works
        QTest::mouseClick(child<QPushButton>(result, "cmdBack"), Qt::LeftButton);
        settle();
        askForReading("Omar", 5, "August", 1988);
        settle();

        QStringList others;
        for (const Showing &s : shown)
            if (!s.inputOrResult)
                others << s.what;
        others.removeDuplicates(); // a window is shown by more than one message
        QVERIFY2(others.isEmpty(), qPrintable(QStringLiteral("put on the screen during the readings: ") +
                                              others.join(QStringLiteral("; "))));
        frmNagScreen2 *closing = WindowRegistry::ExistingClosingWindow();
        QVERIFY(closing && !closing->isVisible());

        // Leaving the reading shows the closing window, which the hook sees and tells apart.
        result = WindowRegistry::ExistingResultWindow();
        QTest::mouseClick(child<QPushButton>(result, "cmdExit"), Qt::LeftButton);
        settle();
        QVERIFY(closing->isVisible());
        const Showing *leaving = lastShowing(closing);
        QVERIFY(leaving && !leaving->inputOrResult);
        QVERIFY2(leaving->what.startsWith(QLatin1String("frmNagScreen2 ")), qPrintable(leaving->what));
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
