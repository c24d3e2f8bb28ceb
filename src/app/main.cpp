#include "MessageBox.h"
#include "Program.h"
#include "windows/Fonts.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(u":/pictures/guildkeep.ico"_s));
    installFontSubstitutes();

    Program program(QCoreApplication::applicationDirPath(), showMessageBox);
    program.mainWindow().show();
    return QApplication::exec();
}
