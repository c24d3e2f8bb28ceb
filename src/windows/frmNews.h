#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class frmNews;
}

// The news window: the maker's news, made once the news has been fetched.
class frmNews : public QWidget {
    Q_OBJECT

public:
    // `news` as its box shows it.
    explicit frmNews(const QString& news, QWidget* parent = nullptr);
    ~frmNews() override;

private:
    void Command1_Click();

    std::unique_ptr<Ui::frmNews> ui;
};
