#include "frmNews.h"
#include "ui_frmNews.h"

#include "Fonts.h"
#include "io/TextDecoding.h"
#include "update/News.h"

namespace {

using Window = FormWindow<Ui::frmNews, QWidget>;

} // namespace

frmNews::frmNews(QString siteAddress, Fetch fetch, ShowMessage showMessage)
    : siteAddress_(std::move(siteAddress))
    , fetch_(std::move(fetch))
    , showMessage_(std::move(showMessage))
{
}

void frmNews::Show()
{
    if (raiseIfOpen())
        return;
    auto* window = new Window;
    window_ = window;
    useLayoutFont(window);
    if (!Form_Load()) {
        delete window_;
        return;
    }
    QObject::connect(window->ui.Command1, &QPushButton::clicked, window,
                     [this] { Command1_Click(); });
    window->ui.txtNews->setFocus();
    showNew();
}

bool frmNews::Form_Load()
{
    const news::Fetched fetched = news::fetch(fetch_, siteAddress_);
    if (!window_) // closed while the fetch waited: nothing to show the news in
        return false;
    if (fetched.failure) {
        showMessage_(failureMessage(*fetched.failure));
        return false;
    }
    controls<Window>().txtNews->setPlainText(textForTextBox(fetched.text));
    return true;
}

void frmNews::Command1_Click()
{
    window_->close();
}
