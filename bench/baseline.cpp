// The toolkit's floor for the start-up benchmark: one empty window the size of the input window's client
// area, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(480, 306);
    window.show();
    return QApplication::exec();
}
