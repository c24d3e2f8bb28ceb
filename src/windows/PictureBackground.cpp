#include "PictureBackground.h"

#include <QPainter>

void PictureBackground::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureBackground::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, picture_);
}
