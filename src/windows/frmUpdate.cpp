#include "frmUpdate.h"
#include "ui_frmUpdate.h"

#include "BuildConfig.h"
#include "Fonts.h"
#include "update/UpdateCheck.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

using namespace Qt::StringLiterals;

frmUpdate::frmUpdate(QString siteAddress, Fetch fetch, UrlHandler openUrl, ShowMessage showMessage)
    : siteAddress_(std::move(siteAddress))
    , fetch_(std::move(fetch))
    , openUrl_(std::move(openUrl))
    , showMessage_(std::move(showMessage))
{
}

frmUpdate::~frmUpdate() = default;

void frmUpdate::Show()
{
    if (raiseIfOpen())
        return;
    auto* window = new PictureBackground;
    ui_ = std::make_unique<Ui::frmUpdate>();
    ui_->setupUi(window);
    useLayoutFont(window);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QObject::connect(ui_->Command1, &QPushButton::clicked, window, [this] { Command1_Click(); });
    QObject::connect(ui_->Command2, &QPushButton::clicked, window, [this] { Command2_Click(); });
    QObject::connect(ui_->Command3, &QPushButton::clicked, window, [this] { Command3_Click(); });
    window_ = window;

    Form_Load();
    const QScreen* screen = QGuiApplication::primaryScreen();
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(),
                                            screen->availableGeometry()));
    ui_->Command1->setFocus();
    showNew(window);
}

void frmUpdate::Form_Load()
{
    window_->setWindowTitle(
        u"Live Update %1.%2"_s.arg(build::versionMajor).arg(build::versionMinor));
}

void frmUpdate::Command1_Click()
{
    ui_->List1->clear();
    ui_->Text1->setPlainText(QString());
    window_->setCursor(Qt::WaitCursor);

    const update::ProgramVersion version{build::versionMajor, build::versionMinor,
                                         build::versionRevision};
    const std::optional<update::VersionResult> found =
        update::checkVersion(fetch_, siteAddress_, version);
    if (!found)
        return showFailure();
    ui_->List1->addItem(found->entry);
    DLWhat = found->downloadTarget;

    const std::optional<QString> notes = update::fetchNotes(fetch_, siteAddress_);
    if (!notes)
        return showFailure();
    ui_->Text1->setPlainText(*notes);
    ui_->Command2->setEnabled(true);
    window_->unsetCursor();
}

void frmUpdate::showFailure()
{
    // The bigger, bold font stays until the window closes.
    QFont font = ui_->Text1->font();
    font.setPointSize(12);
    font.setBold(true);
    ui_->Text1->setFont(font);
    ui_->Text1->setPlainText(u"Error Connecting to App's Website!"_s);
    window_->unsetCursor();
}

void frmUpdate::Command2_Click()
{
    if (DLWhat == QStringView(update::noDownload)) {
        showMessage_({QString::fromUtf16(build::applicationTitle),
                      u"You Are Up To Date or Have Not Checked!"_s, Message::Icon::None});
        return;
    }
    ShellOpen(DLWhat);
}

void frmUpdate::Command3_Click()
{
    window_->close();
}

bool frmUpdate::ShellOpen(const QString& url)
{
    // Only a web address goes to the desktop: never a file or a program.
    const QUrl address(url);
    if (address.scheme() != u"http"_s && address.scheme() != u"https"_s)
        return false;
    return openUrl_(address);
}
