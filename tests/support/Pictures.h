#pragma once

#include <QList>
#include <QPoint>

class QWidget;

// Whether the window's background holds a picture of its whole area and shows it pixel for
// pixel from the top-left corner at the given points (where no control covers it).
bool showsPictureAt(QWidget* background, const QList<QPoint>& points);
