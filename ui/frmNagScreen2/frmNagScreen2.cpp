#include "frmNagScreen2.h"

#include "ui_frmNagScreen2.h"

#include "common/Blanks.h"
#include "common/Desktop.h"
#include "links/modHelp.h"
#include "links/modTellAFriend.h"
#include "ui/WindowRegistry.h"
#include "ui/WindowSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

using modTellAFriend::Field;

struct HintBox {
    const char *name;
    Field field;
    bool refusesSpace;
};

constexpr std::array<HintBox, 5> HintBoxes{{
    {"txtName", Field::SenderName, false},
    {"txtEmail", Field::SenderEmail, true},
    {"txtMessage", Field::Message, false},
    {"txtFriendName", Field::FriendName, false},
    {"txtFriendEmail", Field::FriendEmail, true},
}};

const HintBox *HintOf(const QObject *box)
{
    for (const HintBox &hint : HintBoxes)
        if (box->objectName() == QLatin1String(hint.name))
            return &hint;
    return nullptr;
}

} // namespace

frmNagScreen2::frmNagScreen2(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::frmNagScreen2>())
{
    ui->setupUi(this);
    WindowSupport::ApplyExactFontSizes(this);
    WindowSupport::MakeFixedWindow(this, WindowSupport::TitleButtons::CloseOnly);
    WindowSupport::PressFocusedButtonOnReturn(this);
    cmdExit = {ui->cmdExit_0, ui->cmdExit_1, ui->cmdExit_2};
    for (int i = 0; i < 3; ++i)
        WindowSupport::NameArrayMember(cmdExit[i], QStringLiteral("cmdExit"), i);
    ui->Check1->setText(QStringLiteral("Click Here To Visit %1 Now").arg(QStringView(modHelp::SiteHost)));
    // A multi-line box lets Tab move on, as in the rest of the form.
    ui->txtMessage->setTabChangesFocus(true);

    connect(ui->cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);
    connect(ui->cmdSubmit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);
    connect(ui->Check1, &QPushButton::clicked, this, &frmNagScreen2::Check1_Click);
    WindowSupport::OnClick(ui->lblGoToHome, &modHelp::OpenSoftwaresPage);
    for (const HintBox &hint : HintBoxes) {
        auto *box = findChild<QWidget *>(QLatin1String(hint.name));
        const QString text = modTellAFriend::HintText(hint.field);
        // The message box's starting text ends in a line break, so it never counts as its hint.
        SetBoxText(box, hint.field == Field::Message ? text + QStringLiteral("\r\n") : text);
        // The hint goes when the box takes the focus; a screen reader keeps saying it.
        box->setAccessibleName(text);
        if (hint.refusesSpace)
            box->installEventFilter(this);
        if (auto *line = qobject_cast<QLineEdit *>(box))
            line->setMaxLength(modTellAFriend::MaximumLength(hint.field));
    }
    connect(ui->txtMessage, &QPlainTextEdit::textChanged, this, &frmNagScreen2::txtMessage_Change);
    focusWatch = connect(qApp, &QApplication::focusChanged, this, &frmNagScreen2::FocusMoved);

    Form_Load();
    WindowSupport::FitCaptions(this, {QStringLiteral("lblGoToHome"), QStringLiteral("lblNagScreen2Caption")});
    WindowSupport::CentreOnScreen(this);
    ui->cmdClose->setFocus();
}

frmNagScreen2::~frmNagScreen2()
{
    // The base class's destructor still moves the focus; this part of the window is gone by then.
    disconnect(focusWatch);
}

const std::array<QString, 4> &frmNagScreen2::SupportTexts()
{
    static const std::array<QString, 4> texts = {
        QStringLiteral(
            "Kelvani Softwares, such as this can be created and maintained only with your support. "
            "The best way to support KelvaniBoard is to visit KelvaniBoard regularly and take part in "
            "the discussions and other activities on the board."),
        QStringLiteral(
            "Visit KelvaniBoard regularly. Support KelvaniBoard by taking part in the discussions and "
            "other activities. These softwares cannot be supported and maintained, without you "
            "regularly visiting KelvaniBoard"),
        QStringLiteral(
            "KelvaniBoard is a FREE online discussion forum for all things kelvani. To help KelvaniBoard "
            "develop and maintain this software visit KelvaniBoard regularly."),
        QStringLiteral(
            "KelvaniBoard needs your help. All you need to do is visit KelvaniBoard regularly and take "
            "part in the various discussions and activites to help us maintain and develop more Kelvani "
            "Softwares."),
    };
    return texts;
}

