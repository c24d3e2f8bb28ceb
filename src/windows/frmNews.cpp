#include "frmNews.h"
#include "ui_frmNews.h"

#include "Fonts.h"
#include "platform/TextDecoding.h"

using namespace Qt::StringLiterals;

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
    auto window = std::make_unique<QWidget>();
    Ui::frmNews ui;
    ui.setupUi(window.get());
    useLayoutFont(window.get());
    if (!Form_Load(ui))
        return;
    QObject::connect(ui.Command1, &QPushButton::clicked, window.get(),
                     [this] { Command1_Click(); });
    ui.txtNews->setFocus();
    showNew(window.release());
}

bool frmNews::Form_Load(Ui::frmNews& ui)
{
    const QUrl address(siteAddress_ + u"/KF-NEWS/"_s + u"KFNews1.txt"_s);
    const FetchResult news = fetch_(address);
    if (news.failure) {
        showMessage_(failureMessage(*news.failure));
        return false;
    }
    ui.txtNews->setPlainText(lineFeedsToCrLf(decodeText(news.body)));
    return true;
}

void frmNews::Command1_Click()
{
    window_->close();
}
