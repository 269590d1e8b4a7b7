#include "WindowSupport.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace WindowSupport {

void ConfigureToolkit()
{
    // No pixmap cache. This toolkit's cache forgets a text key only when the same key is asked for again,
    // and the style's keys name the palette of the window drawn: every input or result window built
    // afresh left its keys behind for good, some 6 KB a reading. Drawing the few controls without it costs
    // nothing a user can see, and the catalogue's pictures are decoded when they are fetched anyway.
    QPixmapCache::setCacheLimit(0);
}

namespace {

class ClickFilter : public QObject {
public:
    ClickFilter(QLabel *label, std::function<void()> handler) : QObject(label), handler_(std::move(handler))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = static_cast<QLabel *>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
                return false;
            // The second press of a double click ends no click of its own: one page a click.
            secondOfDouble_ = event->type() == QEvent::MouseButtonDblClick;
            // Taking the press makes the release come here too, even over a label in front of another.
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            if (!std::exchange(secondOfDouble_, false) && label->rect().contains(mouse->position().toPoint()))
                handler_();
            return true;
        }
        default:
            return false;
        }
    }

private:
    std::function<void()> handler_;
    bool secondOfDouble_ = false;
};

// The application's style, except that it draws nothing of a frame over the area the frame keeps for
// its contents: its border, caption and the margin between them stay the style's own.
class PlainFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const auto *frame = qobject_cast<const QGroupBox *>(widget);
        if (element != PE_FrameGroupBox || !frame) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->setClipRegion(QRegion(option->rect).subtracted(frame->contentsRect()), Qt::IntersectClip);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->restore();
    }
};

} // namespace

void SetUpMainWindow(QMainWindow *window, QMenuBar *menuBar, QAction *unavailable, TitleButtons buttons)
{
    window->setWindowTitle(TitleText());
    ApplyExactFontSizes(window);
    // The unavailable item keeps its action but leaves the bar: a hidden bar item still claims its access
    // key (Alt+O on the input window), which would make another control's access key ambiguous and dead.
    menuBar->removeAction(unavailable);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(ApplicationIcon());
    MakeFixedWindow(window, buttons);
    PressFocusedButtonOnReturn(window);
    PlainFrameInsides(window);
}

void PlainFrameInsides(QWidget *window)
{
    // One for the whole run, made from the application's style the first time a window needs it.
    static QStyle *const plain = [] {
        auto *style = new PlainFrameStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
        return style;
    }();
    for (QGroupBox *frame : window->findChildren<QGroupBox *>())
        frame->setStyle(plain);
}

void MakeFixedWindow(QWidget *window, TitleButtons buttons)
{
    Qt::WindowFlags flags = (window->windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (buttons == TitleButtons::MinimizeAndClose)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    if (window->layout()) {
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
        window->setFixedSize(window->sizeHint());
    } else {
        window->setFixedSize(window->minimumSize().isEmpty() ? window->size() : window->minimumSize());
    }
}

void ApplyExactFontSizes(QWidget *window)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QVariant size = control->property("pointSizeF");
        if (!size.isValid())
            continue;
        QFont exact = control->font();
        exact.setPointSizeF(size.toDouble());
        control->setFont(exact);
    }
}

void CentreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QString TitleText()
{
    return QStringLiteral("Zarandel v" ZARANDEL_VERSION);
}

const QPixmap &ApplicationIconPicture()
{
    // On a high-density screen the drawing with twice the pixels, at the same logical size.
    static const QPixmap picture = [] {
        const qreal ratio = qApp->devicePixelRatio();
        if (ratio <= 1)
            return QPixmap(QStringLiteral(":/pictures/icon-32.png"));
        QPixmap sharp(QStringLiteral(":/pictures/icon-32@2x.png"));
        if (ratio != 2)
            sharp = sharp.scaled(QSizeF(32 * ratio, 32 * ratio).toSize(), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        sharp.setDevicePixelRatio(ratio);
        return sharp;
    }();
    return picture;
}

const QIcon &ApplicationIcon()
{
    // One 32 x 32 picture: a window icon in more sizes costs every new window a large conversion, and
    // the desktop finds the bigger ones through the installed menu entry.
    static const QIcon icon(ApplicationIconPicture());
    return icon;
}

void NameArrayMember(QWidget *member, const QString &array, int index)
{
    member->setObjectName(QStringLiteral("%1(%2)").arg(array).arg(index));
}

namespace {

// The lowest row a wrapped label may reach: its container's inside, and above any sibling that starts
// below it in the same columns.
int LowestRowFor(const QLabel *label)
{
    const QWidget *box = label->parentWidget();
    int lowest = box->rect().bottom() - 2;
    for (const QWidget *other : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == label || !other->isVisibleTo(box))
            continue;
        const bool sameColumns =
            other->x() <= label->geometry().right() && other->geometry().right() >= label->x();
        if (sameColumns && other->y() >= label->geometry().bottom())
            lowest = std::min(lowest, other->y() - 1);
    }
    return lowest;
}

void ShrinkType(QLabel *label)
{
    QFont smaller = label->font();
    smaller.setPointSizeF(smaller.pointSizeF() - 0.25);
    label->setFont(smaller);
}

constexpr qreal SmallestType = 6.0;

} // namespace

void FitCaptions(QWidget *window, const QStringList &sizedToText)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        label->ensurePolished();
        const int rightmost = label->parentWidget()->rect().right() - 2;
        if (sizedToText.contains(label->objectName())) {
            label->adjustSize();
            while (label->geometry().right() > rightmost && label->font().pointSizeF() > SmallestType) {
                ShrinkType(label);
                label->adjustSize();
            }
        } else if (label->wordWrap() && !label->text().isEmpty()) {
            const int lowest = LowestRowFor(label);
            while (label->y() + label->heightForWidth(label->width()) - 1 > lowest &&
                   label->font().pointSizeF() > SmallestType)
                ShrinkType(label);
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                label->resize(label->width(), needed);
        }
    }
}

void PressFocusedButtonOnReturn(QWidget *window)
{
    // Qt does this only in dialogs; elsewhere it takes the button's own say-so.
    for (QPushButton *button : window->findChildren<QPushButton *>())
        button->setAutoDefault(true);
}

void OnClick(QLabel *label, std::function<void()> handler)
{
    label->installEventFilter(new ClickFilter(label, std::move(handler)));
}

} // namespace WindowSupport
