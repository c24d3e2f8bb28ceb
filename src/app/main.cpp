#include "BuildConfig.h"
#include "MessageBox.h"
#include "Program.h"
#include "windows/Fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutes();

    WebFetch webFetch;
    Program program({
        .programFolder = QCoreApplication::applicationDirPath(),
        .siteAddress = QString::fromUtf16(build::siteAddress),
        .fetch = [&webFetch](const QUrl& url) { return webFetch.get(url); },
        .openUrl = openWithDesktop,
        .showMessage = showMessageBox,
    });
    program.mainWindow().show();
    return QApplication::exec();
}
