// Times the reading the way the user gets it: from the click on the input window's Next button until the
// result window has been painted on the screen. Runs the program's own start-up with the real desktop
// layer, then repeats Next and Back in one process. Prints one line a measurement, "next first <ms>" for
// the first of the process and "next again <ms>" for the others, then the resident memory and the number
// of top-level widgets before the first and after the last reading: both should stay flat. With a warm-up,
// the resident memory is taken after that many readings instead of before the first (the soak), and
// "resident_at <readings> <KiB>" is printed every 100 readings.
// Usage: bench_reading [repetitions] [warm-up readings]
#include "app/Lifecycle.h"
#include "ui/WindowRegistry.h"
#include "ui/frmArabicAstrology/frmArabicAstrology.h"
#include "ui/frmMain/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr int TimeoutMs = 10000;

// Waits for the first paint of a top-level window of one class, and for the event loop to come back after
// it: painting and flushing to the display happen in the same pass.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(const QElapsedTimer &clock) : clock_(clock)
    {
        timeout_.setSingleShot(true);
        timeout_.setInterval(TimeoutMs);
        QObject::connect(&timeout_, &QTimer::timeout, &loop_, &QEventLoop::quit);
    }

    // Call before the action that shows the window, in case it paints at once.
    void Arm(const char *windowClass)
    {
        windowClass_ = windowClass;
        seen_ = false;
        paintedAt_ = -1;
    }

    // Nanoseconds on the clock when the window was on the screen, or -1 after the timeout.
    qint64 Wait()
    {
        if (paintedAt_ < 0) {
            // One timer, stopped again: a stray timeout left over would end a later wait early.
            timeout_.start();
            loop_.exec();
            timeout_.stop();
        }
        windowClass_ = nullptr;
        return paintedAt_;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && windowClass_ && !seen_ && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window()->inherits(windowClass_)) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] {
                paintedAt_ = clock_.nsecsElapsed();
                loop_.quit();
            });
        }
        return false;
    }

private:
    const QElapsedTimer &clock_;
    QEventLoop loop_;
    QTimer timeout_;
    const char *windowClass_ = nullptr;
    bool seen_ = false;
    qint64 paintedAt_ = -1;
};

long ResidentKiB()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "bench_reading: %s\n", what);
    std::fflush(stdout);
    ::_exit(1);
}

// What a window that never painted looked like, for the failure message.
void Describe(QWidget *window, int repetition)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    std::fprintf(stderr, "bench_reading: after %d readings: window %s, visible %d, native %d, exposed %d\n",
                 repetition, window ? window->metaObject()->className() : "(none)",
                 window ? int(window->isVisible()) : 0, handle ? 1 : 0,
                 handle ? int(handle->isExposed()) : 0);
}

template <typename Child> Child *Find(QWidget *window, const char *name)
{
    auto *found = window ? window->findChild<Child *>(QLatin1String(name)) : nullptr;
    if (!found)
        Fail(name);
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int warmUp = argc > 2 ? std::max(0, std::atoi(argv[2])) : 0;

    // The same set-up as the program's main().
    QApplication app(argc, argv);
    Lifecycle::PrepareApplication();

    QElapsedTimer clock;
    clock.start();
    PaintWatch watch(clock);
    app.installEventFilter(&watch);

    watch.Arm("frmMain");
    if (!Lifecycle::StartUp())
        Fail("another copy is running");
    if (watch.Wait() < 0)
        Fail("the input window was never painted");
    long residentBefore = ResidentKiB();
    const qsizetype widgetsBefore = QApplication::topLevelWidgets().size();

    for (int i = 0; i < repetitions; ++i) {
        // Let what the previous step left behind (deleted windows, display replies) finish first.
        QTest::qWait(30);
        if (warmUp > 0 && i == warmUp)
            residentBefore = ResidentKiB();
        if (warmUp > 0 && i % 100 == 0) {
            std::printf("resident_at %d %ld\n", i, ResidentKiB());
            std::fflush(stdout);
        }
        frmMain *input = WindowRegistry::ExistingInputWindow();
        auto *name = Find<QLineEdit>(input, "txtName");
        QTest::keyClicks(name, QStringLiteral("Benchmark"));
        // Every sign in turn, so that every picture is decoded at some point.
        Find<QComboBox>(input, "cboMonth")->setCurrentIndex(i % 12);

        watch.Arm("frmArabicAstrology");
        const qint64 clicked = clock.nsecsElapsed();
        QTest::mouseClick(Find<QPushButton>(input, "cmdNext"), Qt::LeftButton);
        const qint64 painted = watch.Wait();
        if (painted < 0) {
            Describe(WindowRegistry::ExistingResultWindow(), i);
            Fail("the result window was never painted");
        }
        std::printf("next %s %.3f\n", i == 0 ? "first" : "again", double(painted - clicked) / 1e6);
        std::fflush(stdout);

        QTest::qWait(30);
        watch.Arm("frmMain");
        QTest::mouseClick(Find<QPushButton>(WindowRegistry::ExistingResultWindow(), "cmdBack"),
                          Qt::LeftButton);
        if (watch.Wait() < 0) {
            Describe(WindowRegistry::ExistingInputWindow(), i);
            Fail("the input window was never painted again");
        }
    }
    QTest::qWait(30);
    std::printf("resident_kib %ld %ld\n", residentBefore, ResidentKiB());
    std::printf("toplevel_widgets %lld %lld\n", static_cast<long long>(widgetsBefore),
                static_cast<long long>(QApplication::topLevelWidgets().size()));
    std::fflush(stdout);
    // The windows' own closing would bring up the closing window; nothing more is measured.
    ::_exit(0);
}
