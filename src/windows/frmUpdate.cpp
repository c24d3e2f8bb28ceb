#include "frmUpdate.h"
#include "ui_frmUpdate.h"

#include "BuildConfig.h"
#include "Fonts.h"
#include "io/TextDecoding.h"
#include "update/UpdateCheck.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

using Window = FormWindow<Ui::frmUpdate, PictureBackground>;

} // namespace

frmUpdate::frmUpdate(QString siteAddress, Fetch fetch, OpenUrl openUrl, ShowMessage showMessage)
    : siteAddress_(std::move(siteAddress))
    , fetch_(std::move(fetch))
    , openUrl_(std::move(openUrl))
    , showMessage_(std::move(showMessage))
{
}

void frmUpdate::Show()
{
    if (raiseIfOpen())
        return;
    auto* window = new Window;
    window_ = window;
    Ui::frmUpdate& ui = window->ui;
    useLayoutFont(window);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QObject::connect(ui.Command1, &QPushButton::clicked, window, [this] { Command1_Click(); });
    QObject::connect(ui.Command2, &QPushButton::clicked, window, [this] { Command2_Click(); });
    QObject::connect(ui.Command3, &QPushButton::clicked, window, [this] { Command3_Click(); });

    Form_Load();
    const QScreen* screen = QGuiApplication::primaryScreen();
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(),
                                            screen->availableGeometry()));
    ui.Command1->setFocus();
    showNew();
}

void frmUpdate::Form_Load()
{
    window_->setWindowTitle(versionText::updateCaption(programVersion));
}

void frmUpdate::Command1_Click()
{
    Ui::frmUpdate& ui = controls<Window>();
    ui.List1->clear();
    ui.Text1->setPlainText(QString());
    window_->setCursor(Qt::WaitCursor);

    // Each fetch waits in an event loop; should the window be closed meanwhile (input is
    // held back, but a logout is not), there is nothing left to show the result in.
    const std::optional<update::VersionResult> found =
        update::checkVersion(fetch_, siteAddress_, programVersion);
    if (!window_)
        return;
    if (!found)
        return showFailure();
    ui.List1->addItem(found->entry);
    DLWhat = found->downloadTarget;

    const std::optional<QString> notes = update::fetchNotes(fetch_, siteAddress_);
    if (!window_)
        return;
    if (!notes)
        return showFailure();
    ui.Text1->setPlainText(textForTextBox(*notes));
    ui.Command2->setEnabled(true);
    window_->unsetCursor();
}

void frmUpdate::showFailure()
{
    Ui::frmUpdate& ui = controls<Window>();
    // The bigger, bold font stays until the window closes.
    QFont font = ui.Text1->font();
    font.setPointSize(12);
    font.setBold(true);
    ui.Text1->setFont(font);
    ui.Text1->setPlainText(u"Error Connecting to App's Website!"_s);
    window_->unsetCursor();
}

void frmUpdate::Command2_Click()
{
    if (DLWhat == QStringView(update::noDownload)) {
        showMessage_({QString::fromUtf16(build::applicationTitle),
                      u"You Are Up To Date or Have Not Checked!"_s, Message::Icon::None});
        return;
    }
    // Only a web address goes to the desktop: never a file or a program.
    const QUrl address(DLWhat);
    if (address.scheme() != u"http"_s && address.scheme() != u"https"_s)
        return;
    if (!ShellOpen(address)) {
        showMessage_({QString::fromUtf16(build::applicationTitle),
                      u"No web browser could be opened for the update. To download it, copy "
                      "this address into your browser:\n\n"_s +
                          DLWhat,
                      Message::Icon::Information});
    }
}

void frmUpdate::Command3_Click()
{
    window_->close();
}

bool frmUpdate::ShellOpen(const QUrl& url)
{
    return openUrl_(url);
}
