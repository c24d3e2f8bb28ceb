#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

class QWidget;

// Whether the window's background shows its picture pixel for pixel from the top-left
// corner at the given points (where no control covers it), within JPEG rounding.
bool showsPictureAt(QWidget* background, const QList<QPoint>& points);

// The whole size of the window's background picture, of which it shows the top-left part.
QSize backgroundPictureSize(QWidget* background);