void frmNagScreen2::Form_Load()
{
    setWindowTitle(WindowSupport::TitleText());
    ui->lblNagScreen2Caption->setText(WindowSupport::TitleText());
    ui->lblNagScreen2Caption->adjustSize();

    setWindowIcon(WindowSupport::ApplicationIcon());
    ui->picNagscreen2Icon->setPixmap(WindowSupport::ApplicationIconPicture());

    desktop().reseedRandom();
    const float r = desktop().nextRandom();
    const int index = std::clamp(static_cast<int>(r * 4), 0, 3);
    ui->Label2->setText(SupportTexts()[index]);

    desktop().keepAboveOthers(this);
}

void frmNagScreen2::cmdClose_Click()
{
    WindowRegistry::ShutDown();
}

void frmNagScreen2::closeEvent(QCloseEvent *event)
{
    WindowRegistry::Closed(this);
    event->accept();
    WindowRegistry::ShutDown();
}

void frmNagScreen2::Check1_Click()
{
    if (!ui->Check1->isChecked())
        return;
    ui->Check1->setChecked(false);
    modHelp::OpenHomePage();
}

void frmNagScreen2::cmdSubmit_Click()
{
    modTellAFriend::ReferralDetails details;
    details.SenderName = TrimBlanks(BoxText(ui->txtName));
    details.SenderEmail = TrimBlanks(BoxText(ui->txtEmail));
    details.Message = TrimBlanks(BoxText(ui->txtMessage));
    details.FriendName = TrimBlanks(BoxText(ui->txtFriendName));
    details.FriendEmail = TrimBlanks(BoxText(ui->txtFriendEmail));

    const modTellAFriend::Verdict verdict = modTellAFriend::ValidateReferral(details);
    if (!verdict.accepted()) {
        desktop().showMessage(verdict.message, Desktop::Icon::Error);
        return;
    }
    // The fields have passed already; SendReferral's own look at them finds nothing more.
    modTellAFriend::SendReferral(details);
}

bool frmNagScreen2::eventFilter(QObject *watched, QEvent *event)
{
    // Only the two address boxes are watched.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->text() == QLatin1String(" ")) {
        desktop().showMessage(QStringLiteral("Email Address Cannot Contain Space"), Desktop::Icon::Error);
        static_cast<QWidget *>(watched)->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A box gets or loses the focus when the focus moves from one control of this window to another. Focus
// that leaves for another window (a message, another program) and comes back to the same control is no
// move; a control clicked while the window was inactive takes the focus when the window comes back.
void frmNagScreen2::FocusMoved(QWidget *, QWidget *now)
{
    if (!now || now->window() != this || now == focusWithin)
        return;
    QPointer<QWidget> previous = focusWithin;
    focusWithin = now;
    if (previous)
        if (const HintBox *hint = HintOf(previous); hint && TrimBlanks(BoxText(previous)).isEmpty())
            SetBoxText(previous, modTellAFriend::HintText(hint->field));
    if (const HintBox *hint = HintOf(now);
        hint && TrimBlanks(BoxText(now)) == modTellAFriend::HintText(hint->field))
        SetBoxText(now, QString());
}

// A multi-line box has no length limit of its own: what goes beyond it is taken back from what was just
// typed or pasted, as a one-line box refuses it.
void frmNagScreen2::txtMessage_Change()
{
    const int limit = modTellAFriend::MaximumLength(Field::Message);
    const QString text = ui->txtMessage->toPlainText();
    if (text.size() <= limit)
        return;
    QTextCursor cursor = ui->txtMessage->textCursor();
    int end = cursor.position();
    int start = end - int(text.size() - limit);
    if (start < 0) { // the excess does not all lie before the cursor: cut the end
        end = int(text.size());
        start = limit;
    }
    // Never half of a character that takes two code units.
    if (start > 0 && text.at(start - 1).isHighSurrogate())
        --start;
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// The message box keeps its line breaks as CR LF, the way the form's text is sent.
QString frmNagScreen2::BoxText(QWidget *box) const
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    QString text = static_cast<QPlainTextEdit *>(box)->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void frmNagScreen2::SetBoxText(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->setText(text);
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    static_cast<QPlainTextEdit *>(box)->setPlainText(plain);
}
