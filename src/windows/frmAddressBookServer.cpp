/*
 * Picks the CardDAV address book a profiles folder follows. Connect checks the typed account,
 * makes a DavClient and lists the server's books when its answer comes; New Address Book makes one
 * through that client; OK emits chosen with the account the client connected with and the selected
 * book. Without a connection, OK passes only when nothing was changed, and then as a cancel.
 */
#include "frmAddressBookServer.h"
#include "ui_frmAddressBookServer.h"

using namespace Qt::StringLiterals;

frmAddressBookServer::frmAddressBookServer(const Choice& current, AskText askText, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmAddressBookServer>())
    , askText_(std::move(askText))
    , current_(current)
{
    ui->setupUi(this);
    ui->txtAddress->setText(current.address);
    ui->txtUserName->setText(current.userName);
    // Disconnect is offered only once an address is kept.
    ui->btnDisconnect->setEnabled(!current.address.isEmpty());
    // The kept book is listed and selected alone, so OK can pass unchanged without connecting.
    if (!current.book.url.isEmpty())
        showBooks({current.book}, current.book.url);
    // It needs a client, which only Connect makes.
    ui->btnNewAddressBook->setEnabled(false);
    connect(ui->btnConnect, &QPushButton::clicked, this, &frmAddressBookServer::btnConnect_Click);
    connect(ui->btnNewAddressBook, &QPushButton::clicked, this,
            &frmAddressBookServer::btnNewAddressBook_Click);
    connect(ui->btnOk, &QPushButton::clicked, this, &frmAddressBookServer::btnOk_Click);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Disconnect closes as accepted, after the signal, and emits no choice.
    connect(ui->btnDisconnect, &QPushButton::clicked, this, [this] {
        emit disconnectRequested();
        accept();
    });
}

frmAddressBookServer::~frmAddressBookServer() = default;

std::optional<carddav::Account> frmAddressBookServer::account()
{
    // A bare host name gets http from fromUserInput, which the safety check below then weighs.
    QUrl address = QUrl::fromUserInput(ui->txtAddress->text().trimmed());
    if (ui->txtAddress->text().trimmed().isEmpty() || !address.isValid() ||
        address.host().isEmpty()) {
        ui->lblStatus->setText(tr("Type the address of the clan's address book server."));
        return std::nullopt;
    }
    if (!carddav::carriesPasswordSafely(address)) {
        ui->lblStatus->setText(tr("The address must begin with https:// : the password goes over "
                                  "plain http only to this computer."));
        return std::nullopt;
    }
    // A user name and password typed into the address are taken out of it: the address is
    // kept in the settings, the password only in the keyring.
    QString userName = ui->txtUserName->text(), password = ui->txtPassword->text();
    // The boxes win over the address: with a user name typed and the password only in the address,
    // both are used.
    if (userName.isEmpty())
        userName = address.userName();
    if (password.isEmpty())
        password = address.password();
    address.setUserInfo({});
    return carddav::Account{address, userName, password};
}

void frmAddressBookServer::setBusy(bool busy, const QString& status)
{
    ui->btnConnect->setEnabled(!busy);
    // New Address Book waits for a client and for no call to be running.
    ui->btnNewAddressBook->setEnabled(!busy && client_);
    ui->lblStatus->setText(status);
}

void frmAddressBookServer::showBooks(const QList<carddav::AddressBook>& books, const QUrl& select)
{
    // books_ is replaced along with the rows, so row i stands for books_[i]; a book with no
    // display name shows its path.
    books_ = books;
    ui->lstAddressBooks->clear();
    for (const carddav::AddressBook& book : books) {
        ui->lstAddressBooks->addItem(book.displayName.isEmpty() ? book.url.path()
                                                                : book.displayName);
        if (book.url == select)
            ui->lstAddressBooks->setCurrentRow(ui->lstAddressBooks->count() - 1);
    }
    // When no book has the url to select, the first row is chosen; an empty list leaves no row,
    // which OK refuses.
    if (ui->lstAddressBooks->currentRow() < 0 && !books.isEmpty())
        ui->lstAddressBooks->setCurrentRow(0);
}

void frmAddressBookServer::btnConnect_Click()
{
    const std::optional<carddav::Account> typed = account();
    if (!typed)
        return;
    connected_ = *typed;
    client_ = std::make_unique<carddav::DavClient>(*typed);
    setBusy(true, tr("Connecting to %1…").arg(typed->address.host()));
    client_->findAddressBooks([this](Result<QList<carddav::AddressBook>> found) {
        if (!found) {
            // With the client gone, New Address Book and OK refuse until the next Connect.
            client_.reset();
            setBusy(false, found.error().description);
            return;
        }
        setBusy(false, found->isEmpty() ? tr("The server has no address book for this user yet: "
                                             "make one with New Address Book.")
                                        : QString());
        // The kept book is selected again when the server still lists it.
        showBooks(*found, current_.book.url);
        // Where the next step is, for the keys too.
        if (found->isEmpty())
            ui->btnNewAddressBook->setFocus();
        else
            ui->lstAddressBooks->setFocus();
    });
}

void frmAddressBookServer::btnNewAddressBook_Click()
{
    if (!client_)
        return;
    const std::optional<QString> name =
        askText_({tr("New Address Book"), tr("Name of the new address book:"), false});
    // A cancelled or blank name does nothing.
    if (!name || name->trimmed().isEmpty())
        return;
    setBusy(true, tr("Making the address book…"));
    client_->makeAddressBook(name->trimmed(), [this](Result<carddav::AddressBook> made) {
        if (!made) {
            setBusy(false, made.error().description);
            return;
        }
        setBusy(false);
        // The made book joins the list shown without asking the server again, and is selected by
        // its url.
        QList<carddav::AddressBook> books = books_;
        books.append(*made);
        showBooks(books, made->url);
        ui->btnOk->setFocus();
    });
}

void frmAddressBookServer::btnOk_Click()
{
    const int row = ui->lstAddressBooks->currentRow();
    // Covers no selection as well as a row past books_.
    if (row < 0 || row >= books_.size()) {
        ui->lstAddressBooks->setFocus();
        ui->lblStatus->setText(tr("Connect, then choose the address book to keep the cards in."));
        return;
    }
    const Choice choice{ui->txtAddress->text().trimmed(), ui->txtUserName->text(), books_[row]};
    // Unchanged and not connected again: the password kept stays.
    if (!client_ && choice.address == current_.address && choice.userName == current_.userName &&
        choice.book == current_.book) {
        // Rejected, so no chosen signal goes out.
        reject();
        return;
    }
    if (!client_) {
        ui->lblStatus->setText(tr("Connect first, to check the address and the password."));
        return;
    }
    // The connected account is sent, not the boxes: its address has the user info taken out, and
    // the password is the one connected with.
    emit chosen({connected_.address.toString(), connected_.userName, books_[row]},
                connected_.password);
    accept();
}
