#pragma once

#include "program/Seams.h"
#include "sync/DavClient.h"

#include <QDialog>
#include <memory>

namespace Ui {
class frmAddressBookServer;
}

// The address book a profiles folder is kept in step with: the server's address, the user
// name and password, and the address book, found on the server or made there.
class frmAddressBookServer : public QDialog {
    Q_OBJECT

public:
    struct Choice {
        QString address;
        QString userName;
        carddav::AddressBook book;
    };

    frmAddressBookServer(const Choice& current, AskText askText, QWidget* parent = nullptr);
    ~frmAddressBookServer() override;

signals:
    // The choice is kept with OK; the password goes to the keyring, never to the settings.
    void chosen(const frmAddressBookServer::Choice& choice, const QString& password);
    void disconnectRequested();

private:
    void btnConnect_Click();
    void btnNewAddressBook_Click();
    void btnOk_Click();
    // The account as typed; nothing, and the reason shown, when it cannot be used.
    std::optional<carddav::Account> account();
    void showBooks(const QList<carddav::AddressBook>& books, const QUrl& select);
    void setBusy(bool busy, const QString& status = {});

    std::unique_ptr<Ui::frmAddressBookServer> ui;
    const AskText askText_;
    const Choice current_;
    std::unique_ptr<carddav::DavClient> client_;
    carddav::Account connected_; // what the client connected with
    QList<carddav::AddressBook> books_;
};
