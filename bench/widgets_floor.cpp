// The toolkit's second floor for the start-up benchmark: a window made of the same kinds of widgets as
// the input window (menu bar, frame, labels in Verdana, a text box, three filled lists, two buttons), laid
// out by hand, with none of the program's logic, catalogue or desktop layer.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

// Start-up and painting of this window are what the benchmark measures against the real program;
// all widgets are placed with fixed geometry and no layout, so nothing is recomputed after
// showing.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char *title : {"&File", "&Help", "&Update"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    auto *client = new QWidget;
    window.setCentralWidget(client);
    QFont verdana(QStringLiteral("Verdana"), 9);
    // Every child of the client area inherits Verdana 9 from here, unless it sets its own font as
    // the banner does.
    client->setFont(verdana);

    auto *banner = new QLabel(QStringLiteral("Find your sign in Arabic astrology"), client);
    banner->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));
    banner->setGeometry(8, 4, 464, 28);
    auto *frame = new QGroupBox(QStringLiteral("Personal Details"), client);
    frame->setGeometry(8, 36, 464, 200);
    auto *nameCaption = new QLabel(QStringLiteral("Your Name"), frame);
    nameCaption->setGeometry(12, 24, 120, 18);
    auto *name = new QLineEdit(frame);
    name->setGeometry(140, 22, 300, 22);

    // 31 day entries and 151 year entries (1900 to 2050 inclusive), so the lists hold as many
    // items as real birth-date lists.
    QStringList days, years;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    for (int year = 1900; year <= 2050; ++year)
        years << QString::number(year);
    const QStringList months = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
    int x = 12;
    // The three columns start at x 12, 160 and 308, each 140 wide with an 8-pixel gap, so the last
    // ends at 448, inside the 464-wide frame.
    for (const auto &[caption, entries] :
         {std::pair{QStringLiteral("Year"), years}, std::pair{QStringLiteral("Month"), months},
          std::pair{QStringLiteral("Date"), days}}) {
        auto *label = new QLabel(caption, frame);
        label->setGeometry(x, 60, 140, 18);
        auto *list = new QComboBox(frame);
        list->addItems(entries);
        list->setGeometry(x, 80, 140, 22);
        x += 148;
    }
    auto *next = new QPushButton(QStringLiteral("&Get My Arabic Astrology Sign"), frame);
    next->setGeometry(12, 130, 300, 28);
    auto *open = new QPushButton(QStringLiteral("&Open Previously Saved Reading"), client);
    open->setGeometry(8, 320, 300, 28);
    for (int i = 0; i < 3; ++i) {
        auto *link = new QLabel(QStringLiteral("A link to one of the publisher's pages, long enough to wrap "
                                               "over two lines of this window"),
                                client);
        // Word wrap lets the long text fill two lines of the 60-pixel height; the labels sit at x
        // 8, 164 and 320.
        link->setWordWrap(true);
        link->setGeometry(8 + 156 * i, 240, 150, 60);
    }
    // Adding the menu bar's height leaves the client area at 480 by 306, the same as the baseline
    // window.
    window.resize(480, 306 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
