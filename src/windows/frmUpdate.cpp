#include "frmUpdate.h"
#include "ui_frmUpdate.h"

#include "BuildConfig.h"
#include "Fonts.h"
#include "text/ShownText.h"
#include "update/UpdateCheck.h"
#include "web/FetchText.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTextCursor>

using namespace Qt::StringLiterals;

frmUpdate::frmUpdate(FormVariables& variables, QString siteAddress, Fetch fetch, OpenUrl openUrl,
                     ShowMessage showMessage, QWidget* parent)
    : PictureBackground(parent)
    , ui(std::make_unique<Ui::frmUpdate>())
    , variables_(variables)
    , siteAddress_(std::move(siteAddress))
    , fetch_(std::move(fetch))
    , openUrl_(std::move(openUrl))
    , showMessage_(std::move(showMessage))
{
    ui->setupUi(this);
    useLayoutFont(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    connect(ui->Command1, &QPushButton::clicked, this, &frmUpdate::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &frmUpdate::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &frmUpdate::Command3_Click);

    Form_Load();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    QGuiApplication::primaryScreen()->availableGeometry()));
    ui->Command1->setFocus();
}

frmUpdate::~frmUpdate() = default;

void frmUpdate::Form_Load()
{
    setWindowTitle(versionText::updateCaption(programVersion));
}

void frmUpdate::Command1_Click()
{
    ui->List1->clear();
    setText1(QString());
    setCursor(Qt::WaitCursor);

    const Result<update::VersionResult> found =
        update::checkVersion(fetch_, siteAddress_, programVersion);
    if (!found)
        return showFailure(found.error());
    ui->List1->addItem(found->entry);
    variables_.DLWhat = found->downloadTarget;

    const Result<QString> notes = fetchText(fetch_, update::notesAddress(siteAddress_));
    if (!notes)
        return showFailure(notes.error());
    setText1(*notes);
    ui->Command2->setEnabled(true);
    unsetCursor();
}

void frmUpdate::setText1(const QString& text)
{
    // A text set takes on the look of wherever the caret stood, such as the reason below a
    // failure: each comes in the box's own face and size instead.
    ui->Text1->setCurrentCharFormat(QTextCharFormat());
    ui->Text1->setPlainText(text);
}

void frmUpdate::showFailure(const Failure& failure)
{
    // The bigger, bold font stays until the window closes.
    QFont font = ui->Text1->font();
    font.setPointSize(12);
    font.setBold(true);
    ui->Text1->setFont(font);
    setText1(u"Error Connecting to App's Website!\n\n"_s);
    // Below the window's own words, what went wrong, as every other report says it, in the
    // box's first face and size.
    QTextCharFormat reason;
    reason.setFontWeight(QFont::Normal);
    reason.setFontPointSize(layoutPointSize);
    QTextCursor end(ui->Text1->document());
    end.movePosition(QTextCursor::End);
    end.insertText(failureMessage(failure).text, reason);
    unsetCursor();
}

void frmUpdate::Command2_Click()
{
    const QString& target = variables_.DLWhat;
    if (target == QStringView(update::noDownload)) {
        showMessage_({QString::fromUtf16(build::applicationTitle),
                      u"You Are Up To Date or Have Not Checked!"_s, Message::Icon::None});
        return;
    }
    // Only a web address goes to the desktop: never a file or a program, nor one longer
    // than any address the check can form.
    const QUrl address(target);
    if ((address.scheme() != u"http"_s && address.scheme() != u"https"_s) ||
        target.size() > quotedAddress)
        return;
    ShellOpen(address);
}

void frmUpdate::Command3_Click()
{
    close();
}

void frmUpdate::ShellOpen(const QUrl& url)
{
    // The box may come after the window has closed: it keeps its own copy of what it says.
    openUrl_(url, [showMessage = showMessage_, address = url.toString()] {
        showMessage({QString::fromUtf16(build::applicationTitle),
                     u"No web browser could be opened for the update. To download it, copy "
                     "this address into your browser:\n\n"_s +
                         address,
                     Message::Icon::Information});
    });
}
