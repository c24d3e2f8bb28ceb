/*
 * Resolves the face names the windows ask for to families the font system has.
 * installFontSubstitutes registers look-alikes in order of preference; each lookup then tries the
 * name, then its substitutes, against the installed family list, which is fetched once and kept.
 * Unless the substitutes are registered first, only faces installed under their own name are
 * found.
 */
#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>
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

namespace {

// Asking the font system for its families is costly; its answer does not change while the
// program runs.
const QStringList& installedFamilies()
{
    static const QStringList families = QFontDatabase::families();
    return families;
}

// The first face in this order that an installed family matches case-insensitively wins: with
// Roboto Condensed missing and DejaVu Sans Condensed installed, "Mael" gives DejaVu Sans
// Condensed.
QString installedFace(const QString& named, const QStringList& installed)
{
    for (const QString& face : QStringList{named} + QFont::substitutes(named)) {
        for (const QString& family : installed) {
            if (family.compare(face, Qt::CaseInsensitive) == 0)
                return family; // as the font system spells it
        }
    }
    // Because the name comes back unchanged, useInstalledFaces leaves that widget alone.
    return named; // the font system's own fallback, then
}

} // namespace

QString installedFace(const QString& named)
{
    return installedFace(named, installedFamilies());
}

void useInstalledFaces(QWidget* window)
{
    const QStringList& installed = installedFamilies();
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // The window's own font is checked too, before its children.
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // Widgets without a font of their own inherit their parent's, so fixing the parent reaches
        // them.
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = widget->font();
        const QString face = installedFace(font.family(), installed);
        if (face != font.family()) {
            font.setFamily(face);
            widget->setFont(font);
        }
    }
}

void setPointSize(QWidget* widget, double points)
{
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

void setFace(QWidget* widget, const QString& named, double points)
{
    QFont font(installedFace(named));
    font.setPointSizeF(points);
    widget->setFont(font);
}

void useLayoutFont(QWidget* window)
{
    setFace(window, u"MS Sans Serif"_s, layoutPointSize);
    useInstalledFaces(window);
}
