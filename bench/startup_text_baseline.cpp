// For reference beside the baseline: a main window with one label and one text box, the
// least a window that shows any text pays (it loads the system's fonts, which an empty
// window never does).

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->addWidget(new QLabel(QStringLiteral("Clan Name")));
    layout->addWidget(new QLineEdit);
    window.setCentralWidget(area);
    window.show();
    return QApplication::exec();
}
