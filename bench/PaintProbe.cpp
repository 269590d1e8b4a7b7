// Linked beside a program's main() for the start-up benchmark. When ZARANDEL_BENCH_PAINTED_FD names a pipe,
// it writes one line to it once the first window has been painted and ends the process at once; without
// that variable it does nothing. With ZARANDEL_BENCH_MODE=reading it first types a name, presses Next and
// waits for the new window to be painted too, so that the peak memory covers a whole reading.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <unistd.h>

namespace {

class PaintProbe final : public QObject {
public:
    PaintProbe(int fd, bool throughReading)
        : QObject(QCoreApplication::instance()), fd_(fd), throughReading_(throughReading)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || pending_ || !watched->isWidgetType())
            return false;
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (window == firstWindow_)
            return false;
        // Painting and flushing to the display happen in one pass; the first turn of the event loop after
        // a paint event comes once the window is on the screen.
        pending_ = true;
        QPointer<QWidget> painted(window);
        QTimer::singleShot(0, this, [this, painted] { Painted(painted); });
        return false;
    }

private:
    void Painted(QWidget *window)
    {
        pending_ = false;
        // A window shown and hidden again in the same turn is not what the user sees.
        if (!window || !window->isVisible())
            return;
        if (throughReading_ && !firstWindow_) {
            auto *name = window->findChild<QLineEdit *>(QStringLiteral("txtName"));
            auto *next = window->findChild<QPushButton *>(QStringLiteral("cmdNext"));
            if (name && next) {
                firstWindow_ = window;
                name->setText(QStringLiteral("Benchmark"));
                next->click();
                return;
            }
        }
        static const char line[] = "painted\n";
        [[maybe_unused]] const ssize_t written = ::write(fd_, line, sizeof line - 1);
        // Nothing after this moment is measured; ending here also keeps the peak memory at that moment.
        ::_exit(0);
    }

    int fd_;
    bool throughReading_;
    bool pending_ = false;
    QPointer<QWidget> firstWindow_;
};

void InstallPaintProbe()
{
    bool valid = false;
    const int fd = qEnvironmentVariableIntValue("ZARANDEL_BENCH_PAINTED_FD", &valid);
    if (!valid)
        return;
    const bool throughReading = qEnvironmentVariable("ZARANDEL_BENCH_MODE") == QLatin1String("reading");
    QCoreApplication::instance()->installEventFilter(new PaintProbe(fd, throughReading));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallPaintProbe)
