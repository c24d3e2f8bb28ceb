#include "Fonts.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

using namespace Qt::StringLiterals;

void installFontSubstitutes()
{
    QFont::insertSubstitutions(u"Mael"_s, {u"Roboto Condensed"_s, u"DejaVu Sans Condensed"_s,
                                           u"Liberation Sans Narrow"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"MS Sans Serif"_s,
                               {u"Liberation Sans"_s, u"Roboto"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Arial Black"_s,
                               {u"Roboto Black"_s, u"DejaVu Sans"_s, u"Liberation Sans"_s});
}

void setPointSize(QWidget* widget, double points)
{
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

void useLayoutFont(QWidget* window)
{
    QFont font(u"MS Sans Serif"_s);
    font.setPointSizeF(8.25);
    window->setFont(font);
}
